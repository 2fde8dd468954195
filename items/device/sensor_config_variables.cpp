// Sensor 1's type, connection and calibration mode.

#include "frame/catalogue.h"
#include "items/device/device_texts.h"
#include "items/variable.h"

namespace zrk {
namespace {

using namespace device_texts;

// In the description's order, not by value.
constexpr EnumRow kSensorTypes[] = {
    {14, L"PT50 a=391", L""},
    {1, L"PT100, a=385|fr|Pt100, a=385|de|Pt100, a=385|kt|.b.PT100, a=385.e.", L""},
    {15, L"PT100 a=391", L""},
    {2, L"PT100 a=3916", L""},
    {3, L"PT200, a=385|fr|Pt200, a=385|de|Pt200, a=385|kt|.b.PT200, a=385.e.", L""},
    {16, L"PT200 a=3916", L""},
    {4, L"PT500, a=385|fr|Pt500, a=385|de|Pt500, a=385|kt|.b.PT500, a=385.e.", L""},
    {5, L"Ni120|de|Ni120|kt|.b.Ni120.e.", L""},
    {6, L"Copper 10", L""},
    {10, L"Copper 50, a=426", L""},
    {11, L"Copper 50, a=428", L""},
    {12, L"Copper 100, a=426", L""},
    {13, L"Copper 100, a=428", L""},
    {7, L"PT1000, a=385", L""},
    {8, L"Cal VanDusen", L""},
    {0, L"Ohms|fr|Ohms|de|Ohm|kt|o-mu", L""},
    {128, L"Millivolts|fr|Millivolts|de|Millivolt|kt|miriboruto", L""},
    {129, L"T/C typ B|fr|T/C type B|de|T/C Typ B|kt|.b.T/C .e.taipu .b.B.e.", L""},
    {130, L"T/C typ E|fr|T/C type E|de|T/C Typ E|kt|.b.T/C .e.taipu .b.E.e.", L""},
    {131, L"T/C typ J|fr|T/C type J|de|T/C Typ J|kt|.b.T/C .e.taipu .b.J.e.", L""},
    {132, L"T/C typ K|fr|T/C type K|de|T/C Typ K|kt|.b.T/C .e.taipu .b.K.e.", L""},
    {133, L"T/C typ N|fr|T/C type N|de|T/C Typ N|kt|.b.T/C .e.taipu .b.N.e.", L""},
    {134, L"T/C typ R|fr|T/C type R|de|T/C Typ R|kt|.b.T/C .e.taipu .b.R.e.", L""},
    {135, L"T/C typ S|fr|T/C type S|de|T/C Typ S|kt|.b.T/C .e.taipu .b.S.e.", L""},
    {136, L"T/C typ T|fr|T/C type T|de|T/C Typ T|kt|.b.T/C .e.taipu .b.T.e.", L""},
    {137, L"T/C typ DIN L|fr|T/C type DIN L|de|T/C Typ L|kt|.b.T/C .e.taipu .b.DIN L.e.", L""},
    {140, L"T/C typ DIN U|fr|T/C type U|de|T/C Typ U|kt|.b.T/C .e.taipu .b.DIN U.e.", L""},
    {141, L"T/C typ W5Re26", L""},
    {143, L"T/C typ GOST L", L""},
    {250, kNotUsed, L""},
};

// Each row holds a code, a label and a third text that is empty in every row. Codes up to 16 name
// Ohms and the platinum, nickel and copper elements, 128 and up name Millivolts and the
// thermocouple types, and 250 is the not-used entry. .largest = 250 equals the highest code, and
// every code fits in one byte under .size = 1.
constexpr VarSpec kSensorType{
    .order = kUsual,
    .help = L"Sensor Type- Kind of sensor connected at this time.",
    .label = L"Snsr 1 Type",
    .classes = {CLASS_DEVICE, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 250, .rows = kSensorTypes}},
};

// The codes equal the wire counts 2, 3 and 4, and 250 is the same not-used code as in the sensor
// type table.
constexpr EnumRow kConnections[] = {
    {2, L"2 Wire|fr|2 fils|de|Zwei-Leiter|kt|2sennsiki", L""},
    {3, L"3 Wire|fr|3 fils|de|Drei-Leiter|kt|3sennsiki", L""},
    {4, L"4 Wire|fr|4 fils|de|Vier-Leiter|kt|4sennsiki", L""},
    {250, kNotUsed, L""},
};

// Writing this variable or sensor_1_type triggers the sensor 1 connection refresh in
// relations.cpp, and the two form the sensor_connect_1 write-as-one relation.
constexpr VarSpec kConnection{
    .order = kUsual,
    .help = L"Sensor connection- Technique used to connect the sensor to the field device.\r\n"
        L"(The number of wires or Connections.)",
    .label = L"Snsr 1 Conn",
    .classes = {CLASS_FLAG_0, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 250, .rows = kConnections}},
};

// Codes 0 and 1 are the only values, so .largest in kCalibrationMode is 1.
constexpr EnumRow kCalibrationModes[] = {
    {0, L"Factory Trim", L""},
    {1, L"User Trim", L""},
};

// The help text is inline here, as in the other two specs of this file, rather than taken from
// device_texts.
constexpr VarSpec kCalibrationMode{
    .order = kUsual,
    .help = L"Calibration or Trim Type- Factory default, or User defined calibration constants to be used in "
        L"sensor computation.",
    .label = L"Snsr 1 Cal Mode",
    .classes = {CLASS_FLAG_2, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 1, .rows = kCalibrationModes}},
};

}  // namespace

// These names match var::sensor_1_type and var::sensor_1_connection as used by relations.cpp; the
// calibration mode is in none of those relations.
ZRK_VARIABLE(sensor_1_type, kSensorType)
ZRK_VARIABLE(sensor_1_connection, kConnection)
ZRK_VARIABLE(sensor_1_calibration_mode, kCalibrationMode)

}  // namespace zrk
