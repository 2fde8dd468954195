#pragma once
// The one ordered trace of host calls, object numbering, fault injection, and the recording of a
// host operation.
//
// Line forms:
//   new CLASS -> #K                       the component created a host object of class CLASS
//   #K INTERFACE.OPERATION(ARGS)          a call on host object #K
//   #K INTERFACE.OPERATION(ARGS) -> R     ... with its result R
//   ... failed 0x80004005                 the call (or creation) returned a failure status instead
//   # TEXT                                a note of the host's own (not a call)
// Arguments are separated by ", "; a by-reference argument shows the value it points to (a null
// address: nullptr). Values are written as values.h describes. #K numbers objects by their first
// appearance in the trace since the last clear(), starting at #1.
// The enumeration that the component reaches through IDispatch::Invoke is the line
//   #K IDispatch.Invoke(DISPID_NEWENUM) -> #M
// and the enumerator's calls are lines such as "#M IEnumVARIANT.Next(1) -> VT_DISPATCH #N" (no
// element left: "-> none").
//
// Every host call the component makes counts (creations included); QueryInterface, AddRef and
// Release never do. While the trace is suspended (the kernel asking the component itself), nothing
// is recorded, counted, numbered or failed.
//
// An exception the component does not expect: the n-th host call can throw HostThrow instead of
// answering (throwAt). It reaches the component only where the component's code is part of the
// same program (a test linking zrk_core and creating its objects there): an exception does not
// cross from the program into the DLL on every platform.
//
// Null results: besides failing a call, the injection can make the n-th object result answer
// success with a null object. An object result is a non-null object that the host hands the
// component: an interface result of a host call, an object in a Variant result, each element an
// enumerator hands out, an object a class factory creates, and a host object (a class factory
// included) that a QueryInterface of the component's answers. They are counted apart from the
// calls, so the call counts stay as they are. A nulled call's line shows null for the object
// ("#4 IDDItem.GetItemRef() -> null", "new ItemRef -> null"); a nulled QueryInterface, which is no
// host call, leaves the note "# #K QueryInterface -> null".
//
// Where the lines go: by default the trace keeps them (lines(), text()). With a sink (setSink), each
// line goes to the sink as it is made and is not kept, so a long run needs no memory for its lines.
// With text off (setText(false)), no line is made at all: calls and creations are counted and
// failures injected as usual, but no text is formatted and no object is numbered.

#include <windows.h>
#include <oleauto.h>

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "recording_host/object.h"
#include "recording_host/values.h"

namespace hosttest {

// What a host call throws after Trace::throwAt: "thrown by the host at its call N".
struct HostThrow : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Trace {
public:
    using Sink = std::function<void(const std::string& line)>;

    const std::vector<std::string>& lines() const { return lines_; }
    // Empties the trace, restarts #K numbering and the call and creation counts, and drops what
    // watchReferences watches or saw, the count of object results and the last one made null. A
    // pending failAt, nullAt or crashAt, the sink and the text setting stay.
    void clear();
    // The lines joined with '\n'.
    std::string text() const;
    // The n-th host call from now (1-based) returns hr and does nothing else; 0 disables.
    void failAt(int n, HRESULT hr);
    // The n-th object result from now (1-based) answers success with a null object; 0 disables.
    void nullAt(int n) { nullIn_ = n > 0 ? n : 0; }
    // The n-th host call from now (1-based) reads address 0 instead: the process crashes within
    // the component's request, for the checks that a crash fails its program; 0 disables.
    void crashAt(int n) { crashIn_ = n > 0 ? n : 0; }
    // The n-th host call from now (1-based) throws HostThrow and does nothing else; 0 disables.
    void throwAt(int n) { throwIn_ = n > 0 ? n : 0; }
    // Object results counted since the last clear().
    int objectResults() const { return objects_; }
    // The line (or note) of the last answer made null since the last clear(); empty if none.
    const std::string& nulled() const { return nulled_; }
    // Host calls counted since the last clear() (creations included).
    int calls() const { return calls_; }
    // Host objects the component created since the last clear().
    int creations() const { return creations_; }
    // Lines go to `sink` instead of being kept; an empty sink keeps them again.
    void setSink(Sink sink) { sink_ = std::move(sink); }
    // Whether lines are made at all (default true).
    void setText(bool on) { text_ = on; }
    bool writing() const { return text_; }
    // The number K of an object (#K), assigned at first sight; 0 for null. Identity is the
    // object's IUnknown.
    int id(IUnknown* p);
    // "#K" or "null".
    std::string ref(IUnknown* p);
    // A host object has gone: its number is kept no longer (and never given again).
    void forget(std::uint64_t serial) { ids_.erase({1, static_cast<std::uintptr_t>(serial)}); }
    // The host lets go of an object of the component (p, still alive): its number is kept no
    // longer. The component's objects are known by address only, and the trace holds no reference
    // to them (that would change the component's accounting), so without this an object the
    // component makes later at the same address would show the old number.
    void released(IUnknown* p);

