// Registration of the host's type libraries that sit beside the running program.

#include "recording_host/host_libraries.h"

#include <oleauto.h>

#include <iterator>

#include "frame/guids.h"
#include "frame/module_path.h"

namespace hosttest {

// ZRKHartTypes comes first because registration walks this array forward and removal walks it
// backward.
const HostLibrary kHostLibraries[2] = {
    {L"ZRKHartTypes", L"ZRKHartTypes.tlb", zrk::kHostTypesLibId, zrk::kHostTypesMajor, zrk::kHostTypesMinor},
    {L"ZRKHartComps", L"ZRKHartComps.dll", zrk::kHostCompsLibId, zrk::kHostCompsMajor, zrk::kHostCompsMinor},
};

namespace {

std::wstring programFolder() {
    std::wstring path;
    // Falls back to "." when the module path cannot be read or, below, holds no separator; e.g.
    // "C:\tests\run.exe" gives "C:\tests".
    if (FAILED(zrk::modulePath(nullptr, path))) return L".";
    size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

}  // namespace

std::wstring hostLibraryPath(const HostLibrary& library) {
    return programFolder() + L"\\" + library.file;
}

HRESULT registerHostLibrary(const HostLibrary& library) {
    const std::wstring path = hostLibraryPath(library);
    ITypeLib* lib = nullptr;
    // REGKIND_NONE only loads the library; the registration itself is the RegisterTypeLib call
    // below, made with the file's full path.
    HRESULT hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, &lib);
    if (FAILED(hr)) return hr;
    hr = RegisterTypeLib(lib, const_cast<OLECHAR*>(path.c_str()), nullptr);
    // Released whether or not registration succeeded.
    lib->Release();
    return hr;
}

HRESULT unregisterHostLibrary(const HostLibrary& library) {
    // The system kind follows the process bitness, taken from the pointer size.
    const SYSKIND kind = sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32;
    BSTR path = nullptr;
    // Querying first tells "not registered" apart from a real failure: a library whose registered
    // path cannot be found counts as S_FALSE.
    HRESULT hr = QueryPathOfRegTypeLib(library.libId, library.major, library.minor, LOCALE_NEUTRAL, &path);
    SysFreeString(path);
    if (FAILED(hr)) return S_FALSE;
    hr = UnRegisterTypeLib(library.libId, library.major, library.minor, LOCALE_NEUTRAL, kind);
    // These two errors from the removal are also treated as "not registered".
    return hr == TYPE_E_REGISTRYACCESS || hr == TYPE_E_LIBNOTREGISTERED ? S_FALSE : hr;
}

HRESULT registerHostLibraries() {
    for (const HostLibrary& library : kHostLibraries)
        if (HRESULT hr = registerHostLibrary(library); FAILED(hr)) return hr;
    return S_OK;
}

HRESULT unregisterHostLibraries() {
    HRESULT first = S_OK;
    // Walks backward, removing ZRKHartComps before ZRKHartTypes; keeps going past failures and
    // returns the first one.
    for (size_t i = std::size(kHostLibraries); i-- > 0;)
        if (HRESULT hr = unregisterHostLibrary(kHostLibraries[i]); FAILED(hr) && SUCCEEDED(first)) first = hr;
    return first;
}

}  // namespace hosttest
