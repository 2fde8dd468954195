// Device commands and relations not yet built.
// Until an item's builder is written, its entry point leaves the object as it was handed in.

#include "frame/catalogue.h"

namespace zrk {

// Every command entry point here takes the kernel, the component model and the address of an
// ICmdAttrs pointer without naming them, so nothing is read or dereferenced and a null pointer in
// any position has no effect.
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

// The relation entry points keep the same unnamed parameter shape. A built one, as in
// relations.cpp, hands *need(Obj) and a constant spec table to FillUnitRelation,
// FillRefreshRelation or FillWriteAsOne, while these pass nothing on.
void UnitRelation_sensor1_measurement_relation(IDDKernel*, IComponentModel*, IUnitRelation**) {}
void UnitRelation_sensor_1_trim_relation(IDDKernel*, IComponentModel*, IUnitRelation**) {}
void UnitRelation_ambient_temp_relation(IDDKernel*, IComponentModel*, IUnitRelation**) {}

// Refresh relation specs list the variables read again first and the trigger variables second. For
// sensor_1_connection_relation the triggers are sensor_1_connection and sensor_1_type; for
// write_protect_relation the only trigger is write_protect_enable.
void RefreshRelation_sensor_1_connection_relation(IDDKernel*, IComponentModel*, IRefreshRelation**) {}
void RefreshRelation_write_protect_relation(IDDKernel*, IComponentModel*, IRefreshRelation**) {}

// The write-as-one relation sensor_connect_1 names sensor_1_type and sensor_1_connection, the same
// two variables that trigger the sensor 1 connection refresh.
void WriteAsOne_sensor_connect_1(IDDKernel*, IComponentModel*, IWriteAsOneRelation**) {}

}  // namespace zrk
