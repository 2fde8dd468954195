// Item data with one fault each, which must not compile: tests/malformed_items_check.py compiles
// this file and expects, for every line marked "fault: NAME", one error there that names NAME, and
// no other error. The sound items at the end must compile. Every name that sound data gives is an
// item of the catalogue, so that each malformed item has its one fault only.

#include "frame/catalogue.h"
#include "items/array.h"
#include "items/collection.h"
#include "items/command.h"
#include "items/common/index_block.h"
#include "items/menu.h"
#include "items/relation.h"
#include "items/value_condition.h"
#include "items/variable.h"
#include "methods/body_runtime.h"

namespace {

using namespace zrk;

constexpr EnumRow kRows[] = {{1, L"One", L""}};
constexpr EnumRow kRowWithoutHelp[] = {{1, L"One", nullptr}};
constexpr EnumRow kCopiedRow[] = {{1, nullptr, L""}};
constexpr BitRow kBitWithoutHelp[] = {{1, L"Bit", nullptr}};
constexpr BitRow kCopiedBit[] = {{1, nullptr, L""}};
void hook(VarBuild&) {}

// ---- variables: a block named in the order without its data ----
constexpr Checked<VarSpec> kHelp = VarSpec{.order = {Block::Label, Block::Help}, .label = L"l"};  // fault: help_block_without_help_text
constexpr Checked<VarSpec> kLabel = VarSpec{.order = {Block::Help, Block::Label}, .help = L"h"};  // fault: label_block_without_label_text
constexpr Checked<VarSpec> kUnit = VarSpec{.order = {Block::Unit}};  // fault: unit_block_without_unit_text
constexpr Checked<VarSpec> kValidity = VarSpec{.order = {Block::Validity}};  // fault: validity_block_without_hook
constexpr Checked<VarSpec> kEditActions = VarSpec{.order = {Block::EditActions}};  // fault: edit_actions_block_without_hook
constexpr Checked<VarSpec> kTypeCode = VarSpec{.order = {Block::Type}, .type = {.size = 1}};  // fault: type_without_type_code

// ---- the type's formats and limits ----
constexpr Checked<VarSpec> kDisplay = VarSpec{.order = {Block::Type}, .type = {.code = TYPE_FLOAT, .steps = {Display(nullptr)}}};  // fault: format_without_format_text
constexpr Checked<VarSpec> kEdit = VarSpec{.order = {Block::Type}, .type = {.code = TYPE_FLOAT, .steps = {Edit(nullptr)}}};  // fault: format_without_format_text
constexpr Checked<VarSpec> kMin = VarSpec{.order = {Block::Type}, .type = {.code = TYPE_FLOAT, .steps = {Min({})}}};  // fault: limit_without_value
constexpr Checked<VarSpec> kMax = VarSpec{.order = {Block::Type}, .type = {.code = TYPE_UNSIGNED_INTEGER, .size = 1, .steps = {Max({})}}};  // fault: limit_without_value

// ---- enumerations: in a variable's type and in a hook's list ----
constexpr Checked<VarSpec> kEnumHelp = VarSpec{.order = {Block::Type}, .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 1, .rows = kRowWithoutHelp}}};  // fault: enumerator_without_help_text
constexpr Checked<VarSpec> kEnumCopy = VarSpec{.order = {Block::Type}, .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 1, .rows = kCopiedRow}}};  // fault: copied_enumerator_without_source_table
constexpr Checked<VarSpec> kBitHelp = VarSpec{.order = {Block::Type}, .type = {.code = TYPE_BIT_ENUMERATED, .size = 1, .bits = {.largest = 1, .rows = kBitWithoutHelp}}};  // fault: enumerator_without_help_text
constexpr Checked<VarSpec> kBitCopy = VarSpec{.order = {Block::Type}, .type = {.code = TYPE_BIT_ENUMERATED, .size = 1, .bits = {.largest = 1, .rows = kCopiedBit}}};  // fault: copied_enumerator_without_source_table
constexpr Checked<EnumList> kListCopy = EnumList{kCopiedRow};  // fault: copied_enumerator_without_source_table
constexpr Checked<BitList> kBitListHelp = BitList{kBitWithoutHelp, var::flag_assignment};  // fault: enumerator_without_help_text
// A part the variable does not use is checked too (a checked variable's parts are checked data).
constexpr Checked<VarSpec> kUnusedRows = VarSpec{.order = {Block::Help}, .help = L"h", .type = {.enums = {.rows = kRowWithoutHelp}}};  // fault: enumerator_without_help_text

