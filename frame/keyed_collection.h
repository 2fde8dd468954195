#pragma once
// The keyed collection that the component hands to the host (compiler attributes, the locals
// table of a method run): items under text keys, readable by key or position, counted and
// enumerated. A by-reference item is kept as the collection's own copy of the value it refers
// to, and stored as a by-reference variant that points at that copy: Add reads what the item
// points at before it returns and never keeps the item's address, so the caller's storage need
// only live for the call (PublishLocals relies on it).

#include <ZRKHartComps.h>

#include "frame/com.h"

namespace zrk {

ComPtr<IKeyedCollection> newKeyedCollection();

}  // namespace zrk
