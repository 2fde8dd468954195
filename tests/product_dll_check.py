#!/usr/bin/env python3
"""Checks the component as shipped (the 32-bit DLL) without running it: file format, sections,
exports, imports, resources and the type library it carries, read from the file itself (a reader
in a process of another pointer width may show its own sizes).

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


def read_typelib(data):
    """The fields of a type library file ("MSFT" format) that the check needs."""
    header = struct.unpack_from("<21i", data, 0)
    (magic1, _, posguid, _, lcid2, varflags, version, flags, count, helpstring, _, helpcontext, _, _,
     name_offset, helpfile, _, _, _, _, _) = header
    pos = 21 * 4 + (4 if varflags & 0x100 else 0) + 4 * count
    segments = [struct.unpack_from("<ii", data, pos + 16 * i) for i in range(15)]
    seg = dict(zip(["typeinfo", "impinfo", "impfiles", "reftab", "guidhash", "guid", "namehash", "name",
                    "string", "typdesc", "arraydesc", "custdata", "cdguids"], segments))

    def name_at(offset):
        at = seg["name"][0] + offset
        length = struct.unpack_from("<i", data, at + 8)[0] & 0xFF
        return data[at + 12:at + 12 + length].decode("latin-1")

    def guid_at(offset):
        return str(uuid.UUID(bytes_le=data[seg["guid"][0] + offset:seg["guid"][0] + offset + 16])).upper()

    lib = {"magic": data[:4], "syskind": varflags & 0xF, "lcid": lcid2,
           "version": (version & 0xFFFF, version >> 16), "flags": flags,
           "guid": guid_at(posguid), "name": name_at(name_offset),
           "helpstring": helpstring, "helpcontext": helpcontext, "helpfile": helpfile, "types": [],
           "imports": []}
    for i in range(count):
        at = seg["typeinfo"][0] + 0x64 * i
        kind = struct.unpack_from("<i", data, at)[0] & 0xF
        cfuncs = struct.unpack_from("<i", data, at + 24)[0] & 0xFFFF
        guid_offset, type_flags, type_name, type_version = struct.unpack_from("<iiii", data, at + 44)
        impls, vtable = struct.unpack_from("<hh", data, at + 76)
        lib["types"].append({"name": name_at(type_name), "kind": kind, "guid": guid_at(guid_offset),
                             "flags": type_flags, "version": (type_version & 0xFFFF, type_version >> 16),
                             "functions": cfuncs, "impls": impls, "vtable": vtable})
    at, end = seg["impfiles"][0], seg["impfiles"][0] + seg["impfiles"][1]
    while seg["impfiles"][0] >= 0 and at < end:
        guid_offset, lcid, version, size = struct.unpack_from("<iiih", data, at)
        length = (size & 0xFFFF) >> 2
        name = data[at + 14:at + 14 + length].decode("latin-1")
        lib["imports"].append({"name": name, "guid": guid_at(guid_offset), "lcid": lcid,
                               "version": (version & 0xFFFF, version >> 16)})
        at = (at + 14 + length + 3) & ~3
    return lib


def check_typelib(data):
    """The component's type library: two empty dual interfaces and two creatable classes, for
    32-bit Windows, importing stdole2.tlb 2.0 and the host's ZRKHartComps.dll 0.22."""
    lib = read_typelib(data)
    expect(lib["magic"] == b"MSFT", "type library format")
    expect(lib["syskind"] == 1, f"type library written for 32-bit Windows (syskind {lib['syskind']})")
    expect((lib["name"], lib["guid"], lib["version"], lib["lcid"]) ==
           ("ZRKQWLV90537402", "AF26E398-79B9-47A9-AA4E-5B284339D5D4", (1, 0), 0),
           f"library name, identifier, version 1.0, neutral: {lib['name']} {lib['guid']} {lib['version']}")
    expect((lib["flags"], lib["helpstring"], lib["helpfile"]) == (0, -1, -1), "no library flags, help string or file")
    interface = {"kind": 4, "flags": 0x11D0, "version": (1, 0), "functions": 0, "impls": 1, "vtable": 28}
    creatable = {"kind": 5, "flags": 0x2, "version": (1, 0), "functions": 0, "impls": 2, "vtable": 0}
    expected = [
        dict(interface, name="_KernelInformation", guid="D098752F-DB50-4719-9F88-0AA55416A627"),
        dict(creatable, name="KernelInformation", guid="3899AE38-D078-4E59-8DC9-508B63B989C5"),
        dict(interface, name="_DDDataModel", guid="66909A18-181B-48F2-9910-D1B41005A040"),
        dict(creatable, name="DDDataModel", guid="750EAF73-0437-4CBA-B7B6-0C5CCF6AE867"),
    ]
    got = lib["types"]
    expect(len(got) == len(expected), f"four type descriptions: {len(got)}")
    for want, have in zip(expected, got):
        wrong = {k: (hex(have[k]) if k == "flags" else have[k]) for k in want if have[k] != want[k]}
        expect(not wrong, f"type {want['name']}: {wrong}")
    imports = [(i["name"], i["guid"], i["version"]) for i in lib["imports"]]
    expect(imports == [("stdole2.tlb", "00020430-0000-0000-C000-000000000046", (2, 0)),
                       ("ZRKHartComps.dll", "5E86A626-92F9-11D4-80F3-00E0291221F9", (0, 22))],
           f"imported libraries: {imports}")


def main(dll_path, tlb_path):
    pe = pefile.PE(dll_path)
    expect(pe.FILE_HEADER.Machine == 0x14C, "machine is i386")
    expect(pe.OPTIONAL_HEADER.Magic == 0x10B, "PE32 (32-bit) image")
    expect(pe.FILE_HEADER.Characteristics & 0x2000, "image is a DLL")
    sections = [s.Name.rstrip(b"\0").decode() for s in pe.sections]
    expect(not [n for n in sections if n.startswith("/") or n.startswith(".debug")],
           f"no debug sections: {sections}")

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
    check_typelib(tlb)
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
