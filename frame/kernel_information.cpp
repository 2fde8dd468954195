// KernelInformation: what the component is, before the host asks for any item.

#include "frame/kernel_information.h"

#include <ZRKHartComps.h>
#include <olectl.h>

#include <string>

#include "frame/guids.h"
#include "frame/module_path.h"
#include "frame/server.h"

namespace zrk {
namespace {

// Resource ids of the manufacturer and device icons in this module's own resources, loaded by
// icon() on each property call.
constexpr int kManufacturerIconId = 100;
constexpr int kDeviceIconId = 101;

// Standard menu entries by menu id (1 to 11); other ids have none.
constexpr const wchar_t* kStdMenuEntries[] = {
    L"upload_variables", L"upload_variables", L"root_menu", L"__ZRK__process_variables",
    L"__ZRK__process_variables", L"__ZRK__status_display", L"", L"", L"", L"", L"",
};

// The thread's last platform error as an HRESULT, or E_FAIL when the platform recorded none, so a
// failed call never reports success.
HRESULT lastError() {
    DWORD e = GetLastError();
    return e ? HRESULT_FROM_WIN32(e) : E_FAIL;
}

// `where` is the property that called, for the trace of an unexpected exception.
HRESULT text(const wchar_t* value, BSTR* result, const std::source_location& where = std::source_location::current()) {
    // The out pointer is nulled before anything can fail, so a caller that ignores the status
    // still sees no stale string.
    if (!result) return E_POINTER;
    *result = nullptr;
    // guarded turns an exception from building the string into a returned status, tracing `where`.
    return guarded([&] { *result = Bstr(value).detach(); }, where);
}

HRESULT icon(int id, IPictureDisp** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    // Sizes of zero with LR_DEFAULTSIZE load the icon at the system's default icon size.
    HICON handle = static_cast<HICON>(LoadImageW(thisModule(), MAKEINTRESOURCEW(id), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    if (!handle) return lastError();
    PICTDESC desc{};
    desc.cbSizeofstruct = sizeof desc;
    desc.picType = PICTYPE_ICON;
    desc.icon.hicon = handle;
    IPictureDisp* picture = nullptr;
    // fOwn TRUE hands the icon handle to the picture, which destroys it when released; the handle
    // is destroyed here only when no picture took it.
    HRESULT hr = OleCreatePictureIndirect(&desc, IID_IPictureDisp, TRUE, reinterpret_cast<void**>(&picture));
    if (FAILED(hr)) {
        DestroyIcon(handle);
        return hr;
    }
    // Guards against a success status that still delivered no picture.
    if (!picture) {
        DestroyIcon(handle);
        return E_POINTER;
    }
    *result = picture;
    return S_OK;
}

// The folder of the component's own file, as the platform reports the file's path.
HRESULT serverFolder(BSTR* result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    return guarded([&] {
        std::wstring path;
        check(modulePath(thisModule(), path));
        // Cuts the file name off at the last backslash: C:\dir\name.dll gives C:\dir, and a path
        // without a backslash gives an empty string.
        size_t slash = path.find_last_of(L'\\');
        path.resize(slash == std::wstring::npos ? 0 : slash);
        *result = Bstr(std::wstring_view(path)).detach();
    });
}

class KernelInformationImpl final : public DualObject<IKernelInformation> {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        return queryDual(iid, kIidKernelInformationDefault, out);
    }

    HRESULT STDMETHODCALLTYPE get_ManufacturerIcon(IPictureDisp** result) override {
        // Holds a reference to the object for the length of the call, which loads a resource and
        // creates a picture.
        ComPtr<KernelInformationImpl> self(this);
        return icon(kManufacturerIconId, result);
    }
    HRESULT STDMETHODCALLTYPE get_ManufacturerName(BSTR* result) override { return text(L"BREVOLANT", result); }
    HRESULT STDMETHODCALLTYPE get_DeviceIcon(IPictureDisp** result) override {
        ComPtr<KernelInformationImpl> self(this);
        return icon(kDeviceIconId, result);
    }
    HRESULT STDMETHODCALLTYPE get_DeviceName(BSTR* result) override { return text(L"X52 V07.01", result); }
    HRESULT STDMETHODCALLTYPE get_DeviceDescription(BSTR* result) override { return text(L"Temperature", result); }
    HRESULT STDMETHODCALLTYPE get_ExternalHelpFile(BSTR* result) override { return text(L"", result); }
    HRESULT STDMETHODCALLTYPE get_StdMenuEntry(LONG menuId, BSTR* result) override {
        const wchar_t* entry = nullptr;
        // Menu ids 1 to 11 index the table from 0: id 3 gives root_menu, ids 7 to 11 give an empty
        // name, and any other id passes null to text().
        if (menuId >= 1 && menuId <= static_cast<LONG>(std::size(kStdMenuEntries))) entry = kStdMenuEntries[menuId - 1];
        return text(entry, result);
    }
    HRESULT STDMETHODCALLTYPE get_ExtMenuEntry(LONG, BSTR* result) override { return text(nullptr, result); }
    HRESULT STDMETHODCALLTYPE GetExtMenuDescription(LONG, LONG*, BSTR*, BSTR*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE get_ServerPath(BSTR* result) override {
        ComPtr<KernelInformationImpl> self(this);
        return serverFolder(result);
    }
    HRESULT STDMETHODCALLTYPE get_ServerName(BSTR* result) override { return text(L"ZRKQWLV90537402.dll", result); }
    HRESULT STDMETHODCALLTYPE get_GetLocalVersion(BSTR* result) override { return text(L" 1.4.124.3", result); }
};

}  // namespace

HRESULT createKernelInformation(REFIID iid, void** out) {
    return newInstance<KernelInformationImpl>(iid, out);
}

}  // namespace zrk
