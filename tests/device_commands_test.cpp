// The device-specific commands through ComputeCmdAttrs: every host call of each command, written
// from its tables, with the sensor selection resolving and selecting nothing; the lists the host
// ends up with; the diagnostics of members that do not resolve; and failures of any host call.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "recording_host/host.h"
#include "recording_host/reference_fixtures.h"
#include "tests/support/command_builds.h"
#include "tests/support/command_expect.h"
#include "tests/support/command_rows.h"

using namespace hosttest;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// ---- the command tables ----

// One data item: a variable (with its flags), a constant, or a member of the selected sensor's
// collection with its line and column in the device's description.
struct Item {
    // The kind decides which other fields count: a Variable uses its name and flags, a Constant
    // uses only value, and a Sensor uses name as the member looked up in the selected sensor's
    // collection plus line and column for its diagnostic.
    enum Kind { Variable, Constant, Sensor } kind;
    std::wstring name;  // variable or member name
    // These become the request item's INFO and INDEX flags; only kSelect sets both, S() can set
    // info alone, and reply items never set either.
    bool info = false, index = false;
    short value = 0;  // constant
    // Where the member sits in the device description; an unresolved member's expected diagnostic
    // is built from this line and column.
    int line = 0, column = 0;
};
// Aggregate initialisation fills kind and name and leaves every other field at its default, so a
// plain variable carries no flags.
Item V(const wchar_t* name) { return {Item::Variable, name}; }
// A constant has an empty name; expectedNames() lists it as its decimal value, so C(1) becomes
// "1".
Item C(short value) { return {Item::Constant, L"", false, false, value}; }
// The index flag is always false for a member; only the selection variable carries INDEX.
Item S(const wchar_t* member, int line, int column, bool info = false) {
    return {Item::Sensor, member, info, false, 0, line, column};
}
// Request lists start with this item, and OnlyTheSelectionInTheRequestCarriesFlags checks that
// both of its flags reach the host as VARIANT_TRUE.
const Item kSelect = {Item::Variable, L"sensor_number_variable_code", true, true};  // request position 1
// The same variable without flags, because every reply item must reach the host with neither flag
// set and a zero mask.
const Item kSelectReply = V(L"sensor_number_variable_code");

using Row = CommandRow<Item>;

// A default text's whole description; a text without sections is its own.
std::wstring literal(const wchar_t* text) {
    // Looks the text up in kWholeDescriptions; a text that is not there is returned unchanged as
    // its own description.
    auto it = kWholeDescriptions.find(text);
    return it == kWholeDescriptions.end() ? std::wstring(text) : it->second;
}

// Each Code is a number, a class and a text; the expected trace turns each one into a
// SetDescription call carrying literal() of the text.
const Code kOk = {0, RC_SUCCESS, L"No specific error"};
const Code kFew = {5, RC_MISC_ERROR, L"Too few data bytes received"};
const Code kProtected = {7, RC_MODE_ERROR, L"In write protect mode"};
const Code kSensorNumber = {9, RC_DATA_ENTRY_ERROR, L"Invalid Sensor Number"};
// These shared lists are reused by several rows; the full-sequence test compares only their length
// with the host's response code list.
const std::vector<Code> kSensorRead = {kOk, kFew, kSensorNumber};
// The write list adds the write-protect code to the three codes of the read list.
const std::vector<Code> kSensorWrite = {kOk, kFew, kProtected, kSensorNumber};
const std::vector<Code> kUserTrim = {kOk,
                                     {3, RC_DATA_ENTRY_ERROR, L"Value was too high"},
                                     {4, RC_DATA_ENTRY_ERROR, L"Value was too low"},
                                     kFew,
                                     kProtected,
                                     kSensorNumber,
                                     {10, RC_MISC_ERROR, L"Trim type not set to user"},
                                     {12, RC_DATA_ENTRY_ERROR, L"Invalid trim point unit code"}};
// Every reply in the table starts with these two variables, ahead of the echoed selection or the
// command's own data.
const Item kRc = V(L"response_code");
const Item kDs = V(L"device_status");

