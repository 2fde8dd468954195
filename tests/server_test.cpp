// The component as an in-process server: class factories, interfaces, unloading, registration,
// type library and resources, and the identification object, reached the way a host reaches them.

#include <gtest/gtest.h>
#include <windows.h>
#include <olectl.h>
#include <oleauto.h>
#include <wrl/client.h>

#include <ZRKHartComps.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using Microsoft::WRL::ComPtr;

namespace {

// Loaded by bare name, so the loader's normal search order finds it; the type library, resource
// and version tests also open it by this name.
const wchar_t kDll[] = L"ZRKQWLV90537402.dll";

// The identifiers a host knows the component by, as the README ("For host developers") gives them,
// and the host's component library as its IDL (host/ZRKHartComps.idl) declares it.
const wchar_t kKernelInformationText[] = L"{3899AE38-D078-4E59-8DC9-508B63B989C5}";
const wchar_t kKernelInformationDefaultText[] = L"{D098752F-DB50-4719-9F88-0AA55416A627}";
const wchar_t kDDDataModelText[] = L"{750EAF73-0437-4CBA-B7B6-0C5CCF6AE867}";
const wchar_t kDDDataModelDefaultText[] = L"{66909A18-181B-48F2-9910-D1B41005A040}";
// The component's own type library, which the registration and type library tests expect at
// version 1.0.
const wchar_t kLibIdText[] = L"{AF26E398-79B9-47A9-AA4E-5B284339D5D4}";
// The host's component library, always looked up at version 0.22 with the neutral locale by the
// late-bound tests.
const wchar_t kHostCompsLibIdText[] = L"{5E86A626-92F9-11D4-80F3-00E0291221F9}";
const WORD kHostCompsMajor = 0;
const WORD kHostCompsMinor = 22;

// Turns the braced text form into a GUID. The status of IIDFromString is not checked, and the
// result starts as GUID_NULL.
GUID guidOf(const wchar_t* text) {
    GUID guid = GUID_NULL;
    IIDFromString(text, &guid);
    return guid;
}
// Gives the braced upper-case form that StringFromGUID2 writes. That form is 38 characters plus
// the terminator, so 40 is enough, and it compares equal to the constants above by text.
std::wstring textOf(const GUID& guid) {
    wchar_t text[40] = {};
    StringFromGUID2(guid, text, 40);
    return text;
}

// These namespace-scope constants are set by dynamic initialisation, before any test runs.
const GUID kClsidKernelInformation = guidOf(kKernelInformationText);
const GUID kIidKernelInformationDefault = guidOf(kKernelInformationDefaultText);
const GUID kClsidDDDataModel = guidOf(kDDDataModelText);
const GUID kIidDDDataModelDefault = guidOf(kDDDataModelDefaultText);
const GUID kLibId = guidOf(kLibIdText);
const GUID kHostCompsLibId = guidOf(kHostCompsLibIdText);

// Owns a BSTR that a call fills through &s and frees it on scope exit. str() keeps embedded nulls
// by using SysStringLen, and it reports a null BSTR as "<null>" so that a null result and an empty
// one stay distinguishable in failure messages.
struct Bstr {
    BSTR s = nullptr;
    ~Bstr() { SysFreeString(s); }
    std::wstring str() const { return s ? std::wstring(s, SysStringLen(s)) : L"<null>"; }
};

// Creates an in-process object and asks for T through __uuidof, so T must carry a declared uuid.
// On failure the returned pointer is null, and the status is written only if the caller asked for
// it.
template <class T>
ComPtr<T> createAs(const CLSID& clsid, HRESULT* status = nullptr) {
    ComPtr<T> p;
    HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(T),
                                  reinterpret_cast<void**>(p.GetAddressOf()));
    if (status) *status = hr;
    return p;
}

// Reads a REG_SZ value under HKEY_CLASSES_ROOT; a null value name reads the key's default value.
// Every failure, including a missing key, another value type or text longer than the
// 1024-character buffer, comes back as the one marker "<missing>".
std::wstring registryText(const std::wstring& key, const wchar_t* value) {
    wchar_t data[1024] = {};
    DWORD size = sizeof data;
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), value, RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS)
        return L"<missing>";
    return data;
}

using DllFunction = HRESULT(STDAPICALLTYPE*)();
using GetClassObjectFunction = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);

// The handle is taken in the member initialiser and may be null, which is why each test asserts
// it. When COM has already loaded the module, this adds a reference rather than a second copy, and
// the destructor drops only that reference.
struct Module {
    HMODULE handle = LoadLibraryW(kDll);
    ~Module() {
        if (handle) FreeLibrary(handle);
    }
    template <class F>
    F get(const char* name) const {
        // FARPROC passes through void* to reach the requested function type. A missing export
        // gives a null pointer.
        return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(handle, name)));
    }
    // E_NOTIMPL stands for a missing export, so it cannot be mistaken for the module's own
    // S_FALSE.
    HRESULT canUnload() const {
        auto f = get<DllFunction>("DllCanUnloadNow");
        return f ? f() : E_NOTIMPL;
    }
    // The class factory straight from the export; null if it gives none.
    ComPtr<IClassFactory> factory(const CLSID& clsid) const {
        // The export's status is not checked; the null pointer left on failure is the signal.
        ComPtr<IClassFactory> f;
        if (auto getClassObject = get<GetClassObjectFunction>("DllGetClassObject"))
            getClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(f.GetAddressOf()));
        return f;
    }
};

// --- classes, interfaces and unloading ---------------------------------------------------------

