// A host's first calls on the component: both classes created by their ProgIDs, the device's
// identification read through IKernelInformation and the compiler attributes through IDDDataModel.
// The interfaces come from the host library ZRKHartComps (the header that widl makes of its IDL).

#include <windows.h>
#include <oleauto.h>

#include <cstdio>

#include "ZRKHartComps.h"

namespace {

HRESULT create(const wchar_t* progId, REFIID iid, void** out) {
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(progId, &clsid);
    if (FAILED(hr)) return hr;
    return CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, out);
}

void print(const char* label, HRESULT hr, BSTR text) {
    if (SUCCEEDED(hr)) std::printf("%s: %ls\n", label, text ? text : L"");
    else std::printf("%s: failed 0x%08lX\n", label, static_cast<unsigned long>(hr));
    SysFreeString(text);
}

int run() {
    IKernelInformation* info = nullptr;
    HRESULT hr = create(L"ZRKQWLV90537402.KernelInformation", IID_IKernelInformation, reinterpret_cast<void**>(&info));
    if (FAILED(hr)) {
        std::fprintf(stderr, "cannot create KernelInformation: 0x%08lX\n", static_cast<unsigned long>(hr));
        return 1;
    }
    BSTR text = nullptr;
    hr = info->get_ManufacturerName(&text);
    print("ManufacturerName", hr, text);
    text = nullptr;
    hr = info->get_DeviceName(&text);
    print("DeviceName", hr, text);
    info->Release();

    IDDDataModel* model = nullptr;
    hr = create(L"ZRKQWLV90537402.DDDataModel", IID_IDDDataModel, reinterpret_cast<void**>(&model));
    if (FAILED(hr)) {
        std::fprintf(stderr, "cannot create DDDataModel: 0x%08lX\n", static_cast<unsigned long>(hr));
        return 1;
    }
    IKeyedCollection* attrs = nullptr;
    long count = 0;
    hr = model->GetCompilerAttrs(&attrs);
    if (SUCCEEDED(hr) && attrs) hr = attrs->get_Count(&count);
    if (SUCCEEDED(hr)) std::printf("compiler attributes: %ld\n", count);
    else std::printf("compiler attributes: failed 0x%08lX\n", static_cast<unsigned long>(hr));
    if (attrs) attrs->Release();
    model->Release();
    return SUCCEEDED(hr) ? 0 : 1;
}

}  // namespace

int main() {
    if (FAILED(CoInitialize(nullptr))) return 1;
    int rc = run();
    CoUninitialize();
    return rc;
}
