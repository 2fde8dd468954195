// The unit, refresh and write-as-one relations through the Compute operations: every host call of
// each relation, written from its table row, what the host's relation object holds afterwards,
// rebuilds, and failures of any host call.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "recording_host/host.h"
#include "tests/support/host_fixture.h"
#include "tests/support/trace_expect.h"

using namespace hosttest;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

using Names = std::vector<std::wstring>;

// One unit relation: the name passed to compute, the variable expected as its unit, and its
// dependents in the exact order the host must append them, since both the trace and the held list
// are compared in order.
struct UnitRow {
    const wchar_t* name;
    std::wstring unit;
    Names dependents;
};
// Each row is built on its own fresh object by the unit test below, and every name here is also
// used by the failure sweep.
const UnitRow kUnitRelations[] = {
    {L"sensor1_measurement_relation",
     L"sensor1_digital_units",
     {L"sensor1_digital_value", L"sensor1_upper_range_value", L"sensor1_lower_range_value",
      L"sensor1_upper_sensor_limit", L"sensor1_lower_sensor_limit", L"sensor1_minimum_span"}},
    {L"sensor_1_trim_relation",
     L"sensor_1_upper_lower_trim_units",
     {L"sensor_1_upper_trim_point_limit", L"sensor_1_lower_trim_point_limit", L"sensor_1_upper_trim_point_value",
      L"sensor_1_lower_trim_point_value"}},
    {L"ambient_temp_relation",
     L"electronics_temperature_digital_units",
     {L"electronics_temperature_digital_value", L"electronics_temperature_upper_sensor_limit",
      L"electronics_temperature_lower_sensor_limit", L"electronics_temperature_upper_range_value",
      L"electronics_temperature_lower_range_value", L"electronics_temperature_minimum_span"}},
};

// One refresh relation: `refreshed` is filled first and `triggers` second; both are compared in
// order against the object's lists.
struct RefreshRow {
    const wchar_t* name;
    Names refreshed, triggers;
};
// The first row has 11 refreshed variables and 2 triggers; the partial-failure test depends on
// that count of 11.
const RefreshRow kRefreshRelations[] = {
    {L"sensor_1_connection_relation",
     {L"sensor1_digital_units", L"sensor1_upper_range_value", L"sensor1_lower_range_value",
      L"sensor1_upper_sensor_limit", L"sensor1_lower_sensor_limit", L"sensor1_minimum_span",
      L"sensor_1_upper_lower_trim_units", L"sensor_1_upper_trim_point_limit", L"sensor_1_lower_trim_point_limit",
      L"sensor_1_upper_trim_point_value", L"sensor_1_lower_trim_point_value"},
     {L"sensor_1_connection", L"sensor_1_type"}},
    {L"write_protect_relation", {L"write_protect"}, {L"write_protect_enable"}},
};

const wchar_t kWriteAsOneName[] = L"sensor_connect_1";
// Order matters: the held entries are compared in this order, and the distinct-entry check reads
// entries 0 and 1.
const Names kWriteAsOneMembers = {L"sensor_1_type", L"sensor_1_connection"};

// ---- expected traces ----

class Expected : public NumberedTrace<std::string> {
public:
    // Each expectation constructs a new Expected, so its handle numbering and lines begin anew for
    // each build being compared.
    Expected() : NumberedTrace(1) {}

    // Expects the unit variable to be set first, then a new list to be created and installed
    // empty, and only then each dependent to be appended through a Get that returns that same
    // list.
    std::vector<std::string> unit(const UnitRow& r) {
        std::string unitRef = itemRef(r.unit, 0);
        add(obj() + " IUnitRelation.SetUnitVariable(" + unitRef + ")");
        std::string list = fresh();
        add("new RelationItemList -> " + list);
        add(obj() + " IUnitRelation.SetDependentVariables(" + list + ")");
        append(r.dependents, "IUnitRelation.GetDependentVariables", list);
        return lines_;
    }

