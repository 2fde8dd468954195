#pragma once
// Row lists of the standard code tables, in the order in which the description lists them.

#include "items/enum_rows.h"

namespace tables {
extern const EnumRows kUnitsCode;
extern const EnumRows kTransferFunctionCode;
extern const EnumRows kMaterialCode;
extern const EnumRows kAlarmSelectionCode;
extern const EnumRows kWriteProtectCode;
extern const EnumRows kCompanyIdentificationCode;
}  // namespace tables
