#pragma once
// Small COM helpers shared by the frame, the builders and the method bodies: the one check every
// host call goes through, the creation of host objects within a host request, the guard every COM
// entry point runs in, and owners for strings and variants.

#include <windows.h>
#include <oleauto.h>
#include <wrl/client.h>

#include <exception>
#include <new>
#include <source_location>
#include <string_view>
#include <utility>
#include <vector>

namespace zrk {

using Microsoft::WRL::ComPtr;

// A failed host call, carried to the entry point.
struct HostError {
    HRESULT hr;
};

// A fault of the component's own, where no host call failed: an overflow, an index out of range or
// a division by zero in a method body, a value or an argument of a kind the component cannot take,
// a run that gives up. Carried to the entry point as its status, like a failed host call.
struct ComponentFault {
    HRESULT hr;
};

// Every host call's status: negative is a failure and ends the current operation.
inline HRESULT check(HRESULT hr) {
    if (FAILED(hr)) throw HostError{hr};
    return hr;
}

// A host result that the component is about to call into must not be null.
template <class T>
T* need(T* p) {
    if (!p) throw HostError{E_POINTER};
    return p;
}
template <class T>
T* need(const ComPtr<T>& p) {
    return need(p.Get());
}

// Asks an object for another interface; a failed query ends the operation with its status, a
// query that succeeds with null with E_POINTER.
template <class To, class From>
ComPtr<To> query(From* from) {
    ComPtr<To> to;
    check(need(from)->QueryInterface(__uuidof(To), reinterpret_cast<void**>(to.GetAddressOf())));
    need(to);
    return to;
}
template <class To, class From>
ComPtr<To> query(const ComPtr<From>& from) {
    return query<To>(from.Get());
}

// The component's own reference to an object argument (the kernel, the component model, a list),
// taken where a call begins and released where it ends, on every path. It guards against a host
// that lets go of its kernel or model (or a list) while the component is still working with it,
// for example from inside a host call the component is making: the object stays alive until the
// component is done, so the component never meets a freed object.
template <class T>
class HeldArgument {
public:
    explicit HeldArgument(T* argument) : p_(argument) {}
    HeldArgument(const HeldArgument&) = delete;
    HeldArgument& operator=(const HeldArgument&) = delete;

    T* get() const { return p_.Get(); }

private:
    ComPtr<T> p_;
};

// One host request (an operation of DDDataModel that runs a builder or a body, with every request
// the host makes by calling the component again while it runs): the class factories of the host
// classes it has created objects of. The outermost scope on a thread owns them; a nested scope
// shares the outer one's. A factory is fetched the first time its class is needed and released
// when the outermost scope ends, on every path, so that nothing is held from one host request to
// the next.
class HostRequest {
public:
    HostRequest() noexcept;
    ~HostRequest();
    HostRequest(const HostRequest&) = delete;
    HostRequest& operator=(const HostRequest&) = delete;

    // Creates an object of a host class through its factory: the request's own when one is open,
    // otherwise one fetched for this object alone. A failed fetch or creation ends the operation
    // with its status, a null factory or object with E_POINTER.
    static void createObject(const CLSID& clsid, REFIID iid, void** out);

private:
    struct Factory {
        CLSID clsid;
        ComPtr<IClassFactory> factory;
    };
    IClassFactory* factory(const CLSID& clsid);

