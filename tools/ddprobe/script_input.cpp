// Reading the script of --script: from standard input or a file, bounded, named as its caller
// names it.

#include "tools/ddprobe/script_input.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <vector>

using namespace hosttest;

namespace {

// A path as the file system sees it: absolute (from the current folder), '/' as '\\', with its '.'
// and '..' folded. Made here rather than by GetFullPathName, which turns a name such as aux.txt
// into a device.
std::wstring resolvedPath(std::wstring path) {
    for (wchar_t& c : path)
        if (c == L'/') c = L'\\';
    if (path.rfind(L"\\\\", 0) == 0) return path;  // a network or device path: as given
    bool drive = path.size() >= 2 && path[1] == L':';
    if (!drive || path.size() == 2 || path[2] != L'\\') {
        std::wstring cwd(GetCurrentDirectoryW(0, nullptr), L'\0');
        cwd.resize(GetCurrentDirectoryW(static_cast<DWORD>(cwd.size()), cwd.data()));
        if (drive && towupper(path[0]) == towupper(cwd[0]))
            path = cwd + L"\\" + path.substr(2);
        else if (drive)
            path = path.substr(0, 2) + L"\\" + path.substr(2);  // another drive's folder is not known: its root
        else if (!path.empty() && path[0] == L'\\')
            path = cwd.substr(0, 2) + path;
        else
            path = cwd + L"\\" + path;
    }
    std::vector<std::wstring> parts;
    for (size_t at = 3; at <= path.size();) {
        size_t end = path.find(L'\\', at);
        if (end == std::wstring::npos) end = path.size();
        std::wstring part = path.substr(at, end - at);
        if (part == L"..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != L".") {
            parts.push_back(part);
        }
        at = end + 1;
    }
    std::wstring out = path.substr(0, 3);
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? L"\\" : L"") + parts[i];
    return out;
}

// What an open file holds, up to one byte more than kScriptLimit; false if reading failed.
bool readBounded(FILE* f, std::string& text) {
    char block[65536];
    while (text.size() <= kScriptLimit) {
        size_t want = std::min(sizeof block, kScriptLimit + 1 - text.size());
        size_t n = std::fread(block, 1, want, f);
        if (n == 0) break;
        text.append(block, n);
    }
    return !std::ferror(f);
}

std::string scriptName(const std::wstring& file) {
    if (const wchar_t* given = _wgetenv(L"ZRK_PROBE_SCRIPT_NAME"); given && *given) return utf8(given);
    return file == L"-" ? "standard input" : utf8(file);
}

}  // namespace

bool readScript(const std::wstring& file, Script& script) {
    if (file.empty()) return true;
    const std::string name = scriptName(file);
    std::string text, where = name, reason;
    if (file == L"-") {
        _setmode(_fileno(stdin), _O_BINARY);
        if (!readBounded(stdin, text)) reason = std::strerror(errno);
    } else {
        std::wstring path = resolvedPath(file);
        if (utf8(path) != name) where += " (" + utf8(path) + ")";
        // The \\?\ form names the file itself, whatever its name (aux.txt, nul.txt, ...).
        std::wstring literal = path.rfind(L"\\\\", 0) == 0 ? path : L"\\\\?\\" + path;
        DWORD attributes = GetFileAttributesW(literal.c_str());
        FILE* f = nullptr;
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            reason = std::strerror(EISDIR);
        else if (!(f = _wfopen(literal.c_str(), L"rb")))
            reason = std::strerror(errno);
        else if (!readBounded(f, text))
            reason = std::strerror(errno);
        if (f) std::fclose(f);
    }
    if (!reason.empty()) {
        std::fprintf(stderr, "ddprobe: cannot read %s: %s\n", where.c_str(), reason.c_str());
        return false;
    }
    if (text.size() > kScriptLimit) {
        std::fprintf(stderr, "ddprobe: %s: the script is larger than 1 MiB (%zu bytes), the most it may hold\n",
                     name.c_str(), kScriptLimit);
        return false;
    }
    std::string error;
    if (!parseScript(text, script, &error, Repeats::refused, name)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    return true;
}
