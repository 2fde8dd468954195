// The references the component holds on its object arguments while a builder, a registration or a
// method body runs: every level between the host and the code that calls back into the host keeps
// its own, so that a host that lets go of its kernel, its component model or a list meanwhile
// cannot make the component meet a freed object. Counted at the first host call of the request,
// when every level is in place: the references the component holds then, beyond the host's own.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "recording_host/host.h"

using namespace hosttest;

namespace {

// Who holds a reference to one argument at the first host call: one entry per reference.
struct Holds {
    const char* argument;  // Kernel, ComponentModel, CommandList, RelationList
    std::vector<const char*> holders;
};

struct Case {
    const char* request;
    std::function<HRESULT(HostSetup&)> run;
    std::vector<Holds> holds;
};

HRESULT compute(HostSetup& host, const wchar_t* name, Held<IDispatch> attrs) {
    return host.compute(name, *attrsOf(attrs.get()));
}

HRESULT computeVarType(HostSetup& host, const wchar_t* name) {
    Held<IVarAttrs> obj = makeVarAttrs(name).as<IVarAttrs>();
    Held<IVarAttrs> result;
    Bstr n(name);
    return host.dataModel->ComputeVarType(host.kernel.get(), host.model.get(), n.ref(), obj.inout(), result.out());
}

HRESULT executeMethodBody(HostSetup& host, const wchar_t* name) {
    Bstr n(name);
    IDDItem* item = nullptr;
    VARIANT_BOOL inAbort = VARIANT_FALSE;
    return host.dataModel->ExecuteMethodBody(host.kernel.get(), host.model.get(), n.ref(), &item, &inAbort);
}

HostObject* argument(HostSetup& host, const std::string& name) {
    if (name == "Kernel") return host.kernel.get();
    if (name == "ComponentModel") return host.model.get();
    if (name == "CommandList") return host.commands.get();
    if (name == "RelationList") return host.relations.get();
    return nullptr;
}

// Between the host and a builder or body: the operation of DDDataModel and the name dispatcher
// each hold the object arguments for the call, and the dispatcher one more for the procedure call.
const std::vector<const char*> kThroughDispatcher = {"operation", "dispatcher", "dispatcher's call"};

std::vector<const char*> plus(std::vector<const char*> holders, std::vector<const char*> more) {
    holders.insert(holders.end(), more.begin(), more.end());
    return holders;
}

const std::vector<Case> kCases = {
    // A method's attribute builder and a menu builder hold nothing of their own.
    {"ComputeMethodAttrs dac_trim",
     [](HostSetup& h) { return compute(h, L"dac_trim", makeMethodAttrs(L"dac_trim").as<IDispatch>()); },
     {{"Kernel", kThroughDispatcher}, {"ComponentModel", kThroughDispatcher}}},
    {"ComputeMenuAttrs root_menu",
     [](HostSetup& h) { return compute(h, L"root_menu", makeMenuAttrs(L"root_menu").as<IDispatch>()); },
     {{"Kernel", kThroughDispatcher}, {"ComponentModel", kThroughDispatcher}}},
    // A variable builder holds both for its run.
    {"ComputeVarAttrs units_code",
     [](HostSetup& h) { return compute(h, L"units_code", makeVarAttrs(L"units_code").as<IDispatch>()); },
     {{"Kernel", plus(kThroughDispatcher, {"builder"})},
      {"ComponentModel", plus(kThroughDispatcher, {"builder"})}}},
    // ComputeVarType holds its arguments and calls ComputeVarAttrs, which holds them again.
    {"ComputeVarType units_code", [](HostSetup& h) { return computeVarType(h, L"units_code"); },
     {{"Kernel", plus({"ComputeVarType"}, plus(kThroughDispatcher, {"builder"}))},
      {"ComponentModel", plus({"ComputeVarType"}, plus(kThroughDispatcher, {"builder"}))}}},
    // The operation and the registration procedure hold all three arguments, used or not; the
    // kernel is no argument of registration.
    {"InitVariables", [](HostSetup& h) { return h.init("InitVariables"); },
     {{"Kernel", {}},
      {"ComponentModel", {"operation", "procedure"}},
      {"CommandList", {"operation", "procedure"}},
      {"RelationList", {"operation", "procedure"}}}},
    {"InitCommands", [](HostSetup& h) { return h.init("InitCommands"); },
     {{"ComponentModel", {"operation", "procedure"}},
      {"CommandList", {"operation", "procedure"}},
      {"RelationList", {"operation", "procedure"}}}},
    // A method body holds both for its whole run.
    {"ExecuteMethodBody warning_message", [](HostSetup& h) { return executeMethodBody(h, L"warning_message"); },
     {{"Kernel", plus(kThroughDispatcher, {"body"})}, {"ComponentModel", plus(kThroughDispatcher, {"body"})}}},
};

std::string join(const std::vector<const char*>& holders) {
    std::string s;
    for (const char* h : holders) {
        if (!s.empty()) s += ", ";
        s += h;
    }
    return s.empty() ? "none" : s;
}

TEST(ArgumentReferences, EveryLevelHoldsItsOwnAtTheFirstHostCall) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.request);
        HostSetup host = HostSetup::create();
        ASSERT_EQ(host.status, S_OK);
        std::vector<HostObject*> watched;
        for (const Holds& h : c.holds) watched.push_back(argument(host, h.argument));
        trace().clear();
        trace().watchReferences(watched);
        EXPECT_EQ(c.run(host), S_OK);
        const std::vector<long>& seen = trace().referencesSeen();
        ASSERT_EQ(seen.size(), c.holds.size()) << "no host call came";
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_EQ(seen[i], static_cast<long>(c.holds[i].holders.size()))
                << c.holds[i].argument << " held by: " << join(c.holds[i].holders);
        host.model->context->tables.clear();  // a locals table holds the body's text locals
        EXPECT_EQ(outstanding(), 0) << accountReport();
    }
}

}  // namespace
