// A host that answers success with a null object: every operation of KernelInformation, of
// DDDataModel (every item of every kind, every method body) and of the keyed collection, run once
// for each object the host hands the component, with that one answered by null (the recording
// host's null-result injection). The component never calls through the null object: where it
// would have to, the operation ends with E_POINTER; where it only passes the object on to the
// host, or where a missing object is an answer it looks for, it goes on. It never crashes and holds
// no reference afterwards. Each fault names the operation and the host result made null, a crash
// too (on standard error, before the program ends).

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "frame/catalogue_tables.h"
#include "recording_host/host.h"
#include "recording_host/reference_fixtures.h"
#include "tests/support/host_fixture.h"

using namespace hosttest;

namespace {

// The host operation of a trace line "#K INTERFACE.OPERATION(...) -> ...": "INTERFACE.OPERATION"
// (the line itself for a creation or a query).
std::string operationOf(const std::string& line) {
    size_t space = line.find(' ');
    size_t paren = line.find('(');
    if (line.rfind("#", 0) != 0 || space == std::string::npos || paren == std::string::npos || paren < space)
        return line;
    return line.substr(space + 1, paren - space - 1);
}

using Operations = std::vector<std::string>;

// While a sweep runs: a crash, which ends the program before any failure is reported (the component
// calling into the null object), is told first on standard error with the operation swept and the
// host result made null, then goes on to the program's own crash handling (the crash line that names
// the test, and the program's failure status).
class CrashReport {
public:
    explicit CrashReport(const std::string& what) {
        what_ = &what;
        previous_ = SetUnhandledExceptionFilter(report);
    }
    ~CrashReport() {
        SetUnhandledExceptionFilter(previous_);
        what_ = nullptr;
    }
    CrashReport(const CrashReport&) = delete;
    CrashReport& operator=(const CrashReport&) = delete;

private:
    static LONG WINAPI report(EXCEPTION_POINTERS* info) {
        const std::string& nulled = trace().nulled();
        std::fprintf(stderr, "null_results_test: %s crashed (exception 0x%08lx) with the host result made null: %s\n",
                     what_ ? what_->c_str() : "?", static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode),
                     nulled.empty() ? "none yet" : nulled.c_str());
        std::fflush(stderr);
        return previous_ ? previous_(info) : EXCEPTION_CONTINUE_SEARCH;
    }
    static inline const std::string* what_ = nullptr;
    static inline LPTOP_LEVEL_EXCEPTION_FILTER previous_ = nullptr;
};

struct NullResultTest : HostSetupTest {
    int objectResults = 0;  // over every sweep of the test

    void prepare() override {
        // The device's mapping, so that references through dynamic_variables resolve to the end.
        const wchar_t* const mapping[4] = {L"sensor1_measurement", L"ambient_temperature", L"not_used_measurement",
                                           L"not_used_measurement"};
        mapDynamicVariables(*host.kernel, mapping);
        describeCollections(*host.kernel);
    }

    // Sweeps one operation (`what` names it: "ComputeVarAttrs units_code"). A null object ends it
    // with E_POINTER, except a null answer of one of the host operations `onward`, which the
    // component passes on to the host or looks for: the run then ends as without the null (its
    // status `clean`), or with E_POINTER where the host hands the null back to be called into.
    // Returns the run's status without a null.
    HRESULT expectSweep(const std::string& what, const std::function<HRESULT()>& run, const Operations& onward = {}) {
        CrashReport crash(what);
        trace().clear();
        HRESULT clean = run();
        auto accept = [&](const std::string& nulled, HRESULT status) {
            if (status == E_POINTER) return true;
            std::string op = operationOf(nulled);
            return status == clean && std::find(onward.begin(), onward.end(), op) != onward.end();
        };
        SweepResult s = sweepNulls(run, accept);
        EXPECT_EQ(s.clean, clean) << what << ": a second run without a null ends otherwise";
        EXPECT_THAT(s.problems, testing::ElementsAre()) << what;
        objectResults += s.calls;
        return clean;
    }
};