    // The refreshed list is created, installed and completely filled before the trigger list is
    // even created; a host that created both lists up front would not match.
    std::vector<std::string> refresh(const RefreshRow& r) {
        std::string refreshed = fresh();
        add("new RelationItemList -> " + refreshed);
        add(obj() + " IRefreshRelation.SetRefreshedVariables(" + refreshed + ")");
        append(r.refreshed, "IRefreshRelation.GetRefreshedVariables", refreshed);
        std::string triggers = fresh();
        add("new RelationItemList -> " + triggers);
        add(obj() + " IRefreshRelation.SetTriggerVariables(" + triggers + ")");
        append(r.triggers, "IRefreshRelation.GetTriggerVariables", triggers);
        return lines_;
    }

    // For each member, a new entry receives its variable through SetReference before the list is
    // fetched from the relation and the entry is added with the two zero arguments.
    std::vector<std::string> writeAsOne(const Names& members) {
        std::string list = fresh();
        add("new WriteAsOneItemList -> " + list);
        add(obj() + " IWriteAsOneRelation.SetItems(" + list + ")");
        for (const std::wstring& m : members) {
            std::string ref = itemRef(m, 0);
            std::string entry = fresh();
            add("new WriteAsOneItem -> " + entry);
            add(entry + " IWriteAsOneItem.SetReference(" + ref + ")");
            add(obj() + " IWriteAsOneRelation.GetItems() -> " + list);
            add(list + " IWriteAsOneItemList.Add(" + entry + ", 0, 0)");
        }
        return lines_;
    }

private:
    // The relation's own object: numbered where it first appears.
    std::string obj() { return of("obj"); }
    // Per name: resolve the item reference, read the installed list back from the relation through
    // the getter, then add the reference to it.
    void append(const Names& names, const std::string& get, const std::string& list) {
        for (const std::wstring& n : names) {
            std::string ref = itemRef(n, 0);
            add(obj() + " " + get + "() -> " + list);
            add(list + " IRelationItemList.Add(" + ref + ")");
        }
    }
};

// ---- fixture ----

class RelationsTest : public HostSetupTest {
protected:
    // Clearing first leaves only this compute's calls in the trace, so a whole-sequence comparison
    // sees nothing from setup or an earlier build.
    HRESULT build(const std::wstring& name, AttrsCore& obj) {
        trace().clear();
        return host.compute(name, obj);
    }

    // Besides collecting names in list order, this flags any entry that is not a variable
    // reference, reporting its name; collection still continues after the flag.
    static Names names(RelationItemListObj* list) {
        Names out;
        for (const RefInfo& r : list->infos()) {
            EXPECT_EQ(r.kind, KIND_VARIABLE) << utf8(r.name);
            out.push_back(r.name);
        }
        return out;
    }
    // Write-as-one entries hold their variable inside each entry, so the name is read from each
    // entry's reference by index.
    static Names names(WriteAsOneItemListObj* list) {
        Names out;
        for (size_t i = 0; i < list->entries.size(); ++i) {
            RefInfo r = refInfo(list->at(i)->reference.get());
            EXPECT_EQ(r.kind, KIND_VARIABLE) << utf8(r.name);
            out.push_back(r.name);
        }
        return out;
    }
};

// ---- whole sequences and what the host holds ----

