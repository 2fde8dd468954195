// Row data of the transfer-function, material, alarm-selection, write-protect and
// manufacturer identification code tables.

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "items/tables/code_tables.h"

namespace {

namespace tables = zrk::tables;
using zrk::EnumRow;
using zrk::EnumRows;
using std::wstring;
using std::wstring_view;

// Pairs a table's printable name with its rows, so that SCOPED_TRACE output says which table a
// failure belongs to.
struct NamedTable {
    const char* name;
    EnumRows rows;
};

// RowsAreTheListedCodesInOrder names its cases with kAllTables[i].name, so its cases must stay in
// the same order as this array.
const NamedTable kAllTables[] = {
    {"transfer_function_code", tables::kTransferFunctionCode},
    {"material_code", tables::kMaterialCode},
    {"alarm_selection_code", tables::kAlarmSelectionCode},
    {"write_protect_code", tables::kWriteProtectCode},
    {"company_identification_code", tables::kCompanyIdentificationCode},
};

// Codes given as inclusive ranges, expanded in order.
std::vector<long> Codes(std::initializer_list<std::pair<long, long>> ranges) {
    // Each range is inclusive and is expanded in the order given. For example, {{0, 2}, {5, 5}}
    // gives 0, 1, 2, 5. A pair whose first value is above its last adds nothing.
    std::vector<long> codes;
    for (auto [first, last] : ranges) {
        for (long c = first; c <= last; ++c) codes.push_back(c);
    }
    return codes;
}

// This is a linear scan that returns the first row carrying `code`, or nullptr when no row does;
// callers must check for null before using the result.
const EnumRow* FindRow(EnumRows rows, long code) {
    for (const EnumRow& row : rows) {
        if (row.value == code) return &row;
    }
    return nullptr;
}

// Both views point into the string handed to SplitSections, so a Section is only valid while that
// string lives. The tag keeps its bars, as in "|fr|".
struct Section {
    wstring_view tag;  // empty for the default section
    wstring_view text;
};

// Only these three exact four-character tags count. Near the end of a text, substr returns fewer
// than four characters, which never match.
bool IsLanguageTag(wstring_view s) { return s == L"|fr|" || s == L"|de|" || s == L"|kt|"; }

// Splits at the language tags; a bar that does not start a known tag stays in the text
// (and is reported by FormProblem).
std::vector<Section> SplitSections(wstring_view text) {
    // The result always starts with the untagged default section, and each tag closes the current
    // section and opens a new one. For example, "Hi|fr|Haut" gives {"", "Hi"} and {"|fr|",
    // "Haut"}, while "|fr|Haut" gives an empty default section first.
    std::vector<Section> sections{{L"", text}};
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'|' && IsLanguageTag(text.substr(i, 4))) {
            sections.back().text = text.substr(start, i - start);
            sections.push_back({text.substr(i, 4), {}});
            start = i + 4;
            // Together with the loop's ++i, this moves past all four characters of the tag, so the
            // tag's closing bar is not examined again as the start of another tag.
            i += 3;
        }
    }
    // Whatever follows the last tag, or the whole text when there is no tag, belongs to the last
    // section.
    sections.back().text = text.substr(start);
    return sections;
}

// Tags of the language sections, e.g. "|fr||kt|".
wstring Tags(wstring_view text) {
    // The default section's tag is empty, so a text without tags gives "", and "Hi|fr|Haut|kt|hai"
    // gives "|fr||kt|".
    wstring tags;
    for (const Section& s : SplitSections(text)) tags += s.tag;
    return tags;
}

bool HasMarker(wstring_view s) {
    return s.find(L".b.") != wstring_view::npos || s.find(L".e.") != wstring_view::npos;
}

