// Commands 40 to 49: fixed current mode, self test, master reset, PV units, the current DAC trims,
// the additional transmitter status and the PV sensor serial number. The PV's members are those of
// the transmitter variable currently mapped as primary variable, resolved at every build.

#include "frame/catalogue.h"
#include "items/command.h"
#include "items/common/command_data.h"

namespace zrk {
namespace {

using namespace common_commands;

// Response code 9 is used only by the DAC trims. Code 11 is used by command 40 and by both trims.
constexpr ResponseCode kNotInFixedCurrentMode{9, RC_MODE_ERROR, rc::kNotInFixedCurrentMode};
constexpr ResponseCode kInMultidropMode{11, RC_MODE_ERROR, rc::kInMultidropMode};

// 40
constexpr DataItem kFixedCurrentRequest[] = {Primary(L"ANALOG_VALUE", 331, 48)};
// The reply echoes the request's ANALOG_VALUE member. The two Primary calls differ only in their
// place in the library (line, column), not in the member they resolve.
constexpr DataItem kFixedCurrentReply[] = {Var(var::response_code), Var(var::device_status),
                                           Primary(L"ANALOG_VALUE", 335, 78)};
// Command 40 rejects a multidrop device but, unlike the trims, has no not-in-fixed-current-mode
// code.
constexpr ResponseCode kFixedCurrentCodes[] = {kSuccess,        kValueTooHigh,    kValueTooLow,
                                               kTooFewDataBytes, kDeviceSpecificError, kWriteProtected,
                                               kInMultidropMode, kAccessRestricted};
// OP_COMMAND, while 44 and 49 send and echo data the same way but are declared OP_WRITE.
constexpr Command kEnterExitFixedPvCurrentMode{OP_COMMAND, kFixedCurrentRequest,
                                               kFixedCurrentReply, kFixedCurrentCodes};

// 41, 42
constexpr ResponseCode kRunCodes[] = {kSuccess, kDeviceSpecificError, kAccessRestricted};
// An empty request, with the reply holding only the two status bytes. Self test and master reset
// share both the reply layout and kRunCodes.
constexpr Command kPerformTransmitterSelfTest{OP_COMMAND, {}, kStatusReply,
                                              kRunCodes};
constexpr Command kPerformMasterReset{OP_COMMAND, {}, kStatusReply, kRunCodes};

// 44
constexpr DataItem kUnitsRequest[] = {Primary(L"DIGITAL_UNITS", 440, 48)};
// The echoed units come after the two status bytes, the same layout as every reply with data in
// this file.
constexpr DataItem kUnitsReply[] = {Var(var::response_code), Var(var::device_status), Primary(L"DIGITAL_UNITS", 445, 78)};
// kInvalidSelection appears here but in no other command of this file.
constexpr ResponseCode kUnitsCodes[] = {
    kSuccess, kInvalidSelection, kTooFewDataBytes, kDeviceSpecificError, kWriteProtected, kAccessRestricted,
};
constexpr Command kWritePvUnits{OP_WRITE, kUnitsRequest, kUnitsReply, kUnitsCodes};

// 45, 46
constexpr ResponseCode kTrimCodes[] = {kSuccess,         kValueTooHigh,        kValueTooLow,
                                       kTooFewDataBytes, kDeviceSpecificError, kWriteProtected,
                                       kNotInFixedCurrentMode, kInMultidropMode, kAccessRestricted};

// Zero and gain trims have the same shape and share kTrimCodes. Only the library positions of
// their members differ.
constexpr DataItem kTrimZeroRequest[] = {Primary(L"ANALOG_VALUE", 470, 48)};
constexpr DataItem kTrimZeroReply[] = {Var(var::response_code), Var(var::device_status),
                                       Primary(L"ANALOG_VALUE", 475, 78)};
constexpr Command kTrimPvCurrentDacZero{OP_COMMAND, kTrimZeroRequest, kTrimZeroReply,
                                        kTrimCodes};

constexpr DataItem kTrimGainRequest[] = {Primary(L"ANALOG_VALUE", 503, 48)};
constexpr DataItem kTrimGainReply[] = {Var(var::response_code), Var(var::device_status),
                                       Primary(L"ANALOG_VALUE", 508, 78)};
constexpr Command kTrimPvCurrentDacGain{OP_COMMAND, kTrimGainRequest, kTrimGainReply,
                                        kTrimCodes};

// 48
constexpr DataItem kAdditionalStatusReply[] = {
    Var(var::response_code),          Var(var::device_status),          Var(var::xmtr_specific_status_0),
    Var(var::xmtr_specific_status_1), Var(var::xmtr_specific_status_2), Var(var::xmtr_specific_status_3),
    Var(var::xmtr_specific_status_4),
};
// Only two codes are listed. Update-in-progress is spelled out inline as a miscellaneous warning,
// not taken from a shared constant.
constexpr ResponseCode kAdditionalStatusCodes[] = {
    kSuccess, {response::kUpdateInProgress, RC_MISC_WARNING, rc::kUpdateInProgress}};
// OP_READ with an empty request. The reply's five xmtr_specific_status variables follow the two
// status bytes in index order.
constexpr Command kReadAdditionalTransmitterStatus{OP_READ, {}, kAdditionalStatusReply, kAdditionalStatusCodes};

// 49
constexpr DataItem kSerialNumberRequest[] = {Primary(L"SENSOR_SERIAL_NUMBER", 1215, 48)};
constexpr DataItem kSerialNumberReply[] = {Var(var::response_code), Var(var::device_status),
                                           Primary(L"SENSOR_SERIAL_NUMBER", 1220, 78)};
// The same list as kUnitsCodes without kInvalidSelection.
constexpr ResponseCode kSerialNumberCodes[] = {kSuccess, kTooFewDataBytes, kDeviceSpecificError, kWriteProtected,
                                               kAccessRestricted};
constexpr Command kWritePvSensorSerialNumber{OP_WRITE, kSerialNumberRequest, kSerialNumberReply,
                                             kSerialNumberCodes};

}  // namespace

// Each catalogue command name is bound to one of the constexpr Command specs above. 43 and 47 have
// no entry in this file.
ZRK_COMMAND(enter_exit_fixed_pv_current_mode, kEnterExitFixedPvCurrentMode)
ZRK_COMMAND(perform_transmitter_self_test, kPerformTransmitterSelfTest)
ZRK_COMMAND(perform_master_reset, kPerformMasterReset)
ZRK_COMMAND(write_pv_units, kWritePvUnits)
ZRK_COMMAND(trim_pv_current_dac_zero, kTrimPvCurrentDacZero)
ZRK_COMMAND(trim_pv_current_dac_gain, kTrimPvCurrentDacGain)
ZRK_COMMAND(read_additional_transmitter_status, kReadAdditionalTransmitterStatus)
ZRK_COMMAND(write_pv_sensor_serial_number, kWritePvSensorSerialNumber)

}  // namespace zrk
