// METHOD_sensor_1_type_conn: configures the type and the connection of sensor 1 (with the
// Callendar-Van Dusen coefficients of a type 8 sensor) and writes the configuration with command
// 141; and its abort method AM_snsr_1_config, which returns sensor 1 to factory trim after an
// interrupted configuration.
//
// The run has four stretches: entry checks and the sensor type; the sensor connection (types other
// than "Not used"); the coefficient entry (type 8 only); the configuration send and the clean-up.
//
// The configuration loop sends command 141 until the device takes it. Passes in which the user is
// not asked to correct the type or the connection are counted; after kMaxUnpromptedSends of them in
// a row the run is aborted as on a write-protected answer (process_abort, which runs the abort
// methods); a run that this does not end (run as an abort method) ends with E_ABORT.

#include "frame/catalogue.h"
#include "methods/body_runtime.h"
#include "methods/cvd_conversion.h"
#include "methods/device_methods.h"
#include "methods/method_attrs.h"

namespace zrk {
namespace {

constexpr long kMaxUnpromptedSends = 100;

// Sensor types and connections.
constexpr short kTypeCalVanDusen = 8;
constexpr short kTypeNotUsed = 250;
constexpr short kFirstTwoWireType = 128;
constexpr short kPastTwoWireTypes = 144;
constexpr short kConnNotUsed = 250;
constexpr long kTwoWire = 2;
constexpr short kSensor1Mapped = 2;

// Texts.
constexpr const wchar_t* kWriteProtection =
    L" >>> ABORTING <<<\r\nWrite Protection is enabled, it must be disabled to change sensor connections.";
constexpr const wchar_t* kStillMapped =
    L" >>> ABORTING <<<\r\nSensor is mapped to a dynamic variable.Must un-map variable before it. can be disabled.";
constexpr const wchar_t* kConnectionSet = L"Sensor connection\r\nset to: %{0}";
constexpr const wchar_t* kEnterType = L"Enter Sensor type";
constexpr const wchar_t* kEnterConnection = L"Enter Sensor connection";
constexpr const wchar_t* kConnectionNotUsed =
    L"Not Used is invalid for Number of Wires.\r\n\r\n OK - Snsr to 2 wire\r\n ABORT- To exit & fix";
constexpr const wchar_t* kCoefficients =
    L"CalVanDu:   \r\n\r\n R0   =%[8.3f]{R0}\r\n Alpha=%[12.6e]{alpha}\r\n Delta=%[9.6f]{delta}\r\n"
    L" Beta =%[9.6f]{beta}";
constexpr const wchar_t* kRevertingToFactory = L"Reverting to Factory Trim Mode...";

// References to members of sensor 1's collection, at their places in the method.
// entry checks and sensor type
constexpr MemberRef kTypeEntered = sensor1At(L"SENSOR_TYPE", 4382, 67, 73);
constexpr MemberRef kTypeRead = sensor1At(L"SENSOR_TYPE", 4385, 38, 44);
constexpr MemberRef kConnToNotUsed = sensor1At(L"SENSOR_CONN", 4399, 37, 43);
constexpr MemberRef kConnIdNotUsed = sensor1At(L"SENSOR_CONN", 4400, 45, 51);
// sensor connection
constexpr MemberRef kTypeLower = sensor1At(L"SENSOR_TYPE", 4405, 45, 51);
constexpr MemberRef kTypeUpper = sensor1At(L"SENSOR_TYPE", 4406, 45, 51);
constexpr MemberRef kConnToTwoWire = sensor1At(L"SENSOR_CONN", 4408, 34, 40);
constexpr MemberRef kConnIdTwoWire = sensor1At(L"SENSOR_CONN", 4409, 42, 48);
constexpr MemberRef kConnEntered = sensor1At(L"SENSOR_CONN", 4414, 75, 81);
constexpr MemberRef kConnRead = sensor1At(L"SENSOR_CONN", 4416, 42, 48);
constexpr MemberRef kConnReplaced = sensor1At(L"SENSOR_CONN", 4421, 37, 43);
// coefficient entry
constexpr MemberRef kTypeForCoefficients = sensor1At(L"SENSOR_TYPE", 4427, 38, 44);
constexpr MemberRef kCoeff0Read = sensor1At(L"SPECIAL_SENSOR_COEFF_0", 4429, 44, 52);
constexpr MemberRef kCoeff1Read = sensor1At(L"SPECIAL_SENSOR_COEFF_1", 4429, 108, 116);
constexpr MemberRef kCoeff2Read = sensor1At(L"SPECIAL_SENSOR_COEFF_2", 4429, 172, 180);
constexpr MemberRef kCoeff3Read = sensor1At(L"SPECIAL_SENSOR_COEFF_3", 4429, 236, 244);
constexpr MemberRef kAlphaAssigned = sensor1At(L"CVD_ALPHA", 4429, 381, 389);
constexpr MemberRef kDeltaAssigned = sensor1At(L"CVD_DELTA", 4429, 432, 440);
constexpr MemberRef kBetaAssigned = sensor1At(L"CVD_BETA", 4429, 483, 491);
constexpr MemberRef kCoeff0Entered = sensor1At(L"SPECIAL_SENSOR_COEFF_0", 4432, 67, 73);
constexpr MemberRef kAlphaEntered = sensor1At(L"CVD_ALPHA", 4434, 70, 76);
constexpr MemberRef kDeltaEntered = sensor1At(L"CVD_DELTA", 4436, 70, 76);
constexpr MemberRef kBetaEntered = sensor1At(L"CVD_BETA", 4438, 69, 75);
constexpr MemberRef kAlphaRead = sensor1At(L"CVD_ALPHA", 4440, 45, 51);
constexpr MemberRef kDeltaRead = sensor1At(L"CVD_DELTA", 4441, 45, 51);
constexpr MemberRef kBetaRead = sensor1At(L"CVD_BETA", 4442, 44, 50);
constexpr MemberRef kCoeff1Assigned = sensor1At(L"SPECIAL_SENSOR_COEFF_1", 4450, 34, 40);
constexpr MemberRef kCoeff2Assigned = sensor1At(L"SPECIAL_SENSOR_COEFF_2", 4451, 34, 40);
constexpr MemberRef kCoeff3Assigned = sensor1At(L"SPECIAL_SENSOR_COEFF_3", 4452, 34, 40);
// configuration send and clean-up
constexpr MemberRef kTypeCorrected = sensor1At(L"SENSOR_TYPE", 4492, 73, 79);
constexpr MemberRef kConnCorrected = sensor1At(L"SENSOR_CONN", 4497, 79, 85);
constexpr MemberRef kCalibCleanUp = sensor1At(L"SENSOR_CALIB", 4546, 31, 37);
// abort method
constexpr MemberRef kCalibAbort = sensor1At(L"SENSOR_CALIB", 4282, 33, 38);

// The locals of METHOD_sensor_1_type_conn, the steps that use them and its statements.
namespace METHOD_sensor_1_type_conn {

ZRK_LOCALS_BEGIN;
ZRK_LOCAL(status, Text, 3);
ZRK_LOCAL(R0, Single);
ZRK_LOCAL(alpha, Single);
ZRK_LOCAL(delta, Single);
ZRK_LOCAL(beta, Single);
ZRK_LOCAL(A, Single);
ZRK_LOCAL(B, Single);
ZRK_LOCAL(C, Single);
ZRK_LOCAL(v_id, LongArray, 2);
ZRK_LOCAL(v_ids, LongArray, 4);
ZRK_LOCAL(done, Long);
ZRK_LOCALS_END(kLocals);

// Entry checks and the sensor type. True when the connection is to be settled next (a type other
// than "Not used"); false when the coefficient entry follows directly.
bool EntryAndSensorType(MethodFrame& f) {
    f._set_all_resp_code(ACTION_IGNORE);
    f._set_comm_status(MASK_ALL, ACTION_IGNORE);
    f._set_device_status(MASK_ALL, ACTION_IGNORE);
    f._set_resp_code(response::kTooFewDataBytes, ACTION_ABORT);
    f._set_resp_code(response::kInvalidSensorNumber, ACTION_ABORT);
    f.send_command(cmd::read_pv_output_info);
    if (f.ivar_value(var::write_protect) == 1) {
        f.acknowledge(kWriteProtection, IDS_NONE);
        f.process_abort();
    } else {
        f._set_resp_code(response::kWriteProtected, ACTION_ABORT);
    }
    f.send_command(cmd::read_max_number_device_sensors);
    f.send_command(cmd::read_transmitter_variable_assignments);
    f.iassign(var::sensor_number_variable_code, 0);
    f.send_command(cmd::read_static_data_configuration);
    f.acknowledge(kManualLoopWarning, IDS_NONE);
    f.add_abort_method(methods::auto_loop_msg);
    f.iassign(var::sensor_number_variable_code, 0);
    f.get_dev_var_value(kEnterType, IDS_NONE, kTypeEntered);
    {
        const Bstr type = f.resolve(kTypeRead);
        f.ivar_value(type);
        if (f.ivar_value(type) != kTypeNotUsed) return true;
    }
    // Every code is read before the decision.
    const short pv = f.ivar_value(var::primary_variable_code);
    const short sv = f.ivar_value(var::secondary_variable_code);
    const short tv = f.ivar_value(var::tertiary_variable_code);
    const short qv = f.ivar_value(var::fourth_variable_code);
    if (pv == kSensor1Mapped || sv == kSensor1Mapped || tv == kSensor1Mapped || qv == kSensor1Mapped) {
        f.acknowledge(kStillMapped, IDS_NONE);
        f.process_abort();
        return false;
    }
    f.iassign(kConnToNotUsed, kConnNotUsed);
    f.Array(v_id)[0] = f.VARID(kConnIdNotUsed);
    f.acknowledge(kConnectionSet, IDS_ARRAY(v_id));
    return false;
}

// The connection of a sensor that is used: millivolt and thermocouple inputs get 2 wires, every
// other type is asked for, and "Not used" is replaced by 2 wires.
void SensorConnection(MethodFrame& f) {
    const Bstr first = f.resolve(kTypeLower);
    f.ivar_value(first);
    const Bstr second = f.resolve(kTypeUpper);
    f.ivar_value(second);
    const short lower = f.ivar_value(first);
    const short upper = f.ivar_value(second);
    const bool asked = (lower < kFirstTwoWireType) | (upper >= kPastTwoWireTypes);
    if (!asked) {
        f.iassign(kConnToTwoWire, kTwoWire);
        f.Array(v_id)[0] = f.VARID(kConnIdTwoWire);
        f.acknowledge(kConnectionSet, IDS_ARRAY(v_id));
        return;
    }
    f.get_dev_var_value(kEnterConnection, IDS_NONE, kConnEntered);
    {
        const Bstr conn = f.resolve(kConnRead);
        f.ivar_value(conn);
        if (f.ivar_value(conn) != kConnNotUsed) return;
    }
    f.acknowledge(kConnectionNotUsed, IDS_NONE);
    f.iassign(kConnReplaced, kTwoWire);
}

// The Callendar-Van Dusen coefficients of a type 8 sensor: shown as alpha, delta and beta, edited
// by the user, converted back and exchanged with the device.
void CoefficientEntry(MethodFrame& f) {
    {
        const Bstr type = f.resolve(kTypeForCoefficients);
        f.ivar_value(type);
        if (f.ivar_value(type) != kTypeCalVanDusen) return;
    }
    f.Single(R0) = toSingle(f.fvar_value(kCoeff0Read));
    f.Single(A) = toSingle(f.fvar_value(kCoeff1Read));
    f.Single(B) = toSingle(f.fvar_value(kCoeff2Read));
    f.Single(C) = toSingle(f.fvar_value(kCoeff3Read));
    CvdAlphaDeltaBetaFromABC(f.Single(A), f.Single(B), f.Single(C), f.Single(alpha), f.Single(delta),
                             f.Single(beta));
    f.fassign(kAlphaAssigned, f.Single(alpha));
    f.fassign(kDeltaAssigned, f.Single(delta));
    f.fassign(kBetaAssigned, f.Single(beta));
    f.get_dev_var_value(L"Enter Sensor R0", IDS_NONE, kCoeff0Entered);
    f.get_dev_var_value(L"Enter Sensor Alpha", IDS_NONE, kAlphaEntered);
    f.get_dev_var_value(L"Enter Sensor Delta", IDS_NONE, kDeltaEntered);
    f.get_dev_var_value(L"Enter Sensor Beta", IDS_NONE, kBetaEntered);
    f.Single(alpha) = toSingle(f.fvar_value(kAlphaRead));
    f.Single(delta) = toSingle(f.fvar_value(kDeltaRead));
    f.Single(beta) = toSingle(f.fvar_value(kBetaRead));
    f.acknowledge(kCoefficients, IDS_ARRAY(v_ids));
    CvdABCFromAlphaDeltaBeta(f.Single(alpha), f.Single(delta), f.Single(beta), f.Single(A), f.Single(B),
                             f.Single(C));
    f.fassign(kCoeff1Assigned, f.Single(A));
    f.fassign(kCoeff2Assigned, f.Single(B));
    f.fassign(kCoeff3Assigned, f.Single(C));
    f.send_command(cmd::write_special_sensor_coeff);
    f.delay(2, L"", IDS_NONE);
    f.send_command(cmd::read_special_sensor_coeff);
}

// Sends the configuration until the device takes it, then returns sensor 1 to factory trim and
// reads back its trim data.
void ConfigurationSend(MethodFrame& f) {
    f.remove_abort_method(methods::auto_loop_msg);
    f.add_abort_method(methods::AM_snsr_1_config);
    f.add_abort_method(methods::auto_loop_msg);
    f.Long(done) = 0;
    long unprompted = 0;
    for (;;) {
        f.send(cmd::write_static_data_configuration, status);
        f.delay(2, L"", IDS_NONE);
        const unsigned char answer = f.GetByte(status, STATUS_RESPONSE_CODE);
        bool prompted = false;
        if (answer == response::kWriteProtected || answer == response::kSetToNewSensorLimits ||
            answer == response::kInvalidSensorType || answer == response::kInvalidSensorConnection) {
            f.display_response_status(cmd::write_static_data_configuration, f.GetByte(status, STATUS_RESPONSE_CODE));
            if (answer == response::kWriteProtected) {
                f.process_abort();
            } else if (answer == response::kSetToNewSensorLimits) {
                f.Long(done) = 1;
            } else if (answer == response::kInvalidSensorType) {
                f.get_dev_var_value(kEnterType, IDS_NONE, kTypeCorrected);
                prompted = true;
            } else {
                f.get_dev_var_value(kEnterConnection, IDS_NONE, kConnCorrected);
                prompted = true;
            }
        }
        if (f.GetByte(status, STATUS_RESPONSE_CODE) == response::kSuccess || f.Long(done) != 0) break;
        unprompted = prompted ? 0 : unprompted + 1;
        if (unprompted == kMaxUnpromptedSends) {
            f.process_abort();
            throw ComponentFault{E_ABORT};
        }
    }
    f.remove_abort_method(methods::AM_snsr_1_config);
    f.send_command(cmd::read_trim_units);
    f.send_command(cmd::read_transmitter_variable_information);
    f.send_command(cmd::read_pv_output_info);
    f.iassign(kCalibCleanUp, 0);
    f.send_command(cmd::write_calibration_mode);
    f.delay(1, L"", IDS_NONE);
    f.send_command(cmd::read_static_data_trim);
    f.remove_abort_method(methods::auto_loop_msg);
    f.acknowledge(kReturnLoopWarning, IDS_NONE);
}

void statements(MethodFrame& f) {
    if (EntryAndSensorType(f)) SensorConnection(f);
    CoefficientEntry(f);
    ConfigurationSend(f);
}

}  // namespace METHOD_sensor_1_type_conn
}  // namespace

void MethodAttrs_METHOD_sensor_1_type_conn(IDDKernel* Kernel, IComponentModel* ComponentModel, IMethodAttrs** Obj) {
    SetMethodAttrs(Kernel, ComponentModel, Obj, {
        MethodHelp(
            L"Sensor Connections - Configure Sensor Type, (including Callendar Van Dusen), and Number of Wires.  "
            L"Includes R0, Alpha, Delta, and Beta for CVD."),
        MethodLabel(L"Connections"),
    });
}

void MethodBody_METHOD_sensor_1_type_conn(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                          IDDItem** Obj, VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, METHOD_sensor_1_type_conn::kLocals,
            METHOD_sensor_1_type_conn::statements);
}

void MethodAttrs_AM_snsr_1_config(IDDKernel* Kernel, IComponentModel* ComponentModel, IMethodAttrs** Obj) {
    SetMethodAttrs(Kernel, ComponentModel, Obj, {
        MethodHelp(L"Abort method for snsr 1 config"),
        MethodLabel(L"AM snsr1config"),
    });
}

void MethodBody_AM_snsr_1_config(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                 VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, std::span<const LocalDecl>{}, [](MethodFrame& f) {
        f._set_all_resp_code(ACTION_IGNORE);
        f._set_comm_status(MASK_ALL, ACTION_IGNORE);
        f._set_device_status(MASK_ALL, ACTION_IGNORE);
        f._set_no_device(ACTION_IGNORE);
        f.iassign(var::sensor_number_variable_code, 0);
        f.send_command(cmd::read_trim_units);
        f.send_command(cmd::read_transmitter_variable_information);
        f.send_command(cmd::read_pv_output_info);
        f.iassign(kCalibAbort, 0);
        f.send_command(cmd::write_calibration_mode);
        f.delay(3, kRevertingToFactory, IDS_NONE);
        f.send_command(cmd::read_static_data_trim);
    });
}

}  // namespace zrk
