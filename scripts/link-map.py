#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
"""link-map.py MAP [MAP]: what a linked program is made of, from the GNU linker's map file
(-Wl,-Map=MAP): the bytes of the input sections that reached the program, summed by the archive
(or object file) they came from, largest first; sections the linker dropped are not counted, nor
.bss, which takes no room in the file. Given a second map, the same for both side by side."""
import re
import sys
from collections import Counter

# " .text   0x0000000140001000   0x1c4 /path/lib/libQt6Gui.a(qimage.cpp.obj)": a section name may
# stand alone on its line, with its address, size and file on the next.
SECTION = re.compile(r"^ (\.[\w.$~-]+)?\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S.*)$")


def origin(path):
    archive = re.match(r"^(.*?\.a)\((.*)\)$", path)
    name = archive.group(1) if archive else path
    return name.rsplit("/", 1)[-1]


def sizes(map_path):
    totals = Counter()
    in_memory_map = False
    section = None
    with open(map_path, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if line.startswith("Linker script and memory map"):
                in_memory_map = True
                continue
            if not in_memory_map:
                continue
            alone = re.match(r"^ (\.[\w.$~-]+)$", line.rstrip("\n"))
            if alone:
                section = alone.group(1)
                continue
            match = SECTION.match(line.rstrip("\n"))
            if not match:
                continue
            name = match.group(1) or section
            section = None
            if name is None or name.startswith((".bss", ".debug", ".tbss")):
                continue
            totals[origin(match.group(3))] += int(match.group(2), 16)
    return totals


def main():
    maps = sys.argv[1:]
    if not 1 <= len(maps) <= 2:
        sys.exit(__doc__)
    tables = [sizes(path) for path in maps]
    names = sorted(set().union(*tables), key=lambda n: -max(t[n] for t in tables))
    for name in names:
        figures = "".join(f"{t[name] / 1e6:10.3f}" for t in tables)
        print(f"{figures}  {name}")
    print("".join(f"{sum(t.values()) / 1e6:10.3f}" for t in tables) + "  total, MB")


if __name__ == "__main__":
    main()