// ---- arrays ----
constexpr ArrayElementSpec kNamelessElement[] = {{0, ElementRef{}, L"", L""}};
constexpr ArrayElementSpec kElementWithoutHelp[] = {{0, Fixed(var::tag), L"", nullptr}};
constexpr ArrayElementSpec kElementWithoutDescription[] = {
    {0, Selected(arrays::transmitter_variables, var::primary_variable_code, 1, 1), nullptr, L""}};
constexpr Checked<ArraySpec> kArrayLabel = ArraySpec{.help = L"h"};  // fault: array_without_label_or_help
constexpr Checked<ArraySpec> kArrayHelp = ArraySpec{.label = L"l"};  // fault: array_without_label_or_help
constexpr Checked<ArraySpec> kArrayName = ArraySpec{.label = L"l", .help = L"h", .elements = kNamelessElement};  // fault: array_element_without_item_name
constexpr Checked<ArraySpec> kArrayElementHelp = ArraySpec{.label = L"l", .help = L"h", .elements = kElementWithoutHelp};  // fault: array_element_without_description_or_help
constexpr Checked<ArraySpec> kArrayElementDescription = ArraySpec{.label = L"l", .help = L"h", .elements = kElementWithoutDescription};  // fault: array_element_without_description_or_help

// ---- collections ----
constexpr CollectionMemberSpec kNamelessMember[] = {{nullptr, var::tag, L"", L""}};
constexpr CollectionMemberSpec kMemberWithoutVariable[] = {{L"M", nullptr, L"", L""}};
constexpr CollectionMemberSpec kMemberWithoutHelp[] = {{L"M", var::tag, L"", nullptr}};
constexpr Checked<CollectionSpec> kCollectionHelp = CollectionSpec{.label = L"l"};  // fault: collection_without_label_or_help
constexpr Checked<CollectionSpec> kCollectionLabel = CollectionSpec{.help = L"h"};  // fault: collection_without_label_or_help
constexpr Checked<CollectionSpec> kCollectionName = CollectionSpec{.help = L"h", .label = L"l", .members = kNamelessMember};  // fault: collection_member_without_name_or_variable
constexpr Checked<CollectionSpec> kCollectionVariable = CollectionSpec{.help = L"h", .label = L"l", .members = kMemberWithoutVariable};  // fault: collection_member_without_name_or_variable
constexpr Checked<CollectionSpec> kCollectionMemberHelp = CollectionSpec{.help = L"h", .label = L"l", .members = kMemberWithoutHelp};  // fault: collection_member_without_description_or_help

// ---- the catalogue: a name twice within its kind, a command number twice (the lists are checked
// as frame/catalogue.h checks the catalogue's own) ----
#define NAMES_TWICE(X) \
    X(tag)             \
    X(message)         \
    X(tag)  // fault: name_given_twice:tag
#define NUMBERS_TWICE(X) \
    X(read_message, 12)  \
    X(write_message, 17) \
    X(read_tag_descriptor_date, 12)
namespace names_twice { NAMES_TWICE(ZRK_LISTED_VARIABLE) }
namespace numbers_twice { NUMBERS_TWICE(ZRK_COMMAND_NUMBER_HOLDER) }  // fault: number_given_twice:12:read_tag_descriptor_date:read_message

// ---- names that the catalogue lacks, or holds as another kind: each fault names the name ----
constexpr MenuEntry kUnknownVariable[] = {menu::Variable(var::tag), menu::Variable(var::max_sensorz)};  // fault: not_in_catalogue:var::max_sensorz
constexpr MenuEntry kMenuThatIsAVariable[] = {menu::SubMenu(var::tag)};  // fault: wrong_kind:var::tag_as_KIND_MENU
constexpr MenuEntry kUnknownMethod[] = {menu::Method(methods::self_tests)};  // fault: not_in_catalogue:methods::self_tests
constexpr MenuEntry kUnknownMenu[] = {menu::SubMenu(menus::reviews)};  // fault: not_in_catalogue:menus::reviews

