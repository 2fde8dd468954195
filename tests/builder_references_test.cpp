// Array-member references in item builders: the diagnostic text, each way a reference can fail
// and what it reports, the calls it makes and skips, the code-indexed form and failing host calls.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "items/builder_references.h"
#include "recording_host/host.h"
#include "recording_host/reference_fixtures.h"
#include "tests/support/host_fixture.h"

using namespace hosttest;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;
using testing::AllOf;
using testing::Contains;
using testing::EndsWith;

namespace {

// Element names handed to mapDynamicVariables, one per array element; the first and last entries
// name the same collection.
const wchar_t* const kSensorPrimary[4] = {L"sensor1_measurement", L"ambient_temperature", L"not_used_measurement",
                                          L"sensor1_measurement"};

class ReferencesTest : public HostSetupTest {
protected:
    // Every test starts from this mapping; a test that needs another calls map itself.
    void prepare() override { map(kSensorPrimary); }

    // Fixtures are cleared before mapping, so a missing element or member left by an earlier case
    // cannot leak into the next one; describeCollections runs after the array is mapped.
    void map(const wchar_t* const (&collections)[4]) {
        host.kernel->clearFixtures();
        mapDynamicVariables(*host.kernel, collections);
        describeCollections(*host.kernel);
    }

    // Builds a command on a fresh object from a cleared trace and diagnostics.
    HRESULT build(const wchar_t* name, Held<CmdAttrsObj>* keep = nullptr) {
        // The object is made before anything is cleared; the diagnostics and trace are cleared
        // just before compute, so reports() and called() see only this build.
        Held<CmdAttrsObj> obj = makeCmdAttrs(name);
        host.model->diagnostics->messages.clear();
        trace().clear();
        HRESULT hr = host.compute(name, *obj);
        // The object is handed out even when compute fails, so a test can check that no
        // transaction was added.
        if (keep) *keep = obj;
        return hr;
    }

    std::vector<std::wstring> reports() const {
        std::vector<std::wstring> out;
        // A null message is shown as "(null)" so it still appears as its own element when
        // compared.
        for (const Text& t : host.model->diagnostics->messages) out.push_back(t.value_or(L"(null)"));
        return out;
    }

    // The item references of the reply list, by name ("" for an empty reference).
    static std::vector<std::wstring> replyRefs(CmdAttrsObj& obj) {
        std::vector<std::wstring> out;
        // Only the first transaction is read; the tests check that a build yields exactly one.
        DataItemListObj* reply = obj.transactions->at(0)->replyObj();
        for (size_t i = 0; i < reply->entries.size(); ++i)
            out.push_back(reply->at(i)->reference ? refInfo(reply->at(i)->reference.get()).name : L"");
        return out;
    }

