#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
"""Prints the notice of what a program that links in its runtime holds of others' work (the
Windows program or the portable Linux one), each part with its licence in full: the parts of the
compiler's and C library's runtime that the link map shows linked in and, for a program linked
against a static Qt, the parts of Qt and the carried catalogue (the face's licence, LICENSE.OFL,
goes beside that notice).

notice.py BUILD [QT_SOURCE FILE_LIST QT_SOURCE_VERSION]
The arguments are those of sbom.py: the Qt ones for a program linked against a static Qt. The texts
come from Qt's source (each part's licence file) and from the Debian copyright files of the
runtime's packages, read with python3-debian; packaging/windows/third-party.txt and
packaging/linux/portable/third-party.txt hold the notices, and the release checks each is the one
its build gives.
"""

import os
import sys

from debian.copyright import Copyright
from license_expression import Licensing

# The scripts leave nothing in the tree: no compiled copy of the module beside them.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import components  # noqa: E402

RULE = "-" * 78
# Debian's licence names ("GPL-2+ or Artistic") are no SPDX identifiers: parsed as plain symbols.
DEBIAN_LICENCE_NAMES = Licensing()


def copyright_excerpt(path, prefixes, skip=()):
    """The Files paragraphs of a Debian copyright file for files under prefixes (and none under
    skip), and the stand-alone paragraphs of the licences they name without giving them."""
    with open(path, encoding="utf-8") as text:
        document = Copyright(text, strict=False)
    chosen, named, given = [], set(), set()
    for paragraph in document.all_files_paragraphs():
        patterns = paragraph.files
        if not any(pattern.startswith(prefix) for pattern in patterns for prefix in prefixes):
            continue
        if any(pattern.startswith(excluded) for pattern in patterns for excluded in skip):
            continue
        chosen.append(paragraph.dump().strip())
        synopsis = paragraph.license.synopsis
        named.update(DEBIAN_LICENCE_NAMES.license_keys(synopsis))
        if paragraph.license.text.strip():
            given.add(synopsis)
    for paragraph in document.all_license_paragraphs():
        name = paragraph.license.synopsis
        if name in named and name not in given:
            chosen.append(paragraph.dump().strip())
    return "\n\n".join(chosen)


def gcc_exception(path):
    with open(path, encoding="utf-8") as text:
        content = text.read()
    start = content.index("GCC RUNTIME LIBRARY EXCEPTION")
    end = content.index("requirements of the license of GCC.", start)
    return content[start:end + len("requirements of the license of GCC.")]


# The portable program's runtime parts from LLVM, and the libraries built into its root.
LLVM_PARTS = {"compiler-rt (builtins and start-up code)", "libunwind", "libc++ and libc++abi"}
ROOT_PARTS = {"musl C library", "libXau", "libxcb", "xcb-util", "xcb-util-image",
              "xcb-util-keysyms", "xcb-util-renderutil", "xcb-util-wm (ICCCM)", "libxkbcommon",
              "libdbus-1"}


def runtime_text(part, gpl):
    """The full licence text of one runtime part, from its Debian package's copyright file; gpl
    says where the GNU GPL's own text is."""
    if part.name.startswith("GCC runtime"):
        return (f"Under the GNU General Public License, version 3 ({gpl}), with this exception:"
                "\n\n" + gcc_exception(part.copyright_file))
    if part.name.startswith("winpthreads"):
        return copyright_excerpt(part.copyright_file, ["mingw-w64-libraries/winpthreads/"],
                                 skip=["mingw-w64-libraries/winpthreads/tests"])
    if part.name.startswith("mingw-w64 runtime"):
        return copyright_excerpt(part.copyright_file, ["*", "mingw-w64-crt/"])
    if part.name in LLVM_PARTS:
        # Debian's LLVM copyright file names the Apache License; its text is Debian's copy.
        with open("/usr/share/common-licenses/Apache-2.0", encoding="utf-8") as text:
            return copyright_excerpt(part.copyright_file, ["*"]) + "\n\n" + text.read()
    if part.name in ROOT_PARTS:
        # The Debian copyright file of the source the library was built from, whole: the holders
        # and the licence.
        with open(part.copyright_file, encoding="utf-8") as text:
            return text.read()
    raise SystemExit(f"notice: no licence text known for {part.name}")


def entry(title, body):
    return f"{RULE}\n{title}\n{RULE}\n\n{body.strip()}\n"


# What the notice says first, and where the GNU GPL's text is, by the program it goes with: the
# Windows notice is part of one licence text after ours, the portable one a file beside LICENSE.
OPENINGS = {
    "zelmora.exe": ("Zelmora for Windows is one program file that holds parts of other free "
                    "software. Each part follows\n", "above"),
    "zelmora": ("The portable Zelmora for Linux is one program file that holds parts of other "
                "free software.\nEach part follows ", "LICENSE"),
}


def qt_entries(cache, link_map, qt_arguments, gpl):
    """The entries of a static Qt's parts and of the catalogue the program carries."""
    qt_source, file_list_path, source_version = qt_arguments
    qt = components.qt_static(cache, qt_source, components.read_file_list(file_list_path),
                              source_version, link_map)
    entries = [entry(f"Qt Base {qt.version}",
                     f"Copyright (C) {qt.copyright}.\n"
                     f"Used under the GNU General Public License, version 3 ({gpl}), one of the "
                     "licences Qt is offered\nunder. Its source is Debian's qt6-base "
                     f"{source_version} source package; the program was built\nfrom it unchanged. "
                     "https://www.qt.io/ and https://sources.debian.org/src/qt6-base/")]
    for part in qt.parts:
        version = f" {part.version}" if part.version != "NOASSERTION" else ""
        # Parts without a licence file are in the public domain, their copyright line says so.
        text = part.notice_text or f"Licence: {part.licence.removeprefix('LicenseRef-')}."
        entries.append(entry(f"{part.name}{version} (in Qt Base; {part.licence})",
                             f"{part.copyright}\n\n{text}"))
    return entries


def catalogue_entry(cache, qt_source, gpl):
    catalogue = components.carried_files(cache)[1]
    with open(os.path.join(qt_source, "LICENSES", "Qt-GPL-exception-1.0.txt"),
              encoding="utf-8") as exception:
        return entry(f"{catalogue.name} {catalogue.version} ({catalogue.licence})",
                     f"Copyright (C) {catalogue.copyright}\n{catalogue.source_info}.\n"
                     f"Under the GNU General Public License, version 3 ({gpl}), with this "
                     f"exception:\n\n{exception.read()}")


def main(arguments):
    if len(arguments) not in (1, 4):
        raise SystemExit(__doc__)
    build, qt_arguments = arguments[0], arguments[1:]
    cache = components.cmake_cache(build)
    link_map = components.find_link_map(build)
    program = next(name for name in OPENINGS
                   if os.path.exists(os.path.join(os.path.dirname(link_map.path), name)))
    opening, gpl = OPENINGS[program]
    out = [opening + "with its version, where its source comes from and its licence in full.\n"]
    if qt_arguments:
        out += qt_entries(cache, link_map, qt_arguments, gpl)
    for part in components.runtime(cache, link_map):
        out.append(entry(f"{part.name} {part.version} ({part.licence})",
                         f"{part.source_info}.\n\n{runtime_text(part, gpl)}"))
    if qt_arguments:
        out.append(catalogue_entry(cache, qt_arguments[0], gpl))
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main(sys.argv[1:])
