// The universal commands through ComputeCmdAttrs: every host call of each command, written from its
// table row, the lists the host ends up with, rebuilds and failures of any host call.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "recording_host/host.h"
#include "tests/support/command_builds.h"
#include "tests/support/command_expect.h"
#include "tests/support/command_rows.h"
#include "recording_host/reference_fixtures.h"

using namespace hosttest;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// ---- the command table ----

// One data item as a command row writes it: a variable (with a mask), a constant, or a member of
// an element of dynamic_variables with its line and column in the universal command library.
struct Item {
    // Decides which of the fields below carry meaning: name and mask for Variable, value for
    // Constant, and element, name, line and column for Member. The unused fields keep their zero
    // or empty defaults.
    enum Kind { Variable, Constant, Member } kind;
    std::wstring name;  // variable or member name
    // Passed with the item to referenceItem in Expected::dataItem. The identification reply sets
    // it on two variables, 0xF8 and 0x07, which ListsEndInWireOrder reads back from entries 9 and
    // 10 of the built reply.
    long mask = 0;
    short value = 0;    // constant
    short element = 0;  // member
    // Where the member reference stands in the universal command library. Expected::member turns
    // them into the diagnostic text the build must report when the member does not resolve.
    int line = 0, column = 0;
};
// Aggregate order is kind, name, mask; every later field keeps its default.
Item V(const wchar_t* name, long mask = 0) { return {Item::Variable, name, mask}; }
// The name stays empty; UnresolvedMembersKeepTheirPlaces shows a constant in a reply list as its
// decimal value, so C(254) appears as "254".
Item C(short value) { return {Item::Constant, L"", 0, value}; }
// The element is 1-based, as Mapping::target reads collections[element - 1]. For example, M(4,
// ...) looks at the fourth mapped collection.
Item M(short element, const wchar_t* member, int line, int column) {
    return {Item::Member, member, 0, 0, element, line, column};
}

using Row = CommandRow<Item>;

// Commands 0 and 11 share this reply. It holds one constant, the third entry, and two masked bit
// fields. ListsEndInWireOrder checks the built reply against exactly this order.
const std::vector<Item> kIdentificationReply = {
    V(L"response_code"),      V(L"device_status"),        C(254),
    V(L"manufacturer_id"),    V(L"device_type"),          V(L"request_preambles"),
    V(L"universal_revision"), V(L"transmitter_revision"), V(L"software_revision"),
    V(L"hardware_revision", 0xF8), V(L"physical_signaling_code", 0x07), V(L"device_flags"),
    V(L"device_id"),
};
// Each code is value, class and text. The text is the key Expected uses in kWholeDescriptions, so
// every text here must be present there or at() throws.
const std::vector<Code> kReadCodes = {
    {0, RC_SUCCESS, L"No specific error"},
    {6, RC_MISC_ERROR, L"Field device specific error"},
    {16, RC_MODE_ERROR, L"Access restricted"},
};
// ListsEndInWireOrder compares the built code list of write_tag_descriptor_date entry by entry
// against these values, so their order is the order the host must end with.
const std::vector<Code> kWriteCodes = {
    {0, RC_SUCCESS, L"No specific error"},
    {5, RC_MISC_ERROR, L"Too few data bytes received"},
    {6, RC_MISC_ERROR, L"Field device specific error"},
    {7, RC_MODE_ERROR, L"In write protect mode"},
    {16, RC_MODE_ERROR, L"Access restricted"},
};
const std::vector<Code> kDynamicCodes = {
    {0, RC_SUCCESS, L"No specific error"},
    {6, RC_MISC_ERROR, L"Field device specific error"},
    {8, RC_MISC_WARNING, L"Update fail"},
    {16, RC_MODE_ERROR, L"Access restricted"},
};

