// Universal commands that read the dynamic variables and the primary variable's data: 1, 2, 3, 14
// and 15. Their process data are members of the elements of dynamic_variables, resolved at every
// build, so they name the variables of whichever transmitter variable is mapped at that moment.

#include "frame/catalogue.h"
#include "items/command.h"

namespace zrk {
namespace {

// A member of dynamic_variables[element], with its place in the universal command library.
constexpr DataItem Dynamic(short element, const wchar_t* member, int line, int column) {
    return Member(arrays::dynamic_variables, ConstantIndex(element), member, {kUniversalLibrary, line, column});
}

// Response code 8, classed as a miscellaneous warning. Only the shared read list below includes
// it, so commands 14 and 15 never list it.
constexpr ResponseCode kUpdateFail{8, RC_MISC_WARNING, rc::kUpdateFail};

// Shared by commands 1, 2 and 3, so adding a code here changes all three.
constexpr ResponseCode kReadDynamicCodes[] = {kSuccess, kDeviceSpecificError, kUpdateFail, kAccessRestricted};

// 1
constexpr DataItem kReadPvReply[] = {
    Var(var::response_code),
    Var(var::device_status),
    Dynamic(1, L"DIGITAL_UNITS", 668, 94),
    Dynamic(1, L"DIGITAL_VALUE", 668, 132),
};
// A read with an empty request. Every reply in this file starts with response_code and
// device_status before the process data.
constexpr Command kReadPv{OP_READ, {}, kReadPvReply, kReadDynamicCodes};

// 2
constexpr DataItem kReadPvCurrentAndPercentRangeReply[] = {
    Var(var::response_code),
    Var(var::device_status),
    Dynamic(1, L"ANALOG_VALUE", 694, 94),
    Dynamic(1, L"PERCENT_RANGE", 694, 131),
};
constexpr Command kReadPvCurrentAndPercentRange{OP_READ, {}, kReadPvCurrentAndPercentRangeReply, kReadDynamicCodes};

// 3
constexpr DataItem kReadDynamicVariablesAndPvCurrentReply[] = {
    Var(var::response_code),
    Var(var::device_status),
    Dynamic(1, L"ANALOG_VALUE", 721, 64),
    Dynamic(1, L"DIGITAL_UNITS", 722, 64),
    Dynamic(1, L"DIGITAL_VALUE", 722, 102),
    Dynamic(2, L"DIGITAL_UNITS", 723, 64),
    Dynamic(2, L"DIGITAL_VALUE", 723, 102),
    Dynamic(3, L"DIGITAL_UNITS", 724, 64),
    Dynamic(3, L"DIGITAL_VALUE", 724, 102),
    Dynamic(4, L"DIGITAL_UNITS", 725, 65),
    Dynamic(4, L"DIGITAL_VALUE", 725, 104),
};
// The reply carries the analog value of element 1 once, then a units-and-value pair for each of
// elements 1 to 4, eleven items in all.
constexpr Command kReadDynamicVariablesAndPvCurrent{OP_READ, {}, kReadDynamicVariablesAndPvCurrentReply,
                                                    kReadDynamicCodes};

// 14
constexpr DataItem kReadPvSensorInfoReply[] = {
    Var(var::response_code),
    Var(var::device_status),
    Dynamic(1, L"SENSOR_SERIAL_NUMBER", 929, 64),
    Dynamic(1, L"SENSOR_UNITS", 929, 109),
    Dynamic(1, L"UPPER_SENSOR_LIMIT", 930, 64),
    Dynamic(1, L"LOWER_SENSOR_LIMIT", 930, 107),
    Dynamic(1, L"MINIMUM_SPAN", 931, 64),
};
// The shared read list without the update-failure warning.
constexpr ResponseCode kReadPvSensorInfoCodes[] = {kSuccess, kDeviceSpecificError, kAccessRestricted};
constexpr Command kReadPvSensorInfo{OP_READ, {}, kReadPvSensorInfoReply,
                                    kReadPvSensorInfoCodes};

// 15
constexpr DataItem kReadPvOutputInfoReply[] = {
    Var(var::response_code),
    Var(var::device_status),
    Dynamic(1, L"ALARM_CODE", 998, 64),
    Dynamic(1, L"TRANSFER_FUNCTION", 998, 99),
    Dynamic(1, L"RANGE_UNITS", 999, 64),
    Dynamic(1, L"UPPER_RANGE_VALUE", 999, 100),
    Dynamic(1, L"LOWER_RANGE_VALUE", 999, 142),
    Dynamic(1, L"DAMPING_VALUE", 1000, 64),
    Var(var::write_protect),
    Var(var::private_label_distributor),
};
constexpr ResponseCode kReadPvOutputInfoCodes[] = {kSuccess};
// After the element 1 members, the reply ends with two plain variables, write_protect and
// private_label_distributor, rather than dynamic members.
constexpr Command kReadPvOutputInfo{OP_READ, {}, kReadPvOutputInfoReply,
                                    kReadPvOutputInfoCodes};

}  // namespace

// Registered in command-number order: 1, 2, 3, 14, 15.
ZRK_COMMAND(read_pv, kReadPv)
ZRK_COMMAND(read_pv_current_and_percent_range, kReadPvCurrentAndPercentRange)
ZRK_COMMAND(read_dynamic_variables_and_pv_current, kReadDynamicVariablesAndPvCurrent)
ZRK_COMMAND(read_pv_sensor_info, kReadPvSensorInfo)
ZRK_COMMAND(read_pv_output_info, kReadPvOutputInfo)

}  // namespace zrk
