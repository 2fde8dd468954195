#pragma once
#include <windows.h>

namespace zrk {
// Creates a DDDataModel object and asks it for the given interface.
HRESULT createDDDataModel(REFIID iid, void** out);
}
