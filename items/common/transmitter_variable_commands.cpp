// Common-practice commands that address one transmitter variable, the one selected by the
// transmitter-variable code they carry first in their request: 53 writes its units, 54 reads its
// sensor information, 55 writes its damping value and 56 its sensor serial number. Their other
// data are members of the element of transmitter_variables whose index is the current value of
// transmitter_variable_code, read anew for every such item at every build.

#include "frame/catalogue.h"
#include "items/command.h"

namespace zrk {
namespace {

// transmitter_variables[transmitter_variable_code].member, at `line`, column 74 of the
// common-practice library.
constexpr DataItem Selected(const wchar_t* member, int line) {
    return Member(arrays::transmitter_variables, CodeIndex(var::transmitter_variable_code), member,
                  {kCommonPracticeLibrary, line, 74});
}

constexpr DataItem kCode = Var(var::transmitter_variable_code);
constexpr DataItem kIndexingCode = kCode.Info().Index();

// Descriptions that only these commands use.
constexpr wchar_t kInvalidVariableCode[] =
    L"Invalid field device variable code|fr|Code de variable instrument invalide|de|Ungült.Gerätevariablencode|kt|"
    L"mukouna fi-rudodebaisu hennsu ko-dodesu";
constexpr wchar_t kInvalidUnit[] = L"Invalid unit|fr|Mauvaise unité|de|Ungült.phys.Einh|kt|mukouna tannidesu";

// 53
constexpr DataItem kWriteUnitsRequest[] = {kIndexingCode, Selected(L"DIGITAL_UNITS", 1425)};
constexpr DataItem kWriteUnitsReply[] = {Var(var::response_code), Var(var::device_status), kIndexingCode,
                                         Selected(L"DIGITAL_UNITS", 1431)};
constexpr ResponseCode kWriteUnitsCodes[] = {
    kSuccess,
    kTooFewDataBytes,
    kDeviceSpecificError,
    kWriteProtected,
    {11, RC_DATA_ENTRY_ERROR, kInvalidVariableCode},
    {12, RC_DATA_ENTRY_ERROR, kInvalidUnit},
    kAccessRestricted,
};
constexpr Command kWriteUnits{OP_WRITE, kWriteUnitsRequest, kWriteUnitsReply, kWriteUnitsCodes};

// 54: the reply's code carries neither qualifier.
constexpr DataItem kReadInformationRequest[] = {kIndexingCode};
constexpr DataItem kReadInformationReply[] = {
    Var(var::response_code),
    Var(var::device_status),
    kCode,
    Selected(L"SENSOR_SERIAL_NUMBER", 1463),
    Selected(L"SENSOR_UNITS", 1464),
    Selected(L"UPPER_SENSOR_LIMIT", 1465),
    Selected(L"LOWER_SENSOR_LIMIT", 1466),
    Selected(L"DAMPING_VALUE", 1467),
    Selected(L"MINIMUM_SPAN", 1468),
};
constexpr ResponseCode kReadInformationCodes[] = {
    kSuccess,
    {response::kInvalidSelection, RC_MISC_ERROR, rc::kInvalidSelection},
    kTooFewDataBytes,
    kDeviceSpecificError,
    kAccessRestricted,
};
constexpr Command kReadInformation{OP_READ, kReadInformationRequest,
                                   kReadInformationReply, kReadInformationCodes};

// 55
constexpr DataItem kWriteDampingRequest[] = {kIndexingCode, Selected(L"DAMPING_VALUE", 1493)};
constexpr DataItem kWriteDampingReply[] = {Var(var::response_code), Var(var::device_status), kIndexingCode,
                                           Selected(L"DAMPING_VALUE", 1499)};
constexpr ResponseCode kWriteDampingCodes[] = {
    kSuccess,
    kInvalidSelection,
    kValueTooHigh,
    kValueTooLow,
    kTooFewDataBytes,
    kDeviceSpecificError,
    kWriteProtected,
    {8, RC_DATA_ENTRY_WARNING, rc::kSetToNearestValue},
    kAccessRestricted,
};
constexpr Command kWriteDamping{OP_WRITE, kWriteDampingRequest, kWriteDampingReply, kWriteDampingCodes};

// 56
constexpr DataItem kWriteSerialNumberRequest[] = {kIndexingCode, Selected(L"SENSOR_SERIAL_NUMBER", 1528)};
constexpr DataItem kWriteSerialNumberReply[] = {Var(var::response_code), Var(var::device_status), kIndexingCode,
                                                Selected(L"SENSOR_SERIAL_NUMBER", 1534)};
constexpr ResponseCode kWriteSerialNumberCodes[] = {
    kSuccess,
    kInvalidSelection,
    kTooFewDataBytes,
    kDeviceSpecificError,
    kWriteProtected,
    kAccessRestricted,
};
constexpr Command kWriteSerialNumber{OP_WRITE, kWriteSerialNumberRequest, kWriteSerialNumberReply,
                                     kWriteSerialNumberCodes};

}  // namespace

ZRK_COMMAND(write_transmitter_variable_units, kWriteUnits)

ZRK_COMMAND(read_transmitter_variable_information, kReadInformation)

ZRK_COMMAND(write_transmitter_variable_damping_value, kWriteDamping)

ZRK_COMMAND(write_transmitter_variable_sensor_serial_number, kWriteSerialNumber)

}  // namespace zrk
