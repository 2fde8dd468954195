// METHOD_sensor_1_trim_factory and its abort-method twin AM_snsr_1_trim: set the calibration mode of
// sensor 1 back to factory trim and send it with command 145 until the device takes it.
//
// A device that answers "busy" (32) gets the command again. Neither loop waits for the user between
// two sends, so each makes at most kMaxSends sends:
//   - METHOD_sensor_1_trim_factory: a device still busy at the last send is treated like a refusal
//     (the code shown, then process_abort); if the run still goes on (run as an abort method, or
//     the context reports no abort) it ends with E_ABORT.
//   - AM_snsr_1_trim: a device still busy at the last send ends the run as any other answer does:
//     the code is shown once and the body returns.

#include "frame/catalogue.h"
#include "methods/body_runtime.h"
#include "methods/device_methods.h"
#include "methods/method_attrs.h"

namespace zrk {
namespace {

constexpr long kMaxSends = 100;

constexpr const wchar_t* kReverted = L"Trim location has reverted to factory trim mode.";
constexpr const wchar_t* kReverting = L"Trim mode reverting to Factory Trim...";

constexpr MemberRef kCalibFactory = sensor1At(L"SENSOR_CALIB", 4187, 32, 38);
constexpr MemberRef kCalibOnAbort = sensor1At(L"SENSOR_CALIB", 4230, 31, 36);

// The response code of the last send.
unsigned char code(MethodFrame& f, TextLocal status) {
    return f.GetByte(status, STATUS_RESPONSE_CODE);
}

// Each body's local, the status of command 145, and its statements.
namespace METHOD_sensor_1_trim_factory {

ZRK_LOCALS_BEGIN;
ZRK_LOCAL(status, Text, 3);
ZRK_LOCALS_END(kLocals);

void statements(MethodFrame& f) {
    f._set_comm_status(MASK_ALL, ACTION_IGNORE);
    f._set_device_status(MASK_ALL, ACTION_IGNORE);
    f._set_all_resp_code(ACTION_IGNORE);
    f.acknowledge(kManualLoopWarning, IDS_NONE);
    f.add_abort_method(methods::auto_loop_msg);
    f.iassign(var::sensor_number_variable_code, 0);
    f.iassign(kCalibFactory, 0);
    long sends = 0;
    do {
        f.send(cmd::write_calibration_mode, status);
        ++sends;
        if (code(f, status) == response::kSuccess) break;
        if (code(f, status) != response::kBusy || sends == kMaxSends) {
            f.display_response_status(cmd::write_calibration_mode, code(f, status));
            f.process_abort();
        }
        if (sends == kMaxSends && code(f, status) != response::kSuccess) throw ComponentFault{E_ABORT};
    } while (code(f, status) != response::kSuccess);
    f.delay(3, kReverted, IDS_NONE);
    f.remove_abort_method(methods::auto_loop_msg);
    f.acknowledge(kReturnLoopWarning, IDS_NONE);
}

}  // namespace METHOD_sensor_1_trim_factory

namespace AM_snsr_1_trim {

ZRK_LOCALS_BEGIN;
ZRK_LOCAL(status, Text, 3);
ZRK_LOCALS_END(kLocals);

void statements(MethodFrame& f) {
    f.iassign(var::sensor_number_variable_code, 0);
    f.iassign(kCalibOnAbort, 0);
    f._set_all_resp_code(ACTION_IGNORE);
    f._set_comm_status(MASK_ALL, ACTION_IGNORE);
    long sends = 0;
    do {
        f.send(cmd::write_calibration_mode, status);
        ++sends;
        f.delay(3, kReverting, IDS_NONE);
    } while (code(f, status) == response::kBusy && sends < kMaxSends);
    if (code(f, status) == response::kSuccess) return;
    f.display_response_status(cmd::write_calibration_mode, code(f, status));
}

}  // namespace AM_snsr_1_trim

}  // namespace

void MethodAttrs_METHOD_sensor_1_trim_factory(IDDKernel* Kernel, IComponentModel* ComponentModel, IMethodAttrs** Obj) {
    SetMethodAttrs(Kernel, ComponentModel, Obj, {
        MethodHelp(
            L"Trim Location(Factory) - set trim location to factory. This sets the transmitter to operate using the "
            L"factory trim coefficients.  This can be set to User by executing a complete Sensor input trim."),
        MethodLabel(L"Snsr 1 trim-fact"),
    });
}

void MethodBody_METHOD_sensor_1_trim_factory(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                             IDDItem** Obj, VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, METHOD_sensor_1_trim_factory::kLocals,
            METHOD_sensor_1_trim_factory::statements);
}

void MethodAttrs_AM_snsr_1_trim(IDDKernel* Kernel, IComponentModel* ComponentModel, IMethodAttrs** Obj) {
    SetMethodAttrs(Kernel, ComponentModel, Obj, {
        MethodHelp(
            L"Trim abort - set trim location to factory. This sets the transmitter to operate using the factory trim "
            L"coefficients. This can be set to User by executing a complete Sensor input trim"),
        MethodLabel(L"Snsr 1 trim-abort"),
    });
}

void MethodBody_AM_snsr_1_trim(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                               VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, AM_snsr_1_trim::kLocals, AM_snsr_1_trim::statements);
}

}  // namespace zrk
