#pragma once
// Conditions on the current values of other variables, evaluated while a builder runs.
//
// ReadCurrentValue(kernel, name, value): a new ItemRef (name, KIND_VARIABLE);
// IDDKernel.GetVariable, used as IVarAttrs (no variable ends the build with E_POINTER);
// IVarAttrs.GetValue. The value is handed back exactly as the host gave it. Nothing is cached:
// every read is a read of its own.
//
// A condition is written as plain code over three steps, each evaluated where it stands (write
// each operand on its own line: a logical and has no short cut, so both sides are always read):
//   Operand t = Current(kernel, L"sensor_1_type");       // one read
//   Truth low = Test(t, Compare::GreaterOrEqual, 128);   // comparison with a 16-bit constant
//   Truth opt = Test(Mask(o, 2), Compare::Equal, 2);     // bitwise and, then a comparison
//   if (Taken(And(low, opt))) ...                         // true takes the branch; false, null not
//
// Values and their rules:
//   numbers (VT_UI1, VT_I2, VT_I4, VT_BOOL with true -1, VT_R4, VT_R8, VT_CY, VT_DECIMAL, VT_DATE)
//       compare numerically, fraction included; a bitwise and rounds them to the nearest integer,
//       halves to the even neighbour;
//   VT_EMPTY counts as 0;
//   VT_NULL compares as null; its bitwise and is null unless the constant is 0 (then 0);
//   VT_BSTR counts as greater than every number (Equal, Less, LessOrEqual false; GreaterOrEqual,
//       NotEqual true); its bitwise and takes the number the text reads as, or fails with
//       DISP_E_TYPEMISMATCH;
//   any other kind ends the build with DISP_E_TYPEMISMATCH; an integer beyond 32 bits in a bitwise
//       and with DISP_E_OVERFLOW.
// Logical and: false with anything is false; true and true is true; otherwise null.

#include <ZRKHartComps.h>

#include <string>

#include "frame/catalogue_check.h"
#include "frame/com.h"

namespace zrk {

void ReadCurrentValue(IDDKernel* Kernel, const wchar_t* name, Variant& value);

enum class Truth : unsigned char { False, True, Null };
enum class Compare : unsigned char { Equal, NotEqual, Less, GreaterOrEqual, LessOrEqual };

// A value taken from the host, or the result of a bitwise and.
struct Operand {
    enum Kind : unsigned char { Number, Null, Text } kind = Number;
    double number = 0;  // Number
    std::wstring text;  // Text
};

// Classifies a value by the rules above (fails for a kind they do not list).
Operand OperandOf(const VARIANT& value);
// ReadCurrentValue, then OperandOf. The variable is a name of the catalogue, checked where it is
// written (frame/catalogue_check.h).
Operand Current(IDDKernel* Kernel, VariableName variable);

Operand Mask(const Operand& value, short constant);
Truth Test(const Operand& value, Compare op, short constant);
Truth And(Truth a, Truth b);
inline bool Taken(Truth t) { return t == Truth::True; }

}  // namespace zrk