// Each row gives a command's name, number, operation, request items, reply items and response
// codes, in that order. EveryCommandMakesTheCallsOfItsTables asserts that the table holds exactly
// 30 rows.
const std::vector<Row> kCommands = {
    {L"read_2_wire_ohms_lead_correction", 136, OP_READ, {kSelect},
     {kRc, kDs, kSelectReply, S(L"TWO_WIRE_OFFSET", 2234, 58)}, kSensorRead},
    {L"write_2_wire_ohms_lead_correction", 137, OP_WRITE, {kSelect, S(L"TWO_WIRE_OFFSET", 2255, 59)},
     {kRc, kDs, kSelectReply, S(L"TWO_WIRE_OFFSET", 2261, 59)}, kSensorWrite},
    {L"read_device_options", 138, OP_READ, {}, {kRc, kDs, V(L"device_options")}, {kOk}},
    {L"read_max_number_device_sensors", 139, OP_READ, {}, {kRc, kDs, V(L"max_sensors")}, {kOk}},
    {L"read_static_data_configuration", 140, OP_READ, {kSelect},
     {kRc, kDs, kSelectReply, S(L"SENSOR_TYPE", 2332, 58), S(L"SENSOR_CONN", 2333, 58)}, kSensorRead},
    {L"write_static_data_configuration", 141, OP_WRITE,
     {kSelect, S(L"SENSOR_TYPE", 2354, 58), S(L"SENSOR_CONN", 2355, 58)},
     {kRc, kDs, kSelectReply, S(L"SENSOR_TYPE", 2361, 58), S(L"SENSOR_CONN", 2362, 58)},
     {kOk, kFew, kProtected, {8, RC_MISC_WARNING, L"Unit, 4 & 20 mA set to new sensor limits"}, kSensorNumber,
      {11, RC_DATA_ENTRY_ERROR, L"Invalid sensor type code"},
      {12, RC_DATA_ENTRY_ERROR, L"Invalid sensor connection code"}}},
    {L"read_static_data_trim", 142, OP_READ, {kSelect, S(L"TRIM_UNITS", 2387, 58)},
     {kRc, kDs, kSelectReply, S(L"TRIM_UNITS", 2393, 58), S(L"SENSOR_CALIB", 2394, 58),
      S(L"UPPER_TRIM_LIMIT", 2395, 58), S(L"LOWER_TRIM_LIMIT", 2396, 58), S(L"UPPER_TRIM_VALUE", 2397, 58),
      S(L"LOWER_TRIM_VALUE", 2398, 58)},
     {kOk, kFew, kSensorNumber, {12, RC_DATA_ENTRY_ERROR, L"Invalid trim point unit code"}}},
    {L"write_user_trim_upper", 143, OP_WRITE,
     {kSelect, S(L"TRIM_UNITS", 2420, 58, true), S(L"UPPER_TRIM_VALUE", 2421, 58)},
     {kRc, kDs, kSelectReply, S(L"TRIM_UNITS", 2427, 58), S(L"UPPER_TRIM_VALUE", 2428, 58)}, kUserTrim},
    {L"write_user_trim_lower", 144, OP_WRITE,
     {kSelect, S(L"TRIM_UNITS", 2454, 58, true), S(L"LOWER_TRIM_VALUE", 2455, 58)},
     {kRc, kDs, kSelectReply, S(L"TRIM_UNITS", 2461, 58), S(L"LOWER_TRIM_VALUE", 2462, 58)}, kUserTrim},
    {L"write_calibration_mode", 145, OP_WRITE, {kSelect, S(L"SENSOR_CALIB", 2488, 58)},
     {kRc, kDs, kSelectReply, S(L"SENSOR_CALIB", 2494, 58)},
     {kOk, kFew, kProtected, kSensorNumber, {12, RC_DATA_ENTRY_ERROR, L"Invalid Calibration Mode"}}},
    {L"read_trim_units", 146, OP_READ, {kSelect}, {kRc, kDs, kSelectReply, S(L"TRIM_UNITS", 2543, 58)},
     kSensorRead},
    {L"write_tc_degradation_threshold", 147, OP_WRITE, {kSelect, S(L"TC_DEGRA_THRESHOLD", 2564, 59)},
     {kRc, kDs, kSelectReply, S(L"TC_DEGRA_THRESHOLD", 2570, 59)}, kSensorWrite},
    {L"read_tc_degra_threshold_mode", 148, OP_READ, {kSelect},
     {kRc, kDs, kSelectReply, S(L"TC_DEGRA_THRESHOLD", 2597, 59), S(L"TC_DEGRA_MODE", 2598, 59)}, kSensorRead},
    {L"write_tc_degradation_mode", 149, OP_WRITE, {kSelect, S(L"TC_DEGRA_MODE", 2619, 59)},
     {kRc, kDs, kSelectReply, S(L"TC_DEGRA_MODE", 2625, 59)},
     {kOk, kFew, kProtected, kSensorNumber, {10, RC_DATA_ENTRY_ERROR, L"Invalid T/c Degradation Mode"}}},
    {L"read_a_to_d_conversion_info", 150, OP_READ, {}, {kRc, kDs, V(L"a_to_d_conversion_info")}, {kOk}},
    {L"write_a_to_d_conversion_info", 151, OP_WRITE, {V(L"a_to_d_conversion_info")},
     {kRc, kDs, V(L"a_to_d_conversion_info")},
     {kOk, {2, RC_DATA_ENTRY_ERROR, L"Invalid selection"}, kFew, kProtected}},
    {L"read_meter_configuration", 152, OP_READ, {}, {kRc, kDs, V(L"meter_selection"), V(L"meter_decimal_point")},
     {kOk}},
    {L"write_meter_configuration", 153, OP_WRITE, {V(L"meter_selection"), V(L"meter_decimal_point")},
     {kRc, kDs, V(L"meter_selection"), V(L"meter_decimal_point")},
     {kOk, kFew, kProtected, {11, RC_DATA_ENTRY_ERROR, L"Invalid decimal point option"},
      {13, RC_DATA_ENTRY_ERROR, L"Invalid meter display code"}}},
    {L"write_alarm_levels", 155, OP_WRITE,
     {V(L"high_alarm_value"), V(L"low_alarm_value"), V(L"high_sat_value"), V(L"low_sat_value")},
     {kRc, kDs, V(L"high_alarm_value"), V(L"low_alarm_value"), V(L"high_sat_value"), V(L"low_sat_value")},
     {kOk, kFew, kProtected, {10, RC_DATA_ENTRY_ERROR, L"Invalid High Alarm Value"},
      {11, RC_DATA_ENTRY_ERROR, L"Invalid High Saturation Value"}, {12, RC_DATA_ENTRY_ERROR, L"Invalid Low Alarm Value"},
      {13, RC_DATA_ENTRY_ERROR, L"Invalid Low Saturation Value"}}},
    {L"read_special_sensor_coeff", 174, OP_READ, {kSelect},
     {kRc, kDs, kSelectReply, S(L"SPECIAL_SENSOR_COEFF_0", 2779, 58), S(L"SPECIAL_SENSOR_COEFF_1", 2780, 58),
      S(L"SPECIAL_SENSOR_COEFF_2", 2781, 58), S(L"SPECIAL_SENSOR_COEFF_3", 2782, 58)},
     kSensorRead},
    {L"write_special_sensor_coeff", 175, OP_WRITE,
     {kSelect, S(L"SPECIAL_SENSOR_COEFF_0", 2803, 58), S(L"SPECIAL_SENSOR_COEFF_1", 2804, 58),
      S(L"SPECIAL_SENSOR_COEFF_2", 2805, 58), S(L"SPECIAL_SENSOR_COEFF_3", 2806, 58)},
     {kRc, kDs, kSelectReply, S(L"SPECIAL_SENSOR_COEFF_0", 2812, 58), S(L"SPECIAL_SENSOR_COEFF_1", 2813, 58),
      S(L"SPECIAL_SENSOR_COEFF_2", 2814, 58), S(L"SPECIAL_SENSOR_COEFF_3", 2815, 58)},
     kSensorWrite},
    {L"read_open_sensor_holdoff_mode", 176, OP_READ, {}, {kRc, kDs, V(L"open_sensor_holdoff_mode")},
     {kOk, {16, RC_MODE_ERROR, L"Access restricted"}}},
    {L"write_open_sensor_holdoff_mode", 177, OP_WRITE, {V(L"open_sensor_holdoff_mode")},
     {kRc, kDs, V(L"open_sensor_holdoff_mode")},
     {kOk, {2, RC_MISC_ERROR, L"Invalid selection"}, kFew, kProtected, {16, RC_MODE_ERROR, L"Access restricted"}}},
    {L"read_calibrator_mode", 180, OP_READ, {}, {kRc, kDs, V(L"calibrator_mode")}, {kOk}},
    {L"write_calibrator_mode", 181, OP_WRITE, {V(L"calibrator_mode")}, {kRc, kDs, V(L"calibrator_mode")},
     {kOk, {2, RC_MISC_ERROR, L"Invalid selection"}, kFew, kProtected}},
    {L"read_output_response_mode", 186, OP_READ, {C(1)},
     {kRc, kDs, V(L"output_response_mode"), V(L"output_response_threshold")}, {kOk}},
    {L"write_output_response_mode", 187, OP_WRITE, {V(L"output_response_mode")},
     {kRc, kDs, V(L"output_response_mode")},
     {kOk, {2, RC_MISC_ERROR, L"Invalid selection"}, kFew, kProtected}},
    {L"write_output_response_threshold", 188, OP_WRITE, {V(L"output_response_threshold"), C(1)},
     {kRc, kDs, V(L"output_response_threshold")},
     {kOk, {3, RC_DATA_ENTRY_ERROR, L"Value was too high"}, {4, RC_DATA_ENTRY_ERROR, L"Value was too low"}, kFew,
      kProtected}},
    {L"read_alarm_levels", 189, OP_READ, {},
     {kRc, kDs, V(L"high_alarm_value"), V(L"low_alarm_value"), V(L"high_sat_value"), V(L"low_sat_value")}, {kOk}},
    {L"write_write_protect_flag", 195, OP_WRITE, {V(L"write_protect_passwd"), V(L"write_protect_enable")},
     {kRc, kDs, V(L"write_protect_passwd"), V(L"write_protect_enable")},
     {kOk, {2, RC_DATA_ENTRY_ERROR, L"Invalid selection"}, kFew, {10, RC_DATA_ENTRY_ERROR, L"Password Incorrect"}}},
};

