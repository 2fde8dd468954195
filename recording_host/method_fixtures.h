#pragma once
// Fixtures of method-body tests that the host's kernel fixtures do not offer: a host item that
// claims a kind but gives no attribute view (a collection element without collection attributes),
// and a kernel that leads a member reference to such an element.

#include <string_view>

#include "recording_host/kernel.h"

namespace hosttest {

// A host item ("Item") whose item reference has the given name and kind, and whose attribute views
// (GetVarAttrs, GetMethodAttrs, GetArrayAttrs, GetCollectionAttrs) are all null.
class BareItemObj final : public ItemSlots {
public:
    BareItemObj(std::wstring_view name, long kind);
    const char* className() const override { return "Item"; }
    Held<ItemRefObj> ref;

    HRESULT STDMETHODCALLTYPE GetItemRef(IItemRef** result) override;
    HRESULT STDMETHODCALLTYPE GetVarAttrs(IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE GetMethodAttrs(IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE GetArrayAttrs(IArrayAttrs** result) override;
    HRESULT STDMETHODCALLTYPE GetCollectionAttrs(ICollectionAttrs** result) override;
};

// A kernel ("Kernel") for one member reference: GetItemArray gives a fresh array attribute object
// named as the reference asks, GetArrayElement gives `element` for every index, GetCollectionMember,
// GetVariable and GetMethod give null. Recorded like the host's kernel.
class ElementKernelObj final : public KernelSlots {
public:
    const char* className() const override { return "Kernel"; }
    Held<IDispatch> element;

    HRESULT STDMETHODCALLTYPE GetVariable(IItemRef** ref, IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE GetItemArray(IItemRef** ref, IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE GetArrayElement(IArrayAttrs** array, VARIANT* index, IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE GetCollectionMember(ICollectionAttrs** collection, VARIANT* memberName,
                                                  IDispatch** result) override;
    HRESULT STDMETHODCALLTYPE GetMethod(IItemRef** ref, IDispatch** result) override;
};

}  // namespace hosttest
