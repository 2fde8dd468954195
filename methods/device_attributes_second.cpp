// Help texts and labels of the ten device methods of sensor configuration, trim location, notices
// and variable re-mapping. Each builder sets the help, then the label; nothing else is set on the
// host's attribute object.

#include "frame/catalogue.h"
#include "frame/com.h"

namespace zrk {
namespace {

// Help and label of one device method; both pointers refer to the static literals below, so they
// outlive every call.
struct HelpAndLabel {
    const wchar_t* help;
    const wchar_t* label;
};

// Help first, then label, on the object *Obj points to. need checks Obj and then *Obj before
// either call; the help status passes through check before the label is built, so a refused help
// ends the builder with no label set.
void SetHelpAndLabel(IMethodAttrs** Obj, const HelpAndLabel& texts) {
    IMethodAttrs* attrs = need(*need(Obj));
    {
        Bstr help(texts.help);
        check(attrs->SetHelp(help.get()));
    }
    Bstr label(texts.label);
    check(attrs->SetLabel(label.get()));
}

// Adjacent literals join into one help string at compile time; this table and kTrimAbort carry
// almost the same help and differ in their labels.
constexpr HelpAndLabel kTrimFactory{
    L"Trim Location(Factory) - set trim location to factory. This sets the transmitter to operate using the "
    L"factory trim coefficients.  This can be set to User by executing a complete Sensor input trim.",
    L"Snsr 1 trim-fact",
};

constexpr HelpAndLabel kTrimAbort{
    L"Trim abort - set trim location to factory. This sets the transmitter to operate using the factory trim "
    L"coefficients. This can be set to User by executing a complete Sensor input trim",
    L"Snsr 1 trim-abort",
};

constexpr HelpAndLabel kConfigAbort{
    L"Abort method for snsr 1 config",
    L"AM snsr1config",
};

constexpr HelpAndLabel kConnections{
    L"Sensor Connections - Configure Sensor Type, (including Callendar Van Dusen), and Number of Wires.  Includes "
    L"R0, Alpha, Delta, and Beta for CVD.",
    L"Connections",
};

constexpr HelpAndLabel kLoopNotice{
    L"Notify the operator that the control loop should be return to automatic",
    L"Loop Notice",
};

constexpr HelpAndLabel kEditNotice{
    L"Notify the operator that this information must be sent before further editing.",
    L"Edit Notice",
};

// One help string in four languages: English first, then each translation after its |fr|, |de| or
// |kt| marker; the label stays English.
constexpr HelpAndLabel kPostUnitsCheck{
    L"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum "
    L"Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit."
    L"|fr|Unité de variable d'instrument- Unité physique à afficher avec la représentation numérique, l'étendue de "
    L"mesure réglée minimum, la valeur haute d'échelle, la valeur basse d'échelle, le maxi de gamme et le mini de "
    L"gamme."
    L"|de|Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, "
    L"Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze."
    L"|kt|fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, saisyousupann, .b.Upper .e.rennziti, .b.Lower "
    L".e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper .e.sennsa-rimiltutono hyouzini siyousaremasu.",
    L"Post Units Check",
};

// The help points the user to the Connections method (kConnections) for changing the coefficients;
// this table only describes their display.
constexpr HelpAndLabel kCalVanDusen{
    L"Displays Callendar Van Dusen coefficients; R0, Alpha, Delta, Beta. Shows whether they are active or "
    L"inactive.  NOTE:  Values are changed in Connections Method under Cal VanDusen.",
    L"Cal VanDusen",
};

constexpr HelpAndLabel kReReadMapping{
    L"Re-reads the variable mapping.",
    L"Re-read Var Map",
};

constexpr HelpAndLabel kVariableRemapping{
    L"Variable re-mapping - Re-map the device variables into PV, SV, TV and QV",
    L"Variable re-map",
};

}  // namespace

// Every builder below ignores Kernel and ComponentModel and passes one table; the tables are named
// after their labels, not the functions, e.g. MethodAttrs_AM_snsr_1_trim gets kTrimAbort.
void MethodAttrs_METHOD_sensor_1_trim_factory(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetHelpAndLabel(Obj, kTrimFactory);
}
void MethodAttrs_AM_snsr_1_trim(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetHelpAndLabel(Obj, kTrimAbort);
}
void MethodAttrs_AM_snsr_1_config(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetHelpAndLabel(Obj, kConfigAbort);
}
void MethodAttrs_METHOD_sensor_1_type_conn(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetHelpAndLabel(Obj, kConnections);
}
// These three builders pass the same help and label texts that notices.cpp sets through
// SetMethodAttrs.
void MethodAttrs_auto_loop_msg(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetHelpAndLabel(Obj, kLoopNotice);
}
void MethodAttrs_give_unit_notice(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetHelpAndLabel(Obj, kEditNotice);
}
void MethodAttrs_METHOD_change_sensor_units(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetHelpAndLabel(Obj, kPostUnitsCheck);
}
void MethodAttrs_METHOD_sensor_1_calvandu_disp(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetHelpAndLabel(Obj, kCalVanDusen);
}
void MethodAttrs_AM_re_read_mapping(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetHelpAndLabel(Obj, kReReadMapping);
}
void MethodAttrs_METHOD_variable_remapping(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetHelpAndLabel(Obj, kVariableRemapping);
}

}  // namespace zrk
