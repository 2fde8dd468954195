#pragma once
// Menus as data, and the one player that gives the host a menu's attributes.
//
// A menu is written as a constant Menu: its label (the whole text, every language section in one
// string) and its entries in the order the host shows them. Its builder is one line:
//
//   using namespace menu;
//   constexpr MenuEntry kDeviceSetupEntries[] = {SubMenu(menus::process_variables), ...};
//   constexpr Menu kDeviceSetup{L"Device setup|fr|...", kDeviceSetupEntries};
//   ZRK_MENU(device_setup, kDeviceSetup)
//
// Entries (each with its qualifiers, set in the order DISPLAY_VALUE then READ_ONLY):
//   Variable(var::tag, Display)      a variable, named by a new item reference (name, KIND_VARIABLE)
//   SubMenu(menus::review, ReadOnly) a menu (KIND_MENU)
//   Method(methods::loop_test)       a method (KIND_METHOD)
//   PrimaryMember(L"DIGITAL_VALUE", 4901, 36, DisplayReadOnly)
//                                    dynamic_variables[1].DIGITAL_VALUE, resolved through the kernel
//                                    on every build with ResolveArrayMember (items/builder_references.h);
//                                    line and column place it in the device description for its
//                                    diagnostics. Variables, menus, edit displays and methods are
//                                    accepted; a member of another kind is reported with
//                                    kMenuKindMessage.
//
// What the host receives, in this order (FillMenuAttrs):
//   1. IMenuAttrs.SetLabel(label).
//   2. A new MenuItemList; IMenuAttrs.SetItems(list). The player keeps no reference to it.
//   3. For each entry: a new MenuItem; then
//        direct:   a new ItemRef, Init(name, kind);
//        member:   ResolveArrayMember (its new ItemRef ("dynamic_variables", KIND_ARRAY), its kernel
//                  calls, and one report when the member does not resolve);
//      IMenuItem.SetReference(the reference, or null when unresolved); IMenuItem.SetQualifier(q,
//      True) per qualifier; IMenuAttrs.GetItems (fetched anew) and IMenuItemList.Add(item,
//      ADD_AT_END 0, 0).
// Every entry is appended on every build. A failed host call ends the build at once; what was added
// before stays added. An entry names its item by the catalogue's constant (frame/catalogue.h), so a
// name that the catalogue lacks, or holds as another kind, is a compile error at the entry; the data
// is checked again while it compiles (items/checked.h): every entry's item, and the array of a
// member entry, is an item of its kind in the catalogue.

#include <ZRKHartComps.h>

#include <span>

#include "frame/catalogue_check.h"
#include "frame/com.h"
#include "frame/host_constants.h"
#include "items/builder_references.h"
#include "items/checked.h"

namespace zrk {

// The qualifiers of one entry.
enum class MenuQualifiers : unsigned char { None, Display, ReadOnly, DisplayReadOnly };

// Reported for a resolved menu entry whose member is of a kind that a menu cannot show. The text
// ends in one blank.
inline constexpr const wchar_t* kMenuKindMessage =
    L"reference must evaluate to variables, menus, edit displays, or methods ";

struct MenuEntry {
    const wchar_t* name = nullptr;  // direct entries: the target's identifier
    long kind = KIND_VARIABLE;      // direct entries: the target's item kind
    bool resolved = false;          // a member reference in place of a direct target
    ArrayMember member{};           // resolved entries
    MenuQualifiers qualifiers = MenuQualifiers::None;
};

struct Menu {
    const wchar_t* label;
    std::span<const MenuEntry> entries;
};

// The checks of the constant data (items/checked.h).
// A template, so that the name lookup (CheckReference) needs the catalogue only where data is
// checked: in the files that include frame/catalogue.h.
template <class = void>
consteval void CheckData(const Menu& menu) {
    for (const MenuEntry& entry : menu.entries) {
        if (entry.resolved)
            CheckData(entry.member);
        else
            CheckReference(entry.name, entry.kind);
    }
}

// Plays `menu` onto the host's attribute object, as described above. Kernel and ComponentModel
// serve the resolved entries only.
void FillMenuAttrs(IDDKernel* Kernel, IComponentModel* ComponentModel, IMenuAttrs* Obj, const Checked<Menu>& menu);

// The words of the menu data (menu files say `using namespace menu;`).
namespace menu {

inline constexpr MenuQualifiers None = MenuQualifiers::None;
inline constexpr MenuQualifiers Display = MenuQualifiers::Display;
inline constexpr MenuQualifiers ReadOnly = MenuQualifiers::ReadOnly;
inline constexpr MenuQualifiers DisplayReadOnly = MenuQualifiers::DisplayReadOnly;

constexpr MenuEntry Variable(VariableName name, MenuQualifiers q = None) {
    return MenuEntry{.name = name.get(), .kind = KIND_VARIABLE, .qualifiers = q};
}
constexpr MenuEntry SubMenu(MenuName name, MenuQualifiers q = None) {
    return MenuEntry{.name = name.get(), .kind = KIND_MENU, .qualifiers = q};
}
constexpr MenuEntry Method(MethodName name, MenuQualifiers q = None) {
    return MenuEntry{.name = name.get(), .kind = KIND_METHOD, .qualifiers = q};
}
// dynamic_variables[1].MEMBER, at (line, column) of the device description.
constexpr MenuEntry PrimaryMember(const wchar_t* member, int line, int column, MenuQualifiers q = None) {
    MenuEntry e;
    e.resolved = true;
    e.member = {L"dynamic_variables",
                ConstantIndex(1),
                member,
                {kDeviceDescription, line, column},
                KindBit(KIND_VARIABLE) | KindBit(KIND_MENU) | KindBit(KIND_EDIT_DISPLAY) | KindBit(KIND_METHOD),
                kMenuKindMessage};
    e.qualifiers = q;
    return e;
}

}  // namespace menu

// Defines the builder MenuAttrs_NAME (which frame/catalogue.cpp enters in the catalogue's table) as
// the play of DATA. NAME is a menu of the catalogue (menus::NAME). Use it inside namespace zrk.
#define ZRK_MENU(name, data)                                                                    \
    void MenuAttrs_##name(IDDKernel* Kernel, IComponentModel* ComponentModel, IMenuAttrs** Obj) { \
        static_cast<void>(::zrk::menus::name);                                                 \
        ::zrk::FillMenuAttrs(Kernel, ComponentModel, *::zrk::need(Obj), data);                  \
    }

}  // namespace zrk
