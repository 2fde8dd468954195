#pragma once
// Close matches of a name the user typed: the names it differs from by a slip of spelling.

#include <string_view>

// The number of edits that turn one name into the other, letter case aside: a character added,
// left out, changed, or two neighbours swapped (each edit on characters no other edit touched).
int spellingDistance(std::wstring_view a, std::wstring_view b);

// Whether `candidate` is close enough to `typed` to be named as what the user meant: at most one
// edit for names of 3 to 7 characters, two for longer ones; for names of 1 or 2 characters only
// letter case.
bool closeSpelling(std::wstring_view typed, std::wstring_view candidate);