// The single source for the expected traces and the reply lists. Each row gives the name, command
// number, operation, request items, reply items and response codes.
// UnresolvedMembersKeepTheirPlaces looks rows up by name and dereferences the result, so every
// command named there must appear here.
const std::vector<Row> kCommands = {
    {L"read_unique_identifier", 0, OP_READ, {}, kIdentificationReply, kReadCodes},
    {L"read_pv",
     1,
     OP_READ,
     {},
     {V(L"response_code"), V(L"device_status"), M(1, L"DIGITAL_UNITS", 668, 94), M(1, L"DIGITAL_VALUE", 668, 132)},
     kDynamicCodes},
    {L"read_pv_current_and_percent_range",
     2,
     OP_READ,
     {},
     {V(L"response_code"), V(L"device_status"), M(1, L"ANALOG_VALUE", 694, 94), M(1, L"PERCENT_RANGE", 694, 131)},
     kDynamicCodes},
    {L"read_dynamic_variables_and_pv_current",
     3,
     OP_READ,
     {},
     {V(L"response_code"), V(L"device_status"), M(1, L"ANALOG_VALUE", 721, 64), M(1, L"DIGITAL_UNITS", 722, 64),
      M(1, L"DIGITAL_VALUE", 722, 102), M(2, L"DIGITAL_UNITS", 723, 64), M(2, L"DIGITAL_VALUE", 723, 102),
      M(3, L"DIGITAL_UNITS", 724, 64), M(3, L"DIGITAL_VALUE", 724, 102), M(4, L"DIGITAL_UNITS", 725, 65),
      M(4, L"DIGITAL_VALUE", 725, 104)},
     kDynamicCodes},
    {L"write_polling_address",
     6,
     OP_WRITE,
     {V(L"polling_address")},
     {V(L"response_code"), V(L"device_status"), V(L"polling_address")},
     {{0, RC_SUCCESS, L"No specific error"},
      {2, RC_DATA_ENTRY_ERROR, L"Invalid selection"},
      {5, RC_MISC_ERROR, L"Too few data bytes received"},
      {6, RC_MISC_ERROR, L"Field device specific error"},
      {7, RC_MODE_ERROR, L"In write protect mode"},
      {16, RC_MODE_ERROR, L"Access restricted"}}},
    {L"read_unique_identifier_with_tag",
     11,
     OP_COMMAND,
     {V(L"tag")},
     kIdentificationReply,
     {{0, RC_SUCCESS, L"No specific error"},
      {5, RC_MISC_ERROR, L"Too few data bytes received"},
      {6, RC_MISC_ERROR, L"Field device specific error"},
      {16, RC_MODE_ERROR, L"Access restricted"}}},
    {L"read_message", 12, OP_READ, {}, {V(L"response_code"), V(L"device_status"), V(L"message")}, kReadCodes},
    {L"read_tag_descriptor_date",
     13,
     OP_READ,
     {},
     {V(L"response_code"), V(L"device_status"), V(L"tag"), V(L"descriptor"), V(L"date")},
     kReadCodes},
    {L"read_pv_sensor_info",
     14,
     OP_READ,
     {},
     {V(L"response_code"), V(L"device_status"), M(1, L"SENSOR_SERIAL_NUMBER", 929, 64), M(1, L"SENSOR_UNITS", 929, 109),
      M(1, L"UPPER_SENSOR_LIMIT", 930, 64), M(1, L"LOWER_SENSOR_LIMIT", 930, 107), M(1, L"MINIMUM_SPAN", 931, 64)},
     kReadCodes},
    {L"read_pv_output_info",
     15,
     OP_READ,
     {},
     {V(L"response_code"), V(L"device_status"), M(1, L"ALARM_CODE", 998, 64), M(1, L"TRANSFER_FUNCTION", 998, 99),
      M(1, L"RANGE_UNITS", 999, 64), M(1, L"UPPER_RANGE_VALUE", 999, 100), M(1, L"LOWER_RANGE_VALUE", 999, 142),
      M(1, L"DAMPING_VALUE", 1000, 64), V(L"write_protect"), V(L"private_label_distributor")},
     {{0, RC_SUCCESS, L"No specific error"}}},
    {L"read_final_assembly_number",
     16,
     OP_READ,
     {},
     {V(L"response_code"), V(L"device_status"), V(L"final_assembly_number")},
     kReadCodes},
    {L"write_message",
     17,
     OP_WRITE,
     {V(L"message")},
     {V(L"response_code"), V(L"device_status"), V(L"message")},
     kWriteCodes},
    {L"write_tag_descriptor_date",
     18,
     OP_WRITE,
     {V(L"tag"), V(L"descriptor"), V(L"date")},
     {V(L"response_code"), V(L"device_status"), V(L"tag"), V(L"descriptor"), V(L"date")},
     kWriteCodes},
    {L"write_final_assembly_number",
     19,
     OP_WRITE,
     {V(L"final_assembly_number")},
     {V(L"response_code"), V(L"device_status"), V(L"final_assembly_number")},
     kWriteCodes},
};

