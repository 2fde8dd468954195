#pragma once
// Writing expected traces: objects numbered by first appearance, as the trace numbers them; item
// references; the resolution of an element A[i] and of a member A[i].M of an item array through the
// kernel, with the report when it finds nothing; and the text of such a report.
//
// The resolution writers take any writer `w` that has add(std::string), fresh() (a new object) and
// of(const char*) (an object named by the test: "kernel", "model", "diagnostics", given its number
// or symbol at its first use): NumberedTrace below, or vartest::SymbolTrace
// (tests/support/var_expect.h), whose "$symbol" lines are numbered afterwards.
//
//   A[i]    new ItemRef, IItemRef.Init(A, KIND_ARRAY); IDDKernel.GetItemArray; IArrayAttrs.GetItem;
//           for an index held by a code variable V: new ItemRef, IItemRef.Init(V, KIND_VARIABLE),
//           IDDKernel.GetVariable, IVarAttrs.GetValue; IDDItem.GetArrayAttrs on the array's item;
//           IDDKernel.GetArrayElement with that view and the index. None: the report.
//   A[i].M  then IDDItem.GetCollectionAttrs on the element; IDDKernel.GetCollectionMember with it
//           and M as a Variant String (none: the report); IDDItem.GetItemRef on the member and
//           IItemRef.GetKind, a variable's kind.
//   report  IComponentModel.GetDiagnostics, IDiagnostics.ReportMessage(text).

#include <cwchar>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "recording_host/values.h"

namespace hosttest {

// The description files that reports name, as the host receives them, and the report of a
// reference that finds nothing.
inline constexpr wchar_t kUniversalFile[] = LR"(00\\02\\0501\\UNIV5.DDL)";
inline constexpr wchar_t kCommonPracticeFile[] = LR"(00\\03\\0701\\COMMON7.DDL)";
inline constexpr wchar_t kDeviceFile[] =
    LR"(Y:\\tolvane_mainlatest\\FDT_DTM\\device_dtms\\divisions\\brevolant measurement\\temperature\\hart\\X52\\7.1\\src\\X52_571.ddl)";
inline constexpr wchar_t kNothing[] = L"reference evaluates to Nothing";

// A report about the reference at (line, column) of the description file `path`: the line right
// aligned in four places, the column in three.
inline std::wstring diagnosticText(std::wstring_view path, int line, int column, std::wstring_view message) {
    wchar_t place[32];
    std::swprintf(place, 32, L":%4d,%3d: ", line, column);
    std::wstring text(path);
    text += place;
    text += message;
    return text;
}

// Lines of type Line (a text, or a matcher of one), objects numbered "#K" from `firstNumber` in
// the order they appear.
template <class Line>
class NumberedTrace {
public:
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
    // A new item reference to (name, kind); its number.
    std::string itemRef(std::wstring_view name, long kind) {
        std::string ref = fresh();
        add("new ItemRef -> " + ref);
        add(ref + " IItemRef.Init(" + quote(name) + ", " + std::to_string(kind) + ")");
        return ref;
    }

protected:
    explicit NumberedTrace(int firstNumber) : next_(firstNumber) {}

    std::vector<Line> lines_;

private:
    int next_;
    std::map<std::string, int> known_;
};

// The report of `text`.
template <class Writer>
void report(Writer& w, std::wstring_view text) {
    std::string model = w.of("model");
    std::string diagnostics = w.of("diagnostics");
    w.add(model + " IComponentModel.GetDiagnostics() -> " + diagnostics);
    w.add(diagnostics + " IDiagnostics.ReportMessage(" + quote(text) + ")");
}

// An element A[i]: the array, and the index as the trace shows it ("VT_I2 1"), read from
// `codeVariable` first where that is given.
struct ArrayIndex {
    const char* array;
    std::string index;
    const wchar_t* codeVariable = nullptr;
};

// A[i]: its element's number, or "null" after the report `nothing` when `found` is false.
template <class Writer>
std::string arrayElement(Writer& w, const ArrayIndex& at, bool found, std::wstring_view nothing) {
    std::string arrayRef = w.fresh();
    w.add("new ItemRef -> " + arrayRef);
    w.add(arrayRef + " IItemRef.Init(\"" + at.array + "\", 8)");
    std::string kernel = w.of("kernel");
    std::string array = w.fresh();
    w.add(kernel + " IDDKernel.GetItemArray(" + arrayRef + ") -> " + array);
    std::string arrayItem = w.fresh();
    w.add(array + " IArrayAttrs.GetItem() -> " + arrayItem);
    if (at.codeVariable) {
        std::string codeRef = w.fresh();
        w.add("new ItemRef -> " + codeRef);
        w.add(codeRef + " IItemRef.Init(" + quote(at.codeVariable) + ", 0)");
        std::string variable = w.fresh();
        w.add(kernel + " IDDKernel.GetVariable(" + codeRef + ") -> " + variable);
        w.add(variable + " IVarAttrs.GetValue() -> " + at.index);
    }
    std::string view = w.fresh();
    w.add(arrayItem + " IDDItem.GetArrayAttrs() -> " + view);
    if (!found) {
        w.add(kernel + " IDDKernel.GetArrayElement(" + view + ", " + at.index + ") -> null");
        report(w, nothing);
        return "null";
    }
    std::string element = w.fresh();
    w.add(kernel + " IDDKernel.GetArrayElement(" + view + ", " + at.index + ") -> " + element);
    return element;
}

// How far the kernel gets with A[i].M.
enum class Reach { NoElement, NoMember, Member };

// A[i].M: the member's own reference, or "null" after the report `nothing`.
template <class Writer>
std::string arrayMember(Writer& w, const ArrayIndex& at, std::wstring_view member, Reach reach,
                        std::wstring_view nothing) {
    std::string element = arrayElement(w, at, reach != Reach::NoElement, nothing);
    if (reach == Reach::NoElement) return element;
    std::string kernel = w.of("kernel");
    std::string collection = w.fresh();
    w.add(element + " IDDItem.GetCollectionAttrs() -> " + collection);
    std::string name = "VT_BSTR " + quote(member);
    if (reach == Reach::NoMember) {
        w.add(kernel + " IDDKernel.GetCollectionMember(" + collection + ", " + name + ") -> null");
        report(w, nothing);
        return "null";
    }
    std::string memberItem = w.fresh();
    w.add(kernel + " IDDKernel.GetCollectionMember(" + collection + ", " + name + ") -> " + memberItem);
    std::string ref = w.fresh();
    w.add(memberItem + " IDDItem.GetItemRef() -> " + ref);
    w.add(ref + " IItemRef.GetKind() -> 0");
    return ref;
}

}  // namespace hosttest
