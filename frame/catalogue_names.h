/*
 * Holds the catalogue as X-macro lists: each ZRK_ macro takes a macro X and applies it to its
 * entries in order, so the other files build every expansion from the same lines.
 * frame/catalogue.cpp expands them into builder prototypes and name tables, and frame/catalogue.h
 * into per-kind constants, command-number holders and the text arrays that the consteval lookup
 * and the length checks read. Each name must be a plain identifier, because it is pasted onto
 * builder prefixes and declared as a constant. It is also stringized exactly as written, so
 * MENU_xmtr_vars_single is entered as L"MENU_xmtr_vars_single", prefix included. Adding an entry
 * to any list also needs its builder defined, since frame/catalogue.cpp takes the address of each.
 * There is no list for edit displays, which matches kEditDisplays being 0 and NamesOfKind
 * returning no names for that kind.
 */
#pragma once
// The item catalogue: every item of the description by kind, in description order. Registration
// enters the items in this order, and the name dispatchers find them here. A command is entered with
// its command number, the one place that number is written: the command's item and the method
// bodies take it from here as cmd::NAME (frame/catalogue.h).
//
// Each name is entered once within its kind and each command number once, and each list holds as
// many names as its count in frame/catalogue_counts.h: the build checks all three before it compiles
// anything else, each fault an error that names it (frame/catalogue.h).

#define ZRK_VARIABLES(X) \
    X(unique_device_type_code) \
    X(brevolant_model_code) \
    X(brevolant_analytical_model_code) \
    X(lundor_model_code) \
    X(tarvish_model_code) \
    X(units_code) \
    X(transfer_function_code) \
    X(material_code) \
    X(alarm_selection_code) \
    X(write_protect_code) \
    X(company_identification_code) \
    X(burst_mode_control_code) \
    X(physical_signaling_codes) \
    X(flag_assignment) \
    X(operating_mode_code) \
    X(analog_output_numbers_code) \
    X(response_code) \
    X(comm_status) \
    X(device_status) \
    X(manufacturer_id) \
    X(device_type) \
    X(request_preambles) \
    X(universal_revision) \
    X(transmitter_revision) \
    X(software_revision) \
    X(hardware_revision) \
    X(physical_signaling_code) \
    X(device_flags) \
    X(device_id) \
    X(polling_address) \
    X(tag) \
    X(message) \
    X(descriptor) \
    X(date) \
    X(write_protect) \
    X(private_label_distributor) \
    X(final_assembly_number) \
    X(xmtr_specific_status_0) \
    X(xmtr_specific_status_1) \
    X(xmtr_specific_status_2) \
    X(xmtr_specific_status_3) \
    X(xmtr_specific_status_4) \
    X(primary_variable_code) \
    X(secondary_variable_code) \
    X(tertiary_variable_code) \
    X(fourth_variable_code) \
    X(transmitter_variable_code) \
    X(transmitter_variable_code_1) \
    X(transmitter_variable_code_2) \
    X(transmitter_variable_code_3) \
    X(transmitter_variable_code_4) \
    X(burst_command_number) \
    X(burst_mode_select) \
    X(ma_analog_output_1_value) \
    X(ma_analog_output_1_alarm_select) \
    X(input_percent_range) \
    X(sensor_number_variable_code) \
    X(not_used_measurement_digital_units) \
    X(not_used_measurement_digital_value) \
    X(electronics_temperature_digital_units) \
    X(electronics_temperature_digital_value) \
    X(electronics_temperature_upper_range_value) \
    X(electronics_temperature_lower_range_value) \
    X(electronics_temperature_upper_sensor_limit) \
    X(electronics_temperature_lower_sensor_limit) \
    X(electronics_temperature_minimum_span) \
    X(electronics_temperature_damping_value) \
    X(electronics_temperature_serial_number) \
    X(sensor1_digital_units) \
    X(sensor1_digital_value) \
    X(sensor1_upper_range_value) \
    X(sensor1_lower_range_value) \
    X(sensor1_upper_sensor_limit) \
    X(sensor1_lower_sensor_limit) \
    X(sensor1_minimum_span) \
    X(sensor1_damping_value) \
    X(sensor1_serial_number) \
    X(sensor_1_type) \
    X(sensor_1_connection) \
    X(sensor_1_calibration_mode) \
    X(sensor_1_upper_lower_trim_units) \
    X(sensor_1_upper_trim_point_limit) \
    X(sensor_1_lower_trim_point_limit) \
    X(sensor_1_upper_trim_point_value) \
    X(sensor_1_lower_trim_point_value) \
    X(sensor_1_special_snsr_coeff_0) \
    X(sensor_1_special_snsr_coeff_1) \
    X(sensor_1_special_snsr_coeff_2) \
    X(sensor_1_special_snsr_coeff_3) \
    X(sensor_1_special_alpha) \
    X(sensor_1_special_delta) \
    X(sensor_1_special_beta) \
    X(sensor_1_two_wire_offset) \
    X(sensor_1_tc_degra_thresh) \
    X(sensor_1_tc_degra_mode) \
    X(a_to_d_conversion_info) \
    X(calibrator_mode) \
    X(output_response_mode) \
    X(output_response_threshold) \
    X(high_alarm_value) \
    X(low_alarm_value) \
    X(high_sat_value) \
    X(low_sat_value) \
    X(write_protect_passwd) \
    X(write_protect_enable) \
    X(max_sensors) \
    X(device_options) \
    X(meter_selection) \
    X(meter_decimal_point) \
    X(single_tc_degradation) \
    X(dual_tc_degradation) \
    X(single_no_tc_degradation) \
    X(dual_no_tc_degradation) \
    X(open_sensor_holdoff_mode)

