#pragma once
// Item identity: item references and their lists, the host item of every attribute object, the
// component model's item list and diagnostics.

#include <memory>
#include <string>
#include <vector>

#include "recording_host/object.h"
#include "recording_host/trace.h"
#include "recording_host/values.h"

namespace hosttest {

// Item kind codes.
enum : long {
    KIND_VARIABLE = 0,
    KIND_COMMAND = 1,
    KIND_MENU = 2,
    KIND_EDIT_DISPLAY = 3,
    KIND_METHOD = 4,
    KIND_REFRESH = 5,
    KIND_UNIT = 6,
    KIND_WRITE_AS_ONE = 7,
    KIND_ARRAY = 8,
    KIND_COLLECTION = 9,
};

// Inserts an entry into a host list as the lists' Add operations do: `before` 1 (ADD_BEFORE_FIRST)
// puts it first, anything else appends it.
template <class T>
void insertEntry(std::vector<T>& list, T entry, long before) {
    if (before == 1)
        list.insert(list.begin(), std::move(entry));
    else
        list.push_back(std::move(entry));
}

// Class ItemRef: an item's name and kind.
class ItemRefObj final : public HostDual<IItemRef> {
public:
    ItemRefObj() = default;
    ItemRefObj(std::wstring_view name, long kind) : name(std::wstring(name)), kind(kind) {}
    const char* className() const override { return "ItemRef"; }

    Text name;       // null until Init
    long kind = -1;  // -1 until Init
    int inits = 0;   // Init calls

    HRESULT STDMETHODCALLTYPE GetName(BSTR* result) override;
    HOST_RESERVED(IItemRef, 2)
    HRESULT STDMETHODCALLTYPE GetKind(long* result) override;
    HRESULT STDMETHODCALLTYPE Init(BSTR* name, long* kind) override;
};

// Name and kind of any item reference (read directly from a host one, through the interface with
// the trace suspended from a foreign one). Kind -1 and "" where there is none.
struct RefInfo {
    std::wstring name;
    long kind = -1;
    bool known = false;
};
RefInfo refInfo(IItemRef* ref);

// Class ItemRefList; also the host's CommandList and RelationList.
class ItemRefListObj final : public HostDual<IItemRefList> {
public:
    const char* className() const override { return "ItemRefList"; }

    std::vector<Held<IItemRef>> entries;
    std::vector<RefInfo> infos() const;

    HRESULT STDMETHODCALLTYPE Add(IItemRef** ref, long* before, long* after) override;
};

class AttrsCore;

// The operations of IDDItem that the component never calls, shared by every host item.
class ItemSlots : public HostDual<IDDItem> {
public:
    HOST_RESERVED(IDDItem, 1)
    HOST_RESERVED(IDDItem, 2)
    HOST_RESERVED(IDDItem, 3)
    HOST_RESERVED(IDDItem, 4)
    HOST_RESERVED(IDDItem, 5)
    HOST_RESERVED(IDDItem, 6)
    HOST_RESERVED(IDDItem, 7)
    HOST_RESERVED(IDDItem, 8)
    HOST_RESERVED(IDDItem, 9)
    HOST_RESERVED(IDDItem, 10)
    HOST_RESERVED(IDDItem, 11)
    HOST_RESERVED(IDDItem, 14)
    HOST_RESERVED(IDDItem, 15)
    HOST_RESERVED(IDDItem, 16)
    HOST_RESERVED(IDDItem, 18)
    HOST_RESERVED(IDDItem, 19)
    HOST_RESERVED(IDDItem, 20)
};

// The host item of an attribute object (IDDItem). It is part of the attribute object: the two live
// as long as either has a reference, and each leads to the other.
class ItemObj final : public ItemSlots {
public:
    explicit ItemObj(AttrsCore* attrs) : attrs_(attrs) {}
    const char* className() const override { return "Item"; }
    AttrsCore* attrs() const { return attrs_; }
    AttrsCore* attrsCore() override { return attrs_; }

