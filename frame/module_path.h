#pragma once
// The path of the file that a loaded module came from, as the platform reports it, however long.

#include <windows.h>

#include <string>

namespace zrk {

// The full path of `module`'s file (null: the program's own) into `path`. On failure the
// platform's status (E_FAIL where it gives none) and an empty path.
inline HRESULT modulePath(HMODULE module, std::wstring& path) {
    path.assign(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) {
            DWORD error = GetLastError();
            path.clear();
            return error ? HRESULT_FROM_WIN32(error) : E_FAIL;
        }
        if (n < path.size()) {
            path.resize(n);
            return S_OK;
        }
        path.resize(path.size() * 2);  // cut short: try again with room for more
    }
}

}  // namespace zrk
