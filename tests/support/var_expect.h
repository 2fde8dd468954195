#pragma once
// Expected host-call sequences of variable builders, written from the description's algorithms in the trace's line forms (recording_host/trace.h), independently of the
// component's players. Objects are written as symbols ("$obj", "$type", "$flags", "$e3", ...) and
// numbered by first appearance, as the trace numbers them (number()).
//
//   VarExpect x;                       // $obj is the variable's attribute object
//   x.help(L"...");  x.classes({7});   x.unsignedType(1, {min(2), max(20)});
//   EXPECT_EQ(trace().lines(), number(x.lines));

#include <map>
#include <string>
#include <vector>

#include "recording_host/host.h"

namespace vartest {

using hosttest::quote;

// The trace's numbering: every "$symbol" becomes "#K", K counting symbols by first appearance.
inline std::vector<std::string> number(const std::vector<std::string>& lines) {
    std::map<std::string, int> ids;
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        std::string s;
        for (size_t i = 0; i < line.size();) {
            if (line[i] != '$') {
                s += line[i++];
                continue;
            }
            size_t j = i + 1;
            while (j < line.size() && (isalnum(static_cast<unsigned char>(line[j])) || line[j] == '_')) ++j;
            std::string sym = line.substr(i, j - i);
            auto [it, added] = ids.emplace(sym, static_cast<int>(ids.size()) + 1);
            s.push_back('#');
            s.append(std::to_string(it->second));
            i = j;
        }
        out.push_back(s);
    }
    return out;
}

// A limit or format of an unsigned type, after the numeric defaults.
struct Step {
    std::string line;  // the IVarType call, without the object
};
inline Step minI2(int v) { return {"IVarType.SetMinValue(0, VT_I2 " + std::to_string(v) + ")"}; }
inline Step maxI2(int v) { return {"IVarType.SetMaxValue(0, VT_I2 " + std::to_string(v) + ")"}; }
inline Step maxI4(long v) { return {"IVarType.SetMaxValue(0, VT_I4 " + std::to_string(v) + ")"}; }
inline Step display(const wchar_t* f) { return {"IVarType.SetDisplayFormat(" + quote(f) + ")"}; }
inline Step edit(const wchar_t* f) { return {"IVarType.SetEditFormat(" + quote(f) + ")"}; }

struct Row {
    long value;
    std::wstring description;
    std::wstring help;
};

// An output class of a status class: kind, manual, bad.
struct Output {
    long kind;
    bool manual, bad;
};
struct Bit {
    long value;
    std::wstring description;
    std::wstring help;
    bool hasStatus = false;
    std::vector<long> flags;
    std::vector<Output> outputs;
};

// Lines whose objects are "$symbol"s, numbered afterwards (number()). fresh() and of() let the
// writers of tests/support/trace_expect.h write into it.
class SymbolTrace {
public:
    std::vector<std::string> lines;

    void add(std::string line) { lines.push_back(std::move(line)); }
    std::string fresh(const char* prefix) {
        std::string symbol = "$";
        symbol.append(prefix);
        symbol.append(std::to_string(++count_));
        return symbol;
    }
    std::string fresh() { return fresh("o"); }
    std::string of(const char* who) { return std::string("$") + who; }

private:
    int count_ = 0;
};

class VarExpect : public SymbolTrace {
public:

    void help(const std::wstring& text) { add("$obj IVarAttrs.SetHelp(" + quote(text) + ")"); }
    void label(const std::wstring& text) { add("$obj IVarAttrs.SetLabel(" + quote(text) + ")"); }
    void unit(const std::wstring& text) { add("$obj IVarAttrs.SetConstantUnit(" + quote(text) + ")"); }

