#include "frame/server.h"

#include "frame/guids.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace zrk {
namespace {
std::atomic<long> g_objects{0};
std::atomic<long> g_locks{0};

// The kept type descriptions, one per interface asked for. Plain data without a destructor: the
// module never releases them while the loader runs its detach, only in releaseHostTypeInfos().
struct KeptTypeInfo {
    IID iid;
    ITypeInfo* info;
};
constexpr size_t kMaxKept = 8;
SRWLOCK g_keptLock = SRWLOCK_INIT;
KeptTypeInfo g_kept[kMaxKept];
size_t g_keptCount = 0;

// The kept description of `iid` with a new reference, or null; the caller holds g_keptLock.
ITypeInfo* findKept(REFIID iid) {
    for (size_t i = 0; i < g_keptCount; ++i) {
        if (IsEqualIID(g_kept[i].iid, iid)) {
            g_kept[i].info->AddRef();
            return g_kept[i].info;
        }
    }
    return nullptr;
}

HRESULT loadHostTypeInfo(REFIID iid, ITypeInfo** info) {
    struct Library {
        const GUID* id;
        WORD major, minor;
    };
    const Library libraries[] = {{&kHostCompsLibId, kHostCompsMajor, kHostCompsMinor},
                                 {&kHostTypesLibId, kHostTypesMajor, kHostTypesMinor}};
    // An interface that no library describes while one of them could not be loaded is missing
    // because of that library: its status names the cause, not the other library's "not found".
    HRESULT notLoaded = S_OK, lookup = TYPE_E_ELEMENTNOTFOUND;
    for (const auto& library : libraries) {
        ComPtr<ITypeLib> lib;
        HRESULT hr = LoadRegTypeLib(*library.id, library.major, library.minor, LOCALE_NEUTRAL, lib.GetAddressOf());
        if (FAILED(hr)) {
            if (SUCCEEDED(notLoaded)) notLoaded = hr;
            continue;
        }
        lookup = lib->GetTypeInfoOfGuid(iid, info);
        if (SUCCEEDED(lookup)) return lookup;
    }
    return FAILED(notLoaded) ? notLoaded : lookup;
}

}  // namespace

void objectCreated() { ++g_objects; }
void objectDestroyed() { --g_objects; }

// An unlock without a lock leaves the count at zero, so that a later lock still holds the server.
void lockServer(bool lock) {
    if (lock) {
        ++g_locks;
        return;
    }
    long locks = g_locks.load();
    while (locks > 0 && !g_locks.compare_exchange_weak(locks, locks - 1)) {
    }
}

bool serverInUse() { return g_objects.load() > 0 || g_locks.load() > 0; }

HMODULE thisModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

HRESULT hostTypeInfo(REFIID iid, ITypeInfo** info) {
    if (!info) return E_POINTER;
    AcquireSRWLockShared(&g_keptLock);
    *info = findKept(iid);
    ReleaseSRWLockShared(&g_keptLock);
    if (*info) return S_OK;

    // Loaded outside the lock; of two threads that load at once, the first to store wins and the
    // other hands out the winner's description.
    ComPtr<ITypeInfo> loaded;
    HRESULT hr = loadHostTypeInfo(iid, loaded.GetAddressOf());
    if (FAILED(hr)) return hr;
    if (!loaded) return E_UNEXPECTED;
    AcquireSRWLockExclusive(&g_keptLock);
    *info = findKept(iid);
    if (!*info && g_keptCount < kMaxKept) {
        g_kept[g_keptCount++] = {iid, loaded.Get()};
        loaded->AddRef();
    }
    ReleaseSRWLockExclusive(&g_keptLock);
    if (!*info) *info = loaded.Detach();
    return S_OK;
}

void releaseHostTypeInfos() {
    KeptTypeInfo taken[kMaxKept];
    AcquireSRWLockExclusive(&g_keptLock);
    size_t count = g_keptCount;
    for (size_t i = 0; i < count; ++i) taken[i] = g_kept[i];
    g_keptCount = 0;
    ReleaseSRWLockExclusive(&g_keptLock);
    for (size_t i = 0; i < count; ++i) taken[i].info->Release();
}

HRESULT dispatchIDsOfNames(REFIID iid, REFIID riid, LPOLESTR* names, UINT count, DISPID* ids) {
    if (!IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
    if (!names || !ids) return E_INVALIDARG;
    ComPtr<ITypeInfo> info;
    HRESULT hr = hostTypeInfo(iid, info.GetAddressOf());
    if (FAILED(hr)) return hr;
    return DispGetIDsOfNames(info.Get(), names, count, ids);
}

HRESULT dispatchInvoke(void* object, REFIID iid, DISPID id, REFIID riid, WORD flags, DISPPARAMS* params,
                       VARIANT* result, EXCEPINFO* excep, UINT* argErr) {
    if (!IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
    if (!params || (params->cArgs > 0 && !params->rgvarg) ||
        (params->cNamedArgs > 0 && !params->rgdispidNamedArgs))
        return E_INVALIDARG;
    ComPtr<ITypeInfo> info;
    HRESULT hr = hostTypeInfo(iid, info.GetAddressOf());
    if (FAILED(hr)) return hr;
    return DispInvoke(object, info.Get(), id, flags, params, result, excep, argErr);
}

}  // namespace zrk
