#pragma once
// Entry points of every item's builder and method body, and the catalogue tables that
// registration and the name dispatchers share: one table per item kind, in description order.

#include <ZRKHartComps.h>

#include <span>

#include "frame/catalogue_names.h"
#include "frame/host_constants.h"

namespace zrk {

// A builder fills the attribute object it is handed (and leaves it in place); a failed host call
// throws HostError.
template <class Attrs>
using Builder = void (*)(IDDKernel* Kernel, IComponentModel* ComponentModel, Attrs** Obj);
using MethodBody = void (*)(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                            VARIANT_BOOL* InAbort);

#define ZRK_DECLARE_BUILDER(prefix, Attrs, name) \
    void prefix##name(IDDKernel* Kernel, IComponentModel* ComponentModel, Attrs** Obj);
#define ZRK_DECLARE_VAR(name) ZRK_DECLARE_BUILDER(VarAttrs_, IVarAttrs, name)
#define ZRK_DECLARE_CMD(name, number) ZRK_DECLARE_BUILDER(CmdAttrs_, ICmdAttrs, name)
#define ZRK_DECLARE_MENU(name) ZRK_DECLARE_BUILDER(MenuAttrs_, IMenuAttrs, name)
#define ZRK_DECLARE_METHOD(name)                                  \
    ZRK_DECLARE_BUILDER(MethodAttrs_, IMethodAttrs, name)         \
    void MethodBody_##name(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj, \
                           VARIANT_BOOL* InAbort);
#define ZRK_DECLARE_UNIT(name) ZRK_DECLARE_BUILDER(UnitRelation_, IUnitRelation, name)
#define ZRK_DECLARE_REFRESH(name) ZRK_DECLARE_BUILDER(RefreshRelation_, IRefreshRelation, name)
#define ZRK_DECLARE_WAO(name) ZRK_DECLARE_BUILDER(WriteAsOne_, IWriteAsOneRelation, name)
#define ZRK_DECLARE_ARRAY(name) ZRK_DECLARE_BUILDER(ArrayAttrs_, IArrayAttrs, name)
#define ZRK_DECLARE_COLLECTION(name) ZRK_DECLARE_BUILDER(CollectionAttrs_, ICollectionAttrs, name)

ZRK_VARIABLES(ZRK_DECLARE_VAR)
ZRK_COMMANDS(ZRK_DECLARE_CMD)
ZRK_MENUS(ZRK_DECLARE_MENU)
ZRK_METHODS(ZRK_DECLARE_METHOD)
ZRK_UNIT_RELATIONS(ZRK_DECLARE_UNIT)
ZRK_REFRESH_RELATIONS(ZRK_DECLARE_REFRESH)
ZRK_WRITE_AS_ONE_RELATIONS(ZRK_DECLARE_WAO)
ZRK_ARRAYS(ZRK_DECLARE_ARRAY)
ZRK_COLLECTIONS(ZRK_DECLARE_COLLECTION)

// An item of the catalogue with its attribute builder.
template <class Attrs>
struct Entry {
    const wchar_t* name;
    Builder<Attrs> build;
};

struct MethodEntry {
    const wchar_t* name;
    Builder<IMethodAttrs> attrs;
    MethodBody body;
};

namespace catalogue {
std::span<const Entry<IVarAttrs>> variables();
std::span<const Entry<ICmdAttrs>> commands();
std::span<const Entry<IMenuAttrs>> menus();
std::span<const MethodEntry> methods();
std::span<const Entry<IUnitRelation>> unitRelations();
std::span<const Entry<IRefreshRelation>> refreshRelations();
std::span<const Entry<IWriteAsOneRelation>> writeAsOneRelations();
std::span<const Entry<IArrayAttrs>> arrays();
std::span<const Entry<ICollectionAttrs>> collections();
}  // namespace catalogue

}  // namespace zrk
