#include "frame/class_flags.h"

#include "frame/com.h"

namespace zrk {
namespace {
constexpr long kClassFlags = 13;
constexpr long kHandlingWrite = 0;
constexpr long kHandlingRead = 1;
}  // namespace

void ClearClassFlags(IDDKernel*, IComponentModel*, IClassFlags** ClassFlags) {
    for (long i = 0; i < kClassFlags; ++i) {
        long index = i;
        check(need(*need(ClassFlags))->SetFlag(&index, VARIANT_FALSE));
    }
}

void ClearHandlingFlags(IDDKernel*, IComponentModel*, IVarAttrs** Obj) {
    for (long flag : {kHandlingWrite, kHandlingRead}) {
        long index = flag;
        check(need(*need(Obj))->SetHandling(&index, VARIANT_FALSE));
    }
}

}  // namespace zrk