// Checks the Latin passages of a Japanese section: ".b." and ".e." alternate, ".b." first,
// no empty passage, none left open.
std::string MarkerProblem(wstring_view kt) {
    // `open` records whether a passage is in progress. `passage` is the index just past the last
    // marker, so `i == passage` at a closing marker means nothing came between the two markers.
    bool open = false;
    std::size_t passage = 0;
    // The scan moves one character at a time when no marker is found, so in "Inc..e.no" the marker
    // right after the dot of "Inc." is still found. The condition `i + 3 <= size` keeps every
    // token exactly three characters long.
    for (std::size_t i = 0; i + 3 <= kt.size();) {
        wstring_view token = kt.substr(i, 3);
        if (token == L".b." || token == L".e.") {
            // An opening marker while a passage is open, or a closing marker while none is, fails.
            // For example, ".e.Hi.b." fails at its first marker.
            if ((token == L".b.") == open) return "unbalanced marker";
            // In ".b..e.hai", the opening marker at 0 sets `passage` to 3, and the closing marker
            // is found at 3, so the passage is empty.
            if (open && i == passage) return "empty passage";
            open = !open;
            passage = i + 3;
            i += 3;
        } else {
            ++i;
        }
    }
    // A text that ends inside a passage, as ".b.Hi" does, is reported here.
    return open ? "passage not closed" : "";
}

// Returns what is wrong with the form of a multi-language text, or "" when nothing is.
std::string FormProblem(wstring_view text) {
    // The check rejects control characters and anything beyond Latin-1, such as U+3042. The
    // unsigned cast keeps the comparison independent of whether wchar_t is signed.
    for (wchar_t c : text) {
        const auto u = static_cast<unsigned long>(c);
        if (u < 0x20 || u > 0xFF) return "character outside U+0020..U+00FF";
    }
    const std::vector<Section> sections = SplitSections(text);
    // Tags may be left out but must follow this order. `next` only moves forward, so a repeated
    // tag, or one that comes before an earlier one, runs `next` to 3. For example, "|de|" leaves
    // `next` at 2, and a following "|fr|" then scans to 3 and fails.
    const wstring_view order[] = {L"|fr|", L"|de|", L"|kt|"};
    std::size_t next = 0;
    for (const Section& s : sections) {
        // SplitSections leaves unknown bars in the text, so "Hi|en|High" and an empty "|fr||de|"
        // pair are both caught here or below.
        if (s.text.find(L'|') != wstring_view::npos) return "bar outside a language tag";
        if (!s.tag.empty()) {
            while (next < 3 && order[next] != s.tag) ++next;
            if (next == 3) return "language tags out of order or repeated";
            ++next;
        }
        // A text with no tags may be empty or padded here; this is why an empty help text passes.
        // Only texts that have tags must have non-empty sections with no blank beside a tag.
        if (sections.size() > 1) {
            if (s.text.empty()) return "empty section";
            if (s.text.front() == L' ' || s.text.back() == L' ') return "blank next to a tag";
        }
        // Markers are allowed only in the Japanese section, so "Hi.b.|kt|hai" fails even though
        // its Japanese section is well formed.
        if (s.tag == L"|kt|") {
            if (std::string p = MarkerProblem(s.text); !p.empty()) return p;
        } else if (HasMarker(s.text)) {
            return "marker outside the Japanese section";
        }
    }
    return "";
}

// Each case pairs a text with whether FormProblem must accept it. The rejected cases each break a
// single rule.
TEST(FormCheck, RejectsMalformedTexts) {
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"%|kt|%", true},
        {L"4V|fr|Var 4|kt|4.b.V.e.", true},
        {L"PTFE(Teflon)|fr|PTFE(téflon)|kt|.b.PTFE(.e.tehuronn)", true},
        {L"x|kt|.b.Armstrong World Industries Inc..e.no", true},
        {L"Hi|de|Hoch|fr|Haut", false},
        {L"Hi|fr|Haut|fr|Haut", false},
        {L"Hi|fr||de|Hoch", false},
        {L"|fr|Haut", false},
        {L"Hi|en|High", false},
        {L"Hi |fr|Haut", false},
        {L"Hi|kt|.b.Hi", false},
        {L"Hi|kt|.e.Hi.b.", false},
        {L"Hi|kt|.b..e.hai", false},
        {L"Hi|kt|.b.H.b.i.e..e.", false},
        {L"Hi.b.|kt|hai", false},
        {L"Hi|kt|ha\x3042", false},
    };
    for (auto [text, ok] : cases) {
        EXPECT_EQ(FormProblem(text).empty(), ok) << testing::PrintToString(wstring(text));
    }
}

