#pragma once
// Response codes of the commands: one code as a command lists it, the descriptions that the commands
// share, the values that the commands and the method bodies name, and the codes that every command
// listing them lists alike (the type codes are the host's: frame/host_constants.h). A description
// is a whole multi-language text (default text, then the "|fr|", "|de|" and "|kt|" sections); the
// host picks the language. The meaning of some values depends on the command (8, 9, 10, 11 and 14
// have several texts), and one text can stand under different types in different commands, so a
// command lists value, type and text.

#include "frame/host_constants.h"

namespace zrk {

// One response code of a command. Its help is always the empty string.
struct ResponseCode {
    long value;
    long type;                 // ResponseCodeType
    const wchar_t* description;
};

namespace rc {
// By the default text; the value (and the types) under which the commands list each are noted.
extern const wchar_t kNoSpecificError[];             // 0 RC_SUCCESS
extern const wchar_t kInvalidSelection[];            // 2 RC_DATA_ENTRY_ERROR, or RC_MISC_ERROR (command 33)
extern const wchar_t kValueTooHigh[];                // 3 RC_DATA_ENTRY_ERROR
extern const wchar_t kValueTooLow[];                 // 4 RC_DATA_ENTRY_ERROR
extern const wchar_t kTooFewDataBytes[];             // 5 RC_MISC_ERROR
extern const wchar_t kFieldDeviceSpecificError[];    // 6 RC_MISC_ERROR
extern const wchar_t kInWriteProtectMode[];          // 7 RC_MODE_ERROR
extern const wchar_t kSetToNearestValue[];           // 8 RC_DATA_ENTRY_WARNING
extern const wchar_t kUpdateInProgress[];            // 8 RC_MISC_WARNING
extern const wchar_t kUpdateFail[];                  // 8 RC_MISC_WARNING
extern const wchar_t kAppliedProcessTooHigh[];       // 9 RC_PROCESS_ERROR
extern const wchar_t kLowerRangeValueTooHigh[];      // 9 RC_DATA_ENTRY_ERROR
extern const wchar_t kNotInFixedCurrentMode[];       // 9 RC_MODE_ERROR
extern const wchar_t kAppliedProcessTooLow[];        // 10 RC_PROCESS_ERROR
extern const wchar_t kLowerRangeValueTooLow[];       // 10 RC_DATA_ENTRY_ERROR
extern const wchar_t kInMultidropMode[];             // 11 RC_MODE_ERROR
extern const wchar_t kUpperRangeValueTooHigh[];      // 11 RC_DATA_ENTRY_ERROR
extern const wchar_t kUpperRangeValueTooLow[];       // 12 RC_DATA_ENTRY_ERROR
extern const wchar_t kRangeValuesOutOfLimits[];      // 13 RC_DATA_ENTRY_ERROR
extern const wchar_t kUpperRangeValuePushedOver[];   // 14 RC_DATA_ENTRY_WARNING
extern const wchar_t kSpanTooSmall[];                // 14 RC_DATA_ENTRY_WARNING, or RC_DATA_ENTRY_ERROR (command 35)
extern const wchar_t kAccessRestricted[];            // 16 RC_MODE_ERROR
}  // namespace rc

// Values that the commands list and the method bodies test, by their meaning. Most mean the same
// in every command that lists them; where a value means something else in other commands, the
// commands that give it the meaning are noted.
namespace response {
inline constexpr unsigned char kSuccess = 0;
inline constexpr unsigned char kInvalidSelection = 2;
inline constexpr unsigned char kValueTooHigh = 3;
inline constexpr unsigned char kValueTooLow = 4;
inline constexpr unsigned char kTooFewDataBytes = 5;
inline constexpr unsigned char kDeviceSpecificError = 6;
inline constexpr unsigned char kWriteProtected = 7;
inline constexpr unsigned char kUpdateInProgress = 8;          // 48
inline constexpr unsigned char kSetToNewSensorLimits = 8;      // 141
inline constexpr unsigned char kInvalidSensorNumber = 9;       // the device's commands that address a sensor
inline constexpr unsigned char kTrimTypeNotUser = 10;          // 143, 144
inline constexpr unsigned char kInvalidSensorType = 11;        // 141
inline constexpr unsigned char kInvalidSensorConnection = 12;  // 141
inline constexpr unsigned char kInvalidTrimPointUnit = 12;     // 142 to 144
inline constexpr unsigned char kInvalidCalibrationMode = 12;   // 145
inline constexpr unsigned char kAccessRestricted = 16;
inline constexpr unsigned char kBusy = 32;                     // no command lists it: the device answers so while busy
}  // namespace response

// The response codes that every command listing them lists alike: value, type and text. A code
// whose type or text depends on the command is written with the command.
inline constexpr ResponseCode kSuccess{response::kSuccess, RC_SUCCESS, rc::kNoSpecificError};
inline constexpr ResponseCode kInvalidSelection{response::kInvalidSelection, RC_DATA_ENTRY_ERROR,
                                                rc::kInvalidSelection};  // RC_MISC_ERROR in some commands
inline constexpr ResponseCode kValueTooHigh{response::kValueTooHigh, RC_DATA_ENTRY_ERROR, rc::kValueTooHigh};
inline constexpr ResponseCode kValueTooLow{response::kValueTooLow, RC_DATA_ENTRY_ERROR, rc::kValueTooLow};
inline constexpr ResponseCode kTooFewDataBytes{response::kTooFewDataBytes, RC_MISC_ERROR, rc::kTooFewDataBytes};
inline constexpr ResponseCode kDeviceSpecificError{response::kDeviceSpecificError, RC_MISC_ERROR,
                                                   rc::kFieldDeviceSpecificError};
inline constexpr ResponseCode kWriteProtected{response::kWriteProtected, RC_MODE_ERROR, rc::kInWriteProtectMode};
inline constexpr ResponseCode kAccessRestricted{response::kAccessRestricted, RC_MODE_ERROR, rc::kAccessRestricted};

}  // namespace zrk
