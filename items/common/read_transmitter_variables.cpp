// Command 33: the units and values of up to four transmitter variables, each selected by the
// current value of its transmitter-variable code, read from the host at every build.

#include "frame/catalogue.h"
#include "items/command.h"

namespace zrk {
namespace {

// A member of the element of transmitter_variables that `code` selects.
constexpr DataItem Selected(VariableName code, const wchar_t* member, int line) {
    return Member(arrays::transmitter_variables, CodeIndex(code), member, {kCommonPracticeLibrary, line, 76});
}

constexpr DataItem kRequest[] = {
    Var(var::transmitter_variable_code_1).Info().Index(),
    Var(var::transmitter_variable_code_2).Info().Index(),
    Var(var::transmitter_variable_code_3).Info().Index(),
    Var(var::transmitter_variable_code_4).Info().Index(),
};

constexpr DataItem kReply[] = {
    Var(var::response_code),
    Var(var::device_status),
    Var(var::transmitter_variable_code_1),
    Selected(var::transmitter_variable_code_1, L"DIGITAL_UNITS", 95),
    Selected(var::transmitter_variable_code_1, L"DIGITAL_VALUE", 96),
    Var(var::transmitter_variable_code_2),
    Selected(var::transmitter_variable_code_2, L"DIGITAL_UNITS", 98),
    Selected(var::transmitter_variable_code_2, L"DIGITAL_VALUE", 99),
    Var(var::transmitter_variable_code_3),
    Selected(var::transmitter_variable_code_3, L"DIGITAL_UNITS", 101),
    Selected(var::transmitter_variable_code_3, L"DIGITAL_VALUE", 102),
    Var(var::transmitter_variable_code_4),
    Selected(var::transmitter_variable_code_4, L"DIGITAL_UNITS", 104),
    Selected(var::transmitter_variable_code_4, L"DIGITAL_VALUE", 105),
};

constexpr ResponseCode kCodes[] = {
    kSuccess,
    {response::kInvalidSelection, RC_MISC_ERROR, rc::kInvalidSelection},
    kTooFewDataBytes,
    {8, RC_MISC_WARNING, rc::kUpdateFail},
};

constexpr Command kReadTransmitterVariables{OP_READ, kRequest, kReply, kCodes};

}  // namespace

ZRK_COMMAND(read_transmitter_variables, kReadTransmitterVariables)

}  // namespace zrk
