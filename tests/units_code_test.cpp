// Checks of the engineering-unit code table (units_code): order, codes, text form and
// a sample of rows whose texts are fixed word for word.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "items/tables/code_tables.h"

namespace {

using zrk::EnumRow;
using zrk::tables::kUnitsCode;

// Linear scan in table order that returns the first row whose value equals code, or nullptr when
// none does. Codes are checked to be unique below, so the first match is the only one.
const EnumRow* FindRow(long code) {
    for (const EnumRow& row : kUnitsCode) {
        if (row.value == code) return &row;
    }
    return nullptr;
}

// A multi-language text taken apart: the tags in the order they occur ("fr de kt", "" when
// there are none) and the text of each section, the default section first.
struct Sections {
    std::string tags;
    std::vector<std::wstring_view> texts;
};

// Each '|' is taken to open a four-character tag "|xx|". The two characters after it become the
// tag and the next section starts four places on. Example: "Hz|fr|Hz" finds the bar at 2, pushes
// "Hz", records "fr", starts again at 6 and pushes the last "Hz". The closing bar is not checked
// here, so only texts that FormFault accepts split exactly.
Sections Split(std::wstring_view text) {
    Sections out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find(L'|', start);
        // With no bar left the length is npos, so the rest of the text becomes the last section.
        out.texts.push_back(text.substr(start, bar == std::wstring_view::npos ? bar : bar - start));
        // Stops when no bar is left, or when fewer than four characters remain from the bar. A
        // trailing "|fr" fragment is then dropped without a tag. "Hz|fr|" still continues, because
        // 2 + 4 is not more than 6, and yields an empty last section.
        if (bar == std::wstring_view::npos || bar + 4 > text.size()) break;
        if (!out.tags.empty()) out.tags += ' ';
        // Tags are plain ASCII letters, so narrowing each wide character to char keeps them
        // unchanged.
        out.tags += static_cast<char>(text[bar + 1]);
        out.tags += static_cast<char>(text[bar + 2]);
        start = bar + 4;
    }
    return out;
}

// Tags sit in s.tags at offsets 0, 3, 6 and texts[0] is the default section, so the tag at offset
// 3*(i-1) belongs to texts[i]. An absent tag gives an empty view, which callers cannot tell from
// an empty section.
std::wstring_view SectionOf(std::wstring_view text, const std::string& tag) {
    const Sections s = Split(text);
    std::size_t i = 1;
    for (std::size_t at = 0; at < s.tags.size(); at += 3, ++i) {
        if (s.tags.compare(at, 2, tag) == 0) return s.texts[i];
    }
    return {};
}

// Only these four ASCII characters count as blank; other spacing characters do not.
bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