TEST(Server, CreatesBothClassesAndRefusesOthers) {
    HRESULT hr = E_FAIL;
    EXPECT_TRUE(createAs<IKernelInformation>(kClsidKernelInformation, &hr));
    EXPECT_EQ(hr, S_OK);
    EXPECT_TRUE(createAs<IDDDataModel>(kClsidDDDataModel, &hr));
    EXPECT_EQ(hr, S_OK);

    Module m;
    ASSERT_TRUE(m.handle);
    auto getClassObject = m.get<GetClassObjectFunction>("DllGetClassObject");
    ASSERT_TRUE(getClassObject);
    // Preset to a non-null value, so the check below proves the export clears the out pointer when
    // it refuses.
    void* out = reinterpret_cast<void*>(1);
    // An interface identifier in place of a class identifier: only the two class identifiers may
    // yield a factory.
    EXPECT_EQ(getClassObject(kIidDDDataModelDefault, IID_IClassFactory, &out), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(out, nullptr);
}

TEST(Server, ExportsTheFourFunctionsByOrdinal) {
    Module m;
    ASSERT_TRUE(m.handle);
    // Ordinals 1 to 4 must map, in this order, to these names, and each ordinal must resolve to
    // the same address as its name.
    const char* names[] = {"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer"};
    for (int ordinal = 1; ordinal <= 4; ++ordinal) {
        FARPROC byOrdinal = GetProcAddress(m.handle, MAKEINTRESOURCEA(ordinal));
        EXPECT_TRUE(byOrdinal);
        EXPECT_EQ(byOrdinal, GetProcAddress(m.handle, names[ordinal - 1])) << names[ordinal - 1];
    }
}

TEST(Server, AnswersQueryInterfaceForItsOwnInterfacesOnly) {
    struct Case {
        CLSID clsid;
        // other is the interface of the other class, which this object must refuse.
        IID defaultIid, own, other;
    } cases[] = {
        {kClsidKernelInformation, kIidKernelInformationDefault, __uuidof(IKernelInformation),
         __uuidof(IDDDataModel)},
        {kClsidDDDataModel, kIidDDDataModelDefault, __uuidof(IDDDataModel), __uuidof(IKernelInformation)},
    };
    for (const auto& c : cases) {
        ComPtr<IUnknown> unknown = createAs<IUnknown>(c.clsid);
        ASSERT_TRUE(unknown);
        // COM identity rule: whichever of these interfaces is reached, asking it for IUnknown must
        // give back exactly the pointer the object was created as.
        for (const IID& iid : {IID_IUnknown, IID_IDispatch, c.defaultIid, c.own}) {
            ComPtr<IUnknown> p, back;
            ASSERT_EQ(unknown->QueryInterface(iid, reinterpret_cast<void**>(p.GetAddressOf())), S_OK);
            ASSERT_EQ(p->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(back.GetAddressOf())), S_OK);
            EXPECT_EQ(back.Get(), unknown.Get()) << "identity";
        }
        // The non-null preset shows that a refusal clears the out pointer.
        void* out = reinterpret_cast<void*>(1);
        EXPECT_EQ(unknown->QueryInterface(c.other, &out), E_NOINTERFACE);
        EXPECT_EQ(out, nullptr);
        // The object is not its own class factory.
        EXPECT_EQ(unknown->QueryInterface(IID_IClassFactory, &out), E_NOINTERFACE);
        EXPECT_EQ(unknown->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
    }
}

TEST(Server, MayUnloadOnlyWithoutObjectsAndLocks) {
    Module m;
    ASSERT_TRUE(m.handle);
    // Only this test's own objects count here: every other test has released its objects.
    CoFreeUnusedLibrariesEx(0, 0);
    EXPECT_EQ(m.canUnload(), S_OK);

    // An outstanding class factory counts by itself: the module must not unload while only a
    // factory is held.
    ComPtr<IClassFactory> factory = m.factory(kClsidDDDataModel);
    ASSERT_TRUE(factory);
    EXPECT_EQ(m.canUnload(), S_FALSE);
    ComPtr<IDDDataModel> model;
    ASSERT_EQ(factory->CreateInstance(nullptr, __uuidof(IDDDataModel), reinterpret_cast<void**>(model.GetAddressOf())),
              S_OK);
    void* aggregated = reinterpret_cast<void*>(1);
    // Aggregation is refused, and the out pointer is cleared.
    EXPECT_EQ(factory->CreateInstance(model.Get(), IID_IUnknown, &aggregated), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(aggregated, nullptr);
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    factory.Reset();
    model.Reset();
    // With the factory and the model released, only the server lock keeps the module busy.
    EXPECT_EQ(m.canUnload(), S_FALSE) << "locked";
    // The unlock goes through a new factory, so the lock count belongs to the module, not to the
    // factory object that took it.
    ComPtr<IClassFactory> again = m.factory(kClsidDDDataModel);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->LockServer(FALSE), S_OK);
    again.Reset();
    EXPECT_EQ(m.canUnload(), S_OK);
}

// An unlock without a lock does not unlock a later lock.
TEST(Server, AnUnbalancedUnlockLeavesTheNextLockHolding) {
    Module m;
    ASSERT_TRUE(m.handle);
    ComPtr<IClassFactory> factory = m.factory(kClsidKernelInformation);
    ASSERT_TRUE(factory);
    // Trace: the count starts at 0, and both unlocks leave it at 0 rather than -2. The lock then
    // makes it 1, so after the factory is released the module still reports busy, and one unlock
    // brings it back to 0.
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    factory.Reset();
    EXPECT_EQ(m.canUnload(), S_FALSE) << "locked once, after two unlocks too many";
    factory = m.factory(kClsidKernelInformation);
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    factory.Reset();
    EXPECT_EQ(m.canUnload(), S_OK);
}

// --- registration ------------------------------------------------------------------------------

TEST(Server, RegistersClassesAndLibraryAndRemovesThem) {
    Module m;
    ASSERT_TRUE(m.handle);
    wchar_t path[MAX_PATH] = {};
    // The InprocServer32 default value must equal this loaded path exactly, text for text.
    GetModuleFileNameW(m.handle, path, MAX_PATH);
    auto registerServer = m.get<DllFunction>("DllRegisterServer");
    auto unregisterServer = m.get<DllFunction>("DllUnregisterServer");

    // Unregistering first makes the absence checks hold whatever state earlier runs left behind.
    ASSERT_EQ(unregisterServer(), S_OK);
    const std::wstring kernelKey = std::wstring(L"CLSID\\") + kKernelInformationText;
    const std::wstring modelKey = std::wstring(L"CLSID\\") + kDDDataModelText;
    EXPECT_EQ(registryText(kernelKey + L"\\InprocServer32", nullptr), L"<missing>");
    ComPtr<ITypeLib> lib;
    EXPECT_TRUE(FAILED(LoadRegTypeLib(kLibId, 1, 0, 0, lib.GetAddressOf())));
    HRESULT created = E_FAIL;
    // Creation now fails at COM's lookup, before any component code runs.
    createAs<IDDDataModel>(kClsidDDDataModel, &created);
    EXPECT_EQ(created, REGDB_E_CLASSNOTREG);
    // Unregistering with nothing registered still succeeds.
    EXPECT_EQ(unregisterServer(), S_OK) << "unregistering twice";

    // The test ends registered, so later tests that create objects through CoCreateInstance find
    // the classes.
    ASSERT_EQ(registerServer(), S_OK);
    for (const auto& key : {kernelKey, modelKey}) {
        EXPECT_EQ(registryText(key + L"\\InprocServer32", nullptr), path);
        EXPECT_EQ(registryText(key + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
        EXPECT_EQ(registryText(key + L"\\TypeLib", nullptr), kLibIdText);
    }
    EXPECT_EQ(LoadRegTypeLib(kLibId, 1, 0, 0, lib.GetAddressOf()), S_OK);
    EXPECT_TRUE(createAs<IDDDataModel>(kClsidDDDataModel));
}

// --- type library --------------------------------------------------------------------------------

TEST(Server, TypeLibraryDescribesTwoClassesWithEmptyDefaultInterfaces) {
    ComPtr<ITypeLib> lib;
    // REGKIND_NONE reads the library embedded in the module without touching the registry.
    ASSERT_EQ(LoadTypeLibEx(kDll, REGKIND_NONE, lib.GetAddressOf()), S_OK);
    TLIBATTR* la = nullptr;
    ASSERT_EQ(lib->GetLibAttr(&la), S_OK);
    EXPECT_EQ(textOf(la->guid), kLibIdText);
    EXPECT_EQ(la->wMajorVerNum, 1);
    EXPECT_EQ(la->wMinorVerNum, 0);
    EXPECT_EQ(la->lcid, 0u);
    lib->ReleaseTLibAttr(la);
    // Four descriptions: a dispatch interface and a creatable class for each of the two
    // components, in the order of the table below.
    ASSERT_EQ(lib->GetTypeInfoCount(), 4u);

    struct Expected {
        const wchar_t* name;
        TYPEKIND kind;
        const wchar_t* guid;
    } expected[] = {
        {L"_KernelInformation", TKIND_DISPATCH, kKernelInformationDefaultText},
        {L"KernelInformation", TKIND_COCLASS, kKernelInformationText},
        {L"_DDDataModel", TKIND_DISPATCH, kDDDataModelDefaultText},
        {L"DDDataModel", TKIND_COCLASS, kDDDataModelText},
    };
    // Indexed by i / 2: class entries 1 and 3 map to 0 and 1, the kernel information interface and
    // the data model interface.
    const IID hostInterfaces[] = {__uuidof(IKernelInformation), __uuidof(IDDDataModel)};
    for (UINT i = 0; i < 4; ++i) {
        ComPtr<ITypeInfo> info;
        ASSERT_EQ(lib->GetTypeInfo(i, info.GetAddressOf()), S_OK);
        BSTR name = nullptr;
        info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
        EXPECT_STREQ(name, expected[i].name);
        SysFreeString(name);
        TYPEATTR* ta = nullptr;
        ASSERT_EQ(info->GetTypeAttr(&ta), S_OK);
        EXPECT_EQ(ta->typekind, expected[i].kind) << i;
        EXPECT_EQ(textOf(ta->guid), expected[i].guid) << i;
        EXPECT_EQ(ta->wMajorVerNum, 1);
        if (ta->typekind == TKIND_DISPATCH) {
            // The dispatch half lists only what IUnknown and IDispatch bring; the interface half
            // has no function of its own.
            EXPECT_EQ(ta->cFuncs, 7);
            HREFTYPE half = 0;
            // On a dual dispatch interface, index -1 gives the interface (table) half of the same
            // description.
            ASSERT_EQ(info->GetRefTypeOfImplType(-1, &half), S_OK);
            ComPtr<ITypeInfo> vtable;
            ASSERT_EQ(info->GetRefTypeInfo(half, vtable.GetAddressOf()), S_OK);
            TYPEATTR* va = nullptr;
            ASSERT_EQ(vtable->GetTypeAttr(&va), S_OK);
            EXPECT_EQ(va->typekind, TKIND_INTERFACE);
            EXPECT_EQ(va->cFuncs, 0);
            vtable->ReleaseTypeAttr(va);
            const WORD flags = TYPEFLAG_FDUAL | TYPEFLAG_FHIDDEN | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FDISPATCHABLE;
            // A mask test: these four flags must be set, and others may be too.
            EXPECT_EQ(ta->wTypeFlags & flags, flags);
        } else {
            // Exact comparison: no flag other than creatable may be set.
            EXPECT_EQ(ta->wTypeFlags, TYPEFLAG_FCANCREATE) << "creatable only";
            ASSERT_EQ(ta->cImplTypes, 2);
            INT implFlags = 0;
            // Implemented interface 0 must be the default one; the call's status is not checked,
            // so a failure leaves implFlags at 0 and the check fails.
            info->GetImplTypeFlags(0, &implFlags);
            EXPECT_TRUE(implFlags & IMPLTYPEFLAG_FDEFAULT);
            // The second implemented interface is the host's, resolved through its library.
            HREFTYPE ref = 0;
            ASSERT_EQ(info->GetRefTypeOfImplType(1, &ref), S_OK);
            ComPtr<ITypeInfo> host;
            ASSERT_EQ(info->GetRefTypeInfo(ref, host.GetAddressOf()), S_OK);
            TYPEATTR* ha = nullptr;
            ASSERT_EQ(host->GetTypeAttr(&ha), S_OK);
            // The reference resolves only if the host library can be found, so this also needs
            // that library to be available.
            EXPECT_TRUE(IsEqualGUID(ha->guid, hostInterfaces[i / 2]));
            host->ReleaseTypeAttr(ha);
        }
        info->ReleaseTypeAttr(ta);
    }
}

// --- resources -----------------------------------------------------------------------------------

TEST(Server, CarriesItsResources) {
    // Mapped as data only: the module's code does not run, and the handle serves resource lookups
    // alone.
    HMODULE m = LoadLibraryExW(kDll, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(m);
    struct IidResource {
        const wchar_t* type;
        const wchar_t* iid;
    } iids[] = {{L"_IID_DDDATAMODEL", kDDDataModelDefaultText},
                {L"_IID_KERNELINFORMATION", kKernelInformationDefaultText}};
    for (const auto& r : iids) {
        // Both resources are typed by name, numbered 1 and language neutral.
        HRSRC res = FindResourceExW(m, r.type, MAKEINTRESOURCEW(1), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
        ASSERT_TRUE(res) << r.type;
        // The layout checked below: a four-byte header tested byte by byte, then the 16-byte GUID
        // at offset 4, giving 20 bytes in all.
        ASSERT_EQ(SizeofResource(m, res), 20u);
        const BYTE* bytes = static_cast<const BYTE*>(LockResource(LoadResource(m, res)));
        EXPECT_EQ(bytes[0], 0x10);
        EXPECT_EQ(bytes[1] | bytes[2] | bytes[3], 0);
        GUID iid;
        memcpy(&iid, bytes + 4, 16);
        EXPECT_EQ(textOf(iid), r.iid) << r.type;
    }
    EXPECT_TRUE(FindResourceExW(m, L"TYPELIB", MAKEINTRESOURCEW(1), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)));

    // Icon groups: 100 with one 32x32 16-colour image, 101 with a 32x32 and a 16x16 one.
    struct GroupEntry {
        BYTE width, height, colours, reserved;
        WORD planes, bits;
        DWORD size;
        WORD id;
    };
    struct Group {
        int id;
        std::vector<GroupEntry> entries;
    } groups[] = {{100, {{32, 32, 16, 0, 1, 4, 744, 1}}},
                  {101, {{32, 32, 16, 0, 1, 4, 744, 2}, {16, 16, 16, 0, 1, 4, 296, 3}}}};
    for (const auto& g : groups) {
        HRSRC res = FindResourceExW(m, RT_GROUP_ICON, MAKEINTRESOURCEW(g.id), MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
        ASSERT_TRUE(res) << g.id;
        const BYTE* dir = static_cast<const BYTE*>(LockResource(LoadResource(m, res)));
        // The icon directory keeps its entry count at byte offset 4, after two WORD fields, and
        // 14-byte entries follow from offset 6.
        WORD count = *reinterpret_cast<const WORD*>(dir + 4);
        ASSERT_EQ(count, g.entries.size());
        for (WORD i = 0; i < count; ++i) {
            // Entry i starts at 6 + 14 * i; for group 101 the second entry starts at byte 20.
            const BYTE* e = dir + 6 + 14 * i;
            const auto& x = g.entries[i];
            EXPECT_EQ(e[0], x.width);
            EXPECT_EQ(e[1], x.height);
            EXPECT_EQ(e[2], x.colours);
            EXPECT_EQ(*reinterpret_cast<const WORD*>(e + 4), x.planes);
            EXPECT_EQ(*reinterpret_cast<const WORD*>(e + 6), x.bits);
            EXPECT_EQ(*reinterpret_cast<const DWORD*>(e + 8), x.size);
            EXPECT_EQ(*reinterpret_cast<const WORD*>(e + 12), x.id);
            // Each entry's id must name an icon image of exactly the size that the entry records.
            HRSRC image = FindResourceW(m, MAKEINTRESOURCEW(x.id), RT_ICON);
            ASSERT_TRUE(image);
            EXPECT_EQ(SizeofResource(m, image), x.size);
        }
    }

    wchar_t text[32] = {};
    // LoadStringW returns the character count without the terminator, so 7 for this text.
    EXPECT_EQ(LoadStringW(m, 1000, text, 32), 7);
    EXPECT_STREQ(text, L"QWLVART");
    FreeLibrary(m);
}

TEST(Server, VersionBlockHasTheFixedPartAndStrings) {
    wchar_t path[MAX_PATH] = {};
    // The module is loaded only to learn its full path; the version information is then read from
    // the file itself.
    HMODULE m = LoadLibraryW(kDll);
    ASSERT_TRUE(m);
    GetModuleFileNameW(m, path, MAX_PATH);
    FreeLibrary(m);
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeW(path, &handle);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, block.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT len = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &len));
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(4, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(3, 124));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(4, 1));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(124, 0));
    EXPECT_EQ(fixed->dwFileFlagsMask, 0u);
    EXPECT_EQ(fixed->dwFileFlags, 0u);
    EXPECT_EQ(fixed->dwFileOS, 4u);
    EXPECT_EQ(fixed->dwFileType, 2u);
    EXPECT_EQ(fixed->dwFileSubtype, 0u);
    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &len));
    // Language 0x0409 and code page 1200 (hexadecimal 04B0) together form the "040904B0" key used
    // in the string queries below.
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 1200);
    const std::pair<const wchar_t*, const wchar_t*> strings[] = {
        {L"CompanyName", L"Castrel"},
        {L"ProductName", L"X52 V07.01"},
        {L"FileVersion", L"1.04.0124"},
        {L"ProductVersion", L"1.4.124.3"},
        {L"InternalName", L"ZRKQWLV90537402"},
        {L"OriginalFilename", L"ZRKQWLV90537402.dll"},
        {L"OLESelfRegister", L""},
    };
    for (const auto& [key, value] : strings) {
        wchar_t* text = nullptr;
        std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + key;
        ASSERT_TRUE(VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&text), &len)) << key;
        EXPECT_STREQ(text, value) << key;
    }
}

