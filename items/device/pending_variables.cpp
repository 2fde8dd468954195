// Device variables, item arrays and collections not yet built.
// Until an item's builder is written, its entry point leaves the object as it was handed in.

#include "frame/catalogue.h"

namespace zrk {

// Each variable entry point takes the kernel, the component model and the address of an IVarAttrs
// pointer, all unnamed, so none is read or dereferenced and a null passed for any of them changes
// nothing.
void VarAttrs_ma_analog_output_1_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_ma_analog_output_1_alarm_select(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_input_percent_range(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_number_variable_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_not_used_measurement_digital_units(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_not_used_measurement_digital_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
// electronics_temperature_digital_units is the unit variable for the next six entries (value,
// range values, sensor limits, minimum span) in the ambient temperature unit relation. The damping
// value and serial number that follow stay outside that relation.
void VarAttrs_electronics_temperature_digital_units(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_electronics_temperature_digital_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_electronics_temperature_upper_range_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_electronics_temperature_lower_range_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_electronics_temperature_upper_sensor_limit(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_electronics_temperature_lower_sensor_limit(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_electronics_temperature_minimum_span(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_electronics_temperature_damping_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_electronics_temperature_serial_number(IDDKernel*, IComponentModel*, IVarAttrs**) {}
// sensor1_digital_units governs sensor1_digital_value through sensor1_minimum_span in the sensor 1
// measurement unit relation. Together with the range, limit and span values, but not the digital
// value, it is read again after sensor_1_connection or sensor_1_type is written.
void VarAttrs_sensor1_digital_units(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor1_digital_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor1_upper_range_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor1_lower_range_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor1_upper_sensor_limit(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor1_lower_sensor_limit(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor1_minimum_span(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor1_damping_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor1_serial_number(IDDKernel*, IComponentModel*, IVarAttrs**) {}
// sensor_1_type and sensor_1_connection are the two members of the sensor_connect_1 write-as-one
// relation and the triggers of the sensor 1 connection refresh relation;
// sensor_config_variables.cpp holds their enumeration tables.
void VarAttrs_sensor_1_type(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_connection(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_calibration_mode(IDDKernel*, IComponentModel*, IVarAttrs**) {}
// The trim units variable and the four trim point variables after it are the unit variable and
// dependents of the sensor 1 trim unit relation, and all five are in the sensor 1 connection
// refresh list.
void VarAttrs_sensor_1_upper_lower_trim_units(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_upper_trim_point_limit(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_lower_trim_point_limit(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_upper_trim_point_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_lower_trim_point_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
// The four special sensor coefficients and alpha, delta and beta belong to none of the unit,
// refresh or write-as-one relations in relations.cpp.
void VarAttrs_sensor_1_special_snsr_coeff_0(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_special_snsr_coeff_1(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_special_snsr_coeff_2(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_special_snsr_coeff_3(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_special_alpha(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_special_delta(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_special_beta(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_two_wire_offset(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_tc_degra_thresh(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_tc_degra_mode(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_a_to_d_conversion_info(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_calibrator_mode(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_output_response_mode(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_output_response_threshold(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_high_alarm_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_low_alarm_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_high_sat_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_low_sat_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_write_protect_passwd(IDDKernel*, IComponentModel*, IVarAttrs**) {}
// write_protect_enable triggers the write protect refresh relation, which reads var::write_protect
// again.
void VarAttrs_write_protect_enable(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_max_sensors(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_device_options(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_meter_selection(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_meter_decimal_point(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_single_tc_degradation(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_dual_tc_degradation(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_single_no_tc_degradation(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_dual_no_tc_degradation(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_open_sensor_holdoff_mode(IDDKernel*, IComponentModel*, IVarAttrs**) {}

// The array and collection entry points take IArrayAttrs and ICollectionAttrs objects in the third
// position and, like the variables, read none of their parameters.
void ArrayAttrs_transmitter_variables(IDDKernel*, IComponentModel*, IArrayAttrs**) {}
void ArrayAttrs_dynamic_variables(IDDKernel*, IComponentModel*, IArrayAttrs**) {}
void ArrayAttrs_sensor_variables(IDDKernel*, IComponentModel*, IArrayAttrs**) {}
void ArrayAttrs_loop_warning_variables(IDDKernel*, IComponentModel*, IArrayAttrs**) {}
void ArrayAttrs_factory_protection_array(IDDKernel*, IComponentModel*, IArrayAttrs**) {}

void CollectionAttrs_not_used_measurement(IDDKernel*, IComponentModel*, ICollectionAttrs**) {}
void CollectionAttrs_ambient_temperature(IDDKernel*, IComponentModel*, ICollectionAttrs**) {}
void CollectionAttrs_sensor1_measurement(IDDKernel*, IComponentModel*, ICollectionAttrs**) {}
void CollectionAttrs_sensor_1_variables(IDDKernel*, IComponentModel*, ICollectionAttrs**) {}

}  // namespace zrk
