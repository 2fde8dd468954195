// The item arrays of the device description.

#include "frame/catalogue.h"
#include "items/array.h"
#include "items/device/device_texts.h"
#include "items/tables/common_rows.h"

namespace zrk {
namespace {

using namespace device_texts;

// ---- transmitter_variables: device-variable code to measurement ----

constexpr ArrayElementSpec kTransmitterVariables[] = {
    {2, Fixed(collections::sensor1_measurement), kSensor1,
     L"Sensor 1 Measurement- Measurement associated with Sensor 1 connection."},
    {250, Fixed(collections::not_used_measurement), kNotUsed, L""},
    {1, Fixed(collections::ambient_temperature), L"Termnl",
     L"Terminal Temperature -Temperature associated with the terminal electronics that are responsible for the "
     L"process measurement and the HART communications."},
};

// Elements are indexed by device-variable code, not by position. Looking up 2 yields the
// sensor1_measurement collection, 1 the ambient_temperature collection and 250
// not_used_measurement. The rows need not be in ascending order, and no other code has an element
// in this array.
constexpr ArraySpec kTransmitterVariablesArray{
    .label = L"Fld dev var|fr|Var instr|de|Variable Feldg.|kt|fwi-rudo debaisu bariaburu",
    .help = L"Field Device Variable- Digital measurement that changes with respect to time without user "
        L"intervention.|fr|Variable d'instrument- Mesure numérique qui varie avec le temps sans intervention "
        L"de l'utilisateur.|de|Variable Feldgerät- Digitaler Meßwert, der sich ohne Eingriff des Anwenders "
        L"mit der Zeit ändert.|kt|fwi-rudodebaisu bariaburu - yu-za-no sousanasini zikanntotomoni "
        L"hennkasuru dezitaru sokuteiti desu.",
    .elements = kTransmitterVariables,
};

// ---- dynamic_variables: PV to QV, each the measurement its code variable selects ----

constexpr ArrayName kTransmitterArray = arrays::transmitter_variables;

// Indices 1 to 4 stand for PV, SV, TV and 4V. Each element is Selected from transmitter_variables
// through one of the four code variables rather than Fixed, so which measurement backs PV is not
// decided here. By the codes in kTransmitterVariables, a primary_variable_code of 2 leads PV to
// sensor1_measurement, and 250 leads it to not_used_measurement.
constexpr ArrayElementSpec kDynamicVariables[] = {
    {1, Selected(kTransmitterArray, var::primary_variable_code, 876, 37), L"PV|fr|VP|de|PV|kt|.b.PV.e.",
     L"Primary Variable- Digital representation that tracks the Analog Output(if it exists) Number 1, under "
     L"normal operating modes.|fr|Variable primaire- Représentation numérique qui suit la sortie analogique "
     L"numéro 1 (si elle existe) en fonctionnement normal.|de|Primärvariable- Digitaler Wert, der im "
     L"Normalbetrieb dem Analogausgang Nummer 1 (falls vorhanden) folgt.|kt|.b.PV .e.- tuuzyouno dousamo-dode "
     L"anarogu syuturyoku 1 (arebaai)ni tuizyuusuru dezitaruti desu."},
    {2, Selected(kTransmitterArray, var::secondary_variable_code, 878, 35), L"SV|fr|SV|de|SV|kt|.b.SV.e.",
     L"Secondary Variable- Digital representation that tracks the Analog Output(if it exists) Number 2, under "
     L"normal operating modes.|fr|Variable secondaire- Représentation numérique qui suit la sortie analogique "
     L"numéro 2 (si elle existe) en fonctionnement normal.|de|Sekundärvariable- Digitaler Wert, der im "
     L"Normalbetrieb dem Analogausgang Nummer 2 (falls vorhanden) folgt.|kt|.b.SV .e.- tuuzyouno dousamo-dode "
     L"anarogu syuturyoku 2 (arebaai)ni tuizyuusuru dezitaruti desu."},
    {3, Selected(kTransmitterArray, var::tertiary_variable_code, 880, 36), L"TV|fr|TV|de|TV|kt|.b.TV.e.",
     L"Tertiary Variable- Digital representation that tracks Analog Output(if it exists) Number 3, under normal "
     L"operating modes.|fr|Variable tertiaire- Représentation numérique qui suit la sortie analogique numéro 3 "
     L"(si elle existe) en fonctionnement normal.|de|Tertiärvariable- Digitaler Wert, der im Normalbetrieb dem "
     L"Analogausgang Nummer 3 (falls vorhanden) folgt.|kt|.b.TV .e.- tuuzyouno dousamo-dode anarogu "
     L"syuturyoku 3 (arebaai)ni tuizyuusuru dezitaruti desu."},
    {4, Selected(kTransmitterArray, var::fourth_variable_code, 882, 38), L"4V|fr|Var 4|kt|4.b.V.e.",
     L"4th Variable- Digital representation that tracks Analog Output(if it exists) Number 4, under normal "
     L"operating modes.|fr|Variable 4- Représentation numérique qui suit la sortie analogique numéro 4 (si "
     L"elle existe) en fonctionnement normal.|de|Variable 4- Digitaler Wert, der im Normalbetrieb dem "
     L"Analogausgang Nummer 4 (falls vorhanden) folgt.|kt|4.b.V .e.- tuuzyouno dousamo-dode anarogu "
     L"syuturyoku 4 (arebaai)ni tuizyuusuru dezitaruti desu."},
};

// Its indices are 1 to 4, so index 0 has no element. Unlike the help, the label has no translated
// segments.
constexpr ArraySpec kDynamicVariablesArray{
    .label = L"Dynamic var",
    .help = L"Dynamic Variable- Digital measurement that changes with respect to time without user "
        L"intervention.|fr|Variable dynamique- Mesure numérique qui varie avec le temps sans intervention de "
        L"l'utilisateur.|de|Dynamische Variable- Digitaler Meßwert, der sich ohne Eingriff des Anwenders mit "
        L"der Zeit ändert.|kt|dainamikku bariaburu - yu-za-no sousanasini zikanntotomoni hennkasuru dezitaru "
        L"sokuteiti desu.",
    .elements = kDynamicVariables,
};

// ---- sensor_variables: sensor number to the sensor's variables ----

constexpr ArrayElementSpec kSensorVariables[] = {
    {0, Fixed(collections::sensor_1_variables), kSensor1, L"Sensor 1 variables"},
};

// Holds a single element, at index 0, which points at the sensor_1_variables collection. The
// Sensor() helper in device_commands.cpp indexes this array with sensor_number_variable_code. A
// sensor number of 0 is therefore the only one with an element here, and every sensor command's
// members come from that one collection.
constexpr ArraySpec kSensorVariablesArray{
    .label = L"Sensor Variables",
    .help = L"Select which sensor variables are being requested",
    .elements = kSensorVariables,
};

// ---- two plain lists of variables ----

constexpr ArrayElementSpec Listed(short index, VariableName variable) { return {index, Fixed(variable), L"", L""}; }

// Listed gives each element an explicit index and an empty label and help. Here the indices run 0
// to 19 without gaps, so the next free index is 20. Five variables also appear in
// kFactoryProtection, each at a different index: electronics_temperature_damping_value,
// sensor_1_tc_degra_thresh, sensor_1_tc_degra_mode, calibrator_mode and polling_address.
constexpr ArrayElementSpec kLoopWarningVariables[] = {
    Listed(0, var::electronics_temperature_digital_units),
    Listed(1, var::electronics_temperature_upper_range_value),
    Listed(2, var::electronics_temperature_lower_range_value),
    Listed(3, var::electronics_temperature_damping_value),
    Listed(4, var::sensor1_digital_units),
    Listed(5, var::sensor1_upper_range_value),
    Listed(6, var::sensor1_lower_range_value),
    Listed(7, var::sensor1_damping_value),
    Listed(8, var::sensor_1_two_wire_offset),
    Listed(9, var::sensor_1_tc_degra_thresh),
    Listed(10, var::sensor_1_tc_degra_mode),
    Listed(11, var::a_to_d_conversion_info),
    Listed(12, var::output_response_mode),
    Listed(13, var::output_response_threshold),
    Listed(14, var::high_alarm_value),
    Listed(15, var::low_alarm_value),
    Listed(16, var::high_sat_value),
    Listed(17, var::low_sat_value),
    Listed(18, var::calibrator_mode),
    Listed(19, var::polling_address),
};

// Both plain lists set labelFirst and take their help from tables::kNone. The three arrays above
// write translated help inline instead.
constexpr ArraySpec kLoopWarningArray{
    .labelFirst = true,
    .label = L"Loop Warning Variables",
    .help = tables::kNone,
    .elements = kLoopWarningVariables,
};

// Indices run 0 to 20 without gaps, giving 21 elements. The numbering is independent of
// kLoopWarningVariables: polling_address is index 0 here and 19 there.
constexpr ArrayElementSpec kFactoryProtection[] = {
    Listed(0, var::polling_address),
    Listed(1, var::write_protect_passwd),
    Listed(2, var::write_protect_enable),
    Listed(3, var::final_assembly_number),
    Listed(4, var::ma_analog_output_1_value),
    Listed(5, var::sensor1_serial_number),
    Listed(6, var::sensor_1_calibration_mode),
    Listed(7, var::sensor_1_upper_lower_trim_units),
    Listed(8, var::sensor_1_upper_trim_point_value),
    Listed(9, var::sensor_1_lower_trim_point_value),
    Listed(10, var::sensor_1_special_snsr_coeff_0),
    Listed(11, var::sensor_1_special_snsr_coeff_1),
    Listed(12, var::sensor_1_special_snsr_coeff_2),
    Listed(13, var::sensor_1_special_snsr_coeff_3),
    Listed(14, var::calibrator_mode),
    Listed(15, var::secondary_variable_code),
    Listed(16, var::tertiary_variable_code),
    Listed(17, var::fourth_variable_code),
    Listed(18, var::electronics_temperature_damping_value),
    Listed(19, var::sensor_1_tc_degra_thresh),
    Listed(20, var::sensor_1_tc_degra_mode),
};

// Same shape as kLoopWarningArray: labelFirst is set, the help comes from tables::kNone, and the
// elements carry no text.
constexpr ArraySpec kFactoryProtectionArray{
    .labelFirst = true,
    .label = L"Factory Protection Array",
    .help = tables::kNone,
    .elements = kFactoryProtection,
};

}  // namespace

// transmitter_variables is the name kTransmitterArray refers to above. sensor_variables is the
// array that Sensor() in device_commands.cpp indexes by the sensor number.
ZRK_ARRAY(transmitter_variables, kTransmitterVariablesArray)
ZRK_ARRAY(dynamic_variables, kDynamicVariablesArray)
ZRK_ARRAY(sensor_variables, kSensorVariablesArray)
ZRK_ARRAY(loop_warning_variables, kLoopWarningArray)
ZRK_ARRAY(factory_protection_array, kFactoryProtectionArray)

}  // namespace zrk
