// loop_test: fixes the loop current at 4 mA, 20 mA or a value of the user's own with command 40,
// until the user picks "End", a command fails or the method is aborted; the abort path restores the
// loop.

#include "frame/catalogue.h"
#include "methods/body_runtime.h"
#include "methods/common_methods.h"
#include "methods/method_attrs.h"

namespace zrk {
namespace {

// Prompt and options for select_from_list; the options are separated by semicolons, and in every
// language their positions 0 to 3 pick the matching case of the switch below.
constexpr const wchar_t* kLevel =
    L"Choose analog output level"
    L"|fr|Choisir le niveau de sortie analogique"
    L"|de|Wert Analogausgang wählen"
    L"|kt|anarogusyuturyoku reberuwo senntakusitekudasai";
constexpr const wchar_t* kLevelOptions =
    L"4mA;20mA;Other;End"
    L"|fr|4mA;20mA;Autre;Fin"
    L"|de|4mA;20mA;Anderer Wert;Ende"
    L"|kt|4.b.mA;20mA;.e.sonota;syuuryou";
constexpr const wchar_t* kOutput = L"Output|fr|Sortie|de|Ausgang|kt|syuturyoku";
// %0 is filled from the first entry of the id array passed with the text, here var_id[0], the
// VARID of kVarIdAt, so an accepted level is reported with that member's value.
constexpr const wchar_t* kFixed =
    L"Fld dev output is fixed at %0 mA"
    L"|fr|La sortie de l'instrument est fixée à %0 mA"
    L"|de|Ausgang Feldgerät fest auf %0 mA"
    L"|kt|fwi-rudodebaisuno syuturyokuwo %0 .b.mA.e.ni koteisiteimasu";

// Sites where the body writes the level before command 40 is sent: kFix4At and kFix20At get a
// fixed float, kOtherAt the value the user enters, and kVarIdAt is read only for its VARID.
constexpr MemberRef kFix4At = analogOutputAt(64, 79, 85);
constexpr MemberRef kFix20At = analogOutputAt(68, 79, 85);
constexpr MemberRef kOtherAt = analogOutputAt(73, 103, 109);
constexpr MemberRef kVarIdAt = analogOutputAt(107, 84, 90);

// The body's locals and its statements.
namespace loop_test {

// status receives the command response, read back as STATUS_RESPONSE_CODE; slen1 and slen2 record
// the 60-character size of the two text buffers; use_abort_method stays 0 until the first accepted
// command.
ZRK_LOCALS_BEGIN;
ZRK_LOCAL(status, Text, 3);
ZRK_LOCAL(choice, Long);
ZRK_LOCAL(var_id, LongArray, 1);
ZRK_LOCAL(use_abort_method, Long);
ZRK_LOCAL(disp_string1, Text, 60);
ZRK_LOCAL(disp_string2, Text, 60);
ZRK_LOCAL(slen1, Long);
ZRK_LOCAL(slen2, Long);
ZRK_LOCALS_END(kLocals);

void statements(MethodFrame& f) {
    auto code = [&] { return f.GetByte(status, STATUS_RESPONSE_CODE); };
    f.Long(slen1) = 60;
    f.Long(slen2) = 60;
    // The warning is acknowledged before return_to_normal is registered, so an abort method is in
    // place before any output change.
    f.SetLocalText(disp_string1, kRemoveLoopWarning);
    f.acknowledge(textOf(disp_string1), IDS_NONE);
    f.add_abort_method(methods::return_to_normal);
    // Every response code and status is set to be ignored, so each send returns here and the body
    // tests status itself.
    f._set_all_resp_code(ACTION_IGNORE);
    f._set_comm_status(MASK_ALL, ACTION_IGNORE);
    f._set_device_status(MASK_ALL, ACTION_IGNORE);
    f._set_no_device(ACTION_IGNORE);
    f.Long(use_abort_method) = 0;
    do {
        f.SetLocalText(disp_string1, kLevel);
        f.SetLocalText(disp_string2, kLevelOptions);
        // Example: "Other" returns 2, so the user types the level into kOtherAt; "End" returns 3
        // and, like any other index, reaches process_abort.
        f.Long(choice) = f.select_from_list(textOf(disp_string1), IDS_NONE, textOf(disp_string2));
        switch (f.Long(choice)) {
        case 0:
            f.dassign(kFix4At, 4.0f);
            break;
        case 1:
            f.dassign(kFix20At, 20.0f);
            break;
        case 2:
            f.SetLocalText(disp_string1, kOutput);
            f.get_dev_var_value(textOf(disp_string1), IDS_NONE, kOtherAt);
            break;
        default:
            f.process_abort();
            break;
        }
        f.send(cmd::enter_exit_fixed_pv_current_mode, status);
        // Only until the first accepted command: a code other than success, too high or too low
        // goes to AbortAfterError, and success swaps return_to_normal for leave_fixed_current_mode
        // as the registered abort method.
        if (f.Long(use_abort_method) == 0) {
            if (code() != response::kSuccess && code() != response::kValueTooHigh &&
                code() != response::kValueTooLow) {
                f.display_response_status(cmd::enter_exit_fixed_pv_current_mode, code());
                AbortAfterError(f, disp_string1);
            }
            if (code() == response::kSuccess) {
                f.remove_abort_method(methods::return_to_normal);
                f.add_abort_method(methods::leave_fixed_current_mode);
                f.Long(use_abort_method) = 1;
            }
        }
        // Too high or too low is shown and the menu comes back, so the user can pick another
        // level.
        if (code() != response::kSuccess) {
            f.display_response_status(cmd::enter_exit_fixed_pv_current_mode, code());
            if (code() != response::kValueTooHigh && code() != response::kValueTooLow)
                AbortAfterError(f, disp_string1);
        } else {
            f.Array(var_id)[0] = f.VARID(kVarIdAt);
            f.SetLocalText(disp_string1, kFixed);
            f.acknowledge(textOf(disp_string1), IDS_ARRAY(var_id));
        }
    } while (f.Long(choice) < 3);
    f.process_abort();
}

}  // namespace loop_test

}  // namespace

void MethodAttrs_loop_test(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodAttrs(Obj, {
        MethodLabel(L"Loop test|fr|Test boucle|de|Meßkreistest|kt|ru-putesuto"),
        MethodHelp(
            L"Loop test- Allows the User to manually manipulate the Analog Output to a selected constant output "
            L"value."
            L"|fr|Test de boucle- Permet à l'utilisateur de donner manuellement à la sortie analogique une valeur "
            L"constante."
            L"|de|Meßkreistest- ermöglicht es, den Analogausgang auf einen gewünschten festen Wert einzustellen."
            L"|kt|ru-putesuto - anarogusyuturyokuwo yu-za-gasenntakusita ataide koteisyuturyokusimasu"),
    });
}

void MethodBody_loop_test(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                          VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, loop_test::kLocals, loop_test::statements);
}

}  // namespace zrk
