// return_to_normal: the abort method that tells the user the loop may go back to automatic control.

#include "frame/catalogue.h"
#include "methods/body_runtime.h"
#include "methods/common_methods.h"
#include "methods/method_attrs.h"

namespace zrk {
namespace {

// The body's locals and its statements.
namespace return_to_normal {

ZRK_LOCALS_BEGIN;
ZRK_LOCAL(disp_string1, Text, 60);
ZRK_LOCAL(slen1, Long);
ZRK_LOCALS_END(kLocals);

void statements(MethodFrame& f) {
    f.Long(slen1) = 60;
    f.SetLocalText(disp_string1, kLoopMayReturnNote);
    f.acknowledge(textOf(disp_string1), IDS_NONE);
}

}  // namespace return_to_normal

}  // namespace

void MethodAttrs_return_to_normal(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodAttrs(Obj, {
        MethodLabel(
            L"Aborting return to normal"
            L"|fr|Abandon retour norm"
            L"|de|Abbruch Rückk. zu normal"
            L"|kt|no-marumo-doni modosimasu"),
    });
}

void MethodBody_return_to_normal(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                 VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, return_to_normal::kLocals, return_to_normal::statements);
}

}  // namespace zrk
