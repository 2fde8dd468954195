#pragma once
// The numbers of the commands that the method bodies send, each named after its command item (the
// name under which the host knows it). The items that define these commands take their numbers
// from here, so a body and its command cannot disagree on a number.

namespace zrk::cmd {

inline constexpr long kReadPv = 1;
inline constexpr long kReadPvSensorInfo = 14;
inline constexpr long kReadPvOutputInfo = 15;
inline constexpr long kReadTransmitterVariables = 33;
inline constexpr long kSetPvUpperRangeValue = 36;
inline constexpr long kSetPvLowerRangeValue = 37;
inline constexpr long kEnterExitFixedPvCurrentMode = 40;
inline constexpr long kPerformTransmitterSelfTest = 41;
inline constexpr long kPerformMasterReset = 42;
inline constexpr long kTrimPvCurrentDacZero = 45;
inline constexpr long kTrimPvCurrentDacGain = 46;
inline constexpr long kReadTransmitterVariableAssignments = 50;
inline constexpr long kWriteTransmitterVariableAssignments = 51;
inline constexpr long kReadTransmitterVariableInformation = 54;
inline constexpr long kRead2WireOhmsLeadCorrection = 136;
inline constexpr long kReadMaxNumberDeviceSensors = 139;
inline constexpr long kReadStaticDataConfiguration = 140;
inline constexpr long kWriteStaticDataConfiguration = 141;
inline constexpr long kReadStaticDataTrim = 142;
inline constexpr long kWriteUserTrimUpper = 143;
inline constexpr long kWriteUserTrimLower = 144;
inline constexpr long kWriteCalibrationMode = 145;
inline constexpr long kReadTrimUnits = 146;
inline constexpr long kReadSpecialSensorCoeff = 174;
inline constexpr long kWriteSpecialSensorCoeff = 175;
inline constexpr long kReadCalibratorMode = 180;
inline constexpr long kWriteCalibratorMode = 181;

}  // namespace zrk::cmd
