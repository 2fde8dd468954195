// Universal command set and identity variables not yet built.
// Until an item's builder is written, its entry point leaves the object as it was handed in.

#include "frame/catalogue.h"

namespace zrk {

// Each body ignores all three arguments and returns without writing through the last one. The
// caller gets back whatever pointer it passed, null included, so it cannot count on a filled
// object. The variables appear in the same order as in identity_variables.cpp.
void VarAttrs_polling_address(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_tag(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_message(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_descriptor(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_date(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_write_protect(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_private_label_distributor(IDDKernel*, IComponentModel*, IVarAttrs**) {}
void VarAttrs_final_assembly_number(IDDKernel*, IComponentModel*, IVarAttrs**) {}

// The command entry points follow the same pattern for ICmdAttrs. They are listed in
// command-number order: 0, 1, 2, 3, 6, 11, 12, 13, 14, 15, 16, 17, 18, 19.
void CmdAttrs_read_unique_identifier(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_pv(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_pv_current_and_percent_range(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_dynamic_variables_and_pv_current(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_polling_address(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_unique_identifier_with_tag(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_message(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_tag_descriptor_date(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_pv_sensor_info(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_pv_output_info(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_read_final_assembly_number(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_message(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_tag_descriptor_date(IDDKernel*, IComponentModel*, ICmdAttrs**) {}
void CmdAttrs_write_final_assembly_number(IDDKernel*, IComponentModel*, ICmdAttrs**) {}

}  // namespace zrk
