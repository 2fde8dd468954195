#pragma once
// A new item reference that names one item to the host: the one way the component makes one, for
// registration, the builders and the method bodies alike.

#include <ZRKHartComps.h>

#include <string_view>

#include "frame/com.h"

namespace zrk {

// A new host ItemRef, initialised with (name, kind) through IItemRef.Init; the name is handed over
// as the component's own copy and freed after the call. A failed creation or Init throws HostError.
ComPtr<IItemRef> NewItemRef(std::wstring_view name, long kind);
// IItemRef.Init(name, kind) on a reference the caller has just created and already holds (where the
// caller's hold on it must begin before the Init call).
void InitItemRef(IItemRef* ref, std::wstring_view name, long kind);

}  // namespace zrk
