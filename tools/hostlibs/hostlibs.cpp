// hostlibs: registers the host's type libraries ZRKHartTypes and ZRKHartComps that sit beside it in
// the running prefix, as a host's installer does before a script or program calls the component
// late-bound, and says what it registered; `hostlibs /u` removes the registrations.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "recording_host/host_libraries.h"
#include "recording_host/values.h"

using namespace hosttest;

namespace {

const char kHelp[] =
    "usage: hostlibs [/u]\n"
    "Registers the host's type libraries that sit beside hostlibs.exe, ZRKHartTypes (ZRKHartTypes.tlb) and\n"
    "ZRKHartComps (ZRKHartComps.dll), in the registry of the running Wine prefix or Windows, as a host's\n"
    "installer does; a late-bound call on the component (a script's) needs them. Prints a line for each\n"
    "library it registered, with its file.\n"
    "  /u, -u           removes both registrations instead, a line for each\n"
    "  /?, -h, --help   this text\n"
    "Exit status: 0 done; 1 a registration or removal failed (said on standard error); 2 a usage error.\n";

// Matches exactly and with letter case: "/U" or "--HELP" matches no word.
bool any(const char* arg, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (std::strcmp(arg, w) == 0) return true;
    return false;
}

std::string version(const HostLibrary& library) {
    return std::to_string(library.major) + "." + std::to_string(library.minor);
}

// Registers the libraries in kHostLibraries order and stops at the first failure with status 1, so
// libraries after the failing one stay unregistered while those before it remain registered.
int registerAll() {
    for (const HostLibrary& library : kHostLibraries) {
        const std::string name = utf8(library.name), path = utf8(hostLibraryPath(library));
        if (HRESULT hr = registerHostLibrary(library); FAILED(hr)) {
            std::fprintf(stderr, "hostlibs: registering %s from %s failed: 0x%08lX\n", name.c_str(), path.c_str(),
                         static_cast<unsigned long>(hr));
            return 1;
        }
        std::printf("registered %s %s: %s\n", name.c_str(), version(library).c_str(), path.c_str());
    }
    return 0;
}

int removeAll() {
    int rc = 0;
    // Walks kHostLibraries from last to first; `i-- > 0` tests before decrementing, so with two
    // libraries i is 1, then 0, and the loop ends without wrapping below zero.
    for (size_t i = std::size(kHostLibraries); i-- > 0;) {
        const HostLibrary& library = kHostLibraries[i];
        const std::string name = utf8(library.name) + " " + version(library);
        HRESULT hr = unregisterHostLibrary(library);
        // A failure does not stop the loop: every library is still tried, and the status is 1 if
        // any removal failed.
        if (FAILED(hr)) {
            std::fprintf(stderr, "hostlibs: removing %s failed: 0x%08lX\n", name.c_str(), static_cast<unsigned long>(hr));
            rc = 1;
        } else {
            // S_FALSE is a success code, so it reaches here and is reported as a library that was
            // not registered rather than as removed.
            std::printf(hr == S_FALSE ? "%s was not registered\n" : "removed %s\n", name.c_str());
        }
    }
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    // Binary mode keeps the C runtime from turning each "\n" written into "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // Help only when it is the sole argument; "/? x" falls through to the usage error.
    if (argc == 2 && any(argv[1], {"/?", "-?", "-h", "--help", "/h", "/help"})) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    const bool remove = argc >= 2 && any(argv[1], {"/u", "-u"});
    if (argc > 2 || (argc == 2 && !remove)) {
        std::fprintf(stderr, "hostlibs: unknown argument '%s'; usage: hostlibs [/u] ('hostlibs /?' says more)\n",
                     argv[remove ? 2 : 1]);
        return 2;
    }
    int rc = remove ? removeAll() : registerAll();
    std::fflush(stdout);
    return rc;
}
