// The menus through ComputeMenuAttrs: every host call of each of the 41 menus, written from its
// table, the entries the host ends up with, the resolution of the primary variable's members and
// its reports, rebuilds, names that are no menu, and failures of any host call.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_host/host.h"
#include "recording_host/reference_fixtures.h"
#include "tests/support/host_fixture.h"
#include "tests/support/trace_expect.h"

using namespace hosttest;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// ---- the menu tables ----

constexpr long kResolved = -1;

// One entry as a menu table writes it: a target named by identifier and kind, or a member of
// dynamic_variables[1] with its line and column in the device description. Qualifiers: "D" for
// MENU_QUAL_DISPLAY_VALUE, "R" for MENU_QUAL_READ_ONLY, in the order they are set.
struct Entry {
    // For a named entry, the identifier the reference must name. For a member entry, the member
    // name that is looked up in the collection element 1 of dynamic_variables refers to, so the
    // variable it reaches depends on the installed Mapping.
    std::wstring item;  // identifier, or member name
    // Holds kResolved (-1) for a member entry. Expected::menu and the table-order test branch on
    // it to choose member resolution over a direct reference by identifier and kind.
    long kind;          // kResolved for a member
    // Only M sets these. They place the diagnostic reported when a member resolves to nothing or
    // to the wrong kind: M(L"DAMPING_VALUE", 4915, 36, "D") is reported at 4915, 36.
    int line = 0, column = 0;
    // Each character yields one SetQualifier call, in string order. 'D' maps to qualifier 0 and
    // any other character to 1, so "DR" expects SetQualifier(0, true) and then SetQualifier(1,
    // true).
    std::string qualifiers;
};
// V, S and F fix the kind (variable, menu, method) and leave line and column at zero, since named
// entries never report.
Entry V(const wchar_t* name, const char* q) { return {name, KIND_VARIABLE, 0, 0, q}; }
Entry S(const wchar_t* name, const char* q) { return {name, KIND_MENU, 0, 0, q}; }
Entry F(const wchar_t* name, const char* q) { return {name, KIND_METHOD, 0, 0, q}; }
// The only builder that marks an entry kResolved and carries the position used by its report.
Entry M(const wchar_t* member, int line, int column, const char* q) { return {member, kResolved, line, column, q}; }

// One menu: the name handed to compute, the exact label expected in SetLabel, and the entries in
// the order the host's list must hold them.
struct MenuRow {
    const wchar_t* name;
    const wchar_t* label;
    std::vector<Entry> entries;
};

