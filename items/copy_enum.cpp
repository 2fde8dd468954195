#include "items/copy_enum.h"

#include "frame/catalogue.h"

namespace zrk {

Bstr CopyEnumDescription(IDDKernel* Kernel, const wchar_t* source, long value) {
    ComPtr<IItemRef> ref = create<IItemRef>(CLSID_ItemRef);
    {
        Bstr name(need(source));
        long kind = KIND_VARIABLE;
        check(ref->Init(name.ref(), &kind));
    }
    ComPtr<IDispatch> found;
    check(need(Kernel)->GetVariable(ref.GetAddressOf(), found.GetAddressOf()));
    ComPtr<IVarAttrs> variable = query<IVarAttrs>(found);

    ComPtr<IDispatch> itemObject;
    check(variable->GetItem(itemObject.GetAddressOf()));
    ComPtr<IDDItem> item = query<IDDItem>(itemObject);

    ComPtr<IDispatch> viewObject;
    check(item->GetVarAttrs(viewObject.GetAddressOf()));
    ComPtr<IVarAttrs> view = query<IVarAttrs>(viewObject);

    ComPtr<IVarType> type;
    check(view->GetType(type.GetAddressOf()));
    ComPtr<IDispatch> enumObject;
    check(need(type)->FindEnum(value, enumObject.GetAddressOf()));
    ComPtr<IEnumValue> enumerator = query<IEnumValue>(enumObject);

    Bstr description;
    check(enumerator->GetDescription(description.put()));
    return description;
}

}  // namespace zrk