// The faults of a multi-language text, empty when the text has the form. Empty texts are
// checked by the caller.
std::string FormFault(std::wstring_view text) {
    // The first pass rejects any character below U+0020 or above U+00FF. So tab, CR and LF fail
    // here, before any tag is looked at.
    for (wchar_t c : text) {
        // Going through the unsigned form of wchar_t gives a non-negative code whether wchar_t is
        // signed or not on the platform.
        const auto u = static_cast<unsigned long>(static_cast<std::make_unsigned_t<wchar_t>>(c));
        if (u < 0x20 || u > 0xFF) return "character outside U+0020..U+00FF";
    }
    // Every bar must open one of the three tags, in the order fr, de, kt, each at most once.
    static const std::wstring_view kTags[] = {L"|fr|", L"|de|", L"|kt|"};
    // last is the kTags index of the previous tag, -1 before any. Requiring a strictly larger
    // index rejects both a repeat and a reversal. In "Hz|kt|...|fr|Hz", kt gives 2 and then fr
    // gives 0, which is not above 2.
    int last = -1;
    // Each search resumes four places after a tag, past its closing bar. In "Hz|fr||de|Hz" the bar
    // at 6 is read as "|de|" and passes here; the empty section between the two tags is caught
    // further down.
    for (std::size_t bar = text.find(L'|'); bar != std::wstring_view::npos;
         bar = text.find(L'|', bar + 4)) {
        // substr clamps at the end of the text, so a bar near the end gives a view shorter than
        // four characters that matches no tag.
        const std::wstring_view tag = text.substr(bar, 4);
        const auto it = std::find(std::begin(kTags), std::end(kTags), tag);
        if (it == std::end(kTags)) return "stray '|' or unknown tag";
        const int index = static_cast<int>(it - std::begin(kTags));
        if (index <= last) return "tag out of order or repeated";
        last = index;
    }
    // By this point every bar opens a known tag, so Split pairs tags and sections exactly.
    const Sections s = Split(text);
    for (std::size_t i = 0; i < s.texts.size(); ++i) {
        const std::wstring_view part = s.texts[i];
        // Empty and blank-edged sections are faults only when the text has tags. A single plain
        // text such as "Nm" is not checked for blanks at its edges.
        if (s.texts.size() > 1) {
            if (part.empty()) return "empty section";
            if (IsBlank(part.front()) || IsBlank(part.back())) return "blank next to a tag";
        }
        // Section i > 0 pairs with the tag at offset 3*(i-1); only a "kt" section may carry
        // markers.
        const bool japanese = i > 0 && s.tags.compare(3 * (i - 1), 2, "kt") == 0;
        const bool has_marker = part.find(L".b.") != std::wstring_view::npos ||
                                part.find(L".e.") != std::wstring_view::npos;
        if (!japanese) {
            if (has_marker) return "marker outside the |kt| section";
            continue;
        }
        // Markers: ".b." then ".e.", never nested, never around an empty passage.
        std::size_t pos = 0;
        for (;;) {
            const std::size_t open = part.find(L".b.", pos);
            const std::size_t close = part.find(L".e.", pos);
            if (open == std::wstring_view::npos && close == std::wstring_view::npos) break;
            // Also covers a ".e." with no ".b." at all, since npos compares greater than any found
            // position. If ".b." is found and ".e." is not, this test is false and the next search
            // reports the missing ".e.".
            if (close < open) return "'.e.' without '.b.'";
            // The search for the closing marker starts after the whole ".b.". In ".b.e." the ".e."
            // at 2 shares a dot with the opener and does not count, so the text is reported as
            // unclosed.
            const std::size_t end = part.find(L".e.", open + 3);
            if (end == std::wstring_view::npos) return "'.b.' without '.e.'";
            // The closing marker follows the opener directly, as in ".b..e.".
            if (end == open + 3) return "empty marked passage";
            // In ".b.a.b.b.e.c.e." the opener is at 0, the first ".e." after it is at 8, and
            // another ".b." at 4 lies between them.
            if (part.find(L".b.", open + 3) < end) return "nested markers";
            // The next pair is searched for after this one's ".e.", so the pairs in a section are
            // checked left to right.
            pos = end + 3;
        }
    }
    // The empty string means no fault. Callers compare with "" so that a failure prints the
    // fault's text.
    return "";
}

TEST(UnitsCodeTable, FormCheckerRejectsMalformedTexts) {
    // Each case pairs a text with whether it should pass. The accepted ones show that é and blanks
    // inside a section are allowed.
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"bbl|fr|bbl|kt|.b.bbl.e.", true},
        {L"% sol-wt|fr|% mat sèche en poids|de|% Festst.-Gewicht|kt|% .b.sol-wt.e.", true},
        {L"Hz|kt|.b.Hz.e.|fr|Hz", false},          // order
        {L"Hz|de|Hz|de|Hz", false},                // repeated
        {L"Hz|en|Hz", false},                      // unknown tag
        {L"Hz|fr|", false},                        // empty section
        {L"Hz|fr||de|Hz", false},                  // tag right after tag
        {L"Hz |fr|Hz", false},                     // blank before a tag
        {L"Hz|kt|.b.Hz", false},                   // unclosed marker
        {L"Hz|kt|.b..e.", false},                  // empty passage
        {L"Hz|kt|.b.a.b.b.e.c.e.", false},         // nested
        {L".b.Hz.e.|kt|.b.Hz.e.", false},          // marker in the default section
        {L"a|b", false},                           // stray bar
        {L"Hz\tHz", false},                        // tab
    };
    for (const auto& [text, good] : cases) {
        // The text is printed as a wide string so that a failing case can be identified.
        EXPECT_EQ(FormFault(text).empty(), good) << testing::PrintToString(std::wstring(text));
    }
}

