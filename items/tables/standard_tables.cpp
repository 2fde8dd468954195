// The builders of the big standard code tables: units_code,
// transfer_function_code, material_code, alarm_selection_code, write_protect_code and
// company_identification_code. Each is the code-table frame (type, then
// CLASS_LOCAL) over the rows transcribed in the *_rows.cpp files of this directory; every table's
// largest value is its common row 253.

#include "items/tables/code_tables.h"
#include "items/variable.h"

namespace zrk {

void VarAttrs_units_code(IDDKernel* Kernel, IComponentModel* ComponentModel, IVarAttrs** Obj) {
    PlayVariable(CodeTable(253, tables::kUnitsCode), Kernel, ComponentModel, Obj);
}

void VarAttrs_transfer_function_code(IDDKernel* Kernel, IComponentModel* ComponentModel, IVarAttrs** Obj) {
    PlayVariable(CodeTable(253, tables::kTransferFunctionCode), Kernel, ComponentModel, Obj);
}

void VarAttrs_material_code(IDDKernel* Kernel, IComponentModel* ComponentModel, IVarAttrs** Obj) {
    PlayVariable(CodeTable(253, tables::kMaterialCode), Kernel, ComponentModel, Obj);
}

void VarAttrs_alarm_selection_code(IDDKernel* Kernel, IComponentModel* ComponentModel, IVarAttrs** Obj) {
    PlayVariable(CodeTable(253, tables::kAlarmSelectionCode), Kernel, ComponentModel, Obj);
}

void VarAttrs_write_protect_code(IDDKernel* Kernel, IComponentModel* ComponentModel, IVarAttrs** Obj) {
    PlayVariable(CodeTable(253, tables::kWriteProtectCode), Kernel, ComponentModel, Obj);
}

void VarAttrs_company_identification_code(IDDKernel* Kernel, IComponentModel* ComponentModel, IVarAttrs** Obj) {
    PlayVariable(CodeTable(253, tables::kCompanyIdentificationCode), Kernel, ComponentModel, Obj);
}

}  // namespace zrk
