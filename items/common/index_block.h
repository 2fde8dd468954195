#pragma once
// Two blocks that index variables and edit-action lists use in the same form wherever they stand.
//
// SetIndexedArrayAndValues(kernel, variable, A): ties the index variable to the item array A and
// gives it, as its valid values, the indices of the elements that A holds at this moment:
//   1. a new ItemRef (A, KIND_ARRAY); IDDKernel.GetItemArray, used as IArrayAttrs; its GetItem,
//      used as IDDItem;
//   2. GetType; IDDItem.GetArrayAttrs (the view, passed on as returned); IVarType.SetIndexedArray;
//   3. GetType; a new IndexValueList; IVarType.SetIndexValues (the new list is released at once);
//   4. GetType; IVarType.GetIndexedArray; IArrayAttrs.GetElements; the element list is enumerated
//      through IDispatch (DISPID_NEWENUM) and IEnumVARIANT, its first element fetched;
//   5. per element, in the enumerator's order, taken as IArrayElement: GetType;
//      IVarType.GetIndexValues; IArrayElement.GetIndex; IIndexValueList.Add(Variant Integer index);
//      then the next element.
// The values are neither sorted nor made unique; an array without elements leaves the installed
// list empty. A missing host object ends the block with E_POINTER, a failed call with its status.
//
// SetEditActionMethod(variable, M): a new ItemRefList; a new ItemRef (M, KIND_METHOD);
// IItemRefList.Add(ref, ADD_BEFORE_FIRST, 0); IVarAttrs.SetEditActions(list).
//
// A and M are names of the catalogue, checked where they are written (frame/catalogue_check.h).

#include <ZRKHartComps.h>

#include "frame/catalogue_check.h"
#include "frame/com.h"

namespace zrk {

void SetIndexedArrayAndValues(IDDKernel* Kernel, IVarAttrs* variable, ArrayName array);
void SetEditActionMethod(IVarAttrs* variable, MethodName method);

}  // namespace zrk
