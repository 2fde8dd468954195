// ddprobe's memory: operator new and delete, for its timing figure (bench).
//
// A bench makes and lets go of host objects, texts and lists by the hundred thousand, and Wine's
// heap takes from 0.3 to 1 us for each block and its release: more than the host does with most of
// them. Here blocks up to 1 KB come from free lists by size (a block let go of serves the next
// request of its size); larger blocks, and new runs of blocks, come from the heap. Blocks on the
// lists stay with the program, so its memory follows the most it had in use at once. The
// component's DLL has a runtime of its own and is not affected.
//
// Only ddprobe links this file. The test programs keep the platform's heap, whose checks then see
// the test host's blocks (a block let go of twice, written past its end, used after its release).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 64;  // block sizes 16, 32, ... 1024
constexpr std::size_t kRun = 32;      // blocks taken from the heap at once

// Before each block: its size class (0: a block of the heap's own).
struct alignas(16) Header {
    std::size_t sizeClass;
};

struct FreeBlock {
    FreeBlock* next;
};

FreeBlock* freeLists[kClasses + 1];
std::atomic_flag busy = ATOMIC_FLAG_INIT;

class Lock {
public:
    Lock() {
        while (busy.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~Lock() { busy.clear(std::memory_order_release); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
};

void* allocate(std::size_t size) {
    std::size_t sizeClass = size == 0 ? 1 : (size + kGrain - 1) / kGrain;
    if (sizeClass > kClasses) {
        if (size > SIZE_MAX - sizeof(Header)) throw std::bad_alloc();
        auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + size));
        if (!h) throw std::bad_alloc();
        h->sizeClass = 0;
        return h + 1;
    }
    std::size_t block = sizeof(Header) + sizeClass * kGrain;
    Lock lock;
    FreeBlock*& list = freeLists[sizeClass];
    if (!list) {
        auto* run = static_cast<char*>(std::malloc(block * kRun));
        if (!run) throw std::bad_alloc();
        for (std::size_t i = kRun; i-- > 0;) {
            auto* b = reinterpret_cast<FreeBlock*>(run + i * block);
            b->next = list;
            list = b;
        }
    }
    FreeBlock* b = list;
    list = b->next;
    auto* h = reinterpret_cast<Header*>(b);
    h->sizeClass = sizeClass;
    return h + 1;
}

void release(void* p) noexcept {
    if (!p) return;
    Header* h = static_cast<Header*>(p) - 1;
    std::size_t sizeClass = h->sizeClass;
    if (sizeClass == 0) {
        std::free(h);
        return;
    }
    Lock lock;
    auto* b = reinterpret_cast<FreeBlock*>(h);
    b->next = freeLists[sizeClass];
    freeLists[sizeClass] = b;
}

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}

void operator delete(void* p) noexcept {
    release(p);
}

void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