// ---- the host's mapping of the dynamic variables ----

// The collection each element 1 to 4 of dynamic_variables refers to (null: no element).
struct Mapping {
    // Indexed by element - 1, so element 1 is collections[0]. A null entry means dynamic_variables
    // has no such element; install and target both read it that way.
    const wchar_t* collections[4];

    // The fixtures are cleared first, so a second install replaces the earlier mapping instead of
    // adding to it. Collections are described only after the elements refer to them.
    void install(KernelObj& kernel) const {
        kernel.clearFixtures();
        mapDynamicVariables(kernel, collections);
        describeCollections(kernel);
    }
    // The variable that element[member] names, or "" when the element or the member is missing.
    std::wstring_view target(short element, const std::wstring& member) const {
        // The element must lie in 1 to 4; nothing checks the range. For example, element 3 reads
        // collections[2].
        const wchar_t* collection = collections[element - 1];
        // An empty view stands for "not resolved". Callers test empty() for both a missing element
        // and a member the collection lacks.
        return collection ? memberTarget(collection, member) : std::wstring_view();
    }
    // Checked before target in Expected::member, so a missing element is reported as NoElement
    // rather than NoMember.
    bool elementMissing(short element) const { return collections[element - 1] == nullptr; }
};

// The default mapping, installed by the fixture's prepare. Elements 1 and 4 both refer to
// sensor1_measurement.
const Mapping kSensorPrimary = {{L"sensor1_measurement", L"ambient_temperature", L"not_used_measurement",
                                 L"sensor1_measurement"}};
// Element 1 refers to not_used_measurement. With this mapping, several element-1 members of the
// read commands do not resolve (see UnresolvedMembersKeepTheirPlaces); this is the mapping that
// makes builds report diagnostics.
const Mapping kNotUsedPrimary = {{L"not_used_measurement", L"sensor1_measurement", L"ambient_temperature",
                                  L"ambient_temperature"}};

// ---- the expected trace of one build, from the row ----

class Expected : public CommandTrace<std::string> {
public:
    // Keeps only a reference to the mapping, so the Mapping must outlive this object. The tests
    // here pass the static mappings or one built in the same test.
    explicit Expected(const Mapping& mapping) : CommandTrace(2), mapping_(mapping) {}

    // Writes the expected host calls of one build from its row. The trace starts at object "#1".
    // Each data item becomes the lines of dataItem, and each response code gets a SetDescription
    // call with its whole description appended.
    std::vector<std::string> command(const Row& row) {
        return CommandTrace::command(
            "#1", row, [&](const Item& d) { return dataItem(d); },
            [&](const std::string& code, const Code& c) {
                // The description comes from kWholeDescriptions, keyed by the code's text as the
                // row writes it, not from the text itself.
                return code + " IResponseCode.SetDescription(" + quote(kWholeDescriptions.at(c.text)) + ")";
            });
    }

private:
    // A constant gives the constant item's lines. A variable or member goes through referenceItem,
    // which gets the reference lines from the lambda and is also given the item's mask.
    std::string dataItem(const Item& d) {
        if (d.kind == Item::Constant) return constantItem(d.value);
        return referenceItem([&] { return d.kind == Item::Variable ? itemRef(d.name, 0) : member(d); }, d.mask);
    }

