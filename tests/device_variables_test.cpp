// The device's variables: the whole host-call sequence of every variable built from constants,
// written from the description's tables; the unit lists that follow the sensor type; validity and
// the meter's bit list that follow the options, the number of sensors and the sensor type, with the
// variant rules of the values read; the sensor index; and every host call failing once.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "recording_host/device_fixtures.h"
#include "tests/support/host_fixture.h"
#include "tests/support/var_expect.h"

using namespace hosttest;
using namespace vartest;
using namespace devicetest;

namespace {

// ---- expectations written from the tables ----

struct Txt {
    std::wstring text;
    // Set by opens(): lines() then matches only the beginning of the help text through opening(),
    // not the whole text.
    bool open = false;  // only the default section is given
    // Not explicit, so a bare wide literal such as {L"NA"} in a Var_ initializer becomes a Txt
    // whose whole text is expected.
    Txt(const wchar_t* t, bool o = false) : text(t), open(o) {}
};
// Marks a help text as open. Shared help texts like kUpperRangeHelp use it so every variable that
// reuses them expects the same opening-only SetHelp line.
Txt opens(const wchar_t* t) {
    return Txt(t, true);
}

// A bit without status class.
Bit plainBit(long value, const wchar_t* description, const wchar_t* help) {
    // Only value, description and help are filled in; every other member of Bit keeps what its
    // default initialization gives.
    Bit b;
    b.value = value;
    b.description = description;
    b.help = help;
    return b;
}

// Builds the expected lower-limit line at index 0 for a double. v is pasted in as written, so
// "0.01" must match the host's printed form character for character.
Step minR8(const char* v) {
    return {std::string("IVarType.SetMinValue(0, VT_R8 ") + v + ")"};
}
// Upper-limit counterpart of minR8, with the same literal-text rule for v.
Step maxR8(const char* v) {
    return {std::string("IVarType.SetMaxValue(0, VT_R8 ") + v + ")"};
}

using TypeLines = std::function<void(VarExpect&)>;

// The steps vector is captured by value, so the closure stays valid after the initializer list
// that built it is gone. The five default settings are always emitted before the variable's own
// steps. With display(L"3.2f"), the expected trace sets "%G" first and then "3.2f", while the edit
// format stays "%G".
TypeLines floatType(std::vector<Step> steps) {
    return [steps](VarExpect& x) {
        x.add("new FloatType -> $type");
        x.add("$obj IVarAttrs.SetType($type)");
        x.onType("IVarType.SetTypeCode(0)");
        x.onType("IVarType.SetScalingFactor(VT_I2 1)");
        x.onType("IVarType.SetDisplayFormat(\"%G\")");
        x.onType("IVarType.SetEditFormat(\"%G\")");
        x.onType("IVarType.SetArithmeticOption(0)");
        for (const Step& s : steps) x.onType(s.line);
    };
}
// Type code 4 and size 1 precede the enumerators. source names the table the enumerator texts are
// copied from, as with L"units_code" for the terminal units; it stays empty for inline texts.
TypeLines enumType(long largest, std::vector<Row> rows, std::wstring source = {}) {
    return [=](VarExpect& x) {
        x.typeAndSize(4, 1);
        x.enumeration(largest, rows, source);
    };
}
// Captures size and steps by value; the line building is left entirely to VarExpect::unsignedType.
TypeLines unsignedType(int size, std::vector<Step> steps) {
    return [=](VarExpect& x) { x.unsignedType(size, steps); };
}

// Expected lines for a one-element edit-action list. The method name is quoted, and the numbers
// passed to Init and Add must match the trace literally. The list is attached with SetEditActions
// only after its single entry is added.
void editAction(VarExpect& x, const std::wstring& method) {
    x.add("new ItemRefList -> $actions");
    x.add("new ItemRef -> $action");
    x.add("$action IItemRef.Init(" + quote(method) + ", 4)");
    x.add("$actions IItemRefList.Add($action, 1, 0)");
    x.add("$obj IVarAttrs.SetEditActions($actions)");
}

// One variable: its blocks in `order` (H help, L label, U unit, T type, C classes, A handling,
// E the edit action `method`).
struct Var_ {
    // Variable name passed to compute, also printed when an expectation fails.
    std::wstring name;
    // One letter per block, in the order the trace must show them. Entries differ, for example
    // "HLTCA" and "HLTAC", because the classes and handling blocks do not come in one fixed order.
    std::string order;
    Txt help;
    std::wstring label;
    std::wstring unit;
    // Appends the type block; it is called only when 'T' appears in order.
    TypeLines type;
    // classes holds class-flag indices; handling holds R/W indices in the order the host is
    // expected to set them.
    std::vector<long> classes, handling;
    // Read only by the 'E' block; it stays empty for variables without an edit action.
    std::wstring method = {};
};

// Turns one table entry into the expected trace. Each letter of order appends its block to a
// single VarExpect, so placeholders like $obj and $type are shared across blocks. A letter
// matching no case is skipped, which silently drops a block rather than failing.
std::vector<std::string> lines(const Var_& v) {
    VarExpect x;
    for (char block : v.order) {
        switch (block) {
            case 'H':
                // For an open help the line stays unclosed after the opening text, so it matches
                // any text that starts that way.
                if (v.help.open)
                    x.add("$obj IVarAttrs.SetHelp(" + opening(v.help.text));
                else
                    x.help(v.help.text);
                break;
            case 'L':
                x.label(v.label);
                break;
            case 'U':
                x.unit(v.unit);
                break;
            case 'T':
                v.type(x);
                break;
            case 'C':
                x.classes(v.classes);
                break;
            case 'A':
                x.handling(v.handling);
                break;
            case 'E':
                editAction(x, v.method);
                break;
        }
    }
    // Passed through number() so it has the form sameLines compares against trace().lines().
    return number(x.lines);
}

// Positions in the object's class-flag list; the tests check flags 0 through 12. Names are used as
// they stand, and F0, F2 and F11 are known only by their index.
constexpr long F0 = 0, F2 = 2, DISPLAY = 3, AO = 4, DEVICE = 8, DYNAMIC = 9, F11 = 11, LOCAL = 12;
// Indices into the handling list: the tests read handling[R] and handling[W], so {R, W} means read
// is set before write.
constexpr long R = 1, W = 0;

// The same help text is written out again in SensorUnitsWholeSequence, so a change to it must be
// made in both places.
const Txt kDigitalUnitsHelp = opens(
    L"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum "
    L"Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit.");
const Txt kUpperRangeHelp = opens(
    L"Upper Range Value- Defines the operational endpoint from which the Analog Value, and the 100% point of the "
    L"Percent Range are derived. In addition, the Upper Range Value defines an operational endpoint which the "
    L"alarms associated with the Analog Value, and the alarms associated with the Digital Value representation "
    L"are derived.");
const Txt kLowerRangeHelp = opens(
    L"Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% point of the "
    L"Percent Range are derived. In addition, the Lower Range Value defines an operational endpoint which the "
    L"alarms associated with the Analog Value, and the alarms associated with the Digital Value representation "
    L"are derived.");
const Txt kUslHelp = opens(L"Upper Sensor Limit Value- Defines the maximum usable value for the Upper Range Value.");
const Txt kLslHelp = opens(L"Lower Sensor Limit Value- Defines the minimum usable value for the Lower Range Value.");
const Txt kSpanHelp = opens(
    L"Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value and the Lower "
    L"Range Value.");
const Txt kSerialHelp = opens(
    L"Sensor Serial Number- Uniquely identifies the sensor from which the Digital Value representation or Field "
    L"Device variable is primarily derived.");
// Text of the enumerator with value 250, which every "not used" entry in the tables shares.
const std::wstring kNotUsed = L"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai";

// A function-local static, built once on first call and shared by the whole-sequence test and the
// failure sweep. Each entry lists, in Var_ order: name, block order, help, label, unit, type
// lines, class indices, handling indices, and an optional edit method. An empty unit is never
// emitted, because 'U' is left out of order for those entries.
const std::vector<Var_>& constantVariables() {
    static const std::vector<Var_> vars = {
        // analog output
        {L"ma_analog_output_1_value",
         "HLUTCA",
         opens(L"Analog Output- Measurable physical output which changes with respect to time, without user "
               L"intervention."),
         L"AO|fr|AO|de|Analogausgang|kt|.b.AO.e.",
         L"mA",
         floatType({display(L"3.2f"), edit(L"7.4f")}),
         {AO, DYNAMIC},
         {R, W}},
        {L"ma_analog_output_1_alarm_select",
         "HLTCA",
         opens(L"Analog Output Alarm Type- Defines how the Analog Output will respond when the Field Device detects "
               L"that the Analog Output may not be tracking the associated Field Device Variable. NOTE- The Digital "
               L"Value representation may not be determinate."),
         L"AO alrm typ",
         L"",
         enumType(1, {{0, L"Hi|fr|Haut|de|Hoch", L""}, {1, L"Lo|fr|Bas|de|Tief", L""}}),
         {AO},
         {R}},
        {L"input_percent_range",
         "HLTUCA",
         opens(L"Percent of Range- Variable that tracks the Digital Value representation with respect to the range "
               L"defined by the Lower Range Value and Upper Range Value, for normal operating modes. The units of "
               L"this variable are always in percent."),
         L"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi",
         L"%|kt|%",
         floatType({display(L"3.2f")}),
         {F2, DYNAMIC},
         {R}},
        // sensor 1 measurement
        {L"sensor1_digital_value",
         "HLTCA",
         opens(L"Field Device Variable Value- Digital value that changes magnitude with respect to time with no user "
               L"intervention."),
         L"Snsr1|fr|Capteur 1|de|Meßwert Sensor 1|kt|sennsa-1",
         L"",
         floatType({display(L"3.2f")}),
         {F2, DYNAMIC},
         {R}},
        {L"sensor1_upper_range_value",
         "HLTCA",
         kUpperRangeHelp,
         L"Snsr Upr Rng",
         L"",
         floatType({display(L"3.2f"), edit(L"10.4f")}),
         {F2, F11},
         {R, W}},
        {L"sensor1_lower_range_value",
         "HLTCA",
         kLowerRangeHelp,
         L"Snsr Lor Rng",
         L"",
         floatType({display(L"3.2f"), edit(L"10.4f")}),
         {F2, F11},
         {R, W}},
        {L"sensor1_upper_sensor_limit",
         "HLTCA",
         kUslHelp,
         L"Snsr1 USL|fr|MaxG capteur 1|de|Sens1 ob.Meßb.gr|kt|sennsa-1 .b.USL.e.",
         L"",
         floatType({display(L"3.2f")}),
         {F0, F11},
         {R}},
        {L"sensor1_lower_sensor_limit",
         "HLTCA",
         kLslHelp,
         L"Snsr1 LSL|fr|MinG capteur 1|de|Sens1 unt.Meßb.g|kt|sennsa-1 .b.LSL.e.",
         L"",
         floatType({display(L"3.2f")}),
         {F0, F11},
         {R}},
        {L"sensor1_minimum_span",
         "HLTCA",
         kSpanHelp,
         L"Snsr Min Span",
         L"",
         floatType({display(L"3.2f"), minR8("0.01")}),
         {F0, F11},
         {R}},
        {L"sensor1_damping_value",
         "HLTUCA",
         opens(L"Damping Value- Damping time constant applied to both the Digital Value representation and Analog "
               L"Value of the respective Analog Output. The units of this variable are always in seconds."),
         L"Snsr damp",
         L"s",
         floatType({display(L"3.1f"), edit(L"4.1f"), minI2(0), maxI2(32)}),
         {F2, F11},
         {R, W}},
        {L"sensor1_serial_number",
         "HLTCA",
         kSerialHelp,
         L"Snsr S/N",
         L"",
         unsignedType(3, {display(L"1u"), edit(L"8u"), maxI4(16777215)}),
         {DEVICE, F11},
         {R, W}},
        // terminal temperature and not used
        {L"not_used_measurement_digital_units",
         "HLTCA",
         {L"NA"},
         L"numdu",
         L"",
         enumType(250, {{250, kNotUsed, L""}}),
         {F2, F11},
         {R}},
        {L"not_used_measurement_digital_value",
         "HLTCA",
         {L"NA"},
         L"numdv",
         L"",
         floatType({display(L"3.2f")}),
         {F2, DYNAMIC},
         {R}},
        {L"electronics_temperature_digital_units",
         "HLTCAE",
         kDigitalUnitsHelp,
         L"Termnl Units",
         L"",
         enumType(35,
                  {{32, L"degC|fr|°C|de|°C|kt|.b.degC.e.", L""},
                   {33, L"degF|fr|°F|de|°F|kt|.b.degF.e.", L""},
                   {34, L"degR|fr|°R|de|°R|kt|.b.degR.e.", L""},
                   {35, L"Kelvin|de|Kelvin|kt|.b.Kelvin.e.", L""}},
                  L"units_code"),
         {F2, F11},
         {R, W},
         L"give_unit_notice"},
        {L"electronics_temperature_digital_value",
         "HLTCA",
         {L"Terminal Temperature (or ambient temperature), is used for CJC and general temperature compensation."},
         L"Termnl",
         L"",
         floatType({display(L"3.2f")}),
         {F2, DYNAMIC},
         {R}},
        {L"electronics_temperature_upper_range_value",
         "HLTCA",
         kUpperRangeHelp,
         L"Termnl URV",
         L"",
         floatType({display(L"3.2f"), edit(L"9.4f")}),
         {F2, F11},
         {R, W}},
        {L"electronics_temperature_lower_range_value",
         "HLTCA",
         kLowerRangeHelp,
         L"Termnl LRV",
         L"",
         floatType({display(L"3.2f"), edit(L"9.4f")}),
         {F2, F11},
         {R, W}},
        {L"electronics_temperature_upper_sensor_limit",
         "HLTCA",
         kUslHelp,
         L"Termnl USL",
         L"",
         floatType({display(L"3.2f")}),
         {F0},
         {R}},
        {L"electronics_temperature_lower_sensor_limit",
         "HLTAC",
         kLslHelp,
         L"Termnl LSL",
         L"",
         floatType({display(L"3.2f")}),
         {F0},
         {R}},
        {L"electronics_temperature_minimum_span",
         "HLTCA",
         kSpanHelp,
         L"Termnl min span",
         L"",
         floatType({display(L"3.2f"), minR8("0.01")}),
         {F0, F11},
         {R}},
        {L"electronics_temperature_damping_value",
         "HLTUCA",
         {L"Terminal temperature damping is fixed at 0.0 seconds.  It can not be changed."},
         L"Termnl Damp",
         L"s",
         floatType({display(L"3.1f"), minI2(0)}),
         {DEVICE},
         {R}},
        {L"electronics_temperature_serial_number",
         "HLTCA",
         kSerialHelp,
         L"TermT S/N  NA",
         L"",
         unsignedType(3, {display(L"1u")}),
         {DEVICE},
         {R}},
        // sensor configuration
        {L"sensor_1_type",
         "HLTCA",
         {L"Sensor Type- Kind of sensor connected at this time."},
         L"Snsr 1 Type",
         L"",
         enumType(250, {{14, L"PT50 a=391", L""},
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
                        {250, kNotUsed, L""}}),
         {DEVICE, F11},
         {R, W}},
        {L"sensor_1_connection",
         "HLTCA",
         {L"Sensor connection- Technique used to connect the sensor to the field device.\r\n(The number of wires or "
          L"Connections.)"},
         L"Snsr 1 Conn",
         L"",
         enumType(250, {{2, L"2 Wire|fr|2 fils|de|Zwei-Leiter|kt|2sennsiki", L""},
                        {3, L"3 Wire|fr|3 fils|de|Drei-Leiter|kt|3sennsiki", L""},
                        {4, L"4 Wire|fr|4 fils|de|Vier-Leiter|kt|4sennsiki", L""},
                        {250, kNotUsed, L""}}),
         {F0, F11},
         {R, W}},
        {L"sensor_1_calibration_mode",
         "HLTCA",
         {L"Calibration or Trim Type- Factory default, or User defined calibration constants to be used in sensor "
          L"computation."},
         L"Snsr 1 Cal Mode",
         L"",
         enumType(1, {{0, L"Factory Trim", L""}, {1, L"User Trim", L""}}),
         {F2, F11},
         {R, W}},
        // trim, coefficients, lead correction
        {L"sensor_1_upper_trim_point_limit",
         "HLTCA",
         {L"Upper Limit assocaited with the Upper and Lower trim value."},
         L"Snsr 1 Upr trim limit",
         L"",
         floatType({display(L"3.2f")}),
         {F0, F11},
         {R}},
        {L"sensor_1_lower_trim_point_limit",
         "HLTCA",
         {L"Lower Limit associated with the Upper and Lower trim value."},
         L"Snsr 1 Lor trim limit",
         L"",
         floatType({display(L"3.2f")}),
         {F0, F11},
         {R}},
        {L"sensor_1_upper_trim_point_value",
         "HLTCA",
         {L"Value used to carry out the Upper Trim."},
         L"Snsr 1 Upr trim pt",
         L"",
         floatType({display(L"3.2f"), edit(L"10.4f")}),
         {F0, F11},
         {R, W}},
        {L"sensor_1_lower_trim_point_value",
         "HLTCA",
         {L"Value used to carry out the Lower Trim."},
         L"Snsr 1 Lor trim pt",
         L"",
         floatType({display(L"3.2f"), edit(L"10.4f")}),
         {F0, F11},
         {R, W}},
        {L"sensor_1_special_snsr_coeff_0",
         "HLTCA",
         {L"R0 Resistance in Ohms at zero degrees C."},
         L"R0 value",
         L"",
         floatType({display(L"6.3f"), edit(L"8.4f"), maxI2(120), minI2(80)}),
         {F0, F11},
         {R, W}},
        {L"sensor_1_special_snsr_coeff_1",
         "HLTCA",
         {L"A value - xmtr storage format"},
         L"A value",
         L"",
         floatType({display(L".8E"), edit(L"16.9E")}),
         {F0, F11},
         {R, W}},
        {L"sensor_1_special_snsr_coeff_2",
         "HLTCA",
         {L"B value - xmtr storage format"},
         L"B value",
         L"",
         floatType({display(L".8E"), edit(L"16.9E")}),
         {F0, F11},
         {R, W}},
        {L"sensor_1_special_snsr_coeff_3",
         "HLTCA",
         {L"C value - xmtr storage format"},
         L"C value",
         L"",
         floatType({display(L".8E"), edit(L"16.9E")}),
         {F0, F11},
         {R, W}},
        {L"sensor_1_special_alpha",
         "HLTCA",
         {L"Callendar Van-Dusen coefficients Alpha value, Ohms/Ohms/DegC"},
         L"Alpha value",
         L"",
         floatType({display(L".8f"), edit(L"16.9f")}),
         {LOCAL},
         {R, W}},
        {L"sensor_1_special_delta",
         "HLTCA",
         {L"Callendar Van-Dusen coefficients Delta value"},
         L"Delta value",
         L"",
         floatType({display(L".8f"), edit(L"16.9f")}),
         {LOCAL},
         {R, W}},
        {L"sensor_1_special_beta",
         "HLTCA",
         {L"Callendar Van-Dusen coefficients Beta value"},
         L"Beta value",
         L"",
         floatType({display(L".8f"), edit(L"16.9f")}),
         {LOCAL},
         {R, W}},
        {L"sensor_1_two_wire_offset",
         "HLTUCA",
         {L"Amount of resistance in Ohms, to ADD to the reading to account for lead resistance effects.  Only valid "
          L"for 2 wire sensor connection.Typically this will be a negative value."},
         L"2 Wire Offset",
         L"Ohms",
         floatType({display(L"4.3f"), edit(L"6.3f"), maxI2(0)}),
         {F0, F11},
         {R, W}},
        // device settings
        {L"a_to_d_conversion_info",
         "HLTCA",
         {L"Selects A/D Power Line Frequency Noise Rejection."},
         L"50/60 Hz filter",
         L"",
         enumType(1, {{0, L"60 Hz", L""}, {1, L"50 Hz", L""}}),
         {F0, F11},
         {R, W}},
        {L"calibrator_mode",
         "HLTAC",
         {L"Calibrator Mode allows user to suspend sensor current switching when using active calibration sources "
          L"(instead of an actual snsr). This is a volatile setting and will be turned off on power-up or after a "
          L"Master Reset."},
         L"Active Calibrator",
         L"",
         enumType(1, {{1, L"Off (Normal)", L"Normal operation mode."},
                      {0, L"On|fr|Marche|de|Ein|kt|.b.On.e.",
                       L"For use with an Active RTD or T/C simulator.  Not for normal use."}}),
         {DEVICE},
         {R, W}},
        {L"output_response_mode",
         "HLTAC",
         {L"Provides 'cleaner' detection of Intermittent Sensor errors vs. process output response.  It is "
          L"recommended to leave this ON."},
         L"Intermit Detect",
         L"",
         enumType(1,
                  {{0, L"On (Normal)", L"This is the default setting.  Better immunity to Intermittent Sensor errors."},
                   {1, L"Off|fr|Arrêt|de|Aus|kt|.b.Off.e.",
                    L"Not Recommended under normal circumstances. Read Manual before choosing."}}),
         {DEVICE},
         {R, W}},
        {L"output_response_threshold",
         "HLUTCA",
         {L"Threshold value associated with the Intermittent Detection mode. Enter value as a percent of sensor limits "
          L"span. Normal value is 0.2%.\r\nRefer to manual for details."},
         L"Intermit Thresh",
         L"%",
         floatType({display(L"3.1f"), edit(L"5.1f"), minI2(0), maxI2(100)}),
         {DEVICE},
         {R, W}},
        {L"high_alarm_value",
         "HLTUCA",
         {L"Analog Value to be used to indicate High Alarm.\r\nMust be at least 0.1 mA higher than High Saturation "
          L"Value."},
         L"High Alrm",
         L"mA",
         floatType({display(L"5.2f"), edit(L"5.2f"), minI2(21), maxI2(23)}),
         {F0, F11},
         {R, W}},
        {L"low_alarm_value",
         "HLTUCA",
         {L"Analog Value to be used to indicate Low Alarm.\r\nMust be at least 0.1 mA lower than Low Saturation "
          L"Value."},
         L"Low Alarm",
         L"mA",
         floatType({display(L"4.2f"), edit(L"4.2f"), minR8("3.3"), maxR8("3.75")}),
         {F0, F11},
         {R, W}},
        {L"high_sat_value",
         "HLTUCA",
         {L"Analog Value to be used to indicate High Saturation.\r\nMust be at least 0.1 mA lower than High Alarm "
          L"Value."},
         L"High Sat.",
         L"mA",
         floatType({display(L"5.2f"), edit(L"5.2f"), minR8("20.5"), maxR8("22.9")}),
         {F0, F11},
         {R, W}},
        {L"low_sat_value",
         "HLTUCA",
         {L"Analog Value to be used to indicate Low Saturation.\r\nMust be at least 0.1 mA higher than Low Alarm "
          L"Value."},
         L"Low Sat.",
         L"mA",
         floatType({display(L"4.2f"), edit(L"4.2f"), minR8("3.4"), maxR8("3.9")}),
         {F0, F11},
         {R, W}},
        {L"write_protect_passwd",
         "HLTCA",
         {L"Password used for enable/disable of write protect"},
         L"WP Passwd",
         L"",
         [](VarExpect& x) { x.typeAndSize(8, 4); },
         {DEVICE, F11},
         {W}},
        {L"write_protect_enable",
         "HLTCA",
         {L"Enable/Disable write protection of transmitters EEPROM."},
         L"Write protect|fr|Protect en écrit|de|Schreibgeschützt|kt|kakikomikinnsi",
         L"",
         enumType(1, {{0, L"Disable WP", L"Disable Write Protection"}, {1, L"Enable WP", L"Enable Write Protection"}}),
         {DEVICE, F11},
         {W}},
        {L"max_sensors",
         "HLTCA",
         {L"The maximum number of external sensor inputs possible for this device."},
         L"Max Snsrs",
         L"",
         enumType(2, {{1, L"1", L"Only 1 external sensor will work with this transmitter"},
                      {2, L"2", L"Up to 2 external sensors will work with this transmitter"}}),
         {DEVICE, F11},
         {R}},
        {L"device_options",
         "HLCAT",
         {L"Shows which options transmitter is configured to provide."},
         L"Device Options",
         L"",
         [](VarExpect& x) {
             // Type code 5 and size 1, followed by bit enumerators. The largest bit value is 2,
             // and the bits are listed as 0, 2, 1, the order the trace must show, not sorted.
             x.typeAndSize(5, 1);
             x.bitEnumeration(
                 2,
                 {plainBit(0, L"No Options", L"If this bit is clear, the transmitter has no device options."),
                  plainBit(2, L"T/C Degradation", L"If this bit is set, the transmitter has T/C degradation option."),
                  plainBit(1, L"Dual Sensor", L"If this bit is set, the transmitter can use two 2-wire sensors.")});
         },
         {DEVICE, F11},
         {R}},
        {L"meter_decimal_point",
         "HLTCA",
         {L"Defines numerical precision, or how many digits to display to the right of the decimal point on the "
          L"meter."},
         L"Meter Decimal pt",
         L"",
         enumType(4, {{0, L"Floating Precision",
                       L"Decimal point moves automatically, to show the maximum number of digits on the display."},
                      {1, L"One Digit Precision", L"Display 1 digit to the right of the decimal point."},
                      {2, L"Two Digit Precision", L"Display 2 digit to the right of the decimal point."},
                      {3, L"Three Dig Precision", L"Display 3 digit to the right of the decimal point."},
                      {4, L"Four Dig Precision", L"Display 4 digit to the right of the decimal point."}}),
         {DISPLAY, F11},
         {R, W}},
        {L"open_sensor_holdoff_mode",
         "HLTCA",
         {L"Open Sensor Holdoff Mode -- allows the user to trade off quickness of reacting to open sensors with "
          L"possibilities of false detection of open sensors in environments containing excessive electrical "
          L"interference."},
         L"Open Snsr Holdoff",
         L"",
         enumType(1, {{0, L"Normal", L""}, {1, L"Fast", L""}}),
         {DEVICE, F11},
         {R, W}},
    };
    // Returned by reference; callers iterate it but must not keep a copy past the test expecting
    // changes.
    return vars;
}

// A format as the type object holds it.
std::wstring format(const std::optional<Text>& f) {
    // Gives "(none)" when the optional is empty or the Text it holds tests false, so an unset
    // format and a cleared one print alike.
    return f && *f ? **f : L"(none)";
}

// ---- the fixture ----

class DeviceVariablesTest : public HostSetupTest {
protected:
    // The trace is cleared after makeVarAttrs, so it holds only the calls compute makes. The
    // object is returned even when the status differs from want, so callers can inspect what a
    // failed build left set.
    Held<VarAttrsObj> build(const std::wstring& name, HRESULT want = S_OK) {
        Held<VarAttrsObj> obj = makeVarAttrs(name);
        trace().clear();
        EXPECT_EQ(host.compute(name, *obj), want) << utf8(name);
        return obj;
    }
    // Puts a value into the kernel's fixtures; every later GetValue of that variable during
    // compute returns it until it is replaced or the fixtures are cleared.
    void set(const wchar_t* variable, const hosttest::Var& value) { host.kernel->setValue(variable, *value); }
    // The variables read while building, in order (IItemRef.Init with KIND_VARIABLE, other than the
    // unit table of a copy).
    static std::vector<std::wstring> reads() {
        std::vector<std::wstring> out;
        for (const std::string& line : trace().lines()) {
            // Keeps only Init lines ending in ", 0)", which drops references of other kinds such
            // as the ", 8)" array reference. For "#3 IItemRef.Init(\"max_sensors\", 0)": at is 3,
            // the name starts at 18 (15 characters after at), and the length is 34 - 4 - 18 - 1 =
            // 11, which yields max_sensors.
            size_t at = line.find("IItemRef.Init(\"");
            if (at == std::string::npos || line.compare(line.size() - 4, 4, ", 0)") != 0) continue;
            std::string name = line.substr(at + 15, line.size() - 4 - at - 15 - 1);
            // Reads of units_code come from copying the unit table, not from the decision chain,
            // so they are left out of the count.
            if (name != "units_code") out.push_back(widen(name));
        }
        return out;
    }
    static std::vector<long> enumValues(const VarAttrsObj& obj) {
        std::vector<long> out;
        // Values come out in the iteration order of the type object's enumerator container; the
        // expected lists are written in that order.
        for (auto& [value, e] : obj.typeObj()->enums) out.push_back(value);
        return out;
    }
    static std::vector<long> bitValues(const VarAttrsObj& obj) {
        std::vector<long> out;
        // Same as enumValues, but for the bit enumerators of a bit-enumerated type.
        for (auto& [value, e] : obj.typeObj()->bitEnums) out.push_back(value);
        return out;
    }
    static std::vector<std::string> validityCalls() {
        std::vector<std::string> out;
        for (const std::string& line : trace().lines())
            if (line.find("IVarAttrs.SetValidity(") != std::string::npos) out.push_back(line.substr(line.find('(')));
        return out;
    }
};

// ---- constant variables ----

TEST_F(DeviceVariablesTest, EveryConstantVariableMakesItsWholeSequence) {
    // Each entry is compared against the sequence built from its own table row; the failure output
    // names the variable.
    for (const Var_& v : constantVariables()) {
        Held<VarAttrsObj> obj = build(v.name);
        EXPECT_TRUE(sameLines(lines(v), trace().lines())) << utf8(v.name);
        // A second build repeats the whole sequence, with a new FloatType for a float.
        trace().clear();
        // Rebuilding on the same object must produce exactly the first sequence again, so a float
        // gets a fresh FloatType instead of reusing the one already attached.
        EXPECT_EQ(host.compute(v.name, *obj), S_OK);
        EXPECT_TRUE(sameLines(lines(v), trace().lines())) << utf8(v.name) << " (second build)";
    }
}

// Checks state left on the object after compute, not the trace.
TEST_F(DeviceVariablesTest, WhatTheHostHoldsAfterABuild) {
    // Formats that stay at the default, limits' variant types, flags cleared from an earlier state.
    Held<VarAttrsObj> obj = build(L"input_percent_range");
    // input_percent_range sets only a display step, so the edit format keeps the "%G" the float
    // defaults set.
    EXPECT_EQ(format(obj->typeObj()->editFormat), L"%G");
    EXPECT_EQ(format(obj->typeObj()->displayFormat), L"3.2f");
    // No minR8/maxR8 or integer-limit steps for this variable, so neither limit list holds an
    // entry.
    EXPECT_TRUE(obj->typeObj()->minValues.empty() && obj->typeObj()->maxValues.empty());

    // Made without build, so the flags set next are the object's state before compute runs.
    obj = makeVarAttrs(L"ma_analog_output_1_alarm_select");
    // All 13 class flags and both handling entries start true, so the checks below prove compute
    // clears every flag the table does not list.
    for (long i = 0; i < 13; ++i) obj->classFlags->flags[i] = VARIANT_TRUE;
    obj->handling[0] = obj->handling[1] = VARIANT_TRUE;
    ASSERT_EQ(host.compute(L"ma_analog_output_1_alarm_select", *obj), S_OK);
    // The table lists only {AO} for this variable, so only flag 4 may remain true.
    for (long i = 0; i < 13; ++i) EXPECT_EQ(obj->classFlags->flags[i], i == AO ? VARIANT_TRUE : VARIANT_FALSE) << i;
    // Its handling is {R} alone, so write must be turned back to false.
    EXPECT_EQ(obj->handling[W], VARIANT_FALSE);
    EXPECT_EQ(obj->handling[R], VARIANT_TRUE);
    // An enumeration is not given a FloatType; the base VarType class is expected.
    EXPECT_EQ(obj->typeObj()->className(), std::string("VarType"));  // no FloatType for an enumeration

    // Not one of the constant variables. Its limits keep their own variant kinds: a two-byte 0 as
    // the minimum and a four-byte 999999 as the maximum.
    obj = build(L"sensor_1_tc_degra_thresh");
    EXPECT_EQ(obj->typeObj()->minValues.at(0).str(), "VT_I2 0");
    EXPECT_EQ(obj->typeObj()->maxValues.at(0).str(), "VT_I4 999999");
    obj = build(L"sensor1_serial_number");
    // 16777215 needs four bytes, so the maximum is a VT_I4 while no minimum is set.
    EXPECT_EQ(obj->typeObj()->maxValues.at(0).str(), "VT_I4 16777215");
    EXPECT_TRUE(obj->typeObj()->minValues.empty());
}

// ---- sensor 1's unit lists ----

struct UnitCase {
    // The value given to sensor_1_type, in whatever variant kind the case tests.
    hosttest::Var t;
    // The unit enumerator values the build must produce, in iteration order.
    std::vector<long> units;
    // How many times sensor_1_type must be read; each test in the chain reads it once.
    size_t reads;
};

// The expectations describe a chain of four tests. Equal to 0 gives {37} after 1 read; equal to
// 128 gives {36} after 2; equal to 250 gives {250} after 3. Otherwise, below 17 gives rtd and
// anything else gives tc, both after 4 reads. So 16.5 gives rtd and 17 gives tc. An empty value or
// 0.0 counts as 0, and the strings "0" and "x" fall through to tc.
std::vector<UnitCase> unitCases() {
    const std::vector<long> rtd = {32, 33, 34, 35, 37}, tc = {32, 33, 34, 35, 36};
    // Sixteen cases that need no hand-built VARIANT. The i4(143) and r4(128.0f) entries show the
    // comparison goes by value, not by variant kind.
    return {
        {hosttest::Var::i2(0), {37}, 1},      {hosttest::Var::i2(128), {36}, 2},  {hosttest::Var::i2(250), {250}, 3},
        {hosttest::Var::i2(16), rtd, 4},      {hosttest::Var::i2(17), tc, 4},     {hosttest::Var::i2(127), tc, 4},
        {hosttest::Var::i2(129), tc, 4},      {hosttest::Var::i4(143), tc, 4},    {hosttest::Var::i2(251), tc, 4},
        {hosttest::Var::i2(-1), rtd, 4},      {hosttest::Var::r8(16.5), rtd, 4},  {hosttest::Var::r8(0.0), {37}, 1},
        {hosttest::Var(), {37}, 1},           {hosttest::Var::bstr(L"0"), tc, 4}, {hosttest::Var::bstr(L"x"), tc, 4},
        {hosttest::Var::r4(128.0f), {36}, 2},
    };
}

TEST_F(DeviceVariablesTest, UnitListsFollowTheSensorType) {
    // A VT_NULL value is built by hand because hosttest::Var has no named constructor for it here.
    VARIANT null;
    VariantInit(&null);
    null.vt = VT_NULL;
    std::vector<UnitCase> cases = unitCases();
    // Null equals none of 0, 128 or 250 and does not count as below 17, so it reaches the last
    // branch after 4 reads.
    cases.push_back({hosttest::Var(null), {32, 33, 34, 35, 36}, 4});
    // Other numeric kinds: a Boolean true is -1, a byte and a currency compare by their values.
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BOOL;
    v.boolVal = VARIANT_TRUE;
    // The Boolean true is -1, which is below 17, so it lands on the rtd list after all 4 reads.
    cases.push_back({hosttest::Var(v), {32, 33, 34, 35, 37}, 4});
    v.vt = VT_UI1;
    v.bVal = 128;
    cases.push_back({hosttest::Var(v), {36}, 2});
    v.vt = VT_CY;
    // A currency holds its value times 10000, so 2500000 compares as 250 and stops at the third
    // test.
    v.cyVal.int64 = 250 * 10000LL;
    cases.push_back({hosttest::Var(v), {250}, 3});
    // Both unit variables run the same chain against sensor_1_type, so every case is checked for
    // each of them.
    for (const wchar_t* name : {L"sensor1_digital_units", L"sensor_1_upper_lower_trim_units"}) {
        for (const UnitCase& c : cases) {
            set(L"sensor_1_type", c.t);
            Held<VarAttrsObj> obj = build(name);
            EXPECT_EQ(enumValues(*obj), c.units) << utf8(name) << " " << c.t.str();
            // The read count shows where the chain stopped, for example 2 reads for 128 and 4 for
            // any value that reaches the last test.
            EXPECT_EQ(reads(), std::vector<std::wstring>(c.reads, L"sensor_1_type")) << utf8(name) << " " << c.t.str();
            // The largest enumerator value is 250 whichever list is chosen, including the
            // ohms-only one.
            EXPECT_EQ(obj->typeObj()->largestEnumValue.value_or(-1), 250);
        }
    }
}

TEST_F(DeviceVariablesTest, EachTestOfTheUnitChainReadsTheSensorTypeAnew) {
    // The value changes from read to read: each test decides on its own read, and no read follows
    // the deciding one.
    const std::vector<long> rtd = {32, 33, 34, 35, 37}, tc = {32, 33, 34, 35, 36};
    struct Case {
        // Each read takes the next answer in turn. Answers beyond the deciding read are never
        // consumed, which the read count confirms.
        std::vector<short> t;  // the answers of successive reads
        std::vector<long> units;
        size_t reads;
    };
    // {128, 0, 250, 16}: the first read 128 is not 0, the second read 0 is not 128, and the third
    // read 250 matches, giving {250} after 3 reads. {16, 16, 16, 200}: only the fourth read, 200,
    // decides the last test, giving tc even though 16 would have given rtd.
    const std::vector<Case> cases = {
        {{0, 128}, {37}, 1},          {{16, 128, 0}, {36}, 2},   {{128, 0, 250, 16}, {250}, 3},
        {{250, 250, 0, 16}, rtd, 4},  {{16, 16, 16, 200}, tc, 4},
    };
    for (const Case& c : cases) {
        std::vector<hosttest::Var> answers;
        for (short t : c.t) answers.push_back(hosttest::Var::i2(t));
        // Replaces any single value set earlier, so each case starts its reads from the first
        // answer.
        host.kernel->setValues(L"sensor_1_type", answers);
        Held<VarAttrsObj> obj = build(L"sensor1_digital_units");
        EXPECT_EQ(enumValues(*obj), c.units) << testing::PrintToString(c.t);
        EXPECT_EQ(reads(), std::vector<std::wstring>(c.reads, L"sensor_1_type")) << testing::PrintToString(c.t);
    }
}

TEST_F(DeviceVariablesTest, SensorUnitsWholeSequence) {
    // The enumerator texts as the units_code table supplies them; 36 and 37 appear only here, not
    // in the constant table.
    const std::map<long, std::wstring> unitTexts = {{32, L"degC|fr|°C|de|°C|kt|.b.degC.e."},
                                                    {33, L"degF|fr|°F|de|°F|kt|.b.degF.e."},
                                                    {34, L"degR|fr|°R|de|°R|kt|.b.degR.e."},
                                                    {35, L"Kelvin|de|Kelvin|kt|.b.Kelvin.e."},
                                                    {36, L"mV|kt|.b.mV.e."},
                                                    {37, L"ohm|de|Ohm|kt|.b.ohm.e."},
                                                    {250, L"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai"}};
    struct Case {
        const wchar_t* name;
        short t;
        std::vector<long> units;
        int reads;
    };
    // Type 16 walks the whole chain (4 reads, rtd list). Type 250 stops at the third test, giving
    // only the {250} entry.
    for (const Case& c : std::vector<Case>{{L"sensor1_digital_units", 16, {32, 33, 34, 35, 37}, 4},
                                           {L"sensor_1_upper_lower_trim_units", 250, {250}, 3}}) {
        set(L"sensor_1_type", hosttest::Var::i2(c.t));
        build(c.name);
        VarExpect x;
        // The digital variable uses the shared open help and has an edit action; the trim variable
        // has a full help and none.
        const bool digital = std::wstring(c.name) == L"sensor1_digital_units";
        if (digital)
            x.add("$obj IVarAttrs.SetHelp(" + opening(L"Field Device Variable Unit- Engineering unit to be displayed "
                                                      L"with the Digital Value representation, Minimum Span, Upper "
                                                      L"Range Value, Lower Range Value, Lower Sensor Limit, and Upper "
                                                      L"Sensor Limit."));
        else
            x.help(L"Units associated with the Upper and Lower sensor trim points.");
        x.label(digital ? L"Snsr 1 Units" : L"Snsr 1 trim units");
        x.typeAndSize(4, 1);
        // The largest value is set on the type before any read, so it is present even when a read
        // later fails.
        x.onType("IVarType.SetLargestEnumValue(250)");
        // One reference-and-read block per test made, each with fresh placeholder names so the
        // sequences cannot be confused with one another.
        for (int i = 0; i < c.reads; ++i) {
            std::string ref = x.fresh("read"), var = x.fresh("t");
            x.add("new ItemRef -> " + ref);
            x.add(ref + " IItemRef.Init(\"sensor_1_type\", 0)");
            x.add("$kernel IDDKernel.GetVariable(" + ref + ") -> " + var);
            x.add(var + " IVarAttrs.GetValue() -> VT_I2 " + std::to_string(c.t));
        }
        // Each chosen unit is copied from units_code, in the order the chosen list gives.
        for (long u : c.units) x.enumerator({u, unitTexts.at(u), L""}, L"units_code");
        // The two variables put handling and classes in opposite orders, and only the digital one
        // ends with the edit action.
        if (digital) {
            x.handling({R, W});
            x.classes({F2, F11});
            editAction(x, L"METHOD_change_sensor_units");
        } else {
            x.classes({F2, F11});
            x.handling({R, W});
        }
        EXPECT_TRUE(sameLines(number(x.lines), trace().lines())) << utf8(c.name);
    }
}

// ---- validity and the meter's bits ----

TEST_F(DeviceVariablesTest, DegradationSettingsAreValidForMillivoltAndThermocoupleWithTheOption) {
    // The expectations cover two conditions together. The type must lie between 128 and 144,
    // inclusive of both (127 and 145 fail, 128.5 passes, 144.5 fails). The options must have the
    // bit of value 2 set (2, 3, 6, 7 and 255 pass; 0, 1, 4 and 5 fail).
    VARIANT nullValue;
    VariantInit(&nullValue);
    nullValue.vt = VT_NULL;
    struct Case {
        hosttest::Var t, o;
        bool valid;
    };
    using V = hosttest::Var;
    // r8(2.5) passes and r8(3.5) fails, which matches rounding half to even (2.5 to 2, 3.5 to 4)
    // before the bitwise and. A text type such as "130" fails, while text options "2" and "6"
    // pass. Null or empty on either side fails.
    const std::vector<Case> cases = {
        {V::i2(127), V::i2(2), false},   {V::i2(128), V::i2(2), true},       {V::i2(144), V::i2(2), true},
        {V::i2(145), V::i2(2), false},   {V::r8(128.5), V::i2(2), true},     {V::r8(144.5), V::i2(2), false},
        {V::i2(130), V::i2(3), true},    {V::i2(130), V::i2(6), true},       {V::i2(130), V::i2(7), true},
        {V::i2(130), V::i4(255), true},  {V::i2(130), V::i2(0), false},      {V::i2(130), V::i2(1), false},
        {V::i2(130), V::i2(4), false},   {V::i2(130), V::i2(5), false},      {V::i2(130), V::r8(2.5), true},
        {V::i2(130), V::r8(3.5), false}, {V(nullValue), V::i2(2), false},    {V::i2(130), V(nullValue), false},
        {V(), V::i2(2), false},          {V::bstr(L"130"), V::i2(2), false}, {V::i2(130), V::bstr(L"2"), true},
        {V::i2(130), V::r4(2.0f), true}, {V::i2(130), V::bstr(L"6"), true},
    };
    // Both degradation variables share the same validity rule, so every case is checked for each.
    for (const wchar_t* name : {L"sensor_1_tc_degra_thresh", L"sensor_1_tc_degra_mode"}) {
        for (const Case& c : cases) {
            set(L"sensor_1_type", c.t);
            set(L"device_options", c.o);
            Held<VarAttrsObj> obj = build(name);
            const std::string what = utf8(name) + " t " + c.t.str() + " o " + c.o.str();
            // Validity is set to true first and then to the result, so exactly two SetValidity
            // calls appear.
            EXPECT_EQ(validityCalls(), (std::vector<std::string>{"(true)", c.valid ? "(true)" : "(false)"})) << what;
            // All three reads at every build, in order, even when the first comparison fails.
            EXPECT_EQ(reads(), (std::vector<std::wstring>{L"sensor_1_type", L"sensor_1_type", L"device_options"}))
                << what;
            // The first validity call comes before any read, so a read that fails still leaves the
            // object marked valid.
            EXPECT_EQ(trace().lines().front(), "#1 IVarAttrs.SetValidity(true)") << what;
        }
    }
}

TEST_F(DeviceVariablesTest, DegradationFlagsFollowSensorCountAndOption) {
    VARIANT nullValue;
    VariantInit(&nullValue);
    nullValue.vt = VT_NULL;
    using V = hosttest::Var;
    // Four flags, each valid for one pairing of sensor count and option bit 2.
    const std::vector<std::wstring> flags = {L"single_tc_degradation", L"dual_tc_degradation",
                                             L"single_no_tc_degradation", L"dual_no_tc_degradation"};
    struct Case {
        V m, o;
        std::vector<bool> valid;  // in the order of `flags`
    };
    // With a count of 1, bit 2 set gives single_tc and bit 2 clear gives single_no_tc. With 2, the
    // same split applies to the dual flags; options 1 clears bit 2, so it gives dual_no_tc. Counts
    // 0 and 3 make every flag false. Empty options behave as 0, so {2, empty} gives dual_no_tc,
    // while null options make every flag false.
    const std::vector<Case> cases = {
        {V::i2(1), V::i2(2), {true, false, false, false}},      {V::i2(1), V::i2(0), {false, false, true, false}},
        {V::i2(2), V::i2(2), {false, true, false, false}},      {V::i2(2), V::i2(1), {false, false, false, true}},
        {V::i2(0), V::i2(2), {false, false, false, false}},     {V::i2(3), V::i2(0), {false, false, false, false}},
        {V(nullValue), V::i2(2), {false, false, false, false}}, {V(), V::i2(0), {false, false, false, false}},
        {V::i2(1), V(nullValue), {false, false, false, false}}, {V::i2(2), V(), {false, false, false, true}},
    };
    // Both values are set once per case; every flag is then built against them.
    for (const Case& c : cases) {
        set(L"max_sensors", c.m);
        set(L"device_options", c.o);
        for (size_t i = 0; i < flags.size(); ++i) {
            // Each build clears the trace, so validityCalls and reads see only this flag's calls.
            Held<VarAttrsObj> obj = build(flags[i]);
            const std::string what = utf8(flags[i]) + " m " + c.m.str() + " o " + c.o.str();
            EXPECT_EQ(validityCalls(), (std::vector<std::string>{"(true)", c.valid[i] ? "(true)" : "(false)"})) << what;
            // Both reads happen at every build, count first, even when the count alone already
            // rules the flag out.
            EXPECT_EQ(reads(), (std::vector<std::wstring>{L"max_sensors", L"device_options"})) << what;
        }
    }
    // The whole sequence of one flag: validity, label, unsigned type of size 1, the local class.
    set(L"max_sensors", V::i2(1));
    set(L"device_options", V::i2(2));
    // A count of 1 rules out the dual flag, so its second validity call is false.
    build(L"dual_tc_degradation");
    VarExpect x;
    x.add("$obj IVarAttrs.SetValidity(true)");
    // Two read blocks in the order the host makes them, with the answers set just above.
    for (auto [name, value] :
         {std::pair<const char*, const char*>{"max_sensors", "VT_I2 1"}, {"device_options", "VT_I2 2"}}) {
        std::string ref = x.fresh("read"), var = x.fresh("v");
        x.add("new ItemRef -> " + ref);
        x.add(ref + " IItemRef.Init(\"" + name + "\", 0)");
        x.add("$kernel IDDKernel.GetVariable(" + ref + ") -> " + var);
        x.add(var + " IVarAttrs.GetValue() -> " + value);
    }
    x.add("$obj IVarAttrs.SetValidity(false)");
    x.label(L"Dual Degra");
    // Unsigned of size 1 with no limit or format steps, then only the LOCAL class.
    x.unsignedType(1, {});
    x.classes({LOCAL});
    EXPECT_TRUE(sameLines(number(x.lines), trace().lines()));
}

TEST_F(DeviceVariablesTest, MeterSelectionOffersFourBitsWithOneSensorAndSixOtherwise) {
    VARIANT nullValue;
    VariantInit(&nullValue);
    nullValue.vt = VT_NULL;
    using V = hosttest::Var;
    const std::vector<long> four = {1, 2, 64, 128}, six = {1, 2, 4, 8, 64, 128};
    // Only a count equal to 1 gives four bits; r8(1.0) counts, but the text "1", null, empty, 0, 2
    // and 3 all give six.
    for (auto& [m, bits] : std::vector<std::pair<V, std::vector<long>>>{{V::i2(1), four},
                                                                        {V::r8(1.0), four},
                                                                        {V::i2(2), six},
                                                                        {V::i2(0), six},
                                                                        {V::i2(3), six},
                                                                        {V(nullValue), six},
                                                                        {V(), six},
                                                                        {V::bstr(L"1"), six}}) {
        set(L"max_sensors", m);
        Held<VarAttrsObj> obj = build(L"meter_selection");
        EXPECT_EQ(bitValues(*obj), bits) << m.str();
        // The largest bit value is 128 whether four or six bits are offered.
        EXPECT_EQ(obj->typeObj()->largestBitValue.value_or(-1), 128);
        EXPECT_EQ(reads(), std::vector<std::wstring>{L"max_sensors"});
        // The meter variable sets no validity at all, unlike the degradation variables.
        EXPECT_TRUE(validityCalls().empty());
    }
    // The sequence with one sensor input.
    set(L"max_sensors", V::i2(1));
    build(L"meter_selection");
    VarExpect x;
    x.help(
        L"Allows user to choose what is to be displayed on LCD meter. Turning ON a bit, will add that item to the "
        L"display cycle. NOTE:  A meter does NOT have to be present to be configured.");
    x.label(L"Meter Config");
    // Type code 5 and size 1, as for device_options; the largest bit value is set before the
    // single read.
    x.typeAndSize(5, 1);
    x.onType("IVarType.SetLargestBitValue(128)");
    x.add("new ItemRef -> $read");
    x.add("$read IItemRef.Init(\"max_sensors\", 0)");
    x.add("$kernel IDDKernel.GetVariable($read) -> $m");
    x.add("$m IVarAttrs.GetValue() -> VT_I2 1");
    // With one sensor input, bits 4 and 8 are left out and only these four remain, in this order.
    for (const Bit& b : std::vector<Bit>{
             plainBit(1, L"Sensor 1", L"Sensor 1 data and Status will be added to display cycle."),
             plainBit(2, L"Terminal Temp", L"Terminal Temperature data and Status will be added to display cycle."),
             plainBit(64, L"Percent Range", L"Percent of Range will be added to display cycle."),
             plainBit(128, L"Analog Output", L"Analog Output and Status will be added to display cycle.")})
        x.bit(b);
    // Here classes come before handling, unlike the constant variables' "HLTCA" order.
    x.classes({DISPLAY, F11});
    x.handling({R, W});
    EXPECT_TRUE(sameLines(number(x.lines), trace().lines()));
}

// A value the rules cannot use ends compute with the error, and the object keeps whatever was set
// before that point.
TEST_F(DeviceVariablesTest, ValuesTheRulesRejectEndTheBuild) {
    // A text that does not read as a number in a bitwise and: validity true only, nothing else.
    set(L"sensor_1_type", hosttest::Var::i2(130));
    set(L"device_options", hosttest::Var::bstr(L"T/C"));
    // Options "T/C" cannot take part in the bitwise and. Validity was already set to true, so it
    // stays true, and help is never reached.
    Held<VarAttrsObj> obj = build(L"sensor_1_tc_degra_mode", DISP_E_TYPEMISMATCH);
    EXPECT_EQ(obj->validity.value_or(0), VARIANT_TRUE);
    EXPECT_FALSE(obj->help);
    // A kind the rules do not list.
    VARIANT odd;
    VariantInit(&odd);
    // VT_ERROR is none of the kinds the unit chain compares; the stored code only makes the
    // variant complete.
    odd.vt = VT_ERROR;
    odd.scode = DISP_E_PARAMNOTFOUND;
    set(L"sensor_1_type", hosttest::Var(odd));
    obj = build(L"sensor1_digital_units", DISP_E_TYPEMISMATCH);
    // The largest value is set before the first read, so it survives while no enumerator is added.
    EXPECT_EQ(obj->typeObj()->largestEnumValue.value_or(-1), 250);
    EXPECT_TRUE(obj->typeObj()->enums.empty());
    // No variable to read: no call through null.
    host.kernel->missing(L"max_sensors");
    obj = build(L"meter_selection", E_POINTER);
    // As with the units, the largest bit value precedes the read and stays set.
    EXPECT_EQ(obj->typeObj()->largestBitValue.value_or(-1), 128);
    EXPECT_TRUE(obj->typeObj()->bitEnums.empty());
    // A unit table without the code: the enumerators before it stay.
    host.kernel->clearFixtures();
    host.kernel->missing(L"units_code");
    set(L"sensor_1_type", hosttest::Var::i2(0));
    // Type 0 chooses {37}, the first and only unit, so with no table to copy from, no enumerator
    // is added at all.
    obj = build(L"sensor1_digital_units", E_POINTER);
    EXPECT_TRUE(obj->typeObj()->enums.empty());
}

// ---- the sensor index ----

TEST_F(DeviceVariablesTest, SensorIndexTakesTheIndicesOfSensorVariables) {
    // Built from constants, with no fixture values needed.
    Held<VarAttrsObj> obj = build(L"sensor_number_variable_code");
    EXPECT_EQ(obj->help.value_or(L"(null)"), L"This variable is an index in to the sensor_variables array.");
    EXPECT_EQ(obj->label.value_or(L"(null)"), L"Sensor Index");
    // Type code 6 with size 1; the allowed indices come from an index-value list instead of
    // enumerators.
    EXPECT_EQ(obj->typeObj()->typeCode.value_or(-1), 6);
    EXPECT_EQ(obj->typeObj()->size.value_or(-1), 1);
    ASSERT_TRUE(obj->typeObj()->indexValues);
    auto* values = hostCast<IndexValueListObj>(obj->typeObj()->indexValues.get());
    // Exactly one index, the two-byte 0, must be offered.
    ASSERT_EQ(values->values.size(), 1u);
    EXPECT_EQ(values->values[0].str(), "VT_I2 0");
    // This variable has no handling block, so nothing is ever written into handling.
    EXPECT_TRUE(obj->handling.empty());  // no handling block
    for (long i = 0; i < 13; ++i) EXPECT_EQ(obj->classFlags->flags[i], i == LOCAL ? VARIANT_TRUE : VARIANT_FALSE);
    // The blocks in order: help, label, the type (from the code, the size and the array), the classes.
    const auto& t = trace().lines();
    ASSERT_GE(t.size(), 6u);
    EXPECT_TRUE(
        lineMatches("#1 IVarAttrs.SetHelp(\"This variable is an index in to the sensor_variables array.\")", t[0]));
    EXPECT_EQ(t[1], "#1 IVarAttrs.SetLabel(\"Sensor Index\")");
    EXPECT_EQ(t[3], "#2 IVarType.SetTypeCode(6)");
    EXPECT_EQ(t[5], "#2 IVarType.SetSize(1)");
    // The array is referenced with kind 8, which reads() leaves out because it keeps only ", 0)"
    // lines.
    EXPECT_NE(std::find(t.begin(), t.end(), "#3 IItemRef.Init(\"sensor_variables\", 8)"), t.end());
    // The object tag before the first space is dropped, so only the call text of the last line is
    // compared.
    EXPECT_EQ(t.back().substr(t.back().find(' ')), " IClassFlags.SetFlag(12, true)");
}

// ---- failures ----

TEST_F(DeviceVariablesTest, EveryHostCallFailingEndsTheBuildWithItsStatus) {
    set(L"sensor_1_type", hosttest::Var::i2(130));
    set(L"device_options", hosttest::Var::i2(2));
    set(L"max_sensors", hosttest::Var::i2(2));
    // All constant variables plus the ten whose output depends on read values, with fixtures set
    // so that every read succeeds.
    std::vector<std::wstring> names;
    for (const Var_& v : constantVariables()) names.push_back(v.name);
    for (const wchar_t* n :
         {L"sensor1_digital_units", L"sensor_1_upper_lower_trim_units", L"sensor_1_tc_degra_thresh",
          L"sensor_1_tc_degra_mode", L"single_tc_degradation", L"dual_tc_degradation", L"single_no_tc_degradation",
          L"dual_no_tc_degradation", L"meter_selection", L"sensor_number_variable_code"})
        names.push_back(n);
    for (const std::wstring& name : names) {
        trace().clear();
        // sweep runs the build many times; per the test's name, each run makes one host call fail
        // with E_ACCESSDENIED.
        SweepResult r = sweep(
            [&] {
                // A fresh object in each run, so no run starts from attributes an earlier run left
                // set.
                Held<VarAttrsObj> obj = makeVarAttrs(name);
                return host.compute(name, *obj);
            },
            E_ACCESSDENIED);
        // The run counted as clean must end in S_OK.
        EXPECT_EQ(r.clean, S_OK) << utf8(name);
        // No problem may be reported; the first one is printed to help locate a failure.
        EXPECT_TRUE(r.problems.empty()) << utf8(name) << ": " << (r.problems.empty() ? "" : r.problems.front());
    }
}

}  // namespace
