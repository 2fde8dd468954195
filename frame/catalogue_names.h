#pragma once
// The item catalogue: every item of the description by kind, in description order. Registration
// and the name dispatchers both walk these lists.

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

#define ZRK_COMMANDS(X) \
    X(read_unique_identifier) \
    X(read_pv) \
    X(read_pv_current_and_percent_range) \
    X(read_dynamic_variables_and_pv_current) \
    X(write_polling_address) \
    X(read_unique_identifier_with_tag) \
    X(read_message) \
    X(read_tag_descriptor_date) \
    X(read_pv_sensor_info) \
    X(read_pv_output_info) \
    X(read_final_assembly_number) \
    X(write_message) \
    X(write_tag_descriptor_date) \
    X(write_final_assembly_number) \
    X(read_transmitter_variables) \
    X(write_pv_damping_value) \
    X(write_pv_range_values) \
    X(set_pv_upper_range_value) \
    X(set_pv_lower_range_value) \
    X(reset_configuration_change_flag) \
    X(enter_exit_fixed_pv_current_mode) \
    X(perform_transmitter_self_test) \
    X(perform_master_reset) \
    X(write_pv_units) \
    X(trim_pv_current_dac_zero) \
    X(trim_pv_current_dac_gain) \
    X(read_additional_transmitter_status) \
    X(write_pv_sensor_serial_number) \
    X(read_transmitter_variable_assignments) \
    X(write_transmitter_variable_assignments) \
    X(write_transmitter_variable_units) \
    X(read_transmitter_variable_information) \
    X(write_transmitter_variable_damping_value) \
    X(write_transmitter_variable_sensor_serial_number) \
    X(write_burst_command_number) \
    X(burst_mode_control) \
    X(read_all_dynamic_variables) \
    X(read_2_wire_ohms_lead_correction) \
    X(write_2_wire_ohms_lead_correction) \
    X(read_device_options) \
    X(read_max_number_device_sensors) \
    X(read_static_data_configuration) \
    X(write_static_data_configuration) \
    X(read_static_data_trim) \
    X(write_user_trim_upper) \
    X(write_user_trim_lower) \
    X(write_calibration_mode) \
    X(read_trim_units) \
    X(write_tc_degradation_threshold) \
    X(read_tc_degra_threshold_mode) \
    X(write_tc_degradation_mode) \
    X(read_a_to_d_conversion_info) \
    X(write_a_to_d_conversion_info) \
    X(read_meter_configuration) \
    X(write_meter_configuration) \
    X(write_alarm_levels) \
    X(read_special_sensor_coeff) \
    X(write_special_sensor_coeff) \
    X(read_open_sensor_holdoff_mode) \
    X(write_open_sensor_holdoff_mode) \
    X(read_calibrator_mode) \
    X(write_calibrator_mode) \
    X(read_output_response_mode) \
    X(write_output_response_mode) \
    X(write_output_response_threshold) \
    X(read_alarm_levels) \
    X(write_write_protect_flag)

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

#define ZRK_UNIT_RELATIONS(X) \
    X(sensor1_measurement_relation) \
    X(sensor_1_trim_relation) \
    X(ambient_temp_relation)

#define ZRK_REFRESH_RELATIONS(X) \
    X(sensor_1_connection_relation) \
    X(write_protect_relation)

#define ZRK_WRITE_AS_ONE_RELATIONS(X) \
    X(sensor_connect_1)

#define ZRK_ARRAYS(X) \
    X(transmitter_variables) \
    X(dynamic_variables) \
    X(sensor_variables) \
    X(loop_warning_variables) \
    X(factory_protection_array)

#define ZRK_COLLECTIONS(X) \
    X(not_used_measurement) \
    X(ambient_temperature) \
    X(sensor1_measurement) \
    X(sensor_1_variables)