// ---- the host's sensors ----

// sensor_variables has element 0 -> sensor_1_variables and element 3 -> a second sensor whose
// variables are named "sensor_3_..." (a host that knows another sensor); 1 selects no element.
void installSensors(KernelObj& kernel) {
    // Starts from an empty fixture set, so nothing installed by an earlier setup is left behind.
    kernel.clearFixtures();
    // Selection 0 finds sensor_1_variables and selection 3 finds sensor_3_variables.
    kernel.setElement(L"sensor_variables", 0, L"sensor_1_variables", KIND_COLLECTION);
    kernel.setElement(L"sensor_variables", 3, L"sensor_3_variables", KIND_COLLECTION);
    // Selection 1 deliberately finds no element; Expected(false) and the diagnostic tests rely on
    // this.
    kernel.missingElement(L"sensor_variables", 1);
    // The members of sensor_1_variables come from the shared reference fixtures, and the loop
    // below mirrors them.
    describeSensor1Variables(kernel);
    // Each member of sensor 1 is copied into sensor 3 with the digit at index 7 of its variable
    // name replaced. For example, "sensor_1_upper_lower_trim_units" becomes
    // "sensor_3_upper_lower_trim_units". This relies on every variable name beginning "sensor_1_".
    for (const MemberTarget& m : collectionMembers(L"sensor_1_variables")) {
        std::wstring other = m.variable;
        other[7] = L'3';
        kernel.setMember(L"sensor_3_variables", m.member, other, KIND_VARIABLE);
    }
}
// Sets the value that the host reads for the selection variable, so the next build indexes
// sensor_variables with it.
void select(KernelObj& kernel, short sensor) {
    kernel.setValue(L"sensor_number_variable_code", *Var::i2(sensor));
}

