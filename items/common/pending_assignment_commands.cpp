// Variable-assignment, burst and transmitter-variable commands not yet built.
// Until an item's builder is written, its entry point leaves the object as it was handed in.

#include "frame/catalogue.h"

namespace zrk {

void CmdAttrs_read_transmitter_variable_assignments(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_transmitter_variable_assignments(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_transmitter_variable_units(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_transmitter_variable_information(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_transmitter_variable_damping_value(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_transmitter_variable_sensor_serial_number(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_burst_command_number(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_burst_mode_control(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_all_dynamic_variables(IDDKernel*, IComponentModel*, ICmdAttrs**) {}

}  // namespace zrk
