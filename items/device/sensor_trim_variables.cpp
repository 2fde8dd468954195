// Sensor 1's trim points and limits, special-sensor coefficients, Callendar-Van Dusen constants
// and two-wire lead correction: float variables of constants only.

#include "frame/catalogue.h"
#include "items/device/device_texts.h"
#include "items/variable.h"

namespace zrk {
namespace {

using namespace device_texts;

// Shared shape of the trim and special-sensor variables: kUsual block order, a float type, and
// classes CLASS_FLAG_0 with CLASS_FLAG_11. The label, help, type steps and handling come from the
// caller as given.
constexpr VarSpec Trim(const wchar_t* label, const wchar_t* help, List<TypeStep, 4> steps,
                       List<long, 2> handling) {
    return VarSpec{.order = kUsual,
                   .help = help,
                   .label = label,
                   .classes = {CLASS_FLAG_0, CLASS_FLAG_11},
                   .handling = handling,
                   .type = {.code = TYPE_FLOAT, .steps = steps}};
}

// Shared shape of the Callendar-Van Dusen constants. Unlike Trim, it fixes CLASS_LOCAL, read-write
// handling and the .8f display and 16.9f edit formats, so only the label and help vary.
constexpr VarSpec CvdConstant(const wchar_t* label, const wchar_t* help) {
    return VarSpec{.order = kUsual,
                   .help = help,
                   .label = label,
                   .classes = {CLASS_LOCAL},
                   .handling = {HANDLING_READ, HANDLING_WRITE},
                   .type = {.code = TYPE_FLOAT, .steps = {Display(L".8f"), Edit(L"16.9f")}}};
}

// The two trim limits are read-only, so they carry a display format and no edit format.
constexpr VarSpec kUpperTrimLimit = Trim(L"Snsr 1 Upr trim limit",
                                         L"Upper Limit assocaited with the Upper and Lower trim value.",
                                         {Display(L"3.2f")}, {HANDLING_READ});
constexpr VarSpec kLowerTrimLimit = Trim(L"Snsr 1 Lor trim limit",
                                         L"Lower Limit associated with the Upper and Lower trim value.",
                                         {Display(L"3.2f")}, {HANDLING_READ});
// The two trim points are read-write and add a 10.4f edit format to the shared 3.2f display.
constexpr VarSpec kUpperTrimValue = Trim(L"Snsr 1 Upr trim pt", L"Value used to carry out the Upper Trim.",
                                         {Display(L"3.2f"), Edit(L"10.4f")}, {HANDLING_READ, HANDLING_WRITE});
constexpr VarSpec kLowerTrimValue = Trim(L"Snsr 1 Lor trim pt", L"Value used to carry out the Lower Trim.",
                                         {Display(L"3.2f"), Edit(L"10.4f")}, {HANDLING_READ, HANDLING_WRITE});
// R0: the maximum comes before the minimum.
constexpr VarSpec kCoefficient0 = Trim(L"R0 value", L"R0 Resistance in Ohms at zero degrees C.",
                                       {Display(L"6.3f"), Edit(L"8.4f"), Max(120), Min(80)},
                                       {HANDLING_READ, HANDLING_WRITE});
// A, B and C use exponent formats (.8E shown, 16.9E edited) where R0 uses fixed-point, and they
// carry no Max or Min step.
constexpr VarSpec kCoefficient1 = Trim(L"A value", L"A value - xmtr storage format",
                                       {Display(L".8E"), Edit(L"16.9E")}, {HANDLING_READ, HANDLING_WRITE});
constexpr VarSpec kCoefficient2 = Trim(L"B value", L"B value - xmtr storage format",
                                       {Display(L".8E"), Edit(L"16.9E")}, {HANDLING_READ, HANDLING_WRITE});
constexpr VarSpec kCoefficient3 = Trim(L"C value", L"C value - xmtr storage format",
                                       {Display(L".8E"), Edit(L"16.9E")}, {HANDLING_READ, HANDLING_WRITE});

// Alpha, Delta and Beta share the coefficients' read-write handling but use CLASS_LOCAL and
// fixed-point .8f in place of .8E.
constexpr VarSpec kAlpha =
    CvdConstant(L"Alpha value", L"Callendar Van-Dusen coefficients Alpha value, Ohms/Ohms/DegC");
constexpr VarSpec kDelta = CvdConstant(L"Delta value", L"Callendar Van-Dusen coefficients Delta value");
constexpr VarSpec kBeta = CvdConstant(L"Beta value", L"Callendar Van-Dusen coefficients Beta value");

// Written out in full because it alone adds a unit, placed between Type and Classes in its order.
// Max(0) gives zero as the upper bound, matching the help text that the offset is usually
// negative; there is no lower bound.
constexpr VarSpec kTwoWireOffset{
    .order = {Block::Help, Block::Label, Block::Type, Block::Unit, Block::Classes, Block::Handling},
    .help = L"Amount of resistance in Ohms, to ADD to the reading to account for lead resistance effects.  "
        L"Only valid for 2 wire sensor connection.Typically this will be a negative value.",
    .label = L"2 Wire Offset",
    .unit = L"Ohms",
    .classes = {CLASS_FLAG_0, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"4.3f"), Edit(L"6.3f"), Max(0)}},
};

}  // namespace

// Each line pairs a catalogue name with its spec; the special coefficients 0 to 3 are R0, A, B and
// C in that order.
ZRK_VARIABLE(sensor_1_upper_trim_point_limit, kUpperTrimLimit)
ZRK_VARIABLE(sensor_1_lower_trim_point_limit, kLowerTrimLimit)
ZRK_VARIABLE(sensor_1_upper_trim_point_value, kUpperTrimValue)
ZRK_VARIABLE(sensor_1_lower_trim_point_value, kLowerTrimValue)
ZRK_VARIABLE(sensor_1_special_snsr_coeff_0, kCoefficient0)
ZRK_VARIABLE(sensor_1_special_snsr_coeff_1, kCoefficient1)
ZRK_VARIABLE(sensor_1_special_snsr_coeff_2, kCoefficient2)
ZRK_VARIABLE(sensor_1_special_snsr_coeff_3, kCoefficient3)
ZRK_VARIABLE(sensor_1_special_alpha, kAlpha)
ZRK_VARIABLE(sensor_1_special_delta, kDelta)
ZRK_VARIABLE(sensor_1_special_beta, kBeta)
ZRK_VARIABLE(sensor_1_two_wire_offset, kTwoWireOffset)

}  // namespace zrk