// ---- operations that take no object from the host ----

// KernelInformation, GetCompilerAttrs, the validity operations and the keyed collection (with a host
// object among its items) call nothing on the host: there is no object result to make null.
TEST_F(NullResultTest, OperationsThatTakeNoObjectFromTheHostHaveNoneToMiss) {
    IKernelInformation* raw = nullptr;
    ASSERT_EQ(CoCreateInstance(kClsidKernelInformation, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IKernelInformation),
                               reinterpret_cast<void**>(&raw)),
              S_OK);
    Held<IKernelInformation> info = Held<IKernelInformation>::adopt(raw);
    auto text = [](HRESULT hr, BSTR s) {
        SysFreeString(s);
        return hr;
    };
    auto picture = [](HRESULT hr, IPictureDisp* p) {
        if (p) p->Release();
        return hr;
    };
    Held<IKeyedCollection> collection;
    ASSERT_EQ(host.dataModel->GetCompilerAttrs(collection.out()), S_OK);
    Held<MethodStringObj> string = makeMethodString();
    auto variant = [](VARTYPE vt, auto set) {
        Var v;
        v.get()->vt = vt;
        set(*v.get());
        return v;
    };

    const std::vector<std::pair<const char*, std::function<HRESULT()>>> operations = {
        {"ManufacturerIcon", [&] { IPictureDisp* p = nullptr; return picture(info->get_ManufacturerIcon(&p), p); }},
        {"ManufacturerName", [&] { BSTR s = nullptr; return text(info->get_ManufacturerName(&s), s); }},
        {"DeviceIcon", [&] { IPictureDisp* p = nullptr; return picture(info->get_DeviceIcon(&p), p); }},
        {"DeviceName", [&] { BSTR s = nullptr; return text(info->get_DeviceName(&s), s); }},
        {"DeviceDescription", [&] { BSTR s = nullptr; return text(info->get_DeviceDescription(&s), s); }},
        {"ExternalHelpFile", [&] { BSTR s = nullptr; return text(info->get_ExternalHelpFile(&s), s); }},
        {"StdMenuEntry", [&] { BSTR s = nullptr; return text(info->get_StdMenuEntry(3, &s), s); }},
        {"ExtMenuEntry", [&] { BSTR s = nullptr; return text(info->get_ExtMenuEntry(1, &s), s); }},
        {"GetExtMenuDescription",
         [&] {
             long id = 0;
             BSTR name = nullptr, description = nullptr;
             return info->GetExtMenuDescription(1, &id, &name, &description);
         }},
        {"ServerPath", [&] { BSTR s = nullptr; return text(info->get_ServerPath(&s), s); }},
        {"ServerName", [&] { BSTR s = nullptr; return text(info->get_ServerName(&s), s); }},
        {"GetLocalVersion", [&] { BSTR s = nullptr; return text(info->get_GetLocalVersion(&s), s); }},
        {"GetCompilerAttrs",
         [&] {
             Held<IKeyedCollection> c;
             return host.dataModel->GetCompilerAttrs(c.out());
         }},
        {"ComputeMethodValidity",
         [&] {
             Bstr name(L"dac_trim");
             Held<IMethodAttrs> obj = makeMethodAttrs(L"dac_trim").as<IMethodAttrs>();
             VARIANT_BOOL valid = VARIANT_FALSE;
             return host.dataModel->ComputeMethodValidity(host.kernel.get(), host.model.get(), name.ref(),
                                                          obj.inout(), &valid);
         }},
        {"ComputeVarValidity",
         [&] {
             Bstr name(L"units_code");
             Held<IVarAttrs> obj = makeVarAttrs(L"units_code").as<IVarAttrs>();
             VARIANT_BOOL valid = VARIANT_FALSE;
             return host.dataModel->ComputeVarValidity(host.kernel.get(), host.model.get(), name.ref(), obj.inout(),
                                                       &valid);
         }},
        {"ComputeEditDisplayAttrs (the description has no edit display)",
         [&] {
             Held<IDispatch> obj = makeAttrsOfKind(KIND_EDIT_DISPLAY);
             AttrsCore* attrs = attrsOf(obj.get());
             return attrs ? host.compute(L"units_code", *attrs) : E_UNEXPECTED;
         }},
        {"keyed collection: Add, Item, Count, enumeration, Remove",
         [&] {
             Var item = variant(VT_DISPATCH, [&](VARIANT& v) {
                 v.pdispVal = static_cast<IDispatch*>(string.get());
                 v.pdispVal->AddRef();
             });
             Var key = Var::bstr(L"text"), none, got;
             HRESULT hr = collection->Add(item.get(), key.get(), none.get(), none.get());
             if (SUCCEEDED(hr)) hr = collection->Item(key.get(), got.get());
             long count = 0;
             if (SUCCEEDED(hr)) hr = collection->get_Count(&count);
             IUnknown* unknown = nullptr;
             if (SUCCEEDED(hr)) hr = collection->_NewEnum(&unknown);
             if (SUCCEEDED(hr)) {
                 Held<IUnknown> e = Held<IUnknown>::adopt(unknown);
                 Held<IEnumVARIANT> elements = e.as<IEnumVARIANT>(), copy;
                 Var element;
                 ULONG fetched = 0;
                 hr = elements ? elements->Next(1, element.get(), &fetched) : E_NOINTERFACE;
                 if (SUCCEEDED(hr)) hr = elements->Reset();
                 if (SUCCEEDED(hr)) hr = elements->Skip(1);
                 if (SUCCEEDED(hr)) hr = elements->Clone(copy.out());
             }
             if (SUCCEEDED(hr)) hr = collection->Remove(key.get());
             return hr;
         }},
    };
    for (const auto& [name, run] : operations) {
        SweepResult s = sweepNulls(run);
        EXPECT_TRUE(SUCCEEDED(s.clean)) << name;
        EXPECT_EQ(s.calls, 0) << name;
        EXPECT_EQ(trace().calls(), 0) << name;
    }
}

