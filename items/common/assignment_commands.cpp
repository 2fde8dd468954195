// Common-practice commands that read and write the mapping of the dynamic variables (50, 51), set
// up burst mode (108, 109) and read all four dynamic variables (110). The process data of 110 are
// members of the elements of dynamic_variables, resolved at every build, so they name the
// variables of whichever transmitter variables are mapped at that moment.

#include "frame/catalogue.h"
#include "items/command.h"

namespace zrk {
namespace {

// A member of dynamic_variables[element], with its place in the common-practice library.
constexpr DataItem Dynamic(short element, const wchar_t* member, int line, int column) {
    return Member(arrays::dynamic_variables, ConstantIndex(element), member, {kCommonPracticeLibrary, line, column});
}

constexpr ResponseCode kUpdateFail{8, RC_MISC_WARNING, rc::kUpdateFail};

constexpr ResponseCode kReadCodes[] = {kSuccess, kDeviceSpecificError, kAccessRestricted};
constexpr ResponseCode kWriteCodes[] = {kSuccess,        kInvalidSelection, kTooFewDataBytes,
                                        kDeviceSpecificError, kWriteProtected, kAccessRestricted};
constexpr ResponseCode kReadDynamicCodes[] = {kSuccess, kDeviceSpecificError, kUpdateFail, kAccessRestricted};

// 50, 51
constexpr DataItem kAssignments[] = {
    Var(var::primary_variable_code),
    Var(var::secondary_variable_code),
    Var(var::tertiary_variable_code),
    Var(var::fourth_variable_code),
};
constexpr DataItem kAssignmentsReply[] = {
    Var(var::response_code),          Var(var::device_status),          Var(var::primary_variable_code),
    Var(var::secondary_variable_code), Var(var::tertiary_variable_code), Var(var::fourth_variable_code),
};
constexpr Command kReadAssignments{OP_READ, {}, kAssignmentsReply,
                                   kReadCodes};
constexpr Command kWriteAssignments{OP_WRITE, kAssignments,
                                    kAssignmentsReply, kWriteCodes};

// 108
constexpr DataItem kBurstCommandNumberRequest[] = {Var(var::burst_command_number)};
constexpr DataItem kBurstCommandNumberReply[] = {Var(var::response_code), Var(var::device_status),
                                                 Var(var::burst_command_number)};
constexpr Command kWriteBurstCommandNumber{OP_WRITE, kBurstCommandNumberRequest, kBurstCommandNumberReply,
                                           kWriteCodes};

// 109
constexpr DataItem kBurstModeSelectRequest[] = {Var(var::burst_mode_select)};
constexpr DataItem kBurstModeSelectReply[] = {Var(var::response_code), Var(var::device_status),
                                              Var(var::burst_mode_select)};
constexpr Command kBurstModeControl{OP_WRITE, kBurstModeSelectRequest, kBurstModeSelectReply, kWriteCodes};

// 110
constexpr DataItem kReadAllDynamicVariablesReply[] = {
    Var(var::response_code),
    Var(var::device_status),
    Dynamic(1, L"DIGITAL_UNITS", 2385, 48),
    Dynamic(1, L"DIGITAL_VALUE", 2385, 86),
    Dynamic(2, L"DIGITAL_UNITS", 2386, 48),
    Dynamic(2, L"DIGITAL_VALUE", 2386, 86),
    Dynamic(3, L"DIGITAL_UNITS", 2387, 48),
    Dynamic(3, L"DIGITAL_VALUE", 2387, 86),
    Dynamic(4, L"DIGITAL_UNITS", 2388, 49),
    Dynamic(4, L"DIGITAL_VALUE", 2388, 88),
};
constexpr Command kReadAllDynamicVariables{OP_READ, {}, kReadAllDynamicVariablesReply, kReadDynamicCodes};

}  // namespace

ZRK_COMMAND(read_transmitter_variable_assignments, kReadAssignments)

ZRK_COMMAND(write_transmitter_variable_assignments, kWriteAssignments)

ZRK_COMMAND(write_burst_command_number, kWriteBurstCommandNumber)

ZRK_COMMAND(burst_mode_control, kBurstModeControl)

ZRK_COMMAND(read_all_dynamic_variables, kReadAllDynamicVariables)

}  // namespace zrk
