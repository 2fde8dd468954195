// The common-practice commands 50, 51, 53 to 56 and 108 to 110 through ComputeCmdAttrs: every host
// call of each command written from its table, the references that follow the host's mapping of
// the dynamic variables and its selected transmitter variable, the reports of references that do
// not resolve, and failing host calls.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "recording_host/host.h"
#include "tests/support/command_expect.h"
#include "tests/support/command_rows.h"
#include "recording_host/reference_fixtures.h"
#include "tests/support/host_fixture.h"

using namespace hosttest;
using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Matcher;
using testing::StartsWith;

namespace {

// ---- the command tables ----

// One data item: a variable (with or without the INFO and INDEX qualifiers), a member of an element
// of dynamic_variables, or a member of the selected element of transmitter_variables; members with
// their line and column in the common-practice library.
struct Item {
    // Kind decides how dataItem builds the reference: a Variable goes through itemRef by name,
    // while Dynamic and Selected go through member(), which resolves an array element and then one
    // of its members.
    enum Kind { Variable, Dynamic, Selected } kind;
    std::wstring name;  // variable or member name
    // Passed to referenceItem as both the INFO and the INDEX flag, so a qualified item expects
    // both flags set to VARIANT_TRUE and an unqualified one expects neither flag present.
    bool qualified = false;
    // One-based, as in the library: State::collection reads dynamic[element - 1], so D(1, ...)
    // uses slot 0 and D(4, ...) uses slot 3.
    short element = 0;  // Dynamic
    int line = 0, column = 0;
};
Item V(const wchar_t* name) { return {Item::Variable, name}; }
Item VQ(const wchar_t* name) { return {Item::Variable, name, true}; }
// Line and column locate the member in the common-practice library; the expected diagnostic for an
// unresolved member is built from them.
Item D(short element, const wchar_t* member, int line, int column) {
    return {Item::Dynamic, member, false, element, line, column};
}
// Selected members always sit at column 74, so only the line varies: T(L"DAMPING_VALUE", 1493)
// expects a report at 1493, 74.
Item T(const wchar_t* member, int line) { return {Item::Selected, member, false, 0, line, 74}; }

using Row = CommandRow<Item>;

// Each code is {number, class, default-language text}. The text is also the key into
// kWholeDescriptions when the expected description call is matched.
const Code kSuccess = {0, RC_SUCCESS, L"No specific error"};
const Code kTooFew = {5, RC_MISC_ERROR, L"Too few data bytes received"};
const Code kDeviceError = {6, RC_MISC_ERROR, L"Field device specific error"};
const Code kWriteProtect = {7, RC_MODE_ERROR, L"In write protect mode"};
const Code kRestricted = {16, RC_MODE_ERROR, L"Access restricted"};
// Shared by commands 51, 56, 108 and 109; the other rows spell out their own lists because numbers
// or classes differ.
const std::vector<Code> kWriteCodes = {
    kSuccess, {2, RC_DATA_ENTRY_ERROR, L"Invalid selection"}, kTooFew, kDeviceError, kWriteProtect, kRestricted};

// The request of command 51. kCodesReply is the reply of both 50 and 51: the same four codes,
// behind response_code and device_status.
const std::vector<Item> kCodes = {V(L"primary_variable_code"), V(L"secondary_variable_code"),
                                  V(L"tertiary_variable_code"), V(L"fourth_variable_code")};
const std::vector<Item> kCodesReply = {V(L"response_code"),          V(L"device_status"),
                                       V(L"primary_variable_code"),  V(L"secondary_variable_code"),
                                       V(L"tertiary_variable_code"), V(L"fourth_variable_code")};

// Each row is name, command number, operation, request items, reply items and response codes. List
// order is the order the host must produce, and entries() checks that order position by position.
const std::vector<Row> kCommands = {
    {L"read_transmitter_variable_assignments", 50, OP_READ, {}, kCodesReply, {kSuccess, kDeviceError, kRestricted}},
    {L"write_transmitter_variable_assignments", 51, OP_WRITE, kCodes, kCodesReply, kWriteCodes},
    {L"write_transmitter_variable_units",
     53,
     OP_WRITE,
     {VQ(L"transmitter_variable_code"), T(L"DIGITAL_UNITS", 1425)},
     {V(L"response_code"), V(L"device_status"), VQ(L"transmitter_variable_code"), T(L"DIGITAL_UNITS", 1431)},
     {kSuccess, kTooFew, kDeviceError, kWriteProtect,
      {11, RC_DATA_ENTRY_ERROR, L"Invalid field device variable code"},
      {12, RC_DATA_ENTRY_ERROR, L"Invalid unit"}, kRestricted}},
    {L"read_transmitter_variable_information",
     54,
     OP_READ,
     {VQ(L"transmitter_variable_code")},
     {V(L"response_code"), V(L"device_status"), V(L"transmitter_variable_code"), T(L"SENSOR_SERIAL_NUMBER", 1463),
      T(L"SENSOR_UNITS", 1464), T(L"UPPER_SENSOR_LIMIT", 1465), T(L"LOWER_SENSOR_LIMIT", 1466),
      T(L"DAMPING_VALUE", 1467), T(L"MINIMUM_SPAN", 1468)},
     {kSuccess, {2, RC_MISC_ERROR, L"Invalid selection"}, kTooFew, kDeviceError, kRestricted}},
    {L"write_transmitter_variable_damping_value",
     55,
     OP_WRITE,
     {VQ(L"transmitter_variable_code"), T(L"DAMPING_VALUE", 1493)},
     {V(L"response_code"), V(L"device_status"), VQ(L"transmitter_variable_code"), T(L"DAMPING_VALUE", 1499)},
     {kSuccess,
      {2, RC_DATA_ENTRY_ERROR, L"Invalid selection"},
      {3, RC_DATA_ENTRY_ERROR, L"Value was too high"},
      {4, RC_DATA_ENTRY_ERROR, L"Value was too low"},
      kTooFew,
      kDeviceError,
      kWriteProtect,
      {8, RC_DATA_ENTRY_WARNING, L"Set to nearest possible value"},
      kRestricted}},
    {L"write_transmitter_variable_sensor_serial_number",
     56,
     OP_WRITE,
     {VQ(L"transmitter_variable_code"), T(L"SENSOR_SERIAL_NUMBER", 1528)},
     {V(L"response_code"), V(L"device_status"), VQ(L"transmitter_variable_code"), T(L"SENSOR_SERIAL_NUMBER", 1534)},
     kWriteCodes},
    {L"write_burst_command_number",
     108,
     OP_WRITE,
     {V(L"burst_command_number")},
     {V(L"response_code"), V(L"device_status"), V(L"burst_command_number")},
     kWriteCodes},
    {L"burst_mode_control",
     109,
     OP_WRITE,
     {V(L"burst_mode_select")},
     {V(L"response_code"), V(L"device_status"), V(L"burst_mode_select")},
     kWriteCodes},
    {L"read_all_dynamic_variables",
     110,
     OP_READ,
     {},
     {V(L"response_code"), V(L"device_status"), D(1, L"DIGITAL_UNITS", 2385, 48), D(1, L"DIGITAL_VALUE", 2385, 86),
      D(2, L"DIGITAL_UNITS", 2386, 48), D(2, L"DIGITAL_VALUE", 2386, 86), D(3, L"DIGITAL_UNITS", 2387, 48),
      D(3, L"DIGITAL_VALUE", 2387, 86), D(4, L"DIGITAL_UNITS", 2388, 49), D(4, L"DIGITAL_VALUE", 2388, 88)},
     {kSuccess, kDeviceError, {8, RC_MISC_WARNING, L"Update fail"}, kRestricted}},
};

// ---- the host's state ----

// The collection each element 1 to 4 of dynamic_variables refers to (null: no element), and the
// current value of transmitter_variable_code.
struct State {
    // Slot i holds the collection for element i + 1 of dynamic_variables; a null slot means that
    // element does not exist for the host.
    const wchar_t* dynamic[4];
    // Used both as the value of transmitter_variable_code and as the index into
    // transmitter_variables when a Selected member is resolved.
    short code;

