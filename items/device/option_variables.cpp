// Variables whose validity or bit list follows the device's options, the number of sensor inputs
// and the sensor type, read through the kernel at every request.

#include "frame/catalogue.h"
#include "items/value_condition.h"
#include "items/variable.h"

namespace zrk {
namespace {

// This sensor type decides validity together with the option bit: the degradation settings need a
// type from 128 to 144.
constexpr VariableName kSensorTypeVariable = var::sensor_1_type;
constexpr VariableName kOptionsVariable = var::device_options;
constexpr VariableName kSensorCount = var::max_sensors;
// Mask(options, 2) keeps only this bit. For example, options 3 gives 2 and options 1 gives 0.
constexpr short kDegradationOption = 2;  // the "T/C Degradation" bit of device_options

// (o and 2) compared with 2.
Truth degradationOption(IDDKernel* kernel, Compare op) {
    // Equal asks whether the bit is set, and NotEqual whether it is clear. With options 3, the
    // masked value is 2, so Equal holds.
    return Test(Mask(Current(kernel, kOptionsVariable), kDegradationOption), op, kDegradationOption);
}

// A millivolt or thermocouple sensor (128 to 144) on a device with the degradation option.
bool degradationApplies(IDDKernel* kernel) {
    // Both ends are inclusive: types 128 and 144 pass, while 127 and 145 fail.
    Truth low = Test(Current(kernel, kSensorTypeVariable), Compare::GreaterOrEqual, 128);
    Truth high = Test(Current(kernel, kSensorTypeVariable), Compare::LessOrEqual, 144);
    Truth type = And(low, high);
    Truth option = degradationOption(kernel, Compare::Equal);
    // Sensor type 130 with options 2 gives true. The same type with options 1 gives false, because
    // the bit is clear.
    return Taken(And(type, option));
}

template <short Sensors, Compare Option>
bool sensorsAndOption(IDDKernel* kernel) {
    // Only an exact match counts, so max_sensors 1 satisfies Sensors = 1 but not Sensors = 2.
    Truth sensors = Test(Current(kernel, kSensorCount), Compare::Equal, Sensors);
    Truth option = degradationOption(kernel, Option);
    return Taken(And(sensors, option));
}

// Valid first; then the outcome of the condition.
template <bool (*Condition)(IDDKernel*)>
void conditionalValidity(VarBuild& build) {
    // The variable is marked valid while the condition reads other variables through the kernel.
    // The final call then replaces that with the condition's outcome.
    check(build.obj()->SetValidity(VARIANT_TRUE));
    const bool valid = Condition(build.kernel());
    check(build.obj()->SetValidity(valid ? VARIANT_TRUE : VARIANT_FALSE));
}

// ---- the thermocouple degradation settings ----

constexpr VarSpec kDegradationThreshold{
    .order = {Block::Validity, Block::Help, Block::Label, Block::Type, Block::Unit, Block::Classes,
              Block::Handling},
    .help = L"T/C Degradation Threshold - Amount of resistance in Ohms, to trigger the T/C degradation option.  "
        L"Refer to manual.",
    .label = L"T/C Degra Thresh",
    .unit = L"Ohms",
    .classes = {CLASS_DEVICE, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.0f"), Edit(L"7.0f"), Min(0), Max(999999)}},
    .validity = conditionalValidity<degradationApplies>,
};

// The largest value, 2, matches Enable Alarm, the last row. Only Disable carries translated
// segments.
constexpr EnumRow kDegradationModes[] = {
    {0, L"Disable|fr|Invalidation|de|Sperren|kt|mukou", L""},
    {1, L"Enable Warning", L""},
    {2, L"Enable Alarm", L""},
};

// Shares its validity hook with kDegradationThreshold, so the two are valid under exactly the same
// sensor type and option state.
constexpr VarSpec kDegradationMode{
    .order = {Block::Validity, Block::Help, Block::Label, Block::Type, Block::Classes, Block::Handling},
    .help = L"T/C Degradation Mode may be Disabled, or configured to generate an alarm or a warning when the "
        L"resistance of a T/C exceeds the user selectable threshold.",
    .label = L"T/C Degra Mode",
    .classes = {CLASS_DEVICE, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 2, .rows = kDegradationModes}},
    .validity = conditionalValidity<degradationApplies>,
};

// ---- the four host-only flags: one per number of sensors, with or without the option ----

constexpr VarSpec Flag(const wchar_t* label, VarHook validity) {
    // Has no help or handling, and its order leaves those blocks out. Each flag is a one-byte
    // unsigned value in CLASS_LOCAL, and its validity is what it reports.
    return VarSpec{.order = {Block::Validity, Block::Label, Block::Type, Block::Classes},
                   .label = label,
                   .classes = {CLASS_LOCAL},
                   .type = {.code = TYPE_UNSIGNED_INTEGER, .size = 1},
                   .validity = validity};
}

// The four flags cross sensor count 1 or 2 with the option bit set (Equal) or clear (NotEqual).
// For one device state, the two sensor tests exclude each other and so do the two option tests. So
// at most one flag is valid.
constexpr VarSpec kSingleDegradation =
    Flag(L"Single Degra", conditionalValidity<sensorsAndOption<1, Compare::Equal>>);
constexpr VarSpec kDualDegradation = Flag(L"Dual Degra", conditionalValidity<sensorsAndOption<2, Compare::Equal>>);
constexpr VarSpec kSingleNoDegradation =
    Flag(L"Single No Degra", conditionalValidity<sensorsAndOption<1, Compare::NotEqual>>);
constexpr VarSpec kDualNoDegradation =
    Flag(L"Dual No Degra", conditionalValidity<sensorsAndOption<2, Compare::NotEqual>>);

// ---- meter_selection: four bits with one sensor input, six otherwise ----

constexpr BitRow kSensor1Bit{1, L"Sensor 1", L"Sensor 1 data and Status will be added to display cycle."};
constexpr BitRow kTerminalBit{2, L"Terminal Temp",
                              L"Terminal Temperature data and Status will be added to display cycle."};
constexpr BitRow kSensor2Bit{4, L"Sensor 2", L"Sensor 2 data and Status will be added to display cycle."};
constexpr BitRow kDifferentialBit{8, L"Differential", L"Differential data and Status will be added to display cycle."};
constexpr BitRow kPercentBit{64, L"Percent Range", L"Percent of Range will be added to display cycle."};
constexpr BitRow kOutputBit{128, L"Analog Output", L"Analog Output and Status will be added to display cycle."};

// The one-sensor list drops Sensor 2 and Differential, bits 4 and 8.
constexpr BitRow kOneSensorRows[] = {kSensor1Bit, kTerminalBit, kPercentBit, kOutputBit};
constexpr BitRow kTwoSensorRows[] = {kSensor1Bit, kTerminalBit, kSensor2Bit, kDifferentialBit, kPercentBit, kOutputBit};
constexpr Checked<BitList> kOneSensorBits = BitList{kOneSensorRows};
constexpr Checked<BitList> kTwoSensorBits = BitList{kTwoSensorRows};

// Runs after the type block. Only a max_sensors of exactly 1 picks the four rows; any other value
// gives all six. For example, 1 yields bits 1, 2, 64 and 128.
void playMeterBits(VarBuild& build) {
    const bool oneSensor = Taken(Test(Current(build.kernel(), kSensorCount), Compare::Equal, 1));
    PlayBitEnumerators(build, oneSensor ? kOneSensorBits : kTwoSensorBits);
}

// The largest value, 128, is the top bit in both lists, so it fits whichever list playMeterBits
// chooses.
constexpr VarSpec kMeterSelection{
    .order = {Block::Help, Block::Label, Block::Type, Block::Classes, Block::Handling},
    .help = L"Allows user to choose what is to be displayed on LCD meter. Turning ON a bit, will add that item to "
        L"the display cycle. NOTE:  A meter does NOT have to be present to be configured.",
    .label = L"Meter Config",
    .classes = {CLASS_LOCAL_DISPLAY, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_BIT_ENUMERATED, .size = 1, .bits = {.largest = 128}, .after = playMeterBits},
};

}  // namespace

// Registers the seven specs. The bit list of meter_selection is chosen on each request by
// playMeterBits.
ZRK_VARIABLE(sensor_1_tc_degra_thresh, kDegradationThreshold)
ZRK_VARIABLE(sensor_1_tc_degra_mode, kDegradationMode)
ZRK_VARIABLE(single_tc_degradation, kSingleDegradation)
ZRK_VARIABLE(dual_tc_degradation, kDualDegradation)
ZRK_VARIABLE(single_no_tc_degradation, kSingleNoDegradation)
ZRK_VARIABLE(dual_no_tc_degradation, kDualNoDegradation)
ZRK_VARIABLE(meter_selection, kMeterSelection)

}  // namespace zrk
