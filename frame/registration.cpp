// For each item: a new attribute object of its kind and a new item reference (name and kind),
// the reference entered in CommandList or RelationList where the kind asks for it, handed to the
// attribute object, and the host item that the attribute object returns added to the component
// model's item list. Nothing is undone when a host call fails: what was registered stays.

#include "frame/registration.h"

#include "frame/catalogue_tables.h"
#include "frame/com.h"
#include "frame/host_constants.h"
#include "frame/item_ref.h"

namespace zrk {
namespace {

// The attribute object and the item reference of the item registered last: the procedure's own
// until the next item's objects replace them or the procedure returns.
struct Newest {
    ComPtr<IUnknown> attrs;
    ComPtr<IItemRef> ref;
};

template <class Attrs>
void registerItem(Newest& newest, IComponentModel* componentModel, IItemRefList* referenceList,
                  const CLSID& attrsClass, const wchar_t* itemName, long itemKind) {
    Attrs* attrs;
    {
        ComPtr<Attrs> created = create<Attrs>(attrsClass);
        newest.attrs = created;
        attrs = created.Get();
    }
    newest.ref = create<IItemRef>(CLSID_ItemRef);
    IItemRef* ref = newest.ref.Get();
    InitItemRef(ref, need(itemName), itemKind);
    if (referenceList) {
        long before = ADD_AT_END;
        long after = 0;
        check(referenceList->Add(newest.ref.GetAddressOf(), &before, &after));
    }
    check(attrs->SetItemRef(newest.ref.GetAddressOf()));
    ComPtr<IDDItemList> items;
    check(need(componentModel)->GetItems(items.GetAddressOf()));
    ComPtr<IDispatch> item;
    check(attrs->GetItem(item.GetAddressOf()));
    check(need(items)->Add(item.GetAddressOf()));
}

template <class Attrs>
void registerAll(Newest& newest, std::span<const Entry<Attrs>> entries, IComponentModel* componentModel,
                 IItemRefList* list, const CLSID& attrsClass, long kind) {
    for (const auto& entry : entries)
        registerItem<Attrs>(newest, componentModel, list, attrsClass, entry.name, kind);
}

// A registration procedure's own references to its three arguments, for as long as it runs.
struct Arguments {
    Arguments(IComponentModel* ComponentModel, IItemRefList* CommandList, IItemRefList* RelationList)
        : componentModel(ComponentModel), commandList(CommandList), relationList(RelationList) {}
    HeldArgument<IComponentModel> componentModel;
    HeldArgument<IItemRefList> commandList;
    HeldArgument<IItemRefList> relationList;
};

}  // namespace

void AddVariableToList(IComponentModel* ComponentModel, const wchar_t* name) {
    Newest newest;
    registerItem<IVarAttrs>(newest, ComponentModel, nullptr, CLSID_VarAttrs, name, KIND_VARIABLE);
}

void InitVariableList(IComponentModel* ComponentModel, IItemRefList* CommandList, IItemRefList* RelationList) {
    Arguments held{ComponentModel, CommandList, RelationList};
    for (const auto& entry : catalogue::variables()) AddVariableToList(held.componentModel.get(), entry.name);
}

void InitCommandList(IComponentModel* ComponentModel, IItemRefList* CommandList, IItemRefList* RelationList) {
    Arguments held{ComponentModel, CommandList, RelationList};
    Newest newest;
    // Every command reference also goes to CommandList, which must then be there.
    registerAll(newest, catalogue::commands(), held.componentModel.get(), need(held.commandList.get()),
                CLSID_CmdAttrs, KIND_COMMAND);
}

void InitCollectionList(IComponentModel* ComponentModel, IItemRefList* CommandList, IItemRefList* RelationList) {
    Arguments held{ComponentModel, CommandList, RelationList};
    Newest newest;
    registerAll(newest, catalogue::collections(), held.componentModel.get(), nullptr, CLSID_CollectionAttrs,
                KIND_COLLECTION);
}

void InitMenuList(IComponentModel* ComponentModel, IItemRefList* CommandList, IItemRefList* RelationList) {
    Arguments held{ComponentModel, CommandList, RelationList};
    Newest newest;
    registerAll(newest, catalogue::menus(), held.componentModel.get(), nullptr, CLSID_MenuAttrs, KIND_MENU);
}

void InitEditDisplayList(IComponentModel* ComponentModel, IItemRefList* CommandList, IItemRefList* RelationList) {
    Arguments held{ComponentModel, CommandList, RelationList};  // the description has no edit display
}

void InitMethodList(IComponentModel* ComponentModel, IItemRefList* CommandList, IItemRefList* RelationList) {
    Arguments held{ComponentModel, CommandList, RelationList};
    Newest newest;
    for (const auto& entry : catalogue::methods())
        registerItem<IMethodAttrs>(newest, held.componentModel.get(), nullptr, CLSID_MethodAttrs, entry.name,
                                   KIND_METHOD);
}

void InitRelationList(IComponentModel* ComponentModel, IItemRefList* CommandList, IItemRefList* RelationList) {
    Arguments held{ComponentModel, CommandList, RelationList};
    IItemRefList* relations = need(held.relationList.get());
    Newest newest;
    registerAll(newest, catalogue::unitRelations(), held.componentModel.get(), relations, CLSID_UnitRelation,
                KIND_UNIT);
    registerAll(newest, catalogue::refreshRelations(), held.componentModel.get(), relations, CLSID_RefreshRelation,
                KIND_REFRESH);
    registerAll(newest, catalogue::writeAsOneRelations(), held.componentModel.get(), nullptr,
                CLSID_WriteAsOneRelation, KIND_WRITE_AS_ONE);
}

void InitArrayList(IComponentModel* ComponentModel, IItemRefList* CommandList, IItemRefList* RelationList) {
    Arguments held{ComponentModel, CommandList, RelationList};
    Newest newest;
    registerAll(newest, catalogue::arrays(), held.componentModel.get(), nullptr, CLSID_ArrayAttrs, KIND_ARRAY);
}

}  // namespace zrk
