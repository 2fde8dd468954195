// Item arrays, collections and the enumerator.

#include "recording_host/arrays.h"

namespace hosttest {

// ---- enumerator ----

HRESULT EnumVariantObj::Next(ULONG count, VARIANT* elements, ULONG* fetched) {
    // Declared outside the lambda so that OutElements records how many elements were filled,
    // including on S_FALSE or early return.
    ULONG got = 0;
    return call(
        this, "IEnumVARIANT.Next",
        [&]() -> HRESULT {
            // fetched may be null only when at most one element is requested.
            if (!elements || (count > 1 && !fetched)) return E_POINTER;
            // Each filled element gets its own AddRef, so the caller owns a reference. A null
            // entry yields VT_DISPATCH with a null pointer and no AddRef.
            while (got < count && position < items.size()) {
                VARIANT& v = elements[got++];
                VariantInit(&v);
                v.vt = VT_DISPATCH;
                v.pdispVal = items[position++].get();
                if (v.pdispVal) v.pdispVal->AddRef();
            }
            if (fetched) *fetched = got;
            // Example: 5 items, position 3, count 4 fills 2 elements, sets fetched to 2, leaves
            // position at 5 and returns S_FALSE.
            return got == count ? S_OK : S_FALSE;
        },
        count, OutElements{elements, &got});
}

HRESULT EnumVariantObj::Skip(ULONG count) {
    return call(
        this, "IEnumVARIANT.Skip",
        [&]() -> HRESULT {
            // Example: 5 items, position 2, Skip(4): left is 3, so position moves to the end (5)
            // and S_FALSE is returned. Skip(3) would return S_OK.
            size_t left = items.size() - position;
            if (count > left) {
                position = items.size();
                return S_FALSE;
            }
            position += count;
            return S_OK;
        },
        count);
}

HRESULT EnumVariantObj::Reset() {
    // Rewinds over the same snapshot; entries added to the list later are not seen.
    return call(this, "IEnumVARIANT.Reset", [&] { position = 0; });
}

HRESULT EnumVariantObj::Clone(IEnumVARIANT** result) {
    return call(
        this, "IEnumVARIANT.Clone",
        [&]() -> HRESULT {
            // The clone copies the snapshot vector and the position, so advancing one enumerator
            // does not move the other.
            auto copy = make<EnumVariantObj>(items);
            copy->position = position;
            return give(result, static_cast<IEnumVARIANT*>(copy.get()));
        },
        out(result));
}

// ---- item arrays ----

ArrayElementListObj* ArrayAttrsObj::elementsObj() const {
    return hostCast<ArrayElementListObj>(elements.get());
}

// The view keeps a raw back pointer to this object; adoptPart ties the two lifetimes together.
ArrayAttrsObj::ArrayAttrsObj() : view_(std::make_unique<ArrayViewObj>(this)) {
    adoptPart(view_.get());
}

ArrayAttrsObj::~ArrayAttrsObj() = default;

IArrayAttrs* ArrayAttrsObj::arrayView() {
    return view_.get();
}

void ArrayAttrsObj::registerAll() {
    AttrsObj::registerAll();
    view_->registerAll();
}

// The lowercase operations take self so each call is recorded against the object the caller used,
// this or its view, while the state lives here.
HRESULT ArrayAttrsObj::setLabel(HostObject* self, BSTR s) {
    return call(self, "IArrayAttrs.SetLabel", [&] { label = text(s); }, s);
}

HRESULT ArrayAttrsObj::setHelp(HostObject* self, BSTR s) {
    return call(self, "IArrayAttrs.SetHelp", [&] { help = text(s); }, s);
}

// Hands out the held list, null until SetElements installs one.
HRESULT ArrayAttrsObj::getElements(HostObject* self, IArrayElementList** result) {
    return call(self, "IArrayAttrs.GetElements", [&] { return give(result, elements); }, out(result));
}

HRESULT ArrayAttrsObj::setElements(HostObject* self, IArrayElementList* list) {
    return call(self, "IArrayAttrs.SetElements", [&] { elements = Held<IArrayElementList>(list); }, list);
}

HRESULT ArrayAttrsObj::getItem(HostObject* self, IDispatch** result) {
    return getItemOp("IArrayAttrs.GetItem", result, self);
}

HRESULT ArrayAttrsObj::setItemRef(HostObject* self, IItemRef** ref) {
    return setItemRefOp("IArrayAttrs.SetItemRef", ref, self);
}

// The capitalised methods are the direct interface: they record the call against this object
// itself.
HRESULT ArrayAttrsObj::SetLabel(BSTR s) {
    return setLabel(this, s);
}

HRESULT ArrayAttrsObj::SetHelp(BSTR s) {
    return setHelp(this, s);
}

HRESULT ArrayAttrsObj::GetElements(IArrayElementList** result) {
    return getElements(this, result);
}

HRESULT ArrayAttrsObj::SetElements(IArrayElementList* list) {
    return setElements(this, list);
}

HRESULT ArrayAttrsObj::GetItem(IDispatch** result) {
    return getItem(this, result);
}

HRESULT ArrayAttrsObj::SetItemRef(IItemRef** ref) {
    return setItemRef(this, ref);
}

// Null past the end of the list.
ArrayElementObj* ArrayElementListObj::at(size_t i) const {
    return i < entries.size() ? hostCast<ArrayElementObj>(entries[i].get()) : nullptr;
}

HRESULT ArrayElementListObj::Add(IArrayElement** element, long* before, long* after) {
    return call(
        this, "IArrayElementList.Add",
        [&]() -> HRESULT {
            // All three pointers must be non-null; insertEntry places the element according to
            // *before.
            if (!element || !before || !after) return E_POINTER;
            insertEntry(entries, Held<IArrayElement>(*element), *before);
            return S_OK;
        },
        element, before, after);
}

HRESULT ArrayElementListObj::_NewEnum(IUnknown** result) {
    return call(this, "IArrayElementList._NewEnum", [&] { return newEnum(result); }, out(result));
}

HRESULT ArrayElementObj::GetIndex(short* result) {
    // An unset index reads as 0.
    return call(this, "IArrayElement.GetIndex", [&] { return giveValue(result, index.value_or(short{0})); },
                out(result));
}

HRESULT ArrayElementObj::SetIndex(short i) {
    return call(this, "IArrayElement.SetIndex", [&] { index = i; }, i);
}

HRESULT ArrayElementObj::SetDescription(BSTR s) {
    return call(this, "IArrayElement.SetDescription", [&] { description = text(s); }, s);
}

HRESULT ArrayElementObj::SetHelp(BSTR s) {
    return call(this, "IArrayElement.SetHelp", [&] { help = text(s); }, s);
}

HRESULT ArrayElementObj::SetReference(IItemRef* ref) {
    return call(
        this, "IArrayElement.SetReference",
        [&] {
            // referenceSet records that SetReference was called, even with a null ref, which
            // reference alone cannot show.
            reference = Held<IItemRef>(ref);
            referenceSet = true;
        },
        ref);
}

// ---- collections ----

CollectionMemberListObj* CollectionAttrsObj::membersObj() const {
    return hostCast<CollectionMemberListObj>(members.get());
}

HRESULT CollectionAttrsObj::GetMembers(ICollectionMemberList** result) {
    return call(this, "ICollectionAttrs.GetMembers", [&] { return give(result, members); }, out(result));
}

HRESULT CollectionAttrsObj::SetMembers(ICollectionMemberList* list) {
    return call(this, "ICollectionAttrs.SetMembers", [&] { members = Held<ICollectionMemberList>(list); }, list);
}

HRESULT CollectionAttrsObj::SetLabel(BSTR s) {
    return call(this, "ICollectionAttrs.SetLabel", [&] { label = text(s); }, s);
}

HRESULT CollectionAttrsObj::SetHelp(BSTR s) {
    return call(this, "ICollectionAttrs.SetHelp", [&] { help = text(s); }, s);
}

// No self is passed: a collection is its own view (collectionView returns this).
HRESULT CollectionAttrsObj::SetItemRef(IItemRef** ref) {
    return setItemRefOp("ICollectionAttrs.SetItemRef", ref);
}

HRESULT CollectionAttrsObj::GetItem(IDispatch** result) {
    return getItemOp("ICollectionAttrs.GetItem", result);
}

CollectionMemberObj* CollectionMemberListObj::at(size_t i) const {
    return i < entries.size() ? hostCast<CollectionMemberObj>(entries[i].get()) : nullptr;
}

HRESULT CollectionMemberListObj::Add(ICollectionMember** member) {
    return call(
        this, "ICollectionMemberList.Add",
        [&]() -> HRESULT {
            if (!member) return E_POINTER;
            // Members are appended in call order; unlike array elements, there is no position
            // argument.
            entries.push_back(Held<ICollectionMember>(*member));
            return S_OK;
        },
        member);
}

HRESULT CollectionMemberObj::SetName(BSTR s) {
    return call(this, "ICollectionMember.SetName", [&] { name = text(s); }, s);
}

HRESULT CollectionMemberObj::SetDescription(BSTR s) {
    return call(this, "ICollectionMember.SetDescription", [&] { description = text(s); }, s);
}

HRESULT CollectionMemberObj::SetHelp(BSTR s) {
    return call(this, "ICollectionMember.SetHelp", [&] { help = text(s); }, s);
}

HRESULT CollectionMemberObj::SetReference(IItemRef* ref) {
    return call(
        this, "ICollectionMember.SetReference",
        [&] {
            // As for array elements, referenceSet marks an explicit call, null included.
            reference = Held<IItemRef>(ref);
            referenceSet = true;
        },
        ref);
}

}  // namespace hosttest
