#pragma once
// What several of the device's methods share: the two loop warnings that its configuring methods
// show (the one before they change the device output, and the one that closes their run, also the
// whole prompt of auto_loop_msg), the commands they send, and the question after a refused step.

namespace zrk {

inline constexpr const wchar_t* kManualLoopWarning =
    L"   -WARNING-   \r\nPressing 'OK' will \r\nchange device output. \r\nPut loop in manual.";

inline constexpr const wchar_t* kReturnLoopWarning =
    L"\r\n   -WARNING-   \r\n\r\nReturn control loop \r\nto automatic control.";

// Commands that the device's methods send.
inline constexpr long kReadPvSensorInfo = 14;
inline constexpr long kReadPvOutputInfo = 15;
inline constexpr long kReadAssignments = 50;
inline constexpr long kWriteAssignments = 51;
inline constexpr long kReadVariableInformation = 54;
inline constexpr long kReadMaxSensors = 139;
inline constexpr long kReadSensorConfiguration = 140;
inline constexpr long kWriteSensorConfiguration = 141;
inline constexpr long kReadTrimData = 142;
inline constexpr long kWriteCalibrationMode = 145;
inline constexpr long kReadTrimUnits = 146;
inline constexpr long kReadCoefficients = 174;
inline constexpr long kWriteCoefficients = 175;

// The response code of a device that is busy.
inline constexpr unsigned char BUSY = 32;

// The question and its options: "Yes" tries the refused step again.
inline constexpr const wchar_t* kRetryQuestion = L"Do you wish to correct the problem and try again?";
inline constexpr const wchar_t* kRetryOptions = L"Yes;No- Abort method";

}  // namespace zrk
