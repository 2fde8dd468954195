// Entry of every test program: a single-threaded apartment with the host's type libraries and
// host classes registered, as in a host process. A test that crashes or ends the program fails it
// with a line that names the test (GoogleTest catches neither under mingw):
//   [  CRASHED ] Suite.Test: exception 0xC0000005 (access violation) at ZRKQWLV90537402.dll+0x1A2B3
//   [  EXITED  ] Suite.Test: the program was ended during the test
// and ctest runs each program through tests/support/verdict.sh, which fails it where it ends before
// GoogleTest's summary however it ends.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "recording_host/crash_report.h"
#include "recording_host/host.h"

namespace {

// The exit status of a program that crashed or was ended during a test.
constexpr int kEndedEarly = 3;

// "Suite.Test" while a test runs; the suite while its own set-up or tear-down runs.
std::string runningNow() {
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    if (const testing::TestInfo* test = unit.current_test_info())
        return std::string(test->test_suite_name()) + "." + test->name();
    if (const testing::TestSuite* suite = unit.current_test_suite())
        return std::string(suite->name()) + " (its set-up or tear-down)";
    return "outside any test";
}

}  // namespace

int main(int argc, char** argv) {
    hosttest::endOnCrash([] { return "[  CRASHED ] " + runningNow(); }, kEndedEarly);
    std::atexit([] {
        if (testing::UnitTest::GetInstance()->current_test_info())
            hosttest::endNow("[  EXITED  ] " + runningNow() + ": the program was ended during the test",
                             kEndedEarly);
    });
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
