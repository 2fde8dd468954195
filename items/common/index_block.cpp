#include "items/common/index_block.h"

#include "items/builder_references.h"
#include "items/variable.h"

namespace zrk {

void SetIndexedArrayAndValues(IDDKernel* Kernel, IVarAttrs* variable, ArrayName array) {
    const wchar_t* arrayName = array.get();
    need(Kernel);
    need(variable);

    // The array and its own host item.
    ComPtr<IDDItem> arrayItem;
    {
        ComPtr<IItemRef> ref = NewItemRef(arrayName, KIND_ARRAY);
        ComPtr<IDispatch> array;
        check(Kernel->GetItemArray(ref.GetAddressOf(), array.GetAddressOf()));
        ComPtr<IArrayAttrs> attrs = query<IArrayAttrs>(array);
        ComPtr<IDispatch> item;
        check(attrs->GetItem(item.GetAddressOf()));
        arrayItem = query<IDDItem>(item);
    }

    // The indexed array: the view that the array's item gives, handed over as it comes.
    {
        ComPtr<IVarType> type = TypeOf(variable);
        ComPtr<IArrayAttrs> view;
        check(arrayItem->GetArrayAttrs(view.GetAddressOf()));
        check(type->SetIndexedArray(view.GetAddressOf()));
    }

    // A new, empty list of valid values; from here on reached through the type object only.
    {
        ComPtr<IVarType> type = TypeOf(variable);
        ComPtr<IIndexValueList> values = create<IIndexValueList>(CLSID_IndexValueList);
        check(type->SetIndexValues(values.GetAddressOf()));
    }

    // The elements of the indexed array as the type object returns it, and one valid value per
    // element, in the enumerator's order. The type object and the indexed array are held until the
    // enumeration has yielded its first element; the element list until the block ends.
    ComPtr<IArrayElementList> elements;
    ComPtr<IVarType> indexType = TypeOf(variable);
    ComPtr<IArrayAttrs> indexed;
    check(indexType->GetIndexedArray(indexed.GetAddressOf()));
    check(need(indexed)->GetElements(elements.GetAddressOf()));
    forEachElement<IArrayElement>(need(elements), [&](ComPtr<IArrayElement>& element) {
        indexType.Reset();
        indexed.Reset();
        ComPtr<IVarType> type = TypeOf(variable);
        ComPtr<IIndexValueList> values;
        check(type->GetIndexValues(values.GetAddressOf()));
        short index = 0;
        check(element->GetIndex(&index));
        Variant value;
        Variant::setI2(value.get(), index);
        check(need(values)->Add(value.get()));
    });
}

void SetEditActionMethod(IVarAttrs* variable, MethodName method) {
    const wchar_t* methodName = method.get();
    need(variable);
    ComPtr<IItemRefList> actions = create<IItemRefList>(CLSID_ItemRefList);
    ComPtr<IItemRef> ref = NewItemRef(methodName, KIND_METHOD);
    long before = ADD_BEFORE_FIRST;
    long after = 0;
    check(actions->Add(ref.GetAddressOf(), &before, &after));
    check(variable->SetEditActions(actions.Get()));
}

}  // namespace zrk
