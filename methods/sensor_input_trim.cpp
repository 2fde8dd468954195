// METHOD_sensor_1_input_trim: trims the input reading of sensor 1 against reference values that the
// user applies. In order: preconditions (write protection, sensor configured, two-wire offset),
// set-up (active calibrator, abort methods, trim units and data, user trim), the point loop (lower
// point, optionally upper point; each written, trimmed by the device, checked and verified by the
// average of ten readings), and the clean-up that undoes the set-up.

#include "frame/catalogue.h"
#include "methods/body_runtime.h"
#include "methods/device_methods.h"
#include "methods/method_attrs.h"

namespace zrk {
namespace {

// The body's locals, the steps that use them and its statements.
namespace METHOD_sensor_1_input_trim {

ZRK_LOCALS_BEGIN;
ZRK_LOCAL(trimSnsrIndx, Long);
ZRK_LOCAL(otherSnsrIndx, Long);
ZRK_LOCAL(trimSnsrNum, Long);
ZRK_LOCAL(otherSnsrNum, Long);
ZRK_LOCAL(dev_var, Long);
ZRK_LOCAL(orig_ACM, Long);
ZRK_LOCAL(i, Long);
ZRK_LOCAL(trim_bits, Long);
ZRK_LOCAL(pv, Single);
ZRK_LOCAL(v_id, LongArray, 3);
ZRK_LOCAL(ids, LongArray, 2);
ZRK_LOCAL(two, LongArray, 1);
ZRK_LOCAL(two_result, Long);
ZRK_LOCAL(cal_mode_choice, Long);
ZRK_LOCAL(status, Text, 3);
ZRK_LOCAL(xmtr_status, Text, 25);
ZRK_LOCAL(status_string, Text, 40);
ZRK_LOCALS_END(kLocals);

// Member references of the body: sensor_variables[trimSnsrIndx].X and transmitter_variables[dev_var].X.
constexpr MemberRef sensorRef(const wchar_t* member, int line, int elementColumn, int memberColumn) {
    return {arrays::sensor_variables, 0, member, kDeviceMethodsFile, line, elementColumn, memberColumn, trimSnsrIndx};
}
constexpr MemberRef measurementRef(const wchar_t* member, int line, int elementColumn, int memberColumn) {
    return {arrays::transmitter_variables, 0, member, kDeviceMethodsFile, line, elementColumn, memberColumn, dev_var};
}

constexpr MemberRef kSensorType = sensorRef(L"SENSOR_TYPE", 3843, 38, 53);
constexpr MemberRef kSensorConn = sensorRef(L"SENSOR_CONN", 3857, 39, 54);
constexpr MemberRef kTwoWireOffset = sensorRef(L"TWO_WIRE_OFFSET", 3859, 37, 52);
constexpr MemberRef kTwoWireOffsetId = sensorRef(L"TWO_WIRE_OFFSET", 3862, 41, 56);
constexpr MemberRef kTrimUnitsEntry = sensorRef(L"TRIM_UNITS", 3916, 23, 38);
constexpr MemberRef kTrimUnitsId = sensorRef(L"TRIM_UNITS", 3925, 39, 54);
constexpr MemberRef kLowerTrimLimitId = sensorRef(L"LOWER_TRIM_LIMIT", 3926, 39, 54);
constexpr MemberRef kUpperTrimLimitId = sensorRef(L"UPPER_TRIM_LIMIT", 3927, 39, 54);
constexpr MemberRef kSensorCalib = sensorRef(L"SENSOR_CALIB", 3936, 31, 46);
constexpr MemberRef kLowerTrimValue = sensorRef(L"LOWER_TRIM_VALUE", 3997, 37, 52);
constexpr MemberRef kUpperTrimValue = sensorRef(L"UPPER_TRIM_VALUE", 4004, 37, 52);
constexpr MemberRef kDigitalValue = measurementRef(L"DIGITAL_VALUE", 4106, 51, 61);
constexpr MemberRef kDigitalValueId = measurementRef(L"DIGITAL_VALUE", 4111, 46, 56);
constexpr MemberRef kDigitalUnitsId = measurementRef(L"DIGITAL_UNITS", 4112, 46, 56);

constexpr long LOWER_POINT = 2;  // bits of trim_bits
constexpr long UPPER_POINT = 1;
constexpr unsigned char NOT_CONFIGURED = 250;
constexpr long TWO_WIRE = 2;
constexpr long CALIBRATOR_ON = 0, CALIBRATOR_OFF = 1;
constexpr long EXCESS_CORRECTION = 8, TRIM_UPDATE_FAILURE = 16;
constexpr long kReadings = 10;

// Write protection, the sensor's configuration and its two-wire offset. Nothing is written to the
// device here.
void CheckPreconditions(MethodFrame& f) {
    f._set_all_resp_code(ACTION_IGNORE);
    f._set_comm_status(MASK_ALL, ACTION_IGNORE);
    for (unsigned char code : {response::kInvalidSelection, response::kTooFewDataBytes, response::kInvalidSensorNumber,
                               response::kTrimTypeNotUser})
        f._set_resp_code(code, ACTION_ABORT);

    f.Long(trimSnsrIndx) = 0;
    f.Long(otherSnsrIndx) = 1;
    f.Long(trimSnsrNum) = checked::add(f.Long(trimSnsrIndx), 1);
    f.Long(otherSnsrNum) = checked::add(f.Long(otherSnsrIndx), 1);
    f.Long(dev_var) = checked::add(f.Long(trimSnsrIndx), 2);

    f.send_command(cmd::read_pv_output_info);
    if (f.ivar_value(var::write_protect) == 1) {
        f.acknowledge(L" >>> ABORTING <<<\r\nWrite Protection is enabled, it must be disabled to do a sensor trim.",
                      IDS_NONE);
        f.process_abort();
    }

    f.iassign(var::sensor_number_variable_code, f.Long(trimSnsrIndx));
    f.send_command(cmd::read_static_data_configuration);
    if (f.ivar_value(kSensorType) == NOT_CONFIGURED) {
        f.acknowledge(L" >>> ABORTING <<<\r\nSnsr %{trimSnsrNum} is not configured.", IDS_NONE);
        f.process_abort();
    }

    f.send_command(cmd::read_max_number_device_sensors);
    f.iassign(var::sensor_number_variable_code, f.Long(trimSnsrIndx));
    f.send_command(cmd::read_2_wire_ohms_lead_correction);

    short connection = f.ivar_value(kSensorConn);
    double offset = f.fvar_value(kTwoWireOffset);
    if (connection != TWO_WIRE || offset == 0.0) return;
    f.Array(two)[0] = f.VARID(kTwoWireOffsetId);
    f.Long(two_result) = f.select_from_list(
        L"Snsr Conn is 2w and  offst is %{0} ohms.\r\nThis will affect the sensor input trim.", IDS_ARRAY(two),
        L"Continue as is;Abort (to change)");
    if (f.Long(two_result) == 1) f.process_abort();
}

// The active calibrator, the abort methods that undo the set-up, the trim units and data, the ids
// of the point prompts, and user trim.
void SetUp(MethodFrame& f) {
    f.acknowledge(kManualLoopWarning, IDS_NONE);
    f.send_command(cmd::read_calibrator_mode);
    f.Long(orig_ACM) = f.ivar_value(var::calibrator_mode);
    if (f.Long(orig_ACM) == CALIBRATOR_ON) {
        f.Long(cal_mode_choice) = 1;
        f.add_abort_method(methods::AM_turn_off_calibrator_mode);
        f.acknowledge(L"Sensor Trim:  Active Calibrator is already enabled.", IDS_NONE);
    } else {
        f.Long(cal_mode_choice) =
            f.select_from_list(L"Sensor Trim:  Are you using an Active Calibrator", IDS_NONE, L"Yes;No");
        if (f.Long(cal_mode_choice) == 0) {
            f.add_abort_method(methods::AM_turn_off_calibrator_mode);
            f.iassign(var::calibrator_mode, CALIBRATOR_ON);
            f.send_command(cmd::write_calibrator_mode);
        }
    }
    f.add_abort_method(methods::AM_snsr_1_trim);
    f.add_abort_method(methods::auto_loop_msg);

    f.get_dev_var_value(L"Enter Snsr Trim Units", IDS_NONE, kTrimUnitsEntry);
    f.iassign(var::sensor_number_variable_code, f.Long(trimSnsrIndx));
    f._set_resp_code(response::kInvalidTrimPointUnit, ACTION_ABORT);
    f.send_command(cmd::read_static_data_trim);

    f.Array(v_id)[0] = f.VARID(kTrimUnitsId);
    f.Array(v_id)[1] = f.VARID(kLowerTrimLimitId);
    f.Array(v_id)[2] = f.VARID(kUpperTrimLimitId);

    f.iassign(kSensorCalib, 1);  // "User Trim"
    f._set_resp_code(response::kInvalidCalibrationMode, ACTION_ABORT);
    f.send(cmd::write_calibration_mode, status);
    if (f.GetByte(status, STATUS_RESPONSE_CODE) != response::kSuccess)
        f.display_response_status(cmd::write_calibration_mode, f.GetByte(status, STATUS_RESPONSE_CODE));
}

// Connect prompt, value entry and write of the current point. True when the device accepted it.
bool WritePoint(MethodFrame& f) {
    if (f.Long(trim_bits) & LOWER_POINT) {
        f.acknowledge(L"Connect Snsr Low ref input in the range:\r\n\r\n%{1} to %{2} %{0}", IDS_ARRAY(v_id));
    } else if (f.Long(trim_bits) & UPPER_POINT) {
        f.acknowledge(L"Connect Snsr Upper ref input in the range:\r\n\r\n%{1} to %{2} %{0}", IDS_ARRAY(v_id));
    } else {
        f.acknowledge(L"Error in trim method:\r\nBit Mask Failed.\r\n", IDS_NONE);
        f.process_abort();
    }
    f._set_all_resp_code(ACTION_IGNORE);
    if (f.Long(trim_bits) & LOWER_POINT) {
        f.get_dev_var_value(L"Enter Snsr Lower trim ref input value:", IDS_NONE, kLowerTrimValue);
        f.send(cmd::write_user_trim_lower, status);
    } else {
        f.get_dev_var_value(L"Enter Snsr Upper trim ref input value:", IDS_NONE, kUpperTrimValue);
        f.send(cmd::write_user_trim_upper, status);
    }
    if (f.GetByte(status, STATUS_RESPONSE_CODE) == response::kSuccess) return true;
    long command = (f.Long(trim_bits) & LOWER_POINT) ? cmd::write_user_trim_lower : cmd::write_user_trim_upper;
    f.display_response_status(command, f.GetByte(status, STATUS_RESPONSE_CODE));
    return false;
}

// The device's trim of the accepted point and its status. True when neither trim failure bit is set.
bool CheckTrim(MethodFrame& f) {
    f.delay(15, L"Performing Sensor trim...", IDS_NONE);
    f._set_all_resp_code(ACTION_IGNORE);
    f.get_more_status(status, xmtr_status);
    if (f.GetByte(status, STATUS_RESPONSE_CODE) == response::kUpdateInProgress) {
        f.acknowledge(L" >>> ABORTING <<<\r\n Stuck in digital trim.", IDS_NONE);
        f.process_abort();
    }
    if (f.GetByte(status, STATUS_RESPONSE_CODE) == response::kBusy) {
        f.acknowledge(L" >>> ABORTING <<<\r\n Device is Busy.", IDS_NONE);
        f.process_abort();
    }
    if (f.GetByte(xmtr_status, 2) & EXCESS_CORRECTION)
        f.display_xmtr_status(var::xmtr_specific_status_2, EXCESS_CORRECTION);
    if (f.GetByte(xmtr_status, 2) & TRIM_UPDATE_FAILURE)
        f.display_xmtr_status(var::xmtr_specific_status_2, TRIM_UPDATE_FAILURE);
    // Each bit is read for the test, both always.
    bool excess = f.GetByte(xmtr_status, 2) & EXCESS_CORRECTION;
    bool updateFailure = f.GetByte(xmtr_status, 2) & TRIM_UPDATE_FAILURE;
    return !excess && !updateFailure;
}

// Ten readings of the sensor, averaged into pv and shown with their units.
void Verify(MethodFrame& f) {
    f.delay(1, L"Verifying Snsr Trim Complete...", IDS_NONE);
    f.Single(pv) = 0.0f;
    f.Long(i) = 0;
    f.iassign(var::transmitter_variable_code_1, f.Long(dev_var));
    do {
        f._set_resp_code(response::kInvalidSelection, ACTION_ABORT);
        f._set_resp_code(response::kTooFewDataBytes, ACTION_ABORT);
        f.send_command(cmd::read_transmitter_variables);
        double reading = f.fvar_value(kDigitalValue);
        f.Single(pv) = toSingle(checked::add(f.Single(pv), reading));
        f.Long(i) = checked::add(f.Long(i), 1);
    } while (f.Long(i) < kReadings);
    f.Single(pv) = checked::div(f.Single(pv), 10.0f);
    f.Array(ids)[0] = f.VARID(kDigitalValueId);
    f.Array(ids)[1] = f.VARID(kDigitalUnitsId);
    f.delay(4, L"Snsr is %{pv} %{1}", IDS_ARRAY(ids));
}

// The user's answer to a failed attempt: "Yes" tries the same point again, anything else aborts.
void AskRetry(MethodFrame& f) {
    if (f.select_from_list(kRetryQuestion, IDS_NONE, kRetryOptions) != 0) f.process_abort();
}

void TrimPoints(MethodFrame& f) {
    f.Long(trim_bits) = checked::add(
        f.select_from_list(L"Select Sensor Trim Points:\r\nUpper is Slope.\r\nLower is Offset.", IDS_NONE,
                           L"Lower Only;Lower and Upper"),
        2);
    while (f.Long(trim_bits) & (LOWER_POINT | UPPER_POINT)) {
        // Attempts of one point, until one is trimmed and verified.
        for (;;) {
            if (!WritePoint(f) || !CheckTrim(f)) {
                AskRetry(f);
                continue;
            }
            Verify(f);
            break;
        }
        long& bits = f.Long(trim_bits);
        if (bits & LOWER_POINT)
            bits &= ~LOWER_POINT;
        else if (bits & UPPER_POINT)
            bits &= ~UPPER_POINT;
    }
}

// Undoes the set-up and re-reads the trim data and the calibrator mode.
void CleanUp(MethodFrame& f) {
    f.remove_abort_method(methods::AM_snsr_1_trim);
    if (f.Long(orig_ACM) == CALIBRATOR_OFF) {
        f.iassign(var::calibrator_mode, CALIBRATOR_OFF);
        f._set_all_resp_code(ACTION_IGNORE);
        f.send_command(cmd::write_calibrator_mode);
        f.remove_abort_method(methods::AM_turn_off_calibrator_mode);
    }
    f.send_command(cmd::read_static_data_trim);
    f.send_command(cmd::read_calibrator_mode);
    f.remove_abort_method(methods::auto_loop_msg);
    f.acknowledge(kReturnLoopWarning, IDS_NONE);
}

void statements(MethodFrame& f) {
    CheckPreconditions(f);
    SetUp(f);
    TrimPoints(f);
    CleanUp(f);
}

}  // namespace METHOD_sensor_1_input_trim
}  // namespace

void MethodAttrs_METHOD_sensor_1_input_trim(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodAttrs(Obj, {
        MethodHelp(L"Sensor Input Trim - Performs the calibration of the sensor to the input electronics."),
        MethodLabel(L"Snsr 1 input trim"),
    });
}

void MethodBody_METHOD_sensor_1_input_trim(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                           IDDItem** Obj, VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, METHOD_sensor_1_input_trim::kLocals,
            METHOD_sensor_1_input_trim::statements);
}

}  // namespace zrk