// Each entry passes X two arguments, name and number. X(read_pv, 1) becomes cmd::read_pv, a long
// equal to 1, plus struct read_pv and extern read_pv* number_1 in command_numbers, and in
// frame/catalogue.cpp the builder CmdAttrs_read_pv with the number dropped. Because the number is
// pasted into number_##number, it must be a single integer literal; an expression such as 1+1
// would not paste into an identifier. The numbers here run upward with gaps, but the build checks
// only that none repeats, not their order or range.
#define ZRK_COMMANDS(X) \
    X(read_unique_identifier, 0) \
    X(read_pv, 1) \
    X(read_pv_current_and_percent_range, 2) \
    X(read_dynamic_variables_and_pv_current, 3) \
    X(write_polling_address, 6) \
    X(read_unique_identifier_with_tag, 11) \
    X(read_message, 12) \
    X(read_tag_descriptor_date, 13) \
    X(read_pv_sensor_info, 14) \
    X(read_pv_output_info, 15) \
    X(read_final_assembly_number, 16) \
    X(write_message, 17) \
    X(write_tag_descriptor_date, 18) \
    X(write_final_assembly_number, 19) \
    X(read_transmitter_variables, 33) \
    X(write_pv_damping_value, 34) \
    X(write_pv_range_values, 35) \
    X(set_pv_upper_range_value, 36) \
    X(set_pv_lower_range_value, 37) \
    X(reset_configuration_change_flag, 38) \
    X(enter_exit_fixed_pv_current_mode, 40) \
    X(perform_transmitter_self_test, 41) \
    X(perform_master_reset, 42) \
    X(write_pv_units, 44) \
    X(trim_pv_current_dac_zero, 45) \
    X(trim_pv_current_dac_gain, 46) \
    X(read_additional_transmitter_status, 48) \
    X(write_pv_sensor_serial_number, 49) \
    X(read_transmitter_variable_assignments, 50) \
    X(write_transmitter_variable_assignments, 51) \
    X(write_transmitter_variable_units, 53) \
    X(read_transmitter_variable_information, 54) \
    X(write_transmitter_variable_damping_value, 55) \
    X(write_transmitter_variable_sensor_serial_number, 56) \
    X(write_burst_command_number, 108) \
    X(burst_mode_control, 109) \
    X(read_all_dynamic_variables, 110) \
    X(read_2_wire_ohms_lead_correction, 136) \
    X(write_2_wire_ohms_lead_correction, 137) \
    X(read_device_options, 138) \
    X(read_max_number_device_sensors, 139) \
    X(read_static_data_configuration, 140) \
    X(write_static_data_configuration, 141) \
    X(read_static_data_trim, 142) \
    X(write_user_trim_upper, 143) \
    X(write_user_trim_lower, 144) \
    X(write_calibration_mode, 145) \
    X(read_trim_units, 146) \
    X(write_tc_degradation_threshold, 147) \
    X(read_tc_degra_threshold_mode, 148) \
    X(write_tc_degradation_mode, 149) \
    X(read_a_to_d_conversion_info, 150) \
    X(write_a_to_d_conversion_info, 151) \
    X(read_meter_configuration, 152) \
    X(write_meter_configuration, 153) \
    X(write_alarm_levels, 155) \
    X(read_special_sensor_coeff, 174) \
    X(write_special_sensor_coeff, 175) \
    X(read_open_sensor_holdoff_mode, 176) \
    X(write_open_sensor_holdoff_mode, 177) \
    X(read_calibrator_mode, 180) \
    X(write_calibrator_mode, 181) \
    X(read_output_response_mode, 186) \
    X(write_output_response_mode, 187) \
    X(write_output_response_threshold, 188) \
    X(read_alarm_levels, 189) \
    X(write_write_protect_flag, 195)