// The size check in EveryMenuMakesTheCallsOfItsTable pins the count at 41. Row order only sets
// iteration order, but entry order within a row is both the expected trace order and the expected
// list order.
const std::vector<MenuRow> kMenus = {
    {L"upload_variables", L"write_variables",
     {V(L"max_sensors", ""),
      V(L"primary_variable_code", ""),
      V(L"sensor_1_type", ""),
      V(L"sensor_1_connection", ""),
      M(L"DIGITAL_UNITS", 4853, 32, ""),
      M(L"LOWER_RANGE_VALUE", 4854, 32, ""),
      M(L"UPPER_RANGE_VALUE", 4855, 32, ""),
      M(L"DAMPING_VALUE", 4856, 32, ""),
      V(L"electronics_temperature_digital_units", ""),
      V(L"high_alarm_value", ""),
      V(L"low_alarm_value", ""),
      V(L"high_sat_value", ""),
      V(L"low_sat_value", ""),
      V(L"a_to_d_conversion_info", ""),
      V(L"output_response_mode", ""),
      V(L"output_response_threshold", ""),
      V(L"tag", ""),
      V(L"descriptor", ""),
      V(L"date", ""),
      V(L"message", ""),
      V(L"meter_selection", ""),
      V(L"meter_decimal_point", "")}},
    {L"hart_output", L"HART output|fr|Sortie HART|de|HART Ausgang|kt|.b.HART .e.syuturyoku",
     {V(L"polling_address", "D"),
      V(L"request_preambles", "D"),
      V(L"burst_mode_select", "D"),
      V(L"burst_command_number", "D")}},
    {L"root_menu", L"Online|fr|Exploitation|de|Online|kt|onnrainn",
     {S(L"device_setup", ""),
      V(L"primary_variable_code", "DR"),
      M(L"DIGITAL_VALUE", 4901, 36, "DR"),
      M(L"ANALOG_VALUE", 4902, 36, "DR"),
      M(L"PERCENT_RANGE", 4903, 36, "DR"),
      M(L"LOWER_RANGE_VALUE", 4904, 36, "D"),
      M(L"UPPER_RANGE_VALUE", 4905, 36, "D")}},
    {L"hot_key", L"Hot key|fr|Touche rapide|de|Blitztaste|kt|holtutoki-",
     {M(L"DIGITAL_UNITS", 4914, 36, "D"),
      M(L"DAMPING_VALUE", 4915, 36, "D"),
      M(L"LOWER_RANGE_VALUE", 4916, 36, "D"),
      M(L"UPPER_RANGE_VALUE", 4917, 36, "D"),
      M(L"LOWER_SENSOR_LIMIT", 4918, 36, "DR"),
      M(L"UPPER_SENSOR_LIMIT", 4919, 36, "DR")}},
    {L"device_setup", L"Device setup|fr|Config. instrument|de|Geräte Einstellng|kt|debaisu seltutoaltupu",
     {S(L"process_variables", ""),
      S(L"diag_service", ""),
      S(L"basic_setup", ""),
      S(L"review", "")}},
    {L"process_variables", L"Process variables|fr|Variables procédé|de|Prozeßvariablen|kt|purosesu bariaburu",
     {S(L"MENU_xmtr_vars_single", ""),
      V(L"primary_variable_code", "DR"),
      M(L"DIGITAL_VALUE", 4947, 36, "DR"),
      M(L"ANALOG_VALUE", 4948, 36, "DR"),
      M(L"PERCENT_RANGE", 4949, 36, "DR"),
      M(L"LOWER_RANGE_VALUE", 4950, 36, "DR"),
      M(L"UPPER_RANGE_VALUE", 4951, 36, "DR"),
      M(L"LOWER_SENSOR_LIMIT", 4952, 36, "DR"),
      M(L"UPPER_SENSOR_LIMIT", 4953, 36, "DR"),
      M(L"DAMPING_VALUE", 4954, 36, "DR")}},
    {L"diag_service", L"Diag/Service|fr|Diag. et réglages|de|Diagnose/Service|kt|zikosinndann/sa-bisu",
     {S(L"test_device", ""),
      S(L"MENU_calibration_single", ""),
      V(L"write_protect_enable", "D")}},
    {L"test_device", L"Test device|fr|Test instrument|de|Gerät testen|kt|tesuto debaisu",
     {F(L"loop_test", ""),
      F(L"self_test", ""),
      F(L"master_reset", ""),
      S(L"status_display", "")}},
    {L"status_display", L"Status|fr|Etat|de|Zustand|kt|sute-tasu",
     {S(L"MENU_status_byte_0", "R"),
      S(L"MENU_status_byte_1", "R"),
      S(L"MENU_status_byte_2", "R"),
      S(L"MENU_status_byte_3", "R"),
      S(L"MENU_status_byte_4", "R")}},
    {L"basic_setup", L"Configuration",
     {S(L"MENU_variable_mapping", ""),
      S(L"MENU_sensors_single", ""),
      S(L"output_conditioning", ""),
      S(L"device_info", ""),
      S(L"MENU_measurement_filtering", "")}},
    {L"output_conditioning", L"Dev Output Config",
     {S(L"MENU_range_values", ""),
      S(L"MENU_alarm_config", ""),
      S(L"hart_output", ""),
      S(L"MENU_meter_variables", "")}},
    {L"device_info", L"Device information|fr|Infos instrument|de|Geräteinformation|kt|debaisu zyouhou",
     {V(L"tag", "D"),
      V(L"date", "D"),
      V(L"descriptor", "D"),
      V(L"message", "D"),
      V(L"final_assembly_number", "D")}},
    {L"review", L"Review|fr|Visualisation|de|Ueberblick|kt|rebyu-",
     {S(L"MENU_revisions_review", ""),
      S(L"MENU_sensors_review_single", ""),
      S(L"MENU_device_outputs_review", ""),
      S(L"MENU_device_info_review", "R"),
      S(L"MENU_measurement_filtering_review", "R")}},
    {L"MENU_xmtr_vars_single", L"Transmitter Vars",
     {V(L"sensor1_digital_value", "DR"),
      V(L"electronics_temperature_digital_value", "DR")}},
    {L"MENU_calibration_single", L"Calibration|fr|Etalonnage|de|Einstellung|kt|kyaribure-syonn",
     {S(L"MENU_sensor1_trim", ""),
      F(L"dac_trim", ""),
      F(L"scaled_dac_trim", "")}},
    {L"MENU_sensor1_trim", L"Snsr 1 trim menu",
     {F(L"METHOD_sensor_1_input_trim", ""),
      F(L"METHOD_sensor_1_trim_factory", ""),
      V(L"calibrator_mode", "D")}},
    {L"MENU_variable_mapping", L"Variable Mapping",
     {V(L"primary_variable_code", "DR"),
      V(L"secondary_variable_code", "DR"),
      V(L"tertiary_variable_code", "DR"),
      V(L"fourth_variable_code", "DR"),
      F(L"METHOD_variable_remapping", "")}},
    {L"MENU_range_values", L"PV Range Values",
     {M(L"LOWER_RANGE_VALUE", 5143, 30, "D"),
      M(L"UPPER_RANGE_VALUE", 5144, 30, "D"),
      M(L"DAMPING_VALUE", 5145, 30, "D"),
      M(L"DIGITAL_UNITS", 5148, 30, "D"),
      F(L"applied_rerange", ""),
      M(L"LOWER_SENSOR_LIMIT", 5150, 30, "DR"),
      M(L"UPPER_SENSOR_LIMIT", 5151, 30, "DR"),
      M(L"MINIMUM_SPAN", 5152, 30, "DR")}},
    {L"MENU_alarm_config", L"Alarm/Saturation",
     {V(L"ma_analog_output_1_alarm_select", "DR"),
      V(L"low_alarm_value", "D"),
      V(L"high_alarm_value", "D"),
      V(L"low_sat_value", "D"),
      V(L"high_sat_value", "D")}},
    {L"MENU_meter_variables", L"LCD Meter Options",
     {V(L"meter_selection", "D"),
      V(L"meter_decimal_point", "D")}},
    {L"MENU_sensors_single", L"Sensor Config",
     {S(L"MENU_sensor_1_config", ""),
      S(L"MENU_electronics_temperature_sensor_block", "")}},
    {L"MENU_measurement_filtering", L"Measuremnt Fltring",
     {V(L"a_to_d_conversion_info", "D"),
      V(L"calibrator_mode", "D"),
      V(L"open_sensor_holdoff_mode", "D"),
      V(L"output_response_mode", "D"),
      V(L"output_response_threshold", "D")}},
    {L"MENU_sensor_1_config", L"Sensor 1",
     {F(L"METHOD_sensor_1_type_conn", ""),
      S(L"MENU_sensor_1_setup", ""),
      F(L"METHOD_sensor_1_calvandu_disp", ""),
      V(L"sensor1_serial_number", "D"),
      V(L"sensor_1_tc_degra_mode", "D"),
      V(L"sensor_1_tc_degra_thresh", "D")}},
    {L"MENU_sensor_1_setup", L"Snsr 1 Setup",
     {V(L"sensor_1_two_wire_offset", "D"),
      V(L"sensor1_digital_units", "D"),
      V(L"sensor1_damping_value", "D"),
      V(L"sensor1_lower_sensor_limit", "DR"),
      V(L"sensor1_upper_sensor_limit", "DR")}},
    {L"MENU_electronics_temperature_sensor_block", L"Terminal Temp",
     {V(L"electronics_temperature_digital_units", "D"),
      V(L"electronics_temperature_damping_value", "DR"),
      V(L"electronics_temperature_lower_sensor_limit", "DR"),
      V(L"electronics_temperature_upper_sensor_limit", "DR")}},
    {L"MENU_device_info_review", L"Device information|fr|Infos instrument|de|Geräteinformation|kt|debaisu zyouhou",
     {V(L"write_protect", "DR"),
      V(L"device_id", "DR"),
      V(L"final_assembly_number", "DR"),
      V(L"tag", "DR"),
      V(L"date", "DR"),
      V(L"descriptor", "DR"),
      V(L"message", "DR"),
      V(L"manufacturer_id", "DR"),
      V(L"private_label_distributor", "DR"),
      V(L"max_sensors", "DR")}},
    {L"MENU_revisions_review", L"Revision #'s|fr|Indices rév.|de|Revisionsnummern|kt|rebizyonn #'.b.s.e.",
     {V(L"universal_revision", "DR"),
      V(L"transmitter_revision", "DR"),
      V(L"software_revision", "DR"),
      V(L"hardware_revision", "DR")}},
    {L"MENU_device_outputs_review", L"Dev Outputs Review",
     {S(L"MENU_primary_variable_review", "R"),
      S(L"MENU_alarm_values_review", ""),
      S(L"MENU_hart_output_review", "R"),
      S(L"MENU_meter_options_review", "")}},
    {L"MENU_primary_variable_review", L"Primary Variable",
     {V(L"primary_variable_code", "DR"),
      M(L"DAMPING_VALUE", 5336, 30, "DR"),
      M(L"LOWER_RANGE_VALUE", 5337, 30, "DR"),
      M(L"UPPER_RANGE_VALUE", 5338, 30, "DR"),
      M(L"LOWER_SENSOR_LIMIT", 5339, 30, "DR"),
      M(L"UPPER_SENSOR_LIMIT", 5340, 30, "DR"),
      M(L"MINIMUM_SPAN", 5341, 30, "DR")}},
    {L"MENU_alarm_values_review", L"Alarm/Sat. Review",
     {V(L"ma_analog_output_1_alarm_select", "DR"),
      V(L"low_alarm_value", "DR"),
      V(L"high_alarm_value", "DR"),
      V(L"low_sat_value", "DR"),
      V(L"high_sat_value", "DR")}},
    {L"MENU_hart_output_review", L"HART output|fr|Sortie HART|de|HART Ausgang|kt|.b.HART .e.syuturyoku",
     {V(L"polling_address", "DR"),
      V(L"request_preambles", "DR"),
      V(L"burst_mode_select", "DR"),
      V(L"burst_command_number", "DR"),
      V(L"physical_signaling_code", "DR")}},
    {L"MENU_meter_options_review", L"LCD Meter Review",
     {V(L"meter_selection", "DR"),
      V(L"meter_decimal_point", "DR")}},
    {L"MENU_sensors_review_single", L"Sensor Review",
     {S(L"MENU_snsr_1_review", "R"),
      S(L"MENU_term_temp_review", "R")}},
    {L"MENU_snsr_1_review", L"Sensor 1",
     {V(L"sensor_1_type", "DR"),
      V(L"sensor_1_connection", "DR"),
      V(L"sensor1_serial_number", "DR"),
      V(L"sensor1_damping_value", "DR"),
      V(L"sensor_1_calibration_mode", "DR"),
      V(L"sensor_1_two_wire_offset", "DR"),
      V(L"sensor_1_tc_degra_mode", "DR"),
      V(L"sensor_1_tc_degra_thresh", "DR"),
      V(L"sensor1_lower_sensor_limit", "DR"),
      V(L"sensor1_upper_sensor_limit", "DR"),
      V(L"sensor_1_lower_trim_point_limit", "DR"),
      V(L"sensor_1_upper_trim_point_limit", "DR"),
      V(L"sensor_1_lower_trim_point_value", "DR"),
      V(L"sensor_1_upper_trim_point_value", "DR")}},
    {L"MENU_term_temp_review", L"Termnl Temp",
     {V(L"electronics_temperature_digital_units", "DR"),
      V(L"electronics_temperature_damping_value", "DR"),
      V(L"electronics_temperature_lower_sensor_limit", "DR"),
      V(L"electronics_temperature_upper_sensor_limit", "DR")}},
    {L"MENU_measurement_filtering_review", L"Measuremnt Fltring",
     {V(L"a_to_d_conversion_info", "DR"),
      V(L"calibrator_mode", "DR"),
      V(L"open_sensor_holdoff_mode", "DR"),
      V(L"output_response_mode", "DR"),
      V(L"output_response_threshold", "DR")}},
    {L"MENU_status_byte_0", L"Micro Board",
     {V(L"xmtr_specific_status_0", "DR")}},
    {L"MENU_status_byte_1", L"A/D ASIC",
     {V(L"xmtr_specific_status_1", "DR")}},
    {L"MENU_status_byte_2", L"Operation",
     {V(L"xmtr_specific_status_2", "DR")}},
    {L"MENU_status_byte_3", L"Summary Byte",
     {V(L"xmtr_specific_status_3", "DR")}},
    {L"MENU_status_byte_4", L"Sensor Info",
     {V(L"xmtr_specific_status_4", "DR")}},
};

