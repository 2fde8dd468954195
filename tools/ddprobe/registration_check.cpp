// The component's registration, read from the registry value COM reads (the InprocServer32 key of
// each class under HKCR\CLSID) and compared with the DLL beside this program: any other shape of
// it (missing, another file, a value of another type or an empty one) is "not here".

#include "tools/ddprobe/registration_check.h"

#include <windows.h>

#include <iterator>
#include <vector>

#include "frame/guids.h"
#include "frame/module_path.h"
#include "recording_host/values.h"

namespace {

// The file name the build gives the component.
constexpr wchar_t kComponentFile[] = L"" ZRK_COMPONENT_FILE;

std::wstring fullPath(const std::wstring& path) {
    DWORD n = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (n == 0) return path;
    std::wstring full(n, L'\0');
    n = GetFullPathNameW(path.c_str(), n, full.data(), nullptr);
    full.resize(n);
    return full;
}

// Whether two paths name one file: the same full path, letter case aside, or the same file reached
// by two paths (a link).
bool sameFile(const std::wstring& a, const std::wstring& b) {
    if (CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL) return true;
    auto identity = [](const std::wstring& path, BY_HANDLE_FILE_INFORMATION& info) {
        HANDLE h = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE) return false;
        bool ok = GetFileInformationByHandle(h, &info);
        CloseHandle(h);
        return ok;
    };
    BY_HANDLE_FILE_INFORMATION x, y;
    return identity(a, x) && identity(b, y) && x.dwVolumeSerialNumber == y.dwVolumeSerialNumber &&
           x.nFileIndexHigh == y.nFileIndexHigh && x.nFileIndexLow == y.nFileIndexLow;
}

// A registry value type by name.
std::string typeName(DWORD type) {
    static const char* const kNames[] = {"REG_NONE", "REG_SZ", "REG_EXPAND_SZ", "REG_BINARY", "REG_DWORD",
                                         "REG_DWORD_BIG_ENDIAN", "REG_LINK", "REG_MULTI_SZ", "REG_RESOURCE_LIST",
                                         "REG_FULL_RESOURCE_DESCRIPTOR", "REG_RESOURCE_REQUIREMENTS_LIST",
                                         "REG_QWORD"};
    return type < std::size(kNames) ? kNames[type] : "type " + std::to_string(type);
}

// How a class is registered, as its InprocServer32 value says to COM: `file` (expanded) where the
// value names one, else `shape` says what stands there instead ("not registered" where the class
// or its value is missing). ERROR_SUCCESS, or the error that kept the value from being read.
LONG readRegistration(const GUID& clsid, std::wstring& file, std::string& shape) {
    const std::wstring key = L"CLSID\\" + zrk::guidText(clsid) + L"\\InprocServer32";
    const DWORD flags = RRF_RT_REG_SZ;  // a REG_EXPAND_SZ value too: it reads expanded, as REG_SZ
    for (;;) {
        DWORD bytes = 0, type = REG_NONE;
        LONG rc = RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, flags, nullptr, nullptr, &bytes);
        if (rc == ERROR_FILE_NOT_FOUND) {
            shape = "not registered";
            return ERROR_SUCCESS;
        }
        if (rc == ERROR_UNSUPPORTED_TYPE) {
            rc = RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_ANY, &type, nullptr, nullptr);
            if (rc == ERROR_FILE_NOT_FOUND || (rc == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ)))
                continue;  // changed in between
            if (rc == ERROR_SUCCESS) shape = "registered with a " + typeName(type) + " value instead of a file name";
            return rc;
        }
        if (rc != ERROR_SUCCESS) return rc;
        std::vector<wchar_t> value(bytes / sizeof(wchar_t) + 1);
        bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
        rc = RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, flags, nullptr, value.data(), &bytes);
        if (rc == ERROR_MORE_DATA || rc == ERROR_FILE_NOT_FOUND || rc == ERROR_UNSUPPORTED_TYPE)
            continue;  // changed in between
        if (rc != ERROR_SUCCESS) return rc;
        file = value.data();
        if (file.empty()) shape = "registered with an empty file name";
        return ERROR_SUCCESS;
    }
}

std::string systemMessage(LONG rc) {
    char* text = nullptr;
    FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   static_cast<DWORD>(rc), 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = text ? text : "error " + std::to_string(rc);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
        message.pop_back();
    return message;
}

}  // namespace

RegistrationCheck checkRegistration() {
    struct Class {
        std::string name;
        const GUID& clsid;
        std::string state;  // how it is registered, as the problem says it; empty: to the DLL here
    };
    Class classes[] = {{hosttest::utf8(zrk::kKernelInformationClass.name), zrk::kKernelInformationClass.clsid, {}},
                       {hosttest::utf8(zrk::kDataModelClass.name), zrk::kDataModelClass.clsid, {}}};
    std::wstring own;
    zrk::modulePath(nullptr, own);  // empty when unreadable: then nothing matches
    const std::wstring expected = own.substr(0, own.find_last_of(L"\\/") + 1) + kComponentFile;
    bool namesExpected = false;
    for (Class& c : classes) {
        std::wstring file;
        LONG rc = readRegistration(c.clsid, file, c.state);
        if (rc != ERROR_SUCCESS)
            return {RegistrationCheck::unreadable,
                    "cannot read the registration of " + std::string(c.name) + ": " + systemMessage(rc)};
        if (!c.state.empty()) continue;
        file = fullPath(file);
        if (sameFile(file, expected)) continue;
        c.state = "registered to " + hosttest::utf8(file) + " instead of " + hosttest::utf8(expected);
        namesExpected = true;
    }
    // One clause per state, naming the classes in it: "KernelInformation and DDDataModel are
    // registered to A instead of B", "DDDataModel is not registered".
    std::string problem;
    for (size_t i = 0; i < std::size(classes); ++i) {
        const std::string& state = classes[i].state;
        bool said = state.empty();
        for (size_t j = 0; j < i; ++j) said = said || classes[j].state == state;
        if (said) continue;
        std::string names = classes[i].name;
        bool several = false;
        for (size_t j = i + 1; j < std::size(classes); ++j)
            if (classes[j].state == state) {
                names += std::string(" and ") + classes[j].name;
                several = true;
            }
        if (!problem.empty()) problem += "; ";
        problem += names + (several ? " are " : " is ") + state;
    }
    if (problem.empty()) return {};
    if (!namesExpected) problem += " (ddprobe loads " + hosttest::utf8(expected) + ")";
    return {RegistrationCheck::notHere, problem};
}
