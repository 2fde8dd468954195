// The pages of the device's settings and calibration methods: transmitter variables, calibration
// and sensor trim, variable mapping, range values, alarm and saturation, meter, sensor configuration
// and measurement filtering.

#include "frame/catalogue.h"
#include "items/menu.h"
#include "items/menus/page_labels.h"

namespace zrk {
namespace {
using namespace menu;

// Two digital values, both read-only: sensor 1 and the electronics temperature; the process
// variables page links this page first.
constexpr MenuEntry kXmtrVarsSingleEntries[] = {
    Variable(var::sensor1_digital_value, DisplayReadOnly),
    Variable(var::electronics_temperature_digital_value, DisplayReadOnly),
};
constexpr Menu kXmtrVarsSingle{L"Transmitter Vars", kXmtrVarsSingleEntries};

// The sensor-1 trim submenu comes before the two DAC trim methods.
constexpr MenuEntry kCalibrationSingleEntries[] = {
    SubMenu(menus::MENU_sensor1_trim),
    Method(methods::dac_trim),
    Method(methods::scaled_dac_trim),
};
constexpr Menu kCalibrationSingle{L"Calibration|fr|Etalonnage|de|Einstellung|kt|kyaribure-syonn",
                                  kCalibrationSingleEntries};

// calibrator_mode is editable here and also on the measurement filtering page; both entries name
// the same catalogue variable.
constexpr MenuEntry kSensor1TrimEntries[] = {
    Method(methods::METHOD_sensor_1_input_trim),
    Method(methods::METHOD_sensor_1_trim_factory),
    Variable(var::calibrator_mode, Display),
};
constexpr Menu kSensor1Trim{L"Snsr 1 trim menu", kSensor1TrimEntries};

// The four variable codes are shown read-only; the remapping method after them is the only entry
// on this page that is not a variable.
constexpr MenuEntry kVariableMappingEntries[] = {
    Variable(var::primary_variable_code, DisplayReadOnly),
    Variable(var::secondary_variable_code, DisplayReadOnly),
    Variable(var::tertiary_variable_code, DisplayReadOnly),
    Variable(var::fourth_variable_code, DisplayReadOnly),
    Method(methods::METHOD_variable_remapping),
};
constexpr Menu kVariableMapping{L"Variable Mapping", kVariableMappingEntries};

// The editable range values, damping and units come first, then the applied-rerange method, then
// the read-only sensor limits and minimum span.
constexpr MenuEntry kRangeValuesEntries[] = {
    PrimaryMember(L"LOWER_RANGE_VALUE", 5143, 30, Display),
    PrimaryMember(L"UPPER_RANGE_VALUE", 5144, 30, Display),
    PrimaryMember(L"DAMPING_VALUE", 5145, 30, Display),
    PrimaryMember(L"DIGITAL_UNITS", 5148, 30, Display),
    Method(methods::applied_rerange),
    PrimaryMember(L"LOWER_SENSOR_LIMIT", 5150, 30, DisplayReadOnly),
    PrimaryMember(L"UPPER_SENSOR_LIMIT", 5151, 30, DisplayReadOnly),
    PrimaryMember(L"MINIMUM_SPAN", 5152, 30, DisplayReadOnly),
};
constexpr Menu kRangeValues{L"PV Range Values", kRangeValuesEntries};

// Alarm select is read-only while the four alarm and saturation values are editable; the
// alarm/saturation review lists the same five in the same order.
constexpr MenuEntry kAlarmConfigEntries[] = {
    Variable(var::ma_analog_output_1_alarm_select, DisplayReadOnly),
    Variable(var::low_alarm_value, Display),
    Variable(var::high_alarm_value, Display),
    Variable(var::low_sat_value, Display),
    Variable(var::high_sat_value, Display),
};
constexpr Menu kAlarmConfig{L"Alarm/Saturation", kAlarmConfigEntries};

// Both meter options are editable; the upload list in entry_menus.cpp includes both as well.
constexpr MenuEntry kMeterVariablesEntries[] = {
    Variable(var::meter_selection, Display),
    Variable(var::meter_decimal_point, Display),
};
constexpr Menu kMeterVariables{L"LCD Meter Options", kMeterVariablesEntries};

// Two submenus, matched on the review side by the sensor review page and its two read-only links.
constexpr MenuEntry kSensorsSingleEntries[] = {
    SubMenu(menus::MENU_sensor_1_config),
    SubMenu(menus::MENU_electronics_temperature_sensor_block),
};
constexpr Menu kSensorsSingle{L"Sensor Config", kSensorsSingleEntries};

constexpr MenuEntry kMeasurementFilteringEntries[] = {
    Variable(var::a_to_d_conversion_info, Display),
    Variable(var::calibrator_mode, Display),
    Variable(var::open_sensor_holdoff_mode, Display),
    Variable(var::output_response_mode, Display),
    Variable(var::output_response_threshold, Display),
};
// The label comes from page_labels and is shared with the measurement filtering review.
constexpr Menu kMeasurementFiltering{page_labels::kMeasurementFiltering, kMeasurementFilteringEntries};

// Type and connection are set through a method, not listed as variables; the setup submenu and the
// calibration display method sit between that method and the three editable variables.
constexpr MenuEntry kSensor1ConfigEntries[] = {
    Method(methods::METHOD_sensor_1_type_conn),
    SubMenu(menus::MENU_sensor_1_setup),
    Method(methods::METHOD_sensor_1_calvandu_disp),
    Variable(var::sensor1_serial_number, Display),
    Variable(var::sensor_1_tc_degra_mode, Display),
    Variable(var::sensor_1_tc_degra_thresh, Display),
};
constexpr Menu kSensor1Config{L"Sensor 1", kSensor1ConfigEntries};

// Offset, units and damping are editable; the two sensor limits are read-only.
constexpr MenuEntry kSensor1SetupEntries[] = {
    Variable(var::sensor_1_two_wire_offset, Display),
    Variable(var::sensor1_digital_units, Display),
    Variable(var::sensor1_damping_value, Display),
    Variable(var::sensor1_lower_sensor_limit, DisplayReadOnly),
    Variable(var::sensor1_upper_sensor_limit, DisplayReadOnly),
};
constexpr Menu kSensor1Setup{L"Snsr 1 Setup", kSensor1SetupEntries};

// Only the units are editable here; damping and both limits are read-only, unlike sensor 1, whose
// damping is editable on its setup page.
constexpr MenuEntry kElectronicsTemperatureSensorBlockEntries[] = {
    Variable(var::electronics_temperature_digital_units, Display),
    Variable(var::electronics_temperature_damping_value, DisplayReadOnly),
    Variable(var::electronics_temperature_lower_sensor_limit, DisplayReadOnly),
    Variable(var::electronics_temperature_upper_sensor_limit, DisplayReadOnly),
};
constexpr Menu kElectronicsTemperatureSensorBlock{L"Terminal Temp", kElectronicsTemperatureSensorBlockEntries};

}  // namespace

// The pages in service_menus.cpp and entry_menus.cpp, and the pages above, link these names
// through menus::.
ZRK_MENU(MENU_xmtr_vars_single, kXmtrVarsSingle)
ZRK_MENU(MENU_calibration_single, kCalibrationSingle)
ZRK_MENU(MENU_sensor1_trim, kSensor1Trim)
ZRK_MENU(MENU_variable_mapping, kVariableMapping)
ZRK_MENU(MENU_range_values, kRangeValues)
ZRK_MENU(MENU_alarm_config, kAlarmConfig)
ZRK_MENU(MENU_meter_variables, kMeterVariables)
ZRK_MENU(MENU_sensors_single, kSensorsSingle)
ZRK_MENU(MENU_measurement_filtering, kMeasurementFiltering)
ZRK_MENU(MENU_sensor_1_config, kSensor1Config)
ZRK_MENU(MENU_sensor_1_setup, kSensor1Setup)
ZRK_MENU(MENU_electronics_temperature_sensor_block, kElectronicsTemperatureSensorBlock)

}  // namespace zrk