    // Clears fixtures first so nothing from a previously installed state survives. Then maps the
    // dynamic variables, describes the collections and maps the transmitter variables, in that
    // order.
    void install(KernelObj& kernel) const {
        kernel.clearFixtures();
        mapDynamicVariables(kernel, dynamic);
        describeCollections(kernel);
        mapTransmitterVariables(kernel);
        // A code with no transmitter variable is registered as a missing element, so the host's
        // lookup of transmitter_variables at that index finds nothing instead of falling back to
        // some default.
        if (!transmitterVariable(code)) kernel.missingElement(L"transmitter_variables", code);
        kernel.setValue(L"transmitter_variable_code", *Var::i2(code));
    }
    // Only meaningful for Dynamic and Selected items; member() is the only caller and is never
    // reached for Variable items.
    const wchar_t* collection(const Item& d) const {
        return d.kind == Item::Dynamic ? dynamic[d.element - 1] : transmitterVariable(code);
    }
    // The variable that the member names, or "" when the element or the member is missing.
    std::wstring_view target(const Item& d) const {
        // A null collection short-circuits to an empty view, so target() cannot tell a missing
        // element from a missing member. member() uses collection() to separate the two cases.
        const wchar_t* c = collection(d);
        return c ? memberTarget(c, d.name) : std::wstring_view();
    }
};

const State kSensorPrimary = {
    {L"sensor1_measurement", L"ambient_temperature", L"not_used_measurement", L"sensor1_measurement"}, 2};
const State kAmbientSelected = {
    {L"not_used_measurement", L"sensor1_measurement", L"ambient_temperature", nullptr}, 1};
const State kNotUsedSelected = {
    {L"ambient_temperature", L"ambient_temperature", L"sensor1_measurement", L"not_used_measurement"}, 250};
const State kNothingSelected = {{nullptr, nullptr, nullptr, nullptr}, 0};

// Expected report text for a location in kCommonPracticeFile. The literal strings later in the
// file show the form: path, then "line, column: message".
std::wstring diagnostic(int line, int column, const wchar_t* message) {
    return diagnosticText(kCommonPracticeFile, line, column, message);
}
const wchar_t* const kNotVariable = L"reference must evaluate to variable";

// ---- the expected calls of one build ----

class Expected : public CommandTrace<Matcher<std::string>> {
public:
    // state_ is a reference, so the State must outlive this object. All callers pass the file's
    // static states or a local that stays in scope.
    explicit Expected(const State& state) : CommandTrace(2), state_(state) {}