// ---- registration ----

// Each Init operation into fresh lists. The host item that an attribute object returns is only
// passed on to the item list: a null one is added as it is, and registration goes on.
TEST_F(NullResultTest, RegistrationEndsWithEPointerOrGoesOn) {
    for (const char* init : {"InitVariables", "InitCommands", "InitCollections", "InitMenus", "InitEditDisplays",
                             "InitMethods", "InitRelations", "InitArrays"}) {
        HRESULT clean = expectSweep(
            init,
            [&] {
                host.model = makeComponentModel();
                host.commands = makeItemRefList();
                host.relations = makeItemRefList();
                return host.init(init);
            },
            {"IVarAttrs.GetItem", "ICmdAttrs.GetItem", "ICollectionAttrs.GetItem", "IMenuAttrs.GetItem",
             "IMethodAttrs.GetItem", "IUnitRelation.GetItem", "IRefreshRelation.GetItem",
             "IWriteAsOneRelation.GetItem", "IArrayAttrs.GetItem"});
        EXPECT_EQ(clean, S_OK) << init;
    }
    EXPECT_GT(objectResults, 259 * 4);  // each item: the factory or the object, its reference, the item list, its item
}

// ---- attributes ----

// Every item of every kind into a fresh attribute object, and ComputeVarType for every variable.
// A builder's reference passes the array view of the array's item and the collection view of the
// element's item on to the kernel as they come (an index variable installs the array view, which
// its type object then hands back), and looks for a missing element or member (it reports it and
// goes on).
TEST_F(NullResultTest, EveryItemsRequestEndsWithEPointerOrGoesOn) {
    const Operations onward = {"IDDItem.GetArrayAttrs", "IDDKernel.GetArrayElement", "IDDItem.GetCollectionAttrs",
                               "IDDKernel.GetCollectionMember"};
    auto sweepKind = [&](auto entries, long kind, const char* operation) {
        for (const auto& entry : entries) {
            std::string what = operation;
            what.append(" ").append(utf8(entry.name));
            HRESULT clean = expectSweep(
                what,
                [&] {
                    Held<IDispatch> obj = makeAttrsOfKind(kind);
                    AttrsCore* attrs = attrsOf(obj.get());
                    return attrs ? host.compute(entry.name, *attrs) : E_UNEXPECTED;
                },
                onward);
            EXPECT_EQ(clean, S_OK) << what;
        }
    };
    sweepKind(zrk::catalogue::variables(), KIND_VARIABLE, "ComputeVarAttrs");
    sweepKind(zrk::catalogue::commands(), KIND_COMMAND, "ComputeCmdAttrs");
    sweepKind(zrk::catalogue::menus(), KIND_MENU, "ComputeMenuAttrs");
    sweepKind(zrk::catalogue::methods(), KIND_METHOD, "ComputeMethodAttrs");
    sweepKind(zrk::catalogue::refreshRelations(), KIND_REFRESH, "ComputeRefreshSpecifier");
    sweepKind(zrk::catalogue::unitRelations(), KIND_UNIT, "ComputeUnitSpecifier");
    sweepKind(zrk::catalogue::writeAsOneRelations(), KIND_WRITE_AS_ONE, "ComputeWriteAsOneSpecifier");
    sweepKind(zrk::catalogue::arrays(), KIND_ARRAY, "ComputeArrayAttrs");
    sweepKind(zrk::catalogue::collections(), KIND_COLLECTION, "ComputeCollectionAttrs");
    EXPECT_GT(objectResults, 259);

    for (const auto& entry : zrk::catalogue::variables()) {
        expectSweep(
            "ComputeVarType " + utf8(entry.name),
            [&] {
                Bstr name(entry.name);
                Held<IVarAttrs> obj = makeVarAttrs().as<IVarAttrs>(), result;
                return host.dataModel->ComputeVarType(host.kernel.get(), host.model.get(), name.ref(), obj.inout(),
                                                      result.out());
            },
            onward);
    }
}

