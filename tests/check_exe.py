#!/usr/bin/env python3
"""Static check of a launcher executable: PE kind, Windows XP versions, imports limited to
the allowed list (no C runtime, no heap), no TLS, and exactly the expected resources.
Exits 1 and lists every violation."""
import argparse
import struct
import sys

MACHINES = {"i386": 0x14C, "amd64": 0x8664}
FORBIDDEN = ("HeapAlloc", "HeapCreate", "HeapReAlloc", "LocalAlloc", "LocalReAlloc", "GlobalAlloc",
             "GlobalReAlloc", "VirtualAlloc", "VirtualAllocEx", "malloc", "calloc", "realloc", "operator new")
RT_ICON, RT_GROUP_ICON = 3, 14


class Pe:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("not an MZ file")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        (self.machine, nsections, _, _, _, optsize, self.characteristics) = struct.unpack_from("<HHIIIHH", data, pe + 4)
        opt = pe + 24
        self.magic = struct.unpack_from("<H", data, opt)[0]
        self.os_version = struct.unpack_from("<HH", data, opt + 40)
        self.subsystem_version = struct.unpack_from("<HH", data, opt + 48)
        self.subsystem = struct.unpack_from("<H", data, opt + 68)[0]
        dirs = opt + (96 if self.magic == 0x10B else 112)
        self.dirs = [struct.unpack_from("<II", data, dirs + 8 * i) for i in range(16)]
        self.sections = []
        sec = opt + optsize
        for i in range(nsections):
            name, vsize, va, rawsize, rawptr = struct.unpack_from("<8sIIII", data, sec + 40 * i)
            self.sections.append((name.rstrip(b"\0").decode(), va, max(vsize, rawsize), rawptr))

    def off(self, rva):
        for _, va, size, raw in self.sections:
            if va <= rva < va + size:
                return rva - va + raw
        raise ValueError("RVA %#x outside every section" % rva)

    def cstr(self, rva):
        o = self.off(rva)
        return self.data[o:self.data.index(b"\0", o)].decode("latin-1")

    def imports(self):
        rva, size = self.dirs[1]
        result = []
        if not rva:
            return result
        o = self.off(rva)
        thunk_size, ordinal_bit = (4, 1 << 31) if self.magic == 0x10B else (8, 1 << 63)
        while True:
            lookup, _, _, name, first = struct.unpack_from("<IIIII", self.data, o)
            if not (lookup or name or first):
                break
            dll = self.cstr(name)
            t = self.off(lookup or first)
            while True:
                value = int.from_bytes(self.data[t:t + thunk_size], "little")
                if not value:
                    break
                if value & ordinal_bit:
                    result.append((dll, "#%d" % (value & 0xFFFF)))
                else:
                    result.append((dll, self.cstr((value & 0x7FFFFFFF) + 2)))
                t += thunk_size
            o += 20
        return result

    def resources(self):
        """(type, id, language, data bytes) for every resource."""
        rva, size = self.dirs[2]
        if not rva:
            return []
        base = self.off(rva)

        def entries(o):
            named, ids = struct.unpack_from("<HH", self.data, o + 12)
            for i in range(named + ids):
                name, target = struct.unpack_from("<II", self.data, o + 16 + 8 * i)
                yield (name if not name & 0x80000000 else "named"), target

        out = []
        for rtype, t1 in entries(base):
            for rid, t2 in entries(base + (t1 & 0x7FFFFFFF)):
                for lang, t3 in entries(base + (t2 & 0x7FFFFFFF)):
                    data_rva, data_size = struct.unpack_from("<II", self.data, base + t3)
                    o = self.off(data_rva)
                    out.append((rtype, rid, lang, self.data[o:o + data_size]))
        return out


def check(path, machine, allowed_path, icons):
    problems = []
    data = open(path, "rb").read()
    pe = Pe(data)
    if pe.machine != MACHINES[machine]:
        problems.append("machine %#x, expected %s" % (pe.machine, machine))
    if machine == "i386" and pe.magic != 0x10B:
        problems.append("not PE32")
    if pe.subsystem != 2:
        problems.append("subsystem %d, expected 2 (GUI)" % pe.subsystem)
    if pe.subsystem_version != (5, 1):
        problems.append("subsystem version %d.%02d, expected 5.01" % pe.subsystem_version)
    if pe.os_version != (5, 1):
        problems.append("OS version %d.%d, expected 5.1" % pe.os_version)
    if pe.dirs[9][0]:
        problems.append("has a TLS directory")

    allowed = set()
    for line in open(allowed_path, encoding="utf-8"):
        line = line.split("#")[0].split()
        if line:
            allowed.add((line[0].upper(), line[1]))
    for dll, func in pe.imports():
        base = dll.upper()[:-4] if dll.upper().endswith(".DLL") else dll.upper()
        if func in FORBIDDEN or any(func.startswith(f) for f in FORBIDDEN):
            problems.append("heap or runtime function imported: %s!%s" % (dll, func))
        elif (base, func) not in allowed:
            problems.append("import not allowed: %s!%s" % (dll, func))

    resources = pe.resources()
    found = sorted((r[0], r[1], r[2]) for r in resources)
    expected = sorted([(RT_ICON, 1, 1033), (RT_ICON, 2, 1033), (RT_ICON, 3, 1033), (RT_GROUP_ICON, 1, 1033)]) if icons else []
    if found != expected:
        problems.append("resources %s, expected %s" % (found, expected))
    elif icons:
        sizes = {}
        for rtype, rid, _, blob in resources:
            if rtype == RT_ICON:
                _, w, h2, _, bits = struct.unpack_from("<IiiHH", blob, 0)
                sizes[rid] = (w, h2 // 2, bits)
            else:
                group = blob
        if sizes != {1: (16, 16, 32), 2: (32, 32, 32), 3: (48, 48, 32)}:
            problems.append("icon images %s, expected 16/32/48 at 32 bits" % sizes)
        reserved, gtype, count = struct.unpack_from("<HHH", group, 0)
        order = [struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i) for i in range(count)]
        if (gtype, count) != (1, 3) or [(e[0], e[1], e[5], e[7]) for e in order] != [(16, 16, 32, 1), (32, 32, 32, 2), (48, 48, 32, 3)]:
            problems.append("icon group directory %s not 16, 32, 48 -> ids 1, 2, 3" % order)
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--machine", choices=MACHINES, required=True)
    parser.add_argument("--allowed", required=True)
    parser.add_argument("--icons", action="store_true", help="expect exactly the four icon resources")
    parser.add_argument("exe")
    args = parser.parse_args()
    problems = check(args.exe, args.machine, args.allowed, args.icons)
    for p in problems:
        print("FAIL:", p)
    if problems:
        return 1
    print("OK:", args.exe)
    return 0


if __name__ == "__main__":
    sys.exit(main())
