// The component's life in a host process: loaded, used and unloaded over and over, it leaves
// nothing behind; its counts of objects and locks come back to zero after a client in the
// multithreaded apartment.

#include <gtest/gtest.h>
#include <windows.h>
#include <oleauto.h>
#include <psapi.h>
#include <wrl/client.h>

#include <ZRKHartComps.h>

#include <cstdio>

#include "recording_host/host.h"

using namespace hosttest;
using Microsoft::WRL::ComPtr;

namespace {

const wchar_t kDll[] = L"ZRKQWLV90537402.dll";

// The process's committed private memory, in bytes (PagefileUsage: Wine fills in no other
// figure of it).
long long committedBytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return -1;
    return static_cast<long long>(counters.PagefileUsage);
}

// Runs `session` after a warm-up and fails if the process's committed memory grew by more than
// 2 KB a cycle over the cycles.
template <class Session>
void expectFlatMemory(const char* what, Session session) {
    constexpr int kWarmUp = 50, kCycles = 300;
    constexpr long long kMarginPerCycle = 2048;
    for (int i = 0; i < kWarmUp; ++i) ASSERT_EQ(session(), S_OK) << what << ", warm-up " << i;
    const long long before = committedBytes();
    ASSERT_GT(before, 0);
    for (int i = 0; i < kCycles; ++i) ASSERT_EQ(session(), S_OK) << what << ", cycle " << i;
    const long long growth = committedBytes() - before;
    std::printf("%s: committed memory %+lld bytes over %d cycles\n", what, growth, kCycles);
    EXPECT_LE(growth, kMarginPerCycle * kCycles) << what;
}

using DllFunction = HRESULT(STDAPICALLTYPE*)();
using GetClassObjectFunction = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);

template <class F>
F exported(HMODULE module, const char* name) {
    return module ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

// The component's own answer whether it may be unloaded: no object of its own alive, no lock.
HRESULT canUnloadNow() {
    auto f = exported<DllFunction>(GetModuleHandleW(kDll), "DllCanUnloadNow");
    return f ? f() : E_UNEXPECTED;
}

// A load that hands out no class factory, as a registration tool or a reader of the resources
// makes it: the module is unloaded again.
HRESULT loadWithoutUse() {
    HMODULE m = LoadLibraryW(kDll);
    if (!m) return HRESULT_FROM_WIN32(GetLastError());
    HRESULT hr = exported<DllFunction>(m, "DllCanUnloadNow") ? S_OK : E_NOTIMPL;
    FreeLibrary(m);
    if (SUCCEEDED(hr) && GetModuleHandleW(kDll)) hr = E_UNEXPECTED;  // not unloaded
    return hr;
}

// A late-bound read of ManufacturerName, which goes through the host library's type description.
HRESULT readManufacturerName(IDispatch* disp) {
    const DISPID manufacturerName = 0x68030008;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    VARIANT value;
    VariantInit(&value);
    HRESULT hr = disp->Invoke(manufacturerName, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &value,
                              nullptr, nullptr);
    VariantClear(&value);
    return hr;
}

// A host's whole session with the component: both classes created through COM, a property read
// late-bound, one attribute request, everything released; then the platform is asked to unload
// what is unused.
HRESULT hostSession() {
    HRESULT hr = S_OK;
    {
        ComPtr<IDispatch> info;
        hr = CoCreateInstance(kClsidKernelInformation, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                              reinterpret_cast<void**>(info.GetAddressOf()));
        if (SUCCEEDED(hr)) hr = readManufacturerName(info.Get());
        HostSetup host = HostSetup::create();
        if (SUCCEEDED(hr)) hr = host.status;
        if (SUCCEEDED(hr)) {
            Held<VarAttrsObj> attrs = makeVarAttrs(L"units_code");
            hr = host.compute(L"units_code", *attrs);
        }
    }
    trace().clear();
    CoFreeUnusedLibrariesEx(0, 0);
    // Something of the component still alive?
    if (SUCCEEDED(hr) && GetModuleHandleW(kDll) && canUnloadNow() != S_OK) hr = S_FALSE;
    return hr;
}

// The runtime linked into the component keeps state that no unload frees (an exception area,
// thread records, a storage slot of the process): a load without use gives its part back, and
// once used the module stays loaded, so that a host's further sessions cost nothing.
TEST(Unload, LoadingUsingAndUnloadingAgainAndAgainKeepsNoMemory) {
    ASSERT_EQ(GetModuleHandleW(kDll), nullptr) << "this test runs first in a program that has not used the component";
    expectFlatMemory("loads without use", loadWithoutUse);
    expectFlatMemory("host sessions", hostSession);
    EXPECT_TRUE(GetModuleHandleW(kDll)) << "stays loaded once used";
}

// A client in the multithreaded apartment, through COM: the class factory alone, or both classes
// with a property read and an attribute request; everything released.
struct ClientRun {
    bool objects;
    HRESULT status = E_FAIL;
};

DWORD WINAPI multithreadedClient(void* parameter) {
    ClientRun& run = *static_cast<ClientRun*>(parameter);
    HRESULT& hr = run.status;
    hr = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(hr)) return 0;
    if (!run.objects) {
        ComPtr<IClassFactory> factory;
        hr = CoGetClassObject(kClsidKernelInformation, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                              reinterpret_cast<void**>(factory.GetAddressOf()));
    } else {
        ComPtr<IKernelInformation> info;
        ComPtr<IDDDataModel> model;
        ComPtr<IKeyedCollection> attrs;
        BSTR name = nullptr;
        hr = CoCreateInstance(kClsidKernelInformation, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IKernelInformation),
                              reinterpret_cast<void**>(info.GetAddressOf()));
        if (SUCCEEDED(hr)) hr = info->get_ManufacturerName(&name);
        SysFreeString(name);
        if (SUCCEEDED(hr))
            hr = CoCreateInstance(kClsidDDDataModel, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IDDDataModel),
                                  reinterpret_cast<void**>(model.GetAddressOf()));
        if (SUCCEEDED(hr)) hr = model->GetCompilerAttrs(attrs.GetAddressOf());
    }
    CoUninitialize();
    return 0;
}