// --- identification -----------------------------------------------------------------------------

class Identification : public testing::Test {
protected:
    // A new object for each test, created in the member initialiser; it may be null, so every test
    // asserts it first.
    ComPtr<IKernelInformation> info = createAs<IKernelInformation>(kClsidKernelInformation);
};

TEST_F(Identification, AnswersItsConstants) {
    ASSERT_TRUE(info);
    using Getter = HRESULT (STDMETHODCALLTYPE IKernelInformation::*)(BSTR*);
    const std::pair<Getter, const wchar_t*> cases[] = {
        {&IKernelInformation::get_ManufacturerName, L"BREVOLANT"},
        {&IKernelInformation::get_DeviceName, L"X52 V07.01"},
        {&IKernelInformation::get_DeviceDescription, L"Temperature"},
        {&IKernelInformation::get_ExternalHelpFile, L""},
        {&IKernelInformation::get_ServerName, L"ZRKQWLV90537402.dll"},
        {&IKernelInformation::get_GetLocalVersion, L" 1.4.124.3"},
    };
    for (const auto& [getter, value] : cases) {
        Bstr s;
        EXPECT_EQ((info.Get()->*getter)(&s.s), S_OK);
        // Even properties whose value is the empty text must return an allocated string, never a
        // null BSTR.
        ASSERT_TRUE(s.s) << "never the null string: " << testing::PrintToString(std::wstring(value));
        EXPECT_EQ(s.str(), value);
    }
}

