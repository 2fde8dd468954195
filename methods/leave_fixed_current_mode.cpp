// leave_fixed_current_mode: the abort method that takes the analog output out of fixed current mode
// by writing 0.0 into it and sending command 40 until the device accepts it, then notes that the
// loop may go back to automatic control.

#include "frame/catalogue.h"
#include "methods/body_runtime.h"
#include "methods/common_methods.h"
#include "methods/method_attrs.h"

namespace zrk {
namespace {

constexpr const wchar_t* kReturning =
    L"Returning fld dev to original output"
    L"|fr|Rétablissement signal de sortie originel"
    L"|de|Feldgerät zurück zu Original Ausgang"
    L"|kt|fwi-rudodebaisuwo motono syuturyokuni modosimasu";

constexpr MemberRef kAnalogOutput = analogOutputAt(435, 63, 69);

// Command 40 is repeated at most this many times; a device that never accepts it ends the body
// with E_ABORT, so the host learns that the output was not released.
constexpr int kMaxPasses = 100;

// The body's locals and its statements.
namespace leave_fixed_current_mode {

ZRK_LOCALS_BEGIN;
ZRK_LOCAL(status, Text, 3);
ZRK_LOCAL(var_id, LongArray, 1);
ZRK_LOCAL(disp_string1, Text, 60);
ZRK_LOCAL(slen1, Long);
ZRK_LOCALS_END(kLocals);

void statements(MethodFrame& f) {
    auto code = [&] { return f.GetByte(status, STATUS_RESPONSE_CODE); };
    f.Long(slen1) = 60;
    f.dassign(kAnalogOutput, 0.0f);
    f._set_all_resp_code(ACTION_IGNORE);
    f._set_no_device(ACTION_IGNORE);
    f._set_comm_status(MASK_ALL, ACTION_IGNORE);
    f._set_device_status(MASK_ALL, ACTION_IGNORE);
    for (int pass = 1;; ++pass) {
        f.SetLocalText(disp_string1, kReturning);
        f.delay(3, textOf(disp_string1), IDS_NONE);
        f.send(cmd::enter_exit_fixed_pv_current_mode, status);
        if (code() != response::kSuccess) f.display_response_status(cmd::enter_exit_fixed_pv_current_mode, code());
        if (code() == response::kSuccess) break;
        if (pass == kMaxPasses) throw ComponentFault{E_ABORT};
    }
    f.SetLocalText(disp_string1, kLoopMayReturnNote);
    f.acknowledge(textOf(disp_string1), IDS_NONE);
}

}  // namespace leave_fixed_current_mode

}  // namespace

void MethodAttrs_leave_fixed_current_mode(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodAttrs(Obj, {
        MethodLabel(
            L"Leaving fixed crnt mode"
            L"|fr|Stie mde courant cst"
            L"|de|Ende Fest-Stromausgang"
            L"|kt|kotei dennryuumo-dowo owarimasu"),
        MethodHelp(
            L"Leaving Fixed Current Mode- Takes the Analog Output out of a mode where the output was a constant "
            L"value, and returns the output to a mode where the output the tracks the input."
            L"|fr|Sortie du mode courant constant- Fait sortir la sortie analogique sélectionnée du mode courant "
            L"constant pour la ramener dans un mode où elle suit les variations du signal d'entrée."
            L"|de|Fest-Stromausgang beenden- Der analoge Ausgang war auf einen bestimmten Ausgangswert fest "
            L"eingestellt. Es erfolgt die Rückkehr zu der Betriebsart, bei der der Ausgang wieder dem Eingangswert "
            L"folgt."),
    });
}

void MethodBody_leave_fixed_current_mode(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                         IDDItem** Obj, VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, leave_fixed_current_mode::kLocals,
            leave_fixed_current_mode::statements);
}

}  // namespace zrk
