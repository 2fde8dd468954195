// DDDataModel: the frame around every request of the host. Each operation holds references to
// itself and to its object arguments for the call, hands the request to the registration
// procedure or name dispatcher of its kind, and returns the status of the first failure. The
// operations that run a procedure, builder or body open a host request: the host's class factories
// they need are fetched once and released when the request ends.

#include "frame/data_model.h"

#include <ZRKHartComps.h>

#include "frame/dispatch.h"
#include "frame/guids.h"
#include "frame/keyed_collection.h"
#include "frame/registration.h"
#include "frame/server.h"

namespace zrk {
namespace {

using Registration = void (*)(IComponentModel*, IItemRefList*, IItemRefList*);
// The host's object slot `o` goes to the dispatcher as it came, and the returned pointer is
// whatever the slot holds once the matching builder has filled it, or as it was when no name
// matched.
template <class Attrs>
using Dispatcher = ComPtr<Attrs> (*)(IDDKernel*, IComponentModel*, BSTR*, Attrs**);

// Every operation takes a reference to itself (`self`) for the length of the call. The object
// therefore stays alive even if the host releases its last reference from inside a host call the
// component makes, and the component never runs on a freed object.
class DDDataModelImpl final : public DualObject<IDDDataModel> {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        return queryDual(iid, kIidDDDataModelDefault, out);
    }

    HRESULT STDMETHODCALLTYPE GetCompilerAttrs(IKeyedCollection** result) override {
        // A null out slot is refused before anything is held or created.
        if (!result) return E_POINTER;
        *result = nullptr;
        ComPtr<DDDataModelImpl> self(this);
        // `*result` is set only when the new collection exists. On any failure the null written
        // above is what the caller gets, and on success Detach hands the caller the one reference.
        return guarded([&] { *result = newKeyedCollection().Detach(); });
    }

    HRESULT STDMETHODCALLTYPE InitVariables(IComponentModel* m, IItemRefList* c, IItemRefList* r) override {
        // All eight Init operations go through `init` and differ only in the registration
        // procedure passed. The default `where` in `init` records each of these lines as the
        // caller for the trace of an unexpected exception.
        return init(InitVariableList, m, c, r);
    }
    HRESULT STDMETHODCALLTYPE InitCommands(IComponentModel* m, IItemRefList* c, IItemRefList* r) override {
        return init(InitCommandList, m, c, r);
    }
    HRESULT STDMETHODCALLTYPE InitCollections(IComponentModel* m, IItemRefList* c, IItemRefList* r) override {
        return init(InitCollectionList, m, c, r);
    }
    HRESULT STDMETHODCALLTYPE InitMenus(IComponentModel* m, IItemRefList* c, IItemRefList* r) override {
        return init(InitMenuList, m, c, r);
    }
    HRESULT STDMETHODCALLTYPE InitEditDisplays(IComponentModel* m, IItemRefList* c, IItemRefList* r) override {
        return init(InitEditDisplayList, m, c, r);
    }
    HRESULT STDMETHODCALLTYPE InitMethods(IComponentModel* m, IItemRefList* c, IItemRefList* r) override {
        return init(InitMethodList, m, c, r);
    }
    HRESULT STDMETHODCALLTYPE InitRelations(IComponentModel* m, IItemRefList* c, IItemRefList* r) override {
        return init(InitRelationList, m, c, r);
    }
    HRESULT STDMETHODCALLTYPE InitArrays(IComponentModel* m, IItemRefList* c, IItemRefList* r) override {
        return init(InitArrayList, m, c, r);
    }