    // Produces one matcher per expected host call of the row. Items go through dataItem and each
    // response code through the second lambda, in the order CommandTrace::command emits them.
    std::vector<Matcher<std::string>> command(const Row& row) {
        return CommandTrace::command(
            "#1", row, [&](const Item& d) { return dataItem(d); },
            [&](const std::string& code, const Code& c) -> Matcher<std::string> {
                // Codes with full translations in kWholeDescriptions must match exactly. For the
                // others, only the default text and the presence of the fr, de and kt parts are
                // pinned; the translated words themselves are not.
                auto whole = kWholeDescriptions.find(c.text);
                if (whole != kWholeDescriptions.end())
                    return code + " IResponseCode.SetDescription(" + quote(whole->second) + ")";
                // a text given only in its default language: the others in words of our own
                std::string start = code + " IResponseCode.SetDescription(\"" + utf8(c.text) + "|fr|";
                return AllOf(StartsWith(start), HasSubstr("|de|"), HasSubstr("|kt|"), EndsWith("\")"));
            });
    }

private:
    std::string dataItem(const Item& d) {
        // The reference is built lazily inside referenceItem, which decides where in the trace the
        // resolution calls appear.
        return referenceItem([&] { return d.kind == Item::Variable ? itemRef(d.name, 0) : member(d); }, 0,
                             d.qualified, d.qualified);
    }