TEST_F(Identification, StandardMenuEntriesByMenuId) {
    ASSERT_TRUE(info);
    // Ids 1 to 11 answer with text, where 7 to 11 give an allocated empty string. Every other id,
    // including 0, negatives, 12 and both LONG extremes, still returns S_OK but with a null BSTR.
    const std::pair<LONG, const wchar_t*> cases[] = {
        {1, L"upload_variables"}, {2, L"upload_variables"}, {3, L"root_menu"},
        {4, L"__ZRK__process_variables"}, {5, L"__ZRK__process_variables"}, {6, L"__ZRK__status_display"},
        {7, L""}, {8, L""}, {9, L""}, {10, L""}, {11, L""},
        {0, nullptr}, {-1, nullptr}, {12, nullptr}, {0x7FFFFFFF, nullptr}, {LONG(0x80000000), nullptr},
    };
    for (const auto& [id, value] : cases) {
        Bstr s;
        EXPECT_EQ(info->get_StdMenuEntry(id, &s.s), S_OK);
        if (!value) {
            EXPECT_EQ(s.s, nullptr) << id;
        } else {
            ASSERT_TRUE(s.s) << id;
            EXPECT_EQ(s.str(), value) << id;
        }
    }
    // The extended entries always come back null for these indices, in range or not.
    for (LONG index : {0, 1, -5, 99}) {
        Bstr s;
        EXPECT_EQ(info->get_ExtMenuEntry(index, &s.s), S_OK);
        EXPECT_EQ(s.s, nullptr);
    }
}

