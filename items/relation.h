#pragma once
// Relations as data, and the one player of each relation shape. A relation names variables only,
// each by a new item reference (identifier, KIND_VARIABLE) of its own; it reads nothing from the
// host and resolves nothing.
//
//   constexpr VariableName kTrimDependents[] = {var::sensor_1_upper_trim_point_limit, ...};
//   constexpr UnitRelationSpec kTrim{var::sensor_1_upper_lower_trim_units, kTrimDependents};
//   void UnitRelation_sensor_1_trim_relation(IDDKernel*, IComponentModel*, IUnitRelation** Obj) {
//       FillUnitRelation(*need(Obj), kTrim);
//   }
//
// Every variable a relation names is a variable of the catalogue, named by its constant
// (frame/catalogue.h): a name that the catalogue lacks is a compile error that names it.
//
// What the host receives, in this order:
//   unit relation:    a new ItemRef (unit, KIND_VARIABLE); IUnitRelation.SetUnitVariable. A new
//                     RelationItemList; SetDependentVariables. Then per dependent: a new ItemRef,
//                     GetDependentVariables (fetched anew) and IRelationItemList.Add.
//   refresh relation: a new RelationItemList; SetRefreshedVariables; per refreshed variable a new
//                     ItemRef, GetRefreshedVariables and Add. Then the same for the trigger list
//                     (SetTriggerVariables, GetTriggerVariables): the refreshed list is complete
//                     before the trigger list is installed.
//   write-as-one:     a new WriteAsOneItemList; SetItems. Per member: a new ItemRef; a new
//                     WriteAsOneItem and SetReference; GetItems (fetched anew) and
//                     IWriteAsOneItemList.Add(entry, ADD_AT_END 0, 0).
// Every build installs new, empty lists before adding to them, and sets nothing else (no label,
// help, validity or item reference). A failed host call, or a host object that cannot be created,
// ends the player at once; what the object received before stays with it.

#include <ZRKHartComps.h>

#include <span>

#include "frame/catalogue_check.h"
#include "items/checked.h"

namespace zrk {

using VariableNames = std::span<const VariableName>;

struct UnitRelationSpec {
    VariableName unit;         // the unit variable
    VariableNames dependents;  // in list order; the unit variable is not among them
};

struct RefreshRelationSpec {
    VariableNames refreshed;  // read again by the host after a trigger variable was written
    VariableNames triggers;
};

struct WriteAsOneSpec {
    VariableNames members;  // written together, in list order
};

// The checks of the constant data (items/checked.h): the names are checked where they are written.
consteval void CheckData(const UnitRelationSpec&) {}
consteval void CheckData(const RefreshRelationSpec&) {}
consteval void CheckData(const WriteAsOneSpec&) {}

void FillUnitRelation(IUnitRelation* Obj, const Checked<UnitRelationSpec>& relation);
void FillRefreshRelation(IRefreshRelation* Obj, const Checked<RefreshRelationSpec>& relation);
void FillWriteAsOne(IWriteAsOneRelation* Obj, const Checked<WriteAsOneSpec>& relation);

}  // namespace zrk
