/*
 * Plays a builder's attribute calls on *Obj in the order written, giving each call its own Bstr
 * copy of the text. The four-argument form runs the same loop while holding Kernel and
 * ComponentModel until it returns.
 */
#include "methods/method_attrs.h"

#include "frame/com.h"

namespace zrk {

void SetMethodAttrs(IMethodAttrs** Obj, std::initializer_list<MethodAttr> calls) {
    IMethodAttrs* attrs = need(*need(Obj));
    for (const MethodAttr& attr : calls) {
        Bstr text(attr.text);  // the component's own copy, freed after the call
        switch (attr.call) {
            case MethodAttr::Call::SetLabel: check(attrs->SetLabel(text.get())); break;
            case MethodAttr::Call::SetHelp: check(attrs->SetHelp(text.get())); break;
        }
    }
}

void SetMethodAttrs(IDDKernel* Kernel, IComponentModel* ComponentModel, IMethodAttrs** Obj,
                    std::initializer_list<MethodAttr> calls) {
    HeldArgument<IDDKernel> kernel(Kernel);
    HeldArgument<IComponentModel> model(ComponentModel);
    SetMethodAttrs(Obj, calls);
}

}  // namespace zrk
