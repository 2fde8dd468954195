/*
 * Plays one ArraySpec onto the host's IArrayAttrs object. It sets help and label in the order the
 * spec records, installs a fresh element list, then adds each element in the data's order, each
 * with its index, reference, description and help. A reference whose data carries a code variable
 * is looked up through the kernel on every play, from that variable's current value. Any other
 * reference becomes a new item reference built from its name and kind.
 */
#include "items/array.h"

#include "items/value_condition.h"
#include "items/builder_references.h"

namespace zrk {
namespace {

// Description and help share this one conversion to a BSTR, picked by the member-function pointer,
// and the Bstr stays alive until the host call returns.
void setText(HRESULT (STDMETHODCALLTYPE IArrayElement::*set)(BSTR), IArrayElement* element, const wchar_t* text) {
    Bstr value(text);
    check((element->*set)(value.get()));
}

// The element of `ref.name` that the code variable's current value selects, as the kernel finds it.
void setSelectedReference(IDDKernel* Kernel, IComponentModel* ComponentModel, IArrayElement* element,
                          const ElementRef& ref) {
    need(Kernel);
    ComPtr<IDDItem> arrayItem;
    {
        ComPtr<IItemRef> arrayRef = NewItemRef(ref.name, KIND_ARRAY);
        ComPtr<IDispatch> array;
        check(Kernel->GetItemArray(arrayRef.GetAddressOf(), array.GetAddressOf()));
        ComPtr<IDispatch> item;
        check(query<IArrayAttrs>(array)->GetItem(item.GetAddressOf()));
        arrayItem = query<IDDItem>(item);
    }
    Variant value;
    // The value goes to GetArrayElement exactly as read, whatever its variant type, so the host
    // decides how it indexes.
    ReadCurrentValue(Kernel, ref.codeVariable, value);
    ComPtr<IArrayAttrs> view;
    check(arrayItem->GetArrayAttrs(view.GetAddressOf()));
    ComPtr<IDispatch> found;
    check(Kernel->GetArrayElement(view.GetAddressOf(), value.get(), found.GetAddressOf()));
    // Only this result is tested: a missing element gives one report at the reference's place and
    // no SetReference, yet the caller still sets the text and adds the element.
    if (!found) {
        ReportDiagnostic(ComponentModel, {kDeviceDescription, ref.line, ref.column}, kNotFoundMessage);
        return;
    }
    ComPtr<IItemRef> target;
    check(query<IDDItem>(found)->GetItemRef(target.GetAddressOf()));
    check(element->SetReference(target.Get()));
}

void addElement(IDDKernel* Kernel, IComponentModel* ComponentModel, IArrayAttrs* Obj, const ArrayElementSpec& data) {
    ComPtr<IArrayElement> element = create<IArrayElement>(CLSID_ArrayElement);
    check(element->SetIndex(data.index));
    // The choice rests on codeVariable being non-null, not on the kind, which for a Selected
    // reference is always KIND_ARRAY.
    if (data.reference.codeVariable) {
        setSelectedReference(Kernel, ComponentModel, element.Get(), data.reference);
    } else {
        ComPtr<IItemRef> ref = NewItemRef(data.reference.name, data.reference.kind);
        check(element->SetReference(ref.Get()));
    }
    setText(&IArrayElement::SetDescription, element.Get(), data.description);
    setText(&IArrayElement::SetHelp, element.Get(), data.help);
    ComPtr<IArrayElementList> list;
    check(Obj->GetElements(list.GetAddressOf()));
    // ADD_AT_END appends, so the list ends up in the data's order.
    long before = ADD_AT_END, after = 0;
    check(need(list)->Add(element.GetAddressOf(), &before, &after));
}

}  // namespace

void FillArrayAttrs(IDDKernel* Kernel, IComponentModel* ComponentModel, IArrayAttrs* Obj,
                    const Checked<ArraySpec>& checked) {
    need(Obj);
    const ArraySpec& array = *checked;
    Bstr label(array.label), help(array.help);
    // Both texts are always set; the flag only decides which one the host receives first.
    if (array.labelFirst) {
        check(Obj->SetLabel(label.get()));
        check(Obj->SetHelp(help.get()));
    } else {
        check(Obj->SetHelp(help.get()));
        check(Obj->SetLabel(label.get()));
    }
    // Each play starts from an empty list, so elements from an earlier play on the same object are
    // not kept.
    check(Obj->SetElements(create<IArrayElementList>(CLSID_ArrayElementList).Get()));
    for (const ArrayElementSpec& element : array.elements) addElement(Kernel, ComponentModel, Obj, element);
}

}  // namespace zrk
