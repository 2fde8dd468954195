#pragma once
// Values as the trace writes them, owned strings and variants, and conversions between the
// platform's UTF-16 and the UTF-8 of the trace.
//
// Formats (the trace's own):
//   integers      decimal                                   42, -1
//   Booleans      true (-1), false (0), any other bool(N)   true, bool(1)
//   strings       "..." with \" \\ \r \n \t escaped and \uXXXX for other control characters (also
//                 unpaired surrogates); everything else as UTF-8. The null string: null
//   floating      the shortest text that reads back to the same value (float as float)
//   variants      TYPE VALUE: VT_I2 1, VT_I4 16777215, VT_R8 0.01, VT_BSTR "x", VT_BOOL true,
//                 VT_ERROR 0x80020004, VT_DISPATCH #3, VT_EMPTY, VT_NULL;
//                 by reference: VT_BYREF|VT_I4 5 (the value pointed to; a null pointer: nullptr);
//                 arrays: VT_BYREF|VT_ARRAY|VT_I4 [0, 0, 0]; by-reference variant:
//                 VT_BYREF|VT_VARIANT (VT_I2 1); an unknown type: VT_0x0024
//   objects       #K (see Trace::id) or null
//   statuses      0x80020004 (eight upper-case hex digits)

#include <windows.h>
#include <oleauto.h>

#include <optional>
#include <string>
#include <string_view>

namespace hosttest {

// A string as a host object holds it: nullopt is the null string.
using Text = std::optional<std::wstring>;
Text text(BSTR s);
// A new BSTR with the text (null for nullopt); throws std::bad_alloc when allocation fails.
BSTR allocBstr(const Text& t);

std::string utf8(std::wstring_view s);
std::wstring widen(std::string_view utf8);

std::string quote(std::wstring_view s);
std::string quoteBstr(BSTR s);
std::string quoteText(const Text& t);
std::string boolText(VARIANT_BOOL b);
std::string number(double v);
std::string number(float v);
std::string hex32(unsigned long v);
std::string variantText(const VARIANT& v);
std::string vtName(VARTYPE vt);

// How a word reads as a number of a given range.
enum class Reading { ok, notNumber, outOfRange };
// Reads a whole word as an integer within [lo, hi]: an optional sign, then decimal digits (a
// leading zero included) or 0x and hex digits.
Reading readInteger(std::string_view word, long long lo, long long hi, long long& out);
// Reads a whole word as a real number (strtod's forms: 1.5, -2e3, 0x1p4, inf, nan): not a number
// for an empty word or text after the number, out of range for a finite number too large for a
// Double (1e999).
Reading readReal(std::string_view word, double& out);
// The same as a Single: also out of range for a finite number too large for a Single (1e39), which
// would round to an infinity.
Reading readSingle(std::string_view word, float& out);

class Var;
// Reads a value written as the trace writes it: VT_I2 -1, VT_I4 16, VT_UI1 3, VT_R4 0.5, VT_R8 16.5,
// VT_BSTR "5" (with the string escapes above), VT_BOOL true (false, bool(N)), VT_EMPTY, VT_NULL.
// Integers are decimal or 0x hexadecimal. False for another type, a value outside the type's range
// or text after the value; then *why (if given) says which: "out of range for VT_I2 (-32768 to
// 32767)", "out of range for VT_R4 (a Single)", or "not a value".
bool readVariant(std::string_view text, Var& out, std::string* why = nullptr);

// An owned VARIANT with value semantics (copies with VariantCopy).
class Var {
public:
    Var() { VariantInit(&v_); }
    Var(const VARIANT& v) {
        VariantInit(&v_);
        VariantCopy(&v_, const_cast<VARIANT*>(&v));
    }
    Var(const Var& o) : Var(o.v_) {}
    Var& operator=(const Var& o) {
        if (this != &o) VariantCopy(&v_, const_cast<VARIANT*>(&o.v_));
        return *this;
    }
    ~Var() { VariantClear(&v_); }

    static Var i2(short x);
    static Var i4(long x);
    static Var r4(float x);
    static Var r8(double x);
    static Var bstr(std::wstring_view s);
    // A copy with by-reference values dereferenced.
    static Var deref(const VARIANT& v);

    VARIANT* get() { return &v_; }
    const VARIANT& operator*() const { return v_; }
    const VARIANT* operator->() const { return &v_; }
    VARTYPE vt() const { return v_.vt; }
    std::string str() const { return variantText(v_); }

private:
    VARIANT v_;
};

}  // namespace hosttest
