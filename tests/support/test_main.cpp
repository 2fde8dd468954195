// Entry of every test program: a single-threaded apartment with the host's type libraries and
// host classes registered, as in a host process.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

#include "recording_host/host.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (FAILED(CoInitialize(nullptr))) {
        std::fprintf(stderr, "CoInitialize failed\n");
        return 2;
    }
    HRESULT hr = hosttest::startup();
    if (FAILED(hr)) {
        std::fprintf(stderr, "test host start-up failed: 0x%08lx\n", static_cast<unsigned long>(hr));
        return 2;
    }
    int result = RUN_ALL_TESTS();
    hosttest::shutdown();
    CoUninitialize();
    return result;
}
