#pragma once
// Host objects: reference counting with "held by the host" accounting, the registry of live host
// objects, the host-side smart pointer Held<T>, and the COM base classes of every host class.
//
// Accounting. Every host object counts its COM references (refs) and, separately, how many of them
// the host itself holds (held): a Held<T> that points at a host object counts one on it. What the
// component still holds is refs - held; outstanding() adds that up over every live host object.
// After each top-level call into the component it must be 0.
//
// Costs. Finding the host object behind a pointer or by its serial, counting a hold and following
// a pending Held are O(1) and allocate nothing; the registry is as large as the most objects alive
// at once, however many there have been.

#include <windows.h>
#include <oleauto.h>

#include <ZRKHartComps.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace hosttest {

class AttrsCore;

class HostObject {
public:
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;
    virtual ~HostObject();

    // The object's IUnknown identity (what QueryInterface(IID_IUnknown) returns).
    virtual IUnknown* identity() = 0;
    // The host class name shown in "new CLASS" lines ("VarAttrs"), or a descriptive name for objects
    // of classes that only the host makes ("VarType", "Item", "ComponentModel").
    virtual const char* className() const = 0;

    long refs() const { return refs_; }
    long held() const { return held_; }
    // The most references the component held at once (refs - held at an AddRef) since resetPeak().
    long peak() const { return peak_; }
    void resetPeak() { peak_ = refs_ - held_; }
    // Unique for the life of the process, never 0: the object's creation number (1, 2, ...) in the
    // low 32 bits and its place in the registry in the high ones.
    std::uint64_t serial() const { return serial_; }
    bool registered() const { return registered_; }

    ULONG addRef();
    ULONG release();

    // Answer of IDispatch::Invoke(DISPID_NEWENUM): an enumerator (IEnumVARIANT), or a failure.
    virtual HRESULT newEnum(IUnknown** result);
    // Further interfaces the object answers besides IUnknown, IDispatch and its own.
    virtual void* queryExtra(REFIID) { return nullptr; }
    // The attribute object that this object is or is a part of (an attribute object's item, an
    // array's view); null for other objects.
    virtual AttrsCore* attrsCore() { return nullptr; }

    // Enters the object (and its parts) into the registry of live host objects.
    virtual void registerAll();

protected:
    HostObject();
    // Makes `part` share this object's lifetime: both live while either has a reference.
    void adoptPart(HostObject* part);

private:
    friend void holdSerial(std::uint64_t, long);
    long refs_ = 0;
    long held_ = 0;
    long peak_ = 0;
    long life_ = 0;       // on the owner: references to it and its parts
    long heldTotal_ = 0;  // on the owner: host-held references to it and its parts
    HostObject* owner_ = this;
    std::uint64_t serial_;
    bool registered_ = false;
};

// QueryInterface with this identifier answers, for a registered host object only, the HostObject
// itself, without a new reference: how the registry recognises its objects behind any interface
// pointer. No other object knows it.
// {6F1D7C52-3B0A-4E8B-9C61-2A57E4D0B913}
inline constexpr IID kIidHostObject = {0x6F1D7C52, 0x3B0A, 0x4E8B, {0x9C, 0x61, 0x2A, 0x57, 0xE4, 0xD0, 0xB9, 0x13}};

// While one exists, the host itself is at work (a host operation's body, a creation, a test's
// own query): the queries it makes of host objects are none of the component's (see
// Trace::nullAt).
class HostSide {
public:
    HostSide();
    ~HostSide();
    HostSide(const HostSide&) = delete;
    HostSide& operator=(const HostSide&) = delete;
};
bool onHostSide();
// Whether the component's QueryInterface of `self` is the object result to answer null (counts it).
bool answersNull(HostObject* self);

// Registry of live host objects.
HostObject* findHost(IUnknown* any);             // by any interface pointer of the object; null if foreign
HostObject* findHostBySerial(std::uint64_t serial);
std::uint64_t hostSerial(IUnknown* any);         // 0 for null or a foreign object
void holdSerial(std::uint64_t serial, long delta);
void syncPendingHelds();

// The host object behind an interface pointer, as its implementation class (null if the pointer is
// null, foreign or of another class). A final class is checked by its type alone, which costs
// less than a dynamic_cast.
template <class T>
T* hostCast(IUnknown* p) {
    HostObject* h = findHost(p);
    if constexpr (std::is_final_v<T> && std::is_base_of_v<HostObject, T>)
        return h && typeid(*h) == typeid(T) ? static_cast<T*>(h) : nullptr;
    else
        return dynamic_cast<T*>(h);
}

// Sum over live host objects of (refs - held): the references the component still holds.
long outstanding();
// Number of live host objects (parts such as an attribute object's item included).
long liveObjects();
// One line per live host object whose refs differ from held: "#K CLASS refs R held H" (for
// messages of failed accounting checks).
std::string accountReport();

