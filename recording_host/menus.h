/*
 * Models a menu for the recording host. MenuAttrsObj keeps a label and the entry list the
 * component installs, MenuItemListObj keeps entries where Add places them, and MenuItemObj records
 * its reference and every qualifier set on it. Each public field exists so tests can read back
 * what the component did.
 */
#pragma once
// Menus: the attribute object, its entry list and entries.

#include <vector>

#include "recording_host/items.h"

namespace hosttest {

class MenuItemListObj;
class MenuItemObj;

// Class MenuAttrs. GetItems returns the entry list last installed with SetItems (null before).
class MenuAttrsObj final : public AttrsObj<IMenuAttrs, KIND_MENU> {
public:
    const char* className() const override { return "MenuAttrs"; }
    // Null until SetItems; SetItems(null) makes it null again.
    Held<IMenuItemList> items;
    Text label;
    MenuItemListObj* itemsObj() const;
    HRESULT STDMETHODCALLTYPE GetItems(IMenuItemList** result) override;
    HRESULT STDMETHODCALLTYPE SetItems(IMenuItemList* list) override;
    HRESULT STDMETHODCALLTYPE SetLabel(BSTR label) override;
    HRESULT STDMETHODCALLTYPE SetItemRef(IItemRef** ref) override;
    HRESULT STDMETHODCALLTYPE GetItem(IDispatch** result) override;
};

class MenuItemListObj final : public HostDual<IMenuItemList> {
public:
    const char* className() const override { return "MenuItemList"; }
    std::vector<Held<IMenuItem>> entries;
    MenuItemObj* at(size_t i) const;
    HRESULT STDMETHODCALLTYPE Add(IMenuItem** item, long* before, long* after) override;
};

class MenuItemObj final : public HostDual<IMenuItem> {
public:
    const char* className() const override { return "MenuItem"; }
    Held<IItemRef> reference;
    // True once SetReference ran, even with a null reference, so "set to null" differs from "never
    // set".
    bool referenceSet = false;
    std::vector<std::pair<long, VARIANT_BOOL>> qualifiers;  // every SetQualifier, in order
    HRESULT STDMETHODCALLTYPE SetReference(IItemRef* ref) override;
    HRESULT STDMETHODCALLTYPE SetQualifier(long* qualifier, VARIANT_BOOL value) override;
};

}  // namespace hosttest
