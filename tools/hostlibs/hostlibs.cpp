// hostlibs: registers the host's type libraries ZRKHartTypes and ZRKHartComps that sit beside it in
// the running prefix, as a host's installer does before a script or program calls the component
// late-bound; `hostlibs /u` removes the registrations.

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "recording_host/host_libraries.h"

int main(int argc, char** argv) {
    const bool remove = argc == 2 && (std::strcmp(argv[1], "/u") == 0 || std::strcmp(argv[1], "-u") == 0);
    if (argc > 2 || (argc == 2 && !remove)) {
        std::fprintf(stderr, "usage: hostlibs [/u]\n");
        return 2;
    }
    HRESULT hr = remove ? hosttest::unregisterHostLibraries() : hosttest::registerHostLibraries();
    if (FAILED(hr)) {
        std::fprintf(stderr, "hostlibs: %s the host libraries failed: 0x%08lX\n", remove ? "removing" : "registering",
                     static_cast<unsigned long>(hr));
        return 1;
    }
    return 0;
}
