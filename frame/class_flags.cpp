/*
 * Clears a variable's class and handling flags, one host call per flag index, each checked.
 */
#include "frame/class_flags.h"

#include "frame/com.h"

namespace zrk {

void ClearClassFlags(IDDKernel* Kernel, IComponentModel* ComponentModel, IClassFlags** ClassFlags) {
    HeldArgument<IDDKernel> kernel(Kernel);
    HeldArgument<IComponentModel> model(ComponentModel);
    for (long i = 0; i < kClassFlagCount; ++i) {
        // SetFlag takes the index by pointer; passing a copy keeps the loop counter out of the
        // callee's reach.
        long index = i;
        check(need(*need(ClassFlags))->SetFlag(&index, VARIANT_FALSE));
    }
}

void ClearHandlingFlags(IDDKernel*, IComponentModel*, IVarAttrs** Obj) {
    for (long flag : {HANDLING_WRITE, HANDLING_READ}) {
        long index = flag;
        check(need(*need(Obj))->SetHandling(&index, VARIANT_FALSE));
    }
}

}  // namespace zrk
