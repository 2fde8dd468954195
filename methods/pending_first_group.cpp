// Device methods of the first group not yet built.
// Until an item's builder is written, its entry point leaves the object as it was handed in.

#include "frame/catalogue.h"

namespace zrk {

void MethodAttrs_self_test(IDDKernel*, IComponentModel*, IMethodAttrs**) {}
void MethodAttrs_master_reset(IDDKernel*, IComponentModel*, IMethodAttrs**) {}
void MethodAttrs_AM_read_active_calibrator_mode(IDDKernel*, IComponentModel*, IMethodAttrs**) {}
void MethodAttrs_AM_turn_off_calibrator_mode(IDDKernel*, IComponentModel*, IMethodAttrs**) {}
void MethodAttrs_METHOD_sensor_1_input_trim(IDDKernel*, IComponentModel*, IMethodAttrs**) {}

void MethodBody_self_test(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}
void MethodBody_master_reset(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}
void MethodBody_AM_read_active_calibrator_mode(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}
void MethodBody_AM_turn_off_calibrator_mode(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}
void MethodBody_METHOD_sensor_1_input_trim(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}

}  // namespace zrk
