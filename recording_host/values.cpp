// Trace formats of values, UTF-8 conversion and owned variants.

#include "recording_host/values.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <new>

#include "recording_host/trace.h"

namespace hosttest {

// The length comes from SysStringLen, so embedded NUL characters are kept. A null BSTR becomes
// nullopt, which the trace writes as null.
Text text(BSTR s) {
    if (!s) return std::nullopt;
    return std::wstring(s, SysStringLen(s));
}

// The caller owns the returned BSTR. A present but empty text still gets a non-null, zero-length
// BSTR, so only nullopt maps to a null BSTR.
BSTR allocBstr(const Text& t) {
    if (!t) return nullptr;
    BSTR b = SysAllocStringLen(t->data(), static_cast<UINT>(t->size()));
    if (!b) throw std::bad_alloc();
    return b;
}

namespace {

// Encodes one code point in one to four UTF-8 bytes, chosen by its size. U+00E9 takes the two-byte
// branch: 0xC0|(0xE9>>6) gives 0xC3, then 0x80|(0xE9&0x3F) gives 0xA9. A lone surrogate lands in
// the three-byte branch like any other value below 0x10000.
void putUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Writes a backslash, u and four upper-case hex digits. The eight-byte buffer holds those six
// characters and the terminator. The only callers pass control characters and surrogates, all
// below 0x10000.
void putEscape(std::string& out, unsigned c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\u%04X", c);
    out += buf;
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Walks UTF-16 code points; an unpaired surrogate comes out as itself with `lone` set.
template <class F>
void forEachCodePoint(std::wstring_view s, F&& f) {
    // A pair is combined into one code point: D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200
    // = 0x1F600. A high surrogate at the end or before a non-low unit, and any low surrogate on
    // its own, is passed with lone set.
    for (size_t i = 0; i < s.size(); ++i) {
        // Casting through char16_t keeps each unit in 0 to 0xFFFF before it widens to char32_t.
        char32_t c = static_cast<char16_t>(s[i]);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size()) {
            char32_t d = static_cast<char16_t>(s[i + 1]);
            if (d >= 0xDC00 && d <= 0xDFFF) {
                f(0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00), false);
                // Skips the low half that the pair just used.
                ++i;
                continue;
            }
        }
        f(c, c >= 0xD800 && c <= 0xDFFF);
    }
}

// NaN and the infinities are handled before to_chars, so a NaN with its sign bit set still reads
// nan. Every other value uses to_chars without a precision, which gives the shortest text that
// reads back to the same T. A float therefore prints in its own shortest form, not as the longer
// digits of its double value.
template <class T>
std::string shortest(T v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Declared ahead because arrayText, defined first, formats each element with it.
std::string scalarText(VARTYPE base, const void* p);

// A DECIMAL as a plain decimal number, whatever the locale: the 96-bit magnitude, the point
// `scale` digits from the right, a minus sign when the sign bit is set.
std::string decimalText(const DECIMAL& d) {
    // A DECIMAL scale is only meaningful from 0 to 28; a larger one is written as ?.
    if (d.scale > 28) return "?";
    // The 96-bit magnitude: Hi32 holds the upper 32 bits and Lo64 the lower 64.
    unsigned long long high = d.Hi32, low = d.Lo64;
    std::string digits;
    do {  // divide the 96-bit magnitude by 10, one 32-bit part at a time
        unsigned long long rest = high % 10;
        high /= 10;
        // Long division by 10. Each step puts the remainder of the higher part in front of the
        // next 32 bits. rest is below 10, so part stays below 10·2^32 and fits in 64 bits. low
        // collects the two 32-bit quotients.
        unsigned long long part = (rest << 32) | (low >> 32);
        unsigned long long upper = part / 10;
        part = ((part % 10) << 32) | (low & 0xFFFFFFFFull);
        low = (upper << 32) | (part / 10);
        // The last remainder is the next digit from the right. Because the loop is a do-while, a
        // zero magnitude still gives the digit 0.
        digits.insert(digits.begin(), char('0' + part % 10));
    } while (high || low);
    // Pads with zeros so one digit stays before the point: magnitude 5 with scale 2 becomes 005,
    // which then reads 0.05.
    if (digits.size() <= d.scale) digits.insert(0, d.scale + 1 - digits.size(), '0');
    // The point is placed scale digits from the right, so 12345 with scale 2 gives 123.45. A zero
    // scale adds no point.
    if (d.scale) digits.insert(digits.size() - d.scale, 1, '.');
    return (d.sign & DECIMAL_NEG ? "-" : "") + digits;
}

// Only one-dimensional arrays are listed element by element. Other arrays become [?], and a null
// pointer becomes null.
std::string arrayText(VARTYPE base, const SAFEARRAY* a) {
    if (!a) return "null";
    if (SafeArrayGetDim(const_cast<SAFEARRAY*>(a)) != 1) return "[?]";
    // hi starts below lo, so if the bound queries fail the loop never runs and the result is [].
    LONG lo = 0, hi = -1;
    SafeArrayGetLBound(const_cast<SAFEARRAY*>(a), 1, &lo);
    SafeArrayGetUBound(const_cast<SAFEARRAY*>(a), 1, &hi);
    std::string s = "[";
    // Both bounds are inclusive, so bounds 0 and 2 list three elements.
    for (LONG i = lo; i <= hi; ++i) {
        void* elem = nullptr;
        // A failed element lookup ends the list early, keeping what was written so far.
        if (FAILED(SafeArrayPtrOfIndex(const_cast<SAFEARRAY*>(a), &i, &elem))) break;
        // The separator goes before every element except the first.
        if (i != lo) s += ", ";
        s += scalarText(base, elem);
    }
    return s + "]";
}

// The value stored at p, of the base type `base` (no VT_BYREF, no VT_ARRAY).
std::string scalarText(VARTYPE base, const void* p) {
    // Each case reads the value at p with the C type that the VARTYPE stores. VT_INT and VT_UINT
    // share the 32-bit LONG and ULONG reads. VT_DATE is written as its underlying double.
    switch (base) {
        // The one-byte types are promoted by to_string, so they print as numbers, not as
        // characters.
        case VT_I1: return std::to_string(*static_cast<const signed char*>(p));
        case VT_UI1: return std::to_string(*static_cast<const unsigned char*>(p));
        case VT_I2: return std::to_string(*static_cast<const SHORT*>(p));
        case VT_UI2: return std::to_string(*static_cast<const USHORT*>(p));
        case VT_I4:
        case VT_INT: return std::to_string(*static_cast<const LONG*>(p));
        case VT_UI4:
        case VT_UINT: return std::to_string(*static_cast<const ULONG*>(p));
        case VT_I8: return std::to_string(*static_cast<const LONGLONG*>(p));
        case VT_UI8: return std::to_string(*static_cast<const ULONGLONG*>(p));
        case VT_R4: return number(*static_cast<const float*>(p));
        case VT_R8:
        case VT_DATE: return number(*static_cast<const double*>(p));
        // A CY is a 64-bit count of ten-thousandths. It is written as that count over 10000 so no
        // rounding happens: 1.5 becomes 15000/10000.
        case VT_CY: return std::to_string(static_cast<const CY*>(p)->int64) + "/10000";
        case VT_BOOL: return boolText(*static_cast<const VARIANT_BOOL*>(p));
        case VT_ERROR: return hex32(static_cast<unsigned long>(*static_cast<const SCODE*>(p)));
        case VT_BSTR: return quoteBstr(*static_cast<const BSTR*>(p));
        case VT_DISPATCH:
        // Interface pointers are written by the trace's ref, not by value.
        case VT_UNKNOWN: return trace().ref(*static_cast<IUnknown* const*>(p));
        // A nested VARIANT, reached by reference or as an array element, is written in full inside
        // parentheses.
        case VT_VARIANT: {
            std::string s = "(";
            s += variantText(*static_cast<const VARIANT*>(p));
            return s += ")";
        }
        case VT_DECIMAL: return decimalText(*static_cast<const DECIMAL*>(p));
        // Any type not listed here comes out as ?, after the name that vtName gives it.
        default: return "?";
    }
}

}  // namespace

// The lone flag is ignored, so a lone surrogate is encoded like any other unit and the conversion
// cannot fail. The reservation of one byte per unit is only the minimum size.
std::string utf8(std::wstring_view s) {
    std::string out;
    out.reserve(s.size());
    forEachCodePoint(s, [&](char32_t c, bool) { putUtf8(out, c); });
    return out;
}

// Uses two calls: the first, with a null buffer, measures the result and the second converts. An
// empty input returns early because a zero length makes the call fail. If measuring fails, n is 0
// and the result is empty.
std::wstring widen(std::string_view s) {
    if (s.empty()) return {};
    int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

std::string quote(std::wstring_view s) {
    std::string out = "\"";
    forEachCodePoint(s, [&](char32_t c, bool lone) {
        switch (c) {
            case U'"': out += "\\\""; return;
            case U'\\': out += "\\\\"; return;
            case U'\r': out += "\\r"; return;
            case U'\n': out += "\\n"; return;
            case U'\t': out += "\\t"; return;
            default: break;
        }
        if (lone || isControl(c))
            putEscape(out, static_cast<unsigned>(c));
        else
            putUtf8(out, c);
    });
    return out + "\"";
}

std::string quoteBstr(BSTR s) {
    if (!s) return "null";
    return quote(std::wstring_view(s, SysStringLen(s)));
}

std::string quoteText(const Text& t) {
    return t ? quote(*t) : "null";
}

// VARIANT_TRUE is -1 and VARIANT_FALSE is 0. Any other stored value, such as 1, is written
// bool(1), which readVariant reads back to the same value.
std::string boolText(VARIANT_BOOL b) {
    if (b == VARIANT_TRUE) return "true";
    if (b == VARIANT_FALSE) return "false";
    return std::string("bool(") + std::to_string(b) + ")";
}

std::string number(double v) {
    return shortest(v);
}

std::string number(float v) {
    return shortest(v);
}

// Pads to eight upper-case hex digits, as in 0x80020004. The buffer fits 0x, the digits of a
// 32-bit value and the terminator.
std::string hex32(unsigned long v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08lX", v);
    return buf;
}

// The modifier flags come first, each followed by |, then the base name, as in
// VT_BYREF|VT_ARRAY|VT_I4.
std::string vtName(VARTYPE vt) {
    std::string s;
    if (vt & VT_BYREF) s += "VT_BYREF|";
    if (vt & VT_ARRAY) s += "VT_ARRAY|";
    if (vt & VT_VECTOR) s += "VT_VECTOR|";
    VARTYPE base = vt & VT_TYPEMASK;
    // The table is indexed by the base VARTYPE value, from VT_EMPTY at 0 to VT_UINT at 23. Slot 15
    // has no name.
    static const char* const names[] = {"VT_EMPTY", "VT_NULL",    "VT_I2",      "VT_I4",   "VT_R4",      "VT_R8",
                                        "VT_CY",    "VT_DATE",    "VT_BSTR",    "VT_DISPATCH", "VT_ERROR", "VT_BOOL",
                                        "VT_VARIANT", "VT_UNKNOWN", "VT_DECIMAL", nullptr, "VT_I1", "VT_UI1",
                                        "VT_UI2",   "VT_UI4",     "VT_I8",      "VT_UI8",  "VT_INT",     "VT_UINT"};
    // A base type past the table or in the unnamed slot gets its hex value, so 0x24 gives
    // VT_0x0024.
    if (base < sizeof names / sizeof names[0] && names[base]) return s + names[base];
    char buf[16];
    std::snprintf(buf, sizeof buf, "VT_0x%04X", static_cast<unsigned>(base));
    return s + buf;
}

std::string variantText(const VARIANT& v) {
    std::string s = vtName(v.vt);
    VARTYPE base = v.vt & VT_TYPEMASK;
    // EMPTY and NULL hold no value, so only their name is written, unless a by-reference or array
    // flag is set.
    if (!(v.vt & (VT_BYREF | VT_ARRAY)) && (base == VT_EMPTY || base == VT_NULL)) return s;
    if (v.vt & VT_BYREF) {
        // A null by-reference pointer is reported as text and never dereferenced.
        if (!v.byref) return s + " nullptr";
        // For a by-reference array, byref points to the SAFEARRAY pointer, so one more dereference
        // is needed.
        if (v.vt & VT_ARRAY) return s + " " + arrayText(base, *static_cast<SAFEARRAY* const*>(v.byref));
        return s + " " + scalarText(base, v.byref);
    }
    if (v.vt & VT_ARRAY) return s + " " + arrayText(base, v.parray);
    // A DECIMAL fills the whole variant, its type field included; every other value starts
    // after the reserved words.
    return s + " " + scalarText(base, base == VT_DECIMAL ? static_cast<const void*>(&v.decVal) : &v.bVal);
}

namespace {

// A quoted string as quote() writes it; `s` starts at the opening quote. The rest after the closing
// quote in *rest.
bool readQuoted(std::string_view s, std::wstring& out, std::string_view* rest) {
    if (s.empty() || s[0] != '"') return false;
    std::string plain;  // UTF-8 not yet widened
    auto flush = [&] {
        out += widen(plain);
        plain.clear();
    };
    for (size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        // The first unescaped quote ends the string; rest gets everything after it.
        if (c == '"') {
            flush();
            *rest = s.substr(i + 1);
            return true;
        }
        if (c != '\\') {
            plain += c;
            continue;
        }
        // A backslash as the last character leaves the string unterminated, which is refused.
        if (++i == s.size()) return false;
        switch (s[i]) {
            case '"': plain += '"'; break;
            case '\\': plain += '\\'; break;
            case 'r': plain += '\r'; break;
            case 'n': plain += '\n'; break;
            case 't': plain += '\t'; break;
            case 'u': {
                unsigned v = 0;
                // Needs the four characters after u: with u at i, they are i+1 to i+4.
                if (i + 4 >= s.size()) return false;
                auto r = std::from_chars(s.data() + i + 1, s.data() + i + 5, v, 16);
                if (r.ptr != s.data() + i + 5) return false;
                flush();
                out += static_cast<wchar_t>(v);
                i += 4;
                break;
            }
            default: return false;
        }
    }
    // Reaching the end without a closing quote is refused.
    return false;
}

}  // namespace

Reading readInteger(std::string_view w, long long lo, long long hi, long long& out) {
    // The sign is removed before from_chars because the unsigned overload accepts none; negative
    // remembers a minus sign.
    bool negative = !w.empty() && w[0] == '-';
    std::string_view digits = !w.empty() && (w[0] == '-' || w[0] == '+') ? w.substr(1) : w;
    int base = 10;
    // 0x needs at least one digit after it. "0x" alone stays decimal and fails at the x.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits = digits.substr(2);
    }
    unsigned long long v = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v, base);
    // The end check comes before ec. A non-digit leaves ptr short of the end, which means not a
    // number. A digit run too long for 64 bits uses all the digits and only sets
    // result_out_of_range.
    if (digits.empty() || r.ptr != digits.data() + digits.size()) return Reading::notNumber;
    if (r.ec == std::errc::result_out_of_range) return Reading::outOfRange;
    if (r.ec != std::errc()) return Reading::notNumber;
    // A negative word may reach hi + 1, so with lo -32768 and hi 32767 the word -32768 passes
    // (32768 ≤ 32768). This also keeps v small enough to negate as a long long.
    if (v > static_cast<unsigned long long>(hi) + (negative ? 1 : 0)) return Reading::outOfRange;
    long long x = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
    // Then the signed range applies. For VT_UI1 (0 to 255), -1 passes the first check (1 ≤ 256)
    // but fails here, while -0 reads as 0.
    if (x < lo || x > hi) return Reading::outOfRange;
    // out is written only when the result is ok.
    out = x;
    return Reading::ok;
}

