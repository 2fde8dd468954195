// Item references, lists, host items, the item list and diagnostics.

#include "recording_host/items.h"

namespace hosttest {

HRESULT ItemRefObj::GetName(BSTR* result) {
    return call(this, "IItemRef.GetName", [&] { return give(result, name); }, out(result));
}

HRESULT ItemRefObj::GetKind(long* result) {
    return call(this, "IItemRef.GetKind", [&] { return giveValue(result, kind); }, out(result));
}

HRESULT ItemRefObj::Init(BSTR* name_, long* kind_) {
    return call(
        this, "IItemRef.Init",
        [&]() -> HRESULT {
            // A null pointer argument rejects the call before anything changes, so name, kind and
            // the Init count stay as they were.
            if (!name_ || !kind_) return E_POINTER;
            name = text(*name_);
            kind = *kind_;
            // Counts every successful Init, so a test can see a reference initialised twice.
            ++inits;
            return S_OK;
        },
        name_, kind_);
}

RefInfo refInfo(IItemRef* ref) {
    RefInfo info;
    // A null reference gives "" and -1 with known false; known is true whenever a reference was
    // given, even if reading it failed.
    if (!ref) return info;
    // Host references are read from their fields, adding no trace lines; a null name reads as "".
    if (auto* host = hostCast<ItemRefObj>(ref)) {
        info.name = host->name.value_or(L"");
        info.kind = host->kind;
        info.known = true;
        return info;
    }
    // Suspends tracing so that reading a foreign reference does not show up as host calls; a
    // failed GetName leaves "" and a failed GetKind leaves -1.
    Trace::Suspend quiet;
    BSTR name = nullptr;
    if (SUCCEEDED(ref->GetName(&name))) info.name = text(name).value_or(L"");
    SysFreeString(name);
    long kind = -1;
    if (SUCCEEDED(ref->GetKind(&kind))) info.kind = kind;
    info.known = true;
    return info;
}

std::vector<RefInfo> ItemRefListObj::infos() const {
    std::vector<RefInfo> out;
    // One entry per list entry, in list order.
    for (auto& e : entries) out.push_back(refInfo(e.get()));
    return out;
}

HRESULT ItemRefListObj::Add(IItemRef** ref, long* before, long* after) {
    return call(
        this, "IItemRefList.Add",
        [&]() -> HRESULT {
            if (!ref || !before || !after) return E_POINTER;
            // The after argument is not used; before 1 puts the reference first, any other value
            // appends it.
            insertEntry(entries, Held<IItemRef>(*ref), *before);
            return S_OK;
        },
        ref, before, after);
}

HRESULT ItemObj::GetItemRef(IItemRef** result) {
    return call(this, "IDDItem.GetItemRef", [&] { return give(result, attrs_->itemRef); }, out(result));
}

HRESULT ItemObj::GetVarAttrs(IDispatch** result) {
    // Null when the attribute object is not a variable; the other views below behave the same way
    // for their own kinds.
    return call(this, "IDDItem.GetVarAttrs", [&] { return give(result, attrs_->varView()); }, out(result));
}

HRESULT ItemObj::GetMethodAttrs(IDispatch** result) {
    return call(this, "IDDItem.GetMethodAttrs", [&] { return give(result, attrs_->methodView()); }, out(result));
}

HRESULT ItemObj::GetArrayAttrs(IArrayAttrs** result) {
    return call(this, "IDDItem.GetArrayAttrs", [&] { return give(result, attrs_->arrayView()); }, out(result));
}

HRESULT ItemObj::GetCollectionAttrs(ICollectionAttrs** result) {
    return call(
        this, "IDDItem.GetCollectionAttrs", [&] { return give(result, attrs_->collectionView()); }, out(result));
}

AttrsCore* ItemListObj::attrsAt(size_t i) const {
    // Out-of-range indexes and entries that are not host items give null.
    if (i >= items.size()) return nullptr;
    auto* item = hostCast<ItemObj>(items[i].get());
    return item ? item->attrs() : nullptr;
}

// Scans in Add order and returns the first match; an attribute object without an item reference
// matches only name "" and kind -1.
ItemObj* ItemListObj::find(std::wstring_view name, long kind) const {
    for (size_t i = 0; i < items.size(); ++i) {
        AttrsCore* a = attrsAt(i);
        if (!a) continue;
        RefInfo info = a->ref();
        if (info.name == name && info.kind == kind) return a->item();
    }
    return nullptr;
}

HRESULT ItemListObj::Find(IItemRef** ref, IDispatch** result) {
    return call(
        this, "IDDItemList.Find",
        [&]() -> HRESULT {
            if (!ref) return E_POINTER;
            // A null *ref reads as "" and -1; when nothing matches, a null object is passed to
            // give.
            RefInfo info = refInfo(*ref);
            return give(result, static_cast<IDispatch*>(find(info.name, info.kind)));
        },
        ref, out(result));
}

HRESULT ItemListObj::Add(IDispatch** item) {
    return call(
        this, "IDDItemList.Add",
        [&]() -> HRESULT {
            if (!item) return E_POINTER;
            // Stored as passed, with duplicates and foreign objects kept.
            items.push_back(Held<IDispatch>(*item));
            return S_OK;
        },
        item);
}

HRESULT DiagnosticsObj::ReportMessage(BSTR* message) {
    return call(
        this, "IDiagnostics.ReportMessage",
        [&]() -> HRESULT {
            // A null message pointer is rejected before anything is stored; messages keep report
            // order.
            if (!message) return E_POINTER;
            messages.push_back(text(*message));
            return S_OK;
        },
        message);
}

}  // namespace hosttest
