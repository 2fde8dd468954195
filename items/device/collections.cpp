// The collections of the device description: the members of each measurement and of sensor 1's
// configuration, each naming its variable.

#include <array>

#include "frame/catalogue.h"
#include "items/collection.h"
#include "items/device/device_texts.h"

namespace zrk {
namespace {

using namespace device_texts;

// Used as the DIGITAL_UNITS description for both full measurements and for the not-used
// measurement, so editing it changes all three collections.
constexpr const wchar_t* kUnitDescription = L"Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni";

// The variables of one measurement, by member.
struct Measurement {
    VariableName units;
    // The variable behind DIGITAL_VALUE, the only one of the fifteen members whose description is
    // empty.
    VariableName value;
    VariableName upperRange;
    VariableName lowerRange;
    // The only text that varies per Measurement, used as the SENSOR_UNITS description. Every other
    // description and help text in the list is the same for each instance.
    const wchar_t* sensorUnitsDescription;
    VariableName upperSensorLimit;
    VariableName lowerSensorLimit;
    VariableName minimumSpan;
    VariableName damping;
    VariableName serialNumber;
};

// The fifteen members that the terminal temperature and sensor 1 share: one digital-units variable
// stands for the digital, range and sensor units alike.
constexpr std::array<CollectionMemberSpec, 15> MeasurementMembers(const Measurement& m) {
    // Eleven members take their variable from m. PERCENT_RANGE, ANALOG_VALUE, ALARM_CODE and
    // TRANSFER_FUNCTION name fixed variables, so the terminal and sensor 1 collections share
    // input_percent_range, the analog output value, its alarm select and transfer_function_code.
    // The count 15 is part of the return type, and a longer initializer list fails to compile, so
    // adding a member means raising it.
    return {{
        {L"DIGITAL_UNITS", m.units, kUnitDescription, kDigitalUnitsHelp},
        {L"DIGITAL_VALUE", m.value, L"", kDigitalValueHelp},
        {L"RANGE_UNITS", m.units, L"Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni", kRangeUnitsHelp},
        {L"UPPER_RANGE_VALUE", m.upperRange, L"URV|fr|VHE|de|Meßende|kt|.b.URV.e.", kUpperRangeValueHelp},
        {L"LOWER_RANGE_VALUE", m.lowerRange, L"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e.", kLowerRangeValueHelp},
        {L"PERCENT_RANGE", var::input_percent_range, kPercentRangeLabel, kPercentRangeHelp},
        {L"SENSOR_UNITS", m.units, m.sensorUnitsDescription, kSensorUnitsHelp},
        {L"UPPER_SENSOR_LIMIT", m.upperSensorLimit, L"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e.",
         kUpperSensorLimitHelp},
        {L"LOWER_SENSOR_LIMIT", m.lowerSensorLimit, L"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e.",
         kLowerSensorLimitHelp},
        {L"MINIMUM_SPAN", m.minimumSpan, L"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann",
         kMinimumSpanHelp},
        {L"DAMPING_VALUE", m.damping, L"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu", kDampingValueHelp},
        {L"SENSOR_SERIAL_NUMBER", m.serialNumber,
         L"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e.", kSensorSerialNumberHelp},
        {L"ANALOG_VALUE", var::ma_analog_output_1_value, kAnalogOutputLabel, kAnalogValueHelp},
        {L"ALARM_CODE", var::ma_analog_output_1_alarm_select,
         L"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu", kAlarmTypeHelp},
        {L"TRANSFER_FUNCTION", var::transfer_function_code,
         L"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu", kTransferFunctionHelp},
    }};
}

// The terminal-temperature instance, built from the electronics_temperature_* variables. Its
// SENSOR_UNITS description, "Termnl unit", has no translated segments, unlike sensor 1's.
constexpr auto kTerminalMembers = MeasurementMembers({
    .units = var::electronics_temperature_digital_units,
    .value = var::electronics_temperature_digital_value,
    .upperRange = var::electronics_temperature_upper_range_value,
    .lowerRange = var::electronics_temperature_lower_range_value,
    .sensorUnitsDescription = L"Termnl unit",
    .upperSensorLimit = var::electronics_temperature_upper_sensor_limit,
    .lowerSensorLimit = var::electronics_temperature_lower_sensor_limit,
    .minimumSpan = var::electronics_temperature_minimum_span,
    .damping = var::electronics_temperature_damping_value,
    .serialNumber = var::electronics_temperature_serial_number,
});

// The sensor 1 instance, built from the sensor1_* variables. MeasurementMembers is constexpr, so
// both member lists are fixed at compile time.
constexpr auto kSensor1Members = MeasurementMembers({
    .units = var::sensor1_digital_units,
    .value = var::sensor1_digital_value,
    .upperRange = var::sensor1_upper_range_value,
    .lowerRange = var::sensor1_lower_range_value,
    .sensorUnitsDescription = L"Snsr1 unit|fr|Unité capteur 1|de|Einheit Sensor 1|kt|sennsa-1 tanni",
    .upperSensorLimit = var::sensor1_upper_sensor_limit,
    .lowerSensorLimit = var::sensor1_lower_sensor_limit,
    .minimumSpan = var::sensor1_minimum_span,
    .damping = var::sensor1_damping_value,
    .serialNumber = var::sensor1_serial_number,
});

// Registered as ambient_temperature and reached from transmitter_variables at code 1 in
// arrays.cpp.
constexpr CollectionSpec kAmbientTemperature{
    .help = L"Electronics Temperature- Temperature of the electronics that is responsible for the process "
        L"measurements, and the HART communications.|fr|Température de l'électronique- Température de "
        L"l'électronique chargée des mesures et des communications HART.|de|Elektroniktemperatur- "
        L"Temperatur der Elektronik, die für die Messungen und die HART-Kommunikation zuständig "
        L"ist.|kt|erekutoronikusu onndo - sokuteito .b.HART .e.tuusinnwo okonau erekutoronikusuno onndo "
        L"desu.",
    .label = L"Term Temp",
    .members = kTerminalMembers,
};

// Registered as sensor1_measurement and reached from transmitter_variables at code 2. Its label is
// the shared kSensor1 text, the same one that array element carries.
constexpr CollectionSpec kSensor1Measurement{
    .help = L"Sensor 1 Measurement- Measurement input that receives some analog information.",
    .label = kSensor1,
    .members = kSensor1Members,
};

// Only the first two of the fifteen member names, with the same descriptions and help as in the
// full lists.
constexpr CollectionMemberSpec kNotUsedMembers[] = {
    {L"DIGITAL_UNITS", var::not_used_measurement_digital_units, kUnitDescription, kDigitalUnitsHelp},
    {L"DIGITAL_VALUE", var::not_used_measurement_digital_value, L"", kDigitalValueHelp},
};

// The collection behind code 250 of transmitter_variables. Its label "NUM" has no translated
// segments.
constexpr CollectionSpec kNotUsedMeasurement{
    .help = L"Used in re-mapping PV, SV, TV and QV if they are not used.",
    .label = L"NUM",
    .members = kNotUsedMembers,
};

// Eighteen members, all with empty description and help. The member-name strings are the ones
// Sensor() in device_commands.cpp passes, for example L"TWO_WIRE_OFFSET", so renaming one here
// means renaming it there.
constexpr CollectionMemberSpec kSensor1VariableMembers[] = {
    {L"SENSOR_TYPE", var::sensor_1_type, L"", L""},
    {L"SENSOR_CONN", var::sensor_1_connection, L"", L""},
    {L"SENSOR_CALIB", var::sensor_1_calibration_mode, L"", L""},
    {L"TRIM_UNITS", var::sensor_1_upper_lower_trim_units, L"", L""},
    {L"UPPER_TRIM_LIMIT", var::sensor_1_upper_trim_point_limit, L"", L""},
    {L"LOWER_TRIM_LIMIT", var::sensor_1_lower_trim_point_limit, L"", L""},
    {L"UPPER_TRIM_VALUE", var::sensor_1_upper_trim_point_value, L"", L""},
    {L"LOWER_TRIM_VALUE", var::sensor_1_lower_trim_point_value, L"", L""},
    {L"TWO_WIRE_OFFSET", var::sensor_1_two_wire_offset, L"", L""},
    {L"TC_DEGRA_MODE", var::sensor_1_tc_degra_mode, L"", L""},
    {L"TC_DEGRA_THRESHOLD", var::sensor_1_tc_degra_thresh, L"", L""},
    {L"SPECIAL_SENSOR_COEFF_0", var::sensor_1_special_snsr_coeff_0, L"", L""},
    {L"SPECIAL_SENSOR_COEFF_1", var::sensor_1_special_snsr_coeff_1, L"", L""},
    {L"SPECIAL_SENSOR_COEFF_2", var::sensor_1_special_snsr_coeff_2, L"", L""},
    {L"SPECIAL_SENSOR_COEFF_3", var::sensor_1_special_snsr_coeff_3, L"", L""},
    {L"CVD_ALPHA", var::sensor_1_special_alpha, L"", L""},
    {L"CVD_DELTA", var::sensor_1_special_delta, L"", L""},
    {L"CVD_BETA", var::sensor_1_special_beta, L"", L""},
};

// The collection that sensor_variables lists at index 0, and so the one every sensor command's
// members are taken from.
constexpr CollectionSpec kSensor1Variables{
    .help = L"Collection of Sensor 1 Variables",
    .label = L"Sensor 1 Collection",
    .members = kSensor1VariableMembers,
};

}  // namespace

// These are reached as collections::not_used_measurement and the like from the arrays in
// arrays.cpp.
ZRK_COLLECTION(not_used_measurement, kNotUsedMeasurement)
ZRK_COLLECTION(ambient_temperature, kAmbientTemperature)
ZRK_COLLECTION(sensor1_measurement, kSensor1Measurement)
ZRK_COLLECTION(sensor_1_variables, kSensor1Variables)

}  // namespace zrk