// Builds the text that the host reports for a member at this position in kDeviceFile; the full
// paths in the diagnostic test are in the same form.
std::wstring diagnostic(int line, int column, const wchar_t* message) {
    return diagnosticText(kDeviceFile, line, column, message);
}

// ---- the expected trace of one build, from the row ----

class Expected : public CommandTrace<std::string> {
public:
    // With `resolves`, sensor 0 is selected; otherwise sensor 1, which has no element.
    explicit Expected(bool resolves) : CommandTrace(1), resolves_(resolves) {}

    // Hands CommandTrace two callbacks: one that renders each request or reply item, and one that
    // appends the SetDescription call after each response code's own lines.
    std::vector<std::string> command(const Row& row) {
        return CommandTrace::command(
            of("obj"), row, [&](const Item& d) { return dataItem(d); },
            [&](const std::string& code, const Code& c) {
                return code + " IResponseCode.SetDescription(" + quote(literal(c.text)) + ")";
            });
    }

private:
    // A constant needs no lookup. A variable or a sensor member goes through referenceItem with
    // the item's info and index flags, and its target is produced lazily by the lambda.
    std::string dataItem(const Item& d) {
        if (d.kind == Item::Constant) return constantItem(d.value);
        return referenceItem([&] { return d.kind == Item::Variable ? itemRef(d.name, 0) : member(d); }, 0, d.info,
                             d.index);
    }

