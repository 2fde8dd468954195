#!/usr/bin/env python3
"""Checks the component as shipped (the 32-bit DLL) without running it: file format, exports,
imports and resources.

    product_dll_check.py <ZRKQWLV90537402.dll> <32-bit type library it must carry>
"""
import struct
import sys
import uuid

import pefile

failures = []


def expect(condition, what):
    if not condition:
        failures.append(what)


def resources(pe):
    """{(type, id): [(language, bytes)]}, types and ids as int or str."""
    found = {}
    for rtype in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        tname = str(rtype.name) if rtype.name is not None else rtype.id
        for rid in rtype.directory.entries:
            iname = str(rid.name) if rid.name is not None else rid.id
            for lang in rid.directory.entries:
                data = pe.get_data(lang.data.struct.OffsetToData, lang.data.struct.Size)
                found.setdefault((tname, iname), []).append((lang.id, data))
    return found


def main(dll_path, tlb_path):
    pe = pefile.PE(dll_path)
    expect(pe.FILE_HEADER.Machine == 0x14C, "machine is i386")
    expect(pe.OPTIONAL_HEADER.Magic == 0x10B, "PE32 (32-bit) image")
    expect(pe.FILE_HEADER.Characteristics & 0x2000, "image is a DLL")

    exports = pe.DIRECTORY_ENTRY_EXPORT
    expect(pe.get_string_at_rva(exports.struct.Name) == b"ZRKQWLV90537402.dll", "export name")
    expect(exports.struct.Base == 1, "ordinal base 1")
    by_ordinal = {e.ordinal: e.name.decode() if e.name else None for e in exports.symbols}
    expect(by_ordinal == {1: "DllCanUnloadNow", 2: "DllGetClassObject", 3: "DllRegisterServer",
                          4: "DllUnregisterServer"}, f"exports by ordinal: {by_ordinal}")

    system = {"kernel32.dll", "msvcrt.dll", "ole32.dll", "oleaut32.dll", "user32.dll", "advapi32.dll",
              "version.dll", "api-ms-win-crt-runtime-l1-1-0.dll"}
    imported = {i.dll.decode().lower() for i in pe.DIRECTORY_ENTRY_IMPORT}
    expect(imported <= system, f"imports only system libraries: {sorted(imported - system)}")

    res = resources(pe)
    tlb = open(tlb_path, "rb").read()
    expect(res.get(("TYPELIB", 1)) == [(0, tlb)], "TYPELIB 1, neutral, the 32-bit type library")
    expect(tlb[:4] == b"MSFT" and struct.unpack_from("<I", tlb, 20)[0] & 0xF == 1,
           "type library written for 32-bit Windows")
    iids = {
        "_IID_DDDATAMODEL": "66909A18-181B-48F2-9910-D1B41005A040",
        "_IID_KERNELINFORMATION": "D098752F-DB50-4719-9F88-0AA55416A627",
    }
    for name, guid in iids.items():
        expected = struct.pack("<I", 16) + uuid.UUID(guid).bytes_le
        expect(res.get((name, 1)) == [(0, expected)], f"{name} resource")
    groups = {100: [(32, 744, 1)], 101: [(32, 744, 2), (16, 296, 3)]}
    for gid, images in groups.items():
        entries = res.get((14, gid), [])
        expect(len(entries) == 1 and entries[0][0] == 1033, f"icon group {gid} in language 1033")
        if entries:
            data = entries[0][1]
            count = struct.unpack_from("<H", data, 4)[0]
            got = []
            for i in range(count):
                w, h, colours, _, planes, bits, size, iid = struct.unpack_from("<BBBBHHIH", data, 6 + 14 * i)
                expect((w, h, colours, planes, bits) == (w, w, 16, 1, 4), f"icon {iid}: 16 colours, square")
                got.append((w, size, iid))
            expect(got == images, f"icon group {gid}: {got}")
    for iid, size in ((1, 744), (2, 744), (3, 296)):
        entries = res.get((3, iid), [])
        expect(len(entries) == 1 and entries[0][0] == 1033 and len(entries[0][1]) == size, f"icon image {iid}")
    strings = res.get((6, 1000 // 16 + 1), [])
    expect(len(strings) == 1 and strings[0][0] == 1033 and "QWLVART".encode("utf-16-le") in strings[0][1],
           "string 1000")
    version = res.get((16, 1), [])
    expect(len(version) == 1 and version[0][0] == 1033, "version block 1 in language 1033")
    if hasattr(pe, "VS_FIXEDFILEINFO"):
        fixed = pe.VS_FIXEDFILEINFO[0]
        expect((fixed.FileVersionMS, fixed.FileVersionLS) == (0x00010004, 0x007C0003), "file version 1.4.124.3")
        expect((fixed.ProductVersionMS, fixed.ProductVersionLS) == (0x00010004, 0x0000007C),
               "product version 1.4.0.124")
        expect((fixed.FileOS, fixed.FileType) == (4, 2), "32-bit Windows DLL")
    table = {}
    for info in getattr(pe, "FileInfo", [[]])[0]:
        for st in getattr(info, "StringTable", []):
            table[st.LangID] = {k.decode(): v.decode() for k, v in st.entries.items()}
    expect(table.get(b"040904B0") == {
        "CompanyName": "Castrel", "ProductName": "X52 V07.01", "FileVersion": "1.04.0124",
        "ProductVersion": "1.4.124.3", "InternalName": "ZRKQWLV90537402",
        "OriginalFilename": "ZRKQWLV90537402.dll", "OLESelfRegister": ""}, f"version strings: {table}")

    for f in failures:
        print("FAILED:", f)
    print("product DLL:", "ok" if not failures else f"{len(failures)} problem(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
