// return_to_normal: the abort method that tells the user the loop may go back to automatic control.

#include "frame/catalogue.h"
#include "methods/body_runtime.h"

namespace zrk {
namespace {

constexpr const wchar_t* kNotice =
    L"NOTE-Loop may be returned to automatic control"
    L"|fr|NOTA- La boucle peut être remise en mode automatique"
    L"|de|HINWEIS- Autom. Steuerg ev. wieder einschalten"
    L"|kt|.b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai";

enum : int { disp_string1, slen1 };
constexpr LocalDecl kLocals[] = {
    {L"disp_string1", LocalKind::Text, 60},
    {L"slen1", LocalKind::Long},
};

}  // namespace

void MethodBody_return_to_normal(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                 VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, kLocals, [](MethodFrame& f) {
        f.Long(slen1) = 60;
        f.SetLocalText(disp_string1, kNotice);
        f.acknowledge(textOf(disp_string1), IDS_NONE);
    });
}

}  // namespace zrk
