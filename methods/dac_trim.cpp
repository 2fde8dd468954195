// dac_trim: trims the analog output against a reference meter at 4 mA and then at 20 mA, and ends by
// requesting the abort that runs leave_fixed_current_mode.

#include "frame/catalogue.h"
#include "methods/body_runtime.h"
#include "methods/common_methods.h"
#include "methods/method_attrs.h"

namespace zrk {
namespace {

constexpr const wchar_t* kConfirm =
    L"Fld dev output %0 mA equal to reference meter?"
    L"|fr|%0 mA instrument égal à référence ?"
    L"|de|Ausg.Feldgerät %0 mA gleich m. Ref. Anzeige?"
    L"|kt|fwi-rudodebaisuno syuturyoku %0 .b.mA.e.to dennryuukeino hyouziha altuteimasuka?";

// The two trim points.
struct TrimPoint {
    const wchar_t* setting;   // set-point text
    float value;              // set-point value
    long trimCommand;         // the trim of the zero or of the gain
    bool swapAbortMethods;    // the abort-method swap and VARID, at the first point only
    MemberRef fixAt;          // dassign of the set-point before the fixed current command
    MemberRef enterAt;        // get_dev_var_value of the meter reading
    MemberRef restoreAt;      // dassign of the set-point after the trim command
};
constexpr TrimPoint kPoint4{kSetting4mA, 4.0f, cmd::trim_pv_current_dac_zero, true, analogOutputAt(152, 63, 69),
                            analogOutputAt(169, 95, 101), analogOutputAt(171, 71, 77)};
constexpr TrimPoint kPoint20{kSetting20mA, 20.0f, cmd::trim_pv_current_dac_gain, false, analogOutputAt(191, 63, 69),
                             analogOutputAt(203, 95, 101), analogOutputAt(205, 71, 77)};
constexpr MemberRef kIdAt = analogOutputAt(165, 69, 75);

// The body's locals, the steps that use them and its statements.
namespace dac_trim {

ZRK_LOCALS_BEGIN;
ZRK_LOCAL(retry, Long);
ZRK_LOCAL(status, Text, 3);
ZRK_LOCAL(var_ids, LongArray, 2);
ZRK_LOCAL(disp_string1, Text, 60);
ZRK_LOCAL(disp_string2, Text, 60);
ZRK_LOCAL(slen1, Long);
ZRK_LOCAL(slen2, Long);
ZRK_LOCALS_END(kLocals);

unsigned char responseCode(MethodFrame& f) {
    return f.GetByte(status, STATUS_RESPONSE_CODE);
}

// Shows the code, shows the error text for 2 seconds and requests the abort; when the abort check
// does not end the body, the caller goes on.
void failureExit(MethodFrame& f, long command) {
    f.display_response_status(command, responseCode(f));
    AbortAfterError(f, disp_string1);
}

void trim(MethodFrame& f, const TrimPoint& point) {
    f.SetLocalText(disp_string1, point.setting);
    f.acknowledge(textOf(disp_string1), IDS_NONE);
    f.dassign(point.fixAt, point.value);
    f.send(cmd::enter_exit_fixed_pv_current_mode, status);
    if (responseCode(f) != response::kSuccess) failureExit(f, cmd::enter_exit_fixed_pv_current_mode);
    if (point.swapAbortMethods) {
        f.remove_abort_method(methods::return_to_normal);
        f.add_abort_method(methods::leave_fixed_current_mode);
        f.Array(var_ids)[0] = f.VARID(kIdAt);
    }
    do {
        f.SetLocalText(disp_string1, kEnterMeterValue);
        f.get_dev_var_value(textOf(disp_string1), IDS_NONE, point.enterAt);
        f.send(point.trimCommand, status);
        f.dassign(point.restoreAt, point.value);
        if (responseCode(f) == response::kValueTooHigh || responseCode(f) == response::kValueTooLow) {
            f.display_response_status(point.trimCommand, responseCode(f));
            f.Long(retry) = 1;
        } else if (responseCode(f) == response::kSuccess) {
            f.SetLocalText(disp_string1, kConfirm);
            f.SetLocalText(disp_string2, kYesNo);
            f.Long(retry) = f.select_from_list(textOf(disp_string1), IDS_ARRAY(var_ids), textOf(disp_string2));
        } else {
            failureExit(f, point.trimCommand);
        }
    } while (f.Long(retry) != 0);
}

void statements(MethodFrame& f) {
    f.Long(slen1) = 60;
    f.Long(slen2) = 60;
    f.SetLocalText(disp_string1, kRemoveLoopWarning);
    f.acknowledge(textOf(disp_string1), IDS_NONE);
    f.add_abort_method(methods::return_to_normal);
    f.SetLocalText(disp_string1, kConnectReferenceMeter);
    f.acknowledge(textOf(disp_string1), IDS_NONE);
    f._set_comm_status(MASK_ALL, ACTION_IGNORE);
    f._set_all_resp_code(ACTION_IGNORE);
    f._set_device_status(MASK_ALL, ACTION_IGNORE);
    f._set_no_device(ACTION_IGNORE);
    trim(f, kPoint4);
    trim(f, kPoint20);
    f.process_abort();
}

}  // namespace dac_trim
}  // namespace

void MethodAttrs_dac_trim(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodAttrs(Obj, {
        MethodLabel(L"D/A trim|fr|Ajustage CNA|de|D/A Abgleich|kt|.b.D/A .e.torimu"),
        MethodHelp(
            L"Digital to Analog Trim- Allows the calibration of a selected Analog Output with an external reference "
            L"at the operating endpoints of the Analog Output."
            L"|fr|Ajustage de sortie analogique- Permet l'étalonnage d'une sortie analogique sélectionnée par "
            L"rapport à une référence externe aux limites de la plage de fonctionnement de la sortie analogique."
            L"|de|Digital zu Analog Abgleich- ermöglicht die Einstellung eines gewählten Analogausgangs mit einem "
            L"Referenznormal an den Endpunkten des analogen Ausgangs."
            L"|kt|.b.D/A .e.torimu (dezitaru/anarogu torimu) - opere-thinngu enndopoinntonitaisuru "
            L"anarogusyuturyokuto gaibusizikeitono kyaribure-syonnwo okonaimasu."),
    });
}

void MethodBody_dac_trim(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                         VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, dac_trim::kLocals, dac_trim::statements);
}

}  // namespace zrk
