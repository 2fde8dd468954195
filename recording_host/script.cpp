// The script text: one table of directives reads it and writes its help.

#include "recording_host/script.h"

#include <limits>
#include <sstream>

namespace hosttest {
namespace {

// The limits are held as long long so they can be passed straight to readInteger as lo and hi.
constexpr long long kLongMin = std::numeric_limits<long>::min(), kLongMax = std::numeric_limits<long>::max();
constexpr long long kShortMin = std::numeric_limits<short>::min(), kShortMax = std::numeric_limits<short>::max();

// The text of a line after its first n words.
std::string_view afterWords(std::string_view line, int n) {
    // Returns the rest of the line with its original spacing, so a quoted string with spaces
    // survives. For example, n = 2 on `value A VT_BSTR "a b"` gives ` VT_BSTR "a b"`. The result
    // is empty when the line has fewer than n words or nothing after the n-th word.
    size_t at = 0;
    for (int i = 0; i < n; ++i) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) return {};
        at = line.find_first_of(" \t", at);
        if (at == std::string_view::npos) return {};
    }
    return line.substr(at);
}

// A line as an error message quotes it: its first 40 characters, "..." where it goes on; a byte
// that is not printable (a control byte, or one that is not part of UTF-8 text) as \xNN.
std::string shown(std::string_view line) {
    // The cap counts characters, not bytes: a multi-byte UTF-8 sequence and an escaped \xNN byte
    // each count as one.
    const size_t kShown = 40;
    std::string s;
    size_t characters = 0, i = 0;
    while (i < line.size() && characters < kShown) {
        auto byte = static_cast<unsigned char>(line[i]);
        // The length of the UTF-8 sequence that starts here (1 for ASCII; 0: not a valid start).
        size_t n = byte < 0x80 ? 1 : byte >= 0xC2 && byte <= 0xDF ? 2 : byte >= 0xE0 && byte <= 0xEF ? 3
                                 : byte >= 0xF0 && byte <= 0xF4 ? 4 : 0;
        // Every byte after the first must have the form 10xxxxxx; a sequence cut off by the end of
        // the line is treated as invalid (n = 0).
        for (size_t k = 1; k < n; ++k)
            if (i + k >= line.size() || (static_cast<unsigned char>(line[i + k]) & 0xC0) != 0x80) n = 0;
        // For example, a tab becomes \x09, and a lone 0xC0 (never a valid start) becomes \xC0. An
        // escape consumes exactly one byte.
        if (n == 0 || (n == 1 && (byte < 0x20 || byte == 0x7F))) {
            static const char digits[] = "0123456789ABCDEF";
            s += "\\x";
            s += digits[byte >> 4];
            s += digits[byte & 15];
            n = 1;
        } else {
            s.append(line.substr(i, n));
        }
        i += n;
        ++characters;
    }
    // "..." is added only when bytes remain after the 40 characters shown.
    if (i < line.size()) s += "...";
    return s;
}

// A line without its comment: from the first # that is not inside a quoted string on.
std::string_view withoutComment(std::string_view line) {
    // Inside quotes, a backslash skips the next character, so \" does not close the string. For
    // example, `value A "x#y" # c` is cut only before the second #.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (quoted && line[i] == '\\')
            ++i;
        else if (line[i] == '"')
            quoted = !quoted;
        else if (!quoted && line[i] == '#')
            return line.substr(0, i);
    }
    return line;
}

using Words = std::vector<std::string>;

// What reading a script keeps from line to line, and why the line at hand is refused.
struct Reader {
    Reader(Script& script, Repeats repeats) : script(script), repeats(repeats) {}
    Script& script;
    Repeats repeats;
    int lineNo = 0;
    std::string_view text;            // the line without its comment
    std::map<std::wstring, int> givenOn;  // the line that gave each variable
    // Set by the failing helper or directive; parseScript's fail puts it into the error message.
    std::string why;

