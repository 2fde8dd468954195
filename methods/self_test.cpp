// self_test and master_reset: one routine with two sets of values. The device is told to test
// (or reset) itself, its additional status is polled while it answers busy (at most five reads, one
// second apart), and the outcome is shown: stuck, OK, or the text of every set status bit.

#include "frame/catalogue.h"
#include "methods/body_runtime.h"
#include "methods/device_methods.h"
#include "methods/method_attrs.h"

namespace zrk {
namespace {

constexpr long kMoreReads = 4;  // reads after the first one while the device stays busy

constexpr VariableName kStatusVariables[] = {
    var::xmtr_specific_status_0, var::xmtr_specific_status_1, var::xmtr_specific_status_2,
    var::xmtr_specific_status_3, var::xmtr_specific_status_4,
};

struct DeviceTest {
    MethodName abortMethod;
    long command;
    long seconds;
    const wchar_t* progress;
    const wchar_t* stuck;
    const wchar_t* ok;
    bool rereadCalibratorMode;  // withdraw the abort method and re-read the calibrator mode after the outcome
};

constexpr DeviceTest kSelfTest{
    methods::auto_loop_msg, cmd::perform_transmitter_self_test, 6, L" Self Test\r\n in progress.\r\n   Please wait...",
    L"Device may be stuck in selftest.", L"Self Test OK", false,
};
constexpr DeviceTest kMasterReset{
    methods::AM_read_active_calibrator_mode, cmd::perform_master_reset, 5,
    L" Master Reset\r\n in progress.\r\n   Please wait...", L"Device may be stuck in master reset.", L"Master Reset OK",
    true,
};

// The routine that both bodies run, and its locals.
namespace device_test {

ZRK_LOCALS_BEGIN;
ZRK_LOCAL(status, Text, 3);
ZRK_LOCAL(xmtr_status, Text, 25);
ZRK_LOCAL(number_of_tries, Long);
ZRK_LOCALS_END(kLocals);

void RunDeviceTest(const BodyArgs& args, const DeviceTest& v) {
    RunBody(args, kLocals, [&v](MethodFrame& f) {
        f.acknowledge(kManualLoopWarning, IDS_NONE);
        f.add_abort_method(v.abortMethod);
        f._set_comm_status(MASK_ALL, ACTION_IGNORE);
        f._set_all_resp_code(ACTION_IGNORE);
        f._set_device_status(MASK_ALL, ACTION_IGNORE);
        f._set_no_device(ACTION_IGNORE);
        f.send_command(v.command);
        f.delay(v.seconds, v.progress, IDS_NONE);

        f.Long(number_of_tries) = 0;
        f.get_more_status(status, xmtr_status);
        for (;;) {
            // Both parts of the condition are evaluated on every test, the count included.
            long before = f.Long(number_of_tries);
            f.Long(number_of_tries) = checked::add(before, 1);
            bool busy = f.GetByte(status, STATUS_RESPONSE_CODE) == response::kBusy;
            if (!(busy && before < kMoreReads)) break;
            f.delay(1, L"", IDS_NONE);
            f.get_more_status(status, xmtr_status);
        }

        if (f.GetByte(status, STATUS_RESPONSE_CODE) == response::kBusy) {
            f.acknowledge(v.stuck, IDS_NONE);
        } else {
            bool allClear = true;
            for (long n = 0; n < 5; ++n) allClear = (f.GetByte(xmtr_status, n) == 0) && allClear;
            if (allClear) {
                f.acknowledge(v.ok, IDS_NONE);
            } else {
                for (long n = 0; n < 5; ++n)
                    for (long bit = 1; bit <= 128; bit <<= 1)
                        if (f.GetByte(xmtr_status, n) & bit) f.display_xmtr_status(kStatusVariables[n], bit);
            }
        }

        if (v.rereadCalibratorMode) {
            f.remove_abort_method(v.abortMethod);
            f.send_command(cmd::read_calibrator_mode);
        }
        f.acknowledge(kReturnLoopWarning, IDS_NONE);
    });
}

}  // namespace device_test
}  // namespace

void MethodAttrs_self_test(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodAttrs(Obj, {
        MethodHelp(L"Self Test- Directs the electronics to perform a selftest. Reports any errors that occured."),
        MethodLabel(L"Self test|fr|Autotest|de|Selbsttest|kt|seruhu tesuto"),
    });
}

void MethodBody_self_test(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                          VARIANT_BOOL* InAbort) {
    device_test::RunDeviceTest({Kernel, ComponentModel, Name, Obj, InAbort}, kSelfTest);
}

void MethodAttrs_master_reset(IDDKernel*, IComponentModel*, IMethodAttrs** Obj) {
    SetMethodAttrs(Obj, {
        MethodHelp(
            L"A Master Reset Commands the electronics to reset and perform a selftest. Reports any errors that "
            L"occured."),
        MethodLabel(L"Master Reset"),
    });
}

void MethodBody_master_reset(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                             VARIANT_BOOL* InAbort) {
    device_test::RunDeviceTest({Kernel, ComponentModel, Name, Obj, InAbort}, kMasterReset);
}

}  // namespace zrk
