#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
"""linkmap.py MAP [MAP]: what a linked program is made of, from the GNU linker's map file
(-Wl,-Map=MAP): the bytes of the input sections that reached the program, summed by the archive
(or object file) they came from, largest first; sections the linker dropped are not counted, nor
.bss, which takes no room in the file. Given a second map, the same for both side by side.

As a module, LinkMap reads a map once for all that is asked of it: the archive members and object
files the link took (what the release's notices and bills of materials name) and those sizes."""
import os
import re
import sys
from collections import Counter

# "/path/libQt6Core.a(qstring.cpp.obj)" at the start of a line of the map's first part, which lists
# the archive members the link took and why.
MEMBER = re.compile(r"^(\S+\.a)\(([^)]+)\)")
# " .text   0x0000000140001000   0x1c4 /path/lib/libQt6Gui.a(qimage.cpp.obj)": a section name may
# stand alone on its line, with its address, size and file on the next.
SECTION = re.compile(r"^ (\.[\w.$~-]+)?\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S.*)$")
SECTION_ALONE = re.compile(r"^ (\.[\w.$~-]+)$")


def origin(path):
    """The archive or object file an input section came from, without its folder."""
    archive = re.match(r"^(.*?\.a)\((.*)\)$", path)
    name = archive.group(1) if archive else path
    return name.rsplit("/", 1)[-1]


class LinkMap:
    """The archive members and objects a link took, and the bytes each archive or object gave."""

    def __init__(self, path):
        self.path = path
        self.members = set()  # (archive path, member name)
        self.objects = set()  # object files given to the linker
        self.sizes = Counter()  # archive or object file name -> bytes of its sections kept
        part = "members"
        section = None
        with open(path, encoding="utf-8", errors="replace") as lines:
            for line in lines:
                line = line.rstrip("\n")
                if line.startswith(("Discarded input sections", "Memory Configuration")):
                    part = "rest"
                elif line.startswith("Linker script and memory map"):
                    part = "memory map"
                if part == "members":
                    match = MEMBER.match(line)
                    if match:
                        self.members.add((match.group(1), match.group(2)))
                loaded = re.match(r"^LOAD (\S+\.(?:o|obj))$", line.strip())
                if loaded:
                    self.objects.add(loaded.group(1))
                if part == "memory map":
                    section = self._count(line, section)

    def _count(self, line, section):
        """Adds an input section's bytes; returns the name of a section whose figures follow."""
        alone = SECTION_ALONE.match(line)
        if alone:
            return alone.group(1)
        match = SECTION.match(line)
        if not match:
            return section
        name = match.group(1) or section
        if name is not None and not name.startswith((".bss", ".debug", ".tbss")):
            self.sizes[origin(match.group(3))] += int(match.group(2), 16)
        return None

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