    // Always returns false so that callers can write `return explain(...)`.
    bool explain(Reading r, long long lo, long long hi) {
        why = r == Reading::outOfRange ? "number out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")"
                                       : std::string("not a number");
        return false;
    }
    // The narrowing to long is safe in range because readInteger has already checked v against
    // lo..hi, and every caller passes bounds within long.
    bool integer(const std::string& w, long long lo, long long hi, long& out) {
        long long v = 0;
        Reading r = readInteger(w, lo, hi, v);
        if (r != Reading::ok) return explain(r, lo, hi);
        out = static_cast<long>(v);
        return true;
    }
    // Stops at whichever comes first, `to` or the end of the words, so absent optional bytes are
    // no error; each byte present must be 0 to 255.
    bool bytes(const Words& w, size_t from, size_t to, std::vector<unsigned char>& out) {
        for (size_t i = from; i < to && i < w.size(); ++i) {
            long b = 0;
            if (!integer(w[i], 0, 255, b)) return false;
            out.push_back(static_cast<unsigned char>(b));
        }
        return true;
    }
    // This line gives the variable a value or makes it missing: false for a second time where that
    // is refused.
    bool gives(const std::wstring& name) {
        // emplace keeps the first line number, so the error names the line that gave the variable
        // first. When repeats are allowed, both sets are cleared, so the later line wins: `value A
        // 1` followed by `missing A` leaves A only missing.
        auto [at, added] = givenOn.emplace(name, lineNo);
        if (!added && repeats == Repeats::refused) {
            why = "variable " + utf8(name) + " is given on line " + std::to_string(at->second) + " already";
            return false;
        }
        script.variables.erase(name);
        script.missing.erase(name);
        return true;
    }
};

// A directive: its word, its arguments as the help writes them and how many words they are, whom
// it serves, what it does (the help's text), and the reading of a line (w[0] is the word itself).
enum class Serves { everyCommand, run };
struct Directive {
    const char* word;
    const char* arguments;
    size_t least, most;
    Serves serves;
    const char* effect;
    bool (*read)(Reader&, const Words& w);
};
// Used as `most` where a directive takes any number of arguments.
constexpr size_t kAny = std::numeric_limits<size_t>::max();

// The queue of answers of a directive that takes one Long.
std::deque<long>& longQueue(Script& s, const std::string& word) {
    // Only the four readLong directives call this, so any word other than select, ack or devvalue
    // here is "command".
    return word == "select" ? s.selections : word == "ack" ? s.acknowledgements : word == "devvalue" ? s.devValues
                                                                                                     : s.commandResults;
}
// w[1] always exists because every directive that uses readLong has least = 1.
bool readLong(Reader& r, const Words& w) {
    long n = 0;
    if (!r.integer(w[1], kLongMin, kLongMax, n)) return false;
    longQueue(r.script, w[0]).push_back(n);
    return true;
}

