// sensor_number_variable_code: the index into sensor_variables; its valid values are the indices
// that the host's array holds when the variable is built.

#include "frame/catalogue.h"
#include "items/common/index_block.h"
#include "items/variable.h"

namespace zrk {
namespace {

constexpr VarSpec kSensorNumber{
    .order = {Block::Help, Block::Label, Block::Type, Block::Classes},
    .help = L"This variable is an index in to the sensor_variables array.",
    .label = L"Sensor Index",
    .classes = {CLASS_LOCAL},
    .type = {.code = TYPE_INDEX,
             .size = 1,
             .after = [](VarBuild& b) { SetIndexedArrayAndValues(b.kernel(), b.obj(), arrays::sensor_variables); }},
};

}  // namespace

ZRK_VARIABLE(sensor_number_variable_code, kSensorNumber)

}  // namespace zrk
