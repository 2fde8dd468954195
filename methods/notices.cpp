// auto_loop_msg, give_unit_notice and METHOD_change_sensor_units: notices that show the operator one
// text and wait for confirmation. None of them has a local; each hands over an empty locals table.

#include <span>

#include "frame/catalogue.h"
#include "methods/body_runtime.h"
#include "methods/device_methods.h"
#include "methods/method_attrs.h"

namespace zrk {
namespace {

// Shared by give_unit_notice and METHOD_change_sensor_units; the escaped quotes put SEND in
// quotation marks and each \r\n breaks a line.
constexpr const wchar_t* kSendNotice =
    L"  - NOTICE - \r\n\r\nUser must \"SEND\"  information to the transmitter to update dependent parameters";

// An empty table: the three bodies pass their texts straight to acknowledge instead of copying
// them into a local first.
constexpr std::span<const LocalDecl> kNoLocals{};

}  // namespace

// Help before label, as in the other builders of this group; Kernel and ComponentModel are only
// held for the length of the call.
void MethodAttrs_auto_loop_msg(IDDKernel* Kernel, IComponentModel* ComponentModel, IMethodAttrs** Obj) {
    SetMethodAttrs(Kernel, ComponentModel, Obj, {
        MethodHelp(L"Notify the operator that the control loop should be return to automatic"),
        MethodLabel(L"Loop Notice"),
    });
}

void MethodBody_auto_loop_msg(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                              VARIANT_BOOL* InAbort) {
    // The whole prompt is kReturnLoopWarning from device_methods.h, with no ids to substitute.
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, kNoLocals,
            [](MethodFrame& f) { f.acknowledge(kReturnLoopWarning, IDS_NONE); });
}

void MethodAttrs_give_unit_notice(IDDKernel* Kernel, IComponentModel* ComponentModel, IMethodAttrs** Obj) {
    SetMethodAttrs(Kernel, ComponentModel, Obj, {
        MethodHelp(L"Notify the operator that this information must be sent before further editing."),
        MethodLabel(L"Edit Notice"),
    });
}

void MethodBody_give_unit_notice(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                 VARIANT_BOOL* InAbort) {
    // Unlike METHOD_change_sensor_units, this body first sets every communication and device
    // status bit to be ignored, then shows the same notice.
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, kNoLocals, [](MethodFrame& f) {
        f._set_comm_status(MASK_ALL, ACTION_IGNORE);
        f._set_device_status(MASK_ALL, ACTION_IGNORE);
        f.acknowledge(kSendNotice, IDS_NONE);
    });
}

// The four-language help uses the |fr|, |de| and |kt| markers; the label is English only.
void MethodAttrs_METHOD_change_sensor_units(IDDKernel* Kernel, IComponentModel* ComponentModel, IMethodAttrs** Obj) {
    SetMethodAttrs(Kernel, ComponentModel, Obj, {
        MethodHelp(
            L"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, "
            L"Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit."
            L"|fr|Unité de variable d'instrument- Unité physique à afficher avec la représentation numérique, "
            L"l'étendue de mesure réglée minimum, la valeur haute d'échelle, la valeur basse d'échelle, le maxi de "
            L"gamme et le mini de gamme."
            L"|de|Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, "
            L"Meßende, Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze."
            L"|kt|fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, saisyousupann, .b.Upper .e.rennziti, "
            L".b.Lower .e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper .e.sennsa-rimiltutono hyouzini "
            L"siyousaremasu."),
        MethodLabel(L"Post Units Check"),
    });
}

// No status actions are set here, so whatever actions RunBody starts with stay unchanged while the
// notice is shown.
void MethodBody_METHOD_change_sensor_units(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                           IDDItem** Obj, VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, kNoLocals,
            [](MethodFrame& f) { f.acknowledge(kSendNotice, IDS_NONE); });
}

}  // namespace zrk