class HeldBase {
public:
    virtual void sync() const = 0;

protected:
    ~HeldBase() = default;
    void markPending() const;
    void unmarkPending() const;
    mutable bool pending_ = false;

private:
    // The list of pending Helds (those whose pointer a callee may have changed).
    mutable const HeldBase* prevPending_ = nullptr;
    mutable const HeldBase* nextPending_ = nullptr;
};

// The host's own reference to an object: AddRef/Release plus the "held by host" count on a host
// object. Works for foreign objects too (then it is a plain smart pointer).
//   Held<IVarAttrs> obj = makeVarAttrs().as<IVarAttrs>();
//   dm->ComputeVarAttrs(k, m, &name, obj.inout(), result.out());
// inout() hands the callee the address of the pointer for a by-reference argument that it may
// replace; out() for a result that it stores. The accounting follows the pointer on the next use of
// the Held or at the next outstanding().
template <class T>
class Held final : public HeldBase {
public:
    Held() = default;
    Held(std::nullptr_t) {}
    // Takes a new reference to p.
    explicit Held(T* p) : p_(p) {
        if (p_) {
            p_->AddRef();
            acct_ = serialOf(p_);
            holdSerial(acct_, 1);
        }
    }
    // Takes over a reference that the caller already owns.
    static Held adopt(T* p) {
        Held h;
        h.p_ = p;
        h.acct_ = serialOf(p);
        holdSerial(h.acct_, 1);
        return h;
    }
    Held(const Held& o) : Held(o.get()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Held(const Held<U>& o) : Held(static_cast<T*>(o.get())) {}
    Held(Held&& o) noexcept {
        o.sync();
        p_ = std::exchange(o.p_, nullptr);
        acct_ = std::exchange(o.acct_, 0);
    }
    Held& operator=(Held o) noexcept {
        sync();
        o.sync();
        std::swap(p_, o.p_);
        std::swap(acct_, o.acct_);
        return *this;
    }
    ~Held() { reset(); }

    T* get() const {
        sync();
        return p_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() {
        sync();
        if (T* p = std::exchange(p_, nullptr)) {
            holdSerial(std::exchange(acct_, 0), -1);
            p->Release();
        }
    }
    // For a result the callee stores: releases the current object first.
    T** out() {
        reset();
        markPending();
        return &p_;
    }
    // For a by-reference argument the callee may replace.
    T** inout() {
        sync();
        markPending();
        return &p_;
    }
    // The same object through another interface (QueryInterface); empty if it has none.
    template <class U>
    Held<U> as() const {
        Held<U> r;
        HostSide host;
        if (T* p = get()) {
            U* u = nullptr;
            if (SUCCEEDED(p->QueryInterface(__uuidof(U), reinterpret_cast<void**>(&u))) && u)
                r = Held<U>::adopt(u);
        }
        return r;
    }
    // The host object behind the pointer as its implementation class.
    template <class U>
    U* host() const {
        return hostCast<U>(get());
    }

    void sync() const override {
        if (!pending_) return;
        unmarkPending();
        std::uint64_t now = serialOf(p_);
        if (now != acct_) {
            holdSerial(acct_, -1);
            holdSerial(now, 1);
            acct_ = now;
        }
    }

private:
    static std::uint64_t serialOf(T* p) {
        if (!p) return 0;
        if constexpr (std::is_base_of_v<HostObject, T>)
            return static_cast<HostObject*>(p)->serial();
        else
            return hostSerial(p);
    }
    mutable T* p_ = nullptr;
    mutable std::uint64_t acct_ = 0;
};

// Makes a host object of class T, entered into the registry, held by the host.
template <class T, class... A>
Held<T> make(A&&... args) {
    T* p = new T(std::forward<A>(args)...);
    p->registerAll();
    return Held<T>(p);
}

// COM base of a host class with one interface Itf.
template <class Itf>
class HostCom : public Itf, public HostObject {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        void* p = nullptr;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, __uuidof(Itf)))
            p = static_cast<Itf*>(this);
        else if (std::is_base_of_v<IDispatch, Itf> && IsEqualIID(iid, IID_IDispatch))
            p = static_cast<Itf*>(this);
        else if (IsEqualIID(iid, kIidHostObject)) {
            if (!registered()) return E_NOINTERFACE;
            *out = static_cast<HostObject*>(this);
            return S_OK;
        } else
            p = queryExtra(iid);
        if (!p) return E_NOINTERFACE;
        if (answersNull(this)) return S_OK;  // success with null: the fault injection's (trace.h)
        addRef();
        *out = p;
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return addRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return release(); }
    IUnknown* identity() override { return static_cast<Itf*>(this); }
};

// IDispatch::Invoke of a host object: DISPID_NEWENUM reaches newEnum(); every other member is
// unknown. Recorded as a host call.
HRESULT invokeMember(HostObject* self, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result);

// COM base of a host class with one dual interface: IDispatch answers DISPID_NEWENUM only.
template <class Itf>
class HostDual : public HostCom<Itf> {
public:
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info) *info = nullptr;
        return DISP_E_BADINDEX;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO*, UINT*) override {
        return invokeMember(this, id, flags, params, result);
    }
};

}  // namespace hosttest
