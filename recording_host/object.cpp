// The registry of live host objects, reference counting with shared lifetimes, and the accounting.

#include "recording_host/object.h"

#include <algorithm>
#include <vector>

#include "recording_host/trace.h"

namespace hosttest {
namespace {

// Every host object has a place (slot) in the registry from its construction to its destruction;
// its serial carries that place, so that finding it by serial is one index. Freed places are used
// again, so the registry is as large as the most objects alive at once.
struct Registry {
    std::vector<HostObject*> slots;  // null where free
    std::vector<std::uint32_t> freeSlots;
    std::uint32_t created = 0;     // objects constructed so far (the low half of serials)
    long registered = 0;           // live registered objects
    const HeldBase* pending = nullptr;  // first pending Held

    std::uint64_t add(HostObject* h) {
        std::uint32_t slot;
        if (freeSlots.empty()) {
            slot = static_cast<std::uint32_t>(slots.size());
            slots.push_back(h);
        } else {
            slot = freeSlots.back();
            freeSlots.pop_back();
            slots[slot] = h;
        }
        if (++created == 0) ++created;  // a serial is never 0
        return (static_cast<std::uint64_t>(slot) << 32) | created;
    }
    void remove(std::uint64_t serial) {
        std::uint32_t slot = static_cast<std::uint32_t>(serial >> 32);
        slots[slot] = nullptr;
        freeSlots.push_back(slot);
    }
    HostObject* find(std::uint64_t serial) const {
        std::uint64_t slot = serial >> 32;
        if (slot >= slots.size()) return nullptr;
        HostObject* h = slots[slot];
        return h && h->serial() == serial && h->registered() ? h : nullptr;
    }
};

int hostSideDepth = 0;

Registry& registry() {
    static Registry* r = new Registry;  // never destroyed: objects may outlive static destruction
    return *r;
}

}  // namespace

HostSide::HostSide() {
    ++hostSideDepth;
}

HostSide::~HostSide() {
    --hostSideDepth;
}

bool onHostSide() {
    return hostSideDepth > 0;
}

HostObject::HostObject() : serial_(registry().add(this)) {}

HostObject::~HostObject() {
    Registry& r = registry();
    if (registered_) --r.registered;
    r.remove(serial_);
    trace().forget(serial_);
}

void HostObject::registerAll() {
    if (registered_) return;
    ++registry().registered;
    registered_ = true;
    trace().registered(this);
}

void HostObject::adoptPart(HostObject* part) {
    part->owner_ = this;
}

ULONG HostObject::addRef() {
    ++refs_;
    if (refs_ - held_ > peak_) peak_ = refs_ - held_;
    ++owner_->life_;
    return static_cast<ULONG>(refs_);
}

ULONG HostObject::release() {
    long left = --refs_;
    HostObject* owner = owner_;
    // An object the host still holds outlives a release too many: the accounting shows it
    // (outstanding() goes negative) instead of the host touching a deleted object.
    if (--owner->life_ <= 0 && owner->heldTotal_ <= 0) delete owner;
    return static_cast<ULONG>(left < 0 ? 0 : left);
}

HRESULT HostObject::newEnum(IUnknown** result) {
    if (result) *result = nullptr;
    return DISP_E_MEMBERNOTFOUND;
}

HostObject* findHost(IUnknown* any) {
    if (!any) return nullptr;
    void* h = nullptr;
    if (FAILED(any->QueryInterface(kIidHostObject, &h))) return nullptr;
    return static_cast<HostObject*>(h);
}

HostObject* findHostBySerial(std::uint64_t serial) {
    return registry().find(serial);
}

std::uint64_t hostSerial(IUnknown* any) {
    HostObject* h = findHost(any);
    return h ? h->serial() : 0;
}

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
    if (pending_) return;
    pending_ = true;
    Registry& r = registry();
    prevPending_ = nullptr;
    nextPending_ = r.pending;
    if (r.pending) r.pending->prevPending_ = this;
    r.pending = this;
}

void HeldBase::unmarkPending() const {
    if (!pending_) return;
    pending_ = false;
    Registry& r = registry();
    if (prevPending_)
        prevPending_->nextPending_ = nextPending_;
    else
        r.pending = nextPending_;
    if (nextPending_) nextPending_->prevPending_ = prevPending_;
    prevPending_ = nextPending_ = nullptr;
}

void syncPendingHelds() {
    Registry& r = registry();
    while (r.pending) r.pending->sync();
}

long outstanding() {
    syncPendingHelds();
    long sum = 0;
    for (HostObject* h : registry().slots)
        if (h && h->registered()) sum += h->refs() - h->held();
    return sum;
}

long liveObjects() {
    syncPendingHelds();
    return registry().registered;
}

std::string accountReport() {
    syncPendingHelds();
    std::vector<HostObject*> off;
    for (HostObject* h : registry().slots)
        if (h && h->registered() && h->refs() != h->held()) off.push_back(h);
    std::sort(off.begin(), off.end(), [](HostObject* a, HostObject* b) {
        return static_cast<std::uint32_t>(a->serial()) < static_cast<std::uint32_t>(b->serial());
    });
    std::string out;
    for (HostObject* h : off) {
        Trace::Suspend quiet;
        out += std::string("object serial ") + std::to_string(static_cast<std::uint32_t>(h->serial())) + " " +
               h->className() + " refs " + std::to_string(h->refs()) + " held " + std::to_string(h->held()) + "\n";
    }
    return out;
}

}  // namespace hosttest
