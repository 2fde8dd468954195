/*
 * Resolves a method body's member reference through the kernel in a fixed chain: the item array,
 * its element at a constant or local index, the element's collection attributes, the collection
 * member by name, and finally the name on that member's item reference. A missing link returns the
 * NOTHING name. Wrong kinds and a missing member are also reported to the host's diagnostics, at
 * the site's file, line and a column chosen by the fault. referenceMessage builds the same
 * diagnostic text without reporting it.
 */
#include "methods/body_references.h"

#include <string>

#include "frame/item_ref.h"

namespace zrk {
namespace {

// Nothing uses the shared not-found message; NotVariable is the fallback branch, so any value
// other than the first two gets the variable text.
const wchar_t* faultText(ReferenceFault fault) {
    return fault == ReferenceFault::NotCollection ? L"reference must evaluate to collections"
           : fault == ReferenceFault::Nothing     ? kNotFoundMessage
                                                  : L"reference must evaluate to variables";
}

// Only a collection fault points at the element part of the reference; Nothing and NotVariable
// both point at memberColumn.
SourceLocation locationOf(const MemberRef& ref, ReferenceFault fault) {
    return {ref.file, ref.line, fault == ReferenceFault::NotCollection ? ref.elementColumn : ref.memberColumn};
}

void report(IComponentModel* model, const MemberRef& ref, ReferenceFault fault) {
    ReportDiagnostic(model, locationOf(ref, fault), faultText(fault));
}

// A failed call, or a null item reference, throws before any kind is returned, so the 0 start
// value never comes back as a kind.
long kindOf(IDDItem* item) {
    ComPtr<IItemRef> ref;
    check(item->GetItemRef(ref.GetAddressOf()));
    long kind = 0;
    check(need(ref)->GetKind(&kind));
    return kind;
}

}  // namespace

std::wstring referenceMessage(const MemberRef& ref, ReferenceFault fault) {
    return DiagnosticText(locationOf(ref, fault), faultText(fault));
}

Bstr ResolveMemberName(IDDKernel* Kernel, IComponentModel* ComponentModel, const MemberRef& site, long* localIndex) {
    auto unresolved = [] { return Bstr(NOTHING); };

    ComPtr<IItemRef> arrayRef = NewItemRef(site.array.get(), KIND_ARRAY);

    ComPtr<IArrayAttrs> array;
    {
        ComPtr<IDispatch> found;
        check(need(Kernel)->GetItemArray(arrayRef.GetAddressOf(), found.GetAddressOf()));
        // A missing array is not reported; the reference just yields NOTHING.
        if (!found) return unresolved();
        array = query<IArrayAttrs>(found);
    }

    ComPtr<IDDItem> element;
    {
        Variant index;
        // A local index goes to the kernel by reference, so the kernel reads the local's current
        // value; a site that names a local but arrives without its pointer is rejected with
        // E_UNEXPECTED.
        if (site.indexLocal) {
            if (!localIndex) throw ComponentFault{E_UNEXPECTED};
            index->vt = VT_BYREF | VT_I4;
            index->plVal = localIndex;
        } else {
            // A constant index travels as a VT_I2 value.
            Variant::setI2(index.get(), site.index);
        }
        ComPtr<IDispatch> found;
        check(Kernel->GetArrayElement(array.GetAddressOf(), index.get(), found.GetAddressOf()));
        if (!found) return unresolved();
        element = query<IDDItem>(found);
    }

    // Only a collection element has members; any other kind is reported at the element column.
    if (kindOf(element.Get()) != KIND_COLLECTION) {
        report(ComponentModel, site, ReferenceFault::NotCollection);
        return unresolved();
    }

    ComPtr<ICollectionAttrs> collection;
    check(element->GetCollectionAttrs(collection.GetAddressOf()));
    // Attributes missing on a collection element give NOTHING without a diagnostic, unlike the two
    // checks that follow.
    if (!collection) return unresolved();

    ComPtr<IDDItem> member;
    {
        Variant memberName;
        memberName->vt = VT_BSTR;
        // The detached copy of the member name is handed to the variant as its BSTR.
        memberName->bstrVal = Bstr(site.member).detach();
        ComPtr<IDispatch> found;
        check(Kernel->GetCollectionMember(collection.GetAddressOf(), memberName.get(), found.GetAddressOf()));
        if (!found) {
            report(ComponentModel, site, ReferenceFault::Nothing);
            return unresolved();
        }
        member = query<IDDItem>(found);
    }

    if (kindOf(member.Get()) != KIND_VARIABLE) {
        report(ComponentModel, site, ReferenceFault::NotVariable);
        return unresolved();
    }

    // The name returned is the one on the member's item reference, not site.member as written in
    // the description.
    ComPtr<IItemRef> memberRef;
    check(member->GetItemRef(memberRef.GetAddressOf()));
    Bstr name;
    check(need(memberRef)->GetName(name.put()));
    return name;
}

}  // namespace zrk
