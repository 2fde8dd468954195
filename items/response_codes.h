#pragma once
// Response codes of the commands: the type codes, one code as a command lists it, and the
// descriptions that the commands share. A description is a whole multi-language text (default
// text, then the "|fr|", "|de|" and "|kt|" sections); the host picks the language. The meaning
// of some values depends on the command (8, 9, 10, 11 and 14 have several texts), and one text can
// stand under different types in different commands, so a command lists value, type and text.

namespace zrk {

// IResponseCode.SetType
enum ResponseCodeType : long {
    RC_SUCCESS = 0,
    RC_DATA_ENTRY_WARNING = 1,
    RC_MISC_WARNING = 2,
    RC_DATA_ENTRY_ERROR = 3,
    RC_MODE_ERROR = 4,
    RC_PROCESS_ERROR = 5,
    RC_MISC_ERROR = 6,
};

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

}  // namespace zrk
