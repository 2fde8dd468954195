// The trace: lines, numbering, counting and fault injection.

#include "recording_host/trace.h"

namespace hosttest {

Trace& trace() {
    static Trace* t = new Trace;  // never destroyed: host objects may outlive static destruction
    return *t;
}

void Trace::clear() {
    lines_.clear();
    ids_.clear();
    next_ = 0;
    calls_ = 0;
    creations_ = 0;
    objects_ = 0;
    nulled_.clear();
    watched_.clear();
    watchedGiven_ = 0;
    watchedClasses_.clear();
    classesSeen_.clear();
    seenAtCount_ = 0;
    seen_.clear();
    unnamed_.clear();
}

std::string Trace::text() const {
    std::string s;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i) s += '\n';
        s += lines_[i];
    }
    return s;
}

// A negative or zero n stores 0, which disables the failure; failWith_ is kept until the next
// failAt.
void Trace::failAt(int n, HRESULT hr) {
    failIn_ = n > 0 ? n : 0;
    failWith_ = hr;
}

// Host objects are keyed by serial (kind 1), so forget() can drop them even after their address is
// reused; any other object is keyed by the address of its IUnknown identity (kind 2), or by p
// itself when that QueryInterface fails. The first key seen after clear() gets 1, the next new key
// 2.
int Trace::id(IUnknown* p) {
    if (!p) return 0;
    std::pair<int, std::uintptr_t> key;
    if (HostObject* h = findHost(p)) {
        key = {1, static_cast<std::uintptr_t>(h->serial())};
    } else {
        IUnknown* identity = nullptr;
        // The QueryInterface reference is released at once; only the identity's address is kept as
        // the key.
        if (SUCCEEDED(p->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity))) && identity) {
            key = {2, reinterpret_cast<std::uintptr_t>(identity)};
            identity->Release();
        } else {
            key = {2, reinterpret_cast<std::uintptr_t>(p)};
        }
    }
    auto it = ids_.find(key);
    if (it != ids_.end()) return it->second;
    // next_ only grows until clear(), so a number dropped by forget() or released() is never
    // handed out again.
    ids_.emplace(key, ++next_);
    return next_;
}

void Trace::released(IUnknown* p) {
    // Host objects return here because forget() drops their numbers by serial.
    if (!p || ids_.empty() || findHost(p)) return;
    IUnknown* identity = nullptr;
    if (SUCCEEDED(p->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity))) && identity) {
        ids_.erase({2, reinterpret_cast<std::uintptr_t>(identity)});
        identity->Release();
    } else {
        ids_.erase({2, reinterpret_cast<std::uintptr_t>(p)});
    }
}

std::string Trace::ref(IUnknown* p) {
    if (!p) return "null";
    std::string s = "#";
    return s += std::to_string(id(p));
}

Trace::Suspend::Suspend() {
    ++trace().suspend_;
}

Trace::Suspend::~Suspend() {
    --trace().suspend_;
}

// Example: after nullAt(2), the first counted object result takes nullIn_ from 2 to 1 and answers
// false; the second takes it to 0 and answers true; later ones leave nullIn_ at 0. Results made
// while suspended or on the host's side neither count nor move nullIn_.
bool Trace::countObject() {
    if (suspend_ > 0 || onHostSide()) return false;
    ++objects_;
    return nullIn_ > 0 && --nullIn_ == 0;
}

// The given objects take the first watchedGiven_ slots of watched_; registered() appends
// class-watched objects after them, so each sample lists the given objects first.
void Trace::watchReferences(const std::vector<HostObject*>& objects, const std::vector<std::string>& classes) {
    watched_.clear();
    classesSeen_.clear();
    seenAtCount_ = 0;
    seen_.clear();
    unnamed_.clear();
    for (HostObject* h : objects) {
        watched_.push_back(h->serial());
        h->resetPeak();
    }
    watchedGiven_ = watched_.size();
    watchedClasses_ = classes;
}

std::vector<long> Trace::referencesPeak() const {
    std::vector<long> peaks;
    // Only the given objects report a peak; one that no longer exists reports 0.
    for (size_t i = 0; i < watchedGiven_; ++i) {
        HostObject* h = findHostBySerial(watched_[i]);
        peaks.push_back(h ? h->peak() : 0);
    }
    return peaks;
}

void Trace::registered(HostObject* object) {
    for (const std::string& watched : watchedClasses_) {
        // Only the first matching class is used; its entry starts with byComponent false until
        // created() marks it.
        if (watched != object->className()) continue;
        watched_.push_back(object->serial());
        classesSeen_.push_back({watched, false});
        return;
    }
}

