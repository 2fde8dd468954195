// scaled_dac_trim: trims the analog output against a readout device that shows it in a scale of the
// user's choice (4 to 20 unless changed), at 4 mA and then at 20 mA; each reading is converted from
// that scale into milliamperes before it is written and the trim command sent.

#include "frame/catalogue.h"
#include "methods/body_runtime.h"
#include "methods/common_methods.h"
#include "methods/method_attrs.h"

namespace zrk {
namespace {

constexpr const wchar_t* kScale =
    L"Trim will be scaled from %{low} to %{high}"
    L"|fr|Mise à l'échelle ajust de %{low} à %{high}"
    L"|de|Abgleich skaliert von %{low} bis %{high}"
    L"|kt|%{.b.low}.e.kara %{.b.high}.e.madeno suke-rude torimusimasu";
constexpr const wchar_t* kProceedChange =
    L"Proceed;Change|fr|Exécuter;Modifier|de|Weiter;Aendern|kt|tudukeru;hennkou";
constexpr const wchar_t* kLowValue =
    L"Set scale- Lo output value"
    L"|fr|Régl mini d'échelle"
    L"|de|Skalierung best. unt. Wert"
    L"|kt|seltuto suke-ru - .b.Lo .e.syuturyokuti";
constexpr const wchar_t* kHighValue =
    L"Set scale- Hi output value"
    L"|fr|Régl maxi d'échelle"
    L"|de|Skalierung best. ob. Wert"
    L"|kt|seltuto suke-ru - .b.Hi .e.syuturyokuti";
constexpr const wchar_t* kInvalidScale =
    L"high - low = 0 is invalid"
    L"|fr|Maxi - mini = 0 ; incorrect"
    L"|de|Ob. - Unt.Wert = 0 ungült"
    L"|kt|hai - ro- = 0ha mukoudesu";
constexpr const wchar_t* kConfirmLow =
    L"Scaled output: %{low} equal readout device?"
    L"|fr|Sortie mise à l'échelle : %{low} égal à indicateur ?"
    L"|de|Skalierter Ausg: %{low} gleich Ablesegerät?"
    L"|kt|suke-ru syuturyoku: %{.b.low}.e.ha debaisuno yomitorito onazidesuka?";
constexpr const wchar_t* kConfirmHigh =
    L"Scaled output: %{high} equal readout device?"
    L"|fr|Sortie mise à l'échelle : %{high} égal à indicateur ?"
    L"|de|Skalierter Ausg: %{high} gleich Ablesegerät?"
    L"|kt|suke-ru syuturyoku: %{.b.high}.e.ha debaisuno yomitorito onazidesuka?";

// The body's locals, the steps that use them and its statements.
namespace scaled_dac_trim {

ZRK_LOCALS_BEGIN;
ZRK_LOCAL(retry, Long);
ZRK_LOCAL(status, Text, 3);
ZRK_LOCAL(low, Single);
ZRK_LOCAL(high, Single);
ZRK_LOCAL(tmp_av, Single);
ZRK_LOCAL(disp_string1, Text, 60);
ZRK_LOCAL(disp_string2, Text, 60);
ZRK_LOCAL(slen1, Long);
ZRK_LOCAL(slen2, Long);
ZRK_LOCALS_END(kLocals);

// The two end points.
struct EndPoint {
    float value;          // the fixed current written before the fixed current command
    MemberRef fixAt;      // its dassign
    SingleLocal start;    // the local that presets each reading: low or high
    MemberRef trimAt;     // dassign of the converted reading
    long trimCommand;     // the trim of the zero or of the gain
    const wchar_t* confirm;
};
constexpr EndPoint kPoint4{4.0f, analogOutputAt(287, 63, 69), low, analogOutputAt(303, 71, 77),
                          cmd::trim_pv_current_dac_zero, kConfirmLow};
constexpr EndPoint kPoint20{20.0f, analogOutputAt(324, 63, 69), high, analogOutputAt(337, 71, 77),
                           cmd::trim_pv_current_dac_gain, kConfirmHigh};

unsigned char responseCode(MethodFrame& f) {
    return f.GetByte(status, STATUS_RESPONSE_CODE);
}

// high - low, in double precision.
double span(MethodFrame& f) {
    return checked::sub(double(f.Single(high)), double(f.Single(low)));
}

// The reading tmp_av converted from the user's scale into milliamperes:
// 4.0 + (16.0 / (high - low)) * (tmp_av - low), held in double precision and rounded to single
// precision once, unchecked, as the argument of dassign.
float milliamperes(MethodFrame& f) {
    double d = span(f);
    double q = checked::div(16.0, d);
    double e = checked::sub(double(f.Single(tmp_av)), double(f.Single(low)));
    double p = checked::mul(q, e);
    return static_cast<float>(checked::add(p, 4.0));
}

void failureExit(MethodFrame& f, long command) {
    f.display_response_status(command, responseCode(f));
    AbortAfterError(f, disp_string1);
}

// Fixes the output at the end point with the fixed current command; a refusal takes the failure exit.
void fix(MethodFrame& f, const EndPoint& point) {
    f.dassign(point.fixAt, point.value);
    f.send(cmd::enter_exit_fixed_pv_current_mode, status);
    if (responseCode(f) != response::kSuccess) failureExit(f, cmd::enter_exit_fixed_pv_current_mode);
}

// Reading, conversion and trim command, until the user confirms the end point.
void trim(MethodFrame& f, const EndPoint& point) {
    do {
        f.Single(tmp_av) = f.Single(point.start);
        f.SetLocalText(disp_string1, kEnterMeterValue);
        f.get_local_var_value(textOf(disp_string1), IDS_NONE, tmp_av);
        Bstr var = f.resolve(point.trimAt);
        f.dassign(var, milliamperes(f));
        f.send(point.trimCommand, status);
        if (responseCode(f) == response::kValueTooHigh || responseCode(f) == response::kValueTooLow) {
            f.display_response_status(point.trimCommand, responseCode(f));
            f.Long(retry) = 1;
        } else if (responseCode(f) != response::kSuccess) {
            failureExit(f, point.trimCommand);
        } else {
            f.SetLocalText(disp_string1, point.confirm);
            f.SetLocalText(disp_string2, kYesNo);
            f.Long(retry) = f.select_from_list(textOf(disp_string1), IDS_NONE, textOf(disp_string2));
        }
    } while (f.Long(retry) != 0);
}

void statements(MethodFrame& f) {
    f.Long(slen1) = 60;
    f.Long(slen2) = 60;
    f._set_comm_status(MASK_ALL, ACTION_IGNORE);
    f._set_device_status(MASK_ALL, ACTION_IGNORE);
    f._set_all_resp_code(ACTION_IGNORE);
    f._set_no_device(ACTION_IGNORE);
    f.Single(low) = 4.0f;
    f.Single(high) = 20.0f;
    f.SetLocalText(disp_string1, kRemoveLoopWarning);
    f.acknowledge(textOf(disp_string1), IDS_NONE);
    f.add_abort_method(methods::return_to_normal);

    // The scale: "Proceed" keeps it, any other choice asks for both values until they differ.
    for (;;) {
        f.SetLocalText(disp_string1, kScale);
        f.SetLocalText(disp_string2, kProceedChange);
        f.Long(retry) = f.select_from_list(textOf(disp_string1), IDS_NONE, textOf(disp_string2));
        if (f.Long(retry) == 0) break;
        do {
            f.SetLocalText(disp_string1, kLowValue);
            f.get_local_var_value(textOf(disp_string1), IDS_NONE, low);
            f.SetLocalText(disp_string1, kHighValue);
            f.get_local_var_value(textOf(disp_string1), IDS_NONE, high);
            if (span(f) == 0.0) {
                f.SetLocalText(disp_string1, kInvalidScale);
                f.acknowledge(textOf(disp_string1), IDS_NONE);
            }
        } while (span(f) == 0.0);
    }

    f.SetLocalText(disp_string1, kConnectReferenceMeter);
    f.acknowledge(textOf(disp_string1), IDS_NONE);
    f.SetLocalText(disp_string1, kSetting4mA);
    f.acknowledge(textOf(disp_string1), IDS_NONE);
    fix(f, kPoint4);
    f.remove_abort_method(methods::return_to_normal);
    f.add_abort_method(methods::leave_fixed_current_mode);
    trim(f, kPoint4);

    f.SetLocalText(disp_string1, kSetting20mA);
    f.acknowledge(textOf(disp_string1), IDS_NONE);
    fix(f, kPoint20);
    trim(f, kPoint20);

    f.process_abort();
}

}  // namespace scaled_dac_trim
}  // namespace

void MethodAttrs_scaled_dac_trim(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodAttrs(Obj, {
        MethodLabel(L"Scaled D/A trim|fr|Ajustage CNA|de|Skal.D/A Abgleich|kt|suke-rinngu .b.D/A .e.torimu"),
        MethodHelp(
            L"Digital to Analog Scaled Trim- Allows the calibration of the Analog Output with an external reference "
            L"at the operating endpoints of the Analog Output."
            L"|fr|Ajustage d'échelle analogique- Permet l'étalonnage de la sortie analogique sélectionnée par "
            L"rapport à une référence externe aux limites de la plage de fonctionnement de la sortie analogique."
            L"|de|Skalierter Digital zu Analog Abgleich- ermöglichgt die Einstellung des Analogausgangs mit einem "
            L"Referenznormal an den Endpunkten des analogen Ausgangs."
            L"|kt|suke-rinngu .b.D/A .e.torimu - opere-thinngu enndopoinntonitaisuru senntakusita "
            L"anarogusyuturyokuto gaibusizikeitono kyaribure-syonnwo okonaimasu."),
    });
}

void MethodBody_scaled_dac_trim(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, scaled_dac_trim::kLocals, scaled_dac_trim::statements);
}

}  // namespace zrk