TEST_F(RelationsTest, UnitRelationsSetTheUnitThenAddTheirDependentsInTableOrder) {
    for (const UnitRow& r : kUnitRelations) {
        SCOPED_TRACE(utf8(r.name));
        Held<UnitRelationObj> obj = makeUnitRelation(r.name);
        // ASSERT stops the test at the first row whose build fails, so later rows are not checked
        // against a broken object.
        ASSERT_EQ(build(r.name, *obj), S_OK);
        EXPECT_THAT(trace().lines(), ElementsAreArray(Expected().unit(r)));
        // Zero outstanding means every reference the build took has been released; the account
        // report shows which ones were not.
        EXPECT_EQ(outstanding(), 0) << accountReport();

        RefInfo unit = refInfo(obj->unitVariable.get());
        EXPECT_EQ(unit.name, r.unit);
        EXPECT_EQ(unit.kind, KIND_VARIABLE);
        Names dependents = names(obj->dependentsObj());
        EXPECT_EQ(dependents, r.dependents);
        // Guards against the unit variable being appended among its own dependents.
        EXPECT_EQ(std::count(dependents.begin(), dependents.end(), r.unit), 0);
    }
}

TEST_F(RelationsTest, RefreshRelationsFillTheRefreshedListBeforeInstallingTheTriggers) {
    for (const RefreshRow& r : kRefreshRelations) {
        SCOPED_TRACE(utf8(r.name));
        Held<RefreshRelationObj> obj = makeRefreshRelation(r.name);
        ASSERT_EQ(build(r.name, *obj), S_OK);
        EXPECT_THAT(trace().lines(), ElementsAreArray(Expected().refresh(r)));
        EXPECT_EQ(outstanding(), 0) << accountReport();
        EXPECT_EQ(names(obj->refreshedObj()), r.refreshed);
        EXPECT_EQ(names(obj->triggersObj()), r.triggers);
    }
}

TEST_F(RelationsTest, AWriteAsOneEntryHasItsVariableBeforeItIsAppended) {
    Held<WriteAsOneRelationObj> obj = makeWriteAsOneRelation(kWriteAsOneName);
    ASSERT_EQ(build(kWriteAsOneName, *obj), S_OK);
    EXPECT_THAT(trace().lines(), ElementsAreArray(Expected().writeAsOne(kWriteAsOneMembers)));
    EXPECT_EQ(names(obj->itemsObj()), kWriteAsOneMembers);
    // The two entries must be separate objects, not one entry added twice.
    EXPECT_NE(obj->itemsObj()->at(0), obj->itemsObj()->at(1));
}

// ---- rebuilds ----

TEST_F(RelationsTest, EveryBuildInstallsNewListsAndReadsNothingFromTheHost) {
    // A rebuild on the same object installs new lists and leaves the earlier ones as they were.
    Held<RefreshRelationObj> obj = makeRefreshRelation(L"write_protect_relation");
    ASSERT_EQ(build(L"write_protect_relation", *obj), S_OK);
    RelationItemListObj* firstRefreshed = obj->refreshedObj();
    // Holding a reference keeps the first list alive after the rebuild replaces `obj->refreshed`,
    // so `firstRefreshed` stays valid to read at the end.
    Held<IRelationItemList> keep = obj->refreshed;
    ASSERT_EQ(build(L"write_protect_relation", *obj), S_OK);
    EXPECT_NE(obj->refreshedObj(), firstRefreshed);
    EXPECT_THAT(names(obj->refreshedObj()), ElementsAre(L"write_protect"));
    EXPECT_THAT(names(obj->triggersObj()), ElementsAre(L"write_protect_enable"));
    EXPECT_THAT(names(firstRefreshed), ElementsAre(L"write_protect"));

    Held<UnitRelationObj> unit = makeUnitRelation(L"sensor_1_trim_relation");
    ASSERT_EQ(build(L"sensor_1_trim_relation", *unit), S_OK);
    ASSERT_EQ(build(L"sensor_1_trim_relation", *unit), S_OK);
    // Four entries after two builds shows the second build installed a new list rather than
    // appending to the first, which would give 8.
    EXPECT_EQ(unit->dependentsObj()->entries.size(), 4u);

    // Two fresh objects receive the same calls, whatever the host holds for the variables.
    Held<UnitRelationObj> a = makeUnitRelation(L"sensor1_measurement_relation");
    ASSERT_EQ(build(L"sensor1_measurement_relation", *a), S_OK);
    const std::vector<std::string> first = trace().lines();
    // The unit variable's value changes between the two builds; identical traces show compute does
    // not read it.
    host.kernel->setValue(L"sensor1_digital_units", *Var::i2(33));
    Held<UnitRelationObj> b = makeUnitRelation(L"sensor1_measurement_relation");
    ASSERT_EQ(build(L"sensor1_measurement_relation", *b), S_OK);
    EXPECT_EQ(trace().lines(), first);
    EXPECT_THAT(first, testing::Each(testing::Not(testing::HasSubstr("IDDKernel.")))) << "the kernel is not asked";
}