TEST_F(Identification, ExtendedMenuDescriptionTouchesNothing) {
    ASSERT_TRUE(info);
    // Preset values that the call must leave unchanged: app stays 42, name keeps its own string
    // and description stays null.
    LONG app = 42;
    BSTR name = SysAllocString(L"n");
    BSTR description = nullptr;
    EXPECT_EQ(info->GetExtMenuDescription(7, &app, &name, &description), S_OK);
    EXPECT_EQ(app, 42);
    EXPECT_STREQ(name, L"n");
    EXPECT_EQ(description, nullptr);
    // The call did not replace name, so the test still owns and frees its original string.
    SysFreeString(name);
}

TEST_F(Identification, ServerPathIsTheFolderOfTheComponentFile) {
    ASSERT_TRUE(info);
    Bstr folder;
    ASSERT_EQ(info->get_ServerPath(&folder.s), S_OK);
    // Found without a new load because the fixture's object creation already brought the module
    // into the process.
    HMODULE m = GetModuleHandleW(kDll);
    ASSERT_TRUE(m);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(m, path, MAX_PATH);
    std::wstring expected(path);
    // The path is cut at the last backslash, with no trailing separator: a module at C:\a\b.dll
    // gives C:\a.
    expected.resize(expected.find_last_of(L'\\'));
    EXPECT_EQ(folder.str(), expected);
}

TEST_F(Identification, IconsAreNewPicturesOfTheIconGroups) {
    ASSERT_TRUE(info);
    ComPtr<IPictureDisp> first, second, manufacturer;
    ASSERT_EQ(info->get_DeviceIcon(first.GetAddressOf()), S_OK);
    ASSERT_EQ(info->get_DeviceIcon(second.GetAddressOf()), S_OK);
    ASSERT_EQ(info->get_ManufacturerIcon(manufacturer.GetAddressOf()), S_OK);
    // Each call builds a new picture object instead of handing out a shared one.
    EXPECT_NE(first.Get(), second.Get());
    for (auto* p : {first.Get(), second.Get(), manufacturer.Get()}) {
        ComPtr<IPicture> picture;
        ASSERT_EQ(p->QueryInterface(IID_IPicture, reinterpret_cast<void**>(picture.GetAddressOf())), S_OK);
        SHORT type = 0;
        picture->get_Type(&type);
        EXPECT_EQ(type, PICTYPE_ICON);
        OLE_HANDLE handle = 0;
        picture->get_Handle(&handle);
        EXPECT_NE(handle, 0u);
    }
}