constexpr zrk::DataItem kUnknownDataItem[] = {Var(var::response_code), Var(var::device_statuses)};  // fault: not_in_catalogue:var::device_statuses
constexpr zrk::DataItem kMemberOfAVariable[] = {Member(var::tag, ConstantIndex(1), L"DIGITAL_VALUE", {kUniversalLibrary, 1, 1})};  // fault: wrong_kind:var::tag_as_KIND_ARRAY
constexpr zrk::DataItem kUnknownArray[] = {Member(arrays::transmitter_variable, ConstantIndex(1), L"DIGITAL_VALUE", {kUniversalLibrary, 1, 1})};  // fault: not_in_catalogue:arrays::transmitter_variable
constexpr zrk::DataItem kUnknownCodeVariable[] = {Member(arrays::transmitter_variables, CodeIndex(var::transmitter_variable), L"DIGITAL_VALUE", {kUniversalLibrary, 1, 1})};  // fault: not_in_catalogue:var::transmitter_variable
constexpr zrk::DataItem kMessageReply[] = {Var(var::response_code), Var(var::device_status), Var(var::message)};
constexpr Command kReadMessage{OP_READ, {}, kMessageReply, {}};
ZRK_COMMAND(read_messages, kReadMessage)  // fault: not_in_catalogue:cmd::read_messages
constexpr VarSpec kHelpOnly{.order = {Block::Help}, .help = L"h"};
ZRK_VARIABLE(max_sensorz, kHelpOnly)  // fault: not_in_catalogue:var::max_sensorz

constexpr VariableName kUnknownDependent[] = {var::sensor1_digital_value, var::sensor1_digital_valve};  // fault: not_in_catalogue:var::sensor1_digital_valve
constexpr VariableName kMenuAsTrigger[] = {menus::root_menu};  // fault: wrong_kind:menus::root_menu_as_KIND_VARIABLE
constexpr VariableName kRelations[] = {var::sensor1_digital_value};
constexpr UnitRelationSpec kUnitVariable{var::sensor1_digital_unit, kRelations};  // fault: not_in_catalogue:var::sensor1_digital_unit

constexpr CollectionMemberSpec kUnknownMember[] = {{L"M", var::sensor1_serial, L"", L""}};  // fault: not_in_catalogue:var::sensor1_serial
constexpr ArrayElementSpec kCollectionAsVariable[] = {{0, Fixed(var::sensor1_measurement), L"", L""}};  // fault: not_in_catalogue:var::sensor1_measurement
constexpr ArrayElementSpec kUnknownCollection[] = {{0, Fixed(collections::sensor2_measurement), L"", L""}};  // fault: not_in_catalogue:collections::sensor2_measurement
constexpr ArrayElementSpec kUnknownSelectedArray[] = {{0, Selected(arrays::transmitter_variable, var::primary_variable_code, 1, 1), L"", L""}};  // fault: not_in_catalogue:arrays::transmitter_variable
constexpr ArrayElementSpec kUnknownSelector[] = {{0, Selected(arrays::transmitter_variables, var::primary_variable, 1, 1), L"", L""}};  // fault: not_in_catalogue:var::primary_variable

constexpr Checked<EnumList> kUnknownSource = EnumList{kCopiedRow, var::unit_code};  // fault: not_in_catalogue:var::unit_code
constexpr Checked<VarSpec> kUnknownTypeSource = VarSpec{.order = {Block::Type}, .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 1, .rows = kCopiedRow, .source = var::unit_code}}};  // fault: not_in_catalogue:var::unit_code
constexpr Checked<BitList> kUnknownBitSource = BitList{kCopiedBit, var::flag_assignments};  // fault: not_in_catalogue:var::flag_assignments

// A hook names its items by the same constants.
void unknownMethodHook(VarBuild& b) {
    SetEditActionMethod(b.obj(), methods::warning_messages);  // fault: not_in_catalogue:methods::warning_messages
}
void unknownArrayHook(VarBuild& b) {
    SetIndexedArrayAndValues(b.kernel(), b.obj(), arrays::sensor_variable);  // fault: not_in_catalogue:arrays::sensor_variable
}
void unknownVariableHook(VarBuild& b) {
    Current(b.kernel(), var::max_sensor);  // fault: not_in_catalogue:var::max_sensor
}