    HRESULT STDMETHODCALLTYPE GetItemRef(IItemRef** result) override;
    HRESULT STDMETHODCALLTYPE GetVarAttrs(IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE GetMethodAttrs(IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE GetArrayAttrs(IArrayAttrs** result) override;
    HRESULT STDMETHODCALLTYPE GetCollectionAttrs(ICollectionAttrs** result) override;

private:
    AttrsCore* attrs_;
};

// What every attribute object has: its item reference and its host item.
class AttrsCore {
public:
    virtual ~AttrsCore() = default;
    // The item kind of the attribute object's class.
    virtual long kind() const = 0;
    virtual HostObject& hostObject() = 0;
    // The attribute object through its own interface (no new reference).
    virtual IDispatch* attrsInterface() = 0;

    ItemObj* item() const { return item_.get(); }
    // The item reference SetItemRef gave (or the kernel set); null until then.
    Held<IItemRef> itemRef;
    int itemRefSets = 0;
    // Name and kind from the item reference ("" and -1 without one).
    RefInfo ref() const { return refInfo(itemRef.get()); }
    std::wstring name() const { return ref().name; }

    // The views that the item gives (IDDItem.GetVarAttrs, ...): null where the object is not of
    // that kind.
    virtual IDispatch* varView() { return nullptr; }
    virtual IDispatch* methodView() { return nullptr; }
    virtual IArrayAttrs* arrayView() { return nullptr; }
    virtual ICollectionAttrs* collectionView() { return nullptr; }

protected:
    std::unique_ptr<ItemObj> item_;
};

// Base of the attribute classes: interface Itf, item kind K.
template <class Itf, long K>
class AttrsObj : public HostDual<Itf>, public AttrsCore {
public:
    AttrsObj() {
        item_ = std::make_unique<ItemObj>(this);
        this->adoptPart(item_.get());
    }
    long kind() const override { return K; }
    HostObject& hostObject() override { return *this; }
    AttrsCore* attrsCore() override { return this; }
    IDispatch* attrsInterface() override { return static_cast<Itf*>(this); }
    void registerAll() override {
        HostObject::registerAll();
        item_->registerAll();
    }

protected:
    // The shared SetItemRef and GetItem operations, recorded as calls on `self` (default: this
    // object).
    HRESULT setItemRefOp(const char* op, IItemRef** ref, HostObject* self = nullptr) {
        return call(
            self ? self : this, op,
            [&]() -> HRESULT {
                if (!ref) return E_POINTER;
                itemRef = Held<IItemRef>(*ref);
                ++itemRefSets;
                return S_OK;
            },
            ref);
    }
    HRESULT getItemOp(const char* op, IDispatch** result, HostObject* self = nullptr) {
        return call(
            self ? self : this, op, [&] { return give(result, static_cast<IDispatch*>(item_.get())); }, out(result));
    }
};

// The attribute object of an edit display (the description has none; the interface has no
// operation). Only the host makes one.
class EditDisplayAttrsObj final : public AttrsObj<IEditDisplayAttrs, KIND_EDIT_DISPLAY> {
public:
    const char* className() const override { return "EditDisplayAttrs"; }
};

// The component model's item list.
class ItemListObj final : public HostDual<IDDItemList> {
public:
    const char* className() const override { return "ItemList"; }

    // Every item Add received, in order, exactly as passed.
    std::vector<Held<IDispatch>> items;
    // The attribute object behind entry i (null if the entry is not a host item).
    AttrsCore* attrsAt(size_t i) const;
    // The first registered item with this name and kind (null if none).
    ItemObj* find(std::wstring_view name, long kind) const;

    HOST_RESERVED(IDDItemList, 1)
    HOST_RESERVED(IDDItemList, 2)
    HRESULT STDMETHODCALLTYPE Find(IItemRef** ref, IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE Add(IDispatch** item) override;
};

// The component model's diagnostics: the messages reported, in order.
class DiagnosticsObj final : public HostDual<IDiagnostics> {
public:
    const char* className() const override { return "Diagnostics"; }

    std::vector<Text> messages;

    HOST_RESERVED(IDiagnostics, 1)
    HOST_RESERVED(IDiagnostics, 2)
    HOST_RESERVED(IDiagnostics, 3)
    HOST_RESERVED(IDiagnostics, 4)
    HOST_RESERVED(IDiagnostics, 5)
    HOST_RESERVED(IDiagnostics, 6)
    HOST_RESERVED(IDiagnostics, 7)
    HOST_RESERVED(IDiagnostics, 8)
    HOST_RESERVED(IDiagnostics, 9)
    HOST_RESERVED(IDiagnostics, 10)
    HOST_RESERVED(IDiagnostics, 11)
    HRESULT STDMETHODCALLTYPE ReportMessage(BSTR* message) override;
};

}  // namespace hosttest