// Exact, case-sensitive linear lookup. It throws instead of returning a default, so a case naming
// a menu absent from kMenus fails at once rather than comparing against the wrong row.
const MenuRow& row(std::wstring_view name) {
    for (const MenuRow& r : kMenus)
        if (r.name == name) return r;
    throw std::runtime_error("no such menu row");
}

// ---- the host's mapping of the primary variable ----

// The collection element 1 of dynamic_variables refers to (null: no element 1).
struct Mapping {
    // Collection name placed first in the mapping; kNoElement leaves it null.
    const wchar_t* primary;

    // Clears the kernel's fixtures first, so a previous mapping or a memberOfKind override cannot
    // carry into the next build. The kind test reinstalls kSensor for each case for this reason.
    void install(KernelObj& kernel) const {
        kernel.clearFixtures();
        // primary takes the first slot, and the other three collections are the same for every
        // Mapping. Only element 1 therefore differs between kSensor, kAmbient, kNotUsed and
        // kNoElement.
        const wchar_t* const collections[4] = {primary, L"ambient_temperature", L"not_used_measurement",
                                               L"sensor1_measurement"};
        mapDynamicVariables(kernel, collections);
        // Runs after the mapping, on the freshly cleared fixtures.
        describeCollections(kernel);
    }
    // The variable that member names, or "" when element 1 or the member is missing.
    std::wstring_view target(const std::wstring& member) const {
        // With no primary it returns an empty view without calling memberTarget. Callers read
        // empty as "unresolved": Expected::member picks a Reach from it, and the table-order test
        // compares reference names against it.
        return primary ? memberTarget(primary, member) : std::wstring_view();
    }
};

