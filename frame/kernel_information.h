#pragma once
#include <windows.h>

namespace zrk {
// Creates a KernelInformation object and asks it for the given interface.
HRESULT createKernelInformation(REFIID iid, void** out);
}
