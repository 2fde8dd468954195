#pragma once
// Item arrays and collections: attribute objects, element and member lists, elements, members, and
// the enumerator that enumerable host collections hand out.

#include <memory>
#include <optional>
#include <vector>

#include "recording_host/items.h"

namespace hosttest {

// An IEnumVARIANT over a snapshot of objects, each yielded as VT_DISPATCH.
class EnumVariantObj final : public HostCom<IEnumVARIANT> {
public:
    explicit EnumVariantObj(std::vector<Held<IDispatch>> items) : items(std::move(items)) {}
    const char* className() const override { return "Enumerator"; }
    std::vector<Held<IDispatch>> items;
    size_t position = 0;
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* elements, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** result) override;
};

// A new enumerator over the objects of a host list.
template <class I>
HRESULT enumerate(const std::vector<Held<I>>& entries, IUnknown** result) {
    if (!result) return E_POINTER;
    std::vector<Held<IDispatch>> items;
    for (auto& e : entries) items.push_back(Held<IDispatch>(e.get()));
    auto e = make<EnumVariantObj>(std::move(items));
    return give(result, static_cast<IEnumVARIANT*>(e.get()));
}

class ArrayElementListObj;
class ArrayElementObj;
class CollectionMemberListObj;
class CollectionMemberObj;

class ArrayViewObj;

