#pragma once
// The host's top-level objects: the component model (item list, diagnostics, method context) and
// the kernel that resolves items.
//
// How the kernel resolves (GetVariable, GetItemArray, GetMethod), as a host would: it makes a fresh
// attribute object of the item's kind, gives it an item reference (name, kind) and asks the
// component to fill it through the data model given to attach() (ComputeVarAttrs,
// ComputeArrayAttrs, ComputeMethodAttrs, ...), with the trace suspended, so the trace shows only
// the kernel call itself. A failure of that Compute call is the kernel call's failure. Without a
// data model the attribute object stays empty. Nothing is cached: each call resolves anew.
//   GetArrayElement(array, index): the element with that index (index converted to a Long; an
//     empty index finds nothing) in the element list the component installed on the array; the
//     element's reference is resolved as above and its item returned. Null when none.
//   GetCollectionMember(collection, name): the member of that name (exact match) in the member
//     list the component installed; its reference resolved and its item returned. Null when none.
// Fixtures replace that for chosen names (array and collection names are those of the attribute
// object's item reference):
//   missing(name)                        GetVariable/GetItemArray/GetMethod give null
//   missingElement(array, index)         GetArrayElement gives null
//   setElement(array, index, target, kind)  the element leads to item `target` of `kind`
//   elementNotCollection(array, index)   the element leads to a variable item (no collection view)
//   missingMember(collection, member)    GetCollectionMember gives null
//   setMember(collection, member, target, kind)  the member leads to item `target` of `kind`
//   memberOfKind(collection, member, kind)  the member leads to its own target resolved as `kind`
//   setValue(variable, value)            the variable's IVarAttrs.GetValue gives `value`
//   setValues(variable, {v1, v2, ...})   successive reads of the variable's value (GetValue on any
//                                        object the kernel hands out for it) give v1, v2, ... in
//                                        turn, the last one repeating

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "recording_host/arrays.h"
#include "recording_host/commands.h"
#include "recording_host/items.h"
#include "recording_host/menus.h"
#include "recording_host/methods.h"
#include "recording_host/relations.h"
#include "recording_host/variables.h"

namespace hosttest {

// The component model the component receives as ComponentModel.
class ComponentModelObj final : public HostDual<IComponentModel> {
public:
    ComponentModelObj();
    const char* className() const override { return "ComponentModel"; }

    Held<ItemListObj> items;
    Held<DiagnosticsObj> diagnostics;
    Held<MethodContextObj> context;  // the one context GetMethodContext gives for every run
    std::vector<std::wstring> contextRequests;  // the method names GetMethodContext was asked for