// ---- method bodies ----

// Every body as the host runs it, with the context's default answers, and once more aborted after
// its first builtin with abort methods registered (one of them not an item), so that the abort
// methods run too. A body's member reference looks for a missing array, element, collection view
// or member (it reads as no variable); the abort methods' pass runs a method that the item list
// does not find by its name all the same, and fetches a method's attributes without using them.
TEST_F(NullResultTest, EveryMethodBodyEndsWithEPointerOrGoesOn) {
    const Operations onward = {"IDDKernel.GetItemArray", "IDDKernel.GetArrayElement", "IDDItem.GetCollectionAttrs",
                               "IDDKernel.GetCollectionMember", "IDDItemList.Find", "IDDItem.GetMethodAttrs",
                               "IDDKernel.GetMethod"};
    ASSERT_EQ(host.init("InitMethods"), S_OK);
    for (const char* text : {"", "abort-after 1\nabort-method return_to_normal\nabort-method no_such_method\n"}) {
        for (const auto& entry : zrk::catalogue::methods()) {
            auto run = [&] {
                Script s;
                std::string error;
                if (!parseScript(text, s, &error)) ADD_FAILURE() << error;
                host.model->context = make<MethodContextObj>();
                host.model->context->setScript(std::move(s));
                // Above the 91 builtins of the longest body that ends by itself: only the two that
                // wait for the user to choose the end (loop_test, applied_rerange) are cut short.
                host.model->context->callBound = 120;
                host.model->diagnostics->messages.clear();
                Held<IDDItem> obj(host.model->items->find(entry.name, KIND_METHOD));
                Bstr name(entry.name);
                VARIANT_BOOL inAbort = VARIANT_FALSE;
                HRESULT hr = host.dataModel->ExecuteMethodBody(host.kernel.get(), host.model.get(), name.ref(),
                                                               obj.inout(), &inAbort);
                host.model->context->tables.clear();
                return hr;
            };
            expectSweep("ExecuteMethodBody " + utf8(entry.name) + (*text ? " aborted" : ""), run, onward);
        }
    }
}

}  // namespace
