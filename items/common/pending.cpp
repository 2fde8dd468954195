// Common-practice variables and commands not yet built.
// Until an item's builder is written, its entry point leaves the object as it was handed in.

#include "frame/catalogue.h"

namespace zrk {

// The parameters are unnamed, so nothing is read or written. The object behind the IVarAttrs** is
// left as received, and with a void return the caller sees no failure.
void VarAttrs_xmtr_specific_status_0(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_xmtr_specific_status_1(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_xmtr_specific_status_2(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_xmtr_specific_status_3(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_xmtr_specific_status_4(IDDKernel*, IComponentModel*, IVarAttrs**) {}
// The four dynamic-variable codes and five transmitter-variable codes each have an entry point
// here with the same do-nothing body as the status variables.
void VarAttrs_primary_variable_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_secondary_variable_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_tertiary_variable_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_fourth_variable_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_transmitter_variable_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_transmitter_variable_code_1(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_transmitter_variable_code_2(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_transmitter_variable_code_3(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_transmitter_variable_code_4(IDDKernel*, IComponentModel*, IVarAttrs**) {}
// The burst variables follow the same pattern: kernel, component model and object pointer are all
// ignored.
void VarAttrs_burst_command_number(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_burst_mode_select(IDDKernel*, IComponentModel*, IVarAttrs**) {}
// Command entry points take an ICmdAttrs** instead of an IVarAttrs**. Otherwise they are likewise
// empty, so the command object is returned untouched.
void CmdAttrs_read_transmitter_variables(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_pv_damping_value(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_pv_range_values(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_set_pv_upper_range_value(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_set_pv_lower_range_value(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_reset_configuration_change_flag(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
// The output commands 40 to 49 also appear here as empty entry points.
void CmdAttrs_enter_exit_fixed_pv_current_mode(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_perform_transmitter_self_test(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_perform_master_reset(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_pv_units(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_trim_pv_current_dac_zero(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_trim_pv_current_dac_gain(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_additional_transmitter_status(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_pv_sensor_serial_number(IDDKernel*, IComponentModel*, ICmdAttrs**) {}

}  // namespace zrk