// A name written as text is looked up where it is written; the fault names its kind, the compiler's
// note the text.
void unknownVariableText(VarBuild& b) {
    Current(b.kernel(), L"max_sensor");  // fault: no_variable_of_this_name:max_sensor
}
void unknownMethodText(VarBuild& b) {
    SetEditActionMethod(b.obj(), L"warning_messages");  // fault: no_method_of_this_name:warning_messages
}

// A menu entry of a kind that the catalogue has no item of, or a member entry whose array is no
// array of the catalogue (entries made by hand, not by the words of items/menu.h), are found in
// the menu's check.
constexpr MenuEntry kEditDisplay[] = {[] { MenuEntry e = menu::Variable(var::tag); e.kind = KIND_EDIT_DISPLAY; return e; }()};
constexpr MenuEntry kMemberOfNoArray[] = {[] { MenuEntry e = menu::PrimaryMember(L"DIGITAL_VALUE", 1, 1); e.member.array = L"dynamic_variable"; return e; }()};
constexpr Checked<Menu> kMenuEditDisplay = Menu{L"l", kEditDisplay};  // fault: no_item_of_this_kind_and_name
constexpr Checked<Menu> kMenuMember = Menu{L"l", kMemberOfNoArray};  // fault: no_array_of_this_name

// ---- names a method body hands the host: abort methods, variables, a member reference's array,
// written in a statement or in a table ----
void misspeltBodyNames(MethodFrame& f) {
    f.add_abort_method(L"leave_fixed_curent_mode");  // fault: no_method_of_this_name:leave_fixed_curent_mode
    f.remove_abort_method(L"tag");  // fault: no_method_of_this_name:tag
    f.ivar_value(L"write_protekt");  // fault: no_variable_of_this_name:write_protekt
    f.get_dev_var_value(L"", IDS_NONE, L"sensor1_digital_valve");  // fault: no_variable_of_this_name:sensor1_digital_valve
    f.add_abort_method(methods::leave_fixed_curent_mode);  // fault: not_in_catalogue:methods::leave_fixed_curent_mode
    f.ivar_value(var::write_protekt);  // fault: not_in_catalogue:var::write_protekt
    f.add_abort_method(var::write_protect);  // fault: wrong_kind:KIND_VARIABLE_as_KIND_METHOD
}
constexpr MethodName kAbortMethods[] = {L"auto_loop_msg", L"AM_snsr_1_trims"};  // fault: no_method_of_this_name:AM_snsr_1_trims
constexpr VariableName kStatusVariables[] = {L"xmtr_specific_status_4", L"xmtr_specific_status_5"};  // fault: no_variable_of_this_name:xmtr_specific_status_5
constexpr MemberRef kElementOfNoArray{L"sensor_variable", 0, L"SENSOR_TYPE", kDeviceMethodsFile, 1, 1, 1};  // fault: no_array_of_this_name:sensor_variable

// ---- a player handed data that is not constant ----
void playRuntimeData(IDDKernel* kernel, IComponentModel* model, IVarAttrs** obj) {
    VarSpec data{.order = {Block::Help}, .help = L"h"};
    PlayVariable(data, kernel, model, obj);  // fault: not-constant
}

// ---- sound data of every kind, which compiles ----
constexpr Checked<VarSpec> kSound = VarSpec{
    .order = {Block::Validity, Block::Help, Block::Label, Block::Unit, Block::Type, Block::EditActions},
    .help = L"h",
    .label = L"l",
    .unit = L"mA",
    .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.2f"), Edit(L"7.4f"), Min(0), Max(22.9)}},
    .validity = hook,
    .editActions = hook,
};
constexpr Checked<VarSpec> kSoundEnumeration = VarSpec{
    .order = {Block::Type},
    .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = 1, .rows = kCopiedRow, .source = var::units_code}}};
constexpr Checked<EnumList> kSoundList = EnumList{kRows};
constexpr ArrayElementSpec kElements[] = {{0, Fixed(collections::sensor_1_variables), L"", L""},
                                          {1, Fixed(var::tag), L"", L""},
                                          {2, Selected(arrays::transmitter_variables, var::primary_variable_code, 1, 1), L"d", L""}};
