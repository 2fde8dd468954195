// The references the component holds while a request runs, call by call: on its object arguments
// (every level between the host and the code that calls back into the host keeps its own, so that
// a host that lets go of its kernel, its component model or a list meanwhile cannot make the
// component meet a freed object) and on the objects it creates (each held for as long as its
// builder's description says, and no longer). The host counts, at every host call of the request,
// the references the component holds on each watched object beyond the host's own; a request that
// makes no host call is judged by the most references it held at once. Each hold is a test case of
// its own, named by the hold and the request that shows it
// (EveryHold/References.AtEveryHostCall/ClearClassFlags__ComputeVarAttrs_units_code).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "recording_host/host.h"
#include "tests/support/host_fixture.h"

using namespace hosttest;

namespace {

// Who holds a reference: one entry per reference.
using Holders = std::vector<const char*>;

// What the component holds on one watched object: an argument of the request ("Kernel",
// "ComponentModel", "CommandList", "RelationList", "MethodContext"); the newest object of a host
// class that the component has created in the request's host calls ("EnumValue";
// "UnitRelation|RefreshRelation" for either), the one it created before ("previous EnumValue"), or
// each one it created before the newest ("earlier EnumValue"); or every object of the class that
// came into being during the request, whoever made it, together ("every ArrayElement").
struct Hold {
    std::string object;
    Holders holders;
};

// The holds at the calls whose trace line matches `call` ('*' stands for any text; nullptr: every
// call that no earlier entry takes). With `until`: at every call of each stretch from a call that
// matches `call` (or, `after`, from the call after it) up to the next one that matches `until`. An
// entry without holds checks nothing: those calls belong to another row. A request that makes no
// host call is checked, with the entry for every call, against the most references it held at
// once.
struct At {
    const char* call;
    std::vector<Hold> holds;
    const char* until = nullptr;
    bool after = false;
};
const char* const kNever = "(never)";

// A request of the host, by the operation and what it names ("ComputeVarAttrs units_code").
struct Request {
    std::string name;
    std::function<HRESULT(HostSetup&)> run;
};

struct Case {
    const char* site;  // the hold that the row guards
    Request request;
    std::vector<At> at;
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

HRESULT computeVarValidity(HostSetup& host, const wchar_t* name) {
    Held<IVarAttrs> obj = makeVarAttrs(name).as<IVarAttrs>();
    VARIANT_BOOL valid = VARIANT_FALSE;
    Bstr n(name);
    return host.dataModel->ComputeVarValidity(host.kernel.get(), host.model.get(), n.ref(), obj.inout(), &valid);
}

HRESULT computeMethodValidity(HostSetup& host, const wchar_t* name) {
    Held<IMethodAttrs> obj = makeMethodAttrs(name).as<IMethodAttrs>();
    VARIANT_BOOL valid = VARIANT_FALSE;
    Bstr n(name);
    return host.dataModel->ComputeMethodValidity(host.kernel.get(), host.model.get(), n.ref(), obj.inout(), &valid);
}

HRESULT executeMethodBody(HostSetup& host, const wchar_t* name) {
    Bstr n(name);
    IDDItem* item = nullptr;
    VARIANT_BOOL inAbort = VARIANT_FALSE;
    HRESULT hr = host.dataModel->ExecuteMethodBody(host.kernel.get(), host.model.get(), n.ref(), &item, &inAbort);
    host.model->context->tables.clear();  // a locals table holds the body's text locals
    return hr;
}

// A method run that the host has aborted, with one abort method registered.
HRESULT executeAborted(HostSetup& host, const wchar_t* name, const char* abortMethod) {
    Script script;
    std::string error;
    if (!parseScript(std::string("aborted\nabort-method ") + abortMethod + "\n", script, &error)) return E_INVALIDARG;
    host.useScript(std::move(script));
    return executeMethodBody(host, name);
}

HostObject* argument(HostSetup& host, std::string_view name) {
    if (name == "Kernel") return host.kernel.get();
    if (name == "ComponentModel") return host.model.get();
    if (name == "CommandList") return host.commands.get();
    if (name == "RelationList") return host.relations.get();
    if (name == "MethodContext") return host.model->context.get();
    return nullptr;
}

// Between the host and a builder or body: the operation of DDDataModel and the name dispatcher
// each hold the object arguments for the call, and the dispatcher one more for the procedure call.
const Holders kDispatched = {"operation", "dispatcher", "dispatcher's call"};
const Holders kBuilder = {"operation", "dispatcher", "dispatcher's call", "builder"};
const Holders kClearing = {"operation", "dispatcher", "dispatcher's call", "builder", "ClearClassFlags"};
const Holders kBody = {"operation", "dispatcher", "dispatcher's call", "body"};
// An abort method runs inside the aborted body, through the dispatcher again, with the body's own
// references.
const Holders kAbortMethod = {"operation",          "dispatcher",
                              "dispatcher's call",  "body",
                              "dispatcher again",   "dispatcher's call again",
                              "abort method's body"};
const Holders kRegistration = {"operation", "procedure"};

std::vector<Hold> both(const Holders& holders) {
    return {{"Kernel", holders}, {"ComponentModel", holders}};
}
std::vector<Hold> arguments(const Holders& holders) {
    return {{"ComponentModel", holders}, {"CommandList", holders}, {"RelationList", holders}};
}
// An object the builder creates and keeps until it creates the next one of its class or ends.
std::vector<Hold> newestOnly(const char* cls, const Holders& holders) {
    return {{cls, holders}, {std::string("earlier ") + cls, {}}};
}

// The variable's type object and the array view of an index variable.
std::vector<Hold> typeAndArray(const Holders& type, const Holders& array) {
    return {{"every VarType", type}, {"every ArrayView", array}};
}

// Requests, by the attribute object they fill and its Compute operation.
struct AttrsKind {
    const char* operation;
    Held<IDispatch> (*make)(const wchar_t*);
};
template <auto make>
Held<IDispatch> made(const wchar_t* name) {
    return make(name).template as<IDispatch>();
}
constexpr AttrsKind arrayAttrs{"ComputeArrayAttrs", made<makeArrayAttrs>};
constexpr AttrsKind cmdAttrs{"ComputeCmdAttrs", made<makeCmdAttrs>};
constexpr AttrsKind collectionAttrs{"ComputeCollectionAttrs", made<makeCollectionAttrs>};
constexpr AttrsKind editDisplayAttrs{"ComputeEditDisplayAttrs", made<makeEditDisplayAttrs>};
constexpr AttrsKind menuAttrs{"ComputeMenuAttrs", made<makeMenuAttrs>};
constexpr AttrsKind methodAttrs{"ComputeMethodAttrs", made<makeMethodAttrs>};
constexpr AttrsKind refreshRelation{"ComputeRefreshSpecifier", made<makeRefreshRelation>};
constexpr AttrsKind unitRelation{"ComputeUnitSpecifier", made<makeUnitRelation>};
constexpr AttrsKind varAttrs{"ComputeVarAttrs", made<makeVarAttrs>};
constexpr AttrsKind writeAsOne{"ComputeWriteAsOneSpecifier", made<makeWriteAsOneRelation>};

Request attrs(const wchar_t* name, const AttrsKind& kind) {
    return {std::string(kind.operation) + " " + utf8(name),
            [name, make = kind.make](HostSetup& h) { return compute(h, name, make(name)); }};
}
Request varType(const wchar_t* name) {
    return {"ComputeVarType " + utf8(name), [name](HostSetup& h) { return computeVarType(h, name); }};
}
Request varValidity(const wchar_t* name) {
    return {"ComputeVarValidity " + utf8(name), [name](HostSetup& h) { return computeVarValidity(h, name); }};
}
Request methodValidity(const wchar_t* name) {
    return {"ComputeMethodValidity " + utf8(name), [name](HostSetup& h) { return computeMethodValidity(h, name); }};
}
Request run(const wchar_t* method) {
    return {"ExecuteMethodBody " + utf8(method), [method](HostSetup& h) { return executeMethodBody(h, method); }};
}
Request aborted(const wchar_t* method, const char* abortMethod) {
    return {"ExecuteMethodBody " + utf8(method) + " aborted " + abortMethod,
            [method, abortMethod](HostSetup& h) { return executeAborted(h, method, abortMethod); }};
}
Request init(const char* operation) {
    return {operation, [operation](HostSetup& h) { return h.init(operation); }};
}

const char* const kClearingCall = "IClassFlags.SetFlag(*, false)";

// The operation and the attribute dispatcher of each kind whose builders hold nothing of their own:
// at every host call of the builder, both arguments held by the levels between host and builder.
struct Dispatched {
    const char* site;
    const wchar_t* name;
    AttrsKind kind;
};
const Dispatched kDispatchedCases[] = {
    {"ComputeArrayAttrs and ArrayAttrsByName", L"transmitter_variables", arrayAttrs},
    {"ComputeCollectionAttrs and CollectionAttrsByName", L"sensor1_measurement", collectionAttrs},
    {"ComputeMenuAttrs and MenuAttrsByName", L"root_menu", menuAttrs},
    {"ComputeRefreshSpecifier and RefreshSpecifierByName", L"write_protect_relation", refreshRelation},
    {"ComputeUnitSpecifier and UnitSpecifierByName", L"sensor1_measurement_relation", unitRelation},
    {"ComputeWriteAsOneSpecifier and WriteAsOneSpecifierByName", L"sensor_connect_1", writeAsOne},
    {"ComputeMethodAttrs and MethodAttrsByName (a common-practice method)", L"dac_trim", methodAttrs},
};

const std::vector<Case> kCases = {
    // The edit-display dispatcher has no case: its own references only, and no host call.
    {"ComputeEditDisplayAttrs and EditDisplayAttrsByName", attrs(L"units_code", editDisplayAttrs),
     {{nullptr, both({"operation", "dispatcher"})}}},
    // A method attribute builder of the second group of device methods holds both for its run.
    {"a method attribute builder of the second device group", attrs(L"give_unit_notice", methodAttrs),
     {{nullptr, both(kBuilder)}}},
    // A command builder holds both for its run, CmdAttrsByName calling it with new references.
    {"ComputeCmdAttrs, CmdAttrsByName and the command builder", attrs(L"read_unique_identifier", cmdAttrs),
     {{nullptr, both(kBuilder)}}},
    // A variable builder holds both for its run; ClearClassFlags holds them again while it clears.
    {"ComputeVarAttrs, VarAttrsByName and the variable builder", attrs(L"units_code", varAttrs),
     {{kClearingCall, {}}, {nullptr, both(kBuilder)}}},
    {"ClearClassFlags", attrs(L"units_code", varAttrs), {{kClearingCall, both(kClearing)}}},
    // ComputeVarType holds its arguments and calls ComputeVarAttrs, which holds them again.
    {"ComputeVarType", varType(L"units_code"),
     {{kClearingCall, {}},
      {nullptr, both({"ComputeVarType", "operation", "dispatcher", "dispatcher's call", "builder"})}}},
    // The validity operations: the frame's references, and no host call.
    {"ComputeVarValidity", varValidity(L"units_code"),
     {{nullptr, both({"operation"})}}},
    {"ComputeMethodValidity", methodValidity(L"dac_trim"),
     {{nullptr, both({"operation"})}}},

    // A method body holds both, and its context from GetMethodContext on, for its whole run; a text
    // local keeps its one MethodString.
    {"ExecuteMethodBody, MethodBodyByName and the body", run(L"warning_message"), {{nullptr, both(kBody)}}},
    {"the body's method context", run(L"warning_message"),
     {{"new MethodString", {{"MethodContext", {}}}, "IMethodContext."}, {nullptr, {{"MethodContext", {"body"}}}}}},
    {"a text local's MethodString", run(L"warning_message"),
     {{"new MethodString", {{"MethodString", {"body"}}}, "IMethodContext.SetLocalVariables"},
      {nullptr, {{"MethodString", {"body", "the locals table"}}}}}},
    // An abort method's body, run from the aborted body's abort check.
    {"an abort method's call", aborted(L"give_unit_notice", "auto_loop_msg"),
     {{"GetMethodContext(*give_unit_notice", {{"Kernel", kBody}, {"ComponentModel", kBody}, {"MethodContext", {}}}},
      {"GetMethodContext(*auto_loop_msg", {{"Kernel", kAbortMethod}, {"ComponentModel", kAbortMethod},
                                           {"MethodContext", {"body"}}}},
      {"GetMethodContext(*auto_loop_msg", {{"Kernel", kAbortMethod}, {"ComponentModel", kAbortMethod},
                                           {"MethodContext", {"body", "abort method's body"}}},
       "IEnumVARIANT.Next"},
      {nullptr, {{"Kernel", kBody}, {"ComponentModel", kBody}, {"MethodContext", {"body"}}}}}},

    // InitVariableList registers each variable through AddVariableToList, which releases the
    // variable's attribute object and item reference when it returns.
    {"AddVariableToList", init("InitVariables"),
     {{"new VarAttrs", {{"VarAttrs", {}}, {"ItemRef", {}}}},
      {"new ItemRef", {{"VarAttrs", {"AddVariableToList"}}, {"ItemRef", {}}}},
      {nullptr, {{"VarAttrs", {"AddVariableToList"}}, {"earlier VarAttrs", {}},
                 {"ItemRef", {"AddVariableToList"}}, {"earlier ItemRef", {}}}}}},
    // A resolution of an array member holds the item references it makes (the array's, a code
    // variable's) until it ends.
    {"a resolution: the array's item reference", attrs(L"read_pv", cmdAttrs),
     {{"IItemRef.Init(\"dynamic_variables\"", {{"ItemRef", {"the resolution"}}, {"earlier ItemRef", {}}},
       "IDataItem.SetReference("}}},
    {"a resolution: the code variable's item reference", attrs(L"read_transmitter_variables", cmdAttrs),
     {{"IDDKernel.GetVariable(", {{"ItemRef", {"the resolution"}}, {"previous ItemRef", {"the resolution"}}},
       "IDataItem.SetReference("}}},
    // The index block holds the type object and the indexed array until the enumeration of the
    // elements has yielded its first element, and the current element until the next one or its end;
    // every other call on the type object has a type object of its own.
    {"the index block: the type object and the indexed array", attrs(L"transmitter_variable_code", varAttrs),
     {{"IVarAttrs.GetType", typeAndArray({}, {})},
      {"IVarType.GetIndexValues", typeAndArray({"for the call"}, {})},
      {"IArrayElement.GetIndex", typeAndArray({"for the call"}, {})},
      {"IIndexValueList.Add", typeAndArray({"for the call"}, {})},
      {"IEnumVARIANT.Next(1) -> VT_", typeAndArray({}, {}), kNever, true},
      {"IVarType.SetIndexedArray", typeAndArray({"for the call"}, {"for the call"})},
      {"IArrayAttrs.GetElements", typeAndArray({"until the first element"}, {"until the first element"})},
      {"DISPID_NEWENUM", typeAndArray({"until the first element"}, {"until the first element"})},
      {"IEnumVARIANT.Next", typeAndArray({"until the first element"}, {"until the first element"})},
      {"IVarType.", typeAndArray({"for the call"}, {})},
      {"IDDItem.GetArrayAttrs", typeAndArray({"for the call"}, {})},
      {"new IndexValueList", typeAndArray({"for the call"}, {})},
      {nullptr, typeAndArray({}, {})}}},
    {"the index block: the current element", attrs(L"transmitter_variable_code", varAttrs),
     {{"IEnumVARIANT.Next(1) -> VT_", {{"every ArrayElement", {"the index block"}}}, "IVarAttrs.GetClassFlags", true},
      {nullptr, {{"every ArrayElement", {}}}}}},

    // What a command builder creates: the transaction until it ends; a data item, an item reference
    // and a response code until the next one of its kind or its end.
    {"command builder: the transaction", attrs(L"read_unique_identifier", cmdAttrs),
     {{nullptr, {{"Transaction", {"builder"}}}}}},
    {"command builder: a data item", attrs(L"read_unique_identifier", cmdAttrs),
     {{nullptr, newestOnly("DataItem", {"builder"})}}},
    {"command builder: an item reference", attrs(L"read_unique_identifier", cmdAttrs),
     {{nullptr, newestOnly("ItemRef", {"builder"})}}},
    {"command builder: a response code", attrs(L"read_unique_identifier", cmdAttrs),
     {{nullptr, newestOnly("ResponseCode", {"builder"})}}},

    // What a variable builder creates: an enumerator, a bit enumerator and an output class until the
    // next one of its kind or its end; AddEnum and AddBitEnum get a new reference for the call; a
    // status class and an output-class list are held only for the call that installs them.
    {"variable builder: an enumerator", attrs(L"units_code", varAttrs),
     {{"IVarType.AddEnum(", {}}, {nullptr, newestOnly("EnumValue", {"builder"})}}},
    {"variable builder: AddEnum's reference", attrs(L"units_code", varAttrs),
     {{"IVarType.AddEnum(", newestOnly("EnumValue", {"builder", "AddEnum's call"})}}},
    {"variable builder: a bit enumerator", attrs(L"device_status", varAttrs),
     {{"IVarType.AddBitEnum(", {}}, {nullptr, newestOnly("BitEnumValue", {"builder"})}}},
    {"variable builder: AddBitEnum's reference", attrs(L"device_status", varAttrs),
     {{"IVarType.AddBitEnum(", newestOnly("BitEnumValue", {"builder", "AddBitEnum's call"})}}},
    {"variable builder: an output class", attrs(L"device_status", varAttrs),
     {{nullptr, newestOnly("OutputClass", {"builder"})}}},
    {"variable builder: a status class", attrs(L"device_status", varAttrs),
     {{"IBitEnumValue.SetStatusClass(#", {{"StatusClass", {"builder, for the call"}}}},
      {"new OutputClassList", {{"StatusClass", {"the status class fetched for the call"}}}},
      {"IStatusClass.", {{"StatusClass", {"the status class fetched for the call"}}}},
      {"IOutputClassList.Add(", {{"StatusClass", {"the status class fetched for the call"}}}},
      {nullptr, newestOnly("StatusClass", {})}}},
    {"variable builder: an output-class list", attrs(L"device_status", varAttrs),
     {{"IStatusClass.SetOutputClasses(", {{"OutputClassList", {"builder, for the call"}}}},
      {"IOutputClassList.Add(", {{"OutputClassList", {"the list fetched for the call"}}}},
      {nullptr, newestOnly("OutputClassList", {})}}},
};

// Whether `line` contains `pattern`, '*' in the pattern standing for any text.
bool matches(std::string_view line, std::string_view pattern) {
    size_t star = pattern.find('*');
    std::string_view head = pattern.substr(0, star);
    for (size_t at = line.find(head); at != std::string_view::npos; at = line.find(head, at + 1)) {
        if (star == std::string_view::npos) return true;
        if (matches(line.substr(at + head.size()), pattern.substr(star + 1))) return true;
    }
    return false;
}

std::string join(const Holders& holders) {
    std::string s;
    for (const char* h : holders) {
        if (!s.empty()) s += ", ";
        s += h;
    }
    return s.empty() ? "none" : s;
}

const char* const kRoles[] = {"earlier ", "previous ", "every "};

// The object's name without its role ("earlier EnumValue": "EnumValue"), and the role.
std::string withoutRole(const std::string& object, std::string* role = nullptr) {
    for (const char* r : kRoles) {
        if (object.rfind(r, 0) != 0) continue;
        if (role) *role = r;
        return object.substr(std::string(r).size());
    }
    if (role) role->clear();
    return object;
}

// The classes of "A|B|C".
std::vector<std::string> classesOf(const std::string& names) {
    std::vector<std::string> classes;
    for (size_t start = 0;;) {
        size_t bar = names.find('|', start);
        classes.push_back(names.substr(start, bar - start));
        if (bar == std::string::npos) return classes;
        start = bar + 1;
    }
}

// The watched objects of a case: its arguments, in the order named, and its created classes.
struct Watch {
    std::vector<std::string> arguments;
    std::vector<std::string> classes;