    // sensor_variables[sensor_number_variable_code].MEMBER; its result ("null" when not resolved).
    std::string member(const Item& d) {
        // The index value appears in the trace as the selected short, either 0 or 1. Only those
        // two selections are modelled here, not sensor 3.
        ArrayIndex at = {"sensor_variables", resolves_ ? "VT_I2 0" : "VT_I2 1", L"sensor_number_variable_code"};
        // When the selection has no element, the expected trace includes the kNothing diagnostic
        // at the member's own line and column.
        return arrayMember(*this, at, d.name, resolves_ ? Reach::Member : Reach::NoElement,
                           diagnostic(d.line, d.column, kNothing));
    }

    // Fixed at construction, so one Expected describes a single selection.
    bool resolves_;
};

// ---- fixture ----

class DeviceCommandsTest : public CommandBuildTest {
protected:
    // Every test starts with the sensors installed and sensor 0 selected, so its members resolve
    // unless a test selects otherwise.
    void prepare() override {
        installSensors(*host.kernel);
        select(*host.kernel, 0);
    }

    // The names the row expects with sensor 0 selected, or without any sensor.
    static std::vector<std::wstring> expectedNames(const std::vector<Item>& items, bool resolves) {
        // Mirrors the host's lists item by item. A sensor member becomes its sensor_1 target when
        // the selection resolves and "(none)" when it does not.
        std::vector<std::wstring> out;
        for (const Item& d : items) {
            if (d.kind == Item::Constant)
                out.push_back(std::to_wstring(d.value));
            else if (d.kind == Item::Variable)
                out.push_back(d.name);
            else
                out.push_back(resolves ? std::wstring(memberTarget(L"sensor_1_variables", d.name)) : L"(none)");
        }
        return out;
    }
};

// ---- whole sequences ----

TEST_F(DeviceCommandsTest, EveryCommandMakesTheCallsOfItsTables) {
    // Guards against a row being dropped or added without the loop below noticing.
    ASSERT_EQ(kCommands.size(), 30u);
    // Both passes use the same fixture; each pass switches the selection before building every
    // command again.
    for (bool resolves : {true, false}) {
        select(*host.kernel, resolves ? 0 : 1);
        for (const Row& r : kCommands) {
            SCOPED_TRACE(utf8(r.name) + (resolves ? " with sensor 0" : " with no sensor"));
            // Each row builds into a fresh object, so the transaction and code counts below belong
            // to that row alone.
            Held<CmdAttrsObj> obj;
            ASSERT_EQ(build(r.name, &obj), S_OK);
            // The whole call sequence must match line for line, in order, against an expectation
            // built afresh for each row.
            EXPECT_THAT(trace().lines(), ElementsAreArray(Expected(resolves).command(r)));
            // The count of outstanding objects must be zero after every build; the account report
            // is printed when it is not.
            EXPECT_EQ(outstanding(), 0) << accountReport();

            // What the host holds: both lists in wire order, every item in its place.
            ASSERT_EQ(obj->transactions->entries.size(), 1u);
            TransactionObj* t = obj->transactions->at(0);
            ASSERT_NE(t->requestObj(), nullptr);
            EXPECT_EQ(entries(t->requestObj()), expectedNames(r.request, resolves));
            EXPECT_EQ(entries(t->replyObj()), expectedNames(r.reply, resolves));
            // Only the number of codes is checked here; their texts are already compared through
            // the trace.
            EXPECT_EQ(hostCast<ResponseCodeListObj>(obj->responseCodes.get())->entries.size(), r.codes.size());
        }
    }
}

