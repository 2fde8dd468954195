// Commands 34 to 38: the primary variable's damping and range, setting the range from the applied
// process, and resetting the configuration-changed flag. Their data are members of the transmitter
// variable currently mapped as primary variable, resolved at every build.

#include "frame/catalogue.h"
#include "items/command.h"
#include "items/common/command_data.h"

namespace zrk {
namespace {

using namespace common_commands;

// 34
constexpr DataItem kDampingRequest[] = {Primary(L"DAMPING_VALUE", 130, 48)};
// The reply echoes the written damping value after the two status bytes.
constexpr DataItem kDampingReply[] = {Var(var::response_code), Var(var::device_status),
                                      Primary(L"DAMPING_VALUE", 135, 78)};
// Code 8 is given inline as a data-entry warning, not an error, unlike the error codes around it.
constexpr ResponseCode kDampingCodes[] = {
    kSuccess,
    kValueTooHigh,
    kValueTooLow,
    kTooFewDataBytes,
    kDeviceSpecificError,
    kWriteProtected,
    {8, RC_DATA_ENTRY_WARNING, rc::kSetToNearestValue},
    kAccessRestricted,
};
// OP_WRITE with one request member echoed in the reply.
constexpr Command kWritePvDampingValue{OP_WRITE, kDampingRequest, kDampingReply, kDampingCodes};

// 35
constexpr DataItem kRangeRequest[] = {
    Primary(L"RANGE_UNITS", 162, 48).Info(),
    Primary(L"UPPER_RANGE_VALUE", 162, 90),
    Primary(L"LOWER_RANGE_VALUE", 162, 132),
};
// Only RANGE_UNITS carries .Info(), in both request and reply. The three members share a library
// line and sit at columns 48, 90 and 132.
constexpr DataItem kRangeReply[] = {
    Var(var::response_code),
    Var(var::device_status),
    Primary(L"RANGE_UNITS", 168, 48).Info(),
    Primary(L"UPPER_RANGE_VALUE", 168, 90),
    Primary(L"LOWER_RANGE_VALUE", 168, 132),
};
// Codes 9 to 14 are defined inline as data-entry errors. This list has no device-specific error
// and no access-restricted code, unlike the damping codes.
constexpr ResponseCode kRangeCodes[] = {
    kSuccess,
    kInvalidSelection,
    kTooFewDataBytes,
    kWriteProtected,
    {9, RC_DATA_ENTRY_ERROR, rc::kLowerRangeValueTooHigh},
    {10, RC_DATA_ENTRY_ERROR, rc::kLowerRangeValueTooLow},
    {11, RC_DATA_ENTRY_ERROR, rc::kUpperRangeValueTooHigh},
    {12, RC_DATA_ENTRY_ERROR, rc::kUpperRangeValueTooLow},
    {13, RC_DATA_ENTRY_ERROR, rc::kRangeValuesOutOfLimits},
    {14, RC_DATA_ENTRY_ERROR, rc::kSpanTooSmall},
};
// The request carries units, then upper, then lower range value. The reply repeats that order
// after the status bytes.
constexpr Command kWritePvRangeValues{OP_WRITE, kRangeRequest, kRangeReply, kRangeCodes};

// 36, 37, 38: no request data, the two status bytes in the reply.

constexpr ResponseCode kSetUpperCodes[] = {
    kSuccess,
    kDeviceSpecificError,
    kWriteProtected,
    {9, RC_PROCESS_ERROR, rc::kAppliedProcessTooHigh},
    {10, RC_PROCESS_ERROR, rc::kAppliedProcessTooLow},
    {14, RC_DATA_ENTRY_WARNING, rc::kSpanTooSmall},
    kAccessRestricted,
};
// Command 36 uses only the status reply. Code 14 here is a span-too-small warning.
constexpr Command kSetPvUpperRangeValue{OP_COMMAND, {}, kStatusReply, kSetUpperCodes};

// Codes 9 and 10 match kSetUpperCodes. Code 14 differs, warning that the upper range value was
// pushed over.
constexpr ResponseCode kSetLowerCodes[] = {
    kSuccess,
    kDeviceSpecificError,
    kWriteProtected,
    {9, RC_PROCESS_ERROR, rc::kAppliedProcessTooHigh},
    {10, RC_PROCESS_ERROR, rc::kAppliedProcessTooLow},
    {14, RC_DATA_ENTRY_WARNING, rc::kUpperRangeValuePushedOver},
    kAccessRestricted,
};
constexpr Command kSetPvLowerRangeValue{OP_COMMAND, {}, kStatusReply, kSetLowerCodes};

// Only success, device-specific error, write protection and access restriction are listed.
constexpr ResponseCode kResetFlagCodes[] = {kSuccess, kDeviceSpecificError, kWriteProtected, kAccessRestricted};
constexpr Command kResetConfigurationChangeFlag{OP_COMMAND, {}, kStatusReply, kResetFlagCodes};

}  // namespace

// Each command name is bound to its spec. Commands 36, 37 and 38 have empty requests and share
// kStatusReply.
ZRK_COMMAND(write_pv_damping_value, kWritePvDampingValue)
ZRK_COMMAND(write_pv_range_values, kWritePvRangeValues)
ZRK_COMMAND(set_pv_upper_range_value, kSetPvUpperRangeValue)
ZRK_COMMAND(set_pv_lower_range_value, kSetPvLowerRangeValue)
ZRK_COMMAND(reset_configuration_change_flag, kResetConfigurationChangeFlag)

}  // namespace zrk
