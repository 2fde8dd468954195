// Sensor 1's unit lists: the units that fit the sensor type the host holds at the moment of the
// request, with their texts copied from units_code.

#include "frame/catalogue.h"
#include "items/common/index_block.h"
#include "items/device/device_texts.h"
#include "items/value_condition.h"
#include "items/variable.h"

namespace zrk {
namespace {

constexpr VariableName kUnitTable = var::units_code;

constexpr EnumRow kOhmsRows[] = {{37, nullptr, L""}};
constexpr EnumRow kMillivoltsRows[] = {{36, nullptr, L""}};
constexpr EnumRow kNotUsedUnitRows[] = {{250, nullptr, L""}};
constexpr EnumRow kResistanceThermometerRows[] = {
    {32, nullptr, L""}, {33, nullptr, L""}, {34, nullptr, L""}, {35, nullptr, L""}, {37, nullptr, L""},
};
constexpr EnumRow kThermocoupleRows[] = {
    {32, nullptr, L""}, {33, nullptr, L""}, {34, nullptr, L""}, {35, nullptr, L""}, {36, nullptr, L""},
};
constexpr Checked<EnumList> kOhms = EnumList{kOhmsRows, kUnitTable};
constexpr Checked<EnumList> kMillivolts = EnumList{kMillivoltsRows, kUnitTable};
constexpr Checked<EnumList> kNotUsedUnit = EnumList{kNotUsedUnitRows, kUnitTable};
constexpr Checked<EnumList> kResistanceThermometer = EnumList{kResistanceThermometerRows, kUnitTable};
constexpr Checked<EnumList> kThermocouple = EnumList{kThermocoupleRows, kUnitTable};

// The list for the sensor type, which is read anew for every test until one is taken:
// 0 plain ohms, 128 millivolts, 250 not used, below 17 resistance thermometers, else thermocouples.
const Checked<EnumList>& unitsForSensorType(IDDKernel* kernel) {
    constexpr VariableName type = var::sensor_1_type;
    if (Taken(Test(Current(kernel, type), Compare::Equal, 0))) return kOhms;
    if (Taken(Test(Current(kernel, type), Compare::Equal, 128))) return kMillivolts;
    if (Taken(Test(Current(kernel, type), Compare::Equal, 250))) return kNotUsedUnit;
    if (Taken(Test(Current(kernel, type), Compare::Less, 17))) return kResistanceThermometer;
    return kThermocouple;
}

void playSensorUnits(VarBuild& build) {
    PlayEnumerators(build, unitsForSensorType(build.kernel()));
}

// 250 is the largest value over every list, set whatever list the sensor type then selects.
constexpr TypeSpec kUnitType{.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 250}, .after = playSensorUnits};

constexpr VarSpec kDigitalUnits{
    .order = {Block::Help, Block::Label, Block::Type, Block::Handling, Block::Classes, Block::EditActions},
    .help = device_texts::kDigitalUnitsHelp,
    .label = L"Snsr 1 Units",
    .classes = {CLASS_FLAG_2, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = kUnitType,
    .editActions = [](VarBuild& b) { SetEditActionMethod(b.obj(), methods::METHOD_change_sensor_units); },
};

constexpr VarSpec kTrimUnits{
    .order = {Block::Help, Block::Label, Block::Type, Block::Classes, Block::Handling},
    .help = L"Units associated with the Upper and Lower sensor trim points.",
    .label = L"Snsr 1 trim units",
    .classes = {CLASS_FLAG_2, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = kUnitType,
};

}  // namespace

ZRK_VARIABLE(sensor1_digital_units, kDigitalUnits)
ZRK_VARIABLE(sensor_1_upper_lower_trim_units, kTrimUnits)

}  // namespace zrk
