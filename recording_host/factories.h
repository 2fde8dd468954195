#pragma once
// Host classes by class identifier (what the component creates through COM), their registration in
// the process, and the factories tests use to make host objects themselves.

#include <string_view>

#include "recording_host/kernel.h"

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

// What was asked of a host class's factory since start-up or the last resetFactoryUse(). The
// component reaches a factory through COM, which hands it out by QueryInterface: handedOut counts
// those. held is the references on the factory beyond its registration's (0 whenever no host
// request of the component is running), locks the LockServer(TRUE) calls not undone.
struct FactoryUse {
    int handedOut = 0;
    int created = 0;  // CreateInstance calls, failed ones included
    int locks = 0;
    long held = 0;
};
FactoryUse factoryUse(std::string_view className);
// The references held on all host factories beyond their registrations'.
long factoryReferences();
void resetFactoryUse();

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
