/*
 * Walks from a variable's name to one of its enumerators and returns that enumerator's
 * description. The path runs from the kernel lookup to the variable's item, then the item's
 * variable view, then the view's type, then the enumerator with the given value. Each call takes
 * the object the call before it produced, so the steps cannot be reordered.
 */
#include "items/copy_enum.h"

#include "frame/item_ref.h"
#include "items/variable.h"

namespace zrk {

Bstr CopyEnumDescription(IDDKernel* Kernel, const wchar_t* source, long value) {
    ComPtr<IItemRef> ref = NewItemRef(need(source), KIND_VARIABLE);
    ComPtr<IDispatch> found;
    check(need(Kernel)->GetVariable(ref.GetAddressOf(), found.GetAddressOf()));
    ComPtr<IVarAttrs> variable = query<IVarAttrs>(found);

    ComPtr<IDispatch> itemObject;
    check(variable->GetItem(itemObject.GetAddressOf()));
    ComPtr<IDDItem> item = query<IDDItem>(itemObject);

    ComPtr<IDispatch> viewObject;
    check(item->GetVarAttrs(viewObject.GetAddressOf()));
    ComPtr<IVarAttrs> view = query<IVarAttrs>(viewObject);

    // The type comes from the view that the item hands back, not from the object GetVariable
    // returned.
    ComPtr<IVarType> type = TypeOf(view.Get());
    ComPtr<IDispatch> enumObject;
    check(type->FindEnum(value, enumObject.GetAddressOf()));
    ComPtr<IEnumValue> enumerator = query<IEnumValue>(enumObject);

    Bstr description;
    check(enumerator->GetDescription(description.put()));
    return description;
}

}  // namespace zrk
