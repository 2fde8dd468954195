#pragma once
// Identifiers of the component's own library, classes and default interfaces.

#include <windows.h>
#include <objbase.h>

#include <string>

namespace zrk {

// {AF26E398-79B9-47A9-AA4E-5B284339D5D4}
inline constexpr GUID kLibId = {0xAF26E398, 0x79B9, 0x47A9, {0xAA, 0x4E, 0x5B, 0x28, 0x43, 0x39, 0xD5, 0xD4}};
inline constexpr WORD kLibMajor = 1;
inline constexpr WORD kLibMinor = 0;
inline constexpr wchar_t kLibName[] = L"ZRKQWLV90537402";

// {3899AE38-D078-4E59-8DC9-508B63B989C5}
inline constexpr GUID kClsidKernelInformation = {0x3899AE38, 0xD078, 0x4E59, {0x8D, 0xC9, 0x50, 0x8B, 0x63, 0xB9, 0x89, 0xC5}};
// {D098752F-DB50-4719-9F88-0AA55416A627}
inline constexpr GUID kIidKernelInformationDefault = {0xD098752F, 0xDB50, 0x4719, {0x9F, 0x88, 0x0A, 0xA5, 0x54, 0x16, 0xA6, 0x27}};
// {750EAF73-0437-4CBA-B7B6-0C5CCF6AE867}
inline constexpr GUID kClsidDDDataModel = {0x750EAF73, 0x0437, 0x4CBA, {0xB7, 0xB6, 0x0C, 0x5C, 0xCF, 0x6A, 0xE8, 0x67}};
// {66909A18-181B-48F2-9910-D1B41005A040}
inline constexpr GUID kIidDDDataModelDefault = {0x66909A18, 0x181B, 0x48F2, {0x99, 0x10, 0xD1, 0xB4, 0x10, 0x05, 0xA0, 0x40}};

// The two classes by name: a class's name is its coclass in the type library and the part of its
// ProgID after the library's name (ZRKQWLV90537402.KernelInformation); its default interface is
// named "_" and the class's name.
struct ComponentClass {
    const wchar_t* name;
    const GUID& clsid;
    const GUID& defaultInterface;
};
inline constexpr ComponentClass kKernelInformationClass = {L"KernelInformation", kClsidKernelInformation,
                                                           kIidKernelInformationDefault};
inline constexpr ComponentClass kDataModelClass = {L"DDDataModel", kClsidDDDataModel, kIidDDDataModelDefault};

// The host's component library, which declares the two interfaces that the classes implement.
// {5E86A626-92F9-11D4-80F3-00E0291221F9}
inline constexpr GUID kHostCompsLibId = {0x5E86A626, 0x92F9, 0x11D4, {0x80, 0xF3, 0x00, 0xE0, 0x29, 0x12, 0x21, 0xF9}};
inline constexpr WORD kHostCompsMajor = 0;
inline constexpr WORD kHostCompsMinor = 22;
// {016E9347-5C94-11D4-80BA-00E0291221F9}
inline constexpr GUID kHostTypesLibId = {0x016E9347, 0x5C94, 0x11D4, {0x80, 0xBA, 0x00, 0xE0, 0x29, 0x12, 0x21, 0xF9}};
inline constexpr WORD kHostTypesMajor = 0;
inline constexpr WORD kHostTypesMinor = 19;

// The platform's keyed collection interface.
// {A4C46780-499F-101B-BB78-00AA00383CBB}
inline constexpr GUID kIidKeyedCollection = {0xA4C46780, 0x499F, 0x101B, {0xBB, 0x78, 0x00, 0xAA, 0x00, 0x38, 0x3C, 0xBB}};

// A GUID in the registry's form, {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.
inline std::wstring guidText(const GUID& guid) {
    wchar_t text[40] = {};
    StringFromGUID2(guid, text, 40);
    return text;
}

}  // namespace zrk
