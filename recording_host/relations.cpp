// Relations and their lists.

#include "recording_host/relations.h"

namespace hosttest {
namespace {

// A null ref gives E_POINTER and leaves the field untouched. A non-null ref whose *ref is null
// still stores that null.
HRESULT takeRef(Held<IItemRef>& field, IItemRef** ref) {
    if (!ref) return E_POINTER;
    field = Held<IItemRef>(*ref);
    return S_OK;
}

}  // namespace

// Casts the held dependents list back to the host's list class through hostCast, so its entries
// can be read.
RelationItemListObj* UnitRelationObj::dependentsObj() const {
    return hostCast<RelationItemListObj>(dependents.get());
}

// The HRESULT from give becomes the method's result; the qualified name and out(result) are passed
// to call along with the body.
HRESULT UnitRelationObj::GetDependentVariables(IRelationItemList** result) {
    return call(this, "IUnitRelation.GetDependentVariables", [&] { return give(result, dependents); }, out(result));
}

// The list is stored without any check, so a null list replaces the earlier one; the body returns
// nothing.
HRESULT UnitRelationObj::SetDependentVariables(IRelationItemList* list) {
    return call(this, "IUnitRelation.SetDependentVariables", [&] { dependents = Held<IRelationItemList>(list); },
                list);
}

// When ref is null, takeRef returns E_POINTER and unitVariable keeps its earlier value.
HRESULT UnitRelationObj::SetUnitVariable(IItemRef** ref) {
    return call(this, "IUnitRelation.SetUnitVariable", [&] { return takeRef(unitVariable, ref); }, ref);
}

// Passes this interface's qualified name so that each relation kind reports its own operation
// name.
HRESULT UnitRelationObj::SetItemRef(IItemRef** ref) {
    return setItemRefOp("IUnitRelation.SetItemRef", ref);
}

HRESULT UnitRelationObj::GetItem(IDispatch** result) {
    return getItemOp("IUnitRelation.GetItem", result);
}

RelationItemListObj* RefreshRelationObj::refreshedObj() const {
    return hostCast<RelationItemListObj>(refreshed.get());
}

RelationItemListObj* RefreshRelationObj::triggersObj() const {
    return hostCast<RelationItemListObj>(triggers.get());
}

// refreshed and triggers are separate fields; setting one never touches the other.
HRESULT RefreshRelationObj::GetRefreshedVariables(IRelationItemList** result) {
    return call(this, "IRefreshRelation.GetRefreshedVariables", [&] { return give(result, refreshed); },
                out(result));
}

HRESULT RefreshRelationObj::SetRefreshedVariables(IRelationItemList* list) {
    return call(this, "IRefreshRelation.SetRefreshedVariables", [&] { refreshed = Held<IRelationItemList>(list); },
                list);
}

HRESULT RefreshRelationObj::GetTriggerVariables(IRelationItemList** result) {
    return call(this, "IRefreshRelation.GetTriggerVariables", [&] { return give(result, triggers); }, out(result));
}

HRESULT RefreshRelationObj::SetTriggerVariables(IRelationItemList* list) {
    return call(this, "IRefreshRelation.SetTriggerVariables", [&] { triggers = Held<IRelationItemList>(list); },
                list);
}

HRESULT RefreshRelationObj::SetItemRef(IItemRef** ref) {
    return setItemRefOp("IRefreshRelation.SetItemRef", ref);
}

HRESULT RefreshRelationObj::GetItem(IDispatch** result) {
    return getItemOp("IRefreshRelation.GetItem", result);
}

WriteAsOneItemListObj* WriteAsOneRelationObj::itemsObj() const {
    return hostCast<WriteAsOneItemListObj>(items.get());
}

HRESULT WriteAsOneRelationObj::GetItems(IWriteAsOneItemList** result) {
    return call(this, "IWriteAsOneRelation.GetItems", [&] { return give(result, items); }, out(result));
}

HRESULT WriteAsOneRelationObj::SetItems(IWriteAsOneItemList* list) {
    return call(this, "IWriteAsOneRelation.SetItems", [&] { items = Held<IWriteAsOneItemList>(list); }, list);
}

HRESULT WriteAsOneRelationObj::SetItemRef(IItemRef** ref) {
    return setItemRefOp("IWriteAsOneRelation.SetItemRef", ref);
}

HRESULT WriteAsOneRelationObj::GetItem(IDispatch** result) {
    return getItemOp("IWriteAsOneRelation.GetItem", result);
}

// Returns one RefInfo per entry, in the order Add appended them.
std::vector<RefInfo> RelationItemListObj::infos() const {
    std::vector<RefInfo> out;
    for (auto& e : entries) out.push_back(refInfo(e.get()));
    return out;
}

// Duplicates are kept: adding the same reference twice gives two entries. Only a null ref pointer
// is refused, not a null *ref.
HRESULT RelationItemListObj::Add(IItemRef** ref) {
    return call(
        this, "IRelationItemList.Add",
        [&]() -> HRESULT {
            if (!ref) return E_POINTER;
            entries.push_back(Held<IItemRef>(*ref));
            return S_OK;
        },
        ref);
}

// An index past the end gives nullptr instead of touching the vector.
WriteAsOneItemObj* WriteAsOneItemListObj::at(size_t i) const {
    return i < entries.size() ? hostCast<WriteAsOneItemObj>(entries[i].get()) : nullptr;
}

// If any of the three pointers is null, the result is E_POINTER and nothing is inserted; otherwise
// *position is handed to insertEntry to place the entry.
HRESULT WriteAsOneItemListObj::Add(IWriteAsOneItem** entry, long* position, long* third) {
    return call(
        this, "IWriteAsOneItemList.Add",
        [&]() -> HRESULT {
            if (!entry || !position || !third) return E_POINTER;
            insertEntry(entries, Held<IWriteAsOneItem>(*entry), *position);
            return S_OK;
        },
        entry, position, third);
}

// referenceSet becomes true even when ref is null, which separates "set to null" from "never set".
HRESULT WriteAsOneItemObj::SetReference(IItemRef* ref) {
    return call(
        this, "IWriteAsOneItem.SetReference",
        [&] {
            reference = Held<IItemRef>(ref);
            referenceSet = true;
        },
        ref);
}

}  // namespace hosttest