    HOST_RESERVED(IComponentModel, 1)
    HOST_RESERVED(IComponentModel, 2)
    HOST_RESERVED(IComponentModel, 3)
    HRESULT STDMETHODCALLTYPE GetMethodContext(IDDItem** obj, BSTR* methodName, IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE GetItems(IDDItemList** result) override;
    HRESULT STDMETHODCALLTYPE GetDiagnostics(IDiagnostics** result) override;
};

// A new, empty attribute object of an item kind (null for an unknown kind).
Held<IDispatch> makeAttrsOfKind(long kind);
// The attribute object behind an interface pointer to it, to its item or to its array or variable
// view (null for other objects).
AttrsCore* attrsOf(IUnknown* p);

// Asks the component to fill `attrs` as the item `name`, through the Compute operation of the
// attribute object's kind (editdisplay: ComputeEditDisplayAttrs). The component's status.
HRESULT computeAttrs(IDDDataModel* model, IDDKernel* kernel, IComponentModel* componentModel,
                     std::wstring_view name, AttrsCore& attrs);

// The operations of IDDKernel that the component never calls, shared by every kernel of the test
// host; a kernel derives from this and implements the five the component uses.
class KernelSlots : public HostDual<IDDKernel> {
public:
    HOST_RESERVED(IDDKernel, 1)
    HOST_RESERVED(IDDKernel, 2)
    HOST_RESERVED(IDDKernel, 3)
    HOST_RESERVED(IDDKernel, 4)
    HOST_RESERVED(IDDKernel, 5)
    HOST_RESERVED(IDDKernel, 6)
    HOST_RESERVED(IDDKernel, 7)
    HOST_RESERVED(IDDKernel, 8)
    HOST_RESERVED(IDDKernel, 9)
    HOST_RESERVED(IDDKernel, 10)
    HOST_RESERVED(IDDKernel, 11)
    HOST_RESERVED(IDDKernel, 12)
    HOST_RESERVED(IDDKernel, 13)
    HOST_RESERVED(IDDKernel, 14)
    HOST_RESERVED(IDDKernel, 15)
    HOST_RESERVED(IDDKernel, 16)
    HOST_RESERVED(IDDKernel, 17)
    HOST_RESERVED(IDDKernel, 18)
    HOST_RESERVED(IDDKernel, 19)
    HOST_RESERVED(IDDKernel, 20)
    HOST_RESERVED(IDDKernel, 21)
    HOST_RESERVED(IDDKernel, 22)
    HOST_RESERVED(IDDKernel, 25)
    HOST_RESERVED(IDDKernel, 26)
    HOST_RESERVED(IDDKernel, 27)
    HOST_RESERVED(IDDKernel, 28)
    HOST_RESERVED(IDDKernel, 29)
    HOST_RESERVED(IDDKernel, 30)
    HOST_RESERVED(IDDKernel, 31)
    HOST_RESERVED(IDDKernel, 32)
    HOST_RESERVED(IDDKernel, 35)
    HOST_RESERVED(IDDKernel, 36)
    HOST_RESERVED(IDDKernel, 37)
};

class KernelObj final : public KernelSlots {
public:
    const char* className() const override { return "Kernel"; }

    // Where the kernel sends its questions: the component's data model and the component model
    // passed along with them (both may be null).
    void attach(IDDDataModel* model, IComponentModel* componentModel);

    void missing(std::wstring_view name);
    void missingElement(std::wstring_view array, long index);
    void setElement(std::wstring_view array, long index, std::wstring_view target, long kind);
    void elementNotCollection(std::wstring_view array, long index);
    void missingMember(std::wstring_view collection, std::wstring_view member);
    void setMember(std::wstring_view collection, std::wstring_view member, std::wstring_view target, long kind);
    void memberOfKind(std::wstring_view collection, std::wstring_view member, long kind);
    void setValue(std::wstring_view variable, const VARIANT& value);
    void setValues(std::wstring_view variable, std::vector<Var> values);
    void clearFixtures();

    // Resolves an item as described above: its attribute object, or null (missing, or an unknown
    // kind). The status of the Compute call in *hr.
    Held<IDispatch> resolve(std::wstring_view name, long kind, HRESULT* hr);

    HRESULT STDMETHODCALLTYPE GetVariable(IItemRef** ref, IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE GetItemArray(IItemRef** ref, IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE GetArrayElement(IArrayAttrs** array, VARIANT* index, IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE GetCollectionMember(ICollectionAttrs** collection, VARIANT* memberName,
                                                  IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE GetMethod(IItemRef** ref, IDispatch** result) override;

private:
    struct Target {
        bool missing = false;
        bool notCollection = false;
        std::wstring name;
        long kind = -1;  // -1: the target the component set, resolved as kind `asKind`
        long asKind = -1;
    };
    HRESULT lookUp(IItemRef** ref, long kind, IDispatch** result);
    // The item of a target: resolved, as its kind's attribute object, and handed out.
    HRESULT giveItem(const std::wstring& name, long kind, IDispatch** result);

    Held<IDDDataModel> model_;
    Held<IComponentModel> componentModel_;
    // The component model the kernel hands the component while it resolves an item, so that what the
    // item's own build reports stays out of the request being served (and is dropped).
    Held<ComponentModelObj> resolutionModel_;
    std::set<std::wstring> missing_;
    std::map<std::pair<std::wstring, long>, Target> elements_;
    std::map<std::pair<std::wstring, std::wstring>, Target> members_;
    std::map<std::wstring, std::shared_ptr<ValueReads>> values_;
    int depth_ = 0;
};

}  // namespace hosttest
