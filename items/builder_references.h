#pragma once
// References that an item builder names to the host: a new item reference for an item known by
// name, and a member of the collection to which an element of an item array refers (such as
// dynamic_variables[1].DIGITAL_VALUE), resolved through the host's kernel every time the builder
// runs. A reference that does not resolve is reported once to the component model's diagnostics,
// with the place where it stands in the description source, and yields an empty reference.

#include <ZRKHartComps.h>

#include <string>
#include <string_view>

#include "frame/catalogue_check.h"
#include "frame/com.h"
#include "frame/item_ref.h"

namespace zrk {

// ---- diagnostics ----

// Paths of the description files as the diagnostic texts show them. Every separator is two
// backslash characters in the text itself.
inline constexpr const wchar_t* kUniversalLibrary = LR"(00\\02\\0501\\UNIV5.DDL)";
inline constexpr const wchar_t* kCommonPracticeLibrary = LR"(00\\03\\0701\\COMMON7.DDL)";
inline constexpr const wchar_t* kCommonPracticeLibrary2 = LR"(00\\03\\0702\\CMN7_2.DDL)";
inline constexpr const wchar_t* kDeviceDescription =
    LR"(Y:\\tolvane_mainlatest\\FDT_DTM\\device_dtms\\divisions\\brevolant measurement\\temperature\\hart\\X52\\7.1\\src\\X52_571.ddl)";

// Where a reference stands in the description source.
struct SourceLocation {
    const wchar_t* path;  // one of the paths above
    int line;
    int column;
};

// Reported when the element or the member is not found, whatever the place of the reference.
inline constexpr const wchar_t* kNotFoundMessage = L"reference evaluates to Nothing";
// Reported by a place that accepts variables only (every command data item) for a member of
// another kind.
inline constexpr const wchar_t* kMustBeVariableMessage = L"reference must evaluate to variable";

// The diagnostic text: path, ':', the line right-aligned in four characters, ',', the column
// right-aligned in three, ':', one blank and the message:
//   00\\02\\0501\\UNIV5.DDL: 668, 94: reference evaluates to Nothing
std::wstring DiagnosticText(const SourceLocation& at, std::wstring_view message);

// One report: IComponentModel.GetDiagnostics, fetched for this report alone, then
// IDiagnostics.ReportMessage with the diagnostic text; the diagnostics object is released at once.
void ReportDiagnostic(IComponentModel* ComponentModel, const SourceLocation& at, std::wstring_view message);

// ---- array-member references ----

// The index of the element: a constant, handed to the kernel as a Variant Integer, or the current
// value of a code variable, read through the kernel and handed on exactly as the host returns it.
struct ArrayIndex {
    short constant = 0;
    const wchar_t* codeVariable = nullptr;  // null for a constant index
};
constexpr ArrayIndex ConstantIndex(short index) { return {index, nullptr}; }
constexpr ArrayIndex CodeIndex(VariableName codeVariable) { return {0, codeVariable.get()}; }

// A set of item kinds, one bit per kind code.
constexpr unsigned KindBit(long kind) { return 1u << kind; }

// The constants of one reference A[i].M, fixed in the builder, with the kinds that its place
// accepts and the message reported for a member of any other kind.
struct ArrayMember {
    const wchar_t* array;   // item array A (an item of KIND_ARRAY)
    ArrayIndex index;       // i
    const wchar_t* member;  // M, as the description writes it (DIGITAL_VALUE)
    SourceLocation at;
    unsigned acceptedKinds;       // KindBit(...) | ...
    const wchar_t* kindMessage;   // reported for a member of another kind
};

// The array and the code variable of a reference are items of the catalogue (the member is the
// kernel's to find).
// A template, so that the name lookup (CheckReference) needs the catalogue only where data is
// checked: in the files that include frame/catalogue.h.
template <class = void>
consteval void CheckData(const ArrayMember& ref) {
    CheckReference(ref.array, KIND_ARRAY);
    if (ref.index.codeVariable) CheckReference(ref.index.codeVariable, KIND_VARIABLE);
}

// Resolves A[i].M through the kernel, anew at every call:
//   1. a new ItemRef (A, KIND_ARRAY); IDDKernel.GetItemArray with it, used as IArrayAttrs (not
//      tested: no array ends the build with E_POINTER); IArrayAttrs.GetItem, used as IDDItem;
//   2. the index: a Variant Integer i, or for a code variable V a new ItemRef (V, KIND_VARIABLE),
//      IDDKernel.GetVariable used as IVarAttrs, and IVarAttrs.GetValue;
//   3. IDDItem.GetArrayAttrs on the array's item and IDDKernel.GetArrayElement with that view and
//      the index; no element: one "not found" report, empty result;
//   4. IDDItem.GetCollectionAttrs on the element (passed on as returned, also empty) and
//      IDDKernel.GetCollectionMember with it and M as a Variant String; no member: one "not found"
//      report, empty result;
//   5. IDDItem.GetItemRef on the member and IItemRef.GetKind, read once: a kind of acceptedKinds
//      gives that very reference; any other kind one report of kindMessage and an empty result.
// At most one report per call. A failed host call (the diagnostics' included) ends the build.
ComPtr<IItemRef> ResolveArrayMember(IDDKernel* Kernel, IComponentModel* ComponentModel, const ArrayMember& ref);

}  // namespace zrk
