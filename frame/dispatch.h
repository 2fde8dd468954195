#pragma once
// The name dispatchers: each hands a request to the builder or body of the one item of its kind
// whose name equals the requested name exactly (same length, same code units). A name that
// matches no item is not an error: nothing runs and the object comes back as it was.

#include <ZRKHartComps.h>

#include "frame/com.h"

namespace zrk {

ComPtr<IArrayAttrs> ArrayAttrsByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IArrayAttrs** Obj);
ComPtr<ICmdAttrs> CmdAttrsByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, ICmdAttrs** Obj);
ComPtr<ICollectionAttrs> CollectionAttrsByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                               ICollectionAttrs** Obj);
ComPtr<IEditDisplayAttrs> EditDisplayAttrsByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                 IEditDisplayAttrs** Obj);
ComPtr<IMenuAttrs> MenuAttrsByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IMenuAttrs** Obj);
ComPtr<IMethodAttrs> MethodAttrsByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                       IMethodAttrs** Obj);
ComPtr<IRefreshRelation> RefreshSpecifierByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                IRefreshRelation** Obj);
ComPtr<IUnitRelation> UnitSpecifierByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                          IUnitRelation** Obj);
ComPtr<IVarAttrs> VarAttrsByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IVarAttrs** Obj);
ComPtr<IWriteAsOneRelation> WriteAsOneSpecifierByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                      IWriteAsOneRelation** Obj);

// Runs the named method's body; also the way a body runs its abort methods.
void MethodBodyByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                      VARIANT_BOOL* InAbort);

}  // namespace zrk
