// The device's own settings: A/D filter, calibrator mode, intermittent detection, alarm and
// saturation levels, write protection, number of sensors, options, meter decimal point and
// open-sensor hold-off. Constants only.

#include "frame/catalogue.h"
#include "items/device/device_texts.h"
#include "items/variable.h"

namespace zrk {
namespace {

using namespace device_texts;

// Same blocks as kUsual, but Handling comes before Classes. The calibrator and
// intermittent-detection settings use it.
constexpr BlockOrder kHandlingFirst = {Block::Help, Block::Label, Block::Type, Block::Handling, Block::Classes};
// Puts Unit right after Type and moves Handling to the end. Every level built by Level uses this
// order.
constexpr BlockOrder kUnitAfterType = {Block::Help, Block::Label, Block::Type, Block::Unit, Block::Classes,
                                       Block::Handling};

// Value 0 selects 60 Hz and 1 selects 50 Hz, so the largest value of 1 in kConversionInfo matches
// the last row.
constexpr EnumRow kFilters[] = {
    {0, L"60 Hz", L""},
    {1, L"50 Hz", L""},
};
// A readable and writable one-byte enumeration in the kUsual order. It carries the same two class
// flags as the alarm and saturation levels.
constexpr VarSpec kConversionInfo{
    .order = kUsual,
    .help = L"Selects A/D Power Line Frequency Noise Rejection.",
    .label = L"50/60 Hz filter",
    .classes = {CLASS_FLAG_0, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 1, .rows = kFilters}},
};

// Off first, then On.
constexpr EnumRow kCalibratorModes[] = {
    {1, L"Off (Normal)", L"Normal operation mode."},
    {0, L"On|fr|Marche|de|Ein|kt|.b.On.e.", L"For use with an Active RTD or T/C simulator.  Not for normal use."},
};
// Its only class is CLASS_DEVICE, unlike kConversionInfo. Only the On row's label carries tagged
// translations.
constexpr VarSpec kCalibratorMode{
    .order = kHandlingFirst,
    .help = L"Calibrator Mode allows user to suspend sensor current switching when using active calibration "
        L"sources (instead of an actual snsr). This is a volatile setting and will be turned off on "
        L"power-up or after a Master Reset.",
    .label = L"Active Calibrator",
    .classes = {CLASS_DEVICE},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 1, .rows = kCalibratorModes}},
};

// Value 0 is the normal On state and 1 turns detection off. Only the Off label carries translated
// segments.
constexpr EnumRow kResponseModes[] = {
    {0, L"On (Normal)", L"This is the default setting.  Better immunity to Intermittent Sensor errors."},
    {1, L"Off|fr|Arrêt|de|Aus|kt|.b.Off.e.",
     L"Not Recommended under normal circumstances. Read Manual before choosing."},
};
// Pairs with kResponseThreshold, which holds the threshold for this mode. Both are CLASS_DEVICE
// read/write items.
constexpr VarSpec kResponseMode{
    .order = kHandlingFirst,
    .help = L"Provides 'cleaner' detection of Intermittent Sensor errors vs. process output response.  It is "
        L"recommended to leave this ON.",
    .label = L"Intermit Detect",
    .classes = {CLASS_DEVICE},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 1, .rows = kResponseModes}},
};

// Uses its own order, with Unit before Type. The float is shown as 3.1f and edited as 5.1f,
// bounded 0 to 100. So the normal 0.2 displays as 0.2, and the top value fits the edit width as
// 100.0.
constexpr VarSpec kResponseThreshold{
    .order = {Block::Help, Block::Label, Block::Unit, Block::Type, Block::Classes, Block::Handling},
    .help = L"Threshold value associated with the Intermittent Detection mode. Enter value as a percent of "
        L"sensor limits span. Normal value is 0.2%.\r\nRefer to manual for details.",
    .label = L"Intermit Thresh",
    .unit = L"%",
    .classes = {CLASS_DEVICE},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.1f"), Edit(L"5.1f"), Min(0), Max(100)}},
};

