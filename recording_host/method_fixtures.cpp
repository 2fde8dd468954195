/*
 * Implements the two method-body fixtures. BareItemObj gives its item reference but answers every
 * attribute-view request with null. ElementKernelObj builds a fresh named array attribute object
 * for each GetItemArray and hands out the one `element` for every array index. Every operation
 * goes through call, so the trace records it under the same operation names the host's own items
 * and kernel use.
 */
#include "recording_host/method_fixtures.h"

#include "recording_host/factories.h"

namespace hosttest {

// The reference is made once, here, and every GetItemRef hands out this same object.
BareItemObj::BareItemObj(std::wstring_view name, long kind) : ref(make<ItemRefObj>(name, kind)) {}

HRESULT BareItemObj::GetItemRef(IItemRef** result) {
    return call(this, "IDDItem.GetItemRef", [&] { return give(result, ref); }, out(result));
}

HRESULT BareItemObj::GetVarAttrs(IDispatch** result) {
    // Gives a null view rather than failing, which lets the component see an item that has no
    // attribute object.
    return call(this, "IDDItem.GetVarAttrs", [&] { return give(result, static_cast<IDispatch*>(nullptr)); },
                out(result));
}

HRESULT BareItemObj::GetMethodAttrs(IDispatch** result) {
    return call(this, "IDDItem.GetMethodAttrs", [&] { return give(result, static_cast<IDispatch*>(nullptr)); },
                out(result));
}

HRESULT BareItemObj::GetArrayAttrs(IArrayAttrs** result) {
    return call(this, "IDDItem.GetArrayAttrs", [&] { return give(result, static_cast<IArrayAttrs*>(nullptr)); },
                out(result));
}

HRESULT BareItemObj::GetCollectionAttrs(ICollectionAttrs** result) {
    return call(
        this, "IDDItem.GetCollectionAttrs", [&] { return give(result, static_cast<ICollectionAttrs*>(nullptr)); },
        out(result));
}

HRESULT ElementKernelObj::GetVariable(IItemRef** ref, IDispatch** result) {
    return call(this, "IDDKernel.GetVariable", [&] { return give(result, static_cast<IDispatch*>(nullptr)); }, ref,
                out(result));
}

HRESULT ElementKernelObj::GetItemArray(IItemRef** ref, IDispatch** result) {
    return call(
        this, "IDDKernel.GetItemArray",
        [&]() -> HRESULT {
            // A null ref fails with E_POINTER before any array object is made.
            if (!ref) return E_POINTER;
            // A new array object is made on each call and named from the reference, so two calls
            // never share state.
            Held<ArrayAttrsObj> array = makeArrayAttrs(refInfo(*ref).name);
            // The cast goes through IArrayAttrs, so the IDispatch handed out is the array
            // interface itself.
            return give(result, static_cast<IDispatch*>(static_cast<IArrayAttrs*>(array.get())));
        },
        ref, out(result));
}

HRESULT ElementKernelObj::GetArrayElement(IArrayAttrs** array, VARIANT* index, IDispatch** result) {
    // Gives `element` whatever the array and index are; this is null until a test sets it.
    return call(this, "IDDKernel.GetArrayElement", [&] { return give(result, element); }, array, index, out(result));
}

HRESULT ElementKernelObj::GetCollectionMember(ICollectionAttrs** collection, VARIANT* memberName, IDispatch** result) {
    return call(
        this, "IDDKernel.GetCollectionMember", [&] { return give(result, static_cast<IDispatch*>(nullptr)); },
        collection, memberName, out(result));
}

HRESULT ElementKernelObj::GetMethod(IItemRef** ref, IDispatch** result) {
    return call(this, "IDDKernel.GetMethod", [&] { return give(result, static_cast<IDispatch*>(nullptr)); }, ref,
                out(result));
}

}  // namespace hosttest
