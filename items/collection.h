#pragma once
// The collection player: every collection of the description is one CollectionSpec, constant data,
// played by FillCollectionAttrs on the host's ICollectionAttrs object.
//
// Calls, in order:
//   1. ICollectionAttrs.SetHelp, then ICollectionAttrs.SetLabel;
//   2. a new CollectionMemberList installed with ICollectionAttrs.SetMembers (every build starts
//      empty);
//   3. per member, in the order of the data:
//      a. a new CollectionMember; ICollectionMember.SetName;
//      b. a new ItemRef initialised with (variable, KIND_VARIABLE); ICollectionMember.SetReference;
//      c. ICollectionMember.SetDescription, then ICollectionMember.SetHelp (also with "");
//      d. ICollectionAttrs.GetMembers, fetched anew; ICollectionMemberList.Add(member).
// Nothing is looked up: every member names its variable. A failed host call ends the build with
// its status; nothing set before is undone. A fault of the data (no help or label, a member without
// its name, its variable, its description or its help) is a build error (CheckData below,
// items/checked.h); a member names its variable by the catalogue's constant (var::tag,
// frame/catalogue.h), so a variable that the catalogue lacks is a compile error that names it.

#include <ZRKHartComps.h>

#include <span>

#include "frame/catalogue_check.h"
#include "frame/com.h"
#include "items/checked.h"

namespace zrk {

struct CollectionMemberSpec {
    const wchar_t* name;         // DIGITAL_VALUE
    VariableName variable;       // the variable the member stands for (var::NAME, frame/catalogue.h)
    const wchar_t* description;  // L"" where the member has none
    const wchar_t* help;         // L"" where the member has none
};

struct CollectionSpec {
    const wchar_t* help = nullptr;
    const wchar_t* label = nullptr;
    std::span<const CollectionMemberSpec> members{};
};

consteval void CheckData(const CollectionSpec& collection) {
    if (!collection.help || !collection.label) data_fault::collection_without_label_or_help();
    for (const CollectionMemberSpec& member : collection.members) {
        if (!member.name || !member.variable) data_fault::collection_member_without_name_or_variable();
        if (!member.description || !member.help) data_fault::collection_member_without_description_or_help();
    }
}

void FillCollectionAttrs(ICollectionAttrs* Obj, const Checked<CollectionSpec>& collection);

}  // namespace zrk

// Defines the builder CollectionAttrs_NAME (which frame/catalogue.cpp enters in the catalogue's
// table) as the play of DATA, on the object that the host passes, which stays in place. NAME is a
// collection of the catalogue (collections::NAME). Use it inside namespace zrk.
#define ZRK_COLLECTION(name, data)                                                      \
    void CollectionAttrs_##name(IDDKernel*, IComponentModel*, ICollectionAttrs** Obj) { \
        static_cast<void>(::zrk::collections::name);                                  \
        ::zrk::FillCollectionAttrs(*::zrk::need(Obj), data);                           \
    }