namespace {

// Only spaces and tabs are trimmed, at both ends.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

Reading readReal(std::string_view w, double& out) {
    // Copied so that strtod gets a NUL-terminated string.
    std::string s(w);
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // An empty text leaves end at the start with *end zero, so emptiness is checked on its own.
    // Any character strtod did not use means not a number.
    if (s.empty() || *end) return Reading::notNumber;
    // strtod gives an infinity for a finite number too large for a Double: refused, not clamped.
    if (std::isinf(v)) {
        // s is not empty here, so w[0] exists. Only a word spelled as an infinity, such as inf or
        // -Infinity, is accepted. 1e999 starts with 1 and is out of range.
        std::string_view word = w.substr(w[0] == '-' || w[0] == '+' ? 1 : 0);
        if (word.size() < 3 || std::tolower(static_cast<unsigned char>(word[0])) != 'i') return Reading::outOfRange;
    }
    out = v;
    return Reading::ok;
}

Reading readSingle(std::string_view w, float& out) {
    double x = 0;
    if (Reading reading = readReal(w, x); reading != Reading::ok) return reading;
    // The conversion rounds to the nearest float; only an infinity that came from a finite double
    // is refused.
    float f = static_cast<float>(x);
    if (std::isinf(f) && !std::isinf(x)) return Reading::outOfRange;  // rounds beyond the largest Single
    out = f;
    return Reading::ok;
}

bool readVariant(std::string_view text, Var& out, std::string* why) {
    text = trimmed(text);
    // The type is the word before the first space or tab. With no space, the whole text is the
    // type and the value is empty.
    size_t space = text.find_first_of(" \t");
    std::string_view type = text.substr(0, space);
    std::string_view value = space == std::string_view::npos ? std::string_view() : trimmed(text.substr(space));
    // Neither helper touches out; the reason is written only when why is not null.
    auto refuse = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    auto beyond = [&](const std::string& range) {
        return refuse("out of range for " + std::string(type) + " (" + range + ")");
    };
    Var v;
    // r refers to the VARIANT that v owns, so each branch fills it in place.
    VARIANT& r = *v.get();
    long long n = 0;
    double x = 0;
    // The integer types and their ranges.
    struct Integer {
        const char* type;
        VARTYPE vt;
        long long lo, hi;
    };
    static const Integer integers[] = {
        {"VT_I2", VT_I2, -32768, 32767},
        {"VT_I4", VT_I4, -2147483648LL, 2147483647LL},
        {"VT_UI1", VT_UI1, 0, 255},
    };
    // The lookup matches the exact name; a type not in the table leaves integer null.
    const Integer* integer = nullptr;
    for (const Integer& i : integers)
        if (type == i.type) integer = &i;
    if (type == "VT_EMPTY" || type == "VT_NULL") {
        // VT_EMPTY and VT_NULL take no value text, so anything after the name is refused.
        if (!value.empty()) return refuse("not a value");
        r.vt = type == "VT_EMPTY" ? VT_EMPTY : VT_NULL;
    } else if (integer) {
        Reading reading = readInteger(value, integer->lo, integer->hi, n);
        if (reading == Reading::outOfRange)
            return beyond(std::to_string(integer->lo) + " to " + std::to_string(integer->hi));
        if (reading != Reading::ok) return refuse("not a value");
        r.vt = integer->vt;
        // n has already been checked against the type's range, so these narrowing casts keep its
        // value.
        if (r.vt == VT_I2) r.iVal = static_cast<SHORT>(n);
        if (r.vt == VT_I4) r.lVal = static_cast<LONG>(n);
        if (r.vt == VT_UI1) r.bVal = static_cast<BYTE>(n);
    } else if (type == "VT_R4") {
        float f = 0;
        if (Reading reading = readSingle(value, f); reading != Reading::ok)
            return reading == Reading::outOfRange ? beyond("a Single") : refuse("not a value");
        r.vt = VT_R4;
        r.fltVal = f;
    } else if (type == "VT_R8") {
        if (Reading reading = readReal(value, x); reading != Reading::ok)
            return reading == Reading::outOfRange ? beyond("a Double") : refuse("not a value");
        r.vt = VT_R8;
        r.dblVal = x;
    } else if (type == "VT_BOOL") {
        // Besides true and false, bool(N) accepts any N in the VT_I2 range, as boolText writes it.
        // For "bool(1)", substr(5, size - 6) gives "1". The size above 6 needs at least one
        // character between the parentheses.
        if (value == "true") {
            r.boolVal = VARIANT_TRUE;
        } else if (value == "false") {
            r.boolVal = VARIANT_FALSE;
        } else if (value.size() > 6 && value.substr(0, 5) == "bool(" && value.back() == ')' &&
                   readInteger(value.substr(5, value.size() - 6), -32768, 32767, n) == Reading::ok) {
            r.boolVal = static_cast<VARIANT_BOOL>(n);
        } else {
            return refuse("not a value");
        }
        r.vt = VT_BOOL;
    } else if (type == "VT_BSTR") {
        std::wstring s;
        std::string_view rest;
        // The value must start with the quote. Anything but spaces or tabs after the closing quote
        // is refused, as in VT_BSTR "a" x.
        if (!readQuoted(value, s, &rest) || !trimmed(rest).empty()) return refuse("not a value");
        // Replaces v with a Var that owns a new BSTR.
        v = Var::bstr(s);
    } else {
        return refuse("not a value");
    }
    // out changes only on success, and it receives a VariantCopy of v.
    out = v;
    return true;
}

Var Var::i2(short x) {
    // Each factory starts from an initialized VT_EMPTY VARIANT and sets vt and the matching
    // member.
    Var v;
    v.v_.vt = VT_I2;
    v.v_.iVal = x;
    return v;
}

Var Var::i4(long x) {
    Var v;
    v.v_.vt = VT_I4;
    v.v_.lVal = x;
    return v;
}

Var Var::r4(float x) {
    Var v;
    v.v_.vt = VT_R4;
    v.v_.fltVal = x;
    return v;
}

Var Var::r8(double x) {
    Var v;
    v.v_.vt = VT_R8;
    v.v_.dblVal = x;
    return v;
}

Var Var::bstr(std::wstring_view s) {
    Var v;
    v.v_.vt = VT_BSTR;
    // An empty view still allocates a zero-length BSTR, not null.
    v.v_.bstrVal = SysAllocStringLen(s.data(), static_cast<UINT>(s.size()));
    if (!v.v_.bstrVal) throw std::bad_alloc();
    return v;
}

Var Var::deref(const VARIANT& src) {
    Var v;
    // VariantCopyInd copies the value and replaces a by-reference value with what it points to. If
    // that fails, the copy is reset to VT_EMPTY.
    if (FAILED(VariantCopyInd(&v.v_, const_cast<VARIANT*>(&src)))) VariantInit(&v.v_);
    return v;
}

}  // namespace hosttest
