#pragma once
// The catalogue checked while the component compiles: every name once within its kind, every
// command number once, and every item that item data names (a menu entry, an array element, a
// collection member, a relation's variables, a command's data items, an enumeration's source
// table, a hook's array, method or variable) present in the catalogue as that kind.
//
// A check that finds a fault calls the fault's function below, declared and never defined, which
// ends the constant evaluation with the function's name as the message, at the item that has it:
//
//   items/menus/setup_menus.cpp:113:1:   in 'constexpr' expansion of 'zrk::Checked<zrk::Menu>(kXmtrVarsSingle)'
//   frame/catalogue_check.h:94:66: error: call to non-'constexpr' function
//                                  'void zrk::catalogue_fault::no_variable_of_this_name()'
//
// The item data's checks (CheckData, items/checked.h) call CheckReference for each name they
// hold; a command's builder (ZRK_COMMAND, items/command.h) checks its number against the
// catalogue's; frame/catalogue.cpp checks the catalogue's own lists; a hook names an item through
// a CatalogueName, which only a name of the catalogue can make.

#include <span>
#include <string_view>

#include "frame/catalogue.h"
#include "frame/catalogue_names.h"

namespace zrk {

namespace catalogue_fault {
void name_given_twice_in_one_kind();
void command_number_given_twice();
void command_number_differs_from_the_catalogue();
void no_variable_of_this_name();
void no_command_of_this_name();
void no_menu_of_this_name();
void no_method_of_this_name();
void no_array_of_this_name();
void no_collection_of_this_name();
void no_item_of_this_kind_and_name();
}  // namespace catalogue_fault

// One kind's names, or a command's number, from a list of catalogue_names.h.
#define ZRK_CATALOGUE_NAME(name, ...) L## #name,
#define ZRK_CATALOGUE_NUMBER(name, number) number,

namespace catalogue_lists {
inline constexpr const wchar_t* kVariables[] = {ZRK_VARIABLES(ZRK_CATALOGUE_NAME)};
inline constexpr const wchar_t* kCommands[] = {ZRK_COMMANDS(ZRK_CATALOGUE_NAME)};
inline constexpr long kCommandNumbers[] = {ZRK_COMMANDS(ZRK_CATALOGUE_NUMBER)};
inline constexpr const wchar_t* kMenus[] = {ZRK_MENUS(ZRK_CATALOGUE_NAME)};
inline constexpr const wchar_t* kMethods[] = {ZRK_METHODS(ZRK_CATALOGUE_NAME)};
inline constexpr const wchar_t* kUnitRelations[] = {ZRK_UNIT_RELATIONS(ZRK_CATALOGUE_NAME)};
inline constexpr const wchar_t* kRefreshRelations[] = {ZRK_REFRESH_RELATIONS(ZRK_CATALOGUE_NAME)};
inline constexpr const wchar_t* kWriteAsOneRelations[] = {ZRK_WRITE_AS_ONE_RELATIONS(ZRK_CATALOGUE_NAME)};
inline constexpr const wchar_t* kArrays[] = {ZRK_ARRAYS(ZRK_CATALOGUE_NAME)};
inline constexpr const wchar_t* kCollections[] = {ZRK_COLLECTIONS(ZRK_CATALOGUE_NAME)};
}  // namespace catalogue_lists

using CatalogueNames = std::span<const wchar_t* const>;

// The names of one kind (none for edit displays: the description has none).
consteval CatalogueNames NamesOfKind(long kind) {
    switch (kind) {
    case KIND_VARIABLE: return catalogue_lists::kVariables;
    case KIND_COMMAND: return catalogue_lists::kCommands;
    case KIND_MENU: return catalogue_lists::kMenus;
    case KIND_METHOD: return catalogue_lists::kMethods;
    case KIND_REFRESH: return catalogue_lists::kRefreshRelations;
    case KIND_UNIT: return catalogue_lists::kUnitRelations;
    case KIND_WRITE_AS_ONE: return catalogue_lists::kWriteAsOneRelations;
    case KIND_ARRAY: return catalogue_lists::kArrays;
    case KIND_COLLECTION: return catalogue_lists::kCollections;
    default: return {};
    }
}

// A kind's list holds each name once.
consteval void CheckNamesOnce(CatalogueNames names) {
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (std::wstring_view(names[i]) == names[j]) catalogue_fault::name_given_twice_in_one_kind();
}

// The commands' list gives each number once.
consteval void CheckNumbersOnce(std::span<const long> numbers) {
    for (size_t i = 0; i < numbers.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (numbers[i] == numbers[j]) catalogue_fault::command_number_given_twice();
}

// `name` is an item of `kind` in the catalogue (a null name is none).
consteval void CheckReference(const wchar_t* name, long kind) {
    if (name)
        for (const wchar_t* listed : NamesOfKind(kind))
            if (std::wstring_view(listed) == name) return;
    switch (kind) {
    case KIND_VARIABLE: catalogue_fault::no_variable_of_this_name(); break;
    case KIND_COMMAND: catalogue_fault::no_command_of_this_name(); break;
    case KIND_MENU: catalogue_fault::no_menu_of_this_name(); break;
    case KIND_METHOD: catalogue_fault::no_method_of_this_name(); break;
    case KIND_ARRAY: catalogue_fault::no_array_of_this_name(); break;
    case KIND_COLLECTION: catalogue_fault::no_collection_of_this_name(); break;
    default: catalogue_fault::no_item_of_this_kind_and_name(); break;
    }
}

// The command `name` has the number `number` in the catalogue.
consteval void CheckCommandNumber(const wchar_t* name, long number) {
    CheckReference(name, KIND_COMMAND);
    const CatalogueNames names = catalogue_lists::kCommands;
    for (size_t i = 0; i < names.size(); ++i)
        if (std::wstring_view(names[i]) == name && catalogue_lists::kCommandNumbers[i] != number)
            catalogue_fault::command_number_differs_from_the_catalogue();
}

// The name of an item of kind Kind in the catalogue, for a hook that names one:
//   SetEditActionMethod(b.obj(), L"warning_message")   (a CatalogueName<KIND_METHOD>)
template <long Kind>
class CatalogueName {
public:
    consteval CatalogueName(const wchar_t* name) : name_(name) { CheckReference(name, Kind); }
    constexpr const wchar_t* get() const { return name_; }

private:
    const wchar_t* name_;
};
using VariableName = CatalogueName<KIND_VARIABLE>;
using MethodName = CatalogueName<KIND_METHOD>;
using ArrayName = CatalogueName<KIND_ARRAY>;

}  // namespace zrk