TEST(UnitsCodeTable, HasTheCodesInTheOrderOfAddition) {
    // Runs of codes [first, last], group by group, in the order the rows are added.
    const std::pair<long, long> runs[] = {
        {32, 35},                                                        // temperature
        {1, 14}, {145, 145}, {237, 239},                                 // pressure
        {15, 19}, {22, 31}, {121, 123}, {130, 138}, {235, 235},          // volumetric flow
        {20, 21}, {114, 116}, {120, 120},                                // velocity
        {40, 43}, {46, 46}, {110, 113}, {124, 124}, {166, 168}, {236, 236},  // volume
        {44, 45}, {47, 49},                                              // length
        {50, 53},                                                        // time
        {60, 65}, {125, 125},                                            // mass
        {70, 88},                                                        // mass flow
        {90, 100}, {102, 104}, {146, 147},                               // mass per volume
        {54, 55},                                                        // viscosity
        {36, 36}, {58, 58},                                              // electric potential
        {39, 39},                                                        // current
        {37, 37}, {163, 163},                                            // resistance
        {69, 69},                                                        // torque
        {89, 89}, {126, 126}, {128, 128}, {164, 165}, {162, 162},        // energy
        {127, 127}, {129, 129}, {140, 142},                              // power
        {117, 119},                                                      // angular velocity
        {38, 38}, {56, 57}, {59, 59}, {66, 68}, {101, 101}, {105, 109}, {139, 139},
        {143, 144}, {148, 149}, {154, 155}, {161, 161}, {169, 169},      // miscellaneous
        {150, 153}, {160, 160},                                          // further units
        {250, 253},                                                      // special codes
    };
    std::vector<long> expected;
    for (const auto& [first, last] : runs) {
        for (long code = first; code <= last; ++code) expected.push_back(code);
    }
    // The run list is checked on its own first, so a slip in it shows as a size failure and not as
    // a confusing vector difference.
    ASSERT_EQ(expected.size(), 174u);

    std::vector<long> actual;
    for (const EnumRow& row : kUnitsCode) actual.push_back(row.value);
    ASSERT_EQ(actual.size(), 174u);
    // Vector equality compares position by position, so a row moved within the table fails even if
    // the set of codes is unchanged.
    EXPECT_EQ(actual, expected);
}

TEST(UnitsCodeTable, CodesAreUniqueAndCoverTheDefinedRanges) {
    std::set<long> codes;
    for (const EnumRow& row : kUnitsCode) {
        EXPECT_GE(row.value, 0);
        EXPECT_LE(row.value, 254);
        // insert returns false in .second when the code is already in the set, which flags a
        // repeat.
        EXPECT_TRUE(codes.insert(row.value).second) << "repeated code " << row.value;
    }
    std::set<long> expected;
    // 155 + 10 + 5 + 4 = 174 codes, the same count as the table. Set equality means every code in
    // these ranges has a row and no row lies outside them.
    for (const auto& [first, last] :
         {std::pair{1L, 155L}, std::pair{160L, 169L}, std::pair{235L, 239L}, std::pair{250L, 253L}}) {
        for (long code = first; code <= last; ++code) expected.insert(code);
    }
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(*codes.rbegin(), 253);  // the largest enumerator value of the variable

    // Spot checks of gaps and bounds through FindRow, which also exercise the lookup used by the
    // word-for-word test.
    for (long code : {0L, 156L, 159L, 170L, 200L, 234L, 240L, 245L, 249L, 254L, 255L}) {
        EXPECT_EQ(FindRow(code), nullptr) << "no row may exist for code " << code;
    }
}

TEST(UnitsCodeTable, EveryTextHasTheMultiLanguageForm) {
    for (const EnumRow& row : kUnitsCode) {
        // ASSERT stops before a null pointer reaches wstring_view, whose constructor needs a valid
        // string.
        ASSERT_NE(row.description, nullptr) << row.value;
        ASSERT_NE(row.help, nullptr) << row.value;
        // Descriptions must not be empty, but helps may be. FormFault accepts an empty help: it
        // has no characters or bars, and its single empty section is not checked.
        EXPECT_FALSE(std::wstring_view(row.description).empty()) << row.value;
        EXPECT_EQ(FormFault(row.description), "") << "description of code " << row.value;
        EXPECT_EQ(FormFault(row.help), "") << "help of code " << row.value;
    }
}

TEST(UnitsCodeTable, SectionCounts) {
    std::map<std::string, int> descriptions;
    std::map<std::string, int> helps;
    for (const EnumRow& row : kUnitsCode) {
        // The key is the tag string from Split, "" for a description with only a default section.
        ++descriptions[Split(row.description).tags];
        const std::wstring_view help(row.help);
        // An empty help would also split to tags "", so it gets its own key to keep it apart from
        // default-only helps.
        ++helps[help.empty() ? "(empty)" : Split(help).tags];
    }
    const std::map<std::string, int> expected_descriptions = {
        {"fr de kt", 77}, {"de kt", 37}, {"kt", 28}, {"fr kt", 13}, {"fr de", 3}, {"", 16}};
    const std::map<std::string, int> expected_helps = {
        {"fr de kt", 146}, {"", 11}, {"fr de", 9}, {"de kt", 2}, {"fr kt", 1}, {"(empty)", 5}};
    EXPECT_EQ(descriptions, expected_descriptions);
    EXPECT_EQ(helps, expected_helps);
}