// Every row of every table must have non-null description and help texts, both well formed. The
// description must also be non-empty, which FormProblem alone does not require.
TEST(CodeTables, EveryTextHasTheMultiLanguageForm) {
    for (const NamedTable& t : kAllTables) {
        for (const EnumRow& row : t.rows) {
            SCOPED_TRACE(testing::Message() << t.name << " code " << row.value);
            ASSERT_NE(row.description, nullptr);
            ASSERT_NE(row.help, nullptr);
            EXPECT_NE(wstring_view(row.description), L"");
            EXPECT_EQ(FormProblem(row.description), "");
            EXPECT_EQ(FormProblem(row.help), "");
        }
    }
}

// `count` checks the Codes lists themselves. For example, the material ranges give 29 + 9 + 4 + 1
// + 4 = 47 codes.
TEST(CodeTables, RowsAreTheListedCodesInOrder) {
    struct Case {
        EnumRows rows;
        std::size_t count;
        std::vector<long> codes;
    };
    const Case cases[] = {
        {tables::kTransferFunctionCode, 14, Codes({{0, 5}, {230, 233}, {250, 253}})},
        {tables::kMaterialCode, 47, Codes({{0, 28}, {30, 38}, {234, 237}, {239, 239}, {250, 253}})},
        {tables::kAlarmSelectionCode, 7, Codes({{0, 1}, {239, 239}, {250, 253}})},
        {tables::kWriteProtectCode, 6, Codes({{0, 1}, {250, 253}})},
        {tables::kCompanyIdentificationCode, 144, Codes({{1, 140}, {250, 253}})},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The case's name comes from kAllTables by index, which relies on both arrays listing the
        // tables in the same order.
        SCOPED_TRACE(kAllTables[i].name);
        ASSERT_EQ(c.codes.size(), c.count);
        std::vector<long> actual;
        for (const EnumRow& row : c.rows) actual.push_back(row.value);
        EXPECT_EQ(actual, c.codes);
    }
}

TEST(CodeTables, ValuesAscendFitOneByteAndEndAtTheLargestValue) {
    for (const NamedTable& t : kAllTables) {
        SCOPED_TRACE(t.name);
        ASSERT_FALSE(t.rows.empty());
        // Starting from -1 lets 0 be the first code. Strict ascent also rules out duplicate codes.
        long previous = -1;
        for (const EnumRow& row : t.rows) {
            EXPECT_GT(row.value, previous);
            EXPECT_LE(row.value, 254);
            previous = row.value;
        }
        EXPECT_EQ(t.rows.back().value, 253);
    }
}

TEST(CodeTables, AllEndWithTheSameFourClosingRowsWithoutHelp) {
    const std::pair<long, const wchar_t*> closing[] = {
        {250, L"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai"},
        {251, L"None|fr|Néant|de|Kein|kt|nasi"},
        {252, L"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn"},
        {253, L"Spcl|fr|Spécial|de|Sonder|kt|supesyaru"},
    };
    for (const NamedTable& t : kAllTables) {
        SCOPED_TRACE(t.name);
        ASSERT_GE(t.rows.size(), 4u);
        // last(4) takes the final four rows. The ASSERT_GE above makes sure a table with fewer
        // rows stops before this point.
        const EnumRows last = t.rows.last(4);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(last[i].value, closing[i].first);
            EXPECT_EQ(wstring(last[i].description), closing[i].second);
            EXPECT_EQ(wstring(last[i].help), L"");
        }
    }
}

TEST(CodeTables, OnlyTheClosingRowsOfTheStandardTablesLackHelp) {
    for (const NamedTable& t : kAllTables) {
        // Tables are told apart by where their rows are stored, not by name.
        const bool company = t.rows.data() == tables::kCompanyIdentificationCode.data();
        for (const EnumRow& row : t.rows) {
            SCOPED_TRACE(testing::Message() << t.name << " code " << row.value);
            // In the manufacturer table, every row has empty help; in the other tables, exactly
            // the rows with codes 250 and above do.
            EXPECT_EQ(wstring_view(row.help).empty(), company || row.value >= 250);
        }
    }
}