TEST_F(Identification, NullResultPointersFailWithoutCrashing) {
    ASSERT_TRUE(info);
    EXPECT_EQ(info->get_DeviceName(nullptr), E_POINTER);
    EXPECT_EQ(info->get_StdMenuEntry(1, nullptr), E_POINTER);
    EXPECT_EQ(info->get_DeviceIcon(nullptr), E_POINTER);
    EXPECT_EQ(info->get_ServerPath(nullptr), E_POINTER);
}

// Every operation through IDispatch reaches the same answer as through the table.
TEST_F(Identification, DispatchCallsReachTheSameOperations) {
    ASSERT_TRUE(info);
    ComPtr<IDispatch> disp;
    ASSERT_EQ(info.As(&disp), S_OK);
    struct Case {
        const wchar_t* name;
        DISPID id;
        // The value -100 means no argument: the parameters then carry a null array and a count of
        // 0.
        LONG argument;  // -100: none
        const wchar_t* expected;
    } cases[] = {
        {L"ManufacturerName", 0x68030008, -100, L"BREVOLANT"},
        {L"DeviceName", 0x68030006, -100, L"X52 V07.01"},
        {L"DeviceDescription", 0x68030005, -100, L"Temperature"},
        {L"ExternalHelpFile", 0x68030004, -100, L""},
        {L"StdMenuEntry", 0x68030003, 3, L"root_menu"},
        {L"ServerName", 0x68030000, -100, L"ZRKQWLV90537402.dll"},
        {L"GetLocalVersion", 0x6803000B, -100, L" 1.4.124.3"},
    };
    for (const auto& c : cases) {
        DISPID id = 0;
        LPOLESTR name = const_cast<LPOLESTR>(c.name);
        ASSERT_EQ(disp->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), S_OK) << c.name;
        EXPECT_EQ(id, c.id) << c.name;
        VARIANT arg;
        VariantInit(&arg);
        arg.vt = VT_I4;
        arg.lVal = c.argument;
        // The field order is the argument array, the named-argument ids, the argument count and
        // the named-argument count.
        DISPPARAMS params{c.argument == -100 ? nullptr : &arg, nullptr, c.argument == -100 ? 0u : 1u, 0};
        VARIANT result;
        VariantInit(&result);
        ASSERT_EQ(disp->Invoke(c.id, IID_NULL, 0, DISPATCH_PROPERTYGET, &params, &result, nullptr, nullptr), S_OK)
            << c.name;
        ASSERT_EQ(result.vt, VT_BSTR);
        EXPECT_STREQ(result.bstrVal, c.expected);
        VariantClear(&result);
    }
    VARIANT result;
    VariantInit(&result);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    // An id invoked directly without a name lookup; only the kind of its result is checked.
    ASSERT_EQ(disp->Invoke(0x68030007, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr), S_OK);
    EXPECT_EQ(result.vt, VT_DISPATCH);
    VariantClear(&result);
    // An id the object does not know must be reported as not found, not as a general failure.
    EXPECT_EQ(disp->Invoke(0x12345, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
}

// --- late-bound clients --------------------------------------------------------------------------

ULONG referencesOf(IUnknown* p) {
    // The value Release returns, which these objects report as their reference count, equals the
    // count before this pair of calls.
    p->AddRef();
    return p->Release();
}

// One read of a property by its name, as a script host makes it: the id, then the call.
HRESULT readByName(IDispatch* disp, const wchar_t* member, std::wstring* text = nullptr) {
    LPOLESTR names[] = {const_cast<LPOLESTR>(member)};
    DISPID id = DISPID_UNKNOWN;
    // Stops at the first failing step and returns its status. The text is written only on success,
    // and a result that is not a BSTR is marked rather than read.
    HRESULT hr = disp->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr)) return hr;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    VARIANT value;
    VariantInit(&value);
    hr = disp->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr);
    if (SUCCEEDED(hr) && text)
        *text = value.vt == VT_BSTR ? std::wstring(value.bstrVal, SysStringLen(value.bstrVal)) : L"<not a text>";
    // Frees any BSTR or interface held in the result.
    VariantClear(&value);
    return hr;
}

// The three objects a host reaches late-bound, each with a member it answers.
struct DispatchTarget {
    const char* what;
    ComPtr<IDispatch> disp;
    const wchar_t* member;
};

// The order is fixed, with kernel information at 0, the data model at 1 and the collection at 2,
// because later tests index into it. Any entry's pointer may be null if creation or the collection
// lookup failed, so callers assert it.
std::vector<DispatchTarget> dispatchTargets() {
    std::vector<DispatchTarget> targets;
    targets.push_back({"KernelInformation", createAs<IDispatch>(kClsidKernelInformation), L"ManufacturerName"});
    ComPtr<IDDDataModel> model = createAs<IDDDataModel>(kClsidDDDataModel);
    ComPtr<IDispatch> modelDisp, collection;
    ComPtr<IKeyedCollection> attrs;
    if (model) {
        model.As(&modelDisp);
        // The collection comes through the data model's table call and is then reached through its
        // own dispatch interface.
        if (SUCCEEDED(model->GetCompilerAttrs(attrs.GetAddressOf())) && attrs) attrs.As(&collection);
    }
    targets.push_back({"DDDataModel", modelDisp, L"GetCompilerAttrs"});
    targets.push_back({"keyed collection", collection, L"Count"});
    return targets;
}

