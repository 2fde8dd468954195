// The component's life in a host process: loaded, used and unloaded over and over, it leaves
// nothing behind; its counts of objects and locks come back to zero after a client of its factory
// in the multithreaded apartment, and such a client reaches it through COM too.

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

// What the process holds: the bytes of the heap blocks in use, over every heap of the process (to
// the byte: a lost block shows at once, whatever the heap had free), and the committed private
// memory in whole pages (PagefileUsage: Wine fills in no other figure of it), which also shows what
// is lost outside the heaps; and the lowest free thread-local storage slot of the process, which
// moves up when a slot is taken and never given back (a process has about a thousand).
struct Memory {
    long long heapBytes = 0;
    long long committedBytes = 0;
    DWORD freeSlot = 0;
};

DWORD lowestFreeSlot() {
    const DWORD slot = TlsAlloc();
    if (slot != TLS_OUT_OF_INDEXES) TlsFree(slot);
    return slot;
}

Memory heldMemory() {
    Memory held;
    HANDLE heaps[256];
    const DWORD count = GetProcessHeaps(256, heaps);
    for (DWORD i = 0; i < count && i < 256; ++i) {
        if (!HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) held.heapBytes += entry.cbData;
        HeapUnlock(heaps[i]);
    }
    PROCESS_MEMORY_COUNTERS counters{};
    held.committedBytes =
        GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) ? counters.PagefileUsage : -1;
    held.freeSlot = lowestFreeSlot();
    return held;
}

// What one cycle of a session adds, measured between two late cycle counts: after kWarmUp cycles
// (the one-time state of the runtime and the platform), the growth over the next kMeasured cycles,
// per cycle.
constexpr int kWarmUp = 100, kMeasured = 300;

struct Growth {
    double heapBytes = 0;
    double committedBytes = 0;
    long long slots = 0;  // over all measured cycles
};

template <class Session>
void growthPerCycle(const char* what, Session session, Growth* growth) {
    for (int i = 0; i < kWarmUp; ++i) ASSERT_EQ(session(), S_OK) << what << ", warm-up " << i;
    const Memory first = heldMemory();
    ASSERT_GT(first.committedBytes, 0);
    for (int i = 0; i < kMeasured; ++i) ASSERT_EQ(session(), S_OK) << what << ", cycle " << kWarmUp + i;
    const Memory last = heldMemory();
    growth->heapBytes = static_cast<double>(last.heapBytes - first.heapBytes) / kMeasured;
    growth->committedBytes = static_cast<double>(last.committedBytes - first.committedBytes) / kMeasured;
    growth->slots = static_cast<long long>(last.freeSlot) - first.freeSlot;
}

// Fails if a cycle of `session` adds to the heap blocks in use more than 32 bytes beyond what a
// cycle of `control`, the same work without the component, adds (what the platform and the test
// host keep): a loss of 256 bytes a cycle fails it by far. The committed memory, which grows in
// whole pages or in steps of 64 KB as a heap takes more, may grow by 1 KB a cycle more: a loss
// outside the heaps that reaches that fails too. No cycle may keep a thread-local storage slot.
template <class Session, class Control>
void expectFlatMemory(const char* what, Session session, Control control) {
    constexpr double kHeapLimit = 32, kCommittedLimit = 1024;
    Growth with, without;
    ASSERT_NO_FATAL_FAILURE(growthPerCycle(what, control, &without));
    ASSERT_NO_FATAL_FAILURE(growthPerCycle(what, session, &with));
    std::printf("%s, cycles %d to %d: heap blocks %+.1f bytes a cycle (%+.1f without the component), "
                "committed %+.1f (%+.1f), storage slots kept %lld (%lld)\n",
                what, kWarmUp, kWarmUp + kMeasured, with.heapBytes, without.heapBytes, with.committedBytes,
                without.committedBytes, with.slots, without.slots);
    EXPECT_LE(with.heapBytes - without.heapBytes, kHeapLimit) << what;
    EXPECT_LE(with.committedBytes - without.committedBytes, kCommittedLimit) << what;
    EXPECT_EQ(with.slots, without.slots) << what << ": thread-local storage slots kept";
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

// The same load without the component's code: the file mapped as data and let go.
HRESULT loadAsData() {
    HMODULE m = LoadLibraryExW(kDll, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!m) return HRESULT_FROM_WIN32(GetLastError());
    FreeLibrary(m);
    return S_OK;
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

// The host's side of a session alone: its objects made and released, one of its classes created
// through COM and read late-bound, the trace cleared, the platform asked to unload what is unused.
HRESULT hostSideOfASession() {
    HRESULT hr = S_OK;
    {
        ComPtr<IDispatch> ref;
        hr = CoCreateInstance(CLSID_ItemRef, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                              reinterpret_cast<void**>(ref.GetAddressOf()));
        UINT count = 0;
        if (SUCCEEDED(hr)) hr = ref->GetTypeInfoCount(&count);
        Held<ComponentModelObj> model = makeComponentModel();
        Held<KernelObj> kernel = makeKernel();
        Held<ItemRefListObj> commands = makeItemRefList(), relations = makeItemRefList();
        Held<VarAttrsObj> attrs = makeVarAttrs(L"units_code");
    }
    trace().clear();
    CoFreeUnusedLibrariesEx(0, 0);
    return hr;
}

// The runtime linked into the component keeps state that no unload frees (an exception area,
// thread records, a storage slot of the process): a load without use gives its part back, and
// once used the module stays loaded, so that a host's further sessions cost nothing.
TEST(Unload, LoadingUsingAndUnloadingAgainAndAgainKeepsNoMemory) {
    ASSERT_EQ(GetModuleHandleW(kDll), nullptr) << "this test runs first in a program that has not used the component";
    expectFlatMemory("loads without use", loadWithoutUse, loadAsData);
    expectFlatMemory("host sessions", hostSession, hostSideOfASession);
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
// multithreaded apartment that uses its factory directly, a lock taken and given back included.
TEST(Unload, CountsComeBackToZeroAfterAMultithreadedClientOfTheModulesFactory) {
    ASSERT_TRUE(LoadLibraryW(kDll));  // kept loaded for this test, whatever ran before
    ASSERT_EQ(canUnloadNow(), S_OK);
    HRESULT direct = E_FAIL;
    ASSERT_EQ(runOnThread(multithreadedDirectClient, &direct), S_OK);
    EXPECT_EQ(direct, S_OK);
    EXPECT_EQ(canUnloadNow(), S_OK) << "the component's own counts, without the platform's apartments";
}

// A client in the multithreaded apartment reaches the classes through COM: the class factory
// alone, or both classes with a property read and an attribute request. The classes being
// apartment-threaded, the platform fetches the class factory in an apartment of its own and hands
// the client a proxy; Wine keeps that factory for the rest of the process, so that the module's
// answer whether it may be unloaded depends on the platform here and is not asserted.
TEST(Unload, AMultithreadedClientReachesTheClassesThroughCOM) {
    for (bool objects : {false, true}) {
        ClientRun run{objects};
        ASSERT_EQ(runOnThread(multithreadedClient, &run), S_OK);
        EXPECT_EQ(run.status, S_OK) << (objects ? "objects" : "factory only");
    }
}

}  // namespace