    explicit Watch(const Case& c) {
        for (const At& at : c.at) {
            for (const Hold& h : at.holds) {
                std::string name = withoutRole(h.object);
                bool isArgument = name == "Kernel" || name == "ComponentModel" || name == "CommandList" ||
                                  name == "RelationList" || name == "MethodContext";
                if (isArgument) {
                    if (std::find(arguments.begin(), arguments.end(), name) == arguments.end())
                        arguments.push_back(name);
                    continue;
                }
                for (const std::string& cls : classesOf(name))
                    if (std::find(classes.begin(), classes.end(), cls) == classes.end()) classes.push_back(cls);
            }
        }
    }
};

// The counts one hold is about at one call. `held` has the arguments first, then the objects
// watched by their class, in the order they came into being.
std::vector<long> countsOf(const Watch& watch, const Hold& hold, const std::vector<long>& held) {
    std::string role;
    std::string name = withoutRole(hold.object, &role);
    auto arg = std::find(watch.arguments.begin(), watch.arguments.end(), name);
    if (arg != watch.arguments.end()) return {held[arg - watch.arguments.begin()]};
    const std::vector<Trace::WatchedObject>& byClass = trace().watchedByClass();
    const std::vector<std::string> classes = classesOf(name);
    std::vector<long> counts;
    long every = 0;
    for (size_t i = watch.arguments.size(); i < held.size(); ++i) {
        const Trace::WatchedObject& o = byClass[i - watch.arguments.size()];
        if (std::find(classes.begin(), classes.end(), o.className) == classes.end()) continue;
        every += held[i];
        if (o.byComponent) counts.push_back(held[i]);
    }
    if (role == "every ") return {every};
    if (counts.empty()) return {};  // none yet: nothing held
    if (role == "previous ") return counts.size() > 1 ? std::vector<long>{counts[counts.size() - 2]} : std::vector<long>{};
    if (role.empty()) return {counts.back()};
    counts.pop_back();
    return counts;
}

// Each Init operation and its registration procedure hold the three arguments, used or not; the
// procedure keeps an item's attribute object and item reference until the next item's replace them
// (the attribute classes of one procedure, '|' between them, take turns in one place).
struct Registered {
    const char* operation;
    const char* procedure;
    const char* attrsClasses;  // nullptr: registers nothing
};
const Registered kRegisteredCases[] = {
    {"InitVariables", "InitVariableList", nullptr},  // its items: AddVariableToList's, below
    {"InitCommands", "InitCommandList", "CmdAttrs"},
    {"InitCollections", "InitCollectionList", "CollectionAttrs"},
    {"InitMenus", "InitMenuList", "MenuAttrs"},
    {"InitEditDisplays", "InitEditDisplayList", nullptr},
    {"InitMethods", "InitMethodList", "MethodAttrs"},
    {"InitRelations", "InitRelationList", "UnitRelation|RefreshRelation|WriteAsOneRelation"},
    {"InitArrays", "InitArrayList", "ArrayAttrs"},
};

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Dispatched& d : kDispatchedCases)
        cases.push_back({d.site, attrs(d.name, d.kind), {{nullptr, both(kDispatched)}}});
    for (const Registered& r : kRegisteredCases) {
        cases.push_back({r.operation, init(r.operation), {{nullptr, arguments(kRegistration)}}});
        if (!r.attrsClasses) continue;
        std::vector<Hold> objects = newestOnly(r.attrsClasses, {r.procedure});
        for (Hold& h : newestOnly("ItemRef", {r.procedure})) objects.push_back(std::move(h));
        cases.push_back({r.procedure, init(r.operation), {{nullptr, std::move(objects)}}});
    }
    cases.insert(cases.end(), kCases.begin(), kCases.end());
    return cases;
}

