// dac_trim: trims the analog output against a reference meter at 4 mA and then at 20 mA, and ends by
// requesting the abort that runs leave_fixed_current_mode.

#include "frame/catalogue.h"
#include "methods/body_runtime.h"

namespace zrk {
namespace {

constexpr const wchar_t* kWarning =
    L"WARN-Loop should be removed from automatic control"
    L"|fr|ATTENTION- Sortir la boucle du mode automatique"
    L"|de|WARNUNG-Automat. Steuerg. sollte abgeschaltet werd"
    L"|kt|.b.WARN .e.ru-puno o-tokonntoro-ruwo kaizyositekudasai";
constexpr const wchar_t* kConnect =
    L"Connect reference meter"
    L"|fr|Relier indicateur de réf"
    L"|de|Referenzanzeige anschl."
    L"|kt|kizyunnno sokuteikini setuzokusimasu";
constexpr const wchar_t* kSetting4 =
    L"Setting fld dev output to 4mA"
    L"|fr|Réglage de la sortie de l'instrument à 4mA"
    L"|de|Setzen Ausg.Feldgerät auf 4mA"
    L"|kt|fwi-rudodebaisuno syuturyokuwo 4.b.mA.e.nisimasu";
constexpr const wchar_t* kSetting20 =
    L"Setting fld dev output to 20mA"
    L"|fr|Réglage de la sortie de l'instrument à 20 mA"
    L"|de|Setzen Ausg.Feldgerät auf 20mA"
    L"|kt|fwi-rudodebaisuno syuturyokuwo 20.b.mA.e.nisimasu";
constexpr const wchar_t* kError =
    L"Aborting method due to last error"
    L"|fr|Abandon dû à la dernière erreur"
    L"|de|Abbruch Vorgang wg. letzt. Fehler"
    L"|kt|era-niyori tyuusisimasita";
constexpr const wchar_t* kMeter =
    L"Enter meter value"
    L"|fr|Saisir la valeur de l'indicateur"
    L"|de|Wert Anzeige eing"
    L"|kt|me-ta-no suutiwo nyuuryokusitekudasai";
constexpr const wchar_t* kConfirm =
    L"Fld dev output %0 mA equal to reference meter?"
    L"|fr|%0 mA instrument égal à référence ?"
    L"|de|Ausg.Feldgerät %0 mA gleich m. Ref. Anzeige?"
    L"|kt|fwi-rudodebaisuno syuturyoku %0 .b.mA.e.to dennryuukeino hyouziha altuteimasuka?";
constexpr const wchar_t* kYesNo = L"Yes;No|fr|Oui;Non|de|Ja;Nein|kt|.b.Yes;No.e.";

constexpr MemberRef analogOutput(int line, int elementColumn, int memberColumn) {
    return {L"dynamic_variables", 1, L"ANALOG_VALUE", kCommonMethodsFile, line, elementColumn, memberColumn};
}

// The two trim points.
struct TrimPoint {
    const wchar_t* setting;   // set-point text
    float value;              // set-point value
    long trimCommand;         // 45 or 46
    bool swapAbortMethods;    // the abort-method swap and VARID, at the first point only
    MemberRef fixAt;          // dassign of the set-point before command 40
    MemberRef enterAt;        // get_dev_var_value of the meter reading
    MemberRef restoreAt;      // dassign of the set-point after the trim command
};
constexpr TrimPoint kPoint4{kSetting4, 4.0f, 45, true, analogOutput(152, 63, 69), analogOutput(169, 95, 101),
                            analogOutput(171, 71, 77)};
constexpr TrimPoint kPoint20{kSetting20, 20.0f, 46, false, analogOutput(191, 63, 69), analogOutput(203, 95, 101),
                             analogOutput(205, 71, 77)};
constexpr MemberRef kIdAt = analogOutput(165, 69, 75);

enum : int { retry, status, var_ids, disp_string1, disp_string2, slen1, slen2 };
constexpr LocalDecl kLocals[] = {
    {L"retry", LocalKind::Long},
    {L"status", LocalKind::Text, 3},
    {L"var_ids", LocalKind::LongArray, 2},
    {L"disp_string1", LocalKind::Text, 60},
    {L"disp_string2", LocalKind::Text, 60},
    {L"slen1", LocalKind::Long},
    {L"slen2", LocalKind::Long},
};

unsigned char responseCode(MethodFrame& f) {
    return f.GetByte(status, STATUS_RESPONSE_CODE);
}

// Shows the code, shows the error text for 2 seconds and requests the abort; when the abort check
// does not end the body, the caller goes on.
void failureExit(MethodFrame& f, long command) {
    f.display_response_status(command, responseCode(f));
    f.SetLocalText(disp_string1, kError);
    f.delay(2, textOf(disp_string1), IDS_NONE);
    f.process_abort();
}

void trim(MethodFrame& f, const TrimPoint& point) {
    f.SetLocalText(disp_string1, point.setting);
    f.acknowledge(textOf(disp_string1), IDS_NONE);
    f.dassign(point.fixAt, point.value);
    f.send(40, status);
    if (responseCode(f) != 0) failureExit(f, 40);
    if (point.swapAbortMethods) {
        f.remove_abort_method(L"return_to_normal");
        f.add_abort_method(L"leave_fixed_current_mode");
        f.Array(var_ids)[0] = f.VARID(kIdAt);
    }
    do {
        f.SetLocalText(disp_string1, kMeter);
        f.get_dev_var_value(textOf(disp_string1), IDS_NONE, point.enterAt);
        f.send(point.trimCommand, status);
        f.dassign(point.restoreAt, point.value);
        if (responseCode(f) == 3 || responseCode(f) == 4) {
            f.display_response_status(point.trimCommand, responseCode(f));
            f.Long(retry) = 1;
        } else if (responseCode(f) == 0) {
            f.SetLocalText(disp_string1, kConfirm);
            f.SetLocalText(disp_string2, kYesNo);
            f.Long(retry) = f.select_from_list(textOf(disp_string1), IDS_ARRAY(var_ids), textOf(disp_string2));
        } else {
            failureExit(f, point.trimCommand);
        }
    } while (f.Long(retry) != 0);
}

}  // namespace

void MethodBody_dac_trim(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                         VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, kLocals, [](MethodFrame& f) {
        f.Long(slen1) = 60;
        f.Long(slen2) = 60;
        f.SetLocalText(disp_string1, kWarning);
        f.acknowledge(textOf(disp_string1), IDS_NONE);
        f.add_abort_method(L"return_to_normal");
        f.SetLocalText(disp_string1, kConnect);
        f.acknowledge(textOf(disp_string1), IDS_NONE);
        f._set_comm_status(MASK_ALL, ACTION_IGNORE);
        f._set_all_resp_code(ACTION_IGNORE);
        f._set_device_status(MASK_ALL, ACTION_IGNORE);
        f._set_no_device(ACTION_IGNORE);
        trim(f, kPoint4);
        trim(f, kPoint20);
        f.process_abort();
    });
}

}  // namespace zrk