TEST(CodeTables, QuotedRows) {
    struct Case {
        EnumRows rows;
        long code;
        const wchar_t* description;
        const wchar_t* help;
    };
    const Case cases[] = {
        {tables::kTransferFunctionCode, 2,
         L"Sq root to 3rd powr|de|Rad:3. Potenz|kt|sukuwhearu-to 3zi kinnzi",
         L"Square Root to the Third Power|fr|Racine carrée à la puissance 3|de|Radiziert zur dritten "
         L"Potenz|kt|sukuwhea ru-to 3zi kinnzi"},
        {tables::kTransferFunctionCode, 5, L"Square|fr|Carré|de|Quadrat", L"Square"},
        {tables::kTransferFunctionCode, 230, L"discrete (switch)", L"Discrete (Switch)- binary on/off"},
        {tables::kTransferFunctionCode, 233,
         L"Sq R to 5th P+SC|fr|R carrée p 5 + cs|de|Rad:5.Pot.+Sondk|kt|5zi kinnzi + supesyaru ka-bu",
         L"Square Root to the Fifth Power Plus Special Curve|fr|Racine carrée à la puissance 5 plus courbe "
         L"spéciale|de|Radiziert zur fünften Potenz plus Sonderkurve|kt|sukuwhea ru-to 5zi kinnzi purasu "
         L"supesyaru ka-bu"},
        {tables::kMaterialCode, 3, L"Hast-C|de|Hast-C|kt|hasuteroi-.b.C.e.", L"Hastelloy C|kt|hasuteroi .b.C.e."},
        {tables::kMaterialCode, 10, L"PTFE|de|PTFE|kt|.b.PTFE.e.",
         L"PTFE(Teflon)|fr|PTFE(téflon)|kt|.b.PTFE(.e.tehuronn)"},
        {tables::kMaterialCode, 27, L"FEP|de|FEP|kt|.b.FEP.e.",
         L"Perfluoraethylenpropylene.|fr|Poly(éthylène/propylène) perfluoré.|de|Perfluoräthylenpropylen."},
        {tables::kMaterialCode, 32, L"Thermotork|kt|sa-moto-ku",
         L"Thermotork- Material trademarked by Armstrong World Industries Inc.|fr|Thermotork - matériau de "
         L"marque déposée Armstrong World Industries Inc.|de|Thermotork - Material mit Warenzeichen von "
         L"Armstrong World Industries Inc.|kt|sa-moto-ku- zaisitu, .b.Armstrong World Industries "
         L"Inc..e.no tore-doma-kudesu"},
        {tables::kMaterialCode, 38, L"Aflas", L"Aflas"},
        {tables::kMaterialCode, 234, L"PTFE/Hastelloy",
         L"Poly Tetra Fluoro Ethylene/Hastelloy- Type of O-Ring material, known as Turcon Variseal H."},
        {tables::kMaterialCode, 235, L"SST CF-8M", L"Stainless Steel CF-8M."},
        {tables::kMaterialCode, 239, L"Monel-400|de|Monel-400|kt|moneru-400", L"Monel 400|kt|moneru 400"},
        {tables::kAlarmSelectionCode, 0, L"Hi|fr|Haut|de|Hoch", L"High|fr|Haut|de|Hoch|kt|hai"},
        {tables::kAlarmSelectionCode, 239,
         L"Hold last out valu|fr|Figer der val sortie|de|L.Wert Ausg.geh.|kt|saisinn ho-rudoti",
         L"Hold Last Output Value|fr|Conserver la dernière valeur de sortie|de|Letzt.Wert "
         L"Ausg.gehalt|kt|saigono syuturyokutiwo ho-rudo"},
        {tables::kWriteProtectCode, 0, L"No|fr|Non|de|Nein|kt|.b.No.e.",
         L"Not Write Protected|fr|Non protégé en écriture|de|Nicht schreibgesch.|kt|kakikomikinnsini "
         L"naltuteimasenn"},
        {tables::kWriteProtectCode, 1, L"Yes|fr|Oui|de|Ja|kt|.b.Yes.e.",
         L"Write Protected|fr|Protégé en écriture|de|Schreibgeschützt|kt|kakikomikinnsi desu"},
        {tables::kCompanyIdentificationCode, 38, L"Brevolant|kt|bureboranto", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " " << testing::PrintToString(wstring(c.description)));
        // The ASSERT stops this case when the table has no row with the code, so the dereferences
        // below never see null.
        const EnumRow* row = FindRow(c.rows, c.code);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(wstring(row->description), c.description);
        EXPECT_EQ(wstring(row->help), c.help);
    }
}

