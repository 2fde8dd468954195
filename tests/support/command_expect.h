#pragma once
// The expected host calls of one command build, in the trace's line forms: the number and the
// operation, one transaction whose request and reply items are each added before the first (so in
// reverse wire order), the transaction handed to the command, then the response codes. Objects are
// numbered by first appearance, as the trace numbers them. A test derives from it and supplies
// what its own rows hold: how a data item is built, and the value, type and description lines of a
// response code.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace hosttest {

template <class Line>
class CommandTrace {
protected:
    explicit CommandTrace(int firstNumber) : next_(firstNumber) {}

    // `dataItem(item)` adds the lines of one data item and returns its number; `describe(code, c)`
    // adds the SetValue, SetType and SetDescription lines of response code `c`, numbered `code`.
    template <class Items, class DataItem, class Codes, class Describe>
    std::vector<Line> command(const std::string& obj, long number, long operation, const Items& request,
                              const Items& reply, DataItem&& dataItem, const Codes& codes, Describe&& describe) {
        add(obj + " ICmdAttrs.SetNumber(" + std::to_string(number) + ")");
        add(obj + " ICmdAttrs.SetOperation(" + std::to_string(operation) + ")");
        std::string transaction = fresh();
        add("new Transaction -> " + transaction);
        add(transaction + " ITransaction.SetNumber(0)");
        items(transaction, "Request", request, dataItem);
        items(transaction, "Reply", reply, dataItem);
        std::string transactions = fresh();
        add(obj + " ICmdAttrs.GetTransactions() -> " + transactions);
        add(transactions + " ITransactionList.Add(" + transaction + ")");
        std::string list = fresh();
        add("new ResponseCodeList -> " + list);
        add(obj + " ICmdAttrs.SetResponseCodes(" + list + ")");
        for (const auto& c : codes) {
            std::string code = fresh();
            add("new ResponseCode -> " + code);
            describe(code, c);
            add(code + " IResponseCode.SetHelp(\"\")");
            add(obj + " ICmdAttrs.GetResponseCodes() -> " + list);
            add(list + " IResponseCodeList.Add(" + code + ")");
        }
        return lines_;
    }

    void add(Line line) { lines_.push_back(std::move(line)); }
    static std::string number(int k) {
        std::string s("#");
        s += std::to_string(k);
        return s;
    }
    std::string fresh() { return number(next_++); }
    // The number of an object named by the test, assigned at its first use.
    std::string of(const char* who) {
        auto [it, added] = known_.try_emplace(who, 0);
        if (added) it->second = next_++;
        return number(it->second);
    }

    std::vector<Line> lines_;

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

    int next_;
    std::map<std::string, int> known_;
};

}  // namespace hosttest
