// The builders of the big standard code tables: units_code,
// transfer_function_code, material_code, alarm_selection_code, write_protect_code and
// company_identification_code. Each is the code-table frame (type, then
// CLASS_LOCAL) over the rows transcribed in the *_rows.cpp files of this directory, written and
// checked there; every table's largest value is its common row 253.

#include "items/tables/code_tables.h"
#include "items/variable.h"

namespace zrk {

void VarAttrs_units_code(IDDKernel* Kernel, IComponentModel* ComponentModel, IVarAttrs** Obj) {
    PlayVariable(tables::kUnitsCodeVariable, Kernel, ComponentModel, Obj);
}

void VarAttrs_transfer_function_code(IDDKernel* Kernel, IComponentModel* ComponentModel, IVarAttrs** Obj) {
    PlayVariable(tables::kTransferFunctionCodeVariable, Kernel, ComponentModel, Obj);
}

void VarAttrs_material_code(IDDKernel* Kernel, IComponentModel* ComponentModel, IVarAttrs** Obj) {
    PlayVariable(tables::kMaterialCodeVariable, Kernel, ComponentModel, Obj);
}

void VarAttrs_alarm_selection_code(IDDKernel* Kernel, IComponentModel* ComponentModel, IVarAttrs** Obj) {
    PlayVariable(tables::kAlarmSelectionCodeVariable, Kernel, ComponentModel, Obj);
}

void VarAttrs_write_protect_code(IDDKernel* Kernel, IComponentModel* ComponentModel, IVarAttrs** Obj) {
    PlayVariable(tables::kWriteProtectCodeVariable, Kernel, ComponentModel, Obj);
}

void VarAttrs_company_identification_code(IDDKernel* Kernel, IComponentModel* ComponentModel, IVarAttrs** Obj) {
    PlayVariable(tables::kCompanyIdentificationCodeVariable, Kernel, ComponentModel, Obj);
}

}  // namespace zrk
