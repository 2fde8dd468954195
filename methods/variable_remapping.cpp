// METHOD_variable_remapping: lets the user map the terminal temperature or sensor 1 into PV, SV, TV
// and QV one by one, writes each decision with command 51 and shows the resulting mapping; and its
// abort method AM_re_read_mapping, which reads the mapping and the PV information back.
//
// A refused decision is offered again as long as the user asks for it: each pass prompts the user,
// so the loop has no bound of its own.

#include <span>

#include "frame/catalogue.h"
#include "methods/body_runtime.h"
#include "methods/device_methods.h"
#include "methods/method_attrs.h"

namespace zrk {
namespace {

// Value of sensor_1_type that counts as "not used": while sensor 1 reports it, the shorter option
// lists are offered and codeOf never maps to sensor 1.
constexpr short kNotUsed = 250;
// Codes that codeOf writes into a dynamic variable's mapping.
constexpr long kTerminalTemperature = 1;
constexpr long kSensor1 = 2;
constexpr long kNoVariable = 250;

// One dynamic variable as the user is offered it.
struct Offer {
    const wchar_t* prompt;
    VariableName variable;
    const wchar_t* optionsWithoutSensor;  // while sensor 1 is "Not used"
    // Options offered while sensor 1 is in use. The indexes of both lists must match what codeOf
    // expects: 0 is the terminal temperature, 1 is sensor 1 when offered, and the last entry is
    // "Not Used".
    const wchar_t* options;
};
// Indexed by the loop counter i, PV first. Only the PV lists lack "Not Used".
constexpr Offer kOffers[] = {
    {L"Select PV", var::primary_variable_code, L"TermTemp", L"TermTemp;Snsr 1"},
    {L"Select SV", var::secondary_variable_code, L"TermTemp;Not Used", L"TermTemp;Snsr 1;Not Used"},
    {L"Select TV", var::tertiary_variable_code, L"TermTemp;Not Used", L"TermTemp;Snsr 1;Not Used"},
    {L"Select QV", var::fourth_variable_code, L"TermTemp;Not Used", L"TermTemp;Snsr 1;Not Used"},
};

// The code a choice writes: PV is never "not used"; without sensor 1 nothing maps to it.
long codeOf(long dynamicVariable, bool withoutSensor, long choice) {
    // Traced cases: SV with the sensor list, choice 2 ("Not Used"), gives kNoVariable. SV without
    // the sensor, choice 1 ("Not Used"), also gives kNoVariable, because the test at the third
    // line needs the sensor. PV with the sensor, choice 1, gives kSensor1.
    if (choice == 0) return kTerminalTemperature;
    if (dynamicVariable == 0) return withoutSensor ? kTerminalTemperature : kSensor1;
    if (choice == 1 && !withoutSensor) return kSensor1;
    return kNoVariable;
}

// Placeholders %{0}..%{3} are filled from v_id in order, so v_id must hold PV, SV, TV, QV in that
// order.
constexpr const wchar_t* kSummary =
    L"Variable mapping:\r\n  PV is %{0}\r\n  SV is %{1}\r\n  TV is %{2}\r\n  QV is %{3}";

// The locals and the statements of METHOD_variable_remapping.
namespace METHOD_variable_remapping {

// v_id collects the variable ids shown in the summary. i selects the offer. usrInput holds the
// chosen list index. status receives the response of each write.
ZRK_LOCALS_BEGIN;
ZRK_LOCAL(v_id, LongArray, 4);
ZRK_LOCAL(usrInput, Long);
ZRK_LOCAL(inputOffset, Long);
ZRK_LOCAL(notUsedIndex, Long);
ZRK_LOCAL(i, Long);
ZRK_LOCAL(status, Text, 3);
ZRK_LOCALS_END(kLocals);

void statements(MethodFrame& f) {
    // All response codes are ignored so the loop can judge each write itself; only the two codes
    // set to ACTION_ABORT end the run on their own.
    f._set_comm_status(MASK_ALL, ACTION_IGNORE);
    f._set_all_resp_code(ACTION_IGNORE);
    f._set_resp_code(response::kTooFewDataBytes, ACTION_ABORT);
    f._set_resp_code(response::kInvalidSensorNumber, ACTION_ABORT);
    f._set_device_status(MASK_ALL, ACTION_IGNORE);
    f.acknowledge(kManualLoopWarning, IDS_NONE);
    f.add_abort_method(methods::AM_re_read_mapping);
    f.add_abort_method(methods::auto_loop_msg);
    // The sensor configuration is read for sensor 0, and for sensor 1 too when the device reports
    // two sensors. This happens before any prompt, so sensor_1_type is current when the options
    // are chosen.
    f.send_command(cmd::read_max_number_device_sensors);
    f.iassign(var::sensor_number_variable_code, 0);
    f.send_command(cmd::read_static_data_configuration);
    if (f.ivar_value(var::max_sensors) == 2) {
        f.iassign(var::sensor_number_variable_code, 1);
        f.send_command(cmd::read_static_data_configuration);
    }
    f.send_command(cmd::read_transmitter_variable_assignments);
    f.Long(i) = 0;
    while (f.Long(i) < 4) {
        const Offer& offer = kOffers[f.Long(i)];
        // Re-read on every pass, so each prompt uses the sensor type as it stands at that moment.
        const bool withoutSensor = f.ivar_value(var::sensor_1_type) == kNotUsed;
        f.Long(usrInput) =
            f.select_from_list(offer.prompt, IDS_NONE, withoutSensor ? offer.optionsWithoutSensor : offer.options);
        f.iassign(offer.variable, codeOf(f.Long(i), withoutSensor, f.Long(usrInput)));
        f.send(cmd::write_transmitter_variable_assignments, status);
        f.delay(2, L"", IDS_NONE);
        // The PV information is re-read after the PV write whether or not the write succeeded.
        if (f.Long(i) == 0) {
            f.send_command(cmd::read_pv_output_info);
            f.send_command(cmd::read_pv_sensor_info);
        }
        // i advances only here on success, or below after the user declines a retry.
        if (f.GetByte(status, STATUS_RESPONSE_CODE) == response::kSuccess) {
            f.Long(i) = checked::add(f.Long(i), 1);
            continue;
        }
        f.display_response_status(cmd::write_transmitter_variable_assignments,
                                  f.GetByte(status, STATUS_RESPONSE_CODE));
        // Choice 0 repeats the same variable without advancing i. Any other choice calls
        // process_abort, and if the run continues the loop moves to the next variable.
        if (f.select_from_list(kRetryQuestion, IDS_NONE, kRetryOptions) == 0) continue;
        f.process_abort();
        f.Long(i) = checked::add(f.Long(i), 1);
    }
    // The re-read abort method is dropped before the final read, which does the same reads itself;
    // auto_loop_msg stays registered until the summary is acknowledged.
    f.remove_abort_method(methods::AM_re_read_mapping);
    f.send_command(cmd::read_transmitter_variable_assignments);
    static constexpr VariableName kCodes[] = {var::primary_variable_code, var::secondary_variable_code,
                                              var::tertiary_variable_code, var::fourth_variable_code};
    // Each dynamic variable's VARID fills v_id for the %{n} placeholders of kSummary.
    for (long i = 0; i < 4; ++i) {
        const short id = f.VARID(kCodes[i]);
        f.Array(v_id)[i] = id;
    }
    f.acknowledge(kSummary, IDS_ARRAY(v_id));
    f.remove_abort_method(methods::auto_loop_msg);
    f.acknowledge(kReturnLoopWarning, IDS_NONE);
}

}  // namespace METHOD_variable_remapping

}  // namespace

void MethodAttrs_METHOD_variable_remapping(IDDKernel* Kernel, IComponentModel* ComponentModel, IMethodAttrs** Obj) {
    SetMethodAttrs(Kernel, ComponentModel, Obj, {
        MethodHelp(L"Variable re-mapping - Re-map the device variables into PV, SV, TV and QV"),
        MethodLabel(L"Variable re-map"),
    });
}

void MethodBody_METHOD_variable_remapping(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                          IDDItem** Obj, VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, METHOD_variable_remapping::kLocals,
            METHOD_variable_remapping::statements);
}

void MethodAttrs_AM_re_read_mapping(IDDKernel* Kernel, IComponentModel* ComponentModel, IMethodAttrs** Obj) {
    SetMethodAttrs(Kernel, ComponentModel, Obj, {
        MethodHelp(L"Re-reads the variable mapping."),
        MethodLabel(L"Re-read Var Map"),
    });
}

void MethodBody_AM_re_read_mapping(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                   VARIANT_BOOL* InAbort) {
    // No locals. Every response, communication, device and no-device condition is ignored, so each
    // of the three reads is attempted whatever the previous one returned.
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, std::span<const LocalDecl>{}, [](MethodFrame& f) {
        f._set_all_resp_code(ACTION_IGNORE);
        f._set_comm_status(MASK_ALL, ACTION_IGNORE);
        f._set_device_status(MASK_ALL, ACTION_IGNORE);
        f._set_no_device(ACTION_IGNORE);
        f.send_command(cmd::read_transmitter_variable_assignments);
        f.send_command(cmd::read_pv_output_info);
        f.send_command(cmd::read_pv_sensor_info);
    });
}

}  // namespace zrk