// Default mapping, installed by prepare. In the shown tests every member entry resolves under it,
// so its builds report nothing.
const Mapping kSensor{L"sensor1_measurement"};
// Used only to show that a later build follows a changed mapping.
const Mapping kAmbient{L"ambient_temperature"};
// Under this mapping some members resolve and others do not. In root_menu, DIGITAL_VALUE reaches
// not_used_measurement_digital_value while the entries at 4902 to 4905 are reported.
const Mapping kNotUsed{L"not_used_measurement"};
// No element 1, so every member entry is unresolved and reported once.
const Mapping kNoElement{nullptr};

// Expected report text when a member reaches an item of a kind a menu cannot show. It is compared
// exactly as written.
const wchar_t kWrongKind[] = L"reference must evaluate to variables, menus, edit displays, or methods ";

// Produces the quoted form the trace uses for a ReportMessage argument, so results compare
// directly with reports().
std::string diagnostic(int line, int column, const wchar_t* message) {
    return quote(diagnosticText(kDeviceFile, line, column, message));
}

// ---- the expected trace of one build, from the table ----

class Expected : public NumberedTrace<std::string> {
public:
    // mapping_ decides, per member entry, which of the three resolution paths the expected lines
    // follow.
    explicit Expected(const Mapping& mapping) : NumberedTrace(2), mapping_(mapping) {}