TEST(UnitsCodeTable, RowsWithoutTheFullSetOfSections) {
    struct Case {
        const char* what;
        bool help;
        std::string tags;
        std::set<long> codes;
    };
    const Case cases[] = {
        {"default-only descriptions", false, "",
         {145, 114, 115, 116, 146, 147, 69, 68, 143, 144, 148, 149, 154, 155, 161, 169}},
        {"default-only helps", true, "", {145, 146, 147, 68, 144, 148, 149, 154, 155, 161, 169}},
        {"French and German helps", true, "fr de", {114, 115, 116, 125, 69, 117, 118, 119, 143}},
        {"German and Japanese helps", true, "de kt", {163, 165}},
        {"French and Japanese helps", true, "fr kt", {38}},
    };
    for (const Case& c : cases) {
        std::set<long> found;
        for (const EnumRow& row : kUnitsCode) {
            const std::wstring_view text = c.help ? row.help : row.description;
            // Empty texts are skipped, so the five empty helps do not count among the default-only
            // helps.
            if (!text.empty() && Split(text).tags == c.tags) found.insert(row.value);
        }
        EXPECT_EQ(found, c.codes) << c.what;
    }

    std::set<long> empty_helps;
    for (const EnumRow& row : kUnitsCode) {
        if (std::wstring_view(row.help).empty()) empty_helps.insert(row.value);
    }
    // These five codes match the "(empty)" count of 5 in the section counts above.
    EXPECT_EQ(empty_helps, (std::set<long>{151, 250, 251, 252, 253}));
}

TEST(UnitsCodeTable, JapaneseDescriptionsMarkTheUnitSymbol) {
    // Only the percent sign and the special codes have a |kt| section without a Latin passage.
    const std::set<long> unmarked = {57, 250, 251, 252, 253};
    for (const EnumRow& row : kUnitsCode) {
        // Rows without a "kt" section give an empty view and are skipped; an empty "kt" section is
        // already rejected by FormFault.
        const std::wstring_view kt = SectionOf(row.description, "kt");
        if (kt.empty()) continue;
        // Only the presence of ".b." is checked here; FormFault already makes sure markers pair up
        // and do not nest.
        EXPECT_EQ(kt.find(L".b.") != std::wstring_view::npos, unmarked.count(row.value) == 0)
            << "code " << row.value;
    }
}

