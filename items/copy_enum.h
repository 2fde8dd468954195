#pragma once
// CopyEnumDescription: the description of the enumerator with a given value in
// another variable's table, read through the kernel at build time, exactly as the host returns it.
//
// Steps, each host call tested at once (a failure throws HostError with its status):
//   1. new ItemRef; IItemRef.Init(source, KIND_VARIABLE)
//   2. IDDKernel.GetVariable(that reference) -> object, queried for IVarAttrs
//   3. IVarAttrs.GetItem -> item, queried for IDDItem
//   4. IDDItem.GetVarAttrs -> the variable view, queried for IVarAttrs
//   5. IVarAttrs.GetType on the view; IVarType.FindEnum(value) -> object, queried for IEnumValue
//   6. IEnumValue.GetDescription -> the text
// Nothing is kept: a new reference and a new lookup on every call, every object released before
// it returns. A step that succeeds but yields no object (no such variable, no item, no type, no
// enumerator with the value) ends the copy with E_POINTER: no call is ever made through null.

#include <ZRKHartComps.h>

#include "frame/com.h"

namespace zrk {

Bstr CopyEnumDescription(IDDKernel* Kernel, const wchar_t* source, long value);

}  // namespace zrk