    // A plain substring match on each trace line, so any call of the operation counts whatever its
    // arguments or result.
    static bool called(const std::string& operation) {
        for (const std::string& line : trace().lines())
            if (line.find(operation) != std::string::npos) return true;
        return false;
    }
};

// Line numbers are right-aligned to four places and columns to three, and wider numbers are
// printed in full. For example, 95,7 becomes "  95,  7" and 12345,1234 becomes "12345,1234". The
// path's doubled backslashes come out exactly as stored.
TEST(DiagnosticText, LineInFourColumnInThreeSeparatorsAsStored) {
    struct Case {
        zrk::SourceLocation at;
        const wchar_t* message;
        const wchar_t* text;
    } cases[] = {
        {{zrk::kUniversalLibrary, 668, 132}, zrk::kNotFoundMessage,
         LR"(00\\02\\0501\\UNIV5.DDL: 668,132: reference evaluates to Nothing)"},
        {{zrk::kUniversalLibrary, 668, 94}, zrk::kMustBeVariableMessage,
         LR"(00\\02\\0501\\UNIV5.DDL: 668, 94: reference must evaluate to variable)"},
        {{zrk::kUniversalLibrary, 1000, 64}, zrk::kMustBeVariableMessage,
         LR"(00\\02\\0501\\UNIV5.DDL:1000, 64: reference must evaluate to variable)"},
        {{zrk::kCommonPracticeLibrary, 95, 7}, zrk::kNotFoundMessage,
         LR"(00\\03\\0701\\COMMON7.DDL:  95,  7: reference evaluates to Nothing)"},
        {{zrk::kCommonPracticeLibrary2, 12345, 1234}, zrk::kNotFoundMessage,
         LR"(00\\03\\0702\\CMN7_2.DDL:12345,1234: reference evaluates to Nothing)"},
        {{zrk::kDeviceDescription, 876, 37}, zrk::kNotFoundMessage,
         LR"(Y:\\tolvane_mainlatest\\FDT_DTM\\device_dtms\\divisions\\brevolant measurement\\temperature\\hart\\X52\\7.1\\src\\X52_571.ddl: 876, 37: reference evaluates to Nothing)"},
    };
    for (const Case& c : cases) EXPECT_EQ(zrk::DiagnosticText(c.at, c.message), c.text);
}

// Each way a reference of read_pv (DIGITAL_UNITS at 668,94 and DIGITAL_VALUE at 668,132, resolved
// in that order from the last) can fail: its reports and the references its items receive.
TEST_F(ReferencesTest, EachFailureReportsOnceAndLeavesAnEmptyReference) {
    // Column 94 belongs to DIGITAL_UNITS and column 132 to DIGITAL_VALUE. A case that fails both
    // lists the value report first, because resolution runs from the last reference.
    const std::wstring unitsNothing = LR"(00\\02\\0501\\UNIV5.DDL: 668, 94: reference evaluates to Nothing)";
    const std::wstring valueNothing = LR"(00\\02\\0501\\UNIV5.DDL: 668,132: reference evaluates to Nothing)";
    const std::wstring unitsKind = LR"(00\\02\\0501\\UNIV5.DDL: 668, 94: reference must evaluate to variable)";
    const std::wstring valueKind = LR"(00\\02\\0501\\UNIV5.DDL: 668,132: reference must evaluate to variable)";
    struct Case {
        const char* what;
        std::function<void(KernelObj&)> fixture;
        std::vector<std::wstring> reports;
        std::vector<std::wstring> refs;  // the reply's references
        // Whether the collection's attributes and member were looked up at all. A missing element
        // skips both lookups, while an element that is not a collection still goes through them.
        bool memberLookedUp;
    } cases[] = {
        {"everything resolves", [](KernelObj&) {}, {},
         {L"response_code", L"device_status", L"sensor1_digital_units", L"sensor1_digital_value"}, true},
        {"no element 1", [](KernelObj& k) { k.missingElement(L"dynamic_variables", 1); },
         {valueNothing, unitsNothing}, {L"response_code", L"device_status", L"", L""}, false},
        {"element 1 is not a collection", [](KernelObj& k) { k.elementNotCollection(L"dynamic_variables", 1); },
         {valueNothing, unitsNothing}, {L"response_code", L"device_status", L"", L""}, true},
        {"no member DIGITAL_VALUE",
         [](KernelObj& k) { k.missingMember(L"sensor1_measurement", L"DIGITAL_VALUE"); }, {valueNothing},
         {L"response_code", L"device_status", L"sensor1_digital_units", L""}, true},
        {"members of kind collection and method",
         [](KernelObj& k) {
             // Both members exist but have kinds the place rejects, so each gets the "must
             // evaluate to variable" message instead of "Nothing".
             k.setMember(L"sensor1_measurement", L"DIGITAL_UNITS", L"sensor1_measurement", KIND_COLLECTION);
             k.setMember(L"sensor1_measurement", L"DIGITAL_VALUE", L"warning_message", KIND_METHOD);
         },
         {valueKind, unitsKind}, {L"response_code", L"device_status", L"", L""}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Mapping again drops the previous case's fixture before this case applies its own.
        map(kSensorPrimary);
        c.fixture(*host.kernel);
        Held<CmdAttrsObj> obj;
        ASSERT_EQ(build(L"read_pv", &obj), S_OK);
        EXPECT_THAT(reports(), ElementsAreArray(c.reports));
        EXPECT_THAT(replyRefs(*obj), ElementsAreArray(c.refs));
        EXPECT_EQ(called("IDDItem.GetCollectionAttrs"), c.memberLookedUp);
        EXPECT_EQ(called("IDDKernel.GetCollectionMember"), c.memberLookedUp);
        EXPECT_EQ(called("IComponentModel.GetDiagnostics"), !c.reports.empty());  // fetched only to report
        // A failed reference empties only that item's reference; the transaction itself is still
        // built.
        EXPECT_EQ(obj->transactions->entries.size(), 1u);
        // Each case, failures included, must leave no host object reference outstanding.
        EXPECT_EQ(outstanding(), 0) << accountReport();
    }
}

TEST_F(ReferencesTest, AResolvedItemGetsTheMembersOwnReference) {
    Held<CmdAttrsObj> obj;
    ASSERT_EQ(build(L"read_pv", &obj), S_OK);
    // The reference comes from IDDItem.GetItemRef and is handed on: no new ItemRef for it.
    const auto& lines = trace().lines();
    // The id after "-> " (three characters) is the reference object that each member's GetItemRef
    // returned, one per resolved member.
    std::vector<std::string> refs;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find("IDDItem.GetItemRef() -> ") != std::string::npos)
            refs.push_back(lines[i].substr(lines[i].find("-> ") + 3));
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_THAT(lines, Contains(HasSubstr("IDataItem.SetReference(" + refs[0] + ")")));
    EXPECT_THAT(lines, Contains(HasSubstr("IDataItem.SetReference(" + refs[1] + ")")));
    // No reference is built by name for the member, so the item holds the kernel's own reference.
    EXPECT_THAT(lines, Not(Contains(HasSubstr("IItemRef.Init(\"sensor1_digital_value\""))));
    // Index 3 is the fourth reply item, the DIGITAL_VALUE one in the read_pv reply.
    DataItemObj* value = obj->transactions->at(0)->replyObj()->at(3);
    EXPECT_EQ(refInfo(value->reference.get()).kind, KIND_VARIABLE);
}

TEST_F(ReferencesTest, ReportsArriveInTheOrderTheItemsAreBuilt) {
    // With element 2 missing, only this command's references report, and the report at column 102
    // comes before the one at column 64.
    host.kernel->missingElement(L"dynamic_variables", 2);
    ASSERT_EQ(build(L"read_dynamic_variables_and_pv_current"), S_OK);
    EXPECT_THAT(reports(), ElementsAre(LR"(00\\02\\0501\\UNIV5.DDL: 723,102: reference evaluates to Nothing)",
                                       LR"(00\\02\\0501\\UNIV5.DDL: 723, 64: reference evaluates to Nothing)"));
    // The other commands do not use element 2.
    for (const wchar_t* other : {L"read_pv", L"read_pv_current_and_percent_range", L"read_pv_sensor_info",
                                 L"read_pv_output_info"}) {
        // Each build clears the diagnostics first, so an empty list here belongs to this command
        // alone.
        ASSERT_EQ(build(other), S_OK);
        EXPECT_THAT(reports(), ElementsAre()) << utf8(other);
    }
}

TEST_F(ReferencesTest, EveryReferenceLooksTheArrayUpAgain) {
    ASSERT_EQ(build(L"read_dynamic_variables_and_pv_current"), S_OK);
    int arrays = 0, refs = 0;
    for (const std::string& line : trace().lines()) {
        // Each resolution makes its own array reference of kind 8 and asks the kernel for the
        // array again; nothing is cached between references.
        arrays += line.find("IDDKernel.GetItemArray") != std::string::npos;
        refs += line.find(R"(IItemRef.Init("dynamic_variables", 8))") != std::string::npos;
    }
    EXPECT_EQ(arrays, 9);
    EXPECT_EQ(refs, 9);
}

TEST_F(ReferencesTest, NoArrayEndsTheBuildWithoutAReport) {
    // A missing array is a failure rather than a "Nothing" report. The build returns E_POINTER,
    // GetItemArray is the last call, and no transaction is kept.
    host.kernel->missing(L"dynamic_variables");
    Held<CmdAttrsObj> obj;
    EXPECT_EQ(build(L"read_pv", &obj), E_POINTER);
    EXPECT_THAT(reports(), ElementsAre());
    EXPECT_THAT(trace().lines().back(), AllOf(HasSubstr("IDDKernel.GetItemArray("), EndsWith(") -> null")));
    EXPECT_TRUE(obj->transactions->entries.empty());
}

TEST_F(ReferencesTest, AFailingElementLookupEndsTheBuildWithItsStatus) {
    // A clean build first finds the position n of the first GetArrayElement call. Each trace line
    // is one host call, counted from 1.
    ASSERT_EQ(build(L"read_pv"), S_OK);
    int n = 0;
    for (const std::string& line : trace().lines()) {
        ++n;
        if (line.find("IDDKernel.GetArrayElement") != std::string::npos) break;
    }
    // The second, identical build makes that same call fail. Its status is returned unchanged,
    // with no report, and the trace stops there.
    trace().failAt(n, DISP_E_BADINDEX);
    Held<CmdAttrsObj> obj;
    EXPECT_EQ(build(L"read_pv", &obj), DISP_E_BADINDEX);
    EXPECT_THAT(reports(), ElementsAre());
    EXPECT_THAT(trace().lines().back(), HasSubstr("IDDKernel.GetArrayElement(#"));
    EXPECT_TRUE(obj->transactions->entries.empty());
}

// ---- ResolveArrayMember called as other builders call it ----

class ResolveTest : public ReferencesTest {
protected:
    // Resolves `ref` through the host's kernel and component model, as a builder does; the name of
    // the result ("" when empty) in *name.
    HRESULT resolve(const zrk::ArrayMember& ref, std::wstring* name = nullptr) {
        // The caller gets whatever status guarded yields. An empty result still succeeds, and
        // *name is then "".
        return zrk::guarded([&] {
            zrk::ComPtr<IItemRef> result = zrk::ResolveArrayMember(host.kernel.get(), host.model.get(), ref);
            if (name) *name = result ? refInfo(result.Get()).name : L"";
        });
    }
};

TEST_F(ResolveTest, ACodeIndexReadsTheCodeVariableAndPassesItsValueAsItIs) {
    host.kernel->setElement(L"some_array", 2, L"ambient_temperature", KIND_COLLECTION);
    // The code variable holds a real 2.0, not an integer.
    host.kernel->setValue(L"some_code", *Var::r8(2.0));
    const zrk::ArrayMember ref{L"some_array", zrk::ArrayIndex{.codeVariable = L"some_code"}, L"DIGITAL_UNITS",
                               {zrk::kCommonPracticeLibrary, 95, 76}, zrk::KindBit(KIND_VARIABLE),
                               zrk::kMustBeVariableMessage};
    trace().clear();
    std::wstring name;
    ASSERT_EQ(resolve(ref, &name), S_OK);
    EXPECT_EQ(name, L"electronics_temperature_digital_units");
    // The array is fetched before the code variable is read. The value reaches GetArrayElement as
    // VT_R8 2, unconverted, and GetKind 0 is what lets the member pass as a variable.
    EXPECT_THAT(trace().lines(),
                ElementsAre("new ItemRef -> #1", R"(#1 IItemRef.Init("some_array", 8))",
                            "#2 IDDKernel.GetItemArray(#1) -> #3", "#3 IArrayAttrs.GetItem() -> #4",
                            "new ItemRef -> #5", R"(#5 IItemRef.Init("some_code", 0))",
                            "#2 IDDKernel.GetVariable(#5) -> #6", "#6 IVarAttrs.GetValue() -> VT_R8 2",
                            "#4 IDDItem.GetArrayAttrs() -> #7", "#2 IDDKernel.GetArrayElement(#7, VT_R8 2) -> #8",
                            "#8 IDDItem.GetCollectionAttrs() -> #9",
                            R"(#2 IDDKernel.GetCollectionMember(#9, VT_BSTR "DIGITAL_UNITS") -> #10)",
                            "#10 IDDItem.GetItemRef() -> #11", "#11 IItemRef.GetKind() -> 0"));

    // A value that selects no element is not found, with the reference's own location.
    host.kernel->setValue(L"some_code", *Var::i2(250));
    trace().clear();
    ASSERT_EQ(resolve(ref, &name), S_OK);
    EXPECT_EQ(name, L"");
    EXPECT_THAT(reports(), ElementsAre(LR"(00\\03\\0701\\COMMON7.DDL:  95, 76: reference evaluates to Nothing)"));

    // No code variable ends the resolution with a failure, as no array does.
    host.kernel->missing(L"some_code");
    // A missing code variable fails with E_POINTER, just as a missing array does.
    EXPECT_EQ(resolve(ref), E_POINTER);
}

TEST_F(ResolveTest, APlaceAcceptsItsOwnKindsAndReportsItsOwnMessage) {
    // DIGITAL_UNITS is made a collection here, so only a place that accepts collections resolves
    // it.
    host.kernel->setMember(L"sensor1_measurement", L"DIGITAL_UNITS", L"ambient_temperature", KIND_COLLECTION);
    const zrk::ArrayMember collections{L"dynamic_variables", zrk::ConstantIndex(1), L"DIGITAL_UNITS",
                                       {zrk::kUniversalLibrary, 10, 5},
                                       zrk::KindBit(KIND_VARIABLE) | zrk::KindBit(KIND_COLLECTION),
                                       L"reference must evaluate to variable or collection"};
    std::wstring name;
    // The first call succeeds without a report. Diagnostics are not cleared between calls, so the
    // one report below comes from the method-only place.
    ASSERT_EQ(resolve(collections, &name), S_OK);
    EXPECT_EQ(name, L"ambient_temperature");
    zrk::ArrayMember methods = collections;
    // acceptedKinds is a bit mask; this copy keeps the location and message but accepts only
    // methods.
    methods.acceptedKinds = zrk::KindBit(KIND_METHOD);
    ASSERT_EQ(resolve(methods, &name), S_OK);
    EXPECT_EQ(name, L"");
    EXPECT_THAT(reports(),
                ElementsAre(LR"(00\\02\\0501\\UNIV5.DDL:  10,  5: reference must evaluate to variable or collection)"));
}

TEST_F(ResolveTest, AnyFailingCallEndsTheResolutionWithItsStatus) {
    host.kernel->setElement(L"some_array", 1, L"sensor1_measurement", KIND_COLLECTION);
    host.kernel->setMember(L"sensor1_measurement", L"DIGITAL_VALUE", L"sensor1_digital_value", KIND_METHOD);
    host.kernel->setValue(L"some_code", *Var::i2(1));
    const zrk::ArrayMember wrongKind{L"some_array", zrk::ArrayIndex{.codeVariable = L"some_code"}, L"DIGITAL_VALUE",
                                     {zrk::kCommonPracticeLibrary, 96, 76}, zrk::KindBit(KIND_VARIABLE),
                                     zrk::kMustBeVariableMessage};
    zrk::ArrayMember missingElement = wrongKind;
    // Element 3 of some_array is never set, so resolution stops at the element lookup and its
    // report.
    missingElement.index = zrk::ConstantIndex(3);
    const struct {
        const zrk::ArrayMember* ref;
        int calls;  // the member path with its report, and the missing element with its report
    } cases[] = {{&wrongKind, 16}, {&missingElement, 8}};
    for (const auto& c : cases) {
        // Each host call of the resolution is failed in turn with E_ACCESSDENIED. The unfailed run
        // must succeed with the given number of calls, and no failing position may leave a
        // problem.
        SweepResult s = sweep([&] { return resolve(*c.ref); }, E_ACCESSDENIED);
        EXPECT_EQ(s.clean, S_OK);
        EXPECT_EQ(s.calls, c.calls);
        EXPECT_THAT(s.problems, ElementsAre());
    }
}

}  // namespace