    // Class block: GetClassFlags, ClearClassFlags (13 calls, 0..12, false), then each flag on a
    // set fetched anew.
    void classes(const std::vector<long>& flags) {
        add("$obj IVarAttrs.GetClassFlags() -> $flags");
        for (int i = 0; i <= 12; ++i) add("$flags IClassFlags.SetFlag(" + std::to_string(i) + ", false)");
        for (long f : flags) {
            add("$obj IVarAttrs.GetClassFlags() -> $flags");
            add("$flags IClassFlags.SetFlag(" + std::to_string(f) + ", true)");
        }
    }
    // Handling block: ClearHandlingFlags (WRITE, then READ, false), then each flag true.
    void handling(const std::vector<long>& flags) {
        add("$obj IVarAttrs.SetHandling(0, false)");
        add("$obj IVarAttrs.SetHandling(1, false)");
        for (long f : flags) add("$obj IVarAttrs.SetHandling(" + std::to_string(f) + ", true)");
    }
    // One call on the type object, fetched anew.
    void onType(const std::string& call) {
        add("$obj IVarAttrs.GetType() -> $type");
        add("$type " + call);
    }
    void typeAndSize(long code, int size) {
        onType("IVarType.SetTypeCode(" + std::to_string(code) + ")");
        onType("IVarType.SetSize(" + std::to_string(size) + ")");
    }
    // TYPE_UNSIGNED_INTEGER: code 3, size, the numeric defaults, then the description's own steps.
    void unsignedType(int size, const std::vector<Step>& steps) {
        typeAndSize(3, size);
        onType("IVarType.SetScalingFactor(VT_I2 1)");
        onType("IVarType.SetDisplayFormat(\"%G\")");
        onType("IVarType.SetEditFormat(\"%G\")");
        onType("IVarType.SetArithmeticOption(0)");
        for (const Step& s : steps) onType(s.line);
    }
    // The copy of the source's enumerator text (`text`, what the source holds). The type is read
    // from the view that the source's item gives, not from the object GetVariable gave.
    void copy(const std::wstring& source, long value, const std::wstring& text) {
        std::string ref = fresh("ref"), var = fresh("srcvar"), item = fresh("srcitem"), view = fresh("srcview"),
                    type = fresh("srctype"), found = fresh("found");
        add("new ItemRef -> " + ref);
        add(ref + " IItemRef.Init(" + quote(source) + ", 0)");
        add("$kernel IDDKernel.GetVariable(" + ref + ") -> " + var);
        add(var + " IVarAttrs.GetItem() -> " + item);
        add(item + " IDDItem.GetVarAttrs() -> " + view);
        add(view + " IVarAttrs.GetType() -> " + type);
        add(type + " IVarType.FindEnum(" + std::to_string(value) + ") -> " + found);
        add(found + " IEnumValue.GetDescription() -> " + quote(text));
    }
    // One enumerator; `source` non-empty: the copy.
    void enumerator(const Row& row, const std::wstring& source = {}) {
        std::string e = fresh("enum");
        add("new EnumValue -> " + e);
        add(e + " IEnumValue.SetValue(" + std::to_string(row.value) + ")");
        if (!source.empty()) copy(source, row.value, row.description);
        add(e + " IEnumValue.SetDescription(" + quote(row.description) + ")");
        add(e + " IEnumValue.SetHelp(" + quote(row.help) + ")");
        onType("IVarType.AddEnum(" + std::to_string(row.value) + ", " + e + ")");
    }
    void enumeration(long largest, const std::vector<Row>& rows, const std::wstring& source = {}) {
        onType("IVarType.SetLargestEnumValue(" + std::to_string(largest) + ")");
        for (const Row& r : rows) enumerator(r, source);
    }
    // One bit enumerator.
    void bit(const Bit& b, const std::wstring& source = {}) {
        std::string e = fresh("bit");
        add("new BitEnumValue -> " + e);
        add(e + " IBitEnumValue.SetValue(" + std::to_string(b.value) + ")");
        if (!source.empty()) copy(source, b.value, b.description);
        add(e + " IBitEnumValue.SetDescription(" + quote(b.description) + ")");
        add(e + " IBitEnumValue.SetHelp(" + quote(b.help) + ")");
        add(e + " IBitEnumValue.SetActions(null)");
        add(e + " IBitEnumValue.SetClass(null)");
        if (!b.hasStatus) {
            add(e + " IBitEnumValue.SetStatusClass(null)");
        } else {
            std::string status = fresh("status"), list = fresh("list");
            add("new StatusClass -> " + status);
            add(e + " IBitEnumValue.SetStatusClass(" + status + ")");
            add(e + " IBitEnumValue.GetStatusClass() -> " + status);
            add("new OutputClassList -> " + list);
            add(status + " IStatusClass.SetOutputClasses(" + list + ")");
            for (long f : b.flags) {
                add(e + " IBitEnumValue.GetStatusClass() -> " + status);
                add(status + " IStatusClass.SetFlag(" + std::to_string(f) + ", true)");
            }
            for (const Output& o : b.outputs) {
                std::string oc = fresh("output");
                add("new OutputClass -> " + oc);
                add(oc + " IOutputClass.SetKind(" + std::to_string(o.kind) + ")");
                add(oc + " IOutputClass.SetFlag(0, " + (o.manual ? "true" : "false") + ")");
                add(oc + " IOutputClass.SetFlag(1, " + (o.bad ? "true" : "false") + ")");
                add(e + " IBitEnumValue.GetStatusClass() -> " + status);
                add(status + " IStatusClass.GetOutputClasses() -> " + list);
                add(list + " IOutputClassList.Add(" + oc + ")");
            }
        }
        onType("IVarType.AddBitEnum(" + std::to_string(b.value) + ", " + e + ")");
    }
    void bitEnumeration(long largest, const std::vector<Bit>& bits, const std::wstring& source = {}) {
        onType("IVarType.SetLargestBitValue(" + std::to_string(largest) + ")");
        for (const Bit& b : bits) bit(b, source);
    }
    // The code-table frame: type (4, size 1, the enumeration), then CLASS_LOCAL.
    void codeTable(long largest, const std::vector<Row>& rows) {
        typeAndSize(4, 1);
        enumeration(largest, rows);
        classes({12});
    }
};

// The greatest value of a list.
inline long greatest(const std::vector<Row>& rows) {
    long m = rows.empty() ? 0 : rows.front().value;
    for (const Row& r : rows) m = std::max(m, r.value);
    return m;
}

}  // namespace vartest
