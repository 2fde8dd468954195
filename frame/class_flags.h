#pragma once
// A variable's class and handling flags, and the two shared procedures that every variable builder
// runs before it sets its own flags. Kernel and ComponentModel are accepted in the builders' form and not used. A failed host
// call throws HostError and ends the procedure (and the builder) at once.

#include <ZRKHartComps.h>

namespace zrk {

// Class flags (IClassFlags.SetFlag).
enum ClassFlag : long {
    CLASS_FLAG_0 = 0,
    CLASS_FLAG_1 = 1,
    CLASS_FLAG_2 = 2,
    CLASS_LOCAL_DISPLAY = 3,
    CLASS_ANALOG_OUTPUT = 4,
    CLASS_FLAG_5 = 5,
    CLASS_FLAG_6 = 6,
    CLASS_HART = 7,
    CLASS_DEVICE = 8,
    CLASS_DYNAMIC = 9,
    CLASS_DIAGNOSTIC = 10,
    CLASS_FLAG_11 = 11,
    CLASS_LOCAL = 12,
};
inline constexpr long kClassFlagCount = CLASS_LOCAL + 1;  // the flags are 0 to the last one

// Handling flags (IVarAttrs.SetHandling).
enum HandlingFlag : long { HANDLING_WRITE = 0, HANDLING_READ = 1 };

// IClassFlags.SetFlag(i, false) for every class flag (0, 1, ... 12), in ascending order, on the set
// that *ClassFlags refers to at each call; the set is neither replaced nor released. Holds its own
// reference to Kernel and to ComponentModel for the length of the call.
void ClearClassFlags(IDDKernel* Kernel, IComponentModel* ComponentModel, IClassFlags** ClassFlags);

// IVarAttrs.SetHandling(HANDLING_WRITE, false), then IVarAttrs.SetHandling(HANDLING_READ, false),
// on *Obj; Obj is neither replaced nor released.
void ClearHandlingFlags(IDDKernel* Kernel, IComponentModel* ComponentModel, IVarAttrs** Obj);

}  // namespace zrk
