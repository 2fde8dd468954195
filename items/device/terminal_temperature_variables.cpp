// The terminal (electronics) temperature and the not-used measurement. The terminal unit list
// copies its texts from units_code at every build and names the notice method as its edit action.

#include "frame/catalogue.h"
#include "items/common/index_block.h"
#include "items/device/device_texts.h"
#include "items/variable.h"

namespace zrk {
namespace {

using namespace device_texts;

// The row carries its own description, so it never reads a source table and kNotUsedUnits needs no
// .source.
constexpr EnumRow kNotUsedUnitRow[] = {{250, kNotUsed, L""}};

// Read-only unit list of the not-used measurement: one enumerator, 250, which is also its largest
// value.
constexpr VarSpec kNotUsedUnits{
    .order = kUsual,
    .help = L"NA",
    .label = L"numdu",
    .classes = {CLASS_FLAG_2, CLASS_FLAG_11},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 250, .rows = kNotUsedUnitRow}},
};

// Dynamic and read-only, with a display format only.
constexpr VarSpec kNotUsedValue{
    .order = kUsual,
    .help = L"NA",
    .label = L"numdv",
    .classes = {CLASS_FLAG_2, CLASS_DYNAMIC},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.2f")}},
};

// degC, degF, degR, Kelvin: texts from units_code.
constexpr EnumRow kTemperatureUnits[] = {
    {32, nullptr, L""},
    {33, nullptr, L""},
    {34, nullptr, L""},
    {35, nullptr, L""},
};

// Every row has a nullptr description, so each build copies the texts of codes 32 to 35 from
// units_code. The largest value, 35, is the highest of those rows. Changing the units calls
// give_unit_notice as the edit action.
constexpr VarSpec kTerminalDigitalUnits{
    .order = {Block::Help, Block::Label, Block::Type, Block::Classes, Block::Handling, Block::EditActions},
    .help = kDigitalUnitsHelp,
    .label = L"Termnl Units",
    .classes = {CLASS_FLAG_2, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_ENUMERATED,
             .size = 1,
             .enums = {.largest = 35, .rows = kTemperatureUnits, .source = var::units_code}},
    .editActions = [](VarBuild& b) { SetEditActionMethod(b.obj(), methods::give_unit_notice); },
};

// The live terminal reading is CLASS_DYNAMIC and read-only, like the not-used value above.
constexpr VarSpec kTerminalDigitalValue{
    .order = kUsual,
    .help = L"Terminal Temperature (or ambient temperature), is used for CJC and general temperature "
        L"compensation.",
    .label = L"Termnl",
    .classes = {CLASS_FLAG_2, CLASS_DYNAMIC},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.2f")}},
};

constexpr VarSpec kTerminalUpperRangeValue{
    .order = kUsual,
    .help = kUpperRangeValueHelp,
    .label = L"Termnl URV",
    .classes = {CLASS_FLAG_2, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.2f"), Edit(L"9.4f")}},
};

// Same shape as the upper range value; only the label and help differ.
constexpr VarSpec kTerminalLowerRangeValue{
    .order = kUsual,
    .help = kLowerRangeValueHelp,
    .label = L"Termnl LRV",
    .classes = {CLASS_FLAG_2, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.2f"), Edit(L"9.4f")}},
};

// The sensor limits are read-only and, unlike the range values, carry CLASS_FLAG_0 without
// CLASS_FLAG_11.
constexpr VarSpec kTerminalUpperSensorLimit{
    .order = kUsual,
    .help = kUpperSensorLimitHelp,
    .label = L"Termnl USL",
    .classes = {CLASS_FLAG_0},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.2f")}},
};

// The one variable of the measurement whose handling comes before its classes.
constexpr VarSpec kTerminalLowerSensorLimit{
    .order = {Block::Help, Block::Label, Block::Type, Block::Handling, Block::Classes},
    .help = kLowerSensorLimitHelp,
    .label = L"Termnl LSL",
    .classes = {CLASS_FLAG_0},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.2f")}},
};

// Min(0.01) gives the span a lower bound above zero.
constexpr VarSpec kTerminalMinimumSpan{
    .order = kUsual,
    .help = kMinimumSpanHelp,
    .label = L"Termnl min span",
    .classes = {CLASS_FLAG_0, CLASS_FLAG_11},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.2f"), Min(0.01)}},
};

// Read-only with Min(0) and a seconds unit placed after Type. The help text states that the
// damping is fixed, and no edit format is given.
constexpr VarSpec kTerminalDampingValue{
    .order = {Block::Help, Block::Label, Block::Type, Block::Unit, Block::Classes, Block::Handling},
    .help = L"Terminal temperature damping is fixed at 0.0 seconds.  It can not be changed.",
    .label = L"Termnl Damp",
    .unit = L"s",
    .classes = {CLASS_DEVICE},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.1f"), Min(0)}},
};

// Unsigned integer of size 3, shown with the 1u format; read-only and in CLASS_DEVICE like the
// damping value.
constexpr VarSpec kTerminalSerialNumber{
    .order = kUsual,
    .help = kSensorSerialNumberHelp,
    .label = L"TermT S/N  NA",
    .classes = {CLASS_DEVICE},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_UNSIGNED_INTEGER, .size = 3, .steps = {Display(L"1u")}},
};

}  // namespace

// Each line pairs a catalogue name with its spec; the electronics_temperature names take the
// Terminal specs.
ZRK_VARIABLE(not_used_measurement_digital_units, kNotUsedUnits)
ZRK_VARIABLE(not_used_measurement_digital_value, kNotUsedValue)
ZRK_VARIABLE(electronics_temperature_digital_units, kTerminalDigitalUnits)
ZRK_VARIABLE(electronics_temperature_digital_value, kTerminalDigitalValue)
ZRK_VARIABLE(electronics_temperature_upper_range_value, kTerminalUpperRangeValue)
ZRK_VARIABLE(electronics_temperature_lower_range_value, kTerminalLowerRangeValue)
ZRK_VARIABLE(electronics_temperature_upper_sensor_limit, kTerminalUpperSensorLimit)
ZRK_VARIABLE(electronics_temperature_lower_sensor_limit, kTerminalLowerSensorLimit)
ZRK_VARIABLE(electronics_temperature_minimum_span, kTerminalMinimumSpan)
ZRK_VARIABLE(electronics_temperature_damping_value, kTerminalDampingValue)
ZRK_VARIABLE(electronics_temperature_serial_number, kTerminalSerialNumber)

}  // namespace zrk
