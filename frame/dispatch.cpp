#include "frame/dispatch.h"

#include <cstring>

#include "frame/catalogue_tables.h"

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

// The steps every dispatcher shares: its own references to Kernel and ComponentModel and its
// copy of Name for the whole call; at the first case with an equal name, a further reference to
// each for the one procedure call, which `run` makes.
template <class Case, class Run>
void dispatch(std::span<const Case> cases, IDDKernel* Kernel, IComponentModel* ComponentModel, const BSTR* Name,
              Run&& run) {
    HeldArgument<IDDKernel> kernel(Kernel);
    HeldArgument<IComponentModel> model(ComponentModel);
    const Bstr name = copyName(Name);
    for (const Case& entry : cases) {
        if (!sameName(name, entry.name)) continue;
        HeldArgument<IDDKernel> callKernel(kernel.get());
        HeldArgument<IComponentModel> callModel(model.get());
        run(entry, callKernel.get(), callModel.get());
        return;
    }
}

// An attribute dispatcher: the builder fills *Obj in place; the result is *Obj, as it then is.
template <class Attrs, class Case, class Build>
ComPtr<Attrs> attrsByName(std::span<const Case> cases, Build Case::*build, IDDKernel* Kernel,
                          IComponentModel* ComponentModel, BSTR* Name, Attrs** Obj) {
    dispatch(cases, Kernel, ComponentModel, Name, [&](const Case& entry, IDDKernel* kernel, IComponentModel* model) {
        // A builder always fills the object it is handed; without one there is nothing to fill.
        need(*need(Obj));
        (entry.*build)(kernel, model, Obj);
    });
    return ComPtr<Attrs>(Obj ? *Obj : nullptr);
}

template <class Attrs>
ComPtr<Attrs> byName(std::span<const Entry<Attrs>> entries, IDDKernel* Kernel, IComponentModel* ComponentModel,
                     BSTR* Name, Attrs** Obj) {
    return attrsByName(entries, &Entry<Attrs>::build, Kernel, ComponentModel, Name, Obj);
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
    return attrsByName(catalogue::methods(), &MethodEntry::attrs, Kernel, ComponentModel, Name, Obj);
}

void MethodBodyByName(IDDKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                      VARIANT_BOOL* InAbort) {
    dispatch(catalogue::methods(), Kernel, ComponentModel, Name,
             [&](const MethodEntry& entry, IDDKernel* kernel, IComponentModel* model) {
                 // The body receives the caller's own variables; where the host passed none, it gets
                 // variables of the call's own that read as no item and not aborting.
                 IDDItem* noItem = nullptr;
                 VARIANT_BOOL notInAbort = VARIANT_FALSE;
                 entry.body(kernel, model, Name, Obj ? Obj : &noItem, InAbort ? InAbort : &notInAbort);
             });
}

}  // namespace zrk