    bool outermost_;
    std::vector<Factory> factories_;
};

// Creates a host object of the given class through its interface.
template <class T>
ComPtr<T> create(const CLSID& clsid) {
    ComPtr<T> obj;
    HostRequest::createObject(clsid, __uuidof(T), reinterpret_cast<void**>(obj.GetAddressOf()));
    need(obj);
    return obj;
}

// Writes to the debug output that an exception the component does not expect ended an entry point:
// the place where the entry point ran its body, and the exception's own text where it has one.
void traceUnexpected(const std::source_location& where, const char* what) noexcept;

// Runs the body of a COM entry point: no exception ever leaves it. A failed host call and a fault of
// the component's own end it with their status; any other exception with E_UNEXPECTED (and a trace
// in the debug output, naming the entry point that `where` gives: by default the caller).
template <class F>
HRESULT guarded(F&& body, const std::source_location& where = std::source_location::current()) noexcept {
    try {
        body();
        return S_OK;
    } catch (const HostError& e) {
        return e.hr;
    } catch (const ComponentFault& e) {
        return e.hr;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::exception& e) {
        traceUnexpected(where, e.what());
        return E_UNEXPECTED;
    } catch (...) {
        traceUnexpected(where, nullptr);
        return E_UNEXPECTED;
    }
}

// An owned counted string; null and empty are different.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::wstring_view text) : s_(alloc(text)) {}
    Bstr(const wchar_t* text) : s_(text ? alloc(text) : nullptr) {}
    Bstr(const Bstr& o) : s_(o.s_ ? alloc({o.s_, SysStringLen(o.s_)}) : nullptr) {}
    Bstr(Bstr&& o) noexcept : s_(std::exchange(o.s_, nullptr)) {}
    Bstr& operator=(Bstr o) noexcept {
        std::swap(s_, o.s_);
        return *this;
    }
    ~Bstr() { SysFreeString(s_); }

    BSTR get() const { return s_; }
    BSTR* put() {
        SysFreeString(s_);
        s_ = nullptr;
        return &s_;
    }
    // The holder's own slot, for a host call that takes the string by reference: whatever the
    // callee leaves there is owned and freed by this holder.
    BSTR* ref() { return &s_; }
    BSTR detach() { return std::exchange(s_, nullptr); }
    bool null() const { return s_ == nullptr; }
    std::wstring_view view() const { return s_ ? std::wstring_view(s_, SysStringLen(s_)) : std::wstring_view(); }

private:
    static BSTR alloc(std::wstring_view text) {
        BSTR s = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        if (!s) throw std::bad_alloc();
        return s;
    }
    BSTR s_ = nullptr;
};

// An owned VARIANT, cleared on every path.
class Variant {
public:
    Variant() { VariantInit(&v_); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    ~Variant() { VariantClear(&v_); }

    VARIANT* get() { return &v_; }
    const VARIANT* get() const { return &v_; }
    VARIANT* put() {
        VariantClear(&v_);
        return &v_;
    }
    VARIANT* operator->() { return &v_; }
    const VARIANT* operator->() const { return &v_; }

    static void setI2(VARIANT* v, short x) { v->vt = VT_I2, v->iVal = x; }

private:
    VARIANT v_;
};

// Walks a host collection through its standard enumerator (the IDispatch member DISPID_NEWENUM),
// one element at a time, each taken through interface T and handed to f before the next is fetched.
// The enumerator and the current element are held until the walk ends; an element is let go of
// when the next one replaces it.
template <class T, class F>
void forEachElement(IDispatch* list, F&& f) {
    Variant enumerator;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    check(need(list)->Invoke(DISPID_NEWENUM, IID_NULL, 0, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &none,
                             enumerator.get(), nullptr, nullptr));
    if (enumerator->vt != VT_UNKNOWN && enumerator->vt != VT_DISPATCH) throw ComponentFault{DISP_E_TYPEMISMATCH};
    ComPtr<IEnumVARIANT> elements = query<IEnumVARIANT>(enumerator->punkVal);
    ComPtr<T> current;
    for (;;) {
        ComPtr<T> next;
        {
            Variant element;
            ULONG fetched = 0;
            check(elements->Next(1, element.get(), &fetched));
            if (fetched == 0) return;
            if (element->vt != VT_UNKNOWN && element->vt != VT_DISPATCH) throw ComponentFault{DISP_E_TYPEMISMATCH};
            next = query<T>(element->punkVal);
        }
        current.Swap(next);
        next.Reset();  // the element before
        f(current);
    }
}

}  // namespace zrk