    // Builds the expected lines of one build. The label is set, a new list is created and
    // installed, then each entry gets its own item, reference, qualifiers, a fresh GetItems and an
    // Add at (0, 0). Lines accumulate in the object, so each build needs a new Expected, as the
    // tests construct.
    std::vector<std::string> menu(const MenuRow& r) {
        add("#1 IMenuAttrs.SetLabel(" + quote(r.label) + ")");
        // Object names come from fresh() in creation order, so the expected order of creations
        // must match the order in which the build makes the list and its items.
        std::string list = fresh();
        add("new MenuItemList -> " + list);
        add("#1 IMenuAttrs.SetItems(" + list + ")");
        for (const Entry& e : r.entries) {
            std::string item = fresh();
            add("new MenuItem -> " + item);
            // A member entry contributes its own lookup lines, and possibly a report, before
            // SetReference. The reference text it returns is "null" when unresolved, so the item
            // still receives a SetReference call.
            std::string ref = e.kind == kResolved ? member(e) : itemRef(e.item, e.kind);
            add(item + " IMenuItem.SetReference(" + ref + ")");
            for (char q : e.qualifiers)
                add(item + " IMenuItem.SetQualifier(" + (q == 'D' ? "0" : "1") + ", true)");
            // The list is fetched again from the menu object for every entry, so this line repeats
            // once per entry instead of appearing once after SetItems.
            add("#1 IMenuAttrs.GetItems() -> " + list);
            add(list + " IMenuItemList.Add(" + item + ", 0, 0)");
        }
        return lines_;
    }

private:
    // dynamic_variables[1].member; its result ("null" when not resolved).
    std::string member(const Entry& e) {
        // A null primary gives NoElement. A primary whose member has no target gives NoMember.
        // Otherwise the result is Member. Example: with kNotUsed, root_menu's ANALOG_VALUE gets
        // NoMember and its expected report sits at 4902, 36.
        Reach reach = !mapping_.primary                ? Reach::NoElement
                      : mapping_.target(e.item).empty() ? Reach::NoMember
                                                        : Reach::Member;
        // The array and its index are passed in the form the trace writes them, together with the
        // diagnostic expected if the member stays unresolved.
        return arrayMember(*this, {"dynamic_variables", "VT_I2 1"}, e.item, reach,
                           diagnosticText(kDeviceFile, e.line, e.column, kNothing));
    }

    // Held by reference, so an Expected must not outlive its Mapping. All Mappings used are
    // namespace-level constants.
    const Mapping& mapping_;
};

// ---- fixture ----

class MenusTest : public HostSetupTest {
protected:
    // Each test starts with element 1 referring to sensor1_measurement unless it installs another
    // mapping.
    void prepare() override {
        kSensor.install(*host.kernel);
    }

    // One ComputeMenuAttrs for `name` on `obj` (a fresh object when none is given), from a cleared
    // trace.
    HRESULT build(const std::wstring& name, Held<MenuAttrsObj>* obj = nullptr) {
        // A new object is made on every call. It is used when no holder is given, and it is stored
        // into an empty holder so the caller keeps the built object. A non-empty holder is reused,
        // which is how the rebuild test builds twice on one object.
        Held<MenuAttrsObj> fresh = makeMenuAttrs(name);
        if (!obj) obj = &fresh;
        if (!*obj) *obj = fresh;
        // Cleared after the object is created, so only the build's own calls are compared.
        trace().clear();
        return host.compute(name, **obj);
    }

    // What each entry of the host's list refers to ("" for no reference), in list order.
    static std::vector<std::wstring> targets(const MenuAttrsObj& obj) {
        // An empty result means no list was installed at all, as opposed to a list whose entries
        // have null references.
        std::vector<std::wstring> out;
        MenuItemListObj* list = obj.itemsObj();
        for (size_t i = 0; list && i < list->entries.size(); ++i) {
            MenuItemObj* e = list->at(i);
            // An entry whose reference is null contributes "", which keeps the result aligned with
            // the table's entry positions.
            out.push_back(e->reference ? refInfo(e->reference.get()).name : L"");
        }
        return out;
    }

    // The messages the build reported, in order, as the trace quotes them. (The diagnostics sink
    // also holds what the component's own builders report while the kernel resolves the members'
    // variables through them; those calls are not the build's and are not traced.)
    static std::vector<std::string> reports() {
        // Only traced ReportMessage calls are collected. Because build clears the trace, this
        // covers the last build alone.
        const std::string call = " IDiagnostics.ReportMessage(";
        std::vector<std::string> out;
        for (const std::string& line : trace().lines()) {
            size_t at = line.find(call);
            // The length drops the final character, the closing parenthesis of the traced call,
            // leaving the quoted argument.
            if (at != std::string::npos) out.push_back(line.substr(at + call.size(), line.size() - at - call.size() - 1));
        }
        return out;
    }
};

// ---- whole sequences ----