// Manufacturer rows 1 to 140.

enum class Form { DefaultOnly, NameAsPassage, Japanese, PassageThenJapanese, Other };

// FormOf sorts a description by how its Japanese part relates to the default name. No tags gives
// DefaultOnly. A single "|kt|" section that is exactly ".b." + name + ".e." gives NameAsPassage,
// one with no markers gives Japanese, and anything else is Other unless it matches the pattern
// below.
Form FormOf(wstring_view description) {
    const std::vector<Section> sections = SplitSections(description);
    if (sections.size() == 1) return Form::DefaultOnly;
    if (sections.size() != 2 || sections[1].tag != L"|kt|") return Form::Other;
    const wstring_view name = sections[0].text;
    const wstring_view kt = sections[1].text;
    if (kt == wstring(L".b.") + wstring(name) + L".e.") return Form::NameAsPassage;
    if (!HasMarker(kt)) return Form::Japanese;
    const std::size_t close = kt.find(L".e.");
    // PassageThenJapanese needs an opening marker first, Japanese text after the first closing
    // marker, and no further marker in that text.
    if (kt.starts_with(L".b.") && close != wstring_view::npos && close + 3 < kt.size() &&
        !HasMarker(kt.substr(close + 3)))
        return Form::PassageThenJapanese;
    return Form::Other;
}

// The first 140 rows are the manufacturer codes 1 to 140, as RowsAreTheListedCodesInOrder checks,
// so the four closing rows are left out.
EnumRows ManufacturerRows() { return tables::kCompanyIdentificationCode.first(140); }

TEST(CompanyIdentificationCode, EachManufacturerRowHasTheFormGivenForItsCode) {
    struct Case {
        Form form;
        std::size_t count;
        std::vector<long> codes;
    };
    const Case cases[] = {
        {Form::DefaultOnly, 59,
         Codes({{5, 5}, {18, 18}, {22, 22}, {39, 39}, {48, 48}, {51, 51}, {63, 63}, {79, 79}, {87, 87},
                {90, 99}, {101, 140}})},
        {Form::NameAsPassage, 66,
         Codes({{1, 4}, {7, 9}, {11, 17}, {20, 20}, {23, 28}, {30, 30}, {32, 33}, {35, 37}, {40, 41},
                {43, 43}, {45, 45}, {47, 47}, {49, 50}, {52, 52}, {56, 62}, {64, 78}, {80, 86}, {88, 89}})},
        {Form::Japanese, 14,
         Codes({{6, 6}, {10, 10}, {19, 19}, {21, 21}, {31, 31}, {34, 34}, {38, 38}, {42, 42}, {44, 44},
                {46, 46}, {53, 55}, {100, 100}})},
        {Form::PassageThenJapanese, 1, Codes({{29, 29}})},
    };
    std::map<long, Form> expected;
    for (const Case& c : cases) {
        ASSERT_EQ(c.codes.size(), c.count);
        // The counts add up to 59 + 66 + 14 + 1 = 140. A code listed under two forms would
        // collapse into one map key, so the size check below also proves that the lists do not
        // overlap.
        for (long code : c.codes) expected[code] = c.form;
    }
    ASSERT_EQ(expected.size(), 140u);

    for (const EnumRow& row : ManufacturerRows()) {
        SCOPED_TRACE(testing::Message() << "code " << row.value);
        ASSERT_TRUE(expected.contains(row.value));
        EXPECT_EQ(FormOf(row.description), expected[row.value])
            << testing::PrintToString(wstring(row.description));
    }
}

