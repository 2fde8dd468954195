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
// its status; nothing set before is undone.

#include <ZRKHartComps.h>

#include <span>

#include "frame/catalogue.h"
#include "frame/com.h"

namespace zrk {

struct CollectionMemberSpec {
    const wchar_t* name;         // DIGITAL_VALUE
    const wchar_t* variable;     // the variable the member stands for
    const wchar_t* description;  // L"" where the member has none
    const wchar_t* help;         // L"" where the member has none
};

struct CollectionSpec {
    const wchar_t* help = nullptr;
    const wchar_t* label = nullptr;
    std::span<const CollectionMemberSpec> members{};
};

void FillCollectionAttrs(ICollectionAttrs* Obj, const CollectionSpec& collection);

}  // namespace zrk

// Defines the builder CollectionAttrs_NAME (declared in frame/catalogue.h) as the play of DATA, on
// the object that the host passes, which stays in place. Use it inside namespace zrk.
#define ZRK_COLLECTION(name, data)                                                                   \
    void CollectionAttrs_##name(IDDKernel*, IComponentModel*, ICollectionAttrs** Obj) {              \
        ::zrk::FillCollectionAttrs(*::zrk::need(Obj), data);                                        \
    }
