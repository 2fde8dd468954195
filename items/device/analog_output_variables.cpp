// The analog output: its current in mA, its alarm type and the percent of range.

#include "frame/catalogue.h"
#include "items/device/device_texts.h"
#include "items/variable.h"

namespace zrk {
namespace {

using namespace device_texts;

// A read-write float, shown with the 3.2f format and edited with 7.4f. Each text field holds one
// untagged segment followed by |fr|, |de| and |kt| segments.
constexpr VarSpec kAnalogOutputValue{
    .order = {Block::Help, Block::Label, Block::Unit, Block::Type, Block::Classes, Block::Handling},
    .help = L"Analog Output- Measurable physical output which changes with respect to time, without user "
        L"intervention.|fr|Sortie analogique- Grandeur physique de sortie mesurable qui varie avec le "
        L"temps sans intervention de l'utilisateur.|de|Analogausgang- Meßbare physikalische Ausgangsgröße, "
        L"die sich ohne Eingriff des Anwenders mit der Zeit ändert.|kt|anarogu syuturyoku - yu-za-no "
        L"sousanasini zikanntotomoni hennkasuru sokuteikanouna butsuriteki syuturyoku desu.",
    .label = kAnalogOutputLabel,
    .unit = L"mA",
    .classes = {CLASS_ANALOG_OUTPUT, CLASS_DYNAMIC},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.2f"), Edit(L"7.4f")}},
};

// The row values are 0 and 1, and each row's third field is empty.
constexpr EnumRow kAlarmTypes[] = {
    {0, L"Hi|fr|Haut|de|Hoch", L""},
    {1, L"Lo|fr|Bas|de|Tief", L""},
};

// A read-only enumeration over kAlarmTypes. largest is 1, the highest value listed there, and the
// label has no translated segments.
constexpr VarSpec kAlarmSelect{
    .order = {Block::Help, Block::Label, Block::Type, Block::Classes, Block::Handling},
    .help = kAlarmTypeHelp,
    .label = L"AO alrm typ",
    .classes = {CLASS_ANALOG_OUTPUT},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 1, .rows = kAlarmTypes}},
};

// Read-only like the alarm select. Unlike kAnalogOutputValue it has a Display step and no Edit
// step, and its order puts Type before Unit.
constexpr VarSpec kInputPercentRange{
    .order = {Block::Help, Block::Label, Block::Type, Block::Unit, Block::Classes, Block::Handling},
    .help = kPercentRangeHelp,
    .label = kPercentRangeLabel,
    .unit = L"%|kt|%",
    .classes = {CLASS_FLAG_2, CLASS_DYNAMIC},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.2f")}},
};

}  // namespace

// These are the names other files reach as var::ma_analog_output_1_value and so on, for instance
// the measurement collections in collections.cpp.
ZRK_VARIABLE(ma_analog_output_1_value, kAnalogOutputValue)
ZRK_VARIABLE(ma_analog_output_1_alarm_select, kAlarmSelect)
ZRK_VARIABLE(input_percent_range, kInputPercentRange)

}  // namespace zrk