// Class ArrayAttrs. GetElements returns the list last installed with SetElements (null before).
// Its item's GetArrayAttrs gives the array view, an object of its own (see ArrayViewObj).
class ArrayAttrsObj final : public AttrsObj<IArrayAttrs, KIND_ARRAY> {
public:
    ArrayAttrsObj();
    ~ArrayAttrsObj() override;
    const char* className() const override { return "ArrayAttrs"; }
    IArrayAttrs* arrayView() override;
    void registerAll() override;
    Text label, help;
    Held<IArrayElementList> elements;
    ArrayElementListObj* elementsObj() const;
    HRESULT STDMETHODCALLTYPE SetLabel(BSTR label) override;
    HRESULT STDMETHODCALLTYPE SetHelp(BSTR help) override;
    HRESULT STDMETHODCALLTYPE GetElements(IArrayElementList** result) override;
    HRESULT STDMETHODCALLTYPE SetElements(IArrayElementList* list) override;
    HRESULT STDMETHODCALLTYPE GetItem(IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE SetItemRef(IItemRef** ref) override;

    // The operations above, recorded as calls on `self` (this object or its view).
    HRESULT setLabel(HostObject* self, BSTR label);
    HRESULT setHelp(HostObject* self, BSTR help);
    HRESULT getElements(HostObject* self, IArrayElementList** result);
    HRESULT setElements(HostObject* self, IArrayElementList* list);
    HRESULT getItem(HostObject* self, IDispatch** result);
    HRESULT setItemRef(HostObject* self, IItemRef** ref);

private:
    std::unique_ptr<ArrayViewObj> view_;
};

// The array view of an item array: what the array's item gives from IDDItem.GetArrayAttrs. It is
// an object of its own, so that a trace shows whether a caller passes on the view or the attribute
// object the kernel's GetItemArray gave; its operations act on that attribute object (the same
// label, elements, item and reference). Part of the attribute object: the two live as long as
// either has a reference.
class ArrayViewObj final : public HostDual<IArrayAttrs> {
public:
    explicit ArrayViewObj(ArrayAttrsObj* array) : array_(array) {}
    const char* className() const override { return "ArrayView"; }
    ArrayAttrsObj* array() const { return array_; }
    AttrsCore* attrsCore() override { return array_; }
    HRESULT STDMETHODCALLTYPE SetLabel(BSTR label) override { return array_->setLabel(this, label); }
    HRESULT STDMETHODCALLTYPE SetHelp(BSTR help) override { return array_->setHelp(this, help); }
    HRESULT STDMETHODCALLTYPE GetElements(IArrayElementList** result) override {
        return array_->getElements(this, result);
    }
    HRESULT STDMETHODCALLTYPE SetElements(IArrayElementList* list) override { return array_->setElements(this, list); }
    HRESULT STDMETHODCALLTYPE GetItem(IDispatch** result) override { return array_->getItem(this, result); }
    HRESULT STDMETHODCALLTYPE SetItemRef(IItemRef** ref) override { return array_->setItemRef(this, ref); }

private:
    ArrayAttrsObj* array_;
};

// Class ArrayElementList. Enumerable: IDispatch::Invoke(DISPID_NEWENUM) (and the _NewEnum
// operation) hand out an IEnumVARIANT over the elements in list order.
class ArrayElementListObj final : public HostDual<IArrayElementList> {
public:
    const char* className() const override { return "ArrayElementList"; }
    std::vector<Held<IArrayElement>> entries;
    ArrayElementObj* at(size_t i) const;
    HRESULT newEnum(IUnknown** result) override { return enumerate(entries, result); }
    HRESULT STDMETHODCALLTYPE Add(IArrayElement** element, long* before, long* after) override;
    HRESULT STDMETHODCALLTYPE _NewEnum(IUnknown** result) override;
};

class ArrayElementObj final : public HostDual<IArrayElement> {
public:
    const char* className() const override { return "ArrayElement"; }
    std::optional<short> index;  // GetIndex gives 0 before SetIndex
    Text description, help;
    Held<IItemRef> reference;
    bool referenceSet = false;
    HRESULT STDMETHODCALLTYPE GetIndex(short* result) override;
    HRESULT STDMETHODCALLTYPE SetIndex(short index) override;
    HRESULT STDMETHODCALLTYPE SetDescription(BSTR text) override;
    HRESULT STDMETHODCALLTYPE SetHelp(BSTR text) override;
    HRESULT STDMETHODCALLTYPE SetReference(IItemRef* ref) override;
};

// Class CollectionAttrs. GetMembers returns the list last installed with SetMembers (null before).
class CollectionAttrsObj final : public AttrsObj<ICollectionAttrs, KIND_COLLECTION> {
public:
    const char* className() const override { return "CollectionAttrs"; }
    ICollectionAttrs* collectionView() override { return this; }
    Held<ICollectionMemberList> members;
    Text label, help;
    CollectionMemberListObj* membersObj() const;
    HRESULT STDMETHODCALLTYPE GetMembers(ICollectionMemberList** result) override;
    HRESULT STDMETHODCALLTYPE SetMembers(ICollectionMemberList* list) override;
    HRESULT STDMETHODCALLTYPE SetLabel(BSTR label) override;
    HRESULT STDMETHODCALLTYPE SetHelp(BSTR help) override;
    HRESULT STDMETHODCALLTYPE SetItemRef(IItemRef** ref) override;
    HRESULT STDMETHODCALLTYPE GetItem(IDispatch** result) override;
};

class CollectionMemberListObj final : public HostDual<ICollectionMemberList> {
public:
    const char* className() const override { return "CollectionMemberList"; }
    std::vector<Held<ICollectionMember>> entries;
    CollectionMemberObj* at(size_t i) const;
    HRESULT STDMETHODCALLTYPE Add(ICollectionMember** member) override;
};

class CollectionMemberObj final : public HostDual<ICollectionMember> {
public:
    const char* className() const override { return "CollectionMember"; }
    Text name, description, help;
    Held<IItemRef> reference;
    bool referenceSet = false;
    HRESULT STDMETHODCALLTYPE SetName(BSTR memberName) override;
    HRESULT STDMETHODCALLTYPE SetDescription(BSTR text) override;
    HRESULT STDMETHODCALLTYPE SetHelp(BSTR text) override;
    HRESULT STDMETHODCALLTYPE SetReference(IItemRef* ref) override;
};

}  // namespace hosttest
