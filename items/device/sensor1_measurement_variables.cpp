// The measurement of sensor 1: digital value, range values, sensor limits, minimum span, damping
// and serial number. Their unit is sensor1_digital_units (through the unit relation), except the
// damping value's constant "s".

#include "frame/catalogue.h"
#include "items/device/device_texts.h"
#include "items/variable.h"

namespace zrk {
namespace {

using namespace device_texts;

// Read-only and in CLASS_DYNAMIC. Its label is the shared kSensor1 text rather than a literal, and
// like every spec here it takes its help from device_texts.
constexpr VarSpec kDigitalValue{
    .order = kUsual,
    .help = kDigitalValueHelp,
    .label = kSensor1,
    .classes = {CLASS_FLAG_2, CLASS_DYNAMIC},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.2f")}},
};

// Besides the damping value and serial number, the two range values are the only specs here that
// allow writing. They display with two decimals ("3.2f") but edit with four in a ten-wide field
// ("10.4f").
constexpr VarSpec kUpperRangeValue{
    .order = kUsual,
    .help = kUpperRangeValueHelp,
    .label = L"Snsr Upr Rng",
    .classes = {CLASS_FLAG_2, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.2f"), Edit(L"10.4f")}},
};

constexpr VarSpec kLowerRangeValue{
    .order = kUsual,
    .help = kLowerRangeValueHelp,
    .label = L"Snsr Lor Rng",
    .classes = {CLASS_FLAG_2, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.2f"), Edit(L"10.4f")}},
};

// The label carries its language variants inline, each after a |code| tag, with the untagged text
// first.
constexpr VarSpec kUpperSensorLimit{
    .order = kUsual,
    .help = kUpperSensorLimitHelp,
    .label = L"Snsr1 USL|fr|MaxG capteur 1|de|Sens1 ob.Meßb.gr|kt|sennsa-1 .b.USL.e.",
    .classes = {CLASS_FLAG_0, CLASS_FLAG_11},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.2f")}},
};

constexpr VarSpec kLowerSensorLimit{
    .order = kUsual,
    .help = kLowerSensorLimitHelp,
    .label = L"Snsr1 LSL|fr|MinG capteur 1|de|Sens1 unt.Meßb.g|kt|sennsa-1 .b.LSL.e.",
    .classes = {CLASS_FLAG_0, CLASS_FLAG_11},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.2f")}},
};

// Min(0.01) keeps the minimum span above zero.
constexpr VarSpec kMinimumSpan{
    .order = kUsual,
    .help = kMinimumSpanHelp,
    .label = L"Snsr Min Span",
    .classes = {CLASS_FLAG_0, CLASS_FLAG_11},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.2f"), Min(0.01)}},
};

// Only this spec sets .unit, and only it spells out an order, one that includes Block::Unit.
// Values are bounded to 0 through 32, and the "4.1f" edit format fits the largest, 32.0, in
// exactly four characters.
constexpr VarSpec kDampingValue{
    .order = {Block::Help, Block::Label, Block::Type, Block::Unit, Block::Classes, Block::Handling},
    .help = kDampingValueHelp,
    .label = L"Snsr damp",
    .unit = L"s",
    .classes = {CLASS_FLAG_2, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.1f"), Edit(L"4.1f"), Min(0), Max(32)}},
};

// 16777215 equals 2^24 - 1, the largest unsigned value in three bytes, alongside .size = 3. It has
// eight digits, as many as the "8u" edit width allows.
constexpr VarSpec kSerialNumber{
    .order = kUsual,
    .help = kSensorSerialNumberHelp,
    .label = L"Snsr S/N",
    .classes = {CLASS_DEVICE, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_UNSIGNED_INTEGER, .size = 3, .steps = {Display(L"1u"), Edit(L"8u"), Max(16777215)}},
};

}  // namespace

// The variable names here are the ones relations.cpp lists, so the first six are the dependents of
// the sensor 1 measurement unit relation.
ZRK_VARIABLE(sensor1_digital_value, kDigitalValue)
ZRK_VARIABLE(sensor1_upper_range_value, kUpperRangeValue)
ZRK_VARIABLE(sensor1_lower_range_value, kLowerRangeValue)
ZRK_VARIABLE(sensor1_upper_sensor_limit, kUpperSensorLimit)
ZRK_VARIABLE(sensor1_lower_sensor_limit, kLowerSensorLimit)
ZRK_VARIABLE(sensor1_minimum_span, kMinimumSpan)
ZRK_VARIABLE(sensor1_damping_value, kDampingValue)
ZRK_VARIABLE(sensor1_serial_number, kSerialNumber)

}  // namespace zrk
