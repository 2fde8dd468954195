#pragma once
// The variable player: every variable builder of the description is one VarSpec,
// constant data, played by PlayVariable. The player emits the variable's blocks in the variable's
// own block order and nothing in between.
//
// ---------------------------------------------------------------------------------------------
// Writing a variable
// ---------------------------------------------------------------------------------------------
//   namespace {
//   constexpr VarSpec kRequestPreambles{
//       .order = {Block::Help, Block::Label, Block::Handling, Block::Classes, Block::Type},
//       .help = L"Number of Request Preambles- ...",
//       .label = L"Num req preams|fr|...",
//       .classes = {CLASS_HART},
//       .handling = {HANDLING_READ},
//       .type = {.code = TYPE_UNSIGNED_INTEGER, .size = 1, .steps = {Min(2), Max(20)}},
//   };
//   }  // namespace
//   ZRK_VARIABLE(request_preambles, kRequestPreambles)   // in namespace zrk: VarAttrs_request_preambles
//
// Designated initializers must follow the declaration order of the fields below; fields that a
// variable does not use are left out. Texts are whole multi-language texts, UTF-16
// literals, handed over unchanged.
//
// Other shapes, all as data:
//   a code table             ZRK_VARIABLE(flag_assignment, CodeTable(4, kFlagAssignmentRows))
//   an enumeration           .type = {.code = TYPE_ENUMERATED, .size = 1,
//                                     .enums = {.largest = 38, .rows = kRows}}
//   texts copied at build    rows {0, nullptr, L""}, {1, nullptr, L""} with
//     time        .enums = {.largest = 1, .rows = kRows, .source = var::write_protect_code}
//   a bit enumeration        .bits = {.largest = 128, .rows = kBits} (BitRow, StatusClassSpec,
//                              OutputClassSpec: items/enumeration.h)
//   packed ASCII, date       .type = {.code = TYPE_PACKED_ASCII, .size = 8}
//   formats and limits       .steps = {Max(16777215), Edit(L"8u")}, in the description's order
//   a float                  .type = {.code = TYPE_FLOAT, .steps = {Display(L"3.2f"), Edit(L"7.4f")}}
//   a constant unit          .unit = L"mA" with Block::Unit placed before or after Block::Type
// See items/tables/*.cpp for complete examples (identity_variables.cpp, status_variables.cpp).
//
// ---------------------------------------------------------------------------------------------
// The blocks (Block), each a fixed run of host calls on Obj (IVarAttrs)
// ---------------------------------------------------------------------------------------------
//   Validity     the `validity` hook (SetValidity and the reads it needs).
//                Always first where present.
//   Help         IVarAttrs.SetHelp(help)
//   Label        IVarAttrs.SetLabel(label)
//   Unit         IVarAttrs.SetConstantUnit(unit)
//   Classes      GetClassFlags; ClearClassFlags(Kernel, ComponentModel, set); release;
//                then per entry of `classes`, in order: GetClassFlags anew; SetFlag(index, true);
//                release.
//   Handling     ClearHandlingFlags(Kernel, ComponentModel, Obj); then per entry of `handling`,
//                in order: SetHandling(index, true). (HANDLING_READ before HANDLING_WRITE.)
//   Type         the type block, below.
//   EditActions  the `editActions` hook (e.g. SetEditActionMethod). Always last where present.
// A block that is not in `order` makes no call at all (no ClearHandlingFlags without Handling).
//
// The type block (TypeSpec). Every call on the type object is made on a reference fetched anew
// with IVarAttrs.GetType and released right after the call.
//   1. TYPE_FLOAT only: a new host FloatType is installed with IVarAttrs.SetType (the player's
//      own references released as soon as SetType returns).
//   2. SetTypeCode(code).
//   3. SetSize(size), unless size is 0 (TYPE_FLOAT has no size).
//   4. TYPE_UNSIGNED_INTEGER and TYPE_FLOAT: the numeric defaults SetScalingFactor(VT_I2 1),
//      SetDisplayFormat("%G"), SetEditFormat("%G"), SetArithmeticOption(0); then `steps`, the
//      description's own formats and limits, in the order written (Min/Max at limit index 0).
//   5. TYPE_ENUMERATED: the enumeration `enums` (PlayEnumeration, items/enumeration.h).
//      TYPE_BIT_ENUMERATED: the bit enumeration `bits` (PlayBitEnumeration).
//   6. The `after` hook, if any: whatever the variable's type adds at run time (the index block
//      of TYPE_INDEX, enumerators chosen by another variable's value, ...). It runs with the
//      largest value already set and the fixed rows already added.
//
// Limit values (Number) take their variant type from how the number is written in the data:
// a whole number that fits 16 bits is VT_I2 (Max(20)), a larger one VT_I4 (Max(16777215)), a
// number written with a fraction VT_R8 (Min(0.01), Max(3.0)). The variable's own type plays no part.
//
// ---------------------------------------------------------------------------------------------
// Hooks (VarHook): void f(VarBuild&)
// ---------------------------------------------------------------------------------------------
// A hook is the one place where a variable does something that is not constant data. It receives
// the build in progress and uses its accessors: kernel(), model(), obj(), objRef(), type() (a
// fresh IVarType), classFlags() (a fresh IClassFlags), data(); and the enumeration players of
// items/enumeration.h (PlayEnumerators(build, list), PlayBitEnumerators(build, list), each list a
// constant Checked<EnumList> or Checked<BitList>). A captureless lambda converts to a VarHook:
//   .type = {.code = TYPE_INDEX, .size = 1,
//            .after = [](VarBuild& b) { SetIndexedArrayAndValues(b.kernel(), b.obj(), arrays::...); }},
//   .editActions = [](VarBuild& b) { SetEditActionMethod(b.obj(), methods::warning_message); },
// Items are named by the catalogue's constants (frame/catalogue.h), as everywhere in item data.
// A hook reports failures by throwing HostError (frame/com.h check/need); it holds its objects
// through ComPtr/Bstr/Variant so that they are released on every path.
//
// ---------------------------------------------------------------------------------------------
// Failures
// ---------------------------------------------------------------------------------------------
// Every host status is tested at once (check); a failure throws HostError and ends the build
// there. Nothing set before is undone. A null object where the player must call into one
// (GetType, GetClassFlags, a created object) ends the build with E_POINTER.
//
// A fault of the data (a block in `order` without its text or hook, a type block without a type
// code, a format without its text, a limit without a value, and the faults of the enumerations'
// rows, items/enumeration.h) is a build error: the player takes a Checked<VarSpec>
// (items/checked.h), which only constant data that passes CheckData below can make.

