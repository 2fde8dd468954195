// The guard every COM entry point runs its body in: each kind of exception ends in its status, and
// one that the component does not expect leaves a trace in the debug output that names the entry
// point and, where it has one, the exception's own text; at the operations of DDDataModel too.

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/com.h"
#include "frame/data_model.h"
#include "recording_host/host.h"
#include "tests/support/host_fixture.h"

using namespace hosttest;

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

// Each operation of DDDataModel that calls the host, meeting an exception it does not expect at its
// first host call: it answers E_UNEXPECTED, its one trace line names the operation the host called
// (in the operation's own file) with the exception's text, and it holds nothing afterwards. The
// host's exception reaches the component only within one program, so the data model here is the
// component's code linked into this test, the very class and operations that the DLL serves. (The
// edit-display and validity operations make no host call; ComputeVarType runs ComputeVarAttrs.)
class EntryPointTest : public HostSetupTest {
protected:
    void prepare() override {
        IDDDataModel* own = nullptr;
        ASSERT_EQ(zrk::createDDDataModel(__uuidof(IDDDataModel), reinterpret_cast<void**>(&own)), S_OK);
        host.dataModel = Held<IDDDataModel>::adopt(own);
        host.kernel->attach(own, host.model.get());
    }
};

TEST_F(EntryPointTest, AnUnexpectedExceptionIsTracedWithTheOperationTheHostCalled) {
    auto compute = [this](Held<IDispatch> attrs, const wchar_t* name) {
        return [this, attrs, name] { return host.compute(name, *attrsOf(attrs.get())); };
    };
    auto init = [this](const char* operation) {
        return [this, operation] { return host.init(operation); };
    };
    auto run = [this](const wchar_t* method) {
        return [this, method] {
            Bstr name(method);
            IDDItem* item = nullptr;
            VARIANT_BOOL inAbort = VARIANT_FALSE;
            return host.dataModel->ExecuteMethodBody(host.kernel.get(), host.model.get(), name.ref(), &item, &inAbort);
        };
    };
    const std::pair<const char*, std::function<HRESULT()>> operations[] = {
        {"ComputeVarAttrs", compute(makeVarAttrs(L"units_code").as<IDispatch>(), L"units_code")},
        {"ComputeCmdAttrs", compute(makeCmdAttrs(L"read_pv").as<IDispatch>(), L"read_pv")},
        {"ComputeMenuAttrs", compute(makeMenuAttrs(L"root_menu").as<IDispatch>(), L"root_menu")},
        {"ComputeMethodAttrs", compute(makeMethodAttrs(L"dac_trim").as<IDispatch>(), L"dac_trim")},
        {"ComputeArrayAttrs",
         compute(makeArrayAttrs(L"transmitter_variables").as<IDispatch>(), L"transmitter_variables")},
        {"ComputeCollectionAttrs",
         compute(makeCollectionAttrs(L"sensor1_measurement").as<IDispatch>(), L"sensor1_measurement")},
        {"ComputeRefreshSpecifier",
         compute(makeRefreshRelation(L"write_protect_relation").as<IDispatch>(), L"write_protect_relation")},
        {"ComputeUnitSpecifier",
         compute(makeUnitRelation(L"sensor1_measurement_relation").as<IDispatch>(), L"sensor1_measurement_relation")},
        {"ComputeWriteAsOneSpecifier",
         compute(makeWriteAsOneRelation(L"sensor_connect_1").as<IDispatch>(), L"sensor_connect_1")},
        {"InitVariables", init("InitVariables")},
        {"InitCommands", init("InitCommands")},
        {"InitCollections", init("InitCollections")},
        {"InitMenus", init("InitMenus")},
        {"InitMethods", init("InitMethods")},
        {"InitRelations", init("InitRelations")},
        {"InitArrays", init("InitArrays")},
        {"ExecuteMethodBody", run(L"dac_trim")},
    };
    for (const auto& [operation, request] : operations) {
        SCOPED_TRACE(operation);
        trace().clear();
        trace().throwAt(1);
        HRESULT status = S_OK;
        std::vector<std::string> traces = tracesOf([&] { status = request(); });
        trace().throwAt(0);
        EXPECT_EQ(trace().calls(), 1) << "the request ends at the call that threw";
        EXPECT_EQ(status, E_UNEXPECTED);
        ASSERT_EQ(traces.size(), 1u);
        for (const std::string& part : {std::string("ZRKQWLV90537402: unexpected exception in "),
                                        "::" + std::string(operation) + "(", std::string("data_model.cpp:"),
                                        std::string(": thrown by the host at its call 1\n")})
            EXPECT_NE(traces[0].find(part), std::string::npos) << part << " in " << traces[0];
        EXPECT_EQ(outstanding(), 0) << accountReport();
    }
}

}  // namespace
