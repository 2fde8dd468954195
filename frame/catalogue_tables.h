#pragma once
// The catalogue's tables, which registration and the name dispatchers share: one table per item
// kind, in description order, each item with its builder (and a method with its body). They are
// made from the lists of frame/catalogue_names.h in frame/catalogue.cpp; this header needs no list,
// so a change of the catalogue does not rebuild the files that walk the tables.

#include <ZRKHartComps.h>

#include <span>

namespace zrk {

// A builder fills the attribute object it is handed (and leaves it in place); a failed host call
// throws HostError.
template <class Attrs>
using Builder = void (*)(IDDKernel* Kernel, IComponentModel* ComponentModel, Attrs** Obj);
using MethodBody = void (*)(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                            VARIANT_BOOL* InAbort);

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
