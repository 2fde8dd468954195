#pragma once
// Enumerations and bit enumerations: the data of an enumerated or
// bit-enumerated type block and the players that emit its host calls.
//
// An enumeration is its largest value and its rows (items/enum_rows.h), added in the order of the
// list. A bit enumeration is its largest bit and its bit rows, each with an optional status class
// (flags and output classes). The largest value is data, not computed: it is the greatest value
// over every branch the description gives, which a list built at run time may not show.
//
// Copied texts: a row whose description is nullptr takes, at every build, the
// description of the enumerator with the same value in the list's `source` code table
// (CopyEnumDescription, items/copy_enum.h). Its help is what the row gives (always L"" in this
// description). A row with a description of its own never reads the source.
//
// The players run inside a variable build (VarBuild, items/variable.h): every call on the type
// object is made on a reference fetched anew with IVarAttrs.GetType and released right after.
// The newest enumerator, bit enumerator and output class are the build's own until the next of
// their kind is created or the build ends; AddEnum and AddBitEnum get a new reference of their
// own, released after the call; a status class and an output-class list are held only for the
// call that installs them. A failed host call throws HostError; every object the player holds is
// released on the way out.
//
// Faults of the rows are build errors (CheckData below, items/checked.h): a row without a help
// text, a copied row in a list without a source table. The source table is a variable of the
// catalogue, named by its constant (.source = var::units_code, frame/catalogue.h).

#include <cstddef>
#include <span>

#include "frame/catalogue_check.h"
#include "frame/host_constants.h"
#include "items/checked.h"
#include "items/enum_rows.h"

namespace zrk {

class VarBuild;

// An enumerated type's list: SetLargestEnumValue(largest), then one new EnumValue per row.
struct Enumeration {
    long largest = 0;
    EnumRows rows{};
    VariableName source = nullptr;  // code table of the rows whose description is nullptr
};

// One output class of a status class: kind, then OUTPUT_FLAG_MANUAL, then OUTPUT_FLAG_BAD.
struct OutputClassSpec {
    long kind;
    bool manual;
    bool bad;
};

// A bit's status class: its flags (set true in this order) and its output classes (added in this
// order). Every status class receives a new, empty output-class list first.
struct StatusClassSpec {
    std::span<const long> flags{};
    std::span<const OutputClassSpec> outputs{};
};

// One bit enumerator. `status` nullptr: SetStatusClass receives a null reference and no status
// class or output-class list is created. `description` nullptr: copied (see above).
struct BitRow {
    long value;
    const wchar_t* description;
    const wchar_t* help;  // L"" where the bit has none, never nullptr
    const StatusClassSpec* status = nullptr;
};

// A bit-enumerated type's list: SetLargestBitValue(largest), then one new BitEnumValue per row.
struct BitEnumeration {
    long largest = 0;
    std::span<const BitRow> rows{};
    VariableName source = nullptr;  // code table of the rows whose description is nullptr
};

// Rows that a hook adds after the fixed ones (a list chosen by a value read from the host): each
// candidate list is a constant Checked<EnumList> or Checked<BitList>, checked where it is written.
struct EnumList {
    EnumRows rows{};
    VariableName source = nullptr;  // code table of the rows whose description is nullptr
};
struct BitList {
    std::span<const BitRow> rows{};
    VariableName source = nullptr;  // code table of the rows whose description is nullptr
};

// The checks of the constant data (items/checked.h).
template <class Row>
consteval void CheckRows(std::span<const Row> rows, VariableName source) {
    for (const Row& row : rows) {
        if (!row.help) data_fault::enumerator_without_help_text();
        if (!row.description && !source) data_fault::copied_enumerator_without_source_table();
    }
}
consteval void CheckData(const Enumeration& list) { CheckRows(list.rows, list.source); }
consteval void CheckData(const BitEnumeration& list) { CheckRows(list.rows, list.source); }
consteval void CheckData(const EnumList& list) { CheckRows(list.rows, list.source); }
consteval void CheckData(const BitList& list) { CheckRows(list.rows, list.source); }

// The enumeration of the variable being built (its type's `enums`): IVarType.SetLargestEnumValue,
// then one enumerator per row in order: new EnumValue; SetValue; [CopyEnumDescription];
// SetDescription; SetHelp; GetType + AddEnum(value, enumerator).
void PlayEnumeration(VarBuild& build);
// Enumerators of a hook's list, each as above.
void PlayEnumerators(VarBuild& build, const Checked<EnumList>& list);

// The bit enumeration of the variable being built (its type's `bits`): IVarType.SetLargestBitValue,
// then one bit enumerator per row in order: new BitEnumValue; SetValue; [CopyEnumDescription];
// SetDescription; SetHelp; SetActions(null); SetClass(null); the status class (or
// SetStatusClass(null)); GetType + AddBitEnum(value, bit enumerator).
void PlayBitEnumeration(VarBuild& build);
// Bit enumerators of a hook's list, each as above.
void PlayBitEnumerators(VarBuild& build, const Checked<BitList>& list);

}  // namespace zrk
