// The item arrays and collections of the device: whole call sequences written from the
// description's element and member tables, dynamic_variables following the four code variables
// with a report for each element that selects nothing, end-to-end resolution through the arrays
// and collections, and every host call failing once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "items/builder_references.h"
#include "recording_host/device_fixtures.h"
#include "recording_host/reference_fixtures.h"
#include "tests/support/host_fixture.h"
#include "tests/support/trace_expect.h"
#include "tests/support/var_expect.h"

using namespace hosttest;
using namespace devicetest;
using vartest::number;

namespace {

// ---- expected sequences ----

// A text: whole, or by its default section (the other sections free) when `open`.
struct Txt {
    // The text as the description holds it; with `open` false it is expected as a single quoted
    // argument.
    std::wstring text;
    // Chooses how arg renders the text: through opening when true, or quoted and closed with ")"
    // when false.
    bool open = false;
};
// Builds a text expected as one quoted argument that ends the call.
Txt whole(std::wstring t) {
    return {std::move(t), false};
}
// Builds a text expected in its opened form, so the expected line carries whatever opening
// produces rather than a closing parenthesis.
Txt opens(std::wstring t) {
    return {std::move(t), true};
}
// Only the whole form appends ")" here; the opened form leaves the rest of the line to opening.
std::string arg(const Txt& t) {
    return t.open ? opening(t.text) : quote(t.text) + ")";
}
// A call with one text argument: "$x I.Op(" + arg.
std::string textCall(const std::string& head, const Txt& t) {
    return head + arg(t);
}

// Shared multilingual texts: kNone is the help of two listed arrays, and kSnsr1 serves as both an
// element description and a collection label.
const std::wstring kNone = L"None|fr|Néant|de|Kein|kt|nasi";
const std::wstring kSnsr1 = L"Snsr1|fr|Capteur 1|de|Meßwert Sensor 1|kt|sennsa-1";
const std::wstring kNotUsed = L"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai";

// One array element as the description lists it; index is the number passed to SetIndex, and kind
// is the number passed to IItemRef.Init.
struct Element {
    short index;
    std::wstring target;  // empty: selected by a code variable
    long kind;
    Txt description, help;
};

// labelFirst fixes the call order in arrayHead: true puts SetLabel before SetHelp, false puts it
// after.
struct ArrayCase {
    std::wstring name;
    bool labelFirst;
    Txt label, help;
    std::vector<Element> elements;
};

// Numbers the names from 0 in list order, so the twenty names of loop_warning_variables get
// indices 0 to 19, and polling_address, the last, gets 19; each has empty whole description and
// help.
std::vector<Element> listed(const std::vector<std::wstring>& variables) {
    std::vector<Element> out;
    for (size_t i = 0; i < variables.size(); ++i)
        out.push_back({static_cast<short>(i), variables[i], KIND_VARIABLE, whole(L""), whole(L"")});
    return out;
}

// Built once as a function-local static; the element order is the order the build must add them,
// which is why transmitter_variables lists 2, 250, 1 unsorted.
const std::vector<ArrayCase>& fixedArrays() {
    static const std::vector<ArrayCase> cases = {
        {L"transmitter_variables",
         false,
         whole(L"Fld dev var|fr|Var instr|de|Variable Feldg.|kt|fwi-rudo debaisu bariaburu"),
         opens(L"Field Device Variable- Digital measurement that changes with respect to time without user "
               L"intervention."),
         {{2, L"sensor1_measurement", KIND_COLLECTION, whole(kSnsr1),
           whole(L"Sensor 1 Measurement- Measurement associated with Sensor 1 connection.")},
          {250, L"not_used_measurement", KIND_COLLECTION, whole(kNotUsed), whole(L"")},
          {1, L"ambient_temperature", KIND_COLLECTION, whole(L"Termnl"),
           whole(L"Terminal Temperature -Temperature associated with the terminal electronics that are responsible "
                 L"for the process measurement and the HART communications.")}}},
        {L"sensor_variables",
         false,
         whole(L"Sensor Variables"),
         whole(L"Select which sensor variables are being requested"),
         {{0, L"sensor_1_variables", KIND_COLLECTION, whole(kSnsr1), whole(L"Sensor 1 variables")}}},
        {L"loop_warning_variables", true, whole(L"Loop Warning Variables"), whole(kNone),
         listed({L"electronics_temperature_digital_units",
                 L"electronics_temperature_upper_range_value",
                 L"electronics_temperature_lower_range_value",
                 L"electronics_temperature_damping_value",
                 L"sensor1_digital_units",
                 L"sensor1_upper_range_value",
                 L"sensor1_lower_range_value",
                 L"sensor1_damping_value",
                 L"sensor_1_two_wire_offset",
                 L"sensor_1_tc_degra_thresh",
                 L"sensor_1_tc_degra_mode",
                 L"a_to_d_conversion_info",
                 L"output_response_mode",
                 L"output_response_threshold",
                 L"high_alarm_value",
                 L"low_alarm_value",
                 L"high_sat_value",
                 L"low_sat_value",
                 L"calibrator_mode",
                 L"polling_address"})},
        {L"factory_protection_array", true, whole(L"Factory Protection Array"), whole(kNone),
         listed({L"polling_address",
                 L"write_protect_passwd",
                 L"write_protect_enable",
                 L"final_assembly_number",
                 L"ma_analog_output_1_value",
                 L"sensor1_serial_number",
                 L"sensor_1_calibration_mode",
                 L"sensor_1_upper_lower_trim_units",
                 L"sensor_1_upper_trim_point_value",
                 L"sensor_1_lower_trim_point_value",
                 L"sensor_1_special_snsr_coeff_0",
                 L"sensor_1_special_snsr_coeff_1",
                 L"sensor_1_special_snsr_coeff_2",
                 L"sensor_1_special_snsr_coeff_3",
                 L"calibrator_mode",
                 L"secondary_variable_code",
                 L"tertiary_variable_code",
                 L"fourth_variable_code",
                 L"electronics_temperature_damping_value",
                 L"sensor_1_tc_degra_thresh",
                 L"sensor_1_tc_degra_mode"})},
    };
    // The same vector on every call, so tests can iterate it by reference.
    return cases;
}

// The dynamic variables: code variable, source line and column, description, help.
struct Dynamic {
    short index;
    std::wstring code;
    int line, column;
    std::wstring description, helpDefault;
};
// Kept in the order pv, sv, tv, qv so that map's argument i lands on kDynamic[i].code; indices run
// 1 to 4.
const std::vector<Dynamic> kDynamic = {
    {1, L"primary_variable_code", 876, 37, L"PV|fr|VP|de|PV|kt|.b.PV.e.",
     L"Primary Variable- Digital representation that tracks the Analog Output(if it exists) Number 1, under normal "
     L"operating modes."},
    {2, L"secondary_variable_code", 878, 35, L"SV|fr|SV|de|SV|kt|.b.SV.e.",
     L"Secondary Variable- Digital representation that tracks the Analog Output(if it exists) Number 2, under normal "
     L"operating modes."},
    {3, L"tertiary_variable_code", 880, 36, L"TV|fr|TV|de|TV|kt|.b.TV.e.",
     L"Tertiary Variable- Digital representation that tracks Analog Output(if it exists) Number 3, under normal "
     L"operating modes."},
    {4, L"fourth_variable_code", 882, 38, L"4V|fr|Var 4|kt|4.b.V.e.",
     L"4th Variable- Digital representation that tracks Analog Output(if it exists) Number 4, under normal "
     L"operating modes."},
};

// The exact report text the diagnostics should receive for a code variable at this position of
// kDeviceFile.
std::wstring nothingAt(int line, int column) {
    return diagnosticText(kDeviceFile, line, column, kNothing);
}

// Accumulates expected trace lines through the inherited add, drawing element and reference
// symbols from fresh so each expected object gets its own name.
class Expect : public vartest::SymbolTrace {
public:
    // The list is created and installed with SetElements before any element exists; every element
    // later fetches it again through GetElements.
    void arrayHead(const ArrayCase& a) {
        if (a.labelFirst) add(textCall("$obj IArrayAttrs.SetLabel(", a.label));
        add(textCall("$obj IArrayAttrs.SetHelp(", a.help));
        if (!a.labelFirst) add(textCall("$obj IArrayAttrs.SetLabel(", a.label));
        add("new ArrayElementList -> $list");
        add("$obj IArrayAttrs.SetElements($list)");
    }
    // An element up to its reference; returns its symbol.
    std::string elementStart(short index) {
        // A new symbol per element, so consecutive elements in one expected trace stay distinct.
        std::string e = fresh("e");
        add("new ArrayElement -> " + e);
        add(e + " IArrayElement.SetIndex(" + std::to_string(index) + ")");
        return e;
    }
    // A fixed element refers to a new ItemRef initialised with the quoted target name and the
    // numeric kind, for example KIND_COLLECTION for sensor1_measurement.
    void fixedReference(const std::string& e, const std::wstring& target, long kind) {
        std::string r = fresh("r");
        add("new ItemRef -> " + r);
        add(r + " IItemRef.Init(" + quote(target) + ", " + std::to_string(kind) + ")");
        add(e + " IArrayElement.SetReference(" + r + ")");
    }
    // transmitter_variables[value of code]; found: the element refers to something.
    void selectedReference(const std::string& e, const Dynamic& d, const std::string& value, bool found) {
        // arrayElement writes the kernel lookup of transmitter_variables with the printed code
        // value and, when nothing is found, the expected report at the code variable's line and
        // column.
        std::string target = arrayElement(*this, {"transmitter_variables", value, d.code.c_str()}, found,
                                          nothingAt(d.line, d.column));
        // With nothing found, no reference lines follow, so the element goes straight on to its
        // description and help and keeps no reference.
        if (!found) return;
        std::string ref = fresh("ref");
        add(target + " IDDItem.GetItemRef() -> " + ref);
        add(e + " IArrayElement.SetReference(" + ref + ")");
    }
    // The element joins the list only after its description and help are set, and through a fresh
    // GetElements rather than a held list symbol.
    void elementEnd(const std::string& e, const Txt& description, const Txt& help) {
        add(textCall(e + " IArrayElement.SetDescription(", description));
        add(textCall(e + " IArrayElement.SetHelp(", help));
        add("$obj IArrayAttrs.GetElements() -> $list");
        add("$list IArrayElementList.Add(" + e + ", 0, 0)");
    }
};

// ---- members of the collections ----

struct Member {
    // variable is the name given to IItemRef.Init for the member.
    std::wstring name, variable;
    Txt description, help;
};
// help precedes label here to match collectionLines, which expects SetHelp before SetLabel.
struct CollectionCase {
    std::wstring name;
    Txt help, label;
    std::vector<Member> members;
};

// The fifteen members of a measurement, with the variables of `prefix` (electronics_temperature_
// or sensor1_) and the description of SENSOR_UNITS.
std::vector<Member> measurement(const std::wstring& p, const std::wstring& sensorUnits) {
    // The order of this list is the order collectionLines expects the members to be added.
    return {
        {L"DIGITAL_UNITS", p + L"digital_units", whole(L"Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni"),
         opens(L"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, "
               L"Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit.")},
        {L"DIGITAL_VALUE", p + L"digital_value", whole(L""),
         opens(L"Field Device Variable Value- Digital value that changes magnitude with respect to time with no user "
               L"intervention.")},
        {L"RANGE_UNITS", p + L"digital_units", whole(L"Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni"),
         opens(L"Range Unit- Engineering unit to be displayed with the Upper Range Value and Lower Range Value.")},
        {L"UPPER_RANGE_VALUE", p + L"upper_range_value", whole(L"URV|fr|VHE|de|Meßende|kt|.b.URV.e."),
         opens(L"Upper Range Value- Defines the operational endpoint from which the Analog Value, and the 100% point "
               L"of the Percent Range are derived. In addition, the Upper Range Value defines an operational endpoint "
               L"which the alarms associated with the Analog Value, and the alarms associated with the Digital Value "
               L"representation are derived.")},
        {L"LOWER_RANGE_VALUE", p + L"lower_range_value", whole(L"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e."),
         opens(L"Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% point of "
               L"the Percent Range are derived. In addition, the Lower Range Value defines an operational endpoint "
               L"which the alarms associated with the Analog Value, and the alarms associated with the Digital Value "
               L"representation are derived.")},
        {L"PERCENT_RANGE", L"input_percent_range", whole(L"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi"),
         opens(L"Percent of Range- Variable that tracks the Digital Value representation with respect to the range "
               L"defined by the Lower Range Value and Upper Range Value, for normal operating modes. The units of "
               L"this variable are always in percent.")},
        {L"SENSOR_UNITS", p + L"digital_units", whole(sensorUnits),
         opens(L"Sensor Limit Units and Minimum Span Units- Engineering unit to be displayed with the Upper Sensor "
               L"Limit, Lower Sensor Limit, and Minimum Span.")},
        {L"UPPER_SENSOR_LIMIT", p + L"upper_sensor_limit", whole(L"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."),
         opens(L"Upper Sensor Limit Value- Defines the maximum usable value for the Upper Range Value.")},
        {L"LOWER_SENSOR_LIMIT", p + L"lower_sensor_limit", whole(L"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."),
         opens(L"Lower Sensor Limit Value- Defines the minimum usable value for the Lower Range Value.")},
        {L"MINIMUM_SPAN", p + L"minimum_span", whole(L"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"),
         opens(L"Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value and "
               L"the Lower Range Value.")},
        {L"DAMPING_VALUE", p + L"damping_value", whole(L"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"),
         opens(L"Damping Value- Damping time constant applied to both the Digital Value representation and Analog "
               L"Value of the respective Analog Output. The units of this variable are always in seconds.")},
        {L"SENSOR_SERIAL_NUMBER", p + L"serial_number",
         whole(L"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."),
         opens(L"Sensor Serial Number- Uniquely identifies the sensor from which the Digital Value representation or "
               L"Field Device variable is primarily derived.")},
        {L"ANALOG_VALUE", L"ma_analog_output_1_value", whole(L"AO|fr|AO|de|Analogausgang|kt|.b.AO.e."),
         opens(L"Analog Output Value- Value that tracks the Digital Value representation, under normal operating "
               L"modes.")},
        {L"ALARM_CODE", L"ma_analog_output_1_alarm_select",
         whole(L"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu"),
         opens(L"Analog Output Alarm Type- Defines how the Analog Output will respond when the Field Device detects "
               L"that the Analog Output may not be tracking the associated Field Device Variable. NOTE- The Digital "
               L"Value representation may not be determinate.")},
        {L"TRANSFER_FUNCTION", L"transfer_function_code",
         whole(L"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"),
         opens(L"Transfer Function- Defines the transformation function that will be applied from the Field Device "
               L"Variable to the Analog Output, and Percent Range. The Transfer Function does not affect the Digital "
               L"Value representation.")},
    };
}

const std::vector<CollectionCase>& collections() {
    // Built by an immediately invoked lambda so the sensor members can come from the fixture table
    // before the static is initialised.
    static const std::vector<CollectionCase> cases = [] {
        std::vector<Member> notUsed = measurement(L"not_used_measurement_", L"");
        // Keeps only DIGITAL_UNITS and DIGITAL_VALUE, which become
        // not_used_measurement_digital_units and not_used_measurement_digital_value; the empty
        // sensor-units text is dropped with the rest.
        notUsed.resize(2);
        std::vector<Member> sensor;
        // The members of sensor_1_variables come from the fixture's own table, each with empty
        // whole description and help.
        for (const MemberTarget& m : collectionMembers(L"sensor_1_variables"))
            sensor.push_back({m.member, m.variable, whole(L""), whole(L"")});
        return std::vector<CollectionCase>{
            {L"not_used_measurement", whole(L"Used in re-mapping PV, SV, TV and QV if they are not used."),
             whole(L"NUM"), notUsed},
            {L"ambient_temperature",
             opens(L"Electronics Temperature- Temperature of the electronics that is responsible for the process "
                   L"measurements, and the HART communications."),
             whole(L"Term Temp"), measurement(L"electronics_temperature_", L"Termnl unit")},
            {L"sensor1_measurement",
             whole(L"Sensor 1 Measurement- Measurement input that receives some analog information."), whole(kSnsr1),
             measurement(L"sensor1_", L"Snsr1 unit|fr|Unité capteur 1|de|Einheit Sensor 1|kt|sennsa-1 tanni")},
            {L"sensor_1_variables", whole(L"Collection of Sensor 1 Variables"), whole(L"Sensor 1 Collection"), sensor},
        };
    }();
    return cases;
}

// Unlike array elements, members are initialised with kind 0, and ICollectionMemberList.Add takes
// the member alone, without the two extra zero arguments.
std::vector<std::string> collectionLines(const CollectionCase& c) {
    Expect x;
    x.add(textCall("$obj ICollectionAttrs.SetHelp(", c.help));
    x.add(textCall("$obj ICollectionAttrs.SetLabel(", c.label));
    x.add("new CollectionMemberList -> $list");
    x.add("$obj ICollectionAttrs.SetMembers($list)");
    for (const Member& m : c.members) {
        // Two new symbols per member, one for the member and one for its reference.
        std::string e = x.fresh("m"), r = x.fresh("r");
        x.add("new CollectionMember -> " + e);
        x.add(e + " ICollectionMember.SetName(" + quote(m.name) + ")");
        x.add("new ItemRef -> " + r);
        x.add(r + " IItemRef.Init(" + quote(m.variable) + ", 0)");
        x.add(e + " ICollectionMember.SetReference(" + r + ")");
        x.add(textCall(e + " ICollectionMember.SetDescription(", m.description));
        x.add(textCall(e + " ICollectionMember.SetHelp(", m.help));
        // As with arrays, the member is added last, through a fresh GetMembers.
        x.add("$obj ICollectionAttrs.GetMembers() -> $list");
        x.add("$list ICollectionMemberList.Add(" + e + ")");
    }
    return number(x.lines);
}

// ---- the fixture ----

class ArraysCollectionsTest : public HostSetupTest {
protected:
    // The code variables of the four dynamic variables.
    void map(short pv, short sv, short tv, short qv) {
        // Each code is written as a VT_I2 value, so map(2, 250, 1, 3) sets primary_variable_code
        // to 2 and fourth_variable_code to 3.
        const short codes[] = {pv, sv, tv, qv};
        for (size_t i = 0; i < kDynamic.size(); ++i) host.kernel->setValue(kDynamic[i].code, *Var::i2(codes[i]));
    }
    // A build on a fresh object with the trace of that build alone (the kernel first, the
    // component model second, in the trace's numbering when they appear).
    Held<ArrayAttrsObj> buildArray(const std::wstring& name, HRESULT want = S_OK) {
        // The object is created before the trace is cleared, so its creation is not part of the
        // compared trace.
        Held<ArrayAttrsObj> obj = makeArrayAttrs(name);
        trace().clear();
        // The status is checked but the object is returned either way, so callers can inspect the
        // partial element list after a failure.
        EXPECT_EQ(host.compute(name, *obj), want) << utf8(name);
        return obj;
    }
    std::vector<std::wstring> reports() const {
        std::vector<std::wstring> out;
        // A null message becomes "(null)" so it still compares as text instead of being skipped.
        for (const Text& t : host.model->diagnostics->messages) out.push_back(t.value_or(L"(null)"));
        return out;
    }
};

// For each element, expects its start, its fixed reference and its end in that order.
std::vector<std::string> fixedArrayLines(const ArrayCase& a) {
    Expect x;
    x.arrayHead(a);
    for (const Element& el : a.elements) {
        std::string e = x.elementStart(el.index);
        x.fixedReference(e, el.target, el.kind);
        x.elementEnd(e, el.description, el.help);
    }
    return number(x.lines);
}

// Where the kernel and component model stand in a trace of dynamic_variables: the component
// does not create them, so they take their numbers at first use like every other object.
std::vector<std::string> dynamicLines(const std::vector<std::pair<std::string, bool>>& values) {
    // The ArrayCase carries no elements because the loop below writes the four selected elements
    // itself; values[i] pairs the printed code value, such as "VT_I2 2", with whether the lookup
    // finds an element.
    Expect x;
    x.arrayHead({L"dynamic_variables",
                 false,
                 whole(L"Dynamic var"),
                 opens(L"Dynamic Variable- Digital measurement that changes with respect to time without user "
                       L"intervention."),
                 {}});
    for (size_t i = 0; i < kDynamic.size(); ++i) {
        std::string e = x.elementStart(kDynamic[i].index);
        x.selectedReference(e, kDynamic[i], values[i].first, values[i].second);
        // Descriptions are expected whole, while the help is expected opened on its default
        // section.
        x.elementEnd(e, whole(kDynamic[i].description), opens(kDynamic[i].helpDefault));
    }
    return number(x.lines);
}

// ---- whole sequences ----

TEST_F(ArraysCollectionsTest, FixedArraysAddTheirElementsInTheDescriptionsOrder) {
    for (const ArrayCase& a : fixedArrays()) {
        // Each array builds on its own fresh object, so one array's trace never carries into the
        // next.
        Held<ArrayAttrsObj> obj = buildArray(a.name);
        EXPECT_TRUE(sameLines(fixedArrayLines(a), trace().lines())) << utf8(a.name);
        // The list holds the indices in the order added (transmitter_variables: 2, 250, 1).
        std::vector<short> indices, want;
        // Reads the indices back from the built list to show the order of adding survives, not
        // just the calls.
        for (auto& e : obj->elementsObj()->entries)
            indices.push_back(hostCast<ArrayElementObj>(e.get())->index.value());
        for (const Element& el : a.elements) want.push_back(el.index);
        EXPECT_EQ(indices, want) << utf8(a.name);
    }
    // None of the fixed arrays selects through a code variable, so none of them may report
    // anything.
    EXPECT_TRUE(reports().empty());
}

TEST_F(ArraysCollectionsTest, CollectionsAddTheirMembersInTheDescriptionsOrder) {
    for (const CollectionCase& c : collections()) {
        Held<CollectionAttrsObj> obj = makeCollectionAttrs(c.name);
        trace().clear();
        // ASSERT so that a failed build stops before comparing traces that would be meaningless.
        ASSERT_EQ(host.compute(c.name, *obj), S_OK) << utf8(c.name);
        EXPECT_TRUE(sameLines(collectionLines(c), trace().lines())) << utf8(c.name);
        // A second build installs a new, empty list and repeats every call.
        trace().clear();
        ASSERT_EQ(host.compute(c.name, *obj), S_OK);
        EXPECT_TRUE(sameLines(collectionLines(c), trace().lines())) << utf8(c.name);
        // The count after the second build equals the member count, so with fifteen members a list
        // carried over from the first build would show 30.
        EXPECT_EQ(obj->membersObj()->entries.size(), c.members.size());
    }
}

TEST_F(ArraysCollectionsTest, TextsWithFreeSectionsCarryFrDeKtInOrder) {
    const std::vector<std::wstring> frDeKt = {L"fr", L"de", L"kt"};
    Held<CollectionAttrsObj> ambient = makeCollectionAttrs(L"ambient_temperature");
    ASSERT_EQ(host.compute(L"ambient_temperature", *ambient), S_OK);
    // The collection's help must keep its free sections in the order fr, de, kt.
    EXPECT_EQ(sectionTags(ambient->help.value()), frDeKt);
    for (size_t i = 0; i < ambient->membersObj()->entries.size(); ++i) {
        const auto* m = ambient->membersObj()->at(i);
        const std::vector<std::wstring> want =
            m->name == L"SENSOR_SERIAL_NUMBER" ? std::vector<std::wstring>{L"fr", L"de"} : frDeKt;
        EXPECT_EQ(sectionTags(m->help.value()), want) << utf8(m->name.value());
    }
    // Codes 2, 250, 1 and 2 all name elements of transmitter_variables, so every dynamic element
    // is built with a reference.
    map(2, 250, 1, 2);
    Held<ArrayAttrsObj> dynamic = buildArray(L"dynamic_variables");
    EXPECT_EQ(sectionTags(dynamic->help.value()), frDeKt);
    for (auto& e : dynamic->elementsObj()->entries)
        EXPECT_EQ(sectionTags(hostCast<ArrayElementObj>(e.get())->help.value()), frDeKt);
}

// ---- dynamic_variables ----

TEST_F(ArraysCollectionsTest, DynamicVariablesFollowTheFourCodeVariables) {
    // PV sensor 1, SV not used, TV the terminal, QV no such element.
    map(2, 250, 1, 3);
    Held<ArrayAttrsObj> obj = buildArray(L"dynamic_variables");
    // The values show up as VT_I2 because map stores them that way; 3 is not among the indices 2,
    // 250 and 1, so only the fourth lookup fails.
    EXPECT_TRUE(sameLines(dynamicLines({{"VT_I2 2", true}, {"VT_I2 250", true}, {"VT_I2 1", true}, {"VT_I2 3", false}}),
                          trace().lines()));
    const std::vector<std::wstring> targets = {L"sensor1_measurement", L"not_used_measurement", L"ambient_temperature"};
    ASSERT_EQ(obj->elementsObj()->entries.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const ArrayElementObj* e = obj->elementsObj()->at(i);
        // Elements keep the indices 1 to 4 in kDynamic order, whether or not their lookup
        // succeeded.
        EXPECT_EQ(e->index.value_or(-1), kDynamic[i].index);
        EXPECT_EQ(e->description.value_or(L"(null)"), kDynamic[i].description);
        if (i < 3) {
            RefInfo info = refInfo(e->reference.get());
            EXPECT_EQ(info.name, targets[i]);
            EXPECT_EQ(info.kind, KIND_COLLECTION);
        } else {
            // The element with nothing selected still exists in the list, with description and
            // help, but no reference was set.
            EXPECT_FALSE(e->referenceSet);
        }
    }
    // The single report carries fourth_variable_code's position, 882 and 38.
    EXPECT_EQ(reports(), std::vector<std::wstring>{nothingAt(882, 38)});
}

TEST_F(ArraysCollectionsTest, DynamicVariablesReportEachElementThatSelectsNothing) {
    // None of 3, 0, 7 and 251 is an index of transmitter_variables, so all four elements report,
    // in element order.
    map(3, 0, 7, 251);
    Held<ArrayAttrsObj> obj = buildArray(L"dynamic_variables");
    EXPECT_EQ(reports(), (std::vector<std::wstring>{nothingAt(876, 37), nothingAt(878, 35), nothingAt(880, 36),
                                                    nothingAt(882, 38)}));
    ASSERT_EQ(obj->elementsObj()->entries.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(obj->elementsObj()->at(i)->referenceSet);

    // Two code variables with one value refer to one item; the value goes to the kernel unchanged.
    host.model->diagnostics->messages.clear();
    // A VT_R8 and a VT_I4 holding 250; the trace check below shows the VT_R8 reaching
    // GetArrayElement as is, not converted to VT_I2.
    host.kernel->setValue(L"primary_variable_code", *Var::r8(250.0));
    host.kernel->setValue(L"secondary_variable_code", *Var::i4(250));
    // A fresh object, since buildArray always creates one before clearing the trace.
    obj = buildArray(L"dynamic_variables");
    EXPECT_TRUE(std::any_of(trace().lines().begin(), trace().lines().end(), [](const std::string& line) {
        return line.find("IDDKernel.GetArrayElement(") != std::string::npos &&
               line.find(", VT_R8 250) -> #") != std::string::npos;
    })) << trace().text();
    EXPECT_EQ(refInfo(obj->elementsObj()->at(0)->reference.get()).name, L"not_used_measurement");
    EXPECT_EQ(refInfo(obj->elementsObj()->at(1)->reference.get()).name, L"not_used_measurement");
    // Two reports remain because tertiary_variable_code is still 7 and fourth_variable_code is
    // still 251.
    EXPECT_EQ(reports().size(), 2u);
}

TEST_F(ArraysCollectionsTest, ReferencesResolveFromArrayToVariable) {
    struct Case {
        const wchar_t* array;
        short index;
        const wchar_t* member;
        const wchar_t* variable;
    };
    // With these codes, dynamic element 1 selects sensor1_measurement, element 2
    // ambient_temperature, element 3 not_used_measurement and element 4 sensor1_measurement again.
    map(2, 1, 250, 2);
    for (const Case& c : std::vector<Case>{
             {L"dynamic_variables", 1, L"DIGITAL_VALUE", L"sensor1_digital_value"},
             {L"dynamic_variables", 2, L"DIGITAL_UNITS", L"electronics_temperature_digital_units"},
             {L"dynamic_variables", 3, L"DIGITAL_VALUE", L"not_used_measurement_digital_value"},
             {L"dynamic_variables", 4, L"DAMPING_VALUE", L"sensor1_damping_value"},
             {L"transmitter_variables", 1, L"SENSOR_UNITS", L"electronics_temperature_digital_units"},
             {L"transmitter_variables", 2, L"RANGE_UNITS", L"sensor1_digital_units"},
             {L"transmitter_variables", 2, L"TRANSFER_FUNCTION", L"transfer_function_code"},
             {L"sensor_variables", 0, L"CVD_BETA", L"sensor_1_special_beta"},
         }) {
        // A constant index into the named array, then the named member, requiring a variable as
        // the result and carrying the message to use if it is not one.
        const zrk::ArrayMember ref{c.array,
                                   zrk::ConstantIndex(c.index),
                                   c.member,
                                   {zrk::kDeviceDescription, 1, 1},
                                   zrk::KindBit(KIND_VARIABLE),
                                   zrk::kMustBeVariableMessage};
        std::wstring name;
        // The lookup runs inside zrk::guarded, and the test expects S_OK back from it.
        HRESULT hr = zrk::guarded([&] {
            zrk::ComPtr<IItemRef> found = zrk::ResolveArrayMember(host.kernel.get(), host.model.get(), ref);
            name = refInfo(found.Get()).name;
        });
        EXPECT_EQ(hr, S_OK);
        EXPECT_EQ(name, c.variable) << utf8(c.array) << " " << c.index << " " << utf8(c.member);
    }
    // Every case resolves to a variable, so nothing may be reported.
    EXPECT_TRUE(reports().empty());
}

// ---- failures ----

TEST_F(ArraysCollectionsTest, EveryHostCallFailingEndsTheBuildWithItsStatus) {
    // Code 3 selects nothing for the second element, so the sweep also reaches the calls made for
    // its report.
    map(2, 3, 1, 250);  // one element reports, so the diagnostics' calls fail too
    std::vector<std::pair<std::wstring, long>> items = {{L"transmitter_variables", KIND_ARRAY},
                                                        {L"dynamic_variables", KIND_ARRAY},
                                                        {L"sensor_variables", KIND_ARRAY},
                                                        {L"loop_warning_variables", KIND_ARRAY},
                                                        {L"factory_protection_array", KIND_ARRAY}};
    // The four collections join the five arrays, each built through an attributes object of its
    // kind.
    for (const CollectionCase& c : collections()) items.push_back({c.name, KIND_COLLECTION});
    for (auto& [name, kind] : items) {
        trace().clear();
        SweepResult r = sweep(
            [&, name = name, kind = kind] {
                Held<IDispatch> obj = makeAttrsOfKind(kind);
                return host.compute(name, *attrsOf(obj.get()));
            },
            E_ACCESSDENIED);
        // clean is the build with nothing failing, which must succeed before the failing passes
        // mean anything.
        EXPECT_EQ(r.clean, S_OK) << utf8(name);
        EXPECT_GT(r.calls, 0);
        // Shows the first problem found, if any, next to the item name.
        EXPECT_TRUE(r.problems.empty()) << utf8(name) << ": " << (r.problems.empty() ? "" : r.problems.front());
    }
}

TEST_F(ArraysCollectionsTest, MissingHostObjectsEndTheBuildWithoutACallThroughNull) {
    // No code variable, no transmitter_variables: E_POINTER, the elements before stay.
    map(2, 2, 2, 2);
    host.kernel->missing(L"tertiary_variable_code");
    // The build ends at the null variable with E_POINTER, and the two elements already added stay
    // in the list.
    Held<ArrayAttrsObj> obj = buildArray(L"dynamic_variables", E_POINTER);
    EXPECT_EQ(obj->elementsObj()->entries.size(), 2u);
    // The last traced call is the GetVariable that returned null, so nothing was called through it
    // afterwards.
    EXPECT_NE(trace().lines().back().find("IDDKernel.GetVariable("), std::string::npos);
    EXPECT_NE(trace().lines().back().find(") -> null"), std::string::npos);
    host.kernel->clearFixtures();
    // Without transmitter_variables, the very first lookup fails, so no element reaches the list.
    host.kernel->missing(L"transmitter_variables");
    obj = buildArray(L"dynamic_variables", E_POINTER);
    EXPECT_TRUE(obj->elementsObj()->entries.empty());
}

}  // namespace
