// The code tables: unique_device_type_code and the four model-code tables of the
// maker's brands. Each is the code-table frame (type, then CLASS_LOCAL) played over its rows. The
// model names are invented ones; row 24 of brevolant_model_code is this device's own model, which device_type
// copies.

#include "frame/catalogue.h"
#include "items/tables/common_rows.h"
#include "items/variable.h"

namespace zrk {
namespace {

// The table has three rows only, with 254 above the Spcl row, so the table's largest, passed to
// CodeTable below, is 254 rather than 253.
constexpr EnumRow kUniqueDeviceTypeCodeRows[] = {
    {0, L"ASCII Term|fr|Term ASCII|kt|.b.ASCII Term.e.", L""},
    {253, tables::kSpecial, L""},
    {254, L"Expansion|fr|Expansion|de|Expansion|kt|kakutyou", L""},
};

// The values skip 7 to 10 and 43 to 44, so the rows are ordered by value but are not contiguous.
// device_type reads row 24 for its one enumerator text, so that row has to keep value 24.
constexpr EnumRow kBrevolantModelCodeRows[] = {
    {1, L"X101|fr|X101|de|X101|kt|.b.X101.e.", L""},
    {2, L"X102|fr|X102|de|X102|kt|.b.X102.e.", L""},
    {3, L"X103|fr|X103|de|X103|kt|.b.X103.e.", L""},
    {4, L"X104|fr|X104|de|X104|kt|.b.X104.e.", L""},
    {5, L"X105|fr|X105|de|X105|kt|.b.X105.e.", L""},
    {6, L"X106|fr|X106|de|X106|kt|.b.X106.e.", L""},
    {11, L"X111|fr|X111|de|X111|kt|.b.X111.e.", L""},
    {12, L"X112|fr|X112|de|X112|kt|.b.X112.e.", L""},
    {13, L"X113|fr|X113|de|X113|kt|.b.X113.e.", L""},
    {14, L"X114|fr|X114|de|X114|kt|.b.X114.e.", L""},
    {15, L"X115|fr|X115|de|X115|kt|.b.X115.e.", L""},
    {16, L"X116|fr|X116|de|X116|kt|.b.X116.e.", L""},
    {17, L"X117|fr|X117|de|X117|kt|.b.X117.e.", L""},
    {18, L"X118|fr|X118|de|X118|kt|.b.X118.e.", L""},
    {19, L"X119|kt|.b.X119.e.", L""},
    {20, L"X120|kt|.b.X120.e.", L""},
    {21, L"X121|kt|.b.X121.e.", L""},
    {22, L"X122|kt|.b.X122.e.", L""},
    {23, L"X123|kt|.b.X123.e.", L""},
    {24, L"X52|fr|X52|de|X52|kt|.b.X52.e.", L""},
    {25, L"X125|kt|.b.X125.e.", L""},
    {26, L"X126|kt|.b.X126.e.", L""},
    {27, L"X127", L""},
    {28, L"X128", L""},
    {29, L"X129", L""},
    {30, L"X130", L""},
    {31, L"X131", L""},
    {32, L"X132", L""},
    {33, L"X133", L""},
    {34, L"X134", L""},
    {35, L"X135", L""},
    {36, L"X136", L""},
    {37, L"X137", L""},
    {38, L"X138", L""},
    {39, L"X139", L""},
    {40, L"X140", L""},
    {41, L"X141", L""},
    {42, L"X142", L""},
    {45, L"X145", L""},
};

// The values run from 6 to 81 with gaps, and 81 is both the last row and the table's largest.
constexpr EnumRow kBrevolantAnalyticalModelCodeRows[] = {
    {6, L"XA6|fr|XA6|de|XA6|kt|.b.XA6.e.", L""},
    {7, L"XA7|fr|XA7|de|XA7|kt|.b.XA7.e.", L""},
    {10, L"XA10|fr|XA10|de|XA10|kt|.b.XA10.e.", L""},
    {11, L"XA11|fr|XA11|de|XA11|kt|.b.XA11.e.", L""},
    {20, L"XA20|kt|.b.XA20.e.", L""},
    {21, L"XA21|kt|.b.XA21.e.", L""},
    {80, L"XA80|kt|.b.XA80.e.", L""},
    {81, L"XA81", L""},
};

constexpr EnumRow kLundorModelCodeRows[] = {
    {8, L"L80|fr|L80|de|L80|kt|.b.L80.e.", L""},
    {9, L"L90|fr|L90|de|L90|kt|.b.L90.e.", L""},
    {15, L"L150|kt|.b.L150.e.", L""},
};

// The rows are 7, 20, 21 and 30; only the first two carry |fr| and |de| sections.
constexpr EnumRow kTarvishModelCodeRows[] = {
    {7, L"T70|fr|T70|de|T70|kt|.b.T70.e.", L""},
    {20, L"T200|fr|T200|de|T200|kt|.b.T200.e.", L""},
    {21, L"T210", L""},
    {30, L"T300", L""},
};

// Each first argument is the table's largest value and matches its highest row: 254 here, then 45,
// 81, 15 and 30. A row added above that value needs the number raised too.
constexpr VarSpec kUniqueDeviceTypeCode = CodeTable(254, kUniqueDeviceTypeCodeRows);
constexpr VarSpec kBrevolantModelCode = CodeTable(45, kBrevolantModelCodeRows);
constexpr VarSpec kBrevolantAnalyticalModelCode = CodeTable(81, kBrevolantAnalyticalModelCodeRows);
constexpr VarSpec kLundorModelCode = CodeTable(15, kLundorModelCodeRows);
constexpr VarSpec kTarvishModelCode = CodeTable(30, kTarvishModelCodeRows);

}  // namespace

// These names match the five model-code entry points in pending.cpp, and brevolant_model_code is
// the name device_type gives as its source.
ZRK_VARIABLE(unique_device_type_code, kUniqueDeviceTypeCode)
ZRK_VARIABLE(brevolant_model_code, kBrevolantModelCode)
ZRK_VARIABLE(brevolant_analytical_model_code, kBrevolantAnalyticalModelCode)
ZRK_VARIABLE(lundor_model_code, kLundorModelCode)
ZRK_VARIABLE(tarvish_model_code, kTarvishModelCode)

}  // namespace zrk
