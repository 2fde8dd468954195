#pragma once
// The host's two type libraries as a host installation registers them: ZRKHartTypes.tlb and
// ZRKHartComps.dll (which carries its library), from the folder of the running program.

#include <windows.h>

namespace hosttest {

// Registers both libraries; the first failure status, else S_OK.
HRESULT registerHostLibraries();
// Removes both registrations; a library that is not registered is no failure.
HRESULT unregisterHostLibraries();

}  // namespace hosttest