// ---- failures ----

TEST_F(RelationsTest, EveryRelationSurvivesAnyFailingCall) {
    // Each relation name is paired with the attribute kind used to make a matching fresh object on
    // every run.
    std::vector<std::pair<std::wstring, long>> relations;
    for (const UnitRow& r : kUnitRelations) relations.emplace_back(r.name, KIND_UNIT);
    for (const RefreshRow& r : kRefreshRelations) relations.emplace_back(r.name, KIND_REFRESH);
    relations.emplace_back(kWriteAsOneName, KIND_WRITE_AS_ONE);
    for (const auto& [name, kind] : relations) {
        // The structured bindings are copied into named captures because C++17 lambdas cannot
        // capture structured bindings directly.
        SweepResult s = sweep([&, name = name, kind = kind] {
            Held<IDispatch> obj = makeAttrsOfKind(kind);
            return host.compute(name, *attrsOf(obj.get()));
        });
        // Checked per relation: the clean result is S_OK, more than five host calls were counted,
        // and no problems were reported.
        EXPECT_EQ(s.clean, S_OK) << utf8(name);
        EXPECT_GT(s.calls, 5) << utf8(name);
        EXPECT_THAT(s.problems, ElementsAre()) << utf8(name);
    }
}

TEST_F(RelationsTest, AFailureKeepsWhatTheObjectAlreadyReceived) {
    // The trigger list cannot be created: the refreshed list stays complete.
    Held<RefreshRelationObj> obj = makeRefreshRelation(L"sensor_1_connection_relation");
    ASSERT_EQ(build(L"sensor_1_connection_relation", *obj), S_OK);
    // Finds the 1-based position of the second list creation, which creates the trigger list; for
    // this row that is 1 + 1 + 11 × 2 + 1 = 25.
    int n = 0;
    for (const std::string& line : trace().lines()) {
        ++n;
        // `n > 1` skips the first line, which is the refreshed list's creation.
        if (line.find("new RelationItemList") != std::string::npos && n > 1) break;
    }
    // A new object is made so that the failing build starts from an object holding nothing.
    obj = makeRefreshRelation(L"sensor_1_connection_relation");
    trace().clear();
    trace().failAt(n, E_OUTOFMEMORY);
    ASSERT_EQ(host.compute(L"sensor_1_connection_relation", *obj), E_OUTOFMEMORY);
    EXPECT_EQ(names(obj->refreshedObj()).size(), 11u);
    // The failed creation means no trigger list was ever installed.
    EXPECT_FALSE(obj->triggers);

    // The third dependent cannot be added: the unit and the first two stay.
    Held<UnitRelationObj> unit = makeUnitRelation(L"ambient_temp_relation");
    trace().clear();
    trace().failAt(5 + 4 * 2 + 4, E_FAIL);  // unit (3 calls), new list and install (2), two entries (4 each)
    ASSERT_EQ(host.compute(L"ambient_temp_relation", *unit), E_FAIL);
    EXPECT_EQ(refInfo(unit->unitVariable.get()).name, L"electronics_temperature_digital_units");
    EXPECT_THAT(names(unit->dependentsObj()), ElementsAre(L"electronics_temperature_digital_value",
                                                          L"electronics_temperature_upper_sensor_limit"));
}

}  // namespace
