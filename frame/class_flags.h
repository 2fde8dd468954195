#pragma once
// A variable's class and handling flags, and the two shared procedures that every variable builder
// runs before it sets its own flags. Both take Kernel and ComponentModel in the builders' form and
// make no call on them (ClearClassFlags holds a reference to each while it runs). A failed host call
// throws HostError and ends the procedure (and the builder) at once.

#include <ZRKHartComps.h>

#include "frame/host_constants.h"

namespace zrk {

// IClassFlags.SetFlag(i, false) for every class flag (0, 1, ... 12), in ascending order, on the set
// that *ClassFlags refers to at each call; the set is neither replaced nor released. Holds its own
// reference to Kernel and to ComponentModel for the length of the call.
void ClearClassFlags(IDDKernel* Kernel, IComponentModel* ComponentModel, IClassFlags** ClassFlags);

// IVarAttrs.SetHandling(HANDLING_WRITE, false), then IVarAttrs.SetHandling(HANDLING_READ, false),
// on *Obj; Obj is neither replaced nor released.
void ClearHandlingFlags(IDDKernel* Kernel, IComponentModel* ComponentModel, IVarAttrs** Obj);

}  // namespace zrk