    // dynamic_variables[element].member; its result ("null" when not resolved).
    std::string member(const Item& d) {
        // For example, under kNotUsedPrimary, element 1 exists, so the choice rests on whether
        // not_used_measurement has the member. An empty target gives NoMember, a named one gives
        // Member, and a null collection gives NoElement before any member lookup.
        Reach reach = mapping_.elementMissing(d.element)          ? Reach::NoElement
                      : mapping_.target(d.element, d.name).empty() ? Reach::NoMember
                                                                   : Reach::Member;
        // The array is indexed with a VT_I2 holding the element number. The diagnostic carries the
        // row's line and column and kNothing, matching the messages
        // UnresolvedMembersKeepTheirPlaces expects.
        return arrayMember(*this, {"dynamic_variables", "VT_I2 " + std::to_string(d.element)}, d.name, reach,
                           diagnosticText(kUniversalFile, d.line, d.column, kNothing));
    }

    const Mapping& mapping_;
};

// ---- fixture ----

class CommandsTest : public CommandBuildTest {
protected:
    // Every test starts from kSensorPrimary. Tests that need another mapping install theirs over
    // it, and install clears this one first.
    void prepare() override {
        kSensorPrimary.install(*host.kernel);
    }
};

// ---- whole sequences ----

TEST_F(CommandsTest, EveryCommandMakesTheCallsOfItsRow) {
    // Each mapping is installed before its builds, so the same rows are traced once with element 1
    // resolving to sensor1_measurement and once to not_used_measurement.
    for (const Mapping* mapping : {&kSensorPrimary, &kNotUsedPrimary}) {
        mapping->install(*host.kernel);
        for (const Row& r : kCommands) {
            // The trace label names the command and the collection element 1 refers to, telling
            // the two passes apart.
            SCOPED_TRACE(utf8(r.name) + " with element 1 -> " + utf8(mapping->collections[0]));
            EXPECT_EQ(build(r.name), S_OK);
            // A fresh Expected is made per row from the mapping in force, and the whole build
            // trace must match it line for line.
            EXPECT_THAT(trace().lines(), ElementsAreArray(Expected(*mapping).command(r)));
            // No host object may still be held after a successful build; accountReport lists what
            // is held when one is.
            EXPECT_EQ(outstanding(), 0) << accountReport();
        }
    }
}

TEST_F(CommandsTest, ListsEndInWireOrder) {
    Held<CmdAttrsObj> obj;
    // With no object passed in, build is still checked to return S_OK; here the object is kept to
    // inspect its lists.
    ASSERT_EQ(build(L"read_unique_identifier", &obj), S_OK);
    EXPECT_EQ(obj->number, 0);
    EXPECT_EQ(obj->operation, OP_READ);
    ASSERT_EQ(obj->transactions->entries.size(), 1u);
    TransactionObj* t = obj->transactions->at(0);
    EXPECT_EQ(t->number, 0);
    // The request list is installed even though read_unique_identifier has no request items, so
    // callers can rely on requestObj() being non-null.
    ASSERT_NE(t->requestObj(), nullptr);  // installed, although empty
    EXPECT_TRUE(t->requestObj()->entries.empty());
    EXPECT_THAT(entries(t->replyObj()),
                ElementsAre(L"response_code", L"device_status", L"254", L"manufacturer_id", L"device_type",
                            L"request_preambles", L"universal_revision", L"transmitter_revision",
                            L"software_revision", L"hardware_revision", L"physical_signaling_code", L"device_flags",
                            L"device_id"));
    DataItemListObj* reply = t->replyObj();
    // Entry 2 is the constant 254. It carries a dataKind of 0, no mask and no reference.
    EXPECT_EQ(reply->at(2)->dataKind, 0);
    EXPECT_FALSE(reply->at(2)->mask.has_value());
    EXPECT_FALSE(reply->at(2)->referenceSet);
    EXPECT_EQ(reply->at(9)->mask, 0xF8);
    EXPECT_EQ(reply->at(10)->mask, 0x07);
    // None of the reply items gets an info or an index flag; both stay unset rather than false.
    for (size_t i = 0; i < reply->entries.size(); ++i) {
        EXPECT_FALSE(reply->at(i)->infoFlag.has_value()) << i;
        EXPECT_FALSE(reply->at(i)->indexFlag.has_value()) << i;
    }

    // Assigning {} releases the first object, so the second build fills a new one instead of
    // adding to the old lists.
    ASSERT_EQ(build(L"write_tag_descriptor_date", &(obj = {})), S_OK);
    t = obj->transactions->at(0);
    EXPECT_THAT(entries(t->requestObj()), ElementsAre(L"tag", L"descriptor", L"date"));
    EXPECT_THAT(entries(t->replyObj()),
                ElementsAre(L"response_code", L"device_status", L"tag", L"descriptor", L"date"));
    // write_tag_descriptor_date uses kWriteCodes, so five codes arrive in the row's order.
    ResponseCodeListObj* codes = hostCast<ResponseCodeListObj>(obj->responseCodes.get());
    ASSERT_EQ(codes->entries.size(), 5u);
    for (size_t i = 0; i < codes->entries.size(); ++i) {
        // Each help text is set to an empty string rather than left null.
        EXPECT_EQ(codes->at(i)->help, L"") << i;  // empty, not null
        EXPECT_EQ(codes->at(i)->value, kWriteCodes[i].value);
    }
}

