// Commands 34 to 38: the primary variable's damping and range, setting the range from the applied
// process, and resetting the configuration-changed flag. Their data are members of the transmitter
// variable currently mapped as primary variable, resolved at every build.

#include "frame/catalogue.h"
#include "items/command.h"

namespace zrk {
namespace {

// A member of dynamic_variables[1], the primary variable, with its place in the library.
constexpr DataItem Primary(const wchar_t* member, int line, int column) {
    return Member(L"dynamic_variables", ConstantIndex(1), member, {kCommonPracticeLibrary, line, column});
}

constexpr ResponseCode kSuccess{0, RC_SUCCESS, rc::kNoSpecificError};
constexpr ResponseCode kDeviceSpecificError{6, RC_MISC_ERROR, rc::kFieldDeviceSpecificError};
constexpr ResponseCode kWriteProtected{7, RC_MODE_ERROR, rc::kInWriteProtectMode};
constexpr ResponseCode kAccessRestricted{16, RC_MODE_ERROR, rc::kAccessRestricted};

// 34
constexpr DataItem kDampingRequest[] = {Primary(L"DAMPING_VALUE", 130, 48)};
constexpr DataItem kDampingReply[] = {Var(L"response_code"), Var(L"device_status"),
                                      Primary(L"DAMPING_VALUE", 135, 78)};
constexpr ResponseCode kDampingCodes[] = {
    kSuccess,
    {3, RC_DATA_ENTRY_ERROR, rc::kValueTooHigh},
    {4, RC_DATA_ENTRY_ERROR, rc::kValueTooLow},
    {5, RC_MISC_ERROR, rc::kTooFewDataBytes},
    kDeviceSpecificError,
    kWriteProtected,
    {8, RC_DATA_ENTRY_WARNING, rc::kSetToNearestValue},
    kAccessRestricted,
};
constexpr Command kWritePvDampingValue{34, OP_WRITE, kDampingRequest, kDampingReply, kDampingCodes};

// 35
constexpr DataItem kRangeRequest[] = {
    Primary(L"RANGE_UNITS", 162, 48).Info(),
    Primary(L"UPPER_RANGE_VALUE", 162, 90),
    Primary(L"LOWER_RANGE_VALUE", 162, 132),
};
constexpr DataItem kRangeReply[] = {
    Var(L"response_code"),
    Var(L"device_status"),
    Primary(L"RANGE_UNITS", 168, 48).Info(),
    Primary(L"UPPER_RANGE_VALUE", 168, 90),
    Primary(L"LOWER_RANGE_VALUE", 168, 132),
};
constexpr ResponseCode kRangeCodes[] = {
    kSuccess,
    {2, RC_DATA_ENTRY_ERROR, rc::kInvalidSelection},
    {5, RC_MISC_ERROR, rc::kTooFewDataBytes},
    kWriteProtected,
    {9, RC_DATA_ENTRY_ERROR, rc::kLowerRangeValueTooHigh},
    {10, RC_DATA_ENTRY_ERROR, rc::kLowerRangeValueTooLow},
    {11, RC_DATA_ENTRY_ERROR, rc::kUpperRangeValueTooHigh},
    {12, RC_DATA_ENTRY_ERROR, rc::kUpperRangeValueTooLow},
    {13, RC_DATA_ENTRY_ERROR, rc::kRangeValuesOutOfLimits},
    {14, RC_DATA_ENTRY_ERROR, rc::kSpanTooSmall},
};
constexpr Command kWritePvRangeValues{35, OP_WRITE, kRangeRequest, kRangeReply, kRangeCodes};

// 36, 37, 38: no request data, the two status bytes in the reply.
constexpr DataItem kStatusReply[] = {Var(L"response_code"), Var(L"device_status")};

constexpr ResponseCode kSetUpperCodes[] = {
    kSuccess,
    kDeviceSpecificError,
    kWriteProtected,
    {9, RC_PROCESS_ERROR, rc::kAppliedProcessTooHigh},
    {10, RC_PROCESS_ERROR, rc::kAppliedProcessTooLow},
    {14, RC_DATA_ENTRY_WARNING, rc::kSpanTooSmall},
    kAccessRestricted,
};
constexpr Command kSetPvUpperRangeValue{36, OP_COMMAND, {}, kStatusReply, kSetUpperCodes};

constexpr ResponseCode kSetLowerCodes[] = {
    kSuccess,
    kDeviceSpecificError,
    kWriteProtected,
    {9, RC_PROCESS_ERROR, rc::kAppliedProcessTooHigh},
    {10, RC_PROCESS_ERROR, rc::kAppliedProcessTooLow},
    {14, RC_DATA_ENTRY_WARNING, rc::kUpperRangeValuePushedOver},
    kAccessRestricted,
};
constexpr Command kSetPvLowerRangeValue{37, OP_COMMAND, {}, kStatusReply, kSetLowerCodes};

constexpr ResponseCode kResetFlagCodes[] = {kSuccess, kDeviceSpecificError, kWriteProtected, kAccessRestricted};
constexpr Command kResetConfigurationChangeFlag{38, OP_COMMAND, {}, kStatusReply, kResetFlagCodes};

}  // namespace

ZRK_COMMAND(write_pv_damping_value, kWritePvDampingValue)
ZRK_COMMAND(write_pv_range_values, kWritePvRangeValues)
ZRK_COMMAND(set_pv_upper_range_value, kSetPvUpperRangeValue)
ZRK_COMMAND(set_pv_lower_range_value, kSetPvLowerRangeValue)
ZRK_COMMAND(reset_configuration_change_flag, kResetConfigurationChangeFlag)

}  // namespace zrk
