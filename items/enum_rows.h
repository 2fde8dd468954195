#pragma once
// One enumerator of an enumerated variable: its code, its description and its help,
// both whole multi-language texts (default text followed by "|fr|", "|de|", "|kt|" sections).
// A row without help carries the empty string, never a null pointer.

#include <cstddef>
#include <span>

namespace zrk {

struct EnumRow {
    long value;
    const wchar_t* description;
    const wchar_t* help;
};

using EnumRows = std::span<const EnumRow>;

}  // namespace zrk
