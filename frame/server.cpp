#include "frame/server.h"

#include "frame/guids.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace zrk {
namespace {
std::atomic<long> g_objects{0};
std::atomic<long> g_locks{0};
}  // namespace

void objectCreated() { ++g_objects; }
void objectDestroyed() { --g_objects; }
void lockServer(bool lock) { lock ? ++g_locks : --g_locks; }
bool serverInUse() { return g_objects.load() > 0 || g_locks.load() > 0; }

HMODULE thisModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

HRESULT hostTypeInfo(REFIID iid, ITypeInfo** info) {
    *info = nullptr;
    struct Library {
        const GUID* id;
        WORD major, minor;
    };
    const Library libraries[] = {{&kHostCompsLibId, kHostCompsMajor, kHostCompsMinor},
                                 {&kHostTypesLibId, kHostTypesMajor, kHostTypesMinor}};
    HRESULT hr = TYPE_E_ELEMENTNOTFOUND;
    for (const auto& library : libraries) {
        ComPtr<ITypeLib> lib;
        hr = LoadRegTypeLib(*library.id, library.major, library.minor, LOCALE_NEUTRAL, lib.GetAddressOf());
        if (FAILED(hr)) continue;
        hr = lib->GetTypeInfoOfGuid(iid, info);
        if (SUCCEEDED(hr)) return hr;
    }
    return hr;
}

}  // namespace zrk
