#pragma once
// Commands as data, and the one player that gives the host a command's attributes.
//
// A command is written as a constant Command: its operation, the request and the reply data items
// in wire order (the order of the description), and its response codes in ascending value. Its
// builder is one line that plays it with the command's number, which the catalogue gives
// (X(read_message, 12) in ZRK_COMMANDS, frame/catalogue_names.h; cmd::read_message):
//
//   constexpr DataItem kReadMessageReply[] = {Var(var::response_code), Var(var::device_status),
//                                             Var(var::message)};
//   constexpr ResponseCode kReadMessageCodes[] = {kSuccess, ...};
//   constexpr Command kReadMessage{OP_READ, {}, kReadMessageReply, kReadMessageCodes};
//   ZRK_COMMAND(read_message, kReadMessage)   // in namespace zrk: CmdAttrs_read_message
//
// The data names its variables and arrays by the catalogue's constants (frame/catalogue.h): a name
// that the catalogue lacks is a compile error that names it, and so is a NAME that is no command of
// the catalogue. The data is checked again while it compiles (items/checked.h).
//
// Data items (each also takes the qualifiers .Info() and .Index(); every INDEX item of the
// description is an INFO item too):
//   Var(var::device_id)             a variable, named by a new item reference (name, KIND_VARIABLE);
//                                   mask 0 (MASK_NONE)
//   Var(var::hardware_revision, 0xF8) ... with the mask of the bits it occupies in a shared byte
//   Const(254)                      a constant byte of the message, a Variant Integer
//   Member(arrays::dynamic_variables, ConstantIndex(1), L"DIGITAL_VALUE", {kUniversalLibrary, 668, 132})
//                                   a member of the collection to which an element of an item
//                                   array refers, resolved with ResolveArrayMember (items/builder_references.h)
//                                   while the item is built; accepts variables only. The index may
//                                   also be a code variable's current value: CodeIndex(var::..._code).
//
// What the host receives, in this order (FillCommandAttrs):
//   1. ICmdAttrs.SetNumber(number); ICmdAttrs.SetOperation(operation).
//   2. A new Transaction; ITransaction.SetNumber(0). A new DataItemList; ITransaction.SetRequest.
//   3. The request items from the LAST to the first: each built (below), then ITransaction.GetRequest
//      (fetched anew for every item) and IDataItemList.Add(item, ADD_BEFORE_FIRST 1, 0). Inserting
//      each before the first entry leaves the list in wire order.
//   4. A new DataItemList; ITransaction.SetReply, also when there were no request items. The reply
//      items from the last to the first, each added through ITransaction.GetReply likewise.
//   5. ICmdAttrs.GetTransactions; ITransactionList.Add(the transaction).
//   6. A new ResponseCodeList; ICmdAttrs.SetResponseCodes. For each code, in the order given: a new
//      ResponseCode; SetValue, SetType, SetDescription (the whole text), SetHelp(""); then
//      ICmdAttrs.GetResponseCodes (fetched anew) and IResponseCodeList.Add.
// Building one data item: a new DataItem, then
//   variable:  SetDataKind(DATA_REFERENCE); a new ItemRef, Init(name, KIND_VARIABLE); SetReference;
//              SetMask(mask); SetInfoFlag(True) for INFO; SetIndexFlag(True) for INDEX.
//   member:    SetDataKind(DATA_REFERENCE); ResolveArrayMember in place of the new ItemRef (its
//              kernel calls, and a diagnostic report when it does not resolve, come at this point);
//              SetReference with its result, an empty reference included; then as a variable.
//   constant:  SetDataKind(DATA_CONSTANT); SetConstant(Variant Integer); the qualifiers, if any.
//
// The player adds to what the attribute object holds and clears nothing: a second run adds a second
// transaction and installs a second response-code list. A failed host call ends it at once; what it
// set before stays set (before step 5, the transaction is released without having been handed over).
// References: the player holds Kernel and ComponentModel and the transaction until it ends; a data
// item, an item reference and a response code until the next one of its kind is created or it
// ends; a list it fetches or creates only for the call that uses or installs it.

#include <ZRKHartComps.h>

#include <span>

#include "frame/catalogue_check.h"
#include "frame/com.h"
#include "frame/host_constants.h"
#include "items/builder_references.h"
#include "items/checked.h"
#include "items/response_codes.h"

namespace zrk {

// One data item of a request or a reply.
struct DataItem {
    enum class Source { Variable, Member, Constant };

    Source source = Source::Variable;
    const wchar_t* variable = nullptr;  // Variable: the variable's name
    ArrayMember member{};               // Member: the reference to resolve
    short constant = 0;                 // Constant: the byte's value
    long mask = MASK_NONE;              // Variable and Member only
    bool info = false;                  // IDataItem.SetInfoFlag(True)
    bool index = false;                 // IDataItem.SetIndexFlag(True), after the INFO call

    constexpr DataItem Info() const {
        DataItem d = *this;
        d.info = true;
        return d;
    }
    constexpr DataItem Index() const {
        DataItem d = *this;
        d.index = true;
        return d;
    }
};

constexpr DataItem Var(VariableName name, long mask = MASK_NONE) {
    DataItem d;
    d.source = DataItem::Source::Variable;
    d.variable = name.get();
    d.mask = mask;
    return d;
}

constexpr DataItem Const(short value) {
    DataItem d;
    d.source = DataItem::Source::Constant;
    d.constant = value;
    return d;
}

// A command data item accepts a variable alone.
constexpr DataItem Member(ArrayName array, ArrayIndex index, const wchar_t* member, SourceLocation at,
                          long mask = MASK_NONE) {
    DataItem d;
    d.source = DataItem::Source::Member;
    d.member = {array.get(), index, member, at, KindBit(KIND_VARIABLE), kMustBeVariableMessage};
    d.mask = mask;
    return d;
}

struct Command {
    long operation;                             // CommandOperation
    std::span<const DataItem> request;          // wire order
    std::span<const DataItem> reply;            // wire order
    std::span<const ResponseCode> responseCodes;  // ascending value
};

// The checks of the constant data (items/checked.h): every variable and array named is in the
// catalogue.
// A template, so that the name lookup (CheckReference) needs the catalogue only where data is
// checked: in the files that include frame/catalogue.h.
template <class = void>
consteval void CheckData(const Command& command) {
    for (std::span<const DataItem> items : {command.request, command.reply}) {
        for (const DataItem& d : items) {
            if (d.source == DataItem::Source::Variable) CheckReference(d.variable, KIND_VARIABLE);
            if (d.source == DataItem::Source::Member) CheckData(d.member);
        }
    }
}

// Plays `command`, numbered `number`, onto the host's attribute object, as described above. Kernel
// and ComponentModel serve the member references only.
void FillCommandAttrs(IDDKernel* Kernel, IComponentModel* ComponentModel, ICmdAttrs* Obj, long number,
                      const Checked<Command>& command);

}  // namespace zrk

// Defines the builder CmdAttrs_NAME (which frame/catalogue.cpp enters in the catalogue's table) as
// the play of DATA with the catalogue's number of NAME, cmd::NAME. Use it inside namespace zrk.
#define ZRK_COMMAND(name, data)                                                                     \
    void CmdAttrs_##name(IDDKernel* Kernel, IComponentModel* ComponentModel, ICmdAttrs** Obj) {     \
        ::zrk::FillCommandAttrs(Kernel, ComponentModel, *::zrk::need(Obj), ::zrk::cmd::name, data); \
    }
