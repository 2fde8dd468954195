#pragma once
// The two loop warnings that the device's configuring methods show: the one before they change
// the device output, and the one that closes their run (also the whole prompt of auto_loop_msg).

namespace zrk {

inline constexpr const wchar_t* kManualLoopWarning =
    L"   -WARNING-   \r\nPressing 'OK' will \r\nchange device output. \r\nPut loop in manual.";

inline constexpr const wchar_t* kReturnLoopWarning =
    L"\r\n   -WARNING-   \r\n\r\nReturn control loop \r\nto automatic control.";

}  // namespace zrk
