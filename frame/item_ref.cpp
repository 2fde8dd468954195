/*
 * Creates host item references and initialises each one through Init, with the name passed as a
 * host string and the kind.
 */
#include "frame/item_ref.h"

namespace zrk {

ComPtr<IItemRef> NewItemRef(std::wstring_view name, long kind) {
    ComPtr<IItemRef> ref = create<IItemRef>(CLSID_ItemRef);
    InitItemRef(ref.Get(), name, kind);
    return ref;
}

void InitItemRef(IItemRef* ref, std::wstring_view name, long kind) {
    Bstr text(name);
    long kindArg = kind;
    check(need(ref)->Init(text.ref(), &kindArg));
}

}  // namespace zrk
