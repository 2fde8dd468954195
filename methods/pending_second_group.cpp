// Device methods of the second group not yet built.
// Until an item's builder is written, its entry point leaves the object as it was handed in.

#include "frame/catalogue.h"

namespace zrk {

// Each attribute entry point does nothing: *Obj gets neither help nor label, and none of the
// pointers is read.
void MethodAttrs_METHOD_sensor_1_trim_factory(IDDKernel*, IComponentModel*, IMethodAttrs**) {}
void MethodAttrs_AM_snsr_1_trim(IDDKernel*, IComponentModel*, IMethodAttrs**) {}
void MethodAttrs_AM_snsr_1_config(IDDKernel*, IComponentModel*, IMethodAttrs**) {}
void MethodAttrs_METHOD_sensor_1_type_conn(IDDKernel*, IComponentModel*, IMethodAttrs**) {}
void MethodAttrs_auto_loop_msg(IDDKernel*, IComponentModel*, IMethodAttrs**) {}
void MethodAttrs_give_unit_notice(IDDKernel*, IComponentModel*, IMethodAttrs**) {}
void MethodAttrs_METHOD_change_sensor_units(IDDKernel*, IComponentModel*, IMethodAttrs**) {}
// The parameters are unnamed, so no unused-parameter warnings arise for them.
void MethodAttrs_METHOD_sensor_1_calvandu_disp(IDDKernel*, IComponentModel*, IMethodAttrs**) {}
void MethodAttrs_AM_re_read_mapping(IDDKernel*, IComponentModel*, IMethodAttrs**) {}
void MethodAttrs_METHOD_variable_remapping(IDDKernel*, IComponentModel*, IMethodAttrs**) {}

// Each body returns at once: it sends no command, shows no prompt, and leaves *Name, *Obj and
// *InAbort as handed in.
void MethodBody_METHOD_sensor_1_trim_factory(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}
void MethodBody_AM_snsr_1_trim(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}
void MethodBody_AM_snsr_1_config(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}
void MethodBody_METHOD_sensor_1_type_conn(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}
void MethodBody_auto_loop_msg(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}
void MethodBody_give_unit_notice(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}
void MethodBody_METHOD_change_sensor_units(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}
void MethodBody_METHOD_sensor_1_calvandu_disp(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}
void MethodBody_AM_re_read_mapping(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}
// Like every entry point here, it returns control to the host with no effect on the device or on
// the objects passed in.
void MethodBody_METHOD_variable_remapping(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}

}  // namespace zrk