    // The resolution of the member; its result ("null" when not resolved).
    std::string member(const Item& d) {
        const bool selected = d.kind == Item::Selected;
        // The selected index is the current code, named by transmitter_variable_code so the trace
        // shows the host reading that variable. A dynamic index is the literal element number,
        // e.g. "VT_I2 3" for D(3, ...).
        ArrayIndex at = selected ? ArrayIndex{"transmitter_variables", "VT_I2 " + std::to_string(state_.code),
                                              L"transmitter_variable_code"}
                                 : ArrayIndex{"dynamic_variables", "VT_I2 " + std::to_string(d.element)};
        // For example, under kAmbientSelected, D(4, ...) gets NoElement because slot 3 is null. A
        // collection without the named member gets NoMember, and anything else gets Member.
        Reach reach = !state_.collection(d)     ? Reach::NoElement
                      : state_.target(d).empty() ? Reach::NoMember
                                                 : Reach::Member;
        // All expected diagnostics here use kNothing. Members that resolve to something other than
        // a variable are checked separately, against kNotVariable.
        return arrayMember(*this, at, d.name, reach, diagnostic(d.line, d.column, kNothing));
    }

    const State& state_;
};

// ---- fixture ----

class AssignmentCommandsTest : public HostSetupTest {
protected:
    void prepare() override {
        // The default host for every test: sensor1_measurement as element 1 and transmitter
        // variable code 2.
        kSensorPrimary.install(*host.kernel);
    }

    // One ComputeCmdAttrs on a fresh object, from a cleared trace and diagnostics.
    HRESULT build(const std::wstring& name, Held<CmdAttrsObj>* keep = nullptr) {
        // Diagnostics and the trace are cleared after the object is made and before compute.
        // reports() and trace().lines() therefore cover only this compute call.
        Held<CmdAttrsObj> obj = makeCmdAttrs(name);
        host.model->diagnostics->messages.clear();
        trace().clear();
        HRESULT hr = host.compute(name, *obj);
        // Assigned only after compute, so the caller's Held still receives the object when the
        // build fails and can inspect what was left on it.
        if (keep) *keep = obj;
        return hr;
    }

    // The reports about the commands' own references. (Resolving dynamic_variables has the host
    // ask for the array, whose own references report with the device description's path.)
    std::vector<std::wstring> reports() const {
        std::vector<std::wstring> out;
        // Messages without a value count as empty and are dropped by the prefix test. Only
        // messages located in the common-practice library are kept.
        for (const Text& t : host.model->diagnostics->messages)
            if (t.value_or(L"").starts_with(LR"(00\\03\\0701\\COMMON7.DDL)")) out.push_back(*t);
        return out;
    }

