#pragma once
// The script of a run: the device's values and what the method context answers, and its text.
// The text format is written once, by the table of directives that reads it (script.cpp):
// scriptHelp() prints it, and `ddprobe help` shows it.

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "recording_host/values.h"

namespace hosttest {

// What a script sets. Queued answers are used one per call, in order; when a queue is empty the
// default applies.
struct Script {
    std::string language;
    std::deque<long> selections, acknowledgements, devValues, commandResults;
    std::deque<float> localValues;
    struct Send {
        long result = 0;
        std::vector<unsigned char> status;
    };
    std::deque<Send> sends;
    struct More {
        long result = 0;
        std::vector<unsigned char> status, more;
    };
    std::deque<More> moreStatus;
    std::map<std::wstring, double> values;    // assigned by the body (or a test): fvar_value/ivar_value
    std::map<std::wstring, Var> variables;    // `value`
    std::set<std::wstring> missing;           // `missing`
    std::map<std::wstring, short> varIds;
    int abortAfter = 0;
    short abortValue = 1;
    bool aborted = false;
    std::vector<std::wstring> abortMethods;
};

// Reads the text format into `script`; false with "NAME:LINE: why: LINE'S TEXT" in *error on the
// first line it refuses: an unknown directive, one with a number of words its form does not take,
// a word that is no number, a number out of its directive's range (never clamped, the message
// names the range), a language there is no section for, a NUL byte anywhere in the line, or, where
// `repeats` refuses them (a script file), a variable given a second time, naming the line that
// gave it first. The message quotes at most the first 40 characters of the line, "..." where it
// goes on, a byte that is not printable UTF-8 text as \xNN. A script a test makes of parts may give
// a variable again (Repeats::laterHolds): the later line holds.
enum class Repeats { laterHolds, refused };
bool parseScript(std::string_view text, Script& script, std::string* error, Repeats repeats = Repeats::laterHolds,
                 std::string_view name = "script");

// The format, as help text: the rules of the text, then each directive with its form and effect.
std::string scriptHelp();

// The layout of help texts (this one and ddprobe's), lines of at most 100 characters, each ending
// in '\n': a paragraph; a term (a command's or a directive's form) with its text beside it, from
// column 29 (on the next line where the term is longer).
std::string helpParagraph(std::string_view text);
std::string helpEntry(std::string_view term, std::string_view text);

}  // namespace hosttest
