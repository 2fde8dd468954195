#include "items/builder_references.h"

namespace zrk {
namespace {

std::wstring rightAligned(int n, size_t width) {
    std::wstring s = std::to_wstring(n);
    if (s.size() < width) s.insert(0, width - s.size(), L' ');
    return s;
}

// The element's index as the kernel receives it. A code variable's item reference goes to `ref`,
// which the resolution holds until it ends.
void formIndex(IDDKernel* kernel, const ArrayIndex& index, Variant& value, ComPtr<IItemRef>& ref) {
    if (!index.codeVariable) {
        Variant::setI2(value.put(), index.constant);
        return;
    }
    ref = NewItemRef(index.codeVariable, KIND_VARIABLE);
    ComPtr<IDispatch> variable;
    check(kernel->GetVariable(ref.GetAddressOf(), variable.GetAddressOf()));
    check(query<IVarAttrs>(variable)->GetValue(value.put()));
}

// The item that a kernel lookup returned, or null when there is none.
ComPtr<IDDItem> itemOrNull(const ComPtr<IDispatch>& found) {
    return found ? query<IDDItem>(found) : ComPtr<IDDItem>();
}

}  // namespace

std::wstring DiagnosticText(const SourceLocation& at, std::wstring_view message) {
    std::wstring text(at.path);
    text += L':';
    text += rightAligned(at.line, 4);
    text += L',';
    text += rightAligned(at.column, 3);
    text += L": ";
    text += message;
    return text;
}

void ReportDiagnostic(IComponentModel* ComponentModel, const SourceLocation& at, std::wstring_view message) {
    ComPtr<IDiagnostics> diagnostics;
    check(need(ComponentModel)->GetDiagnostics(diagnostics.GetAddressOf()));
    Bstr text(DiagnosticText(at, message));
    check(need(diagnostics)->ReportMessage(text.ref()));
}

ComPtr<IItemRef> ResolveArrayMember(IDDKernel* Kernel, IComponentModel* ComponentModel, const ArrayMember& ref) {
    need(Kernel);

    // The item references the resolution makes (the array's, a code variable's) are held until it
    // ends.
    ComPtr<IItemRef> arrayRef = NewItemRef(ref.array, KIND_ARRAY);
    ComPtr<IItemRef> codeRef;

    // The array and its own item.
    ComPtr<IDDItem> arrayItem;
    {
        ComPtr<IDispatch> array;
        check(Kernel->GetItemArray(arrayRef.GetAddressOf(), array.GetAddressOf()));
        ComPtr<IDispatch> item;
        check(query<IArrayAttrs>(array)->GetItem(item.GetAddressOf()));
        arrayItem = query<IDDItem>(item);
    }

    // The element, looked up through the array view that the array's item gives.
    ComPtr<IDDItem> element;
    {
        Variant index;
        formIndex(Kernel, ref.index, index, codeRef);
        ComPtr<IArrayAttrs> view;
        check(arrayItem->GetArrayAttrs(view.GetAddressOf()));
        ComPtr<IDispatch> found;
        check(Kernel->GetArrayElement(view.GetAddressOf(), index.get(), found.GetAddressOf()));
        element = itemOrNull(found);
    }
    if (!element) {
        ReportDiagnostic(ComponentModel, ref.at, kNotFoundMessage);
        return {};
    }

    // The member of the collection that the element refers to.
    ComPtr<IDDItem> member;
    {
        ComPtr<ICollectionAttrs> collection;
        check(element->GetCollectionAttrs(collection.GetAddressOf()));
        Variant name;
        name->vt = VT_BSTR;
        name->bstrVal = Bstr(ref.member).detach();
        ComPtr<IDispatch> found;
        check(Kernel->GetCollectionMember(collection.GetAddressOf(), name.get(), found.GetAddressOf()));
        member = itemOrNull(found);
    }
    if (!member) {
        ReportDiagnostic(ComponentModel, ref.at, kNotFoundMessage);
        return {};
    }

    // The member's own reference, if its kind is one that the place accepts.
    ComPtr<IItemRef> result;
    check(member->GetItemRef(result.GetAddressOf()));
    long kind = -1;
    check(need(result)->GetKind(&kind));
    if (kind >= 0 && kind < 32 && (ref.acceptedKinds & KindBit(kind))) return result;
    ReportDiagnostic(ComponentModel, ref.at, ref.kindMessage);
    return {};
}

}  // namespace zrk
