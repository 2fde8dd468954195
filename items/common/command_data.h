#pragma once
// Data that several common-practice commands write alike: a member of the primary variable, and
// the reply of a command that carries no data of its own.

#include "frame/catalogue.h"
#include "items/command.h"

namespace zrk::common_commands {

// A member of dynamic_variables[1], the primary variable, with its place in the library.
constexpr DataItem Primary(const wchar_t* member, int line, int column) {
    return Member(arrays::dynamic_variables, ConstantIndex(1), member, {kCommonPracticeLibrary, line, column});
}

// The two status bytes alone.
inline constexpr DataItem kStatusReply[] = {Var(var::response_code), Var(var::device_status)};

}  // namespace zrk::common_commands
