// Device variables, arrays, collections, commands and relations not yet built.
// Until an item's builder is written, its entry point leaves the object as it was handed in.

#include "frame/catalogue.h"

namespace zrk {

// Each entry point in this file takes the kernel, the component model and the address of the
// item's object pointer, all three unnamed, so none of them is read or dereferenced. A null in any
// position reaches no code here, and the return type is void, so a caller has no status to check.
void VarAttrs_ma_analog_output_1_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_ma_analog_output_1_alarm_select(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_input_percent_range(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_number_variable_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_not_used_measurement_digital_units(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_not_used_measurement_digital_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
// electronics_temperature_digital_units is the unit variable of the ambient temperature unit
// relation in relations.cpp. Its dependents are the digital value, both range values, both sensor
// limits and the minimum span declared next; the damping value and serial number are not among
// them.
void VarAttrs_electronics_temperature_digital_units(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_electronics_temperature_digital_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_electronics_temperature_upper_range_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_electronics_temperature_lower_range_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_electronics_temperature_upper_sensor_limit(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_electronics_temperature_lower_sensor_limit(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_electronics_temperature_minimum_span(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_electronics_temperature_damping_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_electronics_temperature_serial_number(IDDKernel*, IComponentModel*, IVarAttrs**) {}
// sensor1_digital_units heads the sensor 1 measurement unit relation over the six variables from
// the digital value through the minimum span. It is also the first variable the sensor 1
// connection refresh relation reads again after sensor_1_connection or sensor_1_type is written.
void VarAttrs_sensor1_digital_units(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor1_digital_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor1_upper_range_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor1_lower_range_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor1_upper_sensor_limit(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor1_lower_sensor_limit(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor1_minimum_span(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor1_damping_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor1_serial_number(IDDKernel*, IComponentModel*, IVarAttrs**) {}
// sensor_1_type and the next entry, sensor_1_connection, are the members of the write-as-one
// relation sensor_connect_1, with type first. They are also the two triggers of the sensor 1
// connection refresh relation.
void VarAttrs_sensor_1_type(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_connection(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_calibration_mode(IDDKernel*, IComponentModel*, IVarAttrs**) {}
// This unit variable and the four trim point limit and value variables after it form the sensor 1
// trim unit relation, and all five are also in the list refreshed after a connection or type
// change.
void VarAttrs_sensor_1_upper_lower_trim_units(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_upper_trim_point_limit(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_lower_trim_point_limit(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_upper_trim_point_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_sensor_1_lower_trim_point_value(IDDKernel*, IComponentModel*, IVarAttrs**) {}
// The four special coefficients and the alpha, delta and beta variables take part in none of the
// unit, refresh or write-as-one relations in relations.cpp.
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
// write_protect_enable is the one trigger of the write protect refresh relation, whose one
// refreshed variable is var::write_protect.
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

// The command entry points take an ICmdAttrs object in the third position and read no parameter.
// Read and write commands over the same item share the suffix after read_ or write_, for example
// read_meter_configuration and write_meter_configuration.
void CmdAttrs_read_2_wire_ohms_lead_correction(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_2_wire_ohms_lead_correction(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_device_options(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_max_number_device_sensors(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_static_data_configuration(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_static_data_configuration(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_static_data_trim(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_user_trim_upper(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_user_trim_lower(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_calibration_mode(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_trim_units(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_tc_degradation_threshold(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_tc_degra_threshold_mode(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_tc_degradation_mode(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_a_to_d_conversion_info(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_a_to_d_conversion_info(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_meter_configuration(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_meter_configuration(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_alarm_levels(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_special_sensor_coeff(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_special_sensor_coeff(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_open_sensor_holdoff_mode(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_open_sensor_holdoff_mode(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_calibrator_mode(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_calibrator_mode(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_output_response_mode(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_output_response_mode(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_output_response_threshold(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_alarm_levels(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_write_protect_flag(IDDKernel*, IComponentModel*, ICmdAttrs**) {}

// A built unit relation, as in relations.cpp, passes its object and a UnitRelationSpec holding one
// unit variable and its dependents to FillUnitRelation; the entry points here pass nothing on.
void UnitRelation_sensor1_measurement_relation(IDDKernel*, IComponentModel*, IUnitRelation**) {}
void UnitRelation_sensor_1_trim_relation(IDDKernel*, IComponentModel*, IUnitRelation**) {}
void UnitRelation_ambient_temp_relation(IDDKernel*, IComponentModel*, IUnitRelation**) {}

// A built refresh relation pairs the variables to read again with the trigger variables whose
// write starts the refresh, in that order, as RefreshRelationSpec does in relations.cpp.
void RefreshRelation_sensor_1_connection_relation(IDDKernel*, IComponentModel*, IRefreshRelation**) {}
void RefreshRelation_write_protect_relation(IDDKernel*, IComponentModel*, IRefreshRelation**) {}

// The table relations.cpp keeps for sensor_connect_1 lists sensor_1_type and sensor_1_connection
// as its members.
void WriteAsOne_sensor_connect_1(IDDKernel*, IComponentModel*, IWriteAsOneRelation**) {}

// The five array entry points and the four collection entry points below take IArrayAttrs and
// ICollectionAttrs objects and, like the rest, read none of their parameters.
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
