#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
"""linkmap.py MAP [MAP]: what a linked program is made of, from the map file LLVM's linker lld
writes (-Wl,-Map=MAP), for Linux or, in MinGW mode, for Windows: the bytes of the input sections
that reached the program, summed by the archive (or object file) they came from, largest first;
sections the linker dropped are not counted, nor .bss, which takes no room in the file. Given a
second map, the same for both side by side. A Windows program's map is read in the build folder
that linked it, whose build.ninja names the archives of the link.

As a module, LinkMap reads a map once for all that is asked of it: the archive members and object
files the link took (what the release's notices and bills of materials name) and those sizes."""
import os
import re
import shlex
import subprocess
import sys
from collections import Counter

# lld's map is a table with a row for each output section, each input section in it and each
# symbol an input section defines, which the indentation of its last column tells apart:
#              VMA              LMA     Size Align Out     In      Symbol
#             c540             c540      28     4         main.o:(.gcc_except_table.main)
# The map of a Windows program has one address column instead of two:
# Address  Size     Align Out     In      Symbol
# 00001540 00000174    16         main.o:(.text$main)
ROWS = {
    "VMA LMA Size Align Out In Symbol":
        re.compile(r"^ *[0-9a-f]+ +[0-9a-f]+ +([0-9a-f]+) +\d+ (.*)$"),
    "Address Size Align Out In Symbol": re.compile(r"^[0-9a-f]+ +([0-9a-f]+) +\d+ (.*)$"),
}
INPUT_INDENT = " " * 8
SYMBOL_INDENT = " " * 16
# Input sections that take no room in the program file, and those a release program is stripped of.
NOT_COUNTED = (".bss", ".tbss", "COMMON", ".debug", ".symtab", ".strtab", ".shstrtab")
# An ELF map names a member of an archive "/path/libQt6Core.a(qstring.cpp.o)".
MEMBER = re.compile(r"^(.+\.a)\((.+)\)$")
# lld names the code it compiles from bitcode at link time (-flto) "lto.tmp" in an ELF map and
# "zelmora.exe.lto.<input>.o" in a Windows one, which does not say which archive it came from.
LINK_TIME_CODE = re.compile(r"^lto\.tmp$|\.lto\.")


def input_sections(lines):
    """The file, section name and size of each input section of an lld map, and whether the map
    is one of a Windows program."""
    header = " ".join(next(lines, "").split())
    if header not in ROWS:
        raise SystemExit(f"linkmap: not a map of LLVM's linker lld (it starts '{header}')")
    sections = []
    for line in lines:
        row = ROWS[header].match(line.rstrip("\n"))
        if not row or row.group(2).startswith(SYMBOL_INDENT):
            continue
        if row.group(2).startswith(INPUT_INDENT):
            file, _, section = row.group(2).strip().rpartition(":(")
            sections.append((file, section.removesuffix(")"), int(row.group(1), 16)))
    return sections, header.startswith("Address")


def search_library(name, folders, static):
    """The file lld in MinGW mode takes for -lname, looking in folders as it does."""
    patterns = ["lib{}.a", "{}.lib"] if static else [
        "lib{}.dll.a", "{}.dll.a", "lib{}.a", "{}.lib", "lib{}.lib", "{}.a"]
    for folder in folders:
        for pattern in patterns:
            path = os.path.join(folder, pattern.format(name))
            if os.path.isfile(path):
                return path
    raise SystemExit(f"linkmap: no library -l{name} in {folders}")


def windows_link_inputs(map_path):
    """The archives (in the order lld searches them) and the object files of the Windows link that
    wrote map_path, from its command in the build folder's build.ninja: lld in MinGW mode names a
    member of an archive by its own name alone in its map, so that the archives it could have come
    from are found where the linker found them. Objects are named as the link names them, relative
    to the build folder, where Ninja runs it."""
    build = os.path.dirname(os.path.realpath(map_path))
    while not os.path.isfile(os.path.join(build, "build.ninja")):
        if build == "/":
            raise SystemExit(f"linkmap: no build.ninja above {map_path}")
        build = os.path.dirname(build)
    commands = subprocess.run(["ninja", "-C", build, "-t", "commands"], check=True,
                              capture_output=True, text=True).stdout
    wanted = os.path.realpath(map_path)
    for line in filter(lambda line: "-Map=" in line, commands.splitlines()):
        # Ninja's link command is ": && compiler ... && :", other steps may join it with &&.
        command = []
        for word in shlex.split(line) + ["&&"]:
            if word != "&&":
                command.append(word)
                continue
            maps = [word.split("-Map=", 1)[1] for word in command if "-Map=" in word]
            if maps and os.path.realpath(os.path.join(build, maps[0])) == wanted:
                return linker_inputs(command, build)
            command = []
    raise SystemExit(f"linkmap: no link in {build}/build.ninja writes {map_path}")


