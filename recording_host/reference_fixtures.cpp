// Kernel fixtures of the dynamic variables and the collections of transmitter variables.

#include "recording_host/reference_fixtures.h"


namespace hosttest {
namespace {

// The fifteen member names in the order that describeCollections walks them and memberNames hands
// out, so every collection is described member by member in this same order.
const wchar_t* const kMemberNames[] = {
    L"DIGITAL_UNITS",     L"DIGITAL_VALUE",        L"RANGE_UNITS",        L"UPPER_RANGE_VALUE",
    L"LOWER_RANGE_VALUE", L"PERCENT_RANGE",        L"SENSOR_UNITS",       L"UPPER_SENSOR_LIMIT",
    L"LOWER_SENSOR_LIMIT", L"MINIMUM_SPAN",        L"DAMPING_VALUE",      L"SENSOR_SERIAL_NUMBER",
    L"ANALOG_VALUE",      L"ALARM_CODE",           L"TRANSFER_FUNCTION",
};

// RANGE_UNITS and SENSOR_UNITS lead to the same variable as DIGITAL_UNITS, so three members
// resolve to one variable; PERCENT_RANGE, ANALOG_VALUE, ALARM_CODE and TRANSFER_FUNCTION lead to
// the same variables as in kAmbientTemperature.
const MemberTarget kSensor1Measurement[] = {
    {L"DIGITAL_UNITS", L"sensor1_digital_units"},
    {L"DIGITAL_VALUE", L"sensor1_digital_value"},
    {L"RANGE_UNITS", L"sensor1_digital_units"},
    {L"UPPER_RANGE_VALUE", L"sensor1_upper_range_value"},
    {L"LOWER_RANGE_VALUE", L"sensor1_lower_range_value"},
    {L"PERCENT_RANGE", L"input_percent_range"},
    {L"SENSOR_UNITS", L"sensor1_digital_units"},
    {L"UPPER_SENSOR_LIMIT", L"sensor1_upper_sensor_limit"},
    {L"LOWER_SENSOR_LIMIT", L"sensor1_lower_sensor_limit"},
    {L"MINIMUM_SPAN", L"sensor1_minimum_span"},
    {L"DAMPING_VALUE", L"sensor1_damping_value"},
    {L"SENSOR_SERIAL_NUMBER", L"sensor1_serial_number"},
    {L"ANALOG_VALUE", L"ma_analog_output_1_value"},
    {L"ALARM_CODE", L"ma_analog_output_1_alarm_select"},
    {L"TRANSFER_FUNCTION", L"transfer_function_code"},
};

// The same fifteen members in the same order as kSensor1Measurement; the two tables differ only in
// the eleven members that lead to electronics_temperature variables.
const MemberTarget kAmbientTemperature[] = {
    {L"DIGITAL_UNITS", L"electronics_temperature_digital_units"},
    {L"DIGITAL_VALUE", L"electronics_temperature_digital_value"},
    {L"RANGE_UNITS", L"electronics_temperature_digital_units"},
    {L"UPPER_RANGE_VALUE", L"electronics_temperature_upper_range_value"},
    {L"LOWER_RANGE_VALUE", L"electronics_temperature_lower_range_value"},
    {L"PERCENT_RANGE", L"input_percent_range"},
    {L"SENSOR_UNITS", L"electronics_temperature_digital_units"},
    {L"UPPER_SENSOR_LIMIT", L"electronics_temperature_upper_sensor_limit"},
    {L"LOWER_SENSOR_LIMIT", L"electronics_temperature_lower_sensor_limit"},
    {L"MINIMUM_SPAN", L"electronics_temperature_minimum_span"},
    {L"DAMPING_VALUE", L"electronics_temperature_damping_value"},
    {L"SENSOR_SERIAL_NUMBER", L"electronics_temperature_serial_number"},
    {L"ANALOG_VALUE", L"ma_analog_output_1_value"},
    {L"ALARM_CODE", L"ma_analog_output_1_alarm_select"},
    {L"TRANSFER_FUNCTION", L"transfer_function_code"},
};

// Holds only two of the fifteen names, so describeCollections makes the other thirteen missing
// members of not_used_measurement.
const MemberTarget kNotUsedMeasurement[] = {
    {L"DIGITAL_UNITS", L"not_used_measurement_digital_units"},
    {L"DIGITAL_VALUE", L"not_used_measurement_digital_value"},
};

// Its member names are not in kMemberNames and the table is not in kCollections:
// describeCollections never visits it, and collectionMembers reaches it by a separate name check.
const MemberTarget kSensor1Variables[] = {
    {L"SENSOR_TYPE", L"sensor_1_type"},
    {L"SENSOR_CONN", L"sensor_1_connection"},
    {L"SENSOR_CALIB", L"sensor_1_calibration_mode"},
    {L"TRIM_UNITS", L"sensor_1_upper_lower_trim_units"},
    {L"UPPER_TRIM_LIMIT", L"sensor_1_upper_trim_point_limit"},
    {L"LOWER_TRIM_LIMIT", L"sensor_1_lower_trim_point_limit"},
    {L"UPPER_TRIM_VALUE", L"sensor_1_upper_trim_point_value"},
    {L"LOWER_TRIM_VALUE", L"sensor_1_lower_trim_point_value"},
    {L"TWO_WIRE_OFFSET", L"sensor_1_two_wire_offset"},
    {L"TC_DEGRA_MODE", L"sensor_1_tc_degra_mode"},
    {L"TC_DEGRA_THRESHOLD", L"sensor_1_tc_degra_thresh"},
    {L"SPECIAL_SENSOR_COEFF_0", L"sensor_1_special_snsr_coeff_0"},
    {L"SPECIAL_SENSOR_COEFF_1", L"sensor_1_special_snsr_coeff_1"},
    {L"SPECIAL_SENSOR_COEFF_2", L"sensor_1_special_snsr_coeff_2"},
    {L"SPECIAL_SENSOR_COEFF_3", L"sensor_1_special_snsr_coeff_3"},
    {L"CVD_ALPHA", L"sensor_1_special_alpha"},
    {L"CVD_DELTA", L"sensor_1_special_delta"},
    {L"CVD_BETA", L"sensor_1_special_beta"},
};

struct Collection {
    const wchar_t* name;
    std::span<const MemberTarget> members;
};

// The order in which describeCollections installs the collections and collectionMembers searches
// them.
const Collection kCollections[] = {
    {L"sensor1_measurement", kSensor1Measurement},
    {L"ambient_temperature", kAmbientTemperature},
    {L"not_used_measurement", kNotUsedMeasurement},
};

// index is the element number in transmitter_variables, not a position in the table, so element
// numbers may be sparse (1, 2, 250).
struct Element {
    long index;
    const wchar_t* collection;
};
const Element kTransmitterVariables[] = {
    {1, L"ambient_temperature"}, {2, L"sensor1_measurement"}, {250, L"not_used_measurement"}};

}  // namespace

// Names are compared by content, through the wstring_view comparison. Any other name, such as
// L"sensor_2_variables", gives an empty span.
std::span<const MemberTarget> collectionMembers(std::wstring_view collection) {
    for (const Collection& c : kCollections)
        if (collection == c.name) return c.members;
    if (collection == L"sensor_1_variables") return kSensor1Variables;
    return {};
}

// Returns the first match. For example, ("sensor1_measurement", "RANGE_UNITS") gives
// "sensor1_digital_units", while ("not_used_measurement", "MINIMUM_SPAN") is empty. An unknown
// collection is empty as well, because the loop runs over an empty span.
std::wstring_view memberTarget(std::wstring_view collection, std::wstring_view member) {
    for (const MemberTarget& m : collectionMembers(collection))
        if (member == m.member) return m.variable;
    return {};
}

std::span<const wchar_t* const> memberNames() {
    return kMemberNames;
}

// Element numbers start at 1 while the array starts at 0, hence n - 1. Each of the four elements
// gets exactly one call, either setElement or missingElement.
void mapDynamicVariables(KernelObj& kernel, const wchar_t* const (&collections)[4]) {
    for (long n = 1; n <= 4; ++n) {
        const wchar_t* target = collections[n - 1];
        if (target)
            kernel.setElement(L"dynamic_variables", n, target, KIND_COLLECTION);
        else
            kernel.missingElement(L"dynamic_variables", n);
    }
}

// Makes 3 × 15 = 45 kernel calls: 15 setMember calls for each of the first two collections, then 2
// setMember and 13 missingMember calls for not_used_measurement.
void describeCollections(KernelObj& kernel) {
    for (const Collection& c : kCollections) {
        for (const wchar_t* name : kMemberNames) {
            const wchar_t* variable = nullptr;
            // The scan has no break, so if a member were listed twice, its later entry would win.
            for (const MemberTarget& m : c.members)
                if (std::wstring_view(m.member) == name) variable = m.variable;
            if (variable)
                kernel.setMember(c.name, name, variable, KIND_VARIABLE);
            else
                kernel.missingMember(c.name, name);
        }
    }
}

// Makes three setElement calls, for indices 1, 2 and 250; no other index is marked missing.
void mapTransmitterVariables(KernelObj& kernel) {
    for (const Element& e : kTransmitterVariables)
        kernel.setElement(L"transmitter_variables", e.index, e.collection, KIND_COLLECTION);
}

// For example, 2 gives L"sensor1_measurement" and 3 gives nullptr.
const wchar_t* transmitterVariable(long index) {
    for (const Element& e : kTransmitterVariables)
        if (e.index == index) return e.collection;
    return nullptr;
}

// Makes eighteen setMember calls in table order and no missingMember calls, because this
// collection is not checked against kMemberNames.
void describeSensor1Variables(KernelObj& kernel) {
    for (const MemberTarget& m : kSensor1Variables)
        kernel.setMember(L"sensor_1_variables", m.member, m.variable, KIND_VARIABLE);
}

}  // namespace hosttest