// Builds one mA level from a label, help, printf-style format and bounds. The same format serves
// both display and edit. Min and Max bound this value on its own, not relative to the other
// levels.
constexpr VarSpec Level(const wchar_t* label, const wchar_t* help, const wchar_t* format, Number min, Number max) {
    return VarSpec{.order = kUnitAfterType,
                   .help = help,
                   .label = label,
                   .unit = L"mA",
                   .classes = {CLASS_FLAG_0, CLASS_FLAG_11},
                   .handling = {HANDLING_READ, HANDLING_WRITE},
                   .type = {.code = TYPE_FLOAT, .steps = {Display(format), Edit(format), Min(min), Max(max)}}};
}

// Range 21 to 23 mA in 5.2f, wide enough for 22.90. High Sat may reach 22.9, so the two ranges
// overlap. The 0.1 mA spacing in the help is a relation between the two values, e.g. 22.50 against
// 22.40.
constexpr VarSpec kHighAlarm = Level(L"High Alrm",
                                     L"Analog Value to be used to indicate High Alarm.\r\n"
                                     L"Must be at least 0.1 mA higher than High Saturation Value.",
                                     L"5.2f", 21, 23);
// Range 3.3 to 3.75 mA in 4.2f, whose four characters fit 3.75. The help asks for Low Alarm to sit
// 0.1 mA under Low Sat, e.g. 3.60 against 3.70.
constexpr VarSpec kLowAlarm = Level(L"Low Alarm",
                                    L"Analog Value to be used to indicate Low Alarm.\r\n"
                                    L"Must be at least 0.1 mA lower than Low Saturation Value.",
                                    L"4.2f", 3.3, 3.75);
// Range 20.5 to 22.9 mA, shown and edited as 5.2f, e.g. 21.00.
constexpr VarSpec kHighSat = Level(L"High Sat.",
                                   L"Analog Value to be used to indicate High Saturation.\r\n"
                                   L"Must be at least 0.1 mA lower than High Alarm Value.",
                                   L"5.2f", 20.5, 22.9);
// Range 3.4 to 3.9 mA in 4.2f, e.g. 3.80.
constexpr VarSpec kLowSat = Level(L"Low Sat.",
                                  L"Analog Value to be used to indicate Low Saturation.\r\n"
                                  L"Must be at least 0.1 mA higher than Low Alarm Value.",
                                  L"4.2f", 3.4, 3.9);

// Handling lists only write, so the password can be sent but not read back. Its type is four bytes
// of packed ASCII.
constexpr VarSpec kPassword{
    .order = kUsual,
    .help = L"Password used for enable/disable of write protect",
    .label = L"WP Passwd",
    .classes = {CLASS_DEVICE, CLASS_FLAG_11},
    .handling = {HANDLING_WRITE},
    .type = {.code = TYPE_PACKED_ASCII, .size = 4},
};

constexpr EnumRow kWriteProtection[] = {
    {0, L"Disable WP", L"Disable Write Protection"},
    {1, L"Enable WP", L"Enable Write Protection"},
};
// Write-only, like kPassword. Value 1 enables protection and 0 disables it.
constexpr VarSpec kWriteProtectEnable{
    .order = kUsual,
    .help = L"Enable/Disable write protection of transmitters EEPROM.",
    .label = L"Write protect|fr|Protect en écrit|de|Schreibgeschützt|kt|kakikomikinnsi",
    .classes = {CLASS_DEVICE, CLASS_FLAG_11},
    .handling = {HANDLING_WRITE},
    .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 1, .rows = kWriteProtection}},
};

// Row values are the sensor counts themselves, so there is no row for 0.
constexpr EnumRow kSensorCounts[] = {
    {1, L"1", L"Only 1 external sensor will work with this transmitter"},
    {2, L"2", L"Up to 2 external sensors will work with this transmitter"},
};
// Read-only, with largest value 2. option_variables tests this value against exactly 1 and 2 to
// pick the flags and meter bits.
constexpr VarSpec kMaxSensors{
    .order = kUsual,
    .help = L"The maximum number of external sensor inputs possible for this device.",
    .label = L"Max Snsrs",
    .classes = {CLASS_DEVICE, CLASS_FLAG_11},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 2, .rows = kSensorCounts}},
};