    HRESULT STDMETHODCALLTYPE ComputeArrayAttrs(IDDKernel* k, IComponentModel* m, BSTR* n, IArrayAttrs** o,
                                                IArrayAttrs** result) override {
        // Each Compute operation differs only in its dispatcher and interface type. An unknown
        // name returns `*o` unchanged rather than an error.
        return compute<IArrayAttrs>(ArrayAttrsByName, k, m, n, o, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeCmdAttrs(IDDKernel* k, IComponentModel* m, BSTR* n, ICmdAttrs** o,
                                              ICmdAttrs** result) override {
        return compute<ICmdAttrs>(CmdAttrsByName, k, m, n, o, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeCollectionAttrs(IDDKernel* k, IComponentModel* m, BSTR* n, ICollectionAttrs** o,
                                                     ICollectionAttrs** result) override {
        return compute<ICollectionAttrs>(CollectionAttrsByName, k, m, n, o, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeEditDisplayAttrs(IDDKernel* k, IComponentModel* m, BSTR* n, IEditDisplayAttrs** o,
                                                      IEditDisplayAttrs** result) override {
        return compute<IEditDisplayAttrs>(EditDisplayAttrsByName, k, m, n, o, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeMenuAttrs(IDDKernel* k, IComponentModel* m, BSTR* n, IMenuAttrs** o,
                                               IMenuAttrs** result) override {
        return compute<IMenuAttrs>(MenuAttrsByName, k, m, n, o, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeMethodAttrs(IDDKernel* k, IComponentModel* m, BSTR* n, IMethodAttrs** o,
                                                 IMethodAttrs** result) override {
        return compute<IMethodAttrs>(MethodAttrsByName, k, m, n, o, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeRefreshSpecifier(IDDKernel* k, IComponentModel* m, BSTR* n, IRefreshRelation** o,
                                                      IRefreshRelation** result) override {
        return compute<IRefreshRelation>(RefreshSpecifierByName, k, m, n, o, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeUnitSpecifier(IDDKernel* k, IComponentModel* m, BSTR* n, IUnitRelation** o,
                                                   IUnitRelation** result) override {
        return compute<IUnitRelation>(UnitSpecifierByName, k, m, n, o, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeVarAttrs(IDDKernel* k, IComponentModel* m, BSTR* n, IVarAttrs** o,
                                              IVarAttrs** result) override {
        return compute<IVarAttrs>(VarAttrsByName, k, m, n, o, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeWriteAsOneSpecifier(IDDKernel* k, IComponentModel* m, BSTR* n,
                                                         IWriteAsOneRelation** o,
                                                         IWriteAsOneRelation** result) override {
        return compute<IWriteAsOneRelation>(WriteAsOneSpecifierByName, k, m, n, o, result);
    }

    HRESULT STDMETHODCALLTYPE ExecuteMethodBody(IDDKernel* k, IComponentModel* m, BSTR* n, IDDItem** o,
                                                VARIANT_BOOL* inAbort) override {
        // The request is declared first so it is destroyed last, after the held arguments and
        // `self`. It is open before the body runs, so every nested call the host makes back into
        // the component shares its factories, which are released once the body ends.
        HostRequest request;
        ComPtr<DDDataModelImpl> self(this);
        HeldArgument<IDDKernel> kernel(k);
        HeldArgument<IComponentModel> model(m);
        // `n`, `o` and `inAbort` pass through unchecked. MethodBodyByName supplies its own no-item
        // and not-aborting values where `o` or `inAbort` is null.
        return guarded([&] { MethodBodyByName(kernel.get(), model.get(), n, o, inAbort); });
    }

    // No validity of the component's own: every method and variable is valid here; the validity
    // that depends on other values reaches the host with a variable's attributes.
    HRESULT STDMETHODCALLTYPE ComputeMethodValidity(IDDKernel* k, IComponentModel* m, BSTR*, IMethodAttrs**,
                                                    VARIANT_BOOL* result) override {
        // The name and the attributes are ignored; see `valid`.
        return valid(k, m, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeVarType(IDDKernel* k, IComponentModel* m, BSTR* n, IVarAttrs** o,
                                             IVarAttrs** result) override {
        // No host request is opened here because ComputeVarAttrs opens one. This operation's own
        // references cover the whole nested call, and the result is exactly what ComputeVarAttrs
        // gives for the same arguments.
        ComPtr<DDDataModelImpl> self(this);
        HeldArgument<IDDKernel> kernel(k);
        HeldArgument<IComponentModel> model(m);
        return ComputeVarAttrs(kernel.get(), model.get(), n, o, result);
    }
    HRESULT STDMETHODCALLTYPE ComputeVarValidity(IDDKernel* k, IComponentModel* m, BSTR*, IVarAttrs**,
                                                 VARIANT_BOOL* result) override {
        return valid(k, m, result);
    }

private:
    // `where` is the operation that called, for the trace of an unexpected exception.
    HRESULT init(Registration procedure, IComponentModel* m, IItemRefList* c, IItemRefList* r,
                 const std::source_location& where = std::source_location::current()) {
        // Opened before the references are taken, so that its factories are released after them on
        // every path. `where` names the Init operation, not `init`, in a trace.
        HostRequest request;
        ComPtr<DDDataModelImpl> self(this);
        HeldArgument<IComponentModel> model(m);
        HeldArgument<IItemRefList> commands(c);
        HeldArgument<IItemRefList> relations(r);
        return guarded([&] { procedure(model.get(), commands.get(), relations.get()); }, where);
    }

    template <class Attrs>
    HRESULT compute(Dispatcher<Attrs> dispatcher, IDDKernel* k, IComponentModel* m, BSTR* n, Attrs** o,
                    Attrs** result, const std::source_location& where = std::source_location::current()) {
        // The slot is checked and cleared before any reference is taken, so a failing dispatcher
        // or builder always leaves the caller a null result.
        if (!result) return E_POINTER;
        *result = nullptr;
        HostRequest request;
        ComPtr<DDDataModelImpl> self(this);
        HeldArgument<IDDKernel> kernel(k);
        HeldArgument<IComponentModel> model(m);
        // Detach moves the dispatcher's reference into the caller's slot. If the dispatcher
        // throws, nothing is assigned and the null stays.
        return guarded([&] { *result = dispatcher(kernel.get(), model.get(), n, o).Detach(); }, where);
    }

    HRESULT valid(IDDKernel* k, IComponentModel* m, VARIANT_BOOL* result) {
        // A null slot is the only failure; with a valid slot the answer is always VARIANT_TRUE and
        // S_OK, whatever the kernel or model.
        if (!result) return E_POINTER;
        // No host request is opened and no host call is made. The references are still taken so
        // this operation holds its arguments as every other operation does.
        ComPtr<DDDataModelImpl> self(this);
        HeldArgument<IDDKernel> kernel(k);
        HeldArgument<IComponentModel> model(m);
        *result = VARIANT_TRUE;
        return S_OK;
    }
};

}  // namespace

HRESULT createDDDataModel(REFIID iid, void** out) {
    // The class object's creation and the interface query for `iid` are left to newInstance.
    return newInstance<DDDataModelImpl>(iid, out);
}

}  // namespace zrk
