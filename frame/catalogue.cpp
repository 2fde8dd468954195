// The catalogue's tables, made from its lists (frame/catalogue_names.h): each item's name with its
// builder, each method's with its attribute builder and body.

#include "frame/catalogue_tables.h"

#include "frame/catalogue_names.h"

namespace zrk {

// The builders and bodies, each defined in the file of items/ or methods/ that holds the item.
#define ZRK_DECLARE_BUILDER(prefix, Attrs, name) \
    void prefix##name(IDDKernel* Kernel, IComponentModel* ComponentModel, Attrs** Obj);
// Each declarer turns one list entry into its builder's prototype, pasting the kind's prefix onto
// the name: X(tag) in ZRK_VARIABLES gives void VarAttrs_tag(IDDKernel*, IComponentModel*,
// IVarAttrs**).
#define ZRK_DECLARE_VAR(name) ZRK_DECLARE_BUILDER(VarAttrs_, IVarAttrs, name)
// The command number is dropped: every command builder has the same signature, and the number
// reaches code only through the cmd:: constants of frame/catalogue.h.
#define ZRK_DECLARE_CMD(name, number) ZRK_DECLARE_BUILDER(CmdAttrs_, ICmdAttrs, name)
#define ZRK_DECLARE_MENU(name) ZRK_DECLARE_BUILDER(MenuAttrs_, IMenuAttrs, name)
// A method needs two functions, its attribute builder and its body; the table below takes the
// address of each, so leaving either undefined fails at link time.
#define ZRK_DECLARE_METHOD(name)                                                                          \
    ZRK_DECLARE_BUILDER(MethodAttrs_, IMethodAttrs, name)                                                 \
    void MethodBody_##name(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj, \
                           VARIANT_BOOL* InAbort);
#define ZRK_DECLARE_UNIT(name) ZRK_DECLARE_BUILDER(UnitRelation_, IUnitRelation, name)
#define ZRK_DECLARE_REFRESH(name) ZRK_DECLARE_BUILDER(RefreshRelation_, IRefreshRelation, name)
#define ZRK_DECLARE_WAO(name) ZRK_DECLARE_BUILDER(WriteAsOne_, IWriteAsOneRelation, name)
#define ZRK_DECLARE_ARRAY(name) ZRK_DECLARE_BUILDER(ArrayAttrs_, IArrayAttrs, name)
#define ZRK_DECLARE_COLLECTION(name) ZRK_DECLARE_BUILDER(CollectionAttrs_, ICollectionAttrs, name)

// One prototype per listed item; they must match the Builder and MethodBody types of
// frame/catalogue_tables.h, or taking their addresses below does not compile.
ZRK_VARIABLES(ZRK_DECLARE_VAR)
ZRK_COMMANDS(ZRK_DECLARE_CMD)
ZRK_MENUS(ZRK_DECLARE_MENU)
ZRK_METHODS(ZRK_DECLARE_METHOD)
ZRK_UNIT_RELATIONS(ZRK_DECLARE_UNIT)
ZRK_REFRESH_RELATIONS(ZRK_DECLARE_REFRESH)
ZRK_WRITE_AS_ONE_RELATIONS(ZRK_DECLARE_WAO)
ZRK_ARRAYS(ZRK_DECLARE_ARRAY)
ZRK_COLLECTIONS(ZRK_DECLARE_COLLECTION)

}  // namespace zrk

namespace zrk::catalogue {
namespace {

// L## #name stringizes the name and pastes L onto the literal, so X(tag) gives {L"tag",
// &VarAttrs_tag}, whose trailing comma joins consecutive entries into one initializer list.
#define ZRK_ENTRY(prefix, name) {L## #name, &prefix##name},

const Entry<IVarAttrs> kVariables[] = {
#define X(name) ZRK_ENTRY(VarAttrs_, name)
    ZRK_VARIABLES(X)
#undef X
};
// X takes two parameters to match ZRK_COMMANDS and ignores the number.
const Entry<ICmdAttrs> kCommands[] = {
#define X(name, number) ZRK_ENTRY(CmdAttrs_, name)
    ZRK_COMMANDS(X)
#undef X
};
const Entry<IMenuAttrs> kMenus[] = {
#define X(name) ZRK_ENTRY(MenuAttrs_, name)
    ZRK_MENUS(X)
#undef X
};
// Method entries hold the name, the attribute builder and the body, in MethodEntry's field order.
const MethodEntry kMethods[] = {
#define X(name) {L## #name, &MethodAttrs_##name, &MethodBody_##name},
    ZRK_METHODS(X)
#undef X
};
const Entry<IUnitRelation> kUnitRelations[] = {
#define X(name) ZRK_ENTRY(UnitRelation_, name)
    ZRK_UNIT_RELATIONS(X)
#undef X
};
const Entry<IRefreshRelation> kRefreshRelations[] = {
#define X(name) ZRK_ENTRY(RefreshRelation_, name)
    ZRK_REFRESH_RELATIONS(X)
#undef X
};
const Entry<IWriteAsOneRelation> kWriteAsOneRelations[] = {
#define X(name) ZRK_ENTRY(WriteAsOne_, name)
    ZRK_WRITE_AS_ONE_RELATIONS(X)
#undef X
};
const Entry<IArrayAttrs> kArrays[] = {
#define X(name) ZRK_ENTRY(ArrayAttrs_, name)
    ZRK_ARRAYS(X)
#undef X
};
const Entry<ICollectionAttrs> kCollections[] = {
#define X(name) ZRK_ENTRY(CollectionAttrs_, name)
    ZRK_COLLECTIONS(X)
#undef X
};

}  // namespace

// Each accessor returns a span over its static table: its length is the list's length, its order
// the list's order, and it stays valid for the program's life.
std::span<const Entry<IVarAttrs>> variables() { return kVariables; }
std::span<const Entry<ICmdAttrs>> commands() { return kCommands; }
std::span<const Entry<IMenuAttrs>> menus() { return kMenus; }
std::span<const MethodEntry> methods() { return kMethods; }
std::span<const Entry<IUnitRelation>> unitRelations() { return kUnitRelations; }
std::span<const Entry<IRefreshRelation>> refreshRelations() { return kRefreshRelations; }
std::span<const Entry<IWriteAsOneRelation>> writeAsOneRelations() { return kWriteAsOneRelations; }
std::span<const Entry<IArrayAttrs>> arrays() { return kArrays; }
std::span<const Entry<ICollectionAttrs>> collections() { return kCollections; }

}  // namespace zrk::catalogue