TEST_F(MenusTest, EveryMenuMakesTheCallsOfItsTable) {
    // Guards against rows being dropped or duplicated silently, since every later loop trusts the
    // table.
    ASSERT_EQ(kMenus.size(), 41u);
    // Three mappings cover fully resolved, partly resolved and absent element 1. Each changes only
    // the member entries' expected lines.
    for (const Mapping* mapping : {&kSensor, &kNotUsed, &kNoElement}) {
        mapping->install(*host.kernel);
        for (const MenuRow& r : kMenus) {
            SCOPED_TRACE(utf8(r.name) + " with element 1 -> " + (mapping->primary ? utf8(mapping->primary) : "none"));
            EXPECT_EQ(build(r.name), S_OK);
            EXPECT_THAT(trace().lines(), ElementsAreArray(Expected(*mapping).menu(r)));
            // Each build, including ones that report, must leave outstanding() at zero.
            // accountReport() explains a nonzero count.
            EXPECT_EQ(outstanding(), 0) << accountReport();
        }
    }
}

// Under kSensor, checks the host-side state instead of the trace. Every item must have had a
// reference set, qualifiers must equal (0 or 1, VARIANT_TRUE) pairs in table order, and member
// entries must be variables named by kSensor.target.
TEST_F(MenusTest, TheHostHoldsTheLabelAndTheEntriesInTableOrder) {
    for (const MenuRow& r : kMenus) {
        SCOPED_TRACE(utf8(r.name));
        Held<MenuAttrsObj> obj;
        ASSERT_EQ(build(r.name, &obj), S_OK);
        EXPECT_EQ(obj->label, r.label);
        MenuItemListObj* list = obj->itemsObj();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->entries.size(), r.entries.size());
        for (size_t i = 0; i < r.entries.size(); ++i) {
            const Entry& e = r.entries[i];
            MenuItemObj* item = list->at(i);
            ASSERT_TRUE(item->referenceSet) << i;
            std::vector<std::pair<long, VARIANT_BOOL>> expected;
            for (char q : e.qualifiers) expected.emplace_back(q == 'D' ? 0 : 1, VARIANT_TRUE);
            EXPECT_EQ(item->qualifiers, expected) << i;
            RefInfo ref = refInfo(item->reference.get());
            if (e.kind == kResolved) {
                EXPECT_EQ(ref.name, kSensor.target(e.item)) << i;
                EXPECT_EQ(ref.kind, KIND_VARIABLE) << i;
            } else {
                EXPECT_EQ(ref.name, e.item) << i;
                EXPECT_EQ(ref.kind, e.kind) << i;
            }
        }
        // Under kSensor every member resolves, so no menu reports anything.
        EXPECT_THAT(reports(), ElementsAre());
    }
}

// ---- the primary variable's members ----

TEST_F(MenusTest, ResolvedEntriesFollowTheCurrentMapping) {
    Held<MenuAttrsObj> obj;
    // ANALOG_VALUE and PERCENT_RANGE reach variables not prefixed by the collection name, which is
    // why they stay the same after the mapping changes.
    ASSERT_EQ(build(L"root_menu", &obj), S_OK);
    EXPECT_THAT(targets(*obj),
                ElementsAre(L"device_setup", L"primary_variable_code", L"sensor1_digital_value",
                            L"ma_analog_output_1_value", L"input_percent_range", L"sensor1_lower_range_value",
                            L"sensor1_upper_range_value"));

    // The next build of the same menu follows the host's new mapping; the one built before keeps
    // what it was given.
    kAmbient.install(*host.kernel);
    // Built after kAmbient is installed. The first object's references were fixed when it was
    // built, and the check of its index 2 afterwards shows that.
    Held<MenuAttrsObj> again;
    ASSERT_EQ(build(L"root_menu", &again), S_OK);
    EXPECT_THAT(targets(*again),
                ElementsAre(L"device_setup", L"primary_variable_code", L"electronics_temperature_digital_value",
                            L"ma_analog_output_1_value", L"input_percent_range",
                            L"electronics_temperature_lower_range_value",
                            L"electronics_temperature_upper_range_value"));
    EXPECT_EQ(targets(*obj)[2], L"sensor1_digital_value");
    // Covers only the second build, since build cleared the trace.
    EXPECT_THAT(reports(), ElementsAre());
}

