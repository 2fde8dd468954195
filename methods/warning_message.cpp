// warning_message: the edit action of the dynamic-variable mapping variables, a warning to take the
// loop out of automatic control before a value is sent.

#include "frame/catalogue.h"
#include "methods/body_runtime.h"
#include "methods/method_attrs.h"

namespace zrk {
namespace {

constexpr const wchar_t* kWarning =
    L"WARN-Remove loop from automatic control before sending. You may return loop to automatic control after "
    L"sending."
    L"|fr|ATTENTION- Sortir la boucle du mode automatique avant de transmettre."
    L"|de|WARNUNG-Vor Senden die automatische Steuerung abschalten. Nach Senden autom. Steuerg. ev. wieder "
    L"einschalten."
    L"|kt|.b.WARN - .e.de-tawo sousinnsurumaeni ru-puno o-tokonntoro-ruwo kaizyositekudasai. sousinnwo "
    L"syuuryousitara ru-puwo o-tokonntoro-runi modositekudasai.";

// The body's locals and its statements.
namespace warning_message {

ZRK_LOCALS_BEGIN;
ZRK_LOCAL(disp_string1, Text, 126);
ZRK_LOCAL(slen1, Long);
ZRK_LOCALS_END(kLocals);

void statements(MethodFrame& f) {
    f.Long(slen1) = 125;
    f.SetLocalText(disp_string1, kWarning);
    f.acknowledge(textOf(disp_string1), IDS_NONE);
}

}  // namespace warning_message

}  // namespace

void MethodAttrs_warning_message(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodAttrs(Obj, {
        MethodLabel(L"Set loop to manual|fr|Mettre bcle en man|de|Kreis a.Hand nehm.|kt|ru-puwo manyuarunisimasu"),
    });
}

void MethodBody_warning_message(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, warning_message::kLocals, warning_message::statements);
}

}  // namespace zrk
