#pragma once
// Constant item data, checked while the component is compiled.
//
// A player takes its data as Checked<Data>. The only way to make one is the consteval constructor,
// which runs the check of that kind of data (CheckData, declared beside it) on the constant: a data
// fault (a block named without its text, a type without its code, a limit without a value, ...)
// stops the build at the item that has it. The first item of tests/malformed_items.cpp, a variable
// whose order names a help block that it has no help text for, gives (GCC 12; each line begins with
// the file, line and column, left out here with the data):
//
//   tests/malformed_items.cpp: in 'constexpr' expansion of 'zrk::Checked<zrk::VarSpec>(zrk::VarSpec{...})'
//   items/checked.h: in 'constexpr' expansion of 'zrk::CheckData(...)'
//   items/variable.h: error: call to non-'constexpr' function 'void zrk::data_fault::help_block_without_help_text()'
//
// Data that reaches a player is thus complete: the players make no check of their own on it. A
// Checked object is built where the data is written (ZRK_VARIABLE and the other item macros do it
// for their data) or in place when a constant is handed to a player, PlayVariable(kSpec, ...).
// Data that only a value read from the host selects is checked the same way, each candidate where
// it is written. The items that data names (menu entries, array elements, collection members,
// relations' and commands' variables, ...) it names by the catalogue's constants, which are checked
// where they are written (frame/catalogue_check.h); an entry made by hand, with a name or kind as
// plain data, is looked up in its data's check, with faults of catalogue_fault (frame/catalogue.h).

namespace zrk {

// Each fault has a function of its own that is declared and never defined: a check that finds the
// fault calls it, which ends the constant evaluation with the function's name as the message.
namespace data_fault {
void help_block_without_help_text();
void label_block_without_label_text();
void unit_block_without_unit_text();
void validity_block_without_hook();
void edit_actions_block_without_hook();
void type_without_type_code();
void format_without_format_text();
void limit_without_value();
void enumerator_without_help_text();
void copied_enumerator_without_source_table();
void array_without_label_or_help();
void array_element_without_item_name();
void array_element_without_description_or_help();
void collection_without_label_or_help();
void collection_member_without_name_or_variable();
void collection_member_without_description_or_help();
}  // namespace data_fault

template <class Data>
class Checked {
public:
    consteval Checked(const Data& data) : data_(data) { CheckData(data_); }

    constexpr const Data& operator*() const { return data_; }
    constexpr const Data* operator->() const { return &data_; }

private:
    Data data_;
};

}  // namespace zrk
