// The guard every COM entry point runs its body in: each kind of exception ends in its status, and
// one that the component does not expect leaves a trace in the debug output that names the entry
// point and, where it has one, the exception's own text.

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/com.h"

namespace {

// What OutputDebugStringA hands to whoever watches the process while `run` runs: the platform
// raises the text as a debug-print exception, seen here before its own handler takes it.
std::vector<std::string> debugOutput;

LONG CALLBACK watch(EXCEPTION_POINTERS* info) {
    const EXCEPTION_RECORD* r = info->ExceptionRecord;
    if (r->ExceptionCode == DBG_PRINTEXCEPTION_C && r->NumberParameters >= 2)
        debugOutput.emplace_back(reinterpret_cast<const char*>(r->ExceptionInformation[1]));
    return EXCEPTION_CONTINUE_SEARCH;
}

std::vector<std::string> tracesOf(const std::function<void()>& run) {
    debugOutput.clear();
    void* handler = AddVectoredExceptionHandler(1, watch);
    run();
    RemoveVectoredExceptionHandler(handler);
    return debugOutput;
}

// An entry point as the component writes one.
HRESULT STDMETHODCALLTYPE SampleEntryPoint(const std::function<void()>& body) {
    return zrk::guarded(body);
}

TEST(GuardedTest, EachExceptionEndsInItsStatusAndOnlyTheUnexpectedOnesLeaveATrace) {
    struct Case {
        const char* what;
        std::function<void()> body;
        HRESULT status;
        std::vector<std::string> traced;  // parts of the one trace line; none: no trace
    };
    const Case cases[] = {
        {"no exception", [] {}, S_OK, {}},
        {"a failed host call", [] { throw zrk::HostError{E_ACCESSDENIED}; }, E_ACCESSDENIED, {}},
        {"a fault of the component's own", [] { throw zrk::ComponentFault{DISP_E_OVERFLOW}; }, DISP_E_OVERFLOW, {}},
        {"no memory", [] { throw std::bad_alloc(); }, E_OUTOFMEMORY, {}},
        {"a standard exception", [] { throw std::length_error("a list of 9 entries at most"); }, E_UNEXPECTED,
         {"unexpected exception in ", "SampleEntryPoint", "com_test.cpp:", ": a list of 9 entries at most\n"}},
        {"anything else", [] { throw 42; }, E_UNEXPECTED,
         {"unexpected exception in ", "SampleEntryPoint", "com_test.cpp:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HRESULT status = S_FALSE;
        std::vector<std::string> traces = tracesOf([&] { status = SampleEntryPoint(c.body); });
        EXPECT_EQ(status, c.status);
        if (c.traced.empty()) {
            EXPECT_TRUE(traces.empty()) << traces.front();
            continue;
        }
        ASSERT_EQ(traces.size(), 1u);
        for (const std::string& part : c.traced) EXPECT_NE(traces[0].find(part), std::string::npos) << traces[0];
        EXPECT_EQ(traces[0].back(), '\n');
    }
}

}  // namespace