// The module's own class factory, straight from the export.
ComPtr<IClassFactory> directFactory(const CLSID& clsid) {
    ComPtr<IClassFactory> factory;
    if (auto getClassObject = exported<GetClassObjectFunction>(GetModuleHandleW(kDll), "DllGetClassObject"))
        getClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(factory.GetAddressOf()));
    return factory;
}

// The same use straight through the module's own factory in the multithreaded apartment, with a
// lock of the server taken and given back.
DWORD WINAPI multithreadedDirectClient(void* parameter) {
    HRESULT& hr = *static_cast<HRESULT*>(parameter);
    hr = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(hr)) return 0;
    {
        ComPtr<IClassFactory> factory = directFactory(kClsidKernelInformation);
        ComPtr<IKernelInformation> info;
        BSTR name = nullptr;
        hr = factory ? factory->LockServer(TRUE) : E_UNEXPECTED;
        if (SUCCEEDED(hr))
            hr = factory->CreateInstance(nullptr, __uuidof(IKernelInformation),
                                         reinterpret_cast<void**>(info.GetAddressOf()));
        if (SUCCEEDED(hr)) hr = info->get_ManufacturerName(&name);
        SysFreeString(name);
        if (factory && SUCCEEDED(hr)) hr = factory->LockServer(FALSE);
    }
    CoUninitialize();
    return 0;
}

// Runs `client` on a thread of its own; this thread's apartment serves calls while it waits.
HRESULT runOnThread(LPTHREAD_START_ROUTINE client, void* parameter) {
    HANDLE thread = CreateThread(nullptr, 0, client, parameter, 0, nullptr);
    if (!thread) return HRESULT_FROM_WIN32(GetLastError());
    DWORD index = 0;
    HRESULT hr = CoWaitForMultipleHandles(0, INFINITE, 1, &thread, &index);
    CloseHandle(thread);
    return hr;
}

// The component's counts of objects and locks come back to zero after a client in the
// multithreaded apartment that uses its factory directly. Through COM, the classes being
// apartment-threaded, the platform fetches the class factory in an apartment of its own and hands
// the client a proxy; Wine keeps that factory for the rest of the process, so that the answer
// stays S_FALSE there, even after a client that only fetched the factory and released it. That
// count is an object's, not a lock's: unlocks, which would end any lock, leave it; and the one
// object of the component that such a client made alive is the factory the platform holds.
TEST(Unload, CountsComeBackToZeroAfterAMultithreadedClient) {
    ASSERT_TRUE(LoadLibraryW(kDll));  // kept loaded for this test, whatever ran before
    ASSERT_EQ(canUnloadNow(), S_OK);
    HRESULT direct = E_FAIL;
    ASSERT_EQ(runOnThread(multithreadedDirectClient, &direct), S_OK);
    EXPECT_EQ(direct, S_OK);
    EXPECT_EQ(canUnloadNow(), S_OK) << "the component's own counts, without the platform's apartments";

    // Through COM the client's calls succeed; what the platform keeps is reported, not checked.
    for (bool objects : {false, true}) {
        ClientRun run{objects};
        ASSERT_EQ(runOnThread(multithreadedClient, &run), S_OK);
        EXPECT_EQ(run.status, S_OK) << (objects ? "objects" : "factory only");
        const HRESULT answer = canUnloadNow();
        if (ComPtr<IClassFactory> factory = directFactory(kClsidKernelInformation)) {
            factory->LockServer(FALSE);
            factory->LockServer(FALSE);
        }
        std::printf("after a multithreaded client through COM (%s): DllCanUnloadNow 0x%08lx, after two unlocks "
                    "0x%08lx\n",
                    objects ? "objects" : "factory only", static_cast<unsigned long>(answer),
                    static_cast<unsigned long>(canUnloadNow()));
    }
}

}  // namespace