    // While one exists, nothing is recorded or counted.
    class Suspend {
    public:
        Suspend();
        ~Suspend();
        Suspend(const Suspend&) = delete;
        Suspend& operator=(const Suspend&) = delete;
    };
    bool suspended() const { return suspend_ > 0; }

    // References at every host call: after watchReferences(objects, classes), each host call the
    // component makes (a creation included) records, before it does anything, how many references
    // the component holds then (refs - held) on each watched object: the objects given, in their
    // order, then each host object of one of `classes` (class names, "EnumValue") that comes into
    // being from then on, whoever makes it, in that order. referencesSeen() gives one sample per
    // call, in call order, with the call's trace line (empty while text is off); watchedByClass()
    // the class of each object watched by its class, and whether the component created it in a
    // host call that the trace counted (not the host, nor the component while the host asks it
    // something of its own). Tells what the component holds on its arguments and on the objects
    // it makes or is given, call by call, while a request runs.
    struct ReferenceSample {
        std::string call;
        std::vector<long> held;
    };
    struct WatchedObject {
        std::string className;
        bool byComponent;
    };
    void watchReferences(const std::vector<HostObject*>& objects, const std::vector<std::string>& classes = {});
    const std::vector<ReferenceSample>& referencesSeen() const { return seen_; }
    const std::vector<WatchedObject>& watchedByClass() const { return classesSeen_; }
    // A host object has come into being (HostObject::registerAll).
    void registered(HostObject* object);
    // For each of the objects given to watchReferences, the most references the component held on
    // it at once since then: what a request that makes no host call held. (A Held the host itself
    // takes on the object meanwhile counts for an instant too, so it tells only of a request
    // during which the host runs nothing of its own on the object.)
    std::vector<long> referencesPeak() const;