def linker_inputs(compiler_command, build):
    """The archives and objects the compiler's driver hands to lld (-### prints its command)."""
    printed = subprocess.run(compiler_command + ["-###"], cwd=build, check=True,
                             capture_output=True, text=True).stderr
    words = next(words for words in map(shlex.split, printed.splitlines())
                 if words and os.path.basename(words[0]) == "ld.lld")
    # lld searches every -L folder for every -l, wherever the -L stands.
    folders = [os.path.join(build, word[2:]) for word in words if word.startswith("-L")]
    archives, objects, static = [], set(), False
    for word in words[1:]:
        if word in ("-Bstatic", "-Bdynamic", "--Bstatic", "--Bdynamic", "-static"):
            static = "static" in word
        elif word.startswith("-l"):
            archives.append(search_library(word[2:], folders, static))
        elif word.endswith((".a", ".lib")) and os.path.isfile(os.path.join(build, word)):
            archives.append(os.path.join(build, word))
        elif word.endswith((".o", ".obj", ".res")) and not word.startswith("-"):
            objects.add(word)
    return archives, objects


class Archive:
    """The members of an archive, by the offset of each in it, and the index of the symbols they
    define, read in GNU's format, which LLVM's and GNU's archivers write on Linux."""

    def __init__(self, path):
        self.members = {}  # offset -> name
        self.symbols = {}  # symbol -> offset of the member that defines it
        long_names = b""
        with open(path, "rb") as data:
            if data.read(8) != b"!<arch>\n":
                return
            while len(header := data.read(60)) == 60:
                offset = data.tell() - 60
                name, size = header[:16].decode().rstrip(), int(header[48:58])
                # GNU's index comes first; an archive of Windows objects may hold a second one,
                # of Microsoft's form.
                if name == "/" and offset == 8:
                    self._read_index(data.read(size))
                elif name == "//":
                    long_names = data.read(size)
                elif name.startswith("/") and name[1:].isdigit():
                    start = int(name[1:])
                    long_name = long_names[start:long_names.index(b"\n", start)]
                    self.members[offset] = long_name.decode().rstrip("/")
                elif name not in ("/", "/SYM64/"):
                    self.members[offset] = name.rstrip("/")
                data.seek(offset + 60 + size + size % 2)

    def _read_index(self, index):
        """GNU's index: the count, the offset of each symbol's member, the symbols' names."""
        count = int.from_bytes(index[:4], "big")
        offsets = [int.from_bytes(index[4 + 4 * i:8 + 4 * i], "big") for i in range(count)]
        names = index[4 + 4 * count:].split(b"\0")[:count]
        self.symbols = {name.decode(): offset for name, offset in zip(names, offsets)}

    def defines(self, symbol, member):
        return self.members.get(self.symbols.get(symbol)) == member


class LinkMap:
    """The archive members and objects a link took, and the bytes each archive or object gave."""

    def __init__(self, path, windows_inputs=windows_link_inputs):
        """windows_inputs(path) gives the archives and objects of a Windows link."""
        self.path = path
        self.members = set()  # (archive path, member name)
        self.objects = set()  # object files given to the linker
        self.sizes = Counter()  # archive or object file name -> bytes of its sections kept
        with open(path, encoding="utf-8", errors="replace") as lines:
            sections, windows = input_sections(lines)
        origin = self._windows_origin(windows_inputs(path)) if windows else self._elf_origin
        for file, section, size in sections:
            if LINK_TIME_CODE.search(os.path.basename(file)):
                raise SystemExit(f"linkmap: {path} names {file}, code compiled at link time, "
                                 "whose archives it does not name")
            archive, member = origin(file, section)
            if member:
                self.members.add((archive, member))
            elif archive != "<internal>":  # what the linker makes itself
                self.objects.add(archive)
            if not section.startswith(NOT_COUNTED):
                self.sizes[os.path.basename(archive)] += size

    @staticmethod
    def _elf_origin(file, section):
        member = MEMBER.match(file)
        return (member.group(1), member.group(2)) if member else (file, None)

    @staticmethod
    def _windows_origin(inputs):
        """Where a file a Windows map names comes from: an object given to the linker, or else a
        member of an archive of the link. Where several archives hold a member of that name (Qt's
        libraries each hold a mocs_compilation.cpp.obj), the one whose index has the member define
        the symbol the section is named after (.text$symbol: a section for each function) holds
        it, and otherwise the first of them."""
        paths, objects = inputs
        archives = {path: Archive(path) for path in paths}  # the first of each, in link order
        holders = {}
        for path, archive in archives.items():
            for name in set(archive.members.values()):
                holders.setdefault(name, []).append(path)

        def origin(file, section):
            if file in objects:
                return file, None
            if file not in holders:
                raise SystemExit(f"linkmap: no archive of the link holds {file}")
            symbol = section.partition("$")[2]
            return next((path for path in holders[file] if archives[path].defines(symbol, file)),
                        holders[file][0]), file
        return origin

    def archives(self):
        return {archive for archive, _ in self.members}

    def member_names(self, archive_name=None):
        return {member for archive, member in self.members
                if archive_name is None or os.path.basename(archive) == archive_name}


def main():
    maps = sys.argv[1:]
    if not 1 <= len(maps) <= 2:
        sys.exit(__doc__)
    tables = [LinkMap(path).sizes for path in maps]
    names = sorted(set().union(*tables), key=lambda n: -max(t[n] for t in tables))
    for name in names:
        figures = "".join(f"{t[name] / 1e6:10.3f}" for t in tables)
        print(f"{figures}  {name}")
    print("".join(f"{sum(t.values()) / 1e6:10.3f}" for t in tables) + "  total, MB")


if __name__ == "__main__":
    main()
