#pragma once
// The four common rows that end most code tables: 250 "Not used", 251 "None", 252 "Unknown",
// 253 "Spcl", each with the empty help wherever a table lists them.

namespace zrk::tables {

inline constexpr wchar_t kNotUsed[] = L"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai";
inline constexpr wchar_t kNone[] = L"None|fr|Néant|de|Kein|kt|nasi";
inline constexpr wchar_t kUnknown[] = L"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn";
inline constexpr wchar_t kSpecial[] = L"Spcl|fr|Spécial|de|Sonder|kt|supesyaru";

// The maker's row (code 38) of the manufacturer identification codes, also the one enumerator of
// the variables that name the maker.
inline constexpr wchar_t kMaker[] = L"Brevolant|kt|bureboranto";

}  // namespace zrk::tables