    // The variables the list's items name, in list order ("" for an empty reference).
    static std::vector<std::wstring> entries(DataItemListObj* list) {
        std::vector<std::wstring> out;
        // A null list yields an empty vector. An item whose reference is empty yields "", so
        // unresolved items keep their positions in the comparison.
        for (size_t i = 0; list && i < list->entries.size(); ++i)
            out.push_back(list->at(i)->reference ? refInfo(list->at(i)->reference.get()).name : L"");
        return out;
    }
    // The first transaction only; a rebuild on the same object appends a second one, checked
    // further down.
    static TransactionObj* transaction(CmdAttrsObj& obj) { return obj.transactions->at(0); }
};

// ---- whole sequences ----

TEST_F(AssignmentCommandsTest, EveryCommandMakesTheCallsOfItsTable) {
    // Every command is built under each of the four host states. The expected calls are derived
    // from the state, so one table covers all the different ways the references resolve.
    for (const State* state : {&kSensorPrimary, &kAmbientSelected, &kNotUsedSelected, &kNothingSelected}) {
        state->install(*host.kernel);
        for (const Row& r : kCommands) {
            SCOPED_TRACE(utf8(r.name) + " with transmitter_variable_code " + std::to_string(state->code));
            EXPECT_EQ(build(r.name), S_OK);
            // A fresh Expected is made for each build from the state currently installed.
            EXPECT_THAT(trace().lines(), ElementsAreArray(Expected(*state).command(r)));
            // After each build, outstanding() must be back to 0; accountReport() is printed when
            // it is not.
            EXPECT_EQ(outstanding(), 0) << accountReport();
        }
    }
}

TEST_F(AssignmentCommandsTest, ListsEndInWireOrderWithTheirOwnItems) {
    Held<CmdAttrsObj> obj;
    ASSERT_EQ(build(L"write_transmitter_variable_assignments", &obj), S_OK);
    EXPECT_EQ(obj->number, 51);
    EXPECT_EQ(obj->operation, OP_WRITE);
    // A single transaction, numbered 0.
    ASSERT_EQ(obj->transactions->entries.size(), 1u);
    EXPECT_EQ(transaction(*obj)->number, 0);
    DataItemListObj* request = transaction(*obj)->requestObj();
    DataItemListObj* reply = transaction(*obj)->replyObj();
    EXPECT_THAT(entries(request), ElementsAre(L"primary_variable_code", L"secondary_variable_code",
                                              L"tertiary_variable_code", L"fourth_variable_code"));
    EXPECT_THAT(entries(reply), ElementsAre(L"response_code", L"device_status", L"primary_variable_code",
                                            L"secondary_variable_code", L"tertiary_variable_code",
                                            L"fourth_variable_code"));
    // No data item and no item reference is shared, within a list or between the two.
    std::set<void*> items, refs;
    for (DataItemListObj* list : {request, reply})
        for (size_t i = 0; i < list->entries.size(); ++i) {
            // Unqualified variable items carry dataKind 1, mask 0 and no INFO or INDEX flag.
            EXPECT_EQ(list->at(i)->dataKind, 1);
            EXPECT_EQ(list->at(i)->mask, 0);
            EXPECT_FALSE(list->at(i)->infoFlag.has_value());
            EXPECT_FALSE(list->at(i)->indexFlag.has_value());
            items.insert(list->at(i));
            refs.insert(list->at(i)->reference.get());
        }
    // Four request items plus six reply items: ten distinct pointers in each set, so no item and
    // no reference appears twice.
    EXPECT_EQ(items.size(), 10u);
    EXPECT_EQ(refs.size(), 10u);

    // Reads install an empty request list.
    const struct {
        const wchar_t* command;
        size_t replies;
    } reads[] = {{L"read_transmitter_variable_assignments", 6}, {L"read_all_dynamic_variables", 10}};
    for (const auto& r : reads) {
        SCOPED_TRACE(utf8(r.command));
        // Assigning {} releases the previous object before build stores the new one through the
        // pointer.
        ASSERT_EQ(build(r.command, &(obj = {})), S_OK);
        ASSERT_NE(transaction(*obj)->requestObj(), nullptr);
        EXPECT_TRUE(transaction(*obj)->requestObj()->entries.empty());
        EXPECT_EQ(transaction(*obj)->replyObj()->entries.size(), r.replies);
    }
}

// Command 54's reply lists transmitter_variable_code with V, not VQ, so it alone carries no flags.
TEST_F(AssignmentCommandsTest, TheSelectedCodeIsQualifiedExceptInTheReplyOfTheInformationRead) {
    const struct {
        const wchar_t* command;
        bool replyQualified;
    } cases[] = {{L"write_transmitter_variable_units", true},
                 {L"read_transmitter_variable_information", false},
                 {L"write_transmitter_variable_damping_value", true},
                 {L"write_transmitter_variable_sensor_serial_number", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.command));
        Held<CmdAttrsObj> obj;
        ASSERT_EQ(build(c.command, &obj), S_OK);
        // Position 0 of the request and position 2 of the reply, just after response_code and
        // device_status, hold the code variable in all four commands.
        DataItemObj* asked = transaction(*obj)->requestObj()->at(0);
        DataItemObj* answered = transaction(*obj)->replyObj()->at(2);
        EXPECT_EQ(refInfo(asked->reference.get()).name, L"transmitter_variable_code");
        EXPECT_EQ(refInfo(answered->reference.get()).name, L"transmitter_variable_code");
        EXPECT_EQ(asked->infoFlag, VARIANT_TRUE);
        EXPECT_EQ(asked->indexFlag, VARIANT_TRUE);
        EXPECT_EQ(answered->infoFlag.has_value(), c.replyQualified);
        EXPECT_EQ(answered->indexFlag.has_value(), c.replyQualified);
        if (c.replyQualified) {
            EXPECT_EQ(answered->infoFlag, VARIANT_TRUE);
            EXPECT_EQ(answered->indexFlag, VARIANT_TRUE);
        }
    }
}