// The test case's name: the hold and the request, each run of other characters than letters and
// digits as one '_', two between them.
std::string caseName(const testing::TestParamInfo<Case>& info) {
    auto word = [](std::string_view text) {
        std::string w;
        for (char ch : text) {
            if (ch == '\'') continue;
            bool alnum = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
            if (alnum) w += ch;
            else if (!w.empty() && w.back() != '_') w += '_';
        }
        while (!w.empty() && w.back() == '_') w.pop_back();
        return w;
    };
    return word(info.param.site) + "__" + word(info.param.request.name);
}

class References : public HostSetupTest, public testing::WithParamInterface<Case> {};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.site << " (" << c.request.name << ")";
}

TEST_P(References, AtEveryHostCall) {
    const Case& c = GetParam();
    Watch watch(c);
    std::vector<HostObject*> objects;
    for (const std::string& name : watch.arguments) objects.push_back(argument(host, name));
    trace().clear();
    trace().watchReferences(objects, watch.classes);
    EXPECT_EQ(c.request.run(host), S_OK);
    const std::vector<Trace::ReferenceSample>& seen = trace().referencesSeen();

    if (seen.empty()) {
        // No host call: the most references held at once, by the entry for every call.
        std::vector<long> peak = trace().referencesPeak();
        auto every = std::find_if(c.at.begin(), c.at.end(), [](const At& a) { return !a.call; });
        ASSERT_NE(every, c.at.end()) << "the request made no host call";
        for (const Hold& h : every->holds)
            EXPECT_EQ(countsOf(watch, h, peak), std::vector<long>{static_cast<long>(h.holders.size())})
                << h.object << " held by: " << join(h.holders) << " (most at once; no host call)";
        return;
    }

    std::vector<int> state(c.at.size(), 0);  // ranged entries: 0 closed, 1 opening after this call, 2 open
    std::vector<int> used(c.at.size(), 0);
    std::map<std::string, int> mismatches;  // by entry and object: report the first, count the rest
    for (const Trace::ReferenceSample& sample : seen) {
        for (size_t i = 0; i < c.at.size(); ++i) {
            const At& a = c.at[i];
            if (!a.until || !a.call) continue;
            if (state[i] == 1) state[i] = 2;
            if (state[i] == 2 && matches(sample.call, a.until)) state[i] = 0;
            if (state[i] == 0 && matches(sample.call, a.call)) state[i] = a.after ? 1 : 2;
        }
        size_t rule = 0;
        for (; rule < c.at.size(); ++rule) {
            const At& a = c.at[rule];
            if (!a.call || (a.until ? state[rule] == 2 : matches(sample.call, a.call))) break;
        }
        if (rule == c.at.size()) continue;
        ++used[rule];
        for (const Hold& h : c.at[rule].holds) {
            for (long count : countsOf(watch, h, sample.held)) {
                if (count == static_cast<long>(h.holders.size())) continue;
                std::string key = std::to_string(rule) + " " + h.object;
                if (mismatches[key]++ == 0) {
                    ADD_FAILURE() << "at " << sample.call << ": " << h.object << " held " << count
                                  << " times, by: " << join(h.holders) << " expected";
                }
            }
        }
    }
    for (const auto& [key, n] : mismatches) {
        if (n > 1) {
            ADD_FAILURE() << "and at " << n - 1 << " more calls (entry " << key << ")";
        }
    }
    for (size_t i = 0; i < c.at.size(); ++i) {
        if (c.at[i].call) {
            EXPECT_GT(used[i], 0) << "no call matched " << c.at[i].call;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryHold, References, testing::ValuesIn(allCases()), caseName);

}  // namespace