// A host that hands the dispatch entry points null arrays or a foreign interface gets a failure
// status; nothing is written, called or held, and the object goes on answering.
TEST(LateBound, MisuseOfTheDispatchEntryPointsFailsCleanly) {
    for (const auto& target : dispatchTargets()) {
        SCOPED_TRACE(target.what);
        IDispatch* disp = target.disp.Get();
        ASSERT_TRUE(disp);
        LPOLESTR names[] = {const_cast<LPOLESTR>(target.member)};
        DISPID member = DISPID_UNKNOWN;
        ASSERT_EQ(disp->GetIDsOfNames(IID_NULL, names, 1, 0, &member), S_OK);
        // Baseline count: no misuse below may leave a reference held or released.
        const ULONG refs = referencesOf(disp);

        VARIANT arg;
        VariantInit(&arg);
        arg.vt = VT_I4;
        arg.lVal = 1;
        DISPID putId = DISPID_PROPERTYPUT;
        DISPPARAMS none{nullptr, nullptr, 0, 0};
        // Each of these parameter blocks claims a count but leaves out the array that the count
        // describes.
        DISPPARAMS argsWithoutArray{nullptr, nullptr, 1, 0};
        DISPPARAMS namedWithoutIds{&arg, nullptr, 1, 1};
        DISPPARAMS namedWithoutArray{nullptr, &putId, 1, 1};
        // A read is asked for as a method or a property get, as script hosts ask.
        const WORD get = DISPATCH_METHOD | DISPATCH_PROPERTYGET;
        struct Case {
            const char* misuse;
            HRESULT expected;
            std::function<HRESULT(DISPID*, VARIANT*, UINT*)> call;
        } cases[] = {
            {"no name array", E_INVALIDARG, [&](DISPID* ids, VARIANT*, UINT*) {
                 return disp->GetIDsOfNames(IID_NULL, nullptr, 1, 0, ids); }},
            {"no id array", E_INVALIDARG, [&](DISPID*, VARIANT*, UINT*) {
                 return disp->GetIDsOfNames(IID_NULL, names, 1, 0, nullptr); }},
            {"ids of another interface", DISP_E_UNKNOWNINTERFACE, [&](DISPID* ids, VARIANT*, UINT*) {
                 return disp->GetIDsOfNames(IID_IDispatch, names, 1, 0, ids); }},
            {"no parameters", E_INVALIDARG, [&](DISPID*, VARIANT* result, UINT* argErr) {
                 return disp->Invoke(member, IID_NULL, 0, get, nullptr, result, nullptr, argErr); }},
            {"arguments without their array", E_INVALIDARG, [&](DISPID*, VARIANT* result, UINT* argErr) {
                 return disp->Invoke(member, IID_NULL, 0, get, &argsWithoutArray, result, nullptr, argErr); }},
            {"named arguments without their ids", E_INVALIDARG, [&](DISPID*, VARIANT* result, UINT* argErr) {
                 return disp->Invoke(member, IID_NULL, 0, DISPATCH_PROPERTYPUT, &namedWithoutIds, result, nullptr,
                                     argErr); }},
            {"named arguments without the argument array", E_INVALIDARG, [&](DISPID*, VARIANT* result, UINT* argErr) {
                 return disp->Invoke(member, IID_NULL, 0, DISPATCH_PROPERTYPUT, &namedWithoutArray, result, nullptr,
                                     argErr); }},
            {"call of another interface", DISP_E_UNKNOWNINTERFACE, [&](DISPID*, VARIANT* result, UINT* argErr) {
                 return disp->Invoke(member, IID_IDispatch, 0, get, &none, result, nullptr, argErr); }},
            {"no count", E_POINTER, [&](DISPID*, VARIANT*, UINT*) { return disp->GetTypeInfoCount(nullptr); }},
            {"no type description slot", E_POINTER, [&](DISPID*, VARIANT*, UINT*) {
                 return disp->GetTypeInfo(0, 0, nullptr); }},
        };
        for (const auto& c : cases) {
            // Sentinel values: after each failing call these must be unchanged, showing that no
            // output was written.
            DISPID ids[1] = {4242};
            VARIANT result;
            VariantInit(&result);
            result.vt = VT_I4;
            result.lVal = 77;
            UINT argErr = 99;
            EXPECT_EQ(c.call(ids, &result, &argErr), c.expected) << c.misuse;
            EXPECT_EQ(ids[0], 4242) << c.misuse;
            EXPECT_TRUE(result.vt == VT_I4 && result.lVal == 77) << c.misuse;
            EXPECT_EQ(argErr, 99u) << c.misuse;
            EXPECT_EQ(referencesOf(disp), refs) << c.misuse;
        }
        // After all the misuse, the same name still maps to the same id.
        DISPID again = DISPID_UNKNOWN;
        EXPECT_EQ(disp->GetIDsOfNames(IID_NULL, names, 1, 0, &again), S_OK);
        EXPECT_EQ(again, member);
    }
}

// The host library's type description is loaded on first use and kept while the module is loaded,
// also without objects; it goes when the module answers that it may be unloaded. GetTypeInfo hands
// out a reference of the caller's own.
TEST(LateBound, TypeDescriptionIsKeptUntilTheModuleMayUnload) {
    Module m;
    ASSERT_TRUE(m.handle);
    ComPtr<ITypeLib> lib;
    // The test holds its own reference to the host library so that its reference count can be
    // watched.
    ASSERT_EQ(LoadRegTypeLib(kHostCompsLibId, kHostCompsMajor, kHostCompsMinor, LOCALE_NEUTRAL,
                             lib.GetAddressOf()), S_OK);
    ASSERT_EQ(m.canUnload(), S_OK) << "every other test has released its objects";
    // The count while only the test holds the library.
    const ULONG unkept = referencesOf(lib.Get());
    {
        ComPtr<IDispatch> ki = createAs<IDispatch>(kClsidKernelInformation);
        ASSERT_TRUE(ki);
        std::wstring name;
        ASSERT_EQ(readByName(ki.Get(), L"ManufacturerName", &name), S_OK);
        EXPECT_EQ(name, L"BREVOLANT");
        ComPtr<ITypeInfo> first, second;
        ASSERT_EQ(ki->GetTypeInfo(0, 0, first.GetAddressOf()), S_OK);
        ASSERT_EQ(ki->GetTypeInfo(0, 0, second.GetAddressOf()), S_OK);
        // Repeated GetTypeInfo calls return the one cached description, not a new load.
        EXPECT_EQ(first.Get(), second.Get()) << "one description, loaded once";
        const ULONG handedOut = referencesOf(first.Get());
        second.Reset();
        // Releasing one of the two handed-out pointers drops the count by exactly one.
        EXPECT_EQ(referencesOf(first.Get()), handedOut - 1) << "each GetTypeInfo gives its own reference";
        first.Reset();
        ASSERT_EQ(readByName(ki.Get(), L"DeviceName", &name), S_OK);
        EXPECT_EQ(name, L"X52 V07.01");
    }
    // With every object gone, the module still keeps the library.
    EXPECT_GT(referencesOf(lib.Get()), unkept) << "kept without objects while the module is loaded";
    // The order matters: asking whether the module may unload is also what releases the kept
    // library, so this call must come between the two count checks.
    EXPECT_EQ(m.canUnload(), S_OK);
    EXPECT_EQ(referencesOf(lib.Get()), unkept) << "released when the module may unload";
}