TEST(CompanyIdentificationCode, NamesAreShortAsciiNames) {
    const wstring_view allowed_signs = L" &+,-./";
    for (const EnumRow& row : ManufacturerRows()) {
        SCOPED_TRACE(testing::Message() << "code " << row.value);
        const wstring_view description = row.description;
        const wstring_view name = SplitSections(description)[0].text;
        // Only the default section, the name, has to use ASCII letters, digits and the listed
        // signs; the length limit covers the whole description.
        EXPECT_LE(description.size(), 66u);
        EXPECT_GE(name.size(), 3u);
        EXPECT_LE(name.size(), 41u);
        for (wchar_t c : name) {
            const bool ok = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
                            allowed_signs.find(c) != wstring_view::npos;
            EXPECT_TRUE(ok) << "character " << static_cast<unsigned long>(c);
        }
    }
}

TEST(CompanyIdentificationCode, NamesOfTheManufacturerList) {
    const std::pair<long, const wchar_t*> cases[] = {
        {1, L"Acromag"},          {5, L"Elsag Bailey"},        {29, L"M-System Co."},
        {46, L"Brevolant Analytical"}, {111, L"Valcom s.r.l."}, {118, L"Action Instruments"},
        {140, L"ISE-Magtech"},
    };
    for (auto [code, name] : cases) {
        const EnumRow* row = FindRow(tables::kCompanyIdentificationCode, code);
        ASSERT_NE(row, nullptr) << code;
        EXPECT_EQ(wstring(SplitSections(row->description)[0].text), name) << code;
    }
}

// The manufacturer names come from the team's data file (code, tab, name; a header line first),
// or from its copy in tests/data where the checkout has no data folder beside it.
TEST(CompanyIdentificationCode, NamesFollowTheManufacturerDataFile) {
    // The path comes from the ZRK_MANUFACTURER_NAMES macro, and the test stops at once when the
    // file cannot be opened.
    std::ifstream file(ZRK_MANUFACTURER_NAMES);
    ASSERT_TRUE(file) << ZRK_MANUFACTURER_NAMES;
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    ASSERT_EQ(line, "code\tname");
    std::vector<std::pair<long, wstring>> names;
    while (std::getline(file, line)) {
        if (line.empty()) continue;
        const std::size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        // std::stol throws on a code that is not a number. Each byte of the name becomes one wide
        // character, so this comparison works only for single-byte names, which
        // NamesAreShortAsciiNames requires.
        names.emplace_back(std::stol(line.substr(0, tab)), wstring(line.begin() + long(tab) + 1, line.end()));
    }
    const EnumRows rows = ManufacturerRows();
    // The file must list exactly the 140 manufacturer codes, in table order, since rows and file
    // lines are compared position by position.
    ASSERT_EQ(names.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].value, names[i].first);
        EXPECT_EQ(wstring(SplitSections(rows[i].description)[0].text), names[i].second)
            << "code " << names[i].first;
    }
}

TEST(CompanyIdentificationCode, OnlyTheListedCodesShareADescription) {
    std::map<wstring, std::set<long>> codes_by_text;
    // Codes are grouped by their whole description, tags included, so two rows with the same name
    // but different translations are not counted as sharing a description.
    for (const EnumRow& row : tables::kCompanyIdentificationCode) codes_by_text[row.description].insert(row.value);
    std::set<std::set<long>> shared;
    for (const auto& [text, codes] : codes_by_text) {
        if (codes.size() > 1) shared.insert(codes);
    }
    // Only these two groups of codes may share a description. Any new duplicate, or a group that
    // grows or shrinks, fails the test.
    const std::set<std::set<long>> expected = {{5, 18, 22}, {118, 137}};
    EXPECT_EQ(shared, expected);
    // The shared descriptions of codes 5 and 118 must have no language tags at all.
    EXPECT_EQ(Tags(FindRow(tables::kCompanyIdentificationCode, 5)->description), L"");
    EXPECT_EQ(Tags(FindRow(tables::kCompanyIdentificationCode, 118)->description), L"");
}

}  // namespace
