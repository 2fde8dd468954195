#pragma once
// The catalogue's names (frame/catalogue_names.h) as constants, one per item, by which item data
// and method bodies name items (frame/catalogue_check.h):
//
//   var::tag                  a VariableName          menus::review           a MenuName
//   methods::dac_trim         a MethodName            arrays::dynamic_variables  an ArrayName
//   collections::sensor1_measurement  a CollectionName
//   cmd::read_pv              the command's number, a long: the one place it is written is its
//                             line X(read_pv, 1) in ZRK_COMMANDS
//
// and the relations' names (unit_relations::, refresh_relations::, write_as_one_relations::), which
// no data names but which are checked here like the others.
//
// Including this header checks the lists themselves, each fault an error that names it:
//   a name given twice in one kind, at the second line that gives it:
//     error: redefinition of 'constexpr const zrk::VariableName zrk::var::tag'
//     note: 'constexpr const zrk::VariableName zrk::var::tag' previously defined here
//   a command number given twice, with both commands:
//     error: conflicting declaration 'zrk::command_numbers::read_tag_descriptor_date* zrk::command_numbers::number_12'
//     note: previous declaration as 'zrk::command_numbers::read_message* zrk::command_numbers::number_12'
// The build checks them once, before it compiles anything that includes this header
// (frame/catalogue_lists_check.cpp, CMakeLists.txt), which also checks each list's length against
// its count (frame/catalogue_counts.h).
//
// Only the files that write names include this header (item data, method bodies); with
// frame/catalogue.cpp, which makes the tables from the lists, they are what a change of the
// catalogue rebuilds.

#include <span>
#include <string_view>

#include "frame/catalogue_check.h"
#include "frame/catalogue_names.h"

namespace zrk {

// ---- the constants ----

#define ZRK_LISTED_NAME(Kind, name) inline constexpr CatalogueName<Kind> name = ListedName::make<Kind>(L## #name);
#define ZRK_LISTED_VARIABLE(name) ZRK_LISTED_NAME(KIND_VARIABLE, name)
#define ZRK_LISTED_MENU(name) ZRK_LISTED_NAME(KIND_MENU, name)
#define ZRK_LISTED_METHOD(name) ZRK_LISTED_NAME(KIND_METHOD, name)
#define ZRK_LISTED_UNIT_RELATION(name) ZRK_LISTED_NAME(KIND_UNIT, name)
#define ZRK_LISTED_REFRESH_RELATION(name) ZRK_LISTED_NAME(KIND_REFRESH, name)
#define ZRK_LISTED_WRITE_AS_ONE_RELATION(name) ZRK_LISTED_NAME(KIND_WRITE_AS_ONE, name)
#define ZRK_LISTED_ARRAY(name) ZRK_LISTED_NAME(KIND_ARRAY, name)
#define ZRK_LISTED_COLLECTION(name) ZRK_LISTED_NAME(KIND_COLLECTION, name)
// A command: its number by its name, and the number's one holder, a pointer to the command's own
// type (a number given twice declares one holder with two types).
#define ZRK_LISTED_COMMAND(name, number) inline constexpr long name = number;
#define ZRK_COMMAND_NUMBER_HOLDER(name, number) \
    struct name;                                \
    extern name* number_##number;

namespace var { ZRK_VARIABLES(ZRK_LISTED_VARIABLE) }
namespace cmd { ZRK_COMMANDS(ZRK_LISTED_COMMAND) }
namespace command_numbers { ZRK_COMMANDS(ZRK_COMMAND_NUMBER_HOLDER) }
namespace menus { ZRK_MENUS(ZRK_LISTED_MENU) }
namespace methods { ZRK_METHODS(ZRK_LISTED_METHOD) }
namespace unit_relations { ZRK_UNIT_RELATIONS(ZRK_LISTED_UNIT_RELATION) }
namespace refresh_relations { ZRK_REFRESH_RELATIONS(ZRK_LISTED_REFRESH_RELATION) }
namespace write_as_one_relations { ZRK_WRITE_AS_ONE_RELATIONS(ZRK_LISTED_WRITE_AS_ONE_RELATION) }
namespace arrays { ZRK_ARRAYS(ZRK_LISTED_ARRAY) }
namespace collections { ZRK_COLLECTIONS(ZRK_LISTED_COLLECTION) }

// ---- names written as text ----

// A check that finds a name it cannot look up calls the function of its fault, declared and never
// defined, which ends the constant evaluation with the function's name as the message.
namespace catalogue_fault {
void no_variable_of_this_name();
void no_command_of_this_name();
void no_menu_of_this_name();
void no_method_of_this_name();
void no_array_of_this_name();
void no_collection_of_this_name();
void no_item_of_this_kind_and_name();
}  // namespace catalogue_fault

// One kind's names as text.
#define ZRK_CATALOGUE_TEXT(name, ...) L## #name,
namespace catalogue_text {
inline constexpr const wchar_t* kVariables[] = {ZRK_VARIABLES(ZRK_CATALOGUE_TEXT)};
inline constexpr const wchar_t* kCommands[] = {ZRK_COMMANDS(ZRK_CATALOGUE_TEXT)};
inline constexpr const wchar_t* kMenus[] = {ZRK_MENUS(ZRK_CATALOGUE_TEXT)};
inline constexpr const wchar_t* kMethods[] = {ZRK_METHODS(ZRK_CATALOGUE_TEXT)};
inline constexpr const wchar_t* kUnitRelations[] = {ZRK_UNIT_RELATIONS(ZRK_CATALOGUE_TEXT)};
inline constexpr const wchar_t* kRefreshRelations[] = {ZRK_REFRESH_RELATIONS(ZRK_CATALOGUE_TEXT)};
inline constexpr const wchar_t* kWriteAsOneRelations[] = {ZRK_WRITE_AS_ONE_RELATIONS(ZRK_CATALOGUE_TEXT)};
inline constexpr const wchar_t* kArrays[] = {ZRK_ARRAYS(ZRK_CATALOGUE_TEXT)};
inline constexpr const wchar_t* kCollections[] = {ZRK_COLLECTIONS(ZRK_CATALOGUE_TEXT)};
}  // namespace catalogue_text

// The names of one kind (none for edit displays: the description has none).
consteval std::span<const wchar_t* const> NamesOfKind(long kind) {
    switch (kind) {
    case KIND_VARIABLE: return catalogue_text::kVariables;
    case KIND_COMMAND: return catalogue_text::kCommands;
    case KIND_MENU: return catalogue_text::kMenus;
    case KIND_METHOD: return catalogue_text::kMethods;
    case KIND_REFRESH: return catalogue_text::kRefreshRelations;
    case KIND_UNIT: return catalogue_text::kUnitRelations;
    case KIND_WRITE_AS_ONE: return catalogue_text::kWriteAsOneRelations;
    case KIND_ARRAY: return catalogue_text::kArrays;
    case KIND_COLLECTION: return catalogue_text::kCollections;
    default: return {};
    }
}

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

template <ItemKind Kind>
consteval CatalogueName<Kind>::CatalogueName(const wchar_t* name) : name_(name) {
    CheckReference(name, Kind);
}

}  // namespace zrk
