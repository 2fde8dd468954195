#include "frame/item_ref.h"

namespace zrk {

ComPtr<IItemRef> NewItemRef(std::wstring_view name, long kind) {
    ComPtr<IItemRef> ref = create<IItemRef>(CLSID_ItemRef);
    Bstr text(name);
    long kindArg = kind;
    check(ref->Init(text.ref(), &kindArg));
    return ref;
}

}  // namespace zrk