#include <ZRKHartComps.h>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

#include "frame/class_flags.h"
#include "frame/com.h"
#include "frame/host_constants.h"
#include "items/checked.h"
#include "items/enumeration.h"

namespace zrk {

// A short constant list written in place: {A, B, C}.
template <class T, std::size_t N>
struct List {
    std::array<T, N> items{};
    std::size_t count = 0;

    constexpr List() = default;
    constexpr List(std::initializer_list<T> list) {
        for (const T& x : list) {
            if (count == N) throw std::length_error("List: too many entries");  // in constexpr: no compile
            items[count++] = x;
        }
    }
    constexpr const T* begin() const { return items.data(); }
    constexpr const T* end() const { return items.data() + count; }
    constexpr std::size_t size() const { return count; }
    constexpr bool empty() const { return count == 0; }
};

enum class Block : unsigned char { Validity, Help, Label, Unit, Classes, Handling, Type, EditActions };
using BlockOrder = List<Block, 8>;

// A number of the description, with the variant type that its written form gives it.
struct Number {
    VARTYPE vt = VT_EMPTY;
    long whole = 0;
    double real = 0;

    constexpr Number() = default;
    constexpr Number(int v) : vt(v >= -32768 && v <= 32767 ? VT_I2 : VT_I4), whole(v) {}
    constexpr Number(long v) : vt(v >= -32768 && v <= 32767 ? VT_I2 : VT_I4), whole(v) {}
    constexpr Number(double v) : vt(VT_R8), real(v) {}
};

// One of the description's own formats and limits of a numeric type, in the variable's order.
struct TypeStep {
    enum Kind : unsigned char { DisplayFormat, EditFormat, MinValue, MaxValue };
    Kind kind = DisplayFormat;
    const wchar_t* format = nullptr;  // DisplayFormat, EditFormat: exactly as written ("1u", "3.2f")
    Number value{};                   // MinValue, MaxValue: at limit index 0
};
constexpr TypeStep Display(const wchar_t* format) { return {TypeStep::DisplayFormat, format, {}}; }
constexpr TypeStep Edit(const wchar_t* format) { return {TypeStep::EditFormat, format, {}}; }
constexpr TypeStep Min(Number value) { return {TypeStep::MinValue, nullptr, value}; }
constexpr TypeStep Max(Number value) { return {TypeStep::MaxValue, nullptr, value}; }

class VarBuild;
using VarHook = void (*)(VarBuild& build);

struct TypeSpec {
    long code = -1;             // one of TypeCode; every variable states it
    short size = 0;             // 0: no SetSize (TYPE_FLOAT)
    List<TypeStep, 4> steps{};  // TYPE_UNSIGNED_INTEGER, TYPE_FLOAT: after the numeric defaults
    Enumeration enums{};        // TYPE_ENUMERATED
    BitEnumeration bits{};      // TYPE_BIT_ENUMERATED
    VarHook after = nullptr;    // anything the type adds at run time, last in the type block
};

// Everything a variable builder does, as data.
struct VarSpec {
    BlockOrder order{};
    const wchar_t* help = nullptr;   // Block::Help
    const wchar_t* label = nullptr;  // Block::Label
    const wchar_t* unit = nullptr;   // Block::Unit
    List<long, 3> classes{};         // Block::Classes: flags set true after the clearing, in order
    List<long, 2> handling{};        // Block::Handling: flags set true after the clearing, in order
    TypeSpec type{};                 // Block::Type
    VarHook validity = nullptr;      // Block::Validity
    VarHook editActions = nullptr;   // Block::EditActions
};

// The checks of the constant data (items/checked.h). Every part is checked, also where the variable
// does not use it, so that a part of checked data is checked data too.
consteval void CheckData(const TypeStep& step) {
    switch (step.kind) {
    case TypeStep::DisplayFormat:
    case TypeStep::EditFormat:
        if (!step.format) data_fault::format_without_format_text();
        break;
    case TypeStep::MinValue:
    case TypeStep::MaxValue:
        if (step.value.vt == VT_EMPTY) data_fault::limit_without_value();
        break;
    }
}

consteval void CheckData(const VarSpec& data) {
    for (Block block : data.order) {
        switch (block) {
        case Block::Validity:
            if (!data.validity) data_fault::validity_block_without_hook();
            break;
        case Block::Help:
            if (!data.help) data_fault::help_block_without_help_text();
            break;
        case Block::Label:
            if (!data.label) data_fault::label_block_without_label_text();
            break;
        case Block::Unit:
            if (!data.unit) data_fault::unit_block_without_unit_text();
            break;
        case Block::Type:
            if (data.type.code < 0) data_fault::type_without_type_code();
            break;
        case Block::EditActions:
            if (!data.editActions) data_fault::edit_actions_block_without_hook();
            break;
        case Block::Classes:
        case Block::Handling:
            break;
        }
    }
    for (const TypeStep& step : data.type.steps) CheckData(step);
    CheckData(data.type.enums);
    CheckData(data.type.bits);
}

// The code-table frame: type (TYPE_ENUMERATED, size 1, the enumeration), then
// classes (CLASS_LOCAL alone); no help, label, unit or handling.
constexpr VarSpec CodeTable(long largest, EnumRows rows) {
    return VarSpec{.order = {Block::Type, Block::Classes},
                   .classes = {CLASS_LOCAL},
                   .type = {.code = TYPE_ENUMERATED, .size = 1, .enums = {.largest = largest, .rows = rows}}};
}

// A variable's type object, asked for anew (IVarAttrs.GetType) at every call; a null variable or
// type gives E_POINTER.
ComPtr<IVarType> TypeOf(IVarAttrs* variable);

// A build in progress: the builder's arguments and fresh sub-objects, for the player and hooks.
class VarBuild {
public:
    VarBuild(const Checked<VarSpec>& data, IDDKernel* Kernel, IComponentModel* ComponentModel, IVarAttrs** Obj);

