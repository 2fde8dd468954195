// Writes the component's type library: two empty dual default interfaces and the two classes,
// each of which implements its default interface and one interface of the host's component
// library (read from the host's component library DLL given on the command line).
//
//   mktlb win32|win64 <host component library DLL> <stdole2.tlb of that target> <output .tlb>
//
// The writer takes the size of each interface's table of functions from the library its base
// interface comes from, so IDispatch must come from the stdole2.tlb of the target being written:
// a 64-bit process writing the 32-bit library passes the 32-bit stdole2.tlb. The import records
// each library's file name only.

#include <windows.h>
#include <oleauto.h>
#include <cstdio>
#include <string>

#include <ZRKHartComps.h>
#include "frame/guids.h"

namespace {

#define CHECK(expr)                                                                     \
    do {                                                                                \
        HRESULT hr_ = (expr);                                                           \
        if (FAILED(hr_)) {                                                              \
            std::fprintf(stderr, "mktlb: %s failed: 0x%08lx\n", #expr, (unsigned long)hr_); \
            return 1;                                                                   \
        }                                                                               \
    } while (0)

std::wstring widen(const char* s) {
    int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, nullptr, 0);
    std::wstring w(n > 0 ? n - 1 : 0, L'\0');
    if (n > 1) MultiByteToWideChar(CP_UTF8, 0, s, -1, w.data(), n);
    return w;
}

// An empty dual interface based on IDispatch, hidden and not extensible.
int addDefaultInterface(ICreateTypeLib2* lib, const wchar_t* name, const GUID& iid, ITypeInfo* dispatch) {
    ICreateTypeInfo* info = nullptr;
    CHECK(lib->CreateTypeInfo(const_cast<LPOLESTR>(name), TKIND_INTERFACE, &info));
    HREFTYPE base = 0;
    CHECK(info->SetGuid(iid));
    CHECK(info->SetVersion(1, 0));
    CHECK(info->SetTypeFlags(TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE |
                             TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE));
    CHECK(info->AddRefTypeInfo(dispatch, &base));
    CHECK(info->AddImplType(0, base));
    CHECK(info->LayOut());
    info->Release();
    return 0;
}

// A class: its default interface, then the class itself, which implements it and the host's
// interface.
int addClass(ICreateTypeLib2* lib, ITypeLib* self, const zrk::ComponentClass& c, ITypeInfo* dispatch,
             ITypeInfo* hostInterface, ICreateTypeInfo** out) {
    const std::wstring defaultName = L"_" + std::wstring(c.name);
    if (addDefaultInterface(lib, defaultName.c_str(), c.defaultInterface, dispatch)) return 1;
    const GUID& defaultIid = c.defaultInterface;
    ICreateTypeInfo* info = nullptr;
    CHECK(lib->CreateTypeInfo(const_cast<LPOLESTR>(c.name), TKIND_COCLASS, &info));
    CHECK(info->SetGuid(c.clsid));
    CHECK(info->SetVersion(1, 0));
    CHECK(info->SetTypeFlags(TYPEFLAG_FCANCREATE));
    ITypeInfo* defaultInfo = nullptr;
    CHECK(self->GetTypeInfoOfGuid(defaultIid, &defaultInfo));
    HREFTYPE ref = 0;
    CHECK(info->AddRefTypeInfo(defaultInfo, &ref));
    CHECK(info->AddImplType(0, ref));
    CHECK(info->SetImplTypeFlags(0, IMPLTYPEFLAG_FDEFAULT));
    CHECK(info->AddRefTypeInfo(hostInterface, &ref));
    CHECK(info->AddImplType(1, ref));
    CHECK(info->LayOut());
    defaultInfo->Release();
    *out = info;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5 || (std::string(argv[1]) != "win32" && std::string(argv[1]) != "win64")) {
        std::fprintf(stderr, "usage: mktlb win32|win64 <host component library DLL> <stdole2.tlb> <output .tlb>\n");
        return 2;
    }
    const SYSKIND kind = std::string(argv[1]) == "win32" ? SYS_WIN32 : SYS_WIN64;
    std::wstring hostPath = widen(argv[2]);
    std::wstring stdolePath = widen(argv[3]);
    std::wstring outPath = widen(argv[4]);

    ITypeLib* host = nullptr;
    CHECK(LoadTypeLibEx(hostPath.c_str(), REGKIND_NONE, &host));
    ITypeInfo* kernelInformation = nullptr;
    ITypeInfo* dataModel = nullptr;
    CHECK(host->GetTypeInfoOfGuid(__uuidof(IKernelInformation), &kernelInformation));
    CHECK(host->GetTypeInfoOfGuid(__uuidof(IDDDataModel), &dataModel));

    ITypeLib* stdole = nullptr;
    ITypeInfo* dispatch = nullptr;
    CHECK(LoadTypeLibEx(stdolePath.c_str(), REGKIND_NONE, &stdole));
    CHECK(stdole->GetTypeInfoOfGuid(IID_IDispatch, &dispatch));

    ICreateTypeLib2* lib = nullptr;
    CHECK(CreateTypeLib2(kind, outPath.c_str(), &lib));
    CHECK(lib->SetName(const_cast<LPOLESTR>(zrk::kLibName)));
    CHECK(lib->SetGuid(zrk::kLibId));
    CHECK(lib->SetVersion(zrk::kLibMajor, zrk::kLibMinor));
    CHECK(lib->SetLcid(LOCALE_NEUTRAL));

    ITypeLib* self = nullptr;
    CHECK(lib->QueryInterface(IID_ITypeLib, reinterpret_cast<void**>(&self)));

    ICreateTypeInfo* classes[2] = {};
    if (addClass(lib, self, zrk::kKernelInformationClass, dispatch, kernelInformation, &classes[0])) return 1;
    if (addClass(lib, self, zrk::kDataModelClass, dispatch, dataModel, &classes[1])) return 1;
    // The writer marks a class dispatchable when the dual interface that follows it is laid out:
    // the classes' own flags are set once more, last.
    for (ICreateTypeInfo* cls : classes) {
        CHECK(cls->SetTypeFlags(TYPEFLAG_FCANCREATE));
        cls->Release();
    }

    CHECK(lib->SaveAllChanges());
    self->Release();
    lib->Release();
    dispatch->Release();
    stdole->Release();
    dataModel->Release();
    kernelInformation->Release();
    host->Release();
    return 0;
}