// X(review) yields menus::review, a MenuName, and the builder MenuAttrs_review; names with and
// without the MENU_ prefix share one list, and the prefix is part of the name that data write, as
// in menus::MENU_status_byte_0.
#define ZRK_MENUS(X) \
    X(upload_variables) \
    X(hart_output) \
    X(root_menu) \
    X(hot_key) \
    X(device_setup) \
    X(process_variables) \
    X(diag_service) \
    X(test_device) \
    X(status_display) \
    X(basic_setup) \
    X(output_conditioning) \
    X(device_info) \
    X(review) \
    X(MENU_xmtr_vars_single) \
    X(MENU_calibration_single) \
    X(MENU_sensor1_trim) \
    X(MENU_variable_mapping) \
    X(MENU_range_values) \
    X(MENU_alarm_config) \
    X(MENU_meter_variables) \
    X(MENU_sensors_single) \
    X(MENU_measurement_filtering) \
    X(MENU_sensor_1_config) \
    X(MENU_sensor_1_setup) \
    X(MENU_electronics_temperature_sensor_block) \
    X(MENU_device_info_review) \
    X(MENU_revisions_review) \
    X(MENU_device_outputs_review) \
    X(MENU_primary_variable_review) \
    X(MENU_alarm_values_review) \
    X(MENU_hart_output_review) \
    X(MENU_meter_options_review) \
    X(MENU_sensors_review_single) \
    X(MENU_snsr_1_review) \
    X(MENU_term_temp_review) \
    X(MENU_measurement_filtering_review) \
    X(MENU_status_byte_0) \
    X(MENU_status_byte_1) \
    X(MENU_status_byte_2) \
    X(MENU_status_byte_3) \
    X(MENU_status_byte_4)

// Each method needs two definitions, MethodAttrs_<name> and MethodBody_<name>, since its table
// entry holds both addresses. The AM_ and METHOD_ prefixes stay part of the name, so the constant
// is methods::AM_snsr_1_trim and its text L"AM_snsr_1_trim".
#define ZRK_METHODS(X) \
    X(dac_trim) \
    X(loop_test) \
    X(leave_fixed_current_mode) \
    X(scaled_dac_trim) \
    X(return_to_normal) \
    X(applied_rerange) \
    X(warning_message) \
    X(self_test) \
    X(master_reset) \
    X(AM_read_active_calibrator_mode) \
    X(AM_turn_off_calibrator_mode) \
    X(METHOD_sensor_1_input_trim) \
    X(METHOD_sensor_1_trim_factory) \
    X(AM_snsr_1_trim) \
    X(AM_snsr_1_config) \
    X(METHOD_sensor_1_type_conn) \
    X(auto_loop_msg) \
    X(give_unit_notice) \
    X(METHOD_change_sensor_units) \
    X(METHOD_sensor_1_calvandu_disp) \
    X(AM_re_read_mapping) \
    X(METHOD_variable_remapping)

// The relation lists give builders UnitRelation_<name>, RefreshRelation_<name> and
// WriteAsOne_<name>. Text lookup exists for their kinds, but CheckReference has no fault of its
// own for them: a miss there ends in no_item_of_this_kind_and_name.
#define ZRK_UNIT_RELATIONS(X) \
    X(sensor1_measurement_relation) \
    X(sensor_1_trim_relation) \
    X(ambient_temp_relation)

// X(write_protect_relation) yields RefreshRelation_write_protect_relation and
// refresh_relations::write_protect_relation.
#define ZRK_REFRESH_RELATIONS(X) \
    X(sensor_1_connection_relation) \
    X(write_protect_relation)

// A one-entry list still makes a one-element table and a one-element text array, so its count in
// frame/catalogue_counts.h is 1.
#define ZRK_WRITE_AS_ONE_RELATIONS(X) \
    X(sensor_connect_1)

// X(dynamic_variables) yields arrays::dynamic_variables, an ArrayName, and the builder
// ArrayAttrs_dynamic_variables.
#define ZRK_ARRAYS(X) \
    X(transmitter_variables) \
    X(dynamic_variables) \
    X(sensor_variables) \
    X(loop_warning_variables) \
    X(factory_protection_array)

// Each kind's constants live in their own namespace and each builder carries its kind's prefix, so
// a name is checked for repeats only within its list; X(sensor1_measurement) yields
// collections::sensor1_measurement and CollectionAttrs_sensor1_measurement.
#define ZRK_COLLECTIONS(X) \
    X(not_used_measurement) \
    X(ambient_temperature) \
    X(sensor1_measurement) \
    X(sensor_1_variables)
