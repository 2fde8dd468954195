// Registration of the host's type libraries that sit beside the running program.

#include "recording_host/host_libraries.h"

#include <oleauto.h>

#include <string>

#include "frame/guids.h"
#include "frame/module_path.h"

namespace hosttest {
namespace {

std::wstring programFolder() {
    std::wstring path;
    if (FAILED(zrk::modulePath(nullptr, path))) return L".";
    size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

HRESULT registerTypeLib(const std::wstring& path) {
    ITypeLib* lib = nullptr;
    HRESULT hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, &lib);
    if (FAILED(hr)) return hr;
    hr = RegisterTypeLib(lib, const_cast<OLECHAR*>(path.c_str()), nullptr);
    lib->Release();
    return hr;
}

HRESULT unregisterTypeLib(const GUID& libId, WORD major, WORD minor) {
    const SYSKIND kind = sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32;
    HRESULT hr = UnRegisterTypeLib(libId, major, minor, LOCALE_NEUTRAL, kind);
    return hr == TYPE_E_REGISTRYACCESS || hr == TYPE_E_LIBNOTREGISTERED ? S_OK : hr;
}

}  // namespace

HRESULT registerHostLibraries() {
    const std::wstring folder = programFolder();
    HRESULT hr = registerTypeLib(folder + L"\\ZRKHartTypes.tlb");
    if (FAILED(hr)) return hr;
    return registerTypeLib(folder + L"\\ZRKHartComps.dll");
}

HRESULT unregisterHostLibraries() {
    HRESULT hr = unregisterTypeLib(zrk::kHostCompsLibId, zrk::kHostCompsMajor, zrk::kHostCompsMinor);
    HRESULT hr2 = unregisterTypeLib(zrk::kHostTypesLibId, zrk::kHostTypesMajor, zrk::kHostTypesMinor);
    return FAILED(hr) ? hr : hr2;
}

}  // namespace hosttest
