// The relation players, as items/relation.h describes them.

#include "items/relation.h"

#include "frame/com.h"
#include "items/builder_references.h"

namespace zrk {
namespace {

// Appends one new reference per name to the list that `list` fetches anew for every entry.
template <class GetList>
void appendVariables(VariableNames names, GetList list) {
    // An empty name list adds nothing, so the list the caller just installed stays empty.
    for (VariableName name : names) {
        ComPtr<IItemRef> ref = NewItemRef(name.get(), KIND_VARIABLE);
        // The list is requested from the relation object only after each reference is made, so
        // every Add goes to whatever list the object holds at that moment.
        ComPtr<IRelationItemList> target = list();
        check(need(target)->Add(ref.GetAddressOf()));
    }
}

}  // namespace

void FillUnitRelation(IUnitRelation* Obj, const Checked<UnitRelationSpec>& data) {
    const UnitRelationSpec& relation = *data;
    ComPtr<IUnitRelation> obj(need(Obj));
    {
        ComPtr<IItemRef> unit = NewItemRef(relation.unit.get(), KIND_VARIABLE);
        check(obj->SetUnitVariable(unit.GetAddressOf()));
    }
    // Replaces whatever dependents list the object held, so the result never includes entries from
    // an earlier list.
    check(obj->SetDependentVariables(create<IRelationItemList>(CLSID_RelationItemList).Get()));
    // The lambda captures obj by reference and runs once per dependent.
    appendVariables(relation.dependents, [&] {
        ComPtr<IRelationItemList> list;
        check(obj->GetDependentVariables(list.GetAddressOf()));
        return list;
    });
}

void FillRefreshRelation(IRefreshRelation* Obj, const Checked<RefreshRelationSpec>& data) {
    const RefreshRelationSpec& relation = *data;
    ComPtr<IRefreshRelation> obj(need(Obj));
    check(obj->SetRefreshedVariables(create<IRelationItemList>(CLSID_RelationItemList).Get()));
    appendVariables(relation.refreshed, [&] {
        ComPtr<IRelationItemList> list;
        check(obj->GetRefreshedVariables(list.GetAddressOf()));
        return list;
    });
    // A failure while adding refreshed variables ends the call here, so the object then gets no
    // trigger list from this call.
    check(obj->SetTriggerVariables(create<IRelationItemList>(CLSID_RelationItemList).Get()));
    appendVariables(relation.triggers, [&] {
        ComPtr<IRelationItemList> list;
        check(obj->GetTriggerVariables(list.GetAddressOf()));
        return list;
    });
}

void FillWriteAsOne(IWriteAsOneRelation* Obj, const Checked<WriteAsOneSpec>& data) {
    const WriteAsOneSpec& relation = *data;
    ComPtr<IWriteAsOneRelation> obj(need(Obj));
    check(obj->SetItems(create<IWriteAsOneItemList>(CLSID_WriteAsOneItemList).Get()));
    for (VariableName name : relation.members) {
        ComPtr<IItemRef> ref = NewItemRef(name.get(), KIND_VARIABLE);
        ComPtr<IWriteAsOneItem> entry = create<IWriteAsOneItem>(CLSID_WriteAsOneItem);
        // Each member is wrapped: the reference goes into a new WriteAsOneItem, and that item, not
        // the bare reference, is added to the list.
        check(entry->SetReference(ref.Get()));
        ComPtr<IWriteAsOneItemList> list;
        check(obj->GetItems(list.GetAddressOf()));
        // Passed by address with ADD_AT_END, so each member goes after the previous one and the
        // list keeps the order of relation.members.
        long position = ADD_AT_END;
        long third = 0;
        check(need(list)->Add(entry.GetAddressOf(), &position, &third));
    }
}

}  // namespace zrk