// The first entry, 0, is no single bit; the largest bit is 2, not the union of the bits.
constexpr BitRow kOptions[] = {
    {0, L"No Options", L"If this bit is clear, the transmitter has no device options."},
    {2, L"T/C Degradation", L"If this bit is set, the transmitter has T/C degradation option."},
    {1, L"Dual Sensor", L"If this bit is set, the transmitter can use two 2-wire sensors."},
};
// A read-only one-byte bit enumeration whose order puts Type last. option_variables masks its
// value with 2 to decide whether the degradation settings are valid.
constexpr VarSpec kDeviceOptions{
    .order = {Block::Help, Block::Label, Block::Classes, Block::Handling, Block::Type},
    .help = L"Shows which options transmitter is configured to provide.",
    .label = L"Device Options",
    .classes = {CLASS_DEVICE, CLASS_FLAG_11},
    .handling = {HANDLING_READ},
    .type = {.code = TYPE_BIT_ENUMERATED, .size = 1, .bits = {.largest = 2, .rows = kOptions}},
};

// Value n from 1 to 4 shows n digits after the decimal point. Value 0 lets the point float.
constexpr EnumRow kDecimalPoints[] = {
    {0, L"Floating Precision",
     L"Decimal point moves automatically, to show the maximum number of digits on the display."},
    {1, L"One Digit Precision", L"Display 1 digit to the right of the decimal point."},
    {2, L"Two Digit Precision", L"Display 2 digit to the right of the decimal point."},
    {3, L"Three Dig Precision", L"Display 3 digit to the right of the decimal point."},
    {4, L"Four Dig Precision", L"Display 4 digit to the right of the decimal point."},
};
// The only setting here in CLASS_LOCAL_DISPLAY. Its largest value, 4, matches the last row of
// kDecimalPoints.
constexpr VarSpec kMeterDecimalPoint{
    .order = kUsual,
    .help = L"Defines numerical precision, or how many digits to display to the right of the decimal point on "
        L"the meter.",
    .label = L"Meter Decimal pt",
    .classes = {CLASS_LOCAL_DISPLAY, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 4, .rows = kDecimalPoints}},
};

// Value 0 is Normal and 1 is Fast. Neither row has help; only kHoldoffMode's help describes the
// trade-off.
constexpr EnumRow kHoldoffModes[] = {
    {0, L"Normal", L""},
    {1, L"Fast", L""},
};
constexpr VarSpec kHoldoffMode{
    .order = kUsual,
    .help = L"Open Sensor Holdoff Mode -- allows the user to trade off quickness of reacting to open sensors "
        L"with possibilities of false detection of open sensors in environments containing excessive "
        L"electrical interference.",
    .label = L"Open Snsr Holdoff",
    .classes = {CLASS_DEVICE, CLASS_FLAG_11},
    .handling = {HANDLING_READ, HANDLING_WRITE},
    .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 1, .rows = kHoldoffModes}},
};

}  // namespace

// Registers each spec under its name. option_variables reads two of these as var::max_sensors and
// var::device_options.
ZRK_VARIABLE(a_to_d_conversion_info, kConversionInfo)
ZRK_VARIABLE(calibrator_mode, kCalibratorMode)
ZRK_VARIABLE(output_response_mode, kResponseMode)
ZRK_VARIABLE(output_response_threshold, kResponseThreshold)
ZRK_VARIABLE(high_alarm_value, kHighAlarm)
ZRK_VARIABLE(low_alarm_value, kLowAlarm)
ZRK_VARIABLE(high_sat_value, kHighSat)
ZRK_VARIABLE(low_sat_value, kLowSat)
ZRK_VARIABLE(write_protect_passwd, kPassword)
ZRK_VARIABLE(write_protect_enable, kWriteProtectEnable)
ZRK_VARIABLE(max_sensors, kMaxSensors)
ZRK_VARIABLE(device_options, kDeviceOptions)
ZRK_VARIABLE(meter_decimal_point, kMeterDecimalPoint)
ZRK_VARIABLE(open_sensor_holdoff_mode, kHoldoffMode)

}  // namespace zrk