TEST_F(CommandsTest, MemberItemsNameTheVariablesOfTheMappedCollection) {
    Held<CmdAttrsObj> obj;
    // Under the default kSensorPrimary, every member item of this row resolves, so the reply holds
    // only variable names.
    ASSERT_EQ(build(L"read_pv_output_info", &obj), S_OK);
    EXPECT_THAT(entries(obj->transactions->at(0)->replyObj()),
                ElementsAre(L"response_code", L"device_status", L"ma_analog_output_1_alarm_select",
                            L"transfer_function_code", L"sensor1_digital_units", L"sensor1_upper_range_value",
                            L"sensor1_lower_range_value", L"sensor1_damping_value", L"write_protect",
                            L"private_label_distributor"));
    // Every member resolved, so the build reports no diagnostics at all.
    EXPECT_TRUE(host.model->diagnostics->messages.empty());

    // The next build follows the host's new mapping.
    const Mapping ambient = {{L"ambient_temperature", nullptr, nullptr, nullptr}};
    // Elements 2 to 4 are absent here; read_pv_sensor_info only uses element 1, so every member
    // still resolves, now to the electronics_temperature variables.
    ambient.install(*host.kernel);
    ASSERT_EQ(build(L"read_pv_sensor_info", &(obj = {})), S_OK);
    EXPECT_THAT(entries(obj->transactions->at(0)->replyObj()),
                ElementsAre(L"response_code", L"device_status", L"electronics_temperature_serial_number",
                            L"electronics_temperature_digital_units", L"electronics_temperature_upper_sensor_limit",
                            L"electronics_temperature_lower_sensor_limit", L"electronics_temperature_minimum_span"));
}

