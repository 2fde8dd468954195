// The registry of live host objects, reference counting with shared lifetimes, and the accounting.

#include "tests/host/object.h"

#include <map>
#include <set>
#include <unordered_map>

#include "tests/host/trace.h"

namespace hosttest {
namespace {

// byIdentity maps the IUnknown identity, which is what QueryInterface(IID_IUnknown) returns, to
// the host object, so findHost can recognise a host object behind any of its interface pointers;
// bySerial holds the same objects ordered by serial, which sets the order of accountReport;
// pending holds the Held wrappers whose counts must be synced before any count is read.
struct Registry {
    std::unordered_map<IUnknown*, HostObject*> byIdentity;
    std::map<std::uint64_t, HostObject*> bySerial;
    std::set<const HeldBase*> pending;
    std::uint64_t nextSerial = 0;
};

Registry& registry() {
    static Registry* r = new Registry;  // never destroyed: objects may outlive static destruction
    return *r;
}

}  // namespace

// The pre-increment makes serials start at 1, so 0 can mean "no host object" to hostSerial and
// holdSerial.
HostObject::HostObject() : serial_(++registry().nextSerial) {}

// Only an object that went through registerAll is in the maps, and it is erased by the identity
// stored then.
HostObject::~HostObject() {
    if (registeredAs_) {
        Registry& r = registry();
        r.bySerial.erase(serial_);
        r.byIdentity.erase(registeredAs_);
    }
    trace().forget(serial_);
}

// Until this is called, the object cannot be found by findHost or findHostBySerial, and
// outstanding, liveObjects and accountReport do not count it.
void HostObject::registerAll() {
    Registry& r = registry();
    registeredAs_ = identity();
    r.byIdentity[registeredAs_] = this;
    r.bySerial[serial_] = this;
}

// From here on, the part's addRef, release and holdSerial change its owner's life_ and heldTotal_,
// and only the owner is ever deleted.
void HostObject::adoptPart(HostObject* part) {
    part->owner_ = this;
}

// refs_ counts this object's own references for the accounting; the owner's life_ counts
// references across the owner and its parts, and it decides when they are deleted.
ULONG HostObject::addRef() {
    ++refs_;
    ++owner_->life_;
    return static_cast<ULONG>(refs_);
}

ULONG HostObject::release() {
    long left = --refs_;
    HostObject* owner = owner_;
    // An object the host still holds outlives a release too many: the accounting shows it
    // (outstanding() goes negative) instead of the host touching a deleted object.
    if (--owner->life_ <= 0 && owner->heldTotal_ <= 0) delete owner;
    // The result is clamped so that a refs_ driven below zero is not returned as a huge ULONG; for
    // example, a second release from 1 leaves -1 and returns 0.
    return static_cast<ULONG>(left < 0 ? 0 : left);
}

// This is the default for objects that are not collections; the out pointer is cleared so a caller
// never reads an unset value.
HRESULT HostObject::newEnum(IUnknown** result) {
    if (result) *result = nullptr;
    return DISP_E_MEMBERNOTFOUND;
}

HostObject* findHost(IUnknown* any) {
    if (!any) return nullptr;
    IUnknown* identity = nullptr;
    // The reference that QueryInterface adds is released before returning, so a lookup leaves
    // counts as they were; a failing QueryInterface or an object that is not a host object gives
    // nullptr.
    if (FAILED(any->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity))) || !identity) return nullptr;
    Registry& r = registry();
    auto it = r.byIdentity.find(identity);
    HostObject* found = it == r.byIdentity.end() ? nullptr : it->second;
    identity->Release();
    return found;
}

HostObject* findHostBySerial(std::uint64_t serial) {
    Registry& r = registry();
    auto it = r.bySerial.find(serial);
    return it == r.bySerial.end() ? nullptr : it->second;
}

std::uint64_t hostSerial(IUnknown* any) {
    HostObject* h = findHost(any);
    return h ? h->serial() : 0;
}

// delta may be negative; serial 0 and serials of objects already deleted are ignored.
void holdSerial(std::uint64_t serial, long delta) {
    if (serial == 0) return;
    if (HostObject* h = findHostBySerial(serial)) {
        h->held_ += delta;
        HostObject* owner = h->owner_;
        owner->heldTotal_ += delta;
        // A reference the callee of an inout() argument released while the host still counted it.
        if (owner->life_ <= 0 && owner->heldTotal_ <= 0) delete owner;
    }
}

void HeldBase::markPending() const {
    if (!pending_) {
        pending_ = true;
        registry().pending.insert(this);
    }
}

void HeldBase::unmarkPending() const {
    if (pending_) {
        pending_ = false;
        registry().pending.erase(this);
    }
}

void syncPendingHelds() {
    Registry& r = registry();
    while (!r.pending.empty()) (*r.pending.begin())->sync();
}

// Each object adds refs minus held: for example, 3 references of which the host holds 2 add 1, so
// 0 means nobody but the host holds anything.
long outstanding() {
    syncPendingHelds();
    long sum = 0;
    for (auto& [serial, h] : registry().bySerial) sum += h->refs() - h->held();
    return sum;
}

long liveObjects() {
    syncPendingHelds();
    return static_cast<long>(registry().bySerial.size());
}

std::string accountReport() {
    syncPendingHelds();
    std::string out;
    for (auto& [serial, h] : registry().bySerial) {
        if (h->refs() == h->held()) continue;
        // Tracing is suspended while each report line is built.
        Trace::Suspend quiet;
        out += std::string("object serial ") + std::to_string(serial) + " " + h->className() + " refs " + std::to_string(h->refs()) +
               " held " + std::to_string(h->held()) + "\n";
    }
    return out;
}

}  // namespace hosttest
