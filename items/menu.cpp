/*
 * Plays a constant Menu onto the host's menu attribute object. The label comes first, then a new
 * item list, then one menu item per entry. Each item gets its reference and qualifiers, and is
 * appended to the list read back from the attributes.
 */
#include "items/menu.h"

namespace zrk {
namespace {

void setQualifier(IMenuItem* item, long qualifier) {
    check(item->SetQualifier(&qualifier, VARIANT_TRUE));
}

}  // namespace

void FillMenuAttrs(IDDKernel* Kernel, IComponentModel* ComponentModel, IMenuAttrs* Obj, const Checked<Menu>& data) {
    const Menu& menu = *data;
    need(Obj);
    {
        Bstr label(menu.label);
        check(Obj->SetLabel(label.get()));
    }
    {
        ComPtr<IMenuItemList> list = create<IMenuItemList>(CLSID_MenuItemList);
        check(Obj->SetItems(list.Get()));
    }
    for (const MenuEntry& entry : menu.entries) {
        ComPtr<IMenuItem> item = create<IMenuItem>(CLSID_MenuItem);
        ComPtr<IItemRef> ref = entry.resolved ? ResolveArrayMember(Kernel, ComponentModel, entry.member)
                                              : NewItemRef(entry.name, entry.kind);
        check(item->SetReference(ref.Get()));
        // Released right after SetReference, so no local reference outlives its entry's step.
        ref.Reset();
        switch (entry.qualifiers) {
        case MenuQualifiers::None: break;
        case MenuQualifiers::Display: setQualifier(item.Get(), MENU_QUAL_DISPLAY_VALUE); break;
        case MenuQualifiers::ReadOnly: setQualifier(item.Get(), MENU_QUAL_READ_ONLY); break;
        case MenuQualifiers::DisplayReadOnly:
            setQualifier(item.Get(), MENU_QUAL_DISPLAY_VALUE);
            setQualifier(item.Get(), MENU_QUAL_READ_ONLY);
            break;
        }
        ComPtr<IMenuItemList> list;
        check(Obj->GetItems(list.GetAddressOf()));
        // The list is fetched anew per entry; ADD_AT_END with 0 appends, so the entries keep their
        // data order.
        long before = ADD_AT_END;
        long after = 0;
        check(need(list)->Add(item.GetAddressOf(), &before, &after));
    }
}

}  // namespace zrk