constexpr Checked<ArraySpec> kSoundArray = ArraySpec{.label = L"l", .help = L"h", .elements = kElements};
constexpr CollectionMemberSpec kMembers[] = {{L"M", var::tag, L"", L""}};
constexpr Checked<CollectionSpec> kSoundCollection = CollectionSpec{.help = L"h", .label = L"l", .members = kMembers};
constexpr MenuEntry kMenuEntries[] = {menu::Variable(var::tag, menu::Display), menu::SubMenu(menus::review), menu::Method(methods::self_test),
                                      menu::PrimaryMember(L"DIGITAL_VALUE", 1, 1)};
constexpr Checked<Menu> kSoundMenu = Menu{L"l", kMenuEntries};
constexpr zrk::DataItem kRequest[] = {Const(254), Var(var::tag).Info(),
                                 Member(arrays::transmitter_variables, CodeIndex(var::transmitter_variable_code), L"DIGITAL_VALUE", {kUniversalLibrary, 1, 1})};
constexpr Command kWriteMessage{OP_WRITE, kRequest, kMessageReply, {}};
ZRK_COMMAND(write_message, kWriteMessage)
constexpr Checked<UnitRelationSpec> kSoundUnit = UnitRelationSpec{var::sensor1_digital_units, kRelations};
constexpr Checked<RefreshRelationSpec> kSoundRefresh = RefreshRelationSpec{kRelations, kRelations};
constexpr Checked<WriteAsOneSpec> kSoundWriteAsOne = WriteAsOneSpec{kRelations};
void soundHooks(VarBuild& b) {
    SetEditActionMethod(b.obj(), methods::warning_message);
    SetIndexedArrayAndValues(b.kernel(), b.obj(), arrays::sensor_variables);
    Current(b.kernel(), var::max_sensors);
    Current(b.kernel(), L"max_sensors");
}
constexpr MethodName kSoundAbortMethods[] = {L"auto_loop_msg", L"AM_snsr_1_trim"};
constexpr VariableName kSoundStatusVariables[] = {L"xmtr_specific_status_4"};
void soundBodyNames(MethodFrame& f) {
    f.add_abort_method(L"leave_fixed_current_mode");
    f.remove_abort_method(kSoundAbortMethods[1]);
    f.ivar_value(L"write_protect");
    f.display_xmtr_status(kSoundStatusVariables[0], 1);
    f.VARID(MemberRef{L"sensor_variables", 0, L"SENSOR_TYPE", kDeviceMethodsFile, 1, 1, 1});
}

}  // namespace

// ---- method-body locals: one used as another kind, a name the body does not declare, a name
// declared twice (the fault names the local, or the two kinds; a misspelt local, where the
// statements stand in the namespace of their locals as a body's do, its close match too) ----
namespace malformed_locals {

using namespace zrk;

ZRK_LOCALS_BEGIN;
ZRK_LOCAL(count, Long);
ZRK_LOCAL(reading, Single);
ZRK_LOCAL(status, Text, 3);
ZRK_LOCAL(ids, LongArray, 2);
ZRK_LOCAL(count, Long);  // fault: doubled_local:count
ZRK_LOCAL(status, Long);  // fault: doubled_local:status
ZRK_LOCALS_END(kLocals);

constexpr MemberRef kIndexedBySingle{L"sensor_variables", 0, L"M", L"f", 1, 1, 1, reading};  // fault: wrong_kind:Single_as_Long

void statements(MethodFrame& f) {
    f.Long(reading) = 1;  // fault: wrong_kind:Single_as_Long
    f.send(3, count);  // fault: wrong_kind:Long_as_Text
    f.acknowledge(L"", IDS_ARRAY(status));  // fault: wrong_kind:Text_as_LongArray
    f.acknowledge(textOf(ids), IDS_NONE);  // fault: wrong_kind:LongArray_as_Text
    f.Long(cuont) = 1;  // fault: misspelt_local:cuont
    f.send(3, stauts);  // fault: misspelt_local:stauts:status
}

// The same locals used soundly, which compiles.
constexpr MemberRef kIndexed{L"sensor_variables", 0, L"M", L"f", 1, 1, 1, count};
void soundStatements(MethodFrame& f) {
    f.Long(count) = 1;
    f.Single(reading) = 1.5f;
    f.send(3, status);
    f.acknowledge(textOf(status), IDS_ARRAY(ids));
    f.get_local_var_value(L"", IDS_NONE, reading);
    f.get_dev_var_value(L"", IDS_NONE, kIndexed);
}

}  // namespace malformed_locals
