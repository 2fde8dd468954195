#pragma once
// The host's two type libraries as a host installation registers them: ZRKHartTypes.tlb and
// ZRKHartComps.dll (which carries its library), from the folder of the running program.

#include <windows.h>

#include <string>

namespace hosttest {

struct HostLibrary {
    const wchar_t* name;
    const wchar_t* file;  // in the running program's folder
    const GUID& libId;
    WORD major, minor;
};
// ZRKHartTypes first: ZRKHartComps imports it.
extern const HostLibrary kHostLibraries[2];

// The library's file beside the running program.
std::wstring hostLibraryPath(const HostLibrary& library);
// Registers one library from its file.
HRESULT registerHostLibrary(const HostLibrary& library);
// Removes one library's registration: S_OK, S_FALSE when it was not registered, or the failure.
HRESULT unregisterHostLibrary(const HostLibrary& library);

// Registers both libraries; the first failure status, else S_OK.
HRESULT registerHostLibraries();
// Removes both registrations; a library that is not registered is no failure.
HRESULT unregisterHostLibraries();

}  // namespace hosttest
