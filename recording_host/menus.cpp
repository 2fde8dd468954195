// Menus and their entries.

#include "recording_host/menus.h"

namespace hosttest {

// The installed entry list viewed through hostCast as the host's own list class, so tests can read
// its entries.
MenuItemListObj* MenuAttrsObj::itemsObj() const {
    return hostCast<MenuItemListObj>(items.get());
}

HRESULT MenuAttrsObj::GetItems(IMenuItemList** result) {
    // Gives whatever SetItems last installed, which is null before the first SetItems.
    return call(this, "IMenuAttrs.GetItems", [&] { return give(result, items); }, out(result));
}

HRESULT MenuAttrsObj::SetItems(IMenuItemList* list) {
    // Replaces the held list, so a later GetItems returns this list and a null list clears it.
    return call(this, "IMenuAttrs.SetItems", [&] { items = Held<IMenuItemList>(list); }, list);
}

HRESULT MenuAttrsObj::SetLabel(BSTR s) {
    return call(this, "IMenuAttrs.SetLabel", [&] { label = text(s); }, s);
}

HRESULT MenuAttrsObj::SetItemRef(IItemRef** ref) {
    return setItemRefOp("IMenuAttrs.SetItemRef", ref);
}

HRESULT MenuAttrsObj::GetItem(IDispatch** result) {
    return getItemOp("IMenuAttrs.GetItem", result);
}

MenuItemObj* MenuItemListObj::at(size_t i) const {
    // Bounds-checked: an index past the end gives null instead of reading outside entries.
    return i < entries.size() ? hostCast<MenuItemObj>(entries[i].get()) : nullptr;
}

HRESULT MenuItemListObj::Add(IMenuItem** item, long* before, long* after) {
    return call(
        this, "IMenuItemList.Add",
        [&]() -> HRESULT {
            // Fails with E_POINTER and inserts nothing if any of the three pointers is null.
            if (!item || !before || !after) return E_POINTER;
            // The entry's position comes from insertEntry using *before.
            insertEntry(entries, Held<IMenuItem>(*item), *before);
            return S_OK;
        },
        item, before, after);
}

HRESULT MenuItemObj::SetReference(IItemRef* ref) {
    return call(
        this, "IMenuItem.SetReference",
        [&] {
            reference = Held<IItemRef>(ref);
            // Set even when ref is null.
            referenceSet = true;
        },
        ref);
}

HRESULT MenuItemObj::SetQualifier(long* qualifier, VARIANT_BOOL value) {
    return call(
        this, "IMenuItem.SetQualifier",
        [&]() -> HRESULT {
            // Each accepted call is appended in order; a repeated qualifier is kept as a second
            // entry.
            if (!qualifier) return E_POINTER;
            qualifiers.emplace_back(*qualifier, value);
            return S_OK;
        },
        qualifier, Bool{value});
}

}  // namespace hosttest