TEST_F(MenusTest, UnresolvedEntriesKeepTheirPlacesAndQualifiers) {
    kNotUsed.install(*host.kernel);
    // lines lists the reported entries in table order, and an empty targets skips the name
    // comparison. Example: in MENU_range_values, DIGITAL_UNITS (5148) resolves, so 5148 is absent
    // from lines and index 3 is not_used_measurement_digital_units, while index 4 is the method
    // applied_rerange.
    const struct {
        const wchar_t* menu;
        std::vector<int> lines;  // the reported entries' lines, in the order of the reports
        int column;
        std::vector<std::wstring> targets;
    } cases[] = {
        {L"root_menu", {4902, 4903, 4904, 4905}, 36,
         {L"device_setup", L"primary_variable_code", L"not_used_measurement_digital_value", L"", L"", L"", L""}},
        {L"upload_variables", {4854, 4855, 4856}, 32, {}},
        {L"hot_key", {4915, 4916, 4917, 4918, 4919}, 36,
         {L"not_used_measurement_digital_units", L"", L"", L"", L"", L""}},
        {L"process_variables", {4948, 4949, 4950, 4951, 4952, 4953, 4954}, 36, {}},
        {L"MENU_range_values", {5143, 5144, 5145, 5150, 5151, 5152}, 30,
         {L"", L"", L"", L"not_used_measurement_digital_units", L"applied_rerange", L"", L"", L""}},
        {L"MENU_primary_variable_review", {5336, 5337, 5338, 5339, 5340, 5341}, 30,
         {L"primary_variable_code", L"", L"", L"", L"", L"", L""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.menu));
        Held<MenuAttrsObj> obj;
        ASSERT_EQ(build(c.menu, &obj), S_OK);
        std::vector<std::string> expected;
        for (int line : c.lines) expected.push_back(diagnostic(line, c.column, kNothing));
        EXPECT_EQ(reports(), expected);
        const MenuRow& r = row(c.menu);
        ASSERT_EQ(obj->itemsObj()->entries.size(), r.entries.size());
        // For upload_variables and process_variables only the reports, entry count and qualifier
        // counts are checked.
        if (!c.targets.empty()) {
            EXPECT_EQ(targets(*obj), c.targets);
        }
        // Unresolved entries still receive every qualifier of their table entry.
        for (size_t i = 0; i < r.entries.size(); ++i)
            EXPECT_EQ(obj->itemsObj()->at(i)->qualifiers.size(), r.entries[i].qualifiers.size()) << i;
    }
}

// With no element 1, each of root_menu's five members (4901 to 4905, column 36) is reported once,
// and their entries keep their places with empty targets.
TEST_F(MenusTest, WithoutElementOneEveryResolvedEntryIsReportedOnce) {
    kNoElement.install(*host.kernel);
    Held<MenuAttrsObj> obj;
    ASSERT_EQ(build(L"root_menu", &obj), S_OK);
    EXPECT_THAT(targets(*obj), ElementsAre(L"device_setup", L"primary_variable_code", L"", L"", L"", L"", L""));
    std::vector<std::string> expected;
    for (int line = 4901; line <= 4905; ++line) expected.push_back(diagnostic(line, 36, kNothing));
    EXPECT_EQ(reports(), expected);

    // Assigning {} empties the holder, so build stores a new object for hot_key instead of
    // rebuilding root_menu's object.
    ASSERT_EQ(build(L"hot_key", &(obj = {})), S_OK);
    EXPECT_THAT(targets(*obj), ElementsAre(L"", L"", L"", L"", L"", L""));
    // hot_key consists of six member entries, so six reports.
    EXPECT_EQ(reports().size(), 6u);
    // The report text in full, as the diagnostics sink receives it.
    EXPECT_EQ(reports().front(),
              quote(LR"(Y:\\tolvane_mainlatest\\FDT_DTM\\device_dtms\\divisions\\brevolant measurement\\temperature\\hart\\X52\\7.1\\src\\X52_571.ddl:4914, 36: reference evaluates to Nothing)"));
}