void Trace::created() {
    ++creations_;
    // Objects registered after the creation's count() are the ones it made, since count() ran
    // before the object came into being and set seenAtCount_.
    for (size_t i = seenAtCount_; i < classesSeen_.size(); ++i) classesSeen_[i].byComponent = true;
}

bool Trace::count(HRESULT* hr) {
    ++calls_;
    seenAtCount_ = classesSeen_.size();
    if (watchedGiven_ > 0 || !watchedClasses_.empty()) {
        ReferenceSample sample;
        for (std::uint64_t serial : watched_) {
            HostObject* h = findHostBySerial(serial);
            // An object that no longer exists samples 0.
            sample.held.push_back(h ? h->refs() - h->held() : 0);
        }
        // Only while text is on does the sample wait for a line; emit() fills it in.
        if (text_) unnamed_.push_back(seen_.size());
        seen_.push_back(std::move(sample));
    }
    // The order is crash, then throw, then fail. The read goes through a volatile null pointer so
    // that it is really made.
    if (crashIn_ > 0 && --crashIn_ == 0) {
        static int* volatile nowhere = nullptr;
        *hr = *nowhere;
    }
    if (throwIn_ > 0 && --throwIn_ == 0) throw HostThrow("thrown by the host at its call " + std::to_string(calls_));
    if (failIn_ > 0 && --failIn_ == 0) {
        *hr = failWith_;
        return true;
    }
    return false;
}

void Trace::emit(std::string line) {
    if (!text_) return;
    // The line of the innermost call still without one: a call's line comes when the call ends.
    if (!unnamed_.empty()) {
        // Calls nest, so the innermost sample still without a line is the last index, and the line
        // being emitted is that call's line.
        seen_[unnamed_.back()].call = line;
        unnamed_.pop_back();
    }
    keep(std::move(line));
}

void Trace::keep(std::string line) {
    // With a sink the line is handed over and not stored, so lines() and text() stay empty.
    if (sink_)
        sink_(line);
    else
        lines_.push_back(std::move(line));
}

void Trace::note(const std::string& text) {
    if (text_ && !suspended()) keep("# " + text);
}

namespace detail {

void putResult(std::string& s, const OutElements& o) {
    s += " -> ";
    // n is the count the enumerator reported; with no count or no elements the result reads
    // "none".
    ULONG n = o.fetched ? *o.fetched : 0;
    if (n == 0 || !o.items) {
        s += "none";
        return;
    }
    for (ULONG i = 0; i < n; ++i) {
        if (i) s += ", ";
        s += variantText(o.items[i]);
    }
}

bool nullObject(IUnknown** slot) {
    if (!*slot || !trace().countObject()) return false;
    // The reference the result carried is released and the slot is left null.
    std::exchange(*slot, nullptr)->Release();
    return true;
}

HRESULT failedBody(bool outOfMemory) {
    return outOfMemory ? E_OUTOFMEMORY : E_UNEXPECTED;
}

}  // namespace detail

bool answersNull(HostObject* self) {
    Trace& t = trace();
    if (!t.countObject()) return false;
    if (t.writing()) {
        std::string line = t.ref(self->identity()) + " QueryInterface -> null";
        t.note(line);
        // The nulled() text matches the note that was just written.
        t.nulledAs("# " + line);
    } else {
        t.nulledAs("QueryInterface");
    }
    return true;
}

HRESULT reserved(HostObject* self, const char* name) {
    return call(self, name, [] { return E_NOTIMPL; });
}

HRESULT invokeMember(HostObject* self, DISPID id, WORD, DISPPARAMS*, VARIANT* result) {
    if (id != DISPID_NEWENUM) {
        return call(self, "IDispatch.Invoke", [] { return DISP_E_MEMBERNOTFOUND; }, static_cast<long>(id));
    }
    // The enumerator goes into the result once the call is made, so that a null answer reaches it.
    IUnknown* enumerator = nullptr;
    HRESULT hr = call(
        self, "IDispatch.Invoke",
        [&]() -> HRESULT {
            if (!result) return E_POINTER;
            return self->newEnum(&enumerator);
        },
        DispIdNewEnum{}, out(&enumerator));
    if (SUCCEEDED(hr)) {
        VariantInit(result);
        result->vt = VT_UNKNOWN;
        result->punkVal = enumerator;
    }
    return hr;
}

}  // namespace hosttest
