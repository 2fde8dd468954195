#pragma once
// Helpers for the tests of the device's variables, arrays and collections.
//
// Texts of which a test knows the default section only (the other sections being free wording)
// are written into expected lines with opening(): the quoted text up to and including its first
// section marker, followed by kOpenEnd. expectLines() then compares such a line by its prefix and
// every other line exactly; sectionTags() gives the tags of a whole text in order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_host/host.h"

namespace devicetest {

// Ends an expected line that is compared by its prefix.
inline const std::string kOpenEnd = "\x01";

// `"default|fr|` (the quoted text cut after the first marker) and kOpenEnd.
inline std::string opening(const std::wstring& defaultSection, const std::wstring& firstTag = L"fr") {
    std::string q = hosttest::quote(defaultSection + L"|" + firstTag + L"|");
    q.pop_back();  // the closing quote
    return q + kOpenEnd;
}

inline bool lineMatches(const std::string& want, const std::string& got) {
    if (want.size() >= kOpenEnd.size() && want.compare(want.size() - 1, 1, kOpenEnd) == 0)
        return got.compare(0, want.size() - 1, want, 0, want.size() - 1) == 0;
    return want == got;
}

// Compares whole sequences; reports the first difference.
inline ::testing::AssertionResult sameLines(const std::vector<std::string>& want, const std::vector<std::string>& got) {
    for (size_t i = 0; i < want.size() && i < got.size(); ++i)
        if (!lineMatches(want[i], got[i]))
            return ::testing::AssertionFailure()
                   << "line " << i + 1 << "\n  want: " << want[i] << "\n  got:  " << got[i];
    if (want.size() != got.size())
        return ::testing::AssertionFailure()
               << "want " << want.size() << " lines, got " << got.size()
               << "\n  next: " << (want.size() > got.size() ? want[got.size()] : got[want.size()]);
    return ::testing::AssertionSuccess();
}

// The tags of the sections after the default one ("fr", "de", "kt").
inline std::vector<std::wstring> sectionTags(const std::wstring& text) {
    std::vector<std::wstring> tags;
    size_t at = text.find(L'|');
    while (at != std::wstring::npos) {
        size_t end = text.find(L'|', at + 1);
        if (end == std::wstring::npos) break;
        tags.push_back(text.substr(at + 1, end - at - 1));
        at = text.find(L'|', end + 1);
    }
    return tags;
}

}  // namespace devicetest
