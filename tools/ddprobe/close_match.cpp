// Close matches by spelling: the optimal-string-alignment distance, letter case aside.

#include "tools/ddprobe/close_match.h"

#include <algorithm>
#include <cwctype>
#include <vector>

int spellingDistance(std::wstring_view a, std::wstring_view b) {
    auto same = [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); };
    const size_t n = a.size(), m = b.size();
    // d[i][j]: the distance between the first i characters of a and the first j of b.
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
    for (size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
    for (size_t i = 1; i <= n; ++i) {
        for (size_t j = 1; j <= m; ++j) {
            int changed = same(a[i - 1], b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + changed});
            if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

bool closeSpelling(std::wstring_view typed, std::wstring_view candidate) {
    const int allowed = typed.size() <= 2 ? 0 : typed.size() <= 7 ? 1 : 2;
    return spellingDistance(typed, candidate) <= allowed;
}
