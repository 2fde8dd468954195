// The small code tables: burst_mode_control_code, physical_signaling_codes,
// flag_assignment, operating_mode_code and analog_output_numbers_code, each the code-table frame
// (type, then CLASS_LOCAL) over its rows. physical_signaling_codes, flag_assignment and
// burst_mode_control_code are also sources of copied enumerator texts.

#include "frame/catalogue.h"
#include "items/tables/common_rows.h"
#include "items/variable.h"

namespace zrk {
namespace {

using namespace tables;

// The table has two real codes, 0 and 1, then the four common rows 250 to 253. Its largest is
// therefore 253, and 2 through 249 have no row.
constexpr EnumRow kBurstModeControlCodeRows[] = {
    {0, L"Off|fr|Arrêt|de|Aus|kt|.b.Off.e.", L""},
    {1, L"On|fr|Marche|de|Ein|kt|.b.On.e.", L""},
    {250, kNotUsed, L""},
    {251, kNone, L""},
    {252, kUnknown, L""},
    {253, kSpecial, L""},
};

// The rows are 0 to 3 and 6, with 4 and 5 absent, and row 3 is the only one with help. Row 0 is
// the text that physical_signaling_code copies as its single enumerator.
constexpr EnumRow kPhysicalSignalingCodesRows[] = {
    {0, L"Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu", L""},
    {1, L"Bell 202 voltage|fr|Tension Bell 202|de|Bell 202 Spannung|kt|.b.Bell 202 .e.dennatu", L""},
    {2, L"RS-485|fr|RS 485|kt|.b.RS-485.e.", L""},
    {3, L"RS-232|fr|RS 232|de|RS-232|kt|.b.RS-232.e.",
     L"Standards designation.|fr|Désignation standard.|de|Standard Schnittstelle.|kt|hyouzyunn meisyou"},
    {6, kSpecial, L""},
};

// The values are the bit weights 1, 2 and 4, not consecutive codes, because device_flags copies
// each row's text into the bit of the same value.
constexpr EnumRow kFlagAssignmentRows[] = {
    {1, L"Multisnsr dev|fr|App multicapteur|de|Mehrsensorengerät|kt|marutisennsa- debaisu",
     L"Multi Sensor Field Device|fr|Instrument multicapteur|de|Mehrfachsensor Feldgerät|kt|marutisennsa- "
     L"fwi-rudodebaisu"},
    {2, L"Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM Steuerung "
        L"benöt.|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto",
     L""},
    {4, L"Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums.|kt|purotokoru buriltuzi debaisu", L""},
};

// There is only 0 before the common rows, so the largest is 253, as in the burst table.
constexpr EnumRow kOperatingModeCodeRows[] = {
    {0, L"Normal|fr|Normal|kt|no-maru", L""},
    {250, kNotUsed, L""},
    {251, kNone, L""},
    {252, kUnknown, L""},
    {253, kSpecial, L""},
};

// The outputs run 1 to 4 with no row for 0, and each row has an expanded help.
constexpr EnumRow kAnalogOutputNumbersCodeRows[] = {
    {1, L"AO1|fr|Sortie ana 1|de|Analogausgang 1|kt|.b.AO1.e.",
     L"Analog Output 1|fr|Sortie analogique 1|de|Analogausgang 1|kt|anarogusyuturyoku 1"},
    {2, L"AO2|fr|Sortie ana 2|de|Analogausgang 2|kt|.b.AO2.e.",
     L"Analog Output 2|fr|Sortie analogique 2|de|Analogausgang 2|kt|anarogusyuturyoku 2"},
    {3, L"AO3|fr|Sortie ana 3|de|Analogausgang 3|kt|.b.AO3.e.",
     L"Analog Output 3|fr|Sortie analogique 3|de|Analogausgang 3|kt|anarogusyuturyoku 3"},
    {4, L"AO4|fr|Sortie ana 4|de|Analogausgang 4|kt|.b.AO4.e.",
     L"Analog Output 4|fr|Sortie analogique 4|de|Analogausgang 4|kt|anarogusyuturyoku 4"},
};

// Each largest equals the highest row value: 253 for both tables that end in the common rows, and
// 6, 4 and 4 for the others.
constexpr VarSpec kBurstModeControlCode = CodeTable(253, kBurstModeControlCodeRows);
constexpr VarSpec kPhysicalSignalingCodes = CodeTable(6, kPhysicalSignalingCodesRows);
constexpr VarSpec kFlagAssignment = CodeTable(4, kFlagAssignmentRows);
constexpr VarSpec kOperatingModeCode = CodeTable(253, kOperatingModeCodeRows);
constexpr VarSpec kAnalogOutputNumbersCode = CodeTable(4, kAnalogOutputNumbersCodeRows);

}  // namespace

// These names match five entry points in pending.cpp, starting with burst_mode_control_code.
// physical_signaling_codes and flag_assignment are the sources named in identity_variables.cpp.
ZRK_VARIABLE(burst_mode_control_code, kBurstModeControlCode)
ZRK_VARIABLE(physical_signaling_codes, kPhysicalSignalingCodes)
ZRK_VARIABLE(flag_assignment, kFlagAssignment)
ZRK_VARIABLE(operating_mode_code, kOperatingModeCode)
ZRK_VARIABLE(analog_output_numbers_code, kAnalogOutputNumbersCode)

}  // namespace zrk