TEST_F(DeviceCommandsTest, OnlyTheSelectionInTheRequestCarriesFlags) {
    Held<CmdAttrsObj> obj;
    // These three commands are chosen to cover a request member without INFO, a member with INFO,
    // and a write whose second request item is a plain member.
    for (const wchar_t* name : {L"read_static_data_trim", L"write_user_trim_upper", L"write_tc_degradation_mode"}) {
        SCOPED_TRACE(utf8(name));
        // Assigning {} empties the holder before it is reused for the next build.
        ASSERT_EQ(build(name, &(obj = {})), S_OK);
        TransactionObj* t = obj->transactions->at(0);
        DataItemListObj* request = t->requestObj();
        EXPECT_EQ(request->at(0)->infoFlag, VARIANT_TRUE);
        EXPECT_EQ(request->at(0)->indexFlag, VARIANT_TRUE);
        // The trim units of the user trim commands are INFO alone.
        const bool trimUnitsInfo = std::wstring_view(name) == L"write_user_trim_upper";
        // has_value() distinguishes a flag that was never set from one set to false; here the flag
        // must be absent unless the table marks it.
        EXPECT_EQ(request->at(1)->infoFlag.has_value(), trimUnitsInfo);
        EXPECT_FALSE(request->at(1)->indexFlag.has_value());
        DataItemListObj* reply = t->replyObj();
        for (size_t i = 0; i < reply->entries.size(); ++i) {
            EXPECT_FALSE(reply->at(i)->infoFlag.has_value()) << i;
            EXPECT_FALSE(reply->at(i)->indexFlag.has_value()) << i;
            // Reply items carry no mask at all, not just no flags.
            EXPECT_EQ(reply->at(i)->mask, 0) << i;
        }
    }
}

// ---- the sensor selection ----

TEST_F(DeviceCommandsTest, ARebuildFollowsTheSelectionAndLeavesTheFirstObjectAlone) {
    // Two holders keep the first object alive across the rebuild, so the rebuild's effect on it
    // can be checked.
    Held<CmdAttrsObj> first, second;
    ASSERT_EQ(build(L"read_static_data_trim", &first), S_OK);
    // Selecting 3 after the first build shows that a build reads the selection when it runs and
    // does not cache an earlier one.
    select(*host.kernel, 3);
    ASSERT_EQ(build(L"read_static_data_trim", &second), S_OK);
    EXPECT_THAT(entries(second->transactions->at(0)->replyObj()),
                ElementsAre(L"response_code", L"device_status", L"sensor_number_variable_code",
                            L"sensor_3_upper_lower_trim_units", L"sensor_3_calibration_mode",
                            L"sensor_3_upper_trim_point_limit", L"sensor_3_lower_trim_point_limit",
                            L"sensor_3_upper_trim_point_value", L"sensor_3_lower_trim_point_value"));
    EXPECT_THAT(entries(second->transactions->at(0)->requestObj()),
                ElementsAre(L"sensor_number_variable_code", L"sensor_3_upper_lower_trim_units"));
    // The first object still has its single transaction with sensor 1 names, so the second build
    // changed nothing it had already filled.
    ASSERT_EQ(first->transactions->entries.size(), 1u);
    EXPECT_THAT(entries(first->transactions->at(0)->replyObj()),
                ElementsAre(L"response_code", L"device_status", L"sensor_number_variable_code",
                            L"sensor_1_upper_lower_trim_units", L"sensor_1_calibration_mode",
                            L"sensor_1_upper_trim_point_limit", L"sensor_1_lower_trim_point_limit",
                            L"sensor_1_upper_trim_point_value", L"sensor_1_lower_trim_point_value"));
    // Both selections resolve, so neither build reports anything.
    EXPECT_TRUE(host.model->diagnostics->messages.empty());
}

