#pragma once
// The expected host calls of one command build, in the trace's line forms: the number and the
// operation, one transaction whose request and reply items are each added before the first (so in
// reverse wire order), the transaction handed to the command, then the response codes. Objects are
// numbered by first appearance, as the trace numbers them. A test derives from it and supplies
// what its own rows hold: how a data item is built (constantItem, referenceItem) and the
// description line of a response code. It derives publicly, so that the writers of
// tests/support/trace_expect.h can write into it.

#include <string>
#include <vector>

#include "tests/support/command_rows.h"
#include "tests/support/trace_expect.h"

namespace hosttest {

template <class Line>
class CommandTrace : public NumberedTrace<Line> {
public:
    using NumberedTrace<Line>::add;
    using NumberedTrace<Line>::fresh;

protected:
    explicit CommandTrace(int firstNumber) : NumberedTrace<Line>(firstNumber) {}

    // `dataItem(item)` adds the lines of one data item and returns its number; `description(code,
    // c)` gives the SetDescription line of response code `c`, numbered `code`.
    template <class Item, class DataItem, class Description>
    std::vector<Line> command(const std::string& obj, const CommandRow<Item>& row, DataItem&& dataItem,
                              Description&& description) {
        add(obj + " ICmdAttrs.SetNumber(" + std::to_string(row.number) + ")");
        add(obj + " ICmdAttrs.SetOperation(" + std::to_string(row.operation) + ")");
        std::string transaction = fresh();
        add("new Transaction -> " + transaction);
        add(transaction + " ITransaction.SetNumber(0)");
        items(transaction, "Request", row.request, dataItem);
        items(transaction, "Reply", row.reply, dataItem);
        std::string transactions = fresh();
        add(obj + " ICmdAttrs.GetTransactions() -> " + transactions);
        add(transactions + " ITransactionList.Add(" + transaction + ")");
        std::string list = fresh();
        add("new ResponseCodeList -> " + list);
        add(obj + " ICmdAttrs.SetResponseCodes(" + list + ")");
        for (const Code& c : row.codes) {
            std::string code = fresh();
            add("new ResponseCode -> " + code);
            add(code + " IResponseCode.SetValue(" + std::to_string(c.value) + ")");
            add(code + " IResponseCode.SetType(" + std::to_string(c.type) + ")");
            add(description(code, c));
            add(code + " IResponseCode.SetHelp(\"\")");
            add(obj + " ICmdAttrs.GetResponseCodes() -> " + list);
            add(list + " IResponseCodeList.Add(" + code + ")");
        }
        return this->lines_;
    }

    // A data item holding the constant `value` (a Variant Integer); its number.
    std::string constantItem(short value) {
        std::string item = fresh();
        add("new DataItem -> " + item);
        add(item + " IDataItem.SetDataKind(0)");
        add(item + " IDataItem.SetConstant(VT_I2 " + std::to_string(value) + ")");
        return item;
    }
    // A data item holding the reference that `reference()` writes and returns (a number, or "null"),
    // with its mask and the INFO and INDEX flags where they are set; its number.
    template <class Reference>
    std::string referenceItem(Reference&& reference, long mask = 0, bool info = false, bool index = false) {
        std::string item = fresh();
        add("new DataItem -> " + item);
        add(item + " IDataItem.SetDataKind(1)");
        std::string ref = reference();
        add(item + " IDataItem.SetReference(" + ref + ")");
        add(item + " IDataItem.SetMask(" + std::to_string(mask) + ")");
        if (info) add(item + " IDataItem.SetInfoFlag(true)");
        if (index) add(item + " IDataItem.SetIndexFlag(true)");
        return item;
    }

private:
    template <class Items, class DataItem>
    void items(const std::string& transaction, const char* side, const Items& list, DataItem& dataItem) {
        std::string items = fresh();
        add("new DataItemList -> " + items);
        add(transaction + " ITransaction.Set" + side + "(" + items + ")");
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            std::string item = dataItem(*it);
            add(transaction + " ITransaction.Get" + side + "() -> " + items);
            add(items + " IDataItemList.Add(" + item + ", 1, 0)");
        }
    }
};

}  // namespace hosttest
