#pragma once
// What the in-process server shares between its objects: the count of live objects and locks
// (for unloading), the module's own handle, reference counting and the dispatch half of the two
// dual interfaces, answered from the host's component library.

#include <windows.h>
#include <oleauto.h>

#include <atomic>
#include <new>
#include <utility>

#include "frame/com.h"

namespace zrk {

void objectCreated();
void objectDestroyed();
void lockServer(bool lock);
bool serverInUse();

// The handle of the file this code is linked into.
HMODULE thisModule();

// The type description of an interface of the host's component library, with a reference of the
// caller's own. Each description is loaded on first use and kept, so that a late-bound client
// does not pay for the library's look-up and parsing on every call; a failed load is not kept.
// Where a library cannot be loaded (not registered), its status is the failure.
HRESULT hostTypeInfo(REFIID iid, ITypeInfo** info);
// Lets go of the kept type descriptions. The module calls it when it answers that it may be
// unloaded, never while the loader runs its detach.
void releaseHostTypeInfos();

// The dispatch half of a dual interface: the host's arguments are checked before the platform's
// helpers read them, then the call goes through the interface's type description.
HRESULT dispatchIDsOfNames(REFIID iid, REFIID riid, LPOLESTR* names, UINT count, DISPID* ids);
HRESULT dispatchInvoke(void* object, REFIID iid, DISPID id, REFIID riid, WORD flags, DISPPARAMS* params,
                       VARIANT* result, EXCEPINFO* excep, UINT* argErr);

// Reference counting and the server's object count for a class with one primary interface.
template <class Primary>
class ComObject : public Primary {
public:
    ComObject() { objectCreated(); }
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;
    virtual ~ComObject() { objectDestroyed(); }

    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override {
        ULONG left = --refs_;
        if (left == 0) delete this;
        return left;
    }

private:
    std::atomic<ULONG> refs_{1};
};

// A new object of one of the component's own classes, handed out through the interface asked for.
// The creator's reference goes once the query has taken its own, so that an object asked for an
// interface it does not have is gone again at once.
template <class T, class... Args>
HRESULT newInstance(REFIID iid, void** out, Args&&... args) {
    if (!out) return E_POINTER;
    *out = nullptr;
    T* object = new (std::nothrow) T(std::forward<Args>(args)...);
    if (!object) return E_OUTOFMEMORY;
    HRESULT hr = object->QueryInterface(iid, out);
    object->Release();
    return hr;
}

// IDispatch of a dual interface of the host's component library, through its type description,
// so that a dispatch call reaches the same operation as a call through the table.
template <class Interface>
class DualObject : public ComObject<Interface> {
public:
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
        if (!info) return E_POINTER;
        *info = nullptr;
        if (index != 0) return DISP_E_BADINDEX;
        return hostTypeInfo(__uuidof(Interface), info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        return dispatchIDsOfNames(__uuidof(Interface), riid, names, count, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* excep, UINT* argErr) override {
        return dispatchInvoke(static_cast<Interface*>(this), __uuidof(Interface), id, riid, flags, params, result,
                              excep, argErr);
    }

protected:
    // Answers IUnknown, IDispatch, the class's default interface and its host interface.
    HRESULT queryDual(REFIID iid, const IID& defaultIid, void** out) {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, defaultIid) ||
            IsEqualIID(iid, __uuidof(Interface))) {
            *out = static_cast<Interface*>(this);
            this->AddRef();
            return S_OK;
        }
        return E_NOINTERFACE;
    }
};

}  // namespace zrk
