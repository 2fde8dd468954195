// Standard code tables and identification variables not yet built.
// Until an item's builder is written, its entry point leaves the object as it was handed in.

#include "frame/catalogue.h"

namespace zrk {

// Each entry point ignores its kernel, component model and out-pointer, so the IVarAttrs* the
// caller passes through the last parameter comes back unchanged, null or not. The parameters are
// left unnamed, which keeps the empty bodies free of unused-parameter warnings. This first group
// of five carries the names of the tables in model_codes.cpp.
void VarAttrs_unique_device_type_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_brevolant_model_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_brevolant_analytical_model_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_lundor_model_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_tarvish_model_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
// The next six carry the names of the tables declared in items/tables/code_tables.h.
void VarAttrs_units_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_transfer_function_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_material_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_alarm_selection_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_write_protect_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_company_identification_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
// These five carry the names of the tables in small_code_tables.cpp.
void VarAttrs_burst_mode_control_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_physical_signaling_codes(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_flag_assignment(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_operating_mode_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_analog_output_numbers_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_response_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_comm_status(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_device_status(IDDKernel*, IComponentModel*, IVarAttrs**) {}
// The last ten match the identity variables in identity_variables.cpp, one each.
void VarAttrs_manufacturer_id(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_device_type(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_request_preambles(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_universal_revision(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_transmitter_revision(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_software_revision(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_hardware_revision(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_physical_signaling_code(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_device_flags(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_device_id(IDDKernel*, IComponentModel*, IVarAttrs**) {}

}  // namespace zrk
