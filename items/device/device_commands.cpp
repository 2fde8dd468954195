// The transmitter's device-specific commands: 136 to 153, 155, 174 to 177, 180, 181, 186 to 189 and
// 195. The commands that address a sensor carry sensor_number_variable_code and name the sensor's
// variables as members of the collection that sensor_variables[sensor_number_variable_code] refers
// to; those members are resolved at every build, with the selection the host holds at that moment.

#include "frame/catalogue.h"
#include "items/command.h"

namespace zrk {
namespace {

// ---- response-code descriptions of the device (the shared ones are in items/response_codes.h) ----

constexpr wchar_t kSetToNewSensorLimits[] =
    L"Unit, 4 & 20 mA set to new sensor limits|fr|Unité + 4 & 20 mA réglés aux lim pour nouveau capteur|de|Einh.,4 & 20 mA auf neue Meßb.grenz.ges.|kt|tanni, 4 & 20 .b.mA.e.wo atarasiisennsa-rimiltutoni hennkousimasita";
constexpr wchar_t kTrimTypeNotUser[] =
    L"Trim type not set to user|fr|Type d'ajustage non pour utilisateur|de|Abgleichart ni.Anwender|kt|torimutaipuga yu-za-ni senntakusareteimasenn";
constexpr wchar_t kInvalidSensorTypeCode[] =
    L"Invalid sensor type code|fr|Mauvais code type de capteur|de|Ungült.Code:Typ Sensor|kt|mukouna sennsa-taipu ko-dodesu";
constexpr wchar_t kInvalidSensorConnectionCode[] =
    L"Invalid sensor connection code|fr|Mauvais code connexion capteur|de|Ungült.Code:Sensor-Anschluß|kt|mukouna sennsa- setuzoku ko-dodesu";
constexpr wchar_t kInvalidTrimPointUnitCode[] =
    L"Invalid trim point unit code|fr|Mauvais code unité de point d'ajustage|de|Ungült.Code:Einh.Abgleichpkt|kt|mukouna torimu poinnto tanniko-dodesu";
// From here on the descriptions have no translated segments, unlike the five above.
constexpr wchar_t kInvalidSensorNumber[] = L"Invalid Sensor Number";
constexpr wchar_t kInvalidTcDegradationMode[] = L"Invalid T/c Degradation Mode";
constexpr wchar_t kInvalidHighAlarmValue[] = L"Invalid High Alarm Value";
constexpr wchar_t kPasswordIncorrect[] = L"Password Incorrect";
constexpr wchar_t kInvalidDecimalPointOption[] = L"Invalid decimal point option";
constexpr wchar_t kInvalidHighSaturationValue[] = L"Invalid High Saturation Value";
constexpr wchar_t kInvalidCalibrationMode[] = L"Invalid Calibration Mode";
constexpr wchar_t kInvalidLowAlarmValue[] = L"Invalid Low Alarm Value";
constexpr wchar_t kInvalidMeterDisplayCode[] = L"Invalid meter display code";
constexpr wchar_t kInvalidLowSaturationValue[] = L"Invalid Low Saturation Value";

// Shared by every sensor command's code list, with its number taken from response::. Several lists
// below write their codes as bare numbers 10 to 13, and the meaning of such a number differs from
// command to command.
constexpr ResponseCode kBadSensorNumber{response::kInvalidSensorNumber, RC_DATA_ENTRY_ERROR, kInvalidSensorNumber};

// ---- data items ----

// The member of the selected sensor's collection, with its place in the device's description.
constexpr DataItem Sensor(const wchar_t* member, int line, int column) {
    // The index is sensor_number_variable_code, and sensor_variables has an element only at index
    // 0, which points at sensor_1_variables. The member string is one of that collection's member
    // names. line and column go into the item together with kDeviceDescription. Each call site
    // passes its own pair, for example 2234, 58 for the 2-wire read reply.
    return Member(arrays::sensor_variables, CodeIndex(var::sensor_number_variable_code), member,
                  {kDeviceDescription, line, column});
}

// The sensor selection: first in the request of every sensor command, third in its reply.
constexpr DataItem kSensorNumberRequest = Var(var::sensor_number_variable_code).Info().Index();
constexpr DataItem kSensorNumberReply = Var(var::sensor_number_variable_code);

// Every reply list in this file begins with these two items, response code then device status,
// before any command data.
constexpr DataItem kResponseCode = Var(var::response_code);
constexpr DataItem kDeviceStatus = Var(var::device_status);

// ---- 136, 137: 2-wire lead correction ----

constexpr DataItem kSensorNumberOnly[] = {kSensorNumberRequest};
// The read codes for sensor commands. The write list below is the same list plus kWriteProtected.
constexpr ResponseCode kSensorReadCodes[] = {kSuccess, kTooFewDataBytes, kBadSensorNumber};
constexpr ResponseCode kSensorWriteCodes[] = {kSuccess, kTooFewDataBytes, kWriteProtected, kBadSensorNumber};

// The layout shared by the sensor reads: response code, device status, the echoed sensor number,
// then the selected sensor's members.
constexpr DataItem kRead2WireReply[] = {kResponseCode, kDeviceStatus, kSensorNumberReply,
                                        Sensor(L"TWO_WIRE_OFFSET", 2234, 58)};
// The request carries only the sensor number.
constexpr Command kRead2Wire{OP_READ, kSensorNumberOnly, kRead2WireReply,
                             kSensorReadCodes};

// The write request and its reply name the same member with different place pairs (2255 and 2261),
// because each Sensor() call carries its own line and column values.
constexpr DataItem kWrite2WireRequest[] = {kSensorNumberRequest, Sensor(L"TWO_WIRE_OFFSET", 2255, 59)};
constexpr DataItem kWrite2WireReply[] = {kResponseCode, kDeviceStatus, kSensorNumberReply,
                                         Sensor(L"TWO_WIRE_OFFSET", 2261, 59)};
constexpr Command kWrite2Wire{OP_WRITE, kWrite2WireRequest, kWrite2WireReply, kSensorWriteCodes};

// ---- 138, 139: options ----

constexpr ResponseCode kSuccessOnly[] = {kSuccess};

constexpr DataItem kReadDeviceOptionsReply[] = {kResponseCode, kDeviceStatus, Var(var::device_options)};
// Device-wide, with no sensor number: an empty request, and success as the only code, as with the
// A/D, meter, alarm-level and calibrator reads.
constexpr Command kReadDeviceOptions{OP_READ, {}, kReadDeviceOptionsReply, kSuccessOnly};

constexpr DataItem kReadMaxSensorsReply[] = {kResponseCode, kDeviceStatus, Var(var::max_sensors)};
// Same shape as the options read, returning one variable after the two leading items.
constexpr Command kReadMaxSensors{OP_READ, {}, kReadMaxSensorsReply, kSuccessOnly};

// ---- 140, 141: sensor type and connection ----

constexpr DataItem kReadStaticConfigReply[] = {kResponseCode, kDeviceStatus, kSensorNumberReply,
                                               Sensor(L"SENSOR_TYPE", 2332, 58), Sensor(L"SENSOR_CONN", 2333, 58)};
// Same single-item request as the 2-wire read; the reply brings sensor type and connection
// together.
constexpr Command kReadStaticConfig{OP_READ, kSensorNumberOnly,
                                    kReadStaticConfigReply, kSensorReadCodes};

constexpr DataItem kWriteStaticConfigRequest[] = {kSensorNumberRequest, Sensor(L"SENSOR_TYPE", 2354, 58),
                                                  Sensor(L"SENSOR_CONN", 2355, 58)};
constexpr DataItem kWriteStaticConfigReply[] = {kResponseCode, kDeviceStatus, kSensorNumberReply,
                                                Sensor(L"SENSOR_TYPE", 2361, 58), Sensor(L"SENSOR_CONN", 2362, 58)};
// Of the classes written out in this file, only the sensor-limits code is RC_MISC_WARNING. The
// rest are RC_DATA_ENTRY_ERROR or RC_MISC_ERROR.
constexpr ResponseCode kWriteStaticConfigCodes[] = {
    kSuccess,
    kTooFewDataBytes,
    kWriteProtected,
    {response::kSetToNewSensorLimits, RC_MISC_WARNING, kSetToNewSensorLimits},
    kBadSensorNumber,
    {response::kInvalidSensorType, RC_DATA_ENTRY_ERROR, kInvalidSensorTypeCode},
    {response::kInvalidSensorConnection, RC_DATA_ENTRY_ERROR, kInvalidSensorConnectionCode},
};
constexpr Command kWriteStaticConfig{OP_WRITE, kWriteStaticConfigRequest,
                                     kWriteStaticConfigReply, kWriteStaticConfigCodes};

// ---- 142 to 146: sensor trim ----

constexpr ResponseCode kBadTrimUnit{response::kInvalidTrimPointUnit, RC_DATA_ENTRY_ERROR, kInvalidTrimPointUnitCode};

// Unlike the other sensor reads, the request also carries TRIM_UNITS, and the codes add
// kBadTrimUnit.
constexpr DataItem kReadStaticTrimRequest[] = {kSensorNumberRequest, Sensor(L"TRIM_UNITS", 2387, 58)};
// Six sensor members follow the sensor number: trim units, calibration mode, then the upper and
// lower trim limits and values.
constexpr DataItem kReadStaticTrimReply[] = {
    kResponseCode,
    kDeviceStatus,
    kSensorNumberReply,
    Sensor(L"TRIM_UNITS", 2393, 58),
    Sensor(L"SENSOR_CALIB", 2394, 58),
    Sensor(L"UPPER_TRIM_LIMIT", 2395, 58),
    Sensor(L"LOWER_TRIM_LIMIT", 2396, 58),
    Sensor(L"UPPER_TRIM_VALUE", 2397, 58),
    Sensor(L"LOWER_TRIM_VALUE", 2398, 58),
};
constexpr ResponseCode kReadStaticTrimCodes[] = {kSuccess, kTooFewDataBytes, kBadSensorNumber, kBadTrimUnit};
constexpr Command kReadStaticTrim{OP_READ, kReadStaticTrimRequest, kReadStaticTrimReply,
                                  kReadStaticTrimCodes};

// Shared by the upper and lower user trims: range codes, write protection, a bad sensor number,
// trim type not user (RC_MISC_ERROR) and a bad trim unit.
constexpr ResponseCode kUserTrimCodes[] = {
    kSuccess,
    kValueTooHigh,
    kValueTooLow,
    kTooFewDataBytes,
    kWriteProtected,
    kBadSensorNumber,
    {response::kTrimTypeNotUser, RC_MISC_ERROR, kTrimTypeNotUser},
    kBadTrimUnit,
};

// TRIM_UNITS is sent with .Info() and the trim value bare; the reply lists both bare.
constexpr DataItem kUserTrimUpperRequest[] = {kSensorNumberRequest, Sensor(L"TRIM_UNITS", 2420, 58).Info(),
                                              Sensor(L"UPPER_TRIM_VALUE", 2421, 58)};
constexpr DataItem kUserTrimUpperReply[] = {kResponseCode, kDeviceStatus, kSensorNumberReply,
                                            Sensor(L"TRIM_UNITS", 2427, 58), Sensor(L"UPPER_TRIM_VALUE", 2428, 58)};
constexpr Command kUserTrimUpper{OP_WRITE, kUserTrimUpperRequest, kUserTrimUpperReply,
                                 kUserTrimCodes};

// Mirrors the upper trim with LOWER_TRIM_VALUE, and shares kUserTrimCodes with it.
constexpr DataItem kUserTrimLowerRequest[] = {kSensorNumberRequest, Sensor(L"TRIM_UNITS", 2454, 58).Info(),
                                              Sensor(L"LOWER_TRIM_VALUE", 2455, 58)};
constexpr DataItem kUserTrimLowerReply[] = {kResponseCode, kDeviceStatus, kSensorNumberReply,
                                            Sensor(L"TRIM_UNITS", 2461, 58), Sensor(L"LOWER_TRIM_VALUE", 2462, 58)};
constexpr Command kUserTrimLower{OP_WRITE, kUserTrimLowerRequest, kUserTrimLowerReply,
                                 kUserTrimCodes};

constexpr DataItem kWriteCalibrationModeRequest[] = {kSensorNumberRequest, Sensor(L"SENSOR_CALIB", 2488, 58)};
constexpr DataItem kWriteCalibrationModeReply[] = {kResponseCode, kDeviceStatus, kSensorNumberReply,
                                                   Sensor(L"SENSOR_CALIB", 2494, 58)};
// The usual sensor write codes plus a data-entry code of its own for a bad calibration mode.
constexpr ResponseCode kWriteCalibrationModeCodes[] = {
    kSuccess, kTooFewDataBytes, kWriteProtected, kBadSensorNumber,
    {response::kInvalidCalibrationMode, RC_DATA_ENTRY_ERROR, kInvalidCalibrationMode}};
constexpr Command kWriteCalibrationMode{OP_WRITE, kWriteCalibrationModeRequest,
                                        kWriteCalibrationModeReply, kWriteCalibrationModeCodes};

// Reads TRIM_UNITS alone. The same member also appears in the static-trim read and in both user
// trims.
constexpr DataItem kReadTrimUnitsReply[] = {kResponseCode, kDeviceStatus, kSensorNumberReply,
                                            Sensor(L"TRIM_UNITS", 2543, 58)};
constexpr Command kReadTrimUnits{OP_READ, kSensorNumberOnly, kReadTrimUnitsReply,
                                 kSensorReadCodes};

// ---- 147 to 149: thermocouple degradation ----

constexpr DataItem kWriteTcThresholdRequest[] = {kSensorNumberRequest, Sensor(L"TC_DEGRA_THRESHOLD", 2564, 59)};
constexpr DataItem kWriteTcThresholdReply[] = {kResponseCode, kDeviceStatus, kSensorNumberReply,
                                               Sensor(L"TC_DEGRA_THRESHOLD", 2570, 59)};
// The threshold write reuses the plain sensor write codes; only the mode write below adds a code
// of its own.
constexpr Command kWriteTcThreshold{OP_WRITE, kWriteTcThresholdRequest, kWriteTcThresholdReply,
                                    kSensorWriteCodes};

// One read returns both threshold and mode, while each has its own write.
constexpr DataItem kReadTcThresholdModeReply[] = {kResponseCode, kDeviceStatus, kSensorNumberReply,
                                                  Sensor(L"TC_DEGRA_THRESHOLD", 2597, 59),
                                                  Sensor(L"TC_DEGRA_MODE", 2598, 59)};
// Plain sensor read codes, so the read has no mode-specific code.
constexpr Command kReadTcThresholdMode{OP_READ, kSensorNumberOnly, kReadTcThresholdModeReply, kSensorReadCodes};

constexpr DataItem kWriteTcModeRequest[] = {kSensorNumberRequest, Sensor(L"TC_DEGRA_MODE", 2619, 59)};
constexpr DataItem kWriteTcModeReply[] = {kResponseCode, kDeviceStatus, kSensorNumberReply,
                                          Sensor(L"TC_DEGRA_MODE", 2625, 59)};
// Code 10 is written as a bare number here, and 10 means something else in the alarm-level and
// write-protect lists.
constexpr ResponseCode kWriteTcModeCodes[] = {kSuccess, kTooFewDataBytes, kWriteProtected, kBadSensorNumber,
                                              {10, RC_DATA_ENTRY_ERROR, kInvalidTcDegradationMode}};
constexpr Command kWriteTcMode{OP_WRITE, kWriteTcModeRequest, kWriteTcModeReply, kWriteTcModeCodes};

// ---- 150, 151: A/D conversion ----

constexpr DataItem kAToDRequest[] = {Var(var::a_to_d_conversion_info)};
// The read and the write share one reply, and the write request is the single variable that the
// reply echoes.
constexpr DataItem kAToDReply[] = {kResponseCode, kDeviceStatus, Var(var::a_to_d_conversion_info)};
// An empty request: the read sends nothing, while the write sends the value.
constexpr Command kReadAToD{OP_READ, {}, kAToDReply, kSuccessOnly};

// Uses the shared kInvalidSelection, not the local kBadSelection defined further down.
constexpr ResponseCode kWriteAToDCodes[] = {kSuccess, kInvalidSelection,
                                            kTooFewDataBytes, kWriteProtected};
constexpr Command kWriteAToD{OP_WRITE, kAToDRequest, kAToDReply, kWriteAToDCodes};

// ---- 152, 153: meter ----

constexpr DataItem kMeterRequest[] = {Var(var::meter_selection), Var(var::meter_decimal_point)};
// Request and reply carry the selection and then the decimal point, in the same order.
constexpr DataItem kMeterReply[] = {kResponseCode, kDeviceStatus, Var(var::meter_selection),
                                    Var(var::meter_decimal_point)};
constexpr Command kReadMeter{OP_READ, {}, kMeterReply, kSuccessOnly};

// Bare codes 11 and 13; 12 is not listed for this command.
constexpr ResponseCode kWriteMeterCodes[] = {kSuccess, kTooFewDataBytes, kWriteProtected,
                                             {11, RC_DATA_ENTRY_ERROR, kInvalidDecimalPointOption},
                                             {13, RC_DATA_ENTRY_ERROR, kInvalidMeterDisplayCode}};
constexpr Command kWriteMeter{OP_WRITE, kMeterRequest, kMeterReply, kWriteMeterCodes};

// ---- 155, 189: alarm and saturation levels ----

constexpr DataItem kAlarmLevelsRequest[] = {Var(var::high_alarm_value), Var(var::low_alarm_value), Var(var::high_sat_value),
                                            Var(var::low_sat_value)};
// The write and the read reply alike, with the four values in the order high alarm, low alarm,
// high saturation, low saturation.
constexpr DataItem kAlarmLevelsReply[] = {kResponseCode,         kDeviceStatus,         Var(var::high_alarm_value),
                                          Var(var::low_alarm_value), Var(var::high_sat_value), Var(var::low_sat_value)};
// The codes follow a different order from the data: 10 is high alarm, 11 high saturation, 12 low
// alarm and 13 low saturation.
constexpr ResponseCode kWriteAlarmLevelsCodes[] = {
    kSuccess,
    kTooFewDataBytes,
    kWriteProtected,
    {10, RC_DATA_ENTRY_ERROR, kInvalidHighAlarmValue},
    {11, RC_DATA_ENTRY_ERROR, kInvalidHighSaturationValue},
    {12, RC_DATA_ENTRY_ERROR, kInvalidLowAlarmValue},
    {13, RC_DATA_ENTRY_ERROR, kInvalidLowSaturationValue},
};
constexpr Command kWriteAlarmLevels{OP_WRITE, kAlarmLevelsRequest, kAlarmLevelsReply, kWriteAlarmLevelsCodes};
// The read takes an empty request and reuses the write's reply list.
constexpr Command kReadAlarmLevels{OP_READ, {}, kAlarmLevelsReply, kSuccessOnly};

// ---- 174, 175: special sensor coefficients ----

constexpr DataItem kReadCoeffReply[] = {
    kResponseCode,
    kDeviceStatus,
    kSensorNumberReply,
    Sensor(L"SPECIAL_SENSOR_COEFF_0", 2779, 58),
    Sensor(L"SPECIAL_SENSOR_COEFF_1", 2780, 58),
    Sensor(L"SPECIAL_SENSOR_COEFF_2", 2781, 58),
    Sensor(L"SPECIAL_SENSOR_COEFF_3", 2782, 58),
};
// The four coefficients 0 to 3 are read together for the selected sensor.
constexpr Command kReadCoeff{OP_READ, kSensorNumberOnly, kReadCoeffReply,
                             kSensorReadCodes};

// Request and reply both list all four coefficients after the sensor number, each with its own
// place pair.
constexpr DataItem kWriteCoeffRequest[] = {
    kSensorNumberRequest,
    Sensor(L"SPECIAL_SENSOR_COEFF_0", 2803, 58),
    Sensor(L"SPECIAL_SENSOR_COEFF_1", 2804, 58),
    Sensor(L"SPECIAL_SENSOR_COEFF_2", 2805, 58),
    Sensor(L"SPECIAL_SENSOR_COEFF_3", 2806, 58),
};
constexpr DataItem kWriteCoeffReply[] = {
    kResponseCode,
    kDeviceStatus,
    kSensorNumberReply,
    Sensor(L"SPECIAL_SENSOR_COEFF_0", 2812, 58),
    Sensor(L"SPECIAL_SENSOR_COEFF_1", 2813, 58),
    Sensor(L"SPECIAL_SENSOR_COEFF_2", 2814, 58),
    Sensor(L"SPECIAL_SENSOR_COEFF_3", 2815, 58),
};
// Uses the plain sensor write codes.
constexpr Command kWriteCoeff{OP_WRITE, kWriteCoeffRequest, kWriteCoeffReply,
                              kSensorWriteCodes};

// ---- 176, 177: open-sensor hold-off; 180, 181: calibrator mode ----

constexpr ResponseCode kBadSelection{response::kInvalidSelection, RC_MISC_ERROR, rc::kInvalidSelection};

constexpr DataItem kHoldoffRequest[] = {Var(var::open_sensor_holdoff_mode)};
constexpr DataItem kHoldoffReply[] = {kResponseCode, kDeviceStatus, Var(var::open_sensor_holdoff_mode)};
// The holdoff commands are the only ones here whose codes include kAccessRestricted.
constexpr ResponseCode kReadHoldoffCodes[] = {kSuccess, kAccessRestricted};
constexpr Command kReadHoldoff{OP_READ, {}, kHoldoffReply, kReadHoldoffCodes};
// kBadSelection pairs response::kInvalidSelection with the rc::kInvalidSelection text under
// RC_MISC_ERROR. It is used by the holdoff, calibrator and output-mode writes.
constexpr ResponseCode kWriteHoldoffCodes[] = {kSuccess, kBadSelection, kTooFewDataBytes, kWriteProtected,
                                               kAccessRestricted};
constexpr Command kWriteHoldoff{OP_WRITE, kHoldoffRequest, kHoldoffReply, kWriteHoldoffCodes};

// Calibrator mode, like holdoff, is a single-variable setting with no sensor number; the read
// takes an empty request.
constexpr DataItem kCalibratorRequest[] = {Var(var::calibrator_mode)};
constexpr DataItem kCalibratorReply[] = {kResponseCode, kDeviceStatus, Var(var::calibrator_mode)};
constexpr Command kReadCalibrator{OP_READ, {}, kCalibratorReply, kSuccessOnly};
// Shared by the calibrator and output-mode writes.
constexpr ResponseCode kSelectionWriteCodes[] = {kSuccess, kBadSelection, kTooFewDataBytes, kWriteProtected};
constexpr Command kWriteCalibrator{OP_WRITE, kCalibratorRequest, kCalibratorReply,
                                   kSelectionWriteCodes};

// ---- 186 to 188: output response ----

constexpr DataItem kReadOutputResponseRequest[] = {Const(1)};
// The read request is the constant 1 rather than a variable; the reply returns mode and threshold
// together.
constexpr DataItem kReadOutputResponseReply[] = {kResponseCode, kDeviceStatus, Var(var::output_response_mode),
                                                 Var(var::output_response_threshold)};
constexpr Command kReadOutputResponse{OP_READ, kReadOutputResponseRequest, kReadOutputResponseReply,
                                      kSuccessOnly};

// Mode and threshold are read together but written by separate commands.
constexpr DataItem kWriteOutputModeRequest[] = {Var(var::output_response_mode)};
constexpr DataItem kWriteOutputModeReply[] = {kResponseCode, kDeviceStatus, Var(var::output_response_mode)};
constexpr Command kWriteOutputMode{OP_WRITE, kWriteOutputModeRequest, kWriteOutputModeReply,
                                   kSelectionWriteCodes};

// The threshold write also ends its request with the constant 1, which the reply does not echo;
// the reply returns only the threshold.
constexpr DataItem kWriteOutputThresholdRequest[] = {Var(var::output_response_threshold), Const(1)};
constexpr DataItem kWriteOutputThresholdReply[] = {kResponseCode, kDeviceStatus, Var(var::output_response_threshold)};
// Range codes apply here but not to the mode write, which uses the selection codes.
constexpr ResponseCode kWriteOutputThresholdCodes[] = {kSuccess,
                                                       kValueTooHigh,
                                                       kValueTooLow,
                                                       kTooFewDataBytes,
                                                       kWriteProtected};
constexpr Command kWriteOutputThreshold{OP_WRITE, kWriteOutputThresholdRequest, kWriteOutputThresholdReply,
                                        kWriteOutputThresholdCodes};

// ---- 195: write protection ----

constexpr DataItem kWriteProtectRequest[] = {Var(var::write_protect_passwd), Var(var::write_protect_enable)};
// The reply echoes both the password and the enable flag.
constexpr DataItem kWriteProtectReply[] = {kResponseCode, kDeviceStatus, Var(var::write_protect_passwd),
                                           Var(var::write_protect_enable)};
// The only write list here without kWriteProtected. It uses the shared kInvalidSelection, and the
// bare code 10 here means an incorrect password.
constexpr ResponseCode kWriteProtectCodes[] = {kSuccess,
                                               kInvalidSelection,
                                               kTooFewDataBytes,
                                               {10, RC_DATA_ENTRY_ERROR, kPasswordIncorrect}};
constexpr Command kWriteProtectFlag{OP_WRITE, kWriteProtectRequest, kWriteProtectReply, kWriteProtectCodes};

}  // namespace

// Thirty registrations, one for each Command spec above, with no spec registered twice.
ZRK_COMMAND(read_2_wire_ohms_lead_correction, kRead2Wire)
ZRK_COMMAND(write_2_wire_ohms_lead_correction, kWrite2Wire)
ZRK_COMMAND(read_device_options, kReadDeviceOptions)
ZRK_COMMAND(read_max_number_device_sensors, kReadMaxSensors)
ZRK_COMMAND(read_static_data_configuration, kReadStaticConfig)
ZRK_COMMAND(write_static_data_configuration, kWriteStaticConfig)
ZRK_COMMAND(read_static_data_trim, kReadStaticTrim)
ZRK_COMMAND(write_user_trim_upper, kUserTrimUpper)
ZRK_COMMAND(write_user_trim_lower, kUserTrimLower)
ZRK_COMMAND(write_calibration_mode, kWriteCalibrationMode)
ZRK_COMMAND(read_trim_units, kReadTrimUnits)
ZRK_COMMAND(write_tc_degradation_threshold, kWriteTcThreshold)
ZRK_COMMAND(read_tc_degra_threshold_mode, kReadTcThresholdMode)
ZRK_COMMAND(write_tc_degradation_mode, kWriteTcMode)
ZRK_COMMAND(read_a_to_d_conversion_info, kReadAToD)
ZRK_COMMAND(write_a_to_d_conversion_info, kWriteAToD)
ZRK_COMMAND(read_meter_configuration, kReadMeter)
ZRK_COMMAND(write_meter_configuration, kWriteMeter)
ZRK_COMMAND(write_alarm_levels, kWriteAlarmLevels)
ZRK_COMMAND(read_special_sensor_coeff, kReadCoeff)
ZRK_COMMAND(write_special_sensor_coeff, kWriteCoeff)
ZRK_COMMAND(read_open_sensor_holdoff_mode, kReadHoldoff)
ZRK_COMMAND(write_open_sensor_holdoff_mode, kWriteHoldoff)
ZRK_COMMAND(read_calibrator_mode, kReadCalibrator)
ZRK_COMMAND(write_calibrator_mode, kWriteCalibrator)
ZRK_COMMAND(read_output_response_mode, kReadOutputResponse)
ZRK_COMMAND(write_output_response_mode, kWriteOutputMode)
ZRK_COMMAND(write_output_response_threshold, kWriteOutputThreshold)
ZRK_COMMAND(read_alarm_levels, kReadAlarmLevels)
ZRK_COMMAND(write_write_protect_flag, kWriteProtectFlag)

}  // namespace zrk
