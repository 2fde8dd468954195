#pragma once
// Host classes by class identifier (what the component creates through COM), their registration in
// the process, and the factories tests use to make host objects themselves.

#include <string_view>

#include "tests/host/kernel.h"

namespace hosttest {

// Registers the two host type libraries that sit beside the running program (ZRKHartTypes.tlb,
// and ZRKHartComps.dll, which carries its library) and a class factory for every host class, on
// the calling STA thread (the caller has called CoInitialize). Creation through a factory is a
// host call: "new CLASS -> #K", counted and open to fault injection (CreateInstance then returns
// the injected status).
HRESULT startup();
// Revokes the class factories.
void shutdown();

// The host classes the component creates, by name ("VarAttrs", "FloatType", ...).
struct HostClass {
    const CLSID* clsid;
    const char* name;
    HostObject* (*create)();
};
const HostClass* hostClasses(size_t* count);

// Host-side objects for tests, held by the host. An attribute object made with a name gets an
// item reference (that name, its kind) as if it had been registered.
Held<ComponentModelObj> makeComponentModel();
Held<KernelObj> makeKernel();
Held<ItemRefListObj> makeItemRefList();
Held<ItemRefObj> makeItemRef(std::wstring_view name, long kind);
Held<MethodStringObj> makeMethodString();
Held<VarAttrsObj> makeVarAttrs(std::wstring_view name = {});
Held<CmdAttrsObj> makeCmdAttrs(std::wstring_view name = {});
Held<MenuAttrsObj> makeMenuAttrs(std::wstring_view name = {});
Held<EditDisplayAttrsObj> makeEditDisplayAttrs(std::wstring_view name = {});
Held<MethodAttrsObj> makeMethodAttrs(std::wstring_view name = {});
Held<RefreshRelationObj> makeRefreshRelation(std::wstring_view name = {});
Held<UnitRelationObj> makeUnitRelation(std::wstring_view name = {});
Held<WriteAsOneRelationObj> makeWriteAsOneRelation(std::wstring_view name = {});
Held<ArrayAttrsObj> makeArrayAttrs(std::wstring_view name = {});
Held<CollectionAttrsObj> makeCollectionAttrs(std::wstring_view name = {});

}  // namespace hosttest