// Table order is the order of the help; parseScript keeps the last entry whose word matches, and
// the words are distinct.
const Directive kDirectives[] = {
    {"value", "VAR X", 2, kAny, Serves::everyCommand,
     "the device's variable VAR holds X for the whole call: what IVarAttrs.GetValue gives on the kernel's variable, "
     "and what fvar_value and ivar_value give in run, converted to a Double or Integer (they fail where X does not "
     "convert: VT_NULL, a string that is no number; an fassign, dassign or iassign of the body is what they give "
     "from then on; a variable no line names gives 0). X is a bare number (a Double, VT_R8) or a variant as the "
     "trace writes it: VT_I2 -1, VT_I4 16, VT_UI1 3, VT_R4 0.5, VT_R8 16.5, VT_BSTR \"5\", VT_BOOL true, VT_EMPTY, "
     "VT_NULL",
     [](Reader& r, const Words& w) {
         Var v;
         double x = 0;
         // A bare number counts only when it is the sole argument: `value A 16` gives VT_R8 16.
         // `value A VT_I4 16` has four words, so it is read as a variant from the text after the
         // first two words.
         Reading bare = w.size() == 3 ? readReal(w[2], x) : Reading::notNumber;
         if (bare == Reading::ok) {
             v = Var::r8(x);
         } else if (bare == Reading::outOfRange) {
             r.why = "number out of range (a Double)";
             return false;
         } else if (!readVariant(afterWords(r.text, 2), v, &r.why)) {
             return false;
         }
         // The variable is recorded as given only after its value has parsed, so a line refused
         // for its value does not count as a first giving.
         std::wstring name = widen(w[1]);
         if (!r.gives(name)) return false;
         r.script.variables[name] = v;
         return true;
     }},
    {"missing", "VAR", 1, 1, Serves::everyCommand,
     "the kernel has no variable VAR (GetVariable gives null); fvar_value and ivar_value of VAR fail with "
     "DISP_E_UNKNOWNNAME",
     [](Reader& r, const Words& w) {
         std::wstring name = widen(w[1]);
         if (!r.gives(name)) return false;
         r.script.missing.insert(name);
         return true;
     }},
    {"language", "fr|de|kt|default", 1, 1, Serves::run,
     "the section GetLocalizedText returns (default: the default section; a text without that section gives its "
     "default section)",
     [](Reader& r, const Words& w) {
         if (w[1] != "fr" && w[1] != "de" && w[1] != "kt" && w[1] != "default") {
             r.why = "no such language (fr, de, kt or default)";
             return false;
         }
         // "default" is stored as the empty string.
         r.script.language = w[1] == "default" ? "" : w[1];
         return true;
     }},
    {"select", "N", 1, 1, Serves::run, "the next select_from_list answer (default 0)", readLong},
    {"ack", "N", 1, 1, Serves::run, "the next acknowledge result (default 0)", readLong},
    {"devvalue", "N", 1, 1, Serves::run, "the next get_dev_var_value result (default 0)", readLong},
    {"local", "X", 1, 1, Serves::run,
     "the value (a Single) the next get_local_var_value stores into its local (default: the local stays as it is)",
     [](Reader& r, const Words& w) {
         float f = 0;
         if (Reading reading = readSingle(w[1], f); reading != Reading::ok) {
             r.why = reading == Reading::outOfRange ? "number out of range (a Single)" : "not a number";
             return false;
         }
         r.script.localValues.push_back(f);
         return true;
     }},
    {"send", "R [B0 B1 ...]", 1, kAny, Serves::run,
     "the next send: result R, and the bytes B0, B1, ... written at positions 0, 1, ... of its status string "
     "(default: 0, nothing written)",
     [](Reader& r, const Words& w) {
         Script::Send s;
         if (!r.integer(w[1], kLongMin, kLongMax, s.result) || !r.bytes(w, 2, w.size(), s.status)) return false;
         r.script.sends.push_back(s);
         return true;
     }},
    {"command", "R", 1, 1, Serves::run, "the next send_command result (default 0)", readLong},
    {"more", "R [S0 [M0 ... M4]]", 1, 7, Serves::run,
     "the next get_more_status: result R, S0 written at position 0 of its status string and M0 to M4 at positions "
     "0 to 4 of its more-status string (default: 0, nothing written)",
     [](Reader& r, const Words& w) {
         Script::More m;
         // bytes(w, 2, 3, ...) takes at most S0, and the rest go to m.more. Since `most` is 7 (R,
         // S0 and M0 to M4), m.more gets at most five bytes.
         if (!r.integer(w[1], kLongMin, kLongMax, m.result) || !r.bytes(w, 2, 3, m.status) ||
             !r.bytes(w, 3, w.size(), m.more))
             return false;
         r.script.moreStatus.push_back(m);
         return true;
     }},
    {"varid", "VAR N", 2, 2, Serves::run, "the id VARID gives for VAR (default 1, 2, ... in order of first request)",
     [](Reader& r, const Words& w) {
         long n = 0;
         if (!r.integer(w[2], kShortMin, kShortMax, n)) return false;
         r.script.varIds[widen(w[1])] = static_cast<short>(n);
         return true;
     }},
    {"abort-after", "N", 1, 1, Serves::run,
     "the abort flag rises after the N-th builtin call of the run (every builtin counts but IsAborted, "
     "GetAbortMethods, GetLocalizedText and SetLocalVariables); abort and process_abort raise it too",
     [](Reader& r, const Words& w) {
         long n = 0;
         // The upper bound is int's maximum, which makes the narrowing to int below exact.
         if (!r.integer(w[1], 0, std::numeric_limits<int>::max(), n)) return false;
         r.script.abortAfter = static_cast<int>(n);
         return true;
     }},
    {"abort-value", "N", 1, 1, Serves::run, "what IsAborted returns once the flag is up (default 1)",
     [](Reader& r, const Words& w) {
         long n = 0;
         if (!r.integer(w[1], kShortMin, kShortMax, n)) return false;
         r.script.abortValue = static_cast<short>(n);
         return true;
     }},
    {"aborted", "", 0, 0, Serves::run, "the abort flag is up from the start",
     [](Reader& r, const Words&) {
         r.script.aborted = true;
         return true;
     }},
    {"abort-method", "NAME", 1, 1, Serves::run, "NAME is registered as an abort method from the start",
     [](Reader& r, const Words& w) {
         r.script.abortMethods.push_back(widen(w[1]));
         return true;
     }},
};