// ---- references that follow the host ----

TEST_F(AssignmentCommandsTest, MembersFollowTheSelectedTransmitterVariable) {
    const struct {
        short code;
        std::vector<std::wstring> information;  // reply positions 4 to 9 of command 54
        std::wstring units;                     // the member of command 53
    } cases[] = {
        {2,
         {L"sensor1_serial_number", L"sensor1_digital_units", L"sensor1_upper_sensor_limit",
          L"sensor1_lower_sensor_limit", L"sensor1_damping_value", L"sensor1_minimum_span"},
         L"sensor1_digital_units"},
        {1,
         {L"electronics_temperature_serial_number", L"electronics_temperature_digital_units",
          L"electronics_temperature_upper_sensor_limit", L"electronics_temperature_lower_sensor_limit",
          L"electronics_temperature_damping_value", L"electronics_temperature_minimum_span"},
         L"electronics_temperature_digital_units"},
        {250, {L"", L"", L"", L"", L"", L""}, L"not_used_measurement_digital_units"},
    };
    // The same host, the code changed between requests.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Only the variable's value changes; the host keeps kSensorPrimary's mapping from
        // prepare(), so the change must reach the build on its own.
        host.kernel->setValue(L"transmitter_variable_code", *Var::i2(c.code));
        Held<CmdAttrsObj> obj;
        ASSERT_EQ(build(L"read_transmitter_variable_information", &obj), S_OK);
        std::vector<std::wstring> expected = {L"response_code", L"device_status", L"transmitter_variable_code"};
        expected.insert(expected.end(), c.information.begin(), c.information.end());
        EXPECT_THAT(entries(transaction(*obj)->replyObj()), ElementsAreArray(expected));
        // With code 250, the collection lacks all six information members, giving six reports. Its
        // DIGITAL_UNITS does resolve, so command 53 reports nothing.
        EXPECT_EQ(reports().size(), c.code == 250 ? 6u : 0u);

        ASSERT_EQ(build(L"write_transmitter_variable_units", &(obj = {})), S_OK);
        EXPECT_THAT(entries(transaction(*obj)->requestObj()), ElementsAre(L"transmitter_variable_code", c.units));
        EXPECT_THAT(entries(transaction(*obj)->replyObj()),
                    ElementsAre(L"response_code", L"device_status", L"transmitter_variable_code", c.units));
        EXPECT_THAT(reports(), ElementsAre());
    }
}

TEST_F(AssignmentCommandsTest, UnresolvedMembersAreReportedOnceInBuildOrderAndKeepTheirPlaces) {
    kNothingSelected.install(*host.kernel);
    Held<CmdAttrsObj> obj;
    ASSERT_EQ(build(L"read_transmitter_variable_information", &obj), S_OK);
    // Reports run from reply position 9 down to 4: within a list, members are resolved from last
    // to first.
    EXPECT_THAT(reports(), ElementsAre(diagnostic(1468, 74, kNothing), diagnostic(1467, 74, kNothing),
                                       diagnostic(1466, 74, kNothing), diagnostic(1465, 74, kNothing),
                                       diagnostic(1464, 74, kNothing), diagnostic(1463, 74, kNothing)));
    EXPECT_THAT(entries(transaction(*obj)->replyObj()),
                ElementsAre(L"response_code", L"device_status", L"transmitter_variable_code", L"", L"", L"", L"",
                            L"", L""));
    // All five of command 54's codes are still added, even though six references failed.
    EXPECT_EQ(hostCast<ResponseCodeListObj>(obj->responseCodes.get())->entries.size(), 5u);

    // The request's member is resolved before the reply's.
    ASSERT_EQ(build(L"write_transmitter_variable_damping_value", &(obj = {})), S_OK);
    // The request's member (1493) is reported before the reply's (1499), even though each list on
    // its own runs from last to first.
    EXPECT_THAT(reports(), ElementsAre(diagnostic(1493, 74, kNothing), diagnostic(1499, 74, kNothing)));

    // No element 4 of dynamic_variables: position 10 is reported first, then 9.
    const State noFourth = {{L"sensor1_measurement", L"ambient_temperature", L"not_used_measurement", nullptr}, 2};
    noFourth.install(*host.kernel);
    ASSERT_EQ(build(L"read_all_dynamic_variables", &(obj = {})), S_OK);
    // DIGITAL_VALUE (column 88, position 10) is reported before DIGITAL_UNITS (column 49, position
    // 9), again last to first.
    EXPECT_THAT(reports(), ElementsAre(LR"(00\\03\\0701\\COMMON7.DDL:2388, 88: reference evaluates to Nothing)",
                                       LR"(00\\03\\0701\\COMMON7.DDL:2388, 49: reference evaluates to Nothing)"));
    EXPECT_THAT(entries(transaction(*obj)->replyObj()),
                ElementsAre(L"response_code", L"device_status", L"sensor1_digital_units", L"sensor1_digital_value",
                            L"electronics_temperature_digital_units", L"electronics_temperature_digital_value",
                            L"not_used_measurement_digital_units", L"not_used_measurement_digital_value", L"", L""));
    // All four codes of command 110 are still added.
    EXPECT_EQ(hostCast<ResponseCodeListObj>(obj->responseCodes.get())->entries.size(), 4u);
}