TEST_F(DeviceCommandsTest, EachUnresolvedMemberIsReportedOnceInBuildOrder) {
    // Selection 1 has no element, so each of the command's four sensor members is reported.
    select(*host.kernel, 1);
    ASSERT_EQ(build(L"write_static_data_configuration"), S_OK);
    // Within each list, the later member's diagnostic comes first (2355 before 2354, then 2362
    // before 2361), and the request list is reported before the reply list.
    EXPECT_THAT(
        host.model->diagnostics->messages,
        ElementsAre(
            LR"(Y:\\tolvane_mainlatest\\FDT_DTM\\device_dtms\\divisions\\brevolant measurement\\temperature\\hart\\X52\\7.1\\src\\X52_571.ddl:2355, 58: reference evaluates to Nothing)",
            LR"(Y:\\tolvane_mainlatest\\FDT_DTM\\device_dtms\\divisions\\brevolant measurement\\temperature\\hart\\X52\\7.1\\src\\X52_571.ddl:2354, 58: reference evaluates to Nothing)",
            LR"(Y:\\tolvane_mainlatest\\FDT_DTM\\device_dtms\\divisions\\brevolant measurement\\temperature\\hart\\X52\\7.1\\src\\X52_571.ddl:2362, 58: reference evaluates to Nothing)",
            LR"(Y:\\tolvane_mainlatest\\FDT_DTM\\device_dtms\\divisions\\brevolant measurement\\temperature\\hart\\X52\\7.1\\src\\X52_571.ddl:2361, 58: reference evaluates to Nothing)"));

    // A member that the collection lacks, or that is not a variable, is reported with its own
    // message; the other members of the command still resolve.
    select(*host.kernel, 0);
    // The missing member gets the kNothing message at 2598, 59.
    host.kernel->missingMember(L"sensor_1_variables", L"TC_DEGRA_MODE");
    // The member now points at a method instead of a variable, which gives a different message at
    // 2597, 59. That message is reported after the missing member, again later member first.
    host.kernel->setMember(L"sensor_1_variables", L"TC_DEGRA_THRESHOLD", L"warning_message", KIND_METHOD);
    // Clears the four diagnostics from the first build so that only this build's messages are
    // compared.
    host.model->diagnostics->messages.clear();
    Held<CmdAttrsObj> obj;
    ASSERT_EQ(build(L"read_tc_degra_threshold_mode", &obj), S_OK);
    EXPECT_THAT(host.model->diagnostics->messages,
                ElementsAre(diagnostic(2598, 59, kNothing),
                            diagnostic(2597, 59, L"reference must evaluate to variable")));
    // Both members that fail to resolve still take their places in the reply, as "(none)".
    EXPECT_THAT(entries(obj->transactions->at(0)->replyObj()),
                ElementsAre(L"response_code", L"device_status", L"sensor_number_variable_code", L"(none)",
                            L"(none)"));
    // An unresolved item still has its data kind set and a zero mask.
    EXPECT_EQ(obj->transactions->at(0)->replyObj()->at(3)->dataKind, 1);
    EXPECT_EQ(obj->transactions->at(0)->replyObj()->at(3)->mask, 0);
}

// ---- failures ----

TEST_F(DeviceCommandsTest, EveryCommandSurvivesAnyFailingCall) {
    select(*host.kernel, 1);  // the sensor members report, so the diagnostics calls fail too
    for (const Row& r : kCommands) {
        // The lambda is rerun for each failing call that sweep injects. Every run must finish S_OK
        // when nothing fails, and no run may report a problem.
        SweepResult s = sweep([&] {
            // A new object for each run keeps a failed run's partial contents out of the next one.
            Held<CmdAttrsObj> obj = makeCmdAttrs(r.name);
            return host.compute(r.name, *obj);
        });
        EXPECT_EQ(s.clean, S_OK) << utf8(r.name);
        EXPECT_THAT(s.problems, ElementsAre()) << utf8(r.name);
    }
}

// The first build only records the trace, so that the position of the first value read can be
// found in it.
TEST_F(DeviceCommandsTest, AFailedResolutionCallEndsTheBuildBeforeTheTransactionIsAdded) {
    Held<CmdAttrsObj> obj;
    ASSERT_EQ(build(L"read_2_wire_ohms_lead_correction", &obj), S_OK);
    // n counts lines from 1 up to and including the first line that contains IVarAttrs.GetValue.
    // If no line contains it, n ends at the total number of lines.
    int n = 0;
    for (const std::string& line : trace().lines()) {
        ++n;
        if (line.find("IVarAttrs.GetValue") != std::string::npos) break;
    }
    // The next build fails with E_ACCESSDENIED at the n-th call, which is the value read that
    // resolves the selection.
    trace().failAt(n, E_ACCESSDENIED);
    // The build returns the injected failure unchanged.
    ASSERT_EQ(build(L"read_2_wire_ohms_lead_correction", &(obj = {})), E_ACCESSDENIED);
    // The number and operation were already set before the failing call, so they remain.
    EXPECT_EQ(obj->number, 136);
    EXPECT_EQ(obj->operation, OP_READ);
    // The build stops before any transaction is added and before the response codes are created.
    EXPECT_TRUE(obj->transactions->entries.empty());
    EXPECT_FALSE(obj->responseCodes);
    // A failed call is not a member that does not resolve, so nothing is reported.
    EXPECT_TRUE(host.model->diagnostics->messages.empty());
}

}  // namespace
