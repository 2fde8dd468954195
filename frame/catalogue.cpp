#include "frame/catalogue.h"

#include "frame/catalogue_check.h"

namespace zrk::catalogue {
namespace {

#define ZRK_ENTRY(prefix, name) {L## #name, &prefix##name},

const Entry<IVarAttrs> kVariables[] = {
#define X(name) ZRK_ENTRY(VarAttrs_, name)
    ZRK_VARIABLES(X)
#undef X
};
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

static_assert(std::size(kVariables) == 114);
static_assert(std::size(kCommands) == 67);
static_assert(std::size(kMenus) == 41);
static_assert(std::size(kMethods) == 22);
static_assert(std::size(kUnitRelations) == 3 && std::size(kRefreshRelations) == 2 &&
              std::size(kWriteAsOneRelations) == 1);
static_assert(std::size(kArrays) == 5 && std::size(kCollections) == 4);

// Each name once within its kind, each command number once (a fault names the list that has it).
consteval bool CheckCatalogue() {
    CheckNamesOnce(catalogue_lists::kVariables);
    CheckNamesOnce(catalogue_lists::kCommands);
    CheckNamesOnce(catalogue_lists::kMenus);
    CheckNamesOnce(catalogue_lists::kMethods);
    CheckNamesOnce(catalogue_lists::kUnitRelations);
    CheckNamesOnce(catalogue_lists::kRefreshRelations);
    CheckNamesOnce(catalogue_lists::kWriteAsOneRelations);
    CheckNamesOnce(catalogue_lists::kArrays);
    CheckNamesOnce(catalogue_lists::kCollections);
    CheckNumbersOnce(catalogue_lists::kCommandNumbers);
    return true;
}
[[maybe_unused]] constexpr bool kCatalogueChecked = CheckCatalogue();

}  // namespace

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
