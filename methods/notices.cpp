// auto_loop_msg, give_unit_notice and METHOD_change_sensor_units: notices that show the operator one
// text and wait for confirmation. None of them has a local; each hands over an empty locals table.

#include <span>

#include "frame/catalogue.h"
#include "methods/body_runtime.h"
#include "methods/loop_warnings.h"

namespace zrk {
namespace {

constexpr const wchar_t* kSendNotice =
    L"  - NOTICE - \r\n\r\nUser must \"SEND\"  information to the transmitter to update dependent parameters";

constexpr std::span<const LocalDecl> kNoLocals{};

}  // namespace

void MethodBody_auto_loop_msg(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                              VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, kNoLocals,
            [](MethodFrame& f) { f.acknowledge(kReturnLoopWarning, IDS_NONE); });
}

void MethodBody_give_unit_notice(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                 VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, kNoLocals, [](MethodFrame& f) {
        f._set_comm_status(MASK_ALL, ACTION_IGNORE);
        f._set_device_status(MASK_ALL, ACTION_IGNORE);
        f.acknowledge(kSendNotice, IDS_NONE);
    });
}

void MethodBody_METHOD_change_sensor_units(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                           IDDItem** Obj, VARIANT_BOOL* InAbort) {
    RunBody({Kernel, ComponentModel, Name, Obj, InAbort}, kNoLocals,
            [](MethodFrame& f) { f.acknowledge(kSendNotice, IDS_NONE); });
}

}  // namespace zrk