TEST_F(AssignmentCommandsTest, AMemberThatIsNoVariableIsReportedWithItsOwnMessage) {
    // Element 3 of dynamic_variables and the selected transmitter variable are both not_used_measurement.
    host.kernel->memberOfKind(L"not_used_measurement", L"DIGITAL_VALUE", KIND_METHOD);
    host.kernel->setValue(L"transmitter_variable_code", *Var::i2(250));
    host.kernel->setMember(L"not_used_measurement", L"DIGITAL_UNITS", L"sensor1_measurement", KIND_COLLECTION);
    Held<CmdAttrsObj> obj;
    ASSERT_EQ(build(L"read_all_dynamic_variables", &obj), S_OK);
    // Only element 3 (not_used_measurement) reports, value before units. Element 4 is
    // sensor1_measurement, so position 9 still resolves.
    EXPECT_THAT(reports(), ElementsAre(diagnostic(2387, 86, kNotVariable), diagnostic(2387, 48, kNotVariable)));
    std::vector<std::wstring> replies = entries(transaction(*obj)->replyObj());
    // Indices 6 and 7 are element 3's units and value; both stay empty in place.
    EXPECT_EQ(replies[6], L"");
    EXPECT_EQ(replies[7], L"");
    EXPECT_EQ(replies[8], L"sensor1_digital_units");

    ASSERT_EQ(build(L"write_transmitter_variable_units", &(obj = {})), S_OK);
    // The selected code 250 reaches the same changed collection, so command 53's request (1425)
    // and reply (1431) both get the non-variable message.
    EXPECT_THAT(reports(), ElementsAre(diagnostic(1425, 74, kNotVariable), diagnostic(1431, 74, kNotVariable)));
    EXPECT_THAT(entries(transaction(*obj)->requestObj()), ElementsAre(L"transmitter_variable_code", L""));
}

// ---- state over builds and failures ----

TEST_F(AssignmentCommandsTest, ARebuildAddsASecondTransactionAndReadsTheHostAgain) {
    // compute is called directly twice on one object, without build(), so the first transaction is
    // kept rather than replaced.
    Held<CmdAttrsObj> obj = makeCmdAttrs(L"write_transmitter_variable_sensor_serial_number");
    ASSERT_EQ(host.compute(L"write_transmitter_variable_sensor_serial_number", *obj), S_OK);
    // Between the two builds only the code changes, from 2 to 1; the second transaction must
    // reflect the new selection.
    host.kernel->setValue(L"transmitter_variable_code", *Var::i2(1));
    ASSERT_EQ(host.compute(L"write_transmitter_variable_sensor_serial_number", *obj), S_OK);
    ASSERT_EQ(obj->transactions->entries.size(), 2u);
    EXPECT_EQ(obj->transactions->at(1)->number, 0);
    EXPECT_THAT(entries(obj->transactions->at(0)->requestObj()),
                ElementsAre(L"transmitter_variable_code", L"sensor1_serial_number"));
    EXPECT_THAT(entries(obj->transactions->at(1)->requestObj()),
                ElementsAre(L"transmitter_variable_code", L"electronics_temperature_serial_number"));
    ASSERT_EQ(obj->responseCodeLists.size(), 2u);
    // responseCodes points at the list from the latest build.
    EXPECT_EQ(obj->responseCodes.get(), obj->responseCodeLists[1].get());
}

