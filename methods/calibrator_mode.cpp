// The two abort methods that look after the device's active calibrator mode when a method is left:
// one re-reads the mode, the other offers to switch the calibrator off.

#include "frame/catalogue.h"
#include "methods/body_runtime.h"
#include "methods/device_methods.h"
#include "methods/method_attrs.h"

namespace zrk {
namespace {

// Nothing the device answers ends these methods.
void IgnoreEverything(MethodFrame& f) {
    f._set_all_resp_code(ACTION_IGNORE);
    f._set_comm_status(MASK_ALL, ACTION_IGNORE);
    f._set_device_status(MASK_ALL, ACTION_IGNORE);
    f._set_no_device(ACTION_IGNORE);
}

// The locals and the statements of AM_turn_off_calibrator_mode.
namespace AM_turn_off_calibrator_mode {

ZRK_LOCALS_BEGIN;
ZRK_LOCAL(cal_mode_choice, Long);
ZRK_LOCALS_END(kLocals);

void statements(MethodFrame& f) {
    IgnoreEverything(f);
    f.Long(cal_mode_choice) = f.select_from_list(
        L"Exiting Sensor Trim:  Should Active Calibrator be Disabled?", IDS_NONE, L"Disable Calibrator;Leave It On");
    if (f.Long(cal_mode_choice) != 0) return;
    f.iassign(var::calibrator_mode, 1);  // "Off (Normal)"
    f.send_command(cmd::write_calibrator_mode);
    f.send_command(cmd::read_calibrator_mode);
}

}  // namespace AM_turn_off_calibrator_mode

}  // namespace

void MethodAttrs_AM_read_active_calibrator_mode(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodAttrs(Obj, {
        MethodHelp(L"Re-reads the active calibrator mode."),
        MethodLabel(L"Re-read ACM"),
    });
}

void MethodBody_AM_read_active_calibrator_mode(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                               IDDItem** Obj, VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, std::span<const LocalDecl>(), [](MethodFrame& f) {
        IgnoreEverything(f);
        f.send_command(cmd::read_calibrator_mode);
        f.acknowledge(kReturnLoopWarning, IDS_NONE);
    });
}

void MethodAttrs_AM_turn_off_calibrator_mode(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodAttrs(Obj, {
        MethodHelp(L"Turns off the active calibrator mode."),
        MethodLabel(L"disable ACM"),
    });
}

void MethodBody_AM_turn_off_calibrator_mode(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                            IDDItem** Obj, VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, AM_turn_off_calibrator_mode::kLocals,
            AM_turn_off_calibrator_mode::statements);
}

}  // namespace zrk