// While the host's component library is not registered, every dispatch call of the interfaces it
// describes fails with the status that names the cause; the keyed collection, described by the
// other library, goes on answering. A failed load is not kept: once the library is back, the next
// call finds it.
TEST(LateBound, AMissingHostLibraryFailsWithLibNotRegisteredAndIsTriedAgainOnTheNextCall) {
    Module m;
    ASSERT_TRUE(m.handle);
    // Besides checking that no objects remain, this call drops any library kept from earlier
    // tests, so the first dispatch call below must load afresh.
    ASSERT_EQ(m.canUnload(), S_OK) << "nothing kept from earlier tests";
    Bstr registered;
    ASSERT_EQ(QueryPathOfRegTypeLib(kHostCompsLibId, kHostCompsMajor, kHostCompsMinor, LOCALE_NEUTRAL,
                                    &registered.s), S_OK);
    const std::wstring path = registered.str();
    ComPtr<ITypeLib> lib;
    // Loaded from the file without registering, so the same library can be registered again later.
    ASSERT_EQ(LoadTypeLibEx(path.c_str(), REGKIND_NONE, lib.GetAddressOf()), S_OK);
    // Created before the library is unregistered; the collection lookup in dispatchTargets goes
    // through the table interface, not dispatch.
    const auto targets = dispatchTargets();
    for (const auto& target : targets) ASSERT_TRUE(target.disp) << target.what;
    IDispatch* ki = targets[0].disp.Get();
    // The registration is removed for the system kind matching this process's pointer size.
    ASSERT_EQ(UnRegisterTypeLib(kHostCompsLibId, kHostCompsMajor, kHostCompsMinor, LOCALE_NEUTRAL,
                                sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32), S_OK);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    const DISPID manufacturerName = 0x68030008;
    ComPtr<ITypeInfo> description;
    struct Case {
        const char* call;
        HRESULT expected, status;
    } cases[] = {
        {"KernelInformation by name", TYPE_E_LIBNOTREGISTERED, readByName(ki, L"ManufacturerName")},
        {"KernelInformation by id", TYPE_E_LIBNOTREGISTERED,
         ki->Invoke(manufacturerName, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, nullptr, nullptr, nullptr)},
        {"KernelInformation type description", TYPE_E_LIBNOTREGISTERED,
         ki->GetTypeInfo(0, 0, description.GetAddressOf())},
        {"DDDataModel by name", TYPE_E_LIBNOTREGISTERED, readByName(targets[1].disp.Get(), targets[1].member)},
        {"keyed collection by name", S_OK, readByName(targets[2].disp.Get(), targets[2].member)},
    };
    // The library goes back before any check runs, so a failed expectation cannot leave the
    // machine without it.
    ASSERT_EQ(RegisterTypeLib(lib.Get(), const_cast<OLECHAR*>(path.c_str()), nullptr), S_OK);
    for (const auto& c : cases) EXPECT_EQ(c.status, c.expected) << c.call;
    // The failed GetTypeInfo left its out pointer null.
    EXPECT_EQ(description.Get(), nullptr);
    std::wstring name;
    // The earlier failure was not cached: the same object now finds the library.
    EXPECT_EQ(readByName(ki, L"ManufacturerName", &name), S_OK);
    EXPECT_EQ(name, L"BREVOLANT");
    LPOLESTR member[] = {const_cast<LPOLESTR>(targets[1].member)};
    DISPID id = DISPID_UNKNOWN;
    EXPECT_EQ(targets[1].disp->GetIDsOfNames(IID_NULL, member, 1, 0, &id), S_OK);
}

// Apartments on several threads, each with its own object, load and read at the same time.
TEST(LateBound, ApartmentsOnSeveralThreadsReadAtOnce) {
    Module m;
    ASSERT_TRUE(m.handle);
    ASSERT_EQ(m.canUnload(), S_OK) << "nothing kept: the threads race to load";
    // Four threads of 300 reads each: every one of the 1200 reads must succeed with the expected
    // text.
    constexpr int kThreads = 4, kReads = 300;
    std::atomic<int> ready{0};
    std::atomic<long> good{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            // Each thread enters its own single-threaded apartment.
            if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return;
            {
                ComPtr<IDispatch> ki = createAs<IDispatch>(kClsidKernelInformation);
                // A spin barrier: no thread reads until all have created their objects, so the
                // first loads of the description happen at about the same time.
                ++ready;
                while (ready.load() < kThreads) Sleep(0);
                // If creation failed, the thread makes no reads, and the total falls short of the
                // expected count.
                for (int i = 0; ki && i < kReads; ++i) {
                    std::wstring name;
                    if (readByName(ki.Get(), L"ManufacturerName", &name) == S_OK && name == L"BREVOLANT") ++good;
                }
            }
            // The object is released in the inner scope before the apartment is left.
            CoUninitialize();
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(good.load(), kThreads * kReads);
    // Once the threads are done, nothing remains that keeps the module busy.
    EXPECT_EQ(m.canUnload(), S_OK);
}

}  // namespace