TEST_F(AssignmentCommandsTest, AFailedTransactionAddLeavesNumberAndOperationOnly) {
    ASSERT_EQ(build(L"burst_mode_control"), S_OK);
    // n becomes the one-based position of the ITransactionList.Add call in a good build. The loop
    // stops on that line, so the Add itself is counted.
    int n = 0;
    for (const std::string& line : trace().lines()) {
        ++n;
        if (line.find("ITransactionList.Add") != std::string::npos) break;
    }
    Held<CmdAttrsObj> obj = makeCmdAttrs(L"burst_mode_control");
    trace().clear();
    // The same build on a new object, with the Add call made to fail.
    trace().failAt(n, DISP_E_EXCEPTION);
    EXPECT_EQ(host.compute(L"burst_mode_control", *obj), DISP_E_EXCEPTION);
    // failAt(0, S_OK) is called before the checks.
    trace().failAt(0, S_OK);
    EXPECT_EQ(obj->number, 109);
    EXPECT_EQ(obj->operation, OP_WRITE);
    // Number and operation are set before the Add. No transaction and no response codes are left
    // afterwards.
    EXPECT_TRUE(obj->transactions->entries.empty());
    EXPECT_EQ(obj->responseCodes.get(), nullptr);
    EXPECT_TRUE(obj->responseCodeLists.empty());
}

TEST_F(AssignmentCommandsTest, AnAbsentArrayOrCodeVariableEndsTheBuildWithAFailure) {
    const struct {
        const wchar_t* missing;
        const wchar_t* command;
    } cases[] = {{L"transmitter_variable_code", L"write_transmitter_variable_units"},
                 {L"transmitter_variables", L"read_transmitter_variable_information"},
                 {L"dynamic_variables", L"read_all_dynamic_variables"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.missing));
        // Reinstalling per case means the name marked missing in one case does not carry into the
        // next.
        kSensorPrimary.install(*host.kernel);
        host.kernel->missing(c.missing);
        {
            Held<CmdAttrsObj> obj;
            EXPECT_TRUE(FAILED(build(c.command, &obj)));
            // A missing array or code variable fails the build without any report about the
            // commands' references.
            EXPECT_THAT(reports(), ElementsAre());
            EXPECT_TRUE(obj->transactions->entries.empty());
        }
        EXPECT_EQ(outstanding(), 0) << accountReport();
    }
}

TEST_F(AssignmentCommandsTest, EveryCommandSurvivesAnyFailingCall) {
    // Element 4 missing and transmitter variable 250 selected: every command with references reports.
    kNotUsedSelected.install(*host.kernel);
    // Element 4 previously held not_used_measurement; it is now removed, so command 110 reports
    // too.
    host.kernel->missingElement(L"dynamic_variables", 4);
    for (const Row& r : kCommands) {
        // Each row's build is run under sweep, with a fresh object made inside the lambda on every
        // run.
        SweepResult s = sweep([&] {
            Held<CmdAttrsObj> obj = makeCmdAttrs(r.name);
            return host.compute(r.name, *obj);
        });
        // The build must still return S_OK when no call is made to fail.
        EXPECT_EQ(s.clean, S_OK) << utf8(r.name);
        // More than 30 calls must be made, and no problems may be recorded.
        EXPECT_GT(s.calls, 30) << utf8(r.name);
        EXPECT_THAT(s.problems, ElementsAre()) << utf8(r.name);
    }
}

}  // namespace
