#pragma once
// Registration of the catalogue's items with the host: one procedure per Init operation.

#include <ZRKHartComps.h>

namespace zrk {

void InitVariableList(IComponentModel* ComponentModel, IItemRefList* CommandList, IItemRefList* RelationList);
void InitCommandList(IComponentModel* ComponentModel, IItemRefList* CommandList, IItemRefList* RelationList);
void InitCollectionList(IComponentModel* ComponentModel, IItemRefList* CommandList, IItemRefList* RelationList);
void InitMenuList(IComponentModel* ComponentModel, IItemRefList* CommandList, IItemRefList* RelationList);
void InitEditDisplayList(IComponentModel* ComponentModel, IItemRefList* CommandList, IItemRefList* RelationList);
void InitMethodList(IComponentModel* ComponentModel, IItemRefList* CommandList, IItemRefList* RelationList);
void InitRelationList(IComponentModel* ComponentModel, IItemRefList* CommandList, IItemRefList* RelationList);
void InitArrayList(IComponentModel* ComponentModel, IItemRefList* CommandList, IItemRefList* RelationList);

// Registers one variable under the given name.
void AddVariableToList(IComponentModel* ComponentModel, const wchar_t* name);

}  // namespace zrk
