/*
 * These are host-side objects for the relations a component builds: unit, refresh and write-as-one
 * relations, the item lists they hold, and the entries of a write-as-one list. The component fills
 * a list through Add and attaches it to a relation through a Set method, and the relation keeps it
 * in a Held field. The ...Obj accessors and at() cast those fields back to the host classes so a
 * test can inspect what was recorded. The three relation classes pass their kind constant to
 * AttrsObj and route SetItemRef and GetItem through its setItemRefOp and getItemOp.
 */
#pragma once
// Relations: unit, refresh and write-as-one relations, their item lists and write-as-one entries.

#include <vector>

#include "recording_host/items.h"

namespace hosttest {

class RelationItemListObj;
class WriteAsOneItemListObj;

class UnitRelationObj final : public AttrsObj<IUnitRelation, KIND_UNIT> {
public:
    const char* className() const override { return "UnitRelation"; }
    // Set by SetDependentVariables and handed out by GetDependentVariables; the last set replaces
    // any earlier list.
    Held<IRelationItemList> dependents;
    // Written only by SetUnitVariable; there is no getter, so it is read directly from the field.
    Held<IItemRef> unitVariable;
    RelationItemListObj* dependentsObj() const;
    HRESULT STDMETHODCALLTYPE GetDependentVariables(IRelationItemList** result) override;
    HRESULT STDMETHODCALLTYPE SetDependentVariables(IRelationItemList* list) override;
    HRESULT STDMETHODCALLTYPE SetUnitVariable(IItemRef** ref) override;
    HRESULT STDMETHODCALLTYPE SetItemRef(IItemRef** ref) override;
    HRESULT STDMETHODCALLTYPE GetItem(IDispatch** result) override;
};

class RefreshRelationObj final : public AttrsObj<IRefreshRelation, KIND_REFRESH> {
public:
    const char* className() const override { return "RefreshRelation"; }
    // The two lists of a refresh relation, each with its own getter and setter.
    Held<IRelationItemList> refreshed, triggers;
    RelationItemListObj* refreshedObj() const;
    RelationItemListObj* triggersObj() const;
    HRESULT STDMETHODCALLTYPE GetRefreshedVariables(IRelationItemList** result) override;
    HRESULT STDMETHODCALLTYPE SetRefreshedVariables(IRelationItemList* list) override;
    HRESULT STDMETHODCALLTYPE GetTriggerVariables(IRelationItemList** result) override;
    HRESULT STDMETHODCALLTYPE SetTriggerVariables(IRelationItemList* list) override;
    HRESULT STDMETHODCALLTYPE SetItemRef(IItemRef** ref) override;
    HRESULT STDMETHODCALLTYPE GetItem(IDispatch** result) override;
};

class WriteAsOneRelationObj final : public AttrsObj<IWriteAsOneRelation, KIND_WRITE_AS_ONE> {
public:
    const char* className() const override { return "WriteAsOneRelation"; }
    Held<IWriteAsOneItemList> items;
    WriteAsOneItemListObj* itemsObj() const;
    HRESULT STDMETHODCALLTYPE GetItems(IWriteAsOneItemList** result) override;
    HRESULT STDMETHODCALLTYPE SetItems(IWriteAsOneItemList* list) override;
    HRESULT STDMETHODCALLTYPE SetItemRef(IItemRef** ref) override;
    HRESULT STDMETHODCALLTYPE GetItem(IDispatch** result) override;
};

class RelationItemListObj final : public HostDual<IRelationItemList> {
public:
    const char* className() const override { return "RelationItemList"; }
    // Item references in the order Add received them; duplicates and null references are kept.
    std::vector<Held<IItemRef>> entries;
    std::vector<RefInfo> infos() const;
    HRESULT STDMETHODCALLTYPE Add(IItemRef** ref) override;
};

class WriteAsOneItemObj;

class WriteAsOneItemListObj final : public HostDual<IWriteAsOneItemList> {
public:
    const char* className() const override { return "WriteAsOneItemList"; }
    // Entries placed where insertEntry puts them for each Add's position, so vector order need not
    // follow call order.
    std::vector<Held<IWriteAsOneItem>> entries;
    WriteAsOneItemObj* at(size_t i) const;
    HRESULT STDMETHODCALLTYPE Add(IWriteAsOneItem** entry, long* position, long* third) override;
};

class WriteAsOneItemObj final : public HostDual<IWriteAsOneItem> {
public:
    const char* className() const override { return "WriteAsOneItem"; }
    Held<IItemRef> reference;
    // Records that SetReference has run, since reference alone cannot tell a null reference from
    // one never set.
    bool referenceSet = false;
    HRESULT STDMETHODCALLTYPE SetReference(IItemRef* ref) override;
};

}  // namespace hosttest