TEST_F(CommandsTest, UnresolvedMembersKeepTheirPlaces) {
    // Under this mapping, element 1 is not_used_measurement, which resolves some members and not
    // others.
    kNotUsedPrimary.install(*host.kernel);
    // Each case gives the reply length, the number of reports, and the first and last report. In
    // the read_pv_current_and_percent_range case, column 131 comes before column 94, so the later
    // member is reported first. read_pv resolves both its members and reports nothing.
    const struct {
        const wchar_t* command;
        size_t items;
        size_t reports;
        const wchar_t* first;  // the first and the last report, in the order they arrive
        const wchar_t* last;
    } cases[] = {
        {L"read_pv", 4, 0, nullptr, nullptr},
        {L"read_pv_current_and_percent_range", 4, 2,
         LR"(00\\02\\0501\\UNIV5.DDL: 694,131: reference evaluates to Nothing)",
         LR"(00\\02\\0501\\UNIV5.DDL: 694, 94: reference evaluates to Nothing)"},
        {L"read_dynamic_variables_and_pv_current", 11, 1,
         LR"(00\\02\\0501\\UNIV5.DDL: 721, 64: reference evaluates to Nothing)",
         LR"(00\\02\\0501\\UNIV5.DDL: 721, 64: reference evaluates to Nothing)"},
        {L"read_pv_sensor_info", 7, 5,
         LR"(00\\02\\0501\\UNIV5.DDL: 931, 64: reference evaluates to Nothing)",
         LR"(00\\02\\0501\\UNIV5.DDL: 929, 64: reference evaluates to Nothing)"},
        {L"read_pv_output_info", 10, 6,
         LR"(00\\02\\0501\\UNIV5.DDL:1000, 64: reference evaluates to Nothing)",
         LR"(00\\02\\0501\\UNIV5.DDL: 998, 64: reference evaluates to Nothing)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.command));
        // Cleared per case, so the count and the first and last report belong to this build alone.
        host.model->diagnostics->messages.clear();
        Held<CmdAttrsObj> obj;
        ASSERT_EQ(build(c.command, &obj), S_OK);
        const auto& messages = host.model->diagnostics->messages;
        ASSERT_EQ(messages.size(), c.reports);
        if (c.reports) {
            EXPECT_EQ(messages.front(), c.first);
            EXPECT_EQ(messages.back(), c.last);
        }
        // The reply keeps one entry per row item even when members fail to resolve, so its length
        // always equals the row's.
        EXPECT_EQ(obj->transactions->at(0)->replyObj()->entries.size(), c.items);

        // Each item at its place in the row: an unresolved member as an empty reference.
        const Row& row = *std::find_if(kCommands.begin(), kCommands.end(),
                                       [&](const Row& r) { return std::wstring(r.name) == c.command; });
        std::vector<std::wstring> places;
        for (const Item& d : row.reply) {
            if (d.kind != Item::Member) {
                // A constant is expected by its decimal value, for example "254"; a variable by
                // its name.
                places.push_back(d.kind == Item::Variable ? d.name : std::to_wstring(d.value));
                continue;
            }
            const std::wstring target(kNotUsedPrimary.target(d.element, d.name));
            // An unresolved member is expected to read "(none)" from entries(), at the same
            // position it has in the row.
            places.push_back(target.empty() ? L"(none)" : target);
        }
        EXPECT_EQ(entries(obj->transactions->at(0)->replyObj()), places);
    }
}

// ---- state over builds and failures ----

TEST_F(CommandsTest, ARebuildAddsASecondTransactionAndInstallsASecondCodeList) {
    Held<CmdAttrsObj> obj;
    ASSERT_EQ(build(L"read_message", &obj), S_OK);
    // The second build goes into the same object, so its lists grow rather than being replaced.
    ASSERT_EQ(build(L"read_message", &obj), S_OK);
    ASSERT_EQ(obj->transactions->entries.size(), 2u);
    // The rebuild adds a new transaction object instead of reusing the first one.
    EXPECT_NE(obj->transactions->entries[0].get(), obj->transactions->entries[1].get());
    // The added transaction gets the number 0, the same as the first.
    EXPECT_EQ(obj->transactions->at(1)->number, 0);
    ASSERT_EQ(obj->responseCodeLists.size(), 2u);
    EXPECT_NE(obj->responseCodeLists[0].get(), obj->responseCodeLists[1].get());
    // responseCodes points to the latest list, while responseCodeLists keeps both lists.
    EXPECT_EQ(obj->responseCodes.get(), obj->responseCodeLists[1].get());
    // read_message uses kReadCodes, which has three codes.
    EXPECT_EQ(hostCast<ResponseCodeListObj>(obj->responseCodes.get())->entries.size(), 3u);
}

TEST_F(CommandsTest, AFailedCallEndsTheBuildAndLeavesWhatWasSet) {
    // This mapping makes read_pv_sensor_info report diagnostics (see
    // UnresolvedMembersKeepTheirPlaces), so its call list includes diagnostics calls, and those
    // can fail as well.
    kNotUsedPrimary.install(*host.kernel);  // read_pv_sensor_info then reports: diagnostics calls fail too
    for (const wchar_t* name : {L"read_pv_sensor_info", L"write_polling_address"}) {
        SCOPED_TRACE(utf8(name));
        ASSERT_EQ(build(name), S_OK);
        // The call sequence of a build where nothing fails. Its length bounds the sweep, and its
        // lines show where each list is added.
        const std::vector<std::string> clean = trace().lines();
        // Returns the 1-based position of the first call whose line contains the operation, or 0
        // when none does. For example, an Add as the fifth call gives 5.
        auto position = [&](const std::string& operation) {
            for (size_t i = 0; i < clean.size(); ++i)
                if (clean[i].find(operation) != std::string::npos) return static_cast<int>(i) + 1;
            return 0;
        };
        const int transactionAdded = position("ITransactionList.Add");
        ASSERT_GT(transactionAdded, 0);
        // Fails each call from the first to the last of the clean sequence, one run per call.
        for (int n = 1; n <= static_cast<int>(clean.size()); ++n) {
            // Each run gets a fresh object, so no earlier run's lists carry over.
            Held<CmdAttrsObj> obj = makeCmdAttrs(name);
            trace().clear();
            trace().failAt(n, E_FAIL);
            ASSERT_EQ(host.compute(name, *obj), E_FAIL) << "call " << n;
            // Failing is turned off again before the leak check, so the accounting itself cannot
            // fail.
            trace().failAt(0, S_OK);
            ASSERT_EQ(outstanding(), 0) << "call " << n << "\n" << accountReport();
            // The number is set only once the first call has succeeded. Failing call 1 leaves it
            // unset; any later failure leaves it set.
            EXPECT_EQ(obj->number.has_value(), n > 1) << n;
            // The transaction stays added only when its Add call itself succeeded. For example,
            // with Add as call 5, failing call 5 leaves 0 entries and failing call 6 leaves 1.
            EXPECT_EQ(obj->transactions->entries.size(), n > transactionAdded ? 1u : 0u) << n;
            int codesAdded = 0;
            // Counts the IResponseCodeList.Add calls that ran before the failing call n. The
            // installed list must hold exactly that many codes.
            for (int i = 0; i < n - 1; ++i) codesAdded += clean[i].find("IResponseCodeList.Add") != std::string::npos;
            auto* codes = hostCast<ResponseCodeListObj>(obj->responseCodes.get());
            // Both sides give -1 when no code list was installed, so a missing list matches only a
            // missing list.
            EXPECT_EQ(codes ? static_cast<int>(codes->entries.size()) : -1,
                      obj->responseCodes ? codesAdded : -1)
                << n;
        }
    }
}

TEST_F(CommandsTest, EveryCommandSurvivesAnyFailingCall) {
    kNotUsedPrimary.install(*host.kernel);
    for (const Row& r : kCommands) {
        // Each sweep run builds into a fresh object, so every failing position starts from the
        // same state.
        SweepResult s = sweep([&] {
            Held<CmdAttrsObj> obj = makeCmdAttrs(r.name);
            return host.compute(r.name, *obj);
        });
        // The run with nothing failing must succeed.
        EXPECT_EQ(s.clean, S_OK) << utf8(r.name);
        // Guards the sweep: each command must make more than 30 host calls.
        EXPECT_GT(s.calls, 30) << utf8(r.name);
        // The sweep must gather no problems for any failing position.
        EXPECT_THAT(s.problems, ElementsAre()) << utf8(r.name);
    }
}

TEST_F(CommandsTest, ANameThatDiffersReachesNoBuilder) {
    // The names differ from "read_message" by case, by a trailing space and by a missing last
    // letter. Each must match no builder.
    for (const wchar_t* name : {L"Read_message", L"read_message ", L"read_messag"}) {
        Held<CmdAttrsObj> obj = makeCmdAttrs(L"read_message");
        trace().clear();
        // An unknown name still returns S_OK, makes no host calls at all, and leaves the number
        // unset.
        EXPECT_EQ(host.compute(name, *obj), S_OK);
        EXPECT_THAT(trace().lines(), ElementsAre()) << utf8(name);
        EXPECT_FALSE(obj->number.has_value());
    }
}

}  // namespace
