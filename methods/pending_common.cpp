// Common-practice method attributes and bodies not yet built.
// Until an item's builder is written, its entry point leaves the object as it was handed in.

#include "frame/catalogue.h"

namespace zrk {


void MethodBody_dac_trim(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}
void MethodBody_loop_test(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}
void MethodBody_leave_fixed_current_mode(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}
void MethodBody_scaled_dac_trim(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}
void MethodBody_applied_rerange(IDDKernel*, IComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*) {}

}  // namespace zrk
