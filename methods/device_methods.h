#pragma once
// What several of the device's methods share: the two loop warnings that its configuring methods
// show (the one before they change the device output, and the one that closes their run, also the
// whole prompt of auto_loop_msg), the question after a refused step, and the members of sensor 1's
// collection that they read and write. The commands they send are named by the catalogue (cmd::NAME,
// frame/catalogue.h), the answers they test in items/response_codes.h.

#include "frame/catalogue.h"
#include "items/response_codes.h"
#include "methods/body_references.h"

namespace zrk {

// sensor_variables[0].MEMBER, a member of sensor 1's collection, at a site of the device's methods.
constexpr MemberRef sensor1At(const wchar_t* member, int line, int elementColumn, int memberColumn) {
    return {arrays::sensor_variables, 0, member, kDeviceMethodsFile, line, elementColumn, memberColumn};
}

inline constexpr const wchar_t* kManualLoopWarning =
    L"   -WARNING-   \r\nPressing 'OK' will \r\nchange device output. \r\nPut loop in manual.";

inline constexpr const wchar_t* kReturnLoopWarning =
    L"\r\n   -WARNING-   \r\n\r\nReturn control loop \r\nto automatic control.";

// The question and its options: "Yes" tries the refused step again.
inline constexpr const wchar_t* kRetryQuestion = L"Do you wish to correct the problem and try again?";
inline constexpr const wchar_t* kRetryOptions = L"Yes;No- Abort method";

}  // namespace zrk
