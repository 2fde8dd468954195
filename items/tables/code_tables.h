#pragma once
// Row lists of the standard code tables, in the order in which the description lists them, and
// each table's variable (the code-table frame over its rows, largest value 253), checked where the
// rows are written.

#include "items/enum_rows.h"
#include "items/variable.h"

namespace zrk::tables {
extern const EnumRows kUnitsCode;
extern const EnumRows kTransferFunctionCode;
extern const EnumRows kMaterialCode;
extern const EnumRows kAlarmSelectionCode;
extern const EnumRows kWriteProtectCode;
extern const EnumRows kCompanyIdentificationCode;

extern const zrk::Checked<zrk::VarSpec> kUnitsCodeVariable;
extern const zrk::Checked<zrk::VarSpec> kTransferFunctionCodeVariable;
extern const zrk::Checked<zrk::VarSpec> kMaterialCodeVariable;
extern const zrk::Checked<zrk::VarSpec> kAlarmSelectionCodeVariable;
extern const zrk::Checked<zrk::VarSpec> kWriteProtectCodeVariable;
extern const zrk::Checked<zrk::VarSpec> kCompanyIdentificationCodeVariable;
}  // namespace zrk::tables