// memberOfKind makes sensor1_measurement.DAMPING_VALUE, hot_key's entry at index 1 (4915, 36), an
// item of the given kind. Accepted kinds keep a reference of that kind. Other kinds leave
// referenceSet true with a null reference and one kWrongKind report. In both cases the entry keeps
// its one qualifier and the list keeps six entries.
TEST_F(MenusTest, AMemberIsAcceptedForTheKindsAMenuCanShow) {
    const struct {
        long kind;
        bool accepted;
    } cases[] = {
        {KIND_VARIABLE, true},  {KIND_MENU, true},        {KIND_EDIT_DISPLAY, true}, {KIND_METHOD, true},
        {KIND_COMMAND, false},  {KIND_COLLECTION, false}, {KIND_ARRAY, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Reinstalled for each case because install clears fixtures, which drops the previous
        // case's kind override.
        kSensor.install(*host.kernel);
        host.kernel->memberOfKind(L"sensor1_measurement", L"DAMPING_VALUE", c.kind);
        Held<MenuAttrsObj> obj;
        ASSERT_EQ(build(L"hot_key", &obj), S_OK);
        MenuItemObj* damping = obj->itemsObj()->at(1);
        ASSERT_NE(damping, nullptr);
        EXPECT_TRUE(damping->referenceSet);
        if (c.accepted) {
            ASSERT_TRUE(damping->reference);
            EXPECT_EQ(refInfo(damping->reference.get()).kind, c.kind);
            EXPECT_THAT(reports(), ElementsAre());
        } else {
            EXPECT_FALSE(damping->reference);
            EXPECT_THAT(reports(), ElementsAre(diagnostic(4915, 36, kWrongKind)));
        }
        EXPECT_EQ(damping->qualifiers.size(), 1u);
        EXPECT_EQ(obj->itemsObj()->entries.size(), 6u);
    }
}

// A host without the item array: the build fails cleanly, having touched no missing object.
TEST_F(MenusTest, WithoutTheItemArrayABuildFailsCleanly) {
    // MENU_range_values has member entries, so it needs dynamic_variables and returns E_POINTER
    // without leaking objects. MENU_alarm_config has only variable entries and succeeds with all
    // five.
    host.kernel->missing(L"dynamic_variables");
    Held<MenuAttrsObj> obj;
    EXPECT_EQ(build(L"MENU_range_values", &obj), E_POINTER);
    EXPECT_EQ(outstanding(), 0) << accountReport();
    // Menus without resolved entries never ask.
    EXPECT_EQ(build(L"MENU_alarm_config", &(obj = {})), S_OK);
    EXPECT_EQ(obj->itemsObj()->entries.size(), 5u);
}

// ---- state over builds, names and failures ----

TEST_F(MenusTest, ARebuildInstallsANewListWithOneSetOfEntries) {
    // One menu with a single variable entry and one with member entries. The second build on the
    // same object must install a different list object, yet yield the same targets and label, not
    // a list with entries doubled.
    for (const wchar_t* name : {L"MENU_status_byte_2", L"MENU_primary_variable_review"}) {
        SCOPED_TRACE(utf8(name));
        Held<MenuAttrsObj> obj;
        ASSERT_EQ(build(name, &obj), S_OK);
        const IMenuItemList* first = obj->items.get();
        const std::vector<std::wstring> before = targets(*obj);
        ASSERT_EQ(build(name, &obj), S_OK);
        EXPECT_NE(obj->items.get(), first);
        EXPECT_EQ(targets(*obj), before);
        EXPECT_EQ(obj->label, row(name).label);
    }
}

// Each name misses by a prefix, case, trailing space, truncation or being empty. compute still
// returns S_OK, but makes no host call and leaves the object without items or label.
TEST_F(MenusTest, ANameThatIsNoMenuReachesNoBuilder) {
    for (const wchar_t* name : {L"__ZRK__process_variables", L"__ZRK__status_display", L"Root_menu", L"root_menu ",
                                L"hot_ke", L""}) {
        Held<MenuAttrsObj> obj = makeMenuAttrs(L"root_menu");
        trace().clear();
        EXPECT_EQ(host.compute(name, *obj), S_OK) << utf8(name);
        EXPECT_THAT(trace().lines(), ElementsAre()) << utf8(name);
        EXPECT_FALSE(obj->items);
        EXPECT_FALSE(obj->label.has_value());
    }
}

// Under kNotUsed, root_menu's clean trace includes reports, so failures are injected into those
// calls too. Failing call n must return E_FAIL, stop the trace at exactly n lines, and leave
// exactly the entries whose Add came before call n.
TEST_F(MenusTest, AFailedCallEndsTheBuildAndKeepsTheEntriesAddedBefore) {
    kNotUsed.install(*host.kernel);  // root_menu then reports too
    ASSERT_EQ(build(L"root_menu"), S_OK);
    const std::vector<std::string> clean = trace().lines();
    for (int n = 1; n <= static_cast<int>(clean.size()); ++n) {
        int added = 0;
        // Counts only Add calls strictly before n, since a failed Add adds nothing.
        for (int i = 0; i < n - 1; ++i) added += clean[i].find("IMenuItemList.Add") != std::string::npos;
        Held<MenuAttrsObj> obj = makeMenuAttrs(L"root_menu");
        trace().clear();
        trace().failAt(n, E_FAIL);
        ASSERT_EQ(host.compute(L"root_menu", *obj), E_FAIL) << "call " << n;
        // Resets the injected failure before the account and list checks run.
        trace().failAt(0, S_OK);
        ASSERT_EQ(outstanding(), 0) << "call " << n << "\n" << accountReport();
        EXPECT_EQ(trace().lines().size(), static_cast<size_t>(n)) << "call " << n;  // nothing after the failure
        MenuItemListObj* list = obj->itemsObj();
        // With no list installed, for example when the failure comes at or before SetItems, zero
        // entries are expected.
        EXPECT_EQ(list ? static_cast<int>(list->entries.size()) : 0, added) << "call " << n;
    }
}

// The smallest tables, the status byte menus with one "DR" entry, expect nine calls in a clean
// build: label, list, SetItems, item, reference, two qualifiers, GetItems and Add. So at least 8
// calls per menu is a floor every table meets.
TEST_F(MenusTest, EveryMenuSurvivesAnyFailingCall) {
    kNotUsed.install(*host.kernel);
    for (const MenuRow& r : kMenus) {
        SweepResult s = sweep([&] {
            Held<MenuAttrsObj> obj = makeMenuAttrs(r.name);
            return host.compute(r.name, *obj);
        });
        EXPECT_EQ(s.clean, S_OK) << utf8(r.name);
        EXPECT_GE(s.calls, 8) << utf8(r.name);
        EXPECT_THAT(s.problems, ElementsAre()) << utf8(r.name);
    }
}

}  // namespace