    // Counts one host call; true when it is the one to fail (its status in *hr). Throws HostThrow
    // when it is the one to throw.
    bool count(HRESULT* hr);
    // Counts one object result (none while suspended or on the host's side); true when it is the
    // one to answer null.
    bool countObject();
    // Remembers the line of the answer made null.
    void nulledAs(std::string line) { nulled_ = std::move(line); }
    // Counts one creation (also counted as a call by count()): the objects that came into being
    // since that call was counted are the component's.
    void created();
    // Keeps the line or hands it to the sink; nothing while text is off. The line of a call or a
    // creation (it names the innermost watched call still without a line).
    void emit(std::string line);
    // The line "# TEXT" (not counted; nothing while suspended or while text is off).
    void note(const std::string& text);

private:
    std::vector<std::string> lines_;
    std::map<std::pair<int, std::uintptr_t>, int> ids_;
    Sink sink_;
    bool text_ = true;
    int next_ = 0;
    int calls_ = 0;
    int creations_ = 0;
    int failIn_ = 0;
    HRESULT failWith_ = S_OK;
    int crashIn_ = 0;
    int suspend_ = 0;
    int objects_ = 0;
    int nullIn_ = 0;
    int throwIn_ = 0;
    std::string nulled_;
    std::vector<std::uint64_t> watched_;
    size_t watchedGiven_ = 0;
    std::vector<std::string> watchedClasses_;
    std::vector<WatchedObject> classesSeen_;
    size_t seenAtCount_ = 0;  // classesSeen_.size() when the last call was counted
    std::vector<ReferenceSample> seen_;
    std::vector<size_t> unnamed_;  // samples whose call's line is still to come, innermost last
    void keep(std::string line);
};

Trace& trace();

// ---- argument wrappers for call() ----

// A Boolean argument by value (VARIANT_BOOL is a short on this platform).
struct Bool {
    VARIANT_BOOL v;
};
// A result written through p, shown after " -> ".
template <class T>
struct Out {
    T* p;
};
template <class T>
Out<T> out(T* p) {
    return {p};
}
// A Boolean result.
struct OutBool {
    VARIANT_BOOL* p;
};
// The member id DISPID_NEWENUM of an IDispatch::Invoke line.
struct DispIdNewEnum {};
// The elements an enumerator's Next handed out.
struct OutElements {
    VARIANT* items;
    ULONG* fetched;
};

namespace detail {

inline void put(std::string& s, long v) { s += std::to_string(v); }
inline void put(std::string& s, int v) { s += std::to_string(v); }
inline void put(std::string& s, unsigned long v) { s += std::to_string(v); }
inline void put(std::string& s, unsigned int v) { s += std::to_string(v); }
inline void put(std::string& s, short v) { s += std::to_string(v); }
inline void put(std::string& s, unsigned char v) { s += std::to_string(v); }
inline void put(std::string& s, float v) { s += number(v); }
inline void put(std::string& s, double v) { s += number(v); }
inline void put(std::string& s, Bool b) { s += boolText(b.v); }
inline void put(std::string& s, wchar_t* b) { s += quoteBstr(b); }
inline void put(std::string& s, const VARIANT& v) { s += variantText(v); }
inline void put(std::string& s, DispIdNewEnum) { s += "DISPID_NEWENUM"; }
template <class I, class = std::enable_if_t<std::is_base_of_v<IUnknown, I>>>
void put(std::string& s, I* p) {
    s += trace().ref(p);
}
// By-reference arguments: the value pointed to.
template <class T>
void put(std::string& s, T** pp) {
    if (!pp)
        s += "nullptr";
    else
        put(s, *pp);
}
inline void put(std::string& s, long* p) {
    if (!p) s += "nullptr"; else put(s, *p);
}
inline void put(std::string& s, short* p) {
    if (!p) s += "nullptr"; else put(s, *p);
}
inline void put(std::string& s, VARIANT* p) {
    if (!p) s += "nullptr"; else put(s, *p);
}

template <class T>
struct IsResult : std::false_type {};
template <class T>
struct IsResult<Out<T>> : std::true_type {};
template <>
struct IsResult<OutBool> : std::true_type {};
template <>
struct IsResult<OutElements> : std::true_type {};

template <class A>
void putArg(std::string& s, bool& first, const A& a) {
    if constexpr (!IsResult<A>::value) {
        if (!first) s += ", ";
        first = false;
        put(s, a);
    }
}

template <class T>
void putResult(std::string& s, const Out<T>& o) {
    s += " -> ";
    if (!o.p)
        s += "nullptr";
    else
        put(s, *o.p);
}
inline void putResult(std::string& s, const OutBool& o) {
    s += " -> ";
    s += o.p ? boolText(*o.p) : "nullptr";
}
void putResult(std::string& s, const OutElements& o);
template <class A>
void putResult(std::string&, const A&) {}

// Clears the result of a call that failed by injection, as COM expects of a failure.
template <class T>
void clearResult(const Out<T>& o) {
    if (!o.p) return;
    if constexpr (std::is_pointer_v<T>)
        *o.p = nullptr;
    else if constexpr (std::is_same_v<T, VARIANT>)
        VariantInit(o.p);
    else
        *o.p = T{};
}
inline void clearResult(const OutBool& o) {
    if (o.p) *o.p = VARIANT_FALSE;
}
inline void clearResult(const OutElements& o) {
    if (o.fetched) *o.fetched = 0;
}
template <class A>
void clearResult(const A&) {}

// An object result in *slot: counted, and released and made null when it is the one to answer
// null. True when it was.
bool nullObject(IUnknown** slot);
inline bool nullVariantObject(VARIANT* v) {
    if (v->vt != VT_DISPATCH && v->vt != VT_UNKNOWN) return false;
    return nullObject(&v->punkVal);
}

// The object results of a call that succeeded (see Trace::nullAt).
template <class T>
bool nullResult(const Out<T>& o) {
    if (!o.p) return false;
    if constexpr (std::is_pointer_v<T> && std::is_base_of_v<IUnknown, std::remove_pointer_t<T>>) {
        IUnknown* p = *o.p;
        if (!nullObject(&p)) return false;
        *o.p = nullptr;
        return true;
    } else if constexpr (std::is_same_v<T, VARIANT>) {
        return nullVariantObject(o.p);
    } else {
        return false;
    }
}
inline bool nullResult(const OutElements& o) {
    bool any = false;
    ULONG n = o.fetched && o.items ? *o.fetched : 0;
    for (ULONG i = 0; i < n; ++i) any |= nullVariantObject(&o.items[i]);
    return any;
}
template <class A>
bool nullResult(const A&) {
    return false;
}

HRESULT failedBody(bool outOfMemory);

template <class Body>
HRESULT runBody(Body& body) noexcept {
    HostSide host;
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (const std::bad_alloc&) {
        return failedBody(true);
    } catch (...) {
        return failedBody(false);
    }
}

}  // namespace detail

// Runs one host operation of `self`, recording it as "#K NAME(ARGS) -> RESULT". `body` does the
// operation (returns void or an HRESULT); args are the operation's arguments in order, the result
// wrapped in out()/OutBool. An injected failure skips the body; an injected HostThrow leaves it.
template <class Body, class... A>
HRESULT call(HostObject* self, const char* name, Body&& body, const A&... args) {
    Trace& t = trace();
    if (t.suspended()) return detail::runBody(body);
    try {
        HRESULT injected = S_OK;
        bool fail = t.count(&injected);
        if (!t.writing()) {
            if (fail) {
                (detail::clearResult(args), ...);
                return injected;
            }
            HRESULT hr = detail::runBody(body);
            if (SUCCEEDED(hr) && (false | ... | detail::nullResult(args))) t.nulledAs(name);
            return hr;
        }
        std::string line = t.ref(self->identity());
        line += ' ';
        line += name;
        line += '(';
        bool first = true;
        (detail::putArg(line, first, args), ...);
        (void)first;
        line += ')';
        if (fail) {
            (detail::clearResult(args), ...);
            line += " failed " + hex32(static_cast<unsigned long>(injected));
            t.emit(std::move(line));
            return injected;
        }
        HRESULT hr = detail::runBody(body);
        bool nulled = false;
        if (FAILED(hr)) {
            line += " failed " + hex32(static_cast<unsigned long>(hr));
        } else {
            nulled = (false | ... | detail::nullResult(args));
            (detail::putResult(line, args), ...);
        }
        if (nulled) t.nulledAs(line);
        t.emit(std::move(line));
        return hr;
    } catch (const HostThrow&) {
        throw;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

// A placeholder operation of an interface gap: recorded, fails with E_NOTIMPL.
HRESULT reserved(HostObject* self, const char* name);

// Declares placeholder operation ReservedN of the interface ITF.
#define HOST_RESERVED(ITF, N) \
    HRESULT STDMETHODCALLTYPE Reserved##N() override { return ::hosttest::reserved(this, #ITF ".Reserved" #N); }

// ---- helpers of operation bodies ----

// Hands out a new reference (or null) through a result pointer.
template <class I, class P>
HRESULT give(I** result, P* p) {
    if (!result) return E_POINTER;
    *result = p;
    if (p) p->AddRef();
    return S_OK;
}
template <class I, class P>
HRESULT give(I** result, const Held<P>& p) {
    return give(result, p.get());
}
// Hands out a copy of a string (null for the null string).
inline HRESULT give(BSTR* result, const Text& t) {
    if (!result) return E_POINTER;
    *result = allocBstr(t);
    return S_OK;
}
// Hands out a plain value.
template <class T>
HRESULT giveValue(T* result, T v) {
    if (!result) return E_POINTER;
    *result = v;
    return S_OK;
}
// The object a by-reference interface argument points to, held by the host (E_POINTER through hr
// for a null address).
template <class I>
Held<I> taken(I** pp) {
    return Held<I>(pp ? *pp : nullptr);
}

}  // namespace hosttest