// A directive's form: its word and its arguments.
std::string form(const Directive& d) {
    // Directives with empty arguments, such as "aborted", show only their word.
    return *d.arguments ? std::string(d.word) + " " + d.arguments : std::string(d.word);
}

}  // namespace

// Reads line by line and stops at the first refused line, returning false. Lines before it have
// already changed script. error may be null; otherwise it gets, for example, "s.txt:3: unknown
// directive: foo 1".
bool parseScript(std::string_view textIn, Script& script, std::string* error, Repeats repeats, std::string_view name) {
    // A UTF-8 byte-order mark is no part of the first line.
    const std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (textIn.substr(0, kByteOrderMark.size()) == kByteOrderMark) textIn.remove_prefix(kByteOrderMark.size());
    std::istringstream in{std::string(textIn)};
    std::string line;
    Reader reader(script, repeats);
    auto fail = [&](const std::string& why) {
        if (error) *error = std::string(name) + ":" + std::to_string(reader.lineNo) + ": " + why + ": " + shown(line);
        return false;
    };
    while (std::getline(in, line)) {
        ++reader.lineNo;
        // The NUL check comes first, so the whole line is scanned before any trimming.
        if (line.find('\0') != std::string::npos) return fail("embedded NUL byte");
        // getline splits at '\n' only; removing a trailing '\r' lets CRLF scripts read like LF
        // ones.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        reader.text = withoutComment(line);
        std::istringstream words{std::string(reader.text)};
        Words w;
        // Splitting on whitespace breaks a quoted string into several words, which is why value
        // rereads the raw text through afterWords.
        for (std::string x; words >> x;) w.push_back(x);
        if (w.empty()) continue;
        const Directive* directive = nullptr;
        for (const Directive& d : kDirectives)
            if (w[0] == d.word) directive = &d;
        if (!directive) return fail("unknown directive");
        // w is not empty here, so w.size() - 1 (the argument count) cannot wrap.
        if (w.size() - 1 < directive->least || w.size() - 1 > directive->most)
            return fail("not of the form '" + form(*directive) + "'");
        if (!directive->read(reader, w)) return fail(reader.why);
    }
    return true;
}

namespace {

constexpr size_t kHelpWidth = 100, kHelpColumn = 29;

// `text` cut at spaces into lines of at most kHelpWidth characters, the first starting at `column`,
// the others indented by `indent` spaces; every line ends in '\n'.
std::string wrapped(std::string_view text, size_t indent, size_t column) {
    std::string out;
    bool lineEmpty = true;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(at, end - at);
        // The first word of a line is never moved, so a word longer than the width still gets a
        // line of its own.
        if (!lineEmpty && column + 1 + word.size() > kHelpWidth) {
            out += '\n';
            out.append(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineEmpty = false;
        at = end + 1;
    }
    return out + "\n";
}

}  // namespace

std::string helpParagraph(std::string_view text) {
    return wrapped(text, 0, 0);
}

std::string helpEntry(std::string_view term, std::string_view text) {
    std::string entry = "  ";
    entry += term;
    // For example, `value VAR X` makes a 13-character entry that is padded to column 29. An entry
    // of 28 or more characters moves the text to the next line, indented 29, so the text never
    // touches the term.
    if (entry.size() + 1 < kHelpColumn) {
        entry.append(kHelpColumn - entry.size(), ' ');
    } else {
        entry += '\n';
        entry.append(kHelpColumn, ' ');
    }
    return entry + wrapped(text, kHelpColumn, kHelpColumn);
}

std::string scriptHelp() {
    std::string help = helpParagraph(
        "One directive per line; blank lines are ignored; a # outside a quoted string starts a comment; numbers are "
        "decimal or 0x hex, and a number outside its directive's range is refused; a UTF-8 byte-order mark at the "
        "start is skipped; a variable is given once, by one value or one missing line. An error names the script and "
        "the line, NAME:LINE: what is wrong, and quotes the line's first 40 characters.");
    // Two sections in fixed order: the device values first, then the run answers, each listing its
    // directives in table order.
    for (Serves serves : {Serves::everyCommand, Serves::run}) {
        help += serves == Serves::everyCommand ? "\nThe device's values, for every command:\n"
                                               : "\nThe answers of the method context, for run (queued answers "
                                                 "are used one per call, in order):\n";
        for (const Directive& d : kDirectives)
            if (d.serves == serves) help += helpEntry(form(d), d.effect);
    }
    return help;
}

}  // namespace hosttest
