#pragma once
// Member references in method bodies: array[index].MEMBER, the variable that the member of the
// collection behind an item-array element names, resolved by the host's kernel at run time.
//
// A body resolves a reference afresh right before every builtin that receives the variable (the
// builtins of methods/body_runtime.h do it themselves when handed a MemberRef) and keeps nothing between
// uses. Three ways of failing are reported to the host's diagnostics with the reference's source
// location (an element that is not a collection, a missing member, a member that is not a
// variable); a missing array, a missing element and a collection element without collection
// attributes are not. An unresolved reference is no failure: the builtin receives "!Nothing!".
//
// This is not the item builders' ResolveArrayMember: the calls and the messages differ.

#include <ZRKHartComps.h>

#include <string_view>

#include "frame/catalogue_check.h"
#include "frame/com.h"
#include "items/builder_references.h"
#include "methods/body_locals.h"

namespace zrk {

// The name of a variable that a reference did not resolve to.
inline constexpr std::wstring_view NOTHING = L"!Nothing!";

// Description files of the reference sites, as the diagnostics name them.
inline constexpr const wchar_t* kCommonMethodsFile = kCommonPracticeLibrary2;
inline constexpr const wchar_t* kDeviceMethodsFile = kDeviceDescription;

// One reference site: a constant of the description.
struct MemberRef {
    ArrayName array;        // the item array, an array of the catalogue (checked while compiling)
    short index;            // a constant index (VT_I2), unless indexLocal names a local
    const wchar_t* member;  // collection-member name
    const wchar_t* file;    // source location of the site
    int line;
    int elementColumn;      // where the element part of the reference stands
    int memberColumn;       // where the member part stands
    LongLocal indexLocal{};  // or: the Long local of the body whose value is the index
};

// The three diagnostics of a site, in the form of the host's diagnostic message: the file, ":", the
// line right-aligned in four characters, ",", the column right-aligned in three, ": ", the text.
enum class ReferenceFault { NotCollection, Nothing, NotVariable };
std::wstring referenceMessage(const MemberRef& ref, ReferenceFault fault);

// Resolves the reference: the variable's name as the kernel's item reference gives it, or
// "!Nothing!". `localIndex` points at the body's index local when ref.indexLocal names one (handed to
// the kernel as VT_BYREF|VT_I4), and is ignored otherwise. A failed host call, a null result that
// must be called into (E_POINTER) or an object without the interface it is taken through ends the
// body (HostError).
Bstr ResolveMemberName(IDDKernel* Kernel, IComponentModel* ComponentModel, const MemberRef& ref,
                       long* localIndex = nullptr);

}  // namespace zrk
