/*
 * Plays one CollectionSpec onto the host's ICollectionAttrs object: help, then label, then a fresh
 * member list. Each member is then created with its name, a reference to its variable, its
 * description and its help, and added to the list in the data's order. Unlike arrays, the text
 * order is fixed and every member refers to a variable.
 */
#include "items/collection.h"

#include "items/builder_references.h"

namespace zrk {
namespace {

void setText(HRESULT (STDMETHODCALLTYPE ICollectionMember::*set)(BSTR), ICollectionMember* member,
             const wchar_t* text) {
    Bstr value(text);
    check((member->*set)(value.get()));
}

// The inner scopes let each BSTR and item reference go as soon as the host has taken it.
void addMember(ICollectionAttrs* Obj, const CollectionMemberSpec& data) {
    ComPtr<ICollectionMember> member = create<ICollectionMember>(CLSID_CollectionMember);
    {
        Bstr name(data.name);
        check(member->SetName(name.get()));
    }
    {
        ComPtr<IItemRef> ref = NewItemRef(data.variable.get(), KIND_VARIABLE);
        check(member->SetReference(ref.Get()));
    }
    setText(&ICollectionMember::SetDescription, member.Get(), data.description);
    setText(&ICollectionMember::SetHelp, member.Get(), data.help);
    ComPtr<ICollectionMemberList> list;
    // The list is fetched again for every member instead of being kept from SetMembers, and a null
    // list ends the build.
    check(Obj->GetMembers(list.GetAddressOf()));
    check(need(list)->Add(member.GetAddressOf()));
}

}  // namespace

void FillCollectionAttrs(ICollectionAttrs* Obj, const Checked<CollectionSpec>& checked) {
    need(Obj);
    const CollectionSpec& collection = *checked;
    {
        Bstr help(collection.help);
        check(Obj->SetHelp(help.get()));
    }
    {
        Bstr label(collection.label);
        check(Obj->SetLabel(label.get()));
    }
    // A new list per play means members from an earlier play are not carried over.
    check(Obj->SetMembers(create<ICollectionMemberList>(CLSID_CollectionMemberList).Get()));
    for (const CollectionMemberSpec& member : collection.members) addMember(Obj, member);
}

}  // namespace zrk
