#include "frame/dispatch.h"

#include <cstring>

#include "frame/catalogue.h"

namespace zrk {
namespace {

// Exact, ordinal comparison of the whole counted string; a null or empty name matches nothing.
bool sameName(const Bstr& name, const wchar_t* itemName) {
    std::wstring_view requested = name.view();
    return !requested.empty() && requested == std::wstring_view(itemName);
}

Bstr copyName(const BSTR* Name) {
    if (!Name || !*Name) return Bstr();
    return Bstr(std::wstring_view(*Name, SysStringLen(*Name)));
}

template <class Attrs>
ComPtr<Attrs> byName(std::span<const Entry<Attrs>> entries, IDDKernel* Kernel, IComponentModel* ComponentModel,
                     BSTR* Name, Attrs** Obj) {
    ComPtr<IDDKernel> kernel(Kernel);
    ComPtr<IComponentModel> model(ComponentModel);
    const Bstr name = copyName(Name);
    for (const auto& entry : entries) {
        if (!sameName(name, entry.name)) continue;
        // A builder always fills the object it is handed; without one there is nothing to fill.
        need(*need(Obj));
        ComPtr<IDDKernel> callKernel(kernel);
        ComPtr<IComponentModel> callModel(model);
        entry.build(callKernel.Get(), callModel.Get(), Obj);
        break;
    }
    return ComPtr<Attrs>(Obj ? *Obj : nullptr);
}

}  // namespace

ComPtr<IArrayAttrs> ArrayAttrsByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IArrayAttrs** Obj) {
    return byName(catalogue::arrays(), Kernel, ComponentModel, Name, Obj);
}
ComPtr<ICmdAttrs> CmdAttrsByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, ICmdAttrs** Obj) {
    return byName(catalogue::commands(), Kernel, ComponentModel, Name, Obj);
}
ComPtr<ICollectionAttrs> CollectionAttrsByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                               ICollectionAttrs** Obj) {
    return byName(catalogue::collections(), Kernel, ComponentModel, Name, Obj);
}
ComPtr<IEditDisplayAttrs> EditDisplayAttrsByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                 IEditDisplayAttrs** Obj) {
    return byName(std::span<const Entry<IEditDisplayAttrs>>(), Kernel, ComponentModel, Name, Obj);
}
ComPtr<IMenuAttrs> MenuAttrsByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IMenuAttrs** Obj) {
    return byName(catalogue::menus(), Kernel, ComponentModel, Name, Obj);
}
ComPtr<IRefreshRelation> RefreshSpecifierByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                IRefreshRelation** Obj) {
    return byName(catalogue::refreshRelations(), Kernel, ComponentModel, Name, Obj);
}
ComPtr<IUnitRelation> UnitSpecifierByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                          IUnitRelation** Obj) {
    return byName(catalogue::unitRelations(), Kernel, ComponentModel, Name, Obj);
}
ComPtr<IVarAttrs> VarAttrsByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IVarAttrs** Obj) {
    return byName(catalogue::variables(), Kernel, ComponentModel, Name, Obj);
}
ComPtr<IWriteAsOneRelation> WriteAsOneSpecifierByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                      IWriteAsOneRelation** Obj) {
    return byName(catalogue::writeAsOneRelations(), Kernel, ComponentModel, Name, Obj);
}

ComPtr<IMethodAttrs> MethodAttrsByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                       IMethodAttrs** Obj) {
    ComPtr<IDDKernel> kernel(Kernel);
    ComPtr<IComponentModel> model(ComponentModel);
    const Bstr name = copyName(Name);
    for (const auto& entry : catalogue::methods()) {
        if (!sameName(name, entry.name)) continue;
        need(*need(Obj));
        ComPtr<IDDKernel> callKernel(kernel);
        ComPtr<IComponentModel> callModel(model);
        entry.attrs(callKernel.Get(), callModel.Get(), Obj);
        break;
    }
    return ComPtr<IMethodAttrs>(Obj ? *Obj : nullptr);
}

void MethodBodyByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                      VARIANT_BOOL* InAbort) {
    ComPtr<IDDKernel> kernel(Kernel);
    ComPtr<IComponentModel> model(ComponentModel);
    const Bstr name = copyName(Name);
    for (const auto& entry : catalogue::methods()) {
        if (!sameName(name, entry.name)) continue;
        // The body receives the caller's own variables; where the host passed none, it gets
        // variables of the call's own that read as no item and not aborting.
        IDDItem* noItem = nullptr;
        VARIANT_BOOL notInAbort = VARIANT_FALSE;
        ComPtr<IDDKernel> callKernel(kernel);
        ComPtr<IComponentModel> callModel(model);
        entry.body(callKernel.Get(), callModel.Get(), Name, Obj ? Obj : &noItem, InAbort ? InAbort : &notInAbort);
        return;
    }
}

}  // namespace zrk
