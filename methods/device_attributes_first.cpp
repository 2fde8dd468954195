// Help texts and labels of the self test, the master reset, the two calibrator-mode abort methods
// and the sensor input trim. Each builder sets the help, then the label, and nothing else.

#include "frame/catalogue.h"
#include "frame/com.h"

namespace zrk {
namespace {

// One method's two texts, kept as static wide literals; SetHelpAndLabel copies each into a Bstr
// only for the length of its own call.
struct DeviceMethodTexts {
    const wchar_t* help;
    const wchar_t* label;
};

// Sets help, then label, on *Obj. need rejects a null Obj or *Obj before either call, and the help
// status goes through check before SetLabel runs, so a refused help leaves no label set.
void SetHelpAndLabel(IMethodAttrs** Obj, const DeviceMethodTexts& texts) {
    IMethodAttrs* attrs = need(*need(Obj));
    {
        Bstr help(texts.help);
        check(attrs->SetHelp(help.get()));
    }
    Bstr label(texts.label);
    check(attrs->SetLabel(label.get()));
}

// Only this label carries other languages, each after a |code| marker; the other four tables are
// English only.
constexpr DeviceMethodTexts kSelfTest{
    L"Self Test- Directs the electronics to perform a selftest. Reports any errors that occured.",
    L"Self test|fr|Autotest|de|Selbsttest|kt|seruhu tesuto",
};
constexpr DeviceMethodTexts kMasterReset{
    L"A Master Reset Commands the electronics to reset and perform a selftest. Reports any errors that occured.",
    L"Master Reset",
};
constexpr DeviceMethodTexts kReadActiveCalibratorMode{
    L"Re-reads the active calibrator mode.",
    L"Re-read ACM",
};
constexpr DeviceMethodTexts kTurnOffCalibratorMode{
    L"Turns off the active calibrator mode.",
    L"disable ACM",
};
constexpr DeviceMethodTexts kSensorInputTrim{
    L"Sensor Input Trim - Performs the calibration of the sensor to the input electronics.",
    L"Snsr 1 input trim",
};

}  // namespace

// Each builder ignores Kernel and ComponentModel and only chooses which table to pass.
void MethodAttrs_self_test(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetHelpAndLabel(Obj, kSelfTest);
}
void MethodAttrs_master_reset(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetHelpAndLabel(Obj, kMasterReset);
}
void MethodAttrs_AM_read_active_calibrator_mode(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetHelpAndLabel(Obj, kReadActiveCalibratorMode);
}
void MethodAttrs_AM_turn_off_calibrator_mode(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetHelpAndLabel(Obj, kTurnOffCalibratorMode);
}
void MethodAttrs_METHOD_sensor_1_input_trim(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetHelpAndLabel(Obj, kSensorInputTrim);
}

}  // namespace zrk
