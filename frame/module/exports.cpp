// The four server exports: class factories, unloading, registration and unregistration.

#include <windows.h>
#include <oleauto.h>

#include <atomic>
#include <string>

#include "frame/data_model.h"
#include "frame/guids.h"
#include "frame/kernel_information.h"
#include "frame/module/unwind_tables.h"
#include "frame/module_path.h"
#include "frame/server.h"

namespace zrk {
namespace {

using Creator = HRESULT (*)(REFIID, void**);

class ClassFactory final : public ComObject<IClassFactory> {
public:
    explicit ClassFactory(Creator create) : create_(create) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
            *out = static_cast<IClassFactory*>(this);
            AddRef();
            return S_OK;
        }
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        return create_(iid, out);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        lockServer(lock != FALSE);
        return S_OK;
    }

private:
    Creator create_;
};

struct ServerClass {
    const ComponentClass& of;
    Creator create;
};

const ServerClass kClasses[] = {
    {kKernelInformationClass, createKernelInformation},
    {kDataModelClass, createDDDataModel},
};

HRESULT setValue(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    HKEY k = nullptr;
    LONG rc = RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &k, nullptr);
    if (rc != ERROR_SUCCESS) return HRESULT_FROM_WIN32(rc);
    rc = RegSetValueExW(k, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(k);
    return rc == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(rc);
}

HRESULT deleteTree(const std::wstring& key) {
    LONG rc = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    if (rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND || rc == ERROR_PATH_NOT_FOUND) return S_OK;
    return HRESULT_FROM_WIN32(rc);
}

HRESULT registerClass(const ServerClass& c, const std::wstring& path) {
    const std::wstring clsid = guidText(c.of.clsid);
    const std::wstring key = L"CLSID\\" + clsid;
    const std::wstring progId = std::wstring(kLibName) + L"." + c.of.name;
    const std::wstring version = std::to_wstring(kLibMajor) + L"." + std::to_wstring(kLibMinor);
    HRESULT hr = S_OK;
    if (SUCCEEDED(hr)) hr = setValue(HKEY_CLASSES_ROOT, key, nullptr, progId);
    if (SUCCEEDED(hr)) hr = setValue(HKEY_CLASSES_ROOT, key + L"\\InprocServer32", nullptr, path);
    if (SUCCEEDED(hr)) hr = setValue(HKEY_CLASSES_ROOT, key + L"\\InprocServer32", L"ThreadingModel", L"Apartment");
    if (SUCCEEDED(hr)) hr = setValue(HKEY_CLASSES_ROOT, key + L"\\ProgID", nullptr, progId);
    if (SUCCEEDED(hr)) hr = setValue(HKEY_CLASSES_ROOT, key + L"\\TypeLib", nullptr, guidText(kLibId));
    if (SUCCEEDED(hr)) hr = setValue(HKEY_CLASSES_ROOT, key + L"\\VERSION", nullptr, version);
    if (SUCCEEDED(hr)) hr = setValue(HKEY_CLASSES_ROOT, progId, nullptr, progId);
    if (SUCCEEDED(hr)) hr = setValue(HKEY_CLASSES_ROOT, progId + L"\\CLSID", nullptr, clsid);
    return hr;
}

HRESULT unregisterClass(const ServerClass& c) {
    HRESULT hr = deleteTree(L"CLSID\\" + guidText(c.of.clsid));
    HRESULT hr2 = deleteTree(std::wstring(kLibName) + L"." + c.of.name);
    return FAILED(hr) ? hr : hr2;
}

}  // namespace
}  // namespace zrk

// The C++ runtime linked into this file keeps state that it never gives back itself: the
// emergency area for exceptions, taken from the C runtime's heap at load, and, once the module has
// been used (its unwind tables registered, a thread having used thread-local state: the request in
// progress, the exception state), the thread library's thread records and a thread-local storage
// slot of the process, which no unload frees. A file loaded and unloaded for each use would lose
// memory each time and, after about a thousand loads, the process's last free slot. So the file
// stays loaded once a class factory has been handed out, for the rest of the process, as in-process
// servers with runtime state do; a load that hands out none (reading resources, or registration,
// which registers the unwind tables only) is unloaded and gives the emergency area back.
namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace zrk {
namespace {

void stayLoaded() {
    static std::atomic<bool> pinned{false};
    if (pinned.exchange(true)) return;
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       reinterpret_cast<LPCWSTR>(&stayLoaded), &self);
}

}  // namespace
}  // namespace zrk

// At process end the system takes everything back; nothing is released then.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID processEnds) {
    if (reason == DLL_PROCESS_DETACH && !processEnds) __gnu_cxx::__freeres();
    return TRUE;
}

using namespace zrk;

// Once the platform may unload the module, the type descriptions kept for the dispatch halves go:
// the module never releases anything while the loader detaches it.
extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() {
    if (serverInUse()) return S_FALSE;
    releaseHostTypeInfos();
    return S_OK;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    for (const auto& c : kClasses) {
        if (IsEqualCLSID(clsid, c.of.clsid)) {
            useUnwindTables();
            HRESULT hr = newInstance<ClassFactory>(iid, out, c.create);
            if (SUCCEEDED(hr)) stayLoaded();
            return hr;
        }
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer() {
    useUnwindTables();
    return guarded([] {
        std::wstring path;
        check(modulePath(thisModule(), path));
        for (const auto& c : kClasses) check(registerClass(c, path));
        ComPtr<ITypeLib> lib;
        check(LoadTypeLibEx(path.c_str(), REGKIND_NONE, lib.GetAddressOf()));
        check(RegisterTypeLib(lib.Get(), const_cast<OLECHAR*>(path.c_str()), nullptr));
    });
}

// Goes on after a failure, so that as much as can be removed is; answers the first failure.
extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer() {
    useUnwindTables();
    HRESULT result = S_OK;
    const HRESULT ran = guarded([&] {
        for (const auto& c : kClasses) {
            HRESULT hr = unregisterClass(c);
            if (FAILED(hr) && SUCCEEDED(result)) result = hr;
        }
        const SYSKIND kind = sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32;
        HRESULT hr = UnRegisterTypeLib(kLibId, kLibMajor, kLibMinor, LOCALE_NEUTRAL, kind);
        // A library that is not registered (any more) is not a failure of unregistration.
        if (FAILED(hr) && hr != TYPE_E_REGISTRYACCESS && hr != E_INVALIDARG && hr != TYPE_E_LIBNOTREGISTERED &&
            SUCCEEDED(result))
            result = hr;
    });
    return FAILED(ran) ? ran : result;
}