TEST(UnitsCodeTable, RowsGivenWordForWord) {
    struct Case {
        long code;
        const wchar_t* description;
        // The null case is kept apart from L"", which some rows below expect as their help.
        const wchar_t* help;  // nullptr: not checked here
    };
    const Case cases[] = {
        {32, L"degC|fr|°C|de|°C|kt|.b.degC.e.",
         L"Degrees Celsius|fr|Degrés Celsius|de|Grad Celsius|kt|.b.Deg .e.serusiusu"},
        {33, L"degF|fr|°F|de|°F|kt|.b.degF.e.", nullptr},
        {34, L"degR|fr|°R|de|°R|kt|.b.degR.e.", nullptr},
        {35, L"Kelvin|de|Kelvin|kt|.b.Kelvin.e.",
         L"Degrees Kelvin|fr|Degrés Kelvin|de|Kelvin|kt|.b.Deg .e.kerubinn"},
        {36, L"mV|kt|.b.mV.e.", nullptr},
        {37, L"ohm|de|Ohm|kt|.b.ohm.e.", nullptr},
        {1, L"inH2O|fr|inH20|kt|.b.inH2O.e.",
         L"Inches of Water at 68 Degrees Fahrenheit|fr|Pouces d'eau à 20°C (68°F)|de|Inch "
         L"Wassersäule bei 20°C (68°F)|kt|innti suityuu .b.at 68 deg .e.fwa-rennhaito"},
        {145, L"inH2O @60DegF", L"Inches of Water at 60 Degrees Fahrenheit"},
        {121, L"NmlCum/h|fr|m3n/h|de|Nm3/h|kt|.b.Nml m3/h.e.",
         L"Normal cubic meters (at 273.15 degrees Kelvin, 101.325 kilopascals) per hour.|fr|Mètres "
         L"cubes normaux (273,15 °K, 101,325 kPa) par heure.|de|Normkubikmeter (bei 273,15 Kelvin, "
         L"101,325 Kilopascal) pro Stunde.|kt|no-maru kyu-biltuku me-ta- (.b.at 273.15 deg "
         L".e.kerubinn, 101.325 kiropasukaru) pa- awa-."},
        {168, L"StdCuft|fr|Stdft3|de|Stdft3|kt|.b.Std ft3.e.",
         L"Cubic feet (at 32 degrees Fahrenheit, 1 Atmosphere).|fr|Pieds cubes standard (32°F, 1 "
         L"atm).|de|Cubic feet (bei 32 Grad Fahrenheit, Atmosph.druck.)|kt|kyu-biltuku fwi-to (.b.at "
         L"32 deg .e.fwa-rennhaito, 1 .b.atm)..e."},
        {46, L"bbl|fr|bbl|kt|.b.bbl.e.", nullptr},
        {125, L"ounce|fr|once|de|Unze|kt|.b.ounce.e.",
         L"Ounce of weight, on Earth (Avoirdupois).|fr|Once de poids, sur terre "
         L"(avoirdupoids).|de|Gewichtsunze, auf Erde (Avoirdupois)."},
        {92, L"kg/Cum|fr|kg/m3|de|kg/m3|kt|.b.kg/m3.e.",
         L"Kilograms Per Cubic Meter|fr|Kilogrammes par centimètre cube|de|Kilogramm pro "
         L"Kubikmeter|kt|kiroguramu pa- kyu-biltuku me-ta-"},
        {163, L"kO|kt|.b.kO.e.", L"Kilo ohms|de|Kiloohm|kt|kiroo-mu"},
        {69, L"Nm", L"Newton meter- Unit for torque.|fr|Newtonmètre|de|Newtonmeter"},
        {129, L"hp|de|PS|kt|.b.hp.e.",
         L"UK Horsepower (550 ft lbf/s).|fr|Horse-power (0,74570 kw).|de|Pferdestärke (0,74570 "
         L"kW).|kt|.b.UK .e.bariki (550 .b.ft lbf/s)..e."},
        {117, L"deg/s|fr|Degrés/s|de|Grad/s",
         L"Degrees per Second- Unit for angular frequency.|fr|Degrés par seconde : unité de "
         L"fréquence angulaire.|de|Grad pro Sekunde: Einheit für Winkelfrequenz."},
        {38, L"Hz|kt|.b.Hz.e.", L"Hertz|fr|Hertz|kt|herutu"},
        {56, L"uMho|fr|µS|de|uS|kt|.b.uMho.e.", nullptr},
        {57, L"%|kt|%", nullptr},
        {66, L"mS/cm|kt|.b.mS/cm.e.",
         L"milli siemens per centimeter|fr|Microsiemens par centimètre|de|Millisiemens pro "
         L"Zentimeter|kt|mirizi-mennsu pa- senntime-ta-"},
        {105, L"% sol-wt|fr|% mat sèche en poids|de|% Festst.-Gewicht|kt|% .b.sol-wt.e.", nullptr},
        {143, L"deg",
         L"Degrees- Unit of angular measurement.|fr|Degré : unité de mesure angulaire.|de|Grad: "
         L"Einheit für Winkelmessung."},
        {151, L"ft.in16|fr|ft.en16|kt|.b.ft.in16.e.", L""},
        {250, L"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai", L""},
        {253, L"Spcl|fr|Spécial|de|Sonder|kt|supesyaru", L""},
    };
    for (const Case& c : cases) {
        const EnumRow* row = FindRow(c.code);
        // ASSERT ends the whole test at the first missing code, because the row is dereferenced
        // next.
        ASSERT_NE(row, nullptr) << "code " << c.code;
        EXPECT_EQ(std::wstring_view(row->description), std::wstring_view(c.description))
            << "code " << c.code;
        if (c.help != nullptr) {
            EXPECT_EQ(std::wstring_view(row->help), std::wstring_view(c.help)) << "code " << c.code;
        }
    }
    // The first row is code 32, the start of the temperature group, and the last is 253, the
    // largest code.
    EXPECT_EQ(kUnitsCode.front().value, 32);
    EXPECT_EQ(kUnitsCode.back().value, 253);
}

}  // namespace