    const VarSpec& data() const { return data_; }
    IDDKernel* kernel() const { return kernel_.get(); }
    IComponentModel* model() const { return model_.get(); }
    IVarAttrs** objRef() const { return obj_; }  // the host's own variable, never replaced
    IVarAttrs* obj() const;                      // *Obj; E_POINTER when there is none

    ComPtr<IVarType> type() const;           // TypeOf(obj())
    ComPtr<IClassFlags> classFlags() const;  // IVarAttrs.GetClassFlags, anew; null gives E_POINTER

    // The build's own reference to the newest enumerator, bit enumerator and output class it has
    // created: each is held until the next one of its kind is created or the build ends.
    ComPtr<IEnumValue> enumerator;
    ComPtr<IBitEnumValue> bit;
    ComPtr<IOutputClass> output;

private:
    const VarSpec& data_;
    HeldArgument<IDDKernel> kernel_;
    HeldArgument<IComponentModel> model_;
    IVarAttrs** obj_;
};

// Plays a variable: its blocks in its order, on *Obj. Throws HostError on the first failure.
void PlayVariable(const Checked<VarSpec>& data, IDDKernel* Kernel, IComponentModel* ComponentModel, IVarAttrs** Obj);

}  // namespace zrk

// Defines the builder VarAttrs_NAME (which frame/catalogue.cpp enters in the catalogue's table) as
// the play of DATA. NAME is a variable of the catalogue (var::NAME). Use it inside namespace zrk
// (not inside an anonymous namespace).
#define ZRK_VARIABLE(name, data)                                                              \
    void VarAttrs_##name(IDDKernel* Kernel, IComponentModel* ComponentModel, IVarAttrs** Obj) { \
        static_cast<void>(::zrk::var::name);                                                \
        ::zrk::PlayVariable(data, Kernel, ComponentModel, Obj);                               \
    }
