// applied_rerange: re-ranges the primary variable by applied values. The user applies a process
// value, the method reads the primary variable back (command 1) and shows it with its unit, and on
// confirmation sets it as the lower (command 37) or upper (command 36) range value and re-reads the
// output information (command 15). The menu loop is left through the abort path.

#include "frame/catalogue.h"
#include "methods/body_runtime.h"
#include "methods/common_methods.h"
#include "methods/method_attrs.h"

namespace zrk {
namespace {

constexpr const wchar_t* kPoint = L"Set the:|fr|Régler le :|de|Setze:|kt|seltuto:";
constexpr const wchar_t* kPointOptions =
    L"4mA;20mA;Exit|fr|4mA;20mA;Sortie|de|4mA;20mA;Verlassen|kt|4.b.mA;20mA;.e.tyuusi";
constexpr const wchar_t* kApply4 =
    L"Apply new 4ma input"
    L"|fr|Appliquer nouv entrée 4 mA"
    L"|de|Neuen 4mA Eing. anl"
    L"|kt|atarasii 4.b.mA.e.noataiwo nyuuryokusitekudasai";
constexpr const wchar_t* kApply20 =
    L"Apply new 20ma input"
    L"|fr|Appliquer nouv entrée 20 mA"
    L"|de|Neuen 20mA Eing. anl"
    L"|kt|atarasii 20.b.mA.e.noataiwo nyuuryokusitekudasai";
constexpr const wchar_t* kValue =
    L"Current applied process value: %{0} %{1}"
    L"|fr|Valeur procédé actuelle : %{0} %{1}"
    L"|de|Jetzt anliegender Prozeßwert: %{0} %{1}"
    L"|kt|gennzaino purosesu nyuuryokuti: %{0} %{1}";
constexpr const wchar_t* kConfirm4 =
    L"Set as 4mA value;Read new value;Leave as found"
    L"|fr|Définir val 4 mA ; Lire nouv val ; Laisser en l'état"
    L"|de|Als 4mA setzen;Wert neu ablesen;Belassen"
    L"|kt|4.b.mA.e.no ataitosite seltutosimasu;nyuuryokuwo yarinaosimasu;yomitoriwo tyuusisimasu";
constexpr const wchar_t* kConfirm20 =
    L"Set as 20mA value;Read new value;Leave as found"
    L"|fr|Définir val 20 mA ; Lire nouv val ; Laisser en l'état"
    L"|de|Als 20mA setzen;Wert neu ablesen;Belassen"
    L"|kt|20.b.mA.e.no ataitosite seltutosimasu;nyuuryokuwo yarinaosimasu;yomitoriwo tyuusisimasu";

constexpr MemberRef kValueAt{arrays::dynamic_variables, 1, L"DIGITAL_VALUE", kCommonMethodsFile, 484, 66, 72};
constexpr MemberRef kUnitsAt{arrays::dynamic_variables, 1, L"DIGITAL_UNITS", kCommonMethodsFile, 485, 66, 72};

// The two points: the choice at the point prompt selects one by its position.
struct RangePoint {
    const wchar_t* apply;
    const wchar_t* confirm;
    long command;  // sets the lower or the upper range value
};
constexpr RangePoint kPoints[] = {
    {kApply4, kConfirm4, cmd::set_pv_lower_range_value},
    {kApply20, kConfirm20, cmd::set_pv_upper_range_value},
};

// The body's locals, the steps that use them and its statements.
namespace applied_rerange {

ZRK_LOCALS_BEGIN;
ZRK_LOCAL(rc, Long);
ZRK_LOCAL(varid, LongArray, 3);
ZRK_LOCAL(status, Text, 3);
ZRK_LOCAL(disp_string1, Text, 60);
ZRK_LOCAL(disp_string2, Text, 60);
ZRK_LOCAL(slen1, Long);
ZRK_LOCAL(slen2, Long);
ZRK_LOCALS_END(kLocals);

void setPoint(MethodFrame& f, const RangePoint& point) {
    f.SetLocalText(disp_string1, point.apply);
    f.acknowledge(textOf(disp_string1), IDS_NONE);
    do {
        f.send_command(cmd::read_pv);
        f.SetLocalText(disp_string1, kValue);
        f.SetLocalText(disp_string2, point.confirm);
        f.Long(rc) = f.select_from_list(textOf(disp_string1), IDS_ARRAY(varid), textOf(disp_string2));
    } while (f.Long(rc) == 1);  // "Read new value"
    if (f.Long(rc) != 0) return;  // "Leave as found"
    f.send(point.command, status);
    if (f.GetByte(status, STATUS_RESPONSE_CODE) != response::kSuccess)
        f.display_response_status(point.command, f.GetByte(status, STATUS_RESPONSE_CODE));
    f.send_command(cmd::read_pv_output_info);
}

void statements(MethodFrame& f) {
    f.Long(slen1) = 60;
    f.Long(slen2) = 60;
    f._set_all_resp_code(ACTION_IGNORE);
    f._set_comm_status(MASK_ALL, ACTION_IGNORE);
    f._set_no_device(ACTION_IGNORE);
    f._set_device_status(MASK_ALL, ACTION_IGNORE);
    f.SetLocalText(disp_string1, kRemoveLoopWarning);
    f.acknowledge(textOf(disp_string1), IDS_NONE);
    f.add_abort_method(methods::return_to_normal);
    f.Array(varid)[0] = f.VARID(kValueAt);
    f.Array(varid)[1] = f.VARID(kUnitsAt);
    for (;;) {
        f.SetLocalText(disp_string1, kPoint);
        f.SetLocalText(disp_string2, kPointOptions);
        long choice = f.select_from_list(textOf(disp_string1), IDS_NONE, textOf(disp_string2));
        if (choice == 0 || choice == 1) {
            setPoint(f, kPoints[choice]);
            continue;
        }
        // "Exit": the abort check after process_abort normally ends the run here. Run as an
        // abort method, that check ignores the flag; the run then ends here on its own.
        f.process_abort();
        if (f.inAbort()) return;
    }
}

}  // namespace applied_rerange
}  // namespace

void MethodAttrs_applied_rerange(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodAttrs(Obj, {
        MethodLabel(L"Apply values|fr|Appliquer valeurs|de|Werte beaufschl.|kt|zitu nyuuryoku"),
        MethodHelp(
            L"Applied values- Perform a device rerange by applying the desired Upper Range Value and Lower Range "
            L"Values to the device input."
            L"|fr|Valeurs appliquées- Redéfinit l'échelle de l'instrument en appliquant à l'entrée de l'instrument "
            L"les valeurs correspondant aux valeurs haute et basse de l'échelle."
            L"|de|Angelegte Werte- Ausführung einer Neueinstellung durch Anlegen der benötigten Werte für den "
            L"Meßanfng und das Meßende auf den Prozeßeingang des Gerätes."
            L"|kt|zitu nyuuryoku - debaisuno rennzihennkouwo .b.Upper .e.rennzitito .b.Lower .e.rennzitino "
            L"ziltusainonyuuryokude okonaimasu."),
    });
}

void MethodBody_applied_rerange(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, applied_rerange::kLocals, applied_rerange::statements);
}

}  // namespace zrk
