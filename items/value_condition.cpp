/*
 * Evaluates conditions on device variables. Current fetches a variable's value through the kernel,
 * and OperandOf turns that VARIANT into an Operand. Mask ANDs the Operand with a short constant
 * and Test compares it with one, giving a three-valued Truth. And combines two Truths, with False
 * winning over Null.
 */
#include "items/value_condition.h"

#include <cmath>

#include "items/builder_references.h"

namespace zrk {

void ReadCurrentValue(IDDKernel* Kernel, const wchar_t* name, Variant& value) {
    ComPtr<IItemRef> ref = NewItemRef(name, KIND_VARIABLE);
    ComPtr<IDispatch> variable;
    check(need(Kernel)->GetVariable(ref.GetAddressOf(), variable.GetAddressOf()));
    check(query<IVarAttrs>(variable)->GetValue(value.put()));
}

// Every numeric VARIANT type is converted to a double with the invariant locale. VT_EMPTY returns
// a default Operand, and any type not listed throws DISP_E_TYPEMISMATCH.
Operand OperandOf(const VARIANT& value) {
    Operand op;
    switch (value.vt) {
    case VT_EMPTY:
        return op;
    case VT_NULL:
        op.kind = Operand::Null;
        return op;
    case VT_BSTR:
        op.kind = Operand::Text;
        if (value.bstrVal) op.text.assign(value.bstrVal, SysStringLen(value.bstrVal));
        return op;
    case VT_UI1:
    case VT_I2:
    case VT_I4:
    case VT_BOOL:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DECIMAL:
    case VT_DATE: {
        Variant number;
        check(VariantChangeTypeEx(number.get(), const_cast<VARIANT*>(&value), LOCALE_INVARIANT, 0, VT_R8));
        op.number = number->dblVal;
        return op;
    }
    default:
        throw ComponentFault{DISP_E_TYPEMISMATCH};
    }
}

Operand Current(IDDKernel* Kernel, VariableName variable) {
    Variant value;
    ReadCurrentValue(Kernel, variable.get(), value);
    return OperandOf(*value.get());
}

// A Null operand stays Null unless the constant is 0. Text is parsed as a number with the
// invariant locale, and text that does not parse throws.
Operand Mask(const Operand& value, short constant) {
    Operand result;
    double number = value.number;
    switch (value.kind) {
    case Operand::Null:
        if (constant != 0) result.kind = Operand::Null;
        return result;
    case Operand::Text: {
        Bstr text(value.text);
        if (FAILED(VarR8FromStr(text.get(), LOCALE_INVARIANT, 0, &number))) throw ComponentFault{DISP_E_TYPEMISMATCH};
        break;
    }
    case Operand::Number:
        break;
    }
    // For example, 2.5 rounds to 2 and 3.5 rounds to 4, so 2.5 masked with 3 gives 2.
    const double whole = std::nearbyint(number);  // the default rounding: halves to even
    // Writing the range check as a negation also catches NaN, which fails both comparisons.
    if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) throw ComponentFault{DISP_E_OVERFLOW};
    result.number = static_cast<double>(static_cast<long>(whole) & static_cast<long>(constant));
    return result;
}

Truth Test(const Operand& value, Compare op, short constant) {
    auto truth = [](bool b) { return b ? Truth::True : Truth::False; };
    switch (value.kind) {
    case Operand::Null:
        return Truth::Null;
    case Operand::Text:
        // Text counts as unequal to the constant and as at least the constant, and is false for
        // every other comparison.
        return truth(op == Compare::NotEqual || op == Compare::GreaterOrEqual);
    case Operand::Number:
        break;
    }
    const double c = constant;
    switch (op) {
    case Compare::Equal: return truth(value.number == c);
    case Compare::NotEqual: return truth(value.number != c);
    case Compare::Less: return truth(value.number < c);
    case Compare::GreaterOrEqual: return truth(value.number >= c);
    case Compare::LessOrEqual: return truth(value.number <= c);
    }
    return Truth::False;
}

Truth And(Truth a, Truth b) {
    if (a == Truth::False || b == Truth::False) return Truth::False;
    if (a == Truth::True && b == Truth::True) return Truth::True;
    return Truth::Null;
}

}  // namespace zrk
