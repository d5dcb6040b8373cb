# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
"""What one build of Zelmora carries of others' work, read from the build itself.

The build folder's CMakeCache.txt names the carried face and catalogue and the Qt the program was
built against, where it has them (the Windows program has neither); dpkg tells which Debian package
each file of this machine came from and its version, and the root the portable program is built
against (scripts/musl-root.sh, scripts/portable-root.sh) which Debian source package each of its
files was built from or copied out of. A program that links in its runtime (the Windows program,
the portable Linux one against its static Qt) also leaves its link map (zelmora.map): the archive
members and objects the linker took name the compiler's runtime libraries in it, the portable
program's C library and system libraries, and the parts of Qt's own third-party code (matched
against the qt_attribution.json files of the Qt source).
"""

import functools
import glob
import hashlib
import json
import os
import re
import subprocess
from dataclasses import dataclass, field

import linkmap
import spdx


@dataclass
class Component:
    """One piece of software or data in an artefact."""

    key: str
    name: str
    version: str
    licence: str  # an SPDX licence expression
    copyright: str = "NOASSERTION"
    supplier: str = "NOASSERTION"
    homepage: str = ""
    download: str = "NOASSERTION"
    source_info: str = ""
    purl: str = ""
    purpose: str = "LIBRARY"
    sha256: str = ""
    licence_texts: dict = field(default_factory=dict)  # LicenseRef-... -> its text
    parts: list = field(default_factory=list)  # what this component holds of others
    relation: str = "CONTAINS"  # how its holder holds it
    relation_from_part: bool = False  # the relation reads from the part to its holder
    notice_text: str = ""  # its licence in full, for the notice
    copyright_file: str = ""  # the Debian copyright file of the package it was taken from


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def cmake_cache(build):
    values = {}
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            match = re.match(r"^([A-Za-z0-9_.-]+):[A-Z]+=(.*)$", line.rstrip("\n"))
            if match:
                values[match.group(1)] = match.group(2)
    return values


def sha256_of(path):
    digest = hashlib.sha256()
    with open(path, "rb") as data:
        for block in iter(lambda: data.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


@dataclass
class DebianPackage:
    name: str
    version: str
    source: str
    source_version: str
    root: str = "/"  # the Debian system it is installed in

    @property
    def upstream_version(self):
        """The version the package's own authors gave, without Debian's revision."""
        return re.sub(r"^\d+:", "", self.version).rsplit("-", 1)[0].split("+dfsg")[0]

    def purl(self):
        return f"pkg:deb/debian/{self.source}@{self.source_version.replace('+', '%2B')}?arch=source"

    def copyright_file(self):
        return os.path.join(self.root, "usr/share/doc", self.name, "copyright")


def dpkg_database(root):
    return os.path.join(root, "var/lib/dpkg")


def debian_root(path):
    """The Debian system a file is in: the nearest folder above it that holds a dpkg database, or
    else this machine's /."""
    folder = os.path.dirname(path)
    while folder != "/" and not os.path.isfile(os.path.join(dpkg_database(folder), "status")):
        folder = os.path.dirname(folder)
    return folder


@functools.lru_cache(maxsize=None)
def package_of(path):
    """The Debian package that installed path (resolving links the way dpkg recorded them), as the
    database of the Debian system that holds it knows it."""
    root = debian_root(os.path.realpath(path))
    for candidate in (os.path.abspath(path), os.path.realpath(path)):
        if os.path.commonpath([root, candidate]) != root:
            continue
        inside = os.path.join("/", os.path.relpath(candidate, root))
        result = subprocess.run(["dpkg", f"--admindir={dpkg_database(root)}", "-S", inside],
                                capture_output=True, text=True)
        if result.returncode == 0:
            name = result.stdout.split(":", 1)[0].split(",")[0].strip()
            return debian_package(name, root)
    raise SystemExit(f"sbom: no Debian package holds {path}")


def debian_package(name, root="/"):
    fields = run("dpkg-query", f"--admindir={dpkg_database(root)}", "-W",
                 "-f=${Version}\t${source:Package}\t${source:Version}", name).split("\t")
    return DebianPackage(name, fields[0], fields[1], fields[2], root)


@functools.lru_cache(maxsize=None)
def source_uri(source, version):
    """Where apt fetches the source package's description (.dsc) from, or NOASSERTION where this
    machine's release has no such source version."""
    result = subprocess.run(["apt-get", "source", "--print-uris", "--only-source",
                             f"{source}={version}"], capture_output=True, text=True)
    for match in re.finditer(r"^'([^']+\.dsc)'", result.stdout, re.MULTILINE):
        return match.group(1)
    return "NOASSERTION"


def from_debian(key, name, package, licence, purpose, path=None, copyright="NOASSERTION"):
    return Component(
        key=key, name=name, version=package.upstream_version, licence=licence,
        copyright=copyright, supplier="Organization: Debian",
        download=source_uri(package.source, package.source_version),
        source_info=f"Debian's {package.source} {package.source_version} source package "
                    f"(binary package {package.name} {package.version})",
        purl=package.purl(), purpose=purpose, sha256=sha256_of(path) if path else "",
        copyright_file=package.copyright_file())


def carried_files(cache):
    """The face and Qt's catalogue, which the Qt program carries in its resources; the Windows
    program, on Windows' own controls and faces, carries none."""
    if "Qt6Core_DIR" not in cache:
        return []
    face = cache["ZELMORA_STANDIN_FACE"]
    catalogue = from_debian("Catalogue", "Qt's Russian catalogue (qtbase_ru.qm)",
                            package_of(cache["ZELMORA_QT_CATALOGUE"]),
                            "GPL-3.0-only WITH Qt-GPL-exception-1.0", "FILE",
                            cache["ZELMORA_QT_CATALOGUE"], "The Qt Company Ltd.")
    catalogue.source_info += ("; the program carries the messages of the contexts its window "
                              "shows (scripts/trim-catalogue.py)")
    return [
        from_debian("Face", "Liberation Sans (regular)", package_of(face), "OFL-1.1", "FILE",
                    face, "2012 Red Hat, Inc.; 2010 Google Corporation"),
        catalogue,
    ]


def qt_version(cache):
    path = os.path.join(cache["Qt6Core_DIR"], "Qt6CoreConfigVersionImpl.cmake")
    with open(path, encoding="utf-8") as config:
        return re.search(r'set\(PACKAGE_VERSION "([^"]+)"\)', config.read()).group(1)


QT_LICENCE = "LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only"


def qt_shared(cache):
    """The system's Qt, which the program loads at run time."""
    package = package_of(os.path.join(cache["Qt6Core_DIR"], "Qt6CoreConfig.cmake"))
    qt = from_debian("Qt", "Qt Base", package, QT_LICENCE, "FRAMEWORK",
                     copyright="The Qt Company Ltd. and other contributors")
    qt.version = qt_version(cache)
    qt.homepage = "https://www.qt.io/"
    qt.relation = "DYNAMIC_LINK"
    return qt


# Qt's third-party code that is not compiled as files of its own but included by one of Qt's
# files: its attribution Id and the object files that carry it.
INCLUDED_BY = {
    "tinycbor": ["qcborstreamreader.cpp", "qcborstreamwriter.cpp"],
    "easing": ["qeasingcurve.cpp"],
    "forkfd": ["forkfd_qt.cpp"],
    "sha1": ["qcryptographichash.cpp"],
    "md4": ["qcryptographichash.cpp"],
    "md5": ["qcryptographichash.cpp"],
    "sha3_endian": ["qcryptographichash.cpp"],
    "sha3_keccak": ["qcryptographichash.cpp"],
    "rfc6234": ["qcryptographichash.cpp", "qmessageauthenticationcode.cpp"],
    "blake2": ["qcryptographichash.cpp", "qmessageauthenticationcode.cpp"],
    "siphash": ["qhash.cpp"],
    "unicode-character-database": ["qstring.cpp"],  # through qchar.cpp, which it includes
    "grayraster": ["qgrayraster.c"],
    "unicode-cldr": ["qlocale.cpp", "qtimezoneprivate.cpp"],
    "pcre2-sljit": ["pcre2_jit_compile.c"],
    "aglfn": ["qfontsubset.cpp"],
    "icc-sRGB-color-profile": ["qpdf.cpp"],
    "webgradients": ["qbrush.cpp"],
    "libdbus-1-headers": ["qdbusconnection.cpp"],
}

# Qt's bundled libraries that are archives of their own, by the folder of their source.
BUNDLED_ARCHIVES = {
    "src/3rdparty/freetype": "libQt6BundledFreetype.a",
    "src/3rdparty/libpng": "libQt6BundledLibpng.a",
    "src/3rdparty/pcre2": "libQt6BundledPcre2.a",
    "src/3rdparty/harfbuzz-ng": "libQt6BundledHarfbuzz.a",
    "src/3rdparty/libjpeg": "libQt6BundledLibjpeg.a",
    "src/3rdparty/zlib": "libQt6BundledZLIB.a",
}

SOURCE_SUFFIXES = (".c", ".cc", ".cpp", ".S")


def find_link_map(build):
    """The program's link map: beside the program, at the top of its build folder or one below."""
    maps = glob.glob(os.path.join(build, "zelmora.map")) + glob.glob(
        os.path.join(build, "*", "zelmora.map"))
    if len(maps) != 1:
        raise SystemExit(f"sbom: expected one zelmora.map in {build}, found {maps}")
    return linkmap.LinkMap(maps[0])


def read_file_list(path):
    """The Qt source's list of files, without the source's top folder."""
    with open(path, encoding="utf-8") as listing:
        return [line.strip().split("/", 1)[-1] for line in listing]


def object_stem(member):
    """adler32.c.obj -> adler32.c, the source file an object was compiled from."""
    return re.sub(r"\.(obj|o)$", "", member)


def attribution_entries(qt_source):
    """Every qt_attribution.json entry of the Qt source, with the folder it describes."""
    entries = []
    for folder, _, files in os.walk(qt_source):
        if "qt_attribution.json" not in files:
            continue
        with open(os.path.join(folder, "qt_attribution.json"), encoding="utf-8") as data:
            # Qt's files hold raw line breaks inside strings; a repeated key's last value counts.
            content = json.loads(data.read(), strict=False)
        for entry in content if isinstance(content, list) else [content]:
            relative = os.path.relpath(folder, qt_source)
            entry["_folder"] = relative
            entry["_path"] = os.path.normpath(os.path.join(relative, entry.get("Path", ".")))
            entries.append(entry)
    return sorted(entries, key=lambda entry: entry["Id"])


def source_files(file_list, folder):
    """The names of the source files under folder, from the Qt source's list of files."""
    prefix = folder.rstrip("/") + "/"
    return {os.path.basename(path) for path in file_list
            if path.startswith(prefix) and path.endswith(SOURCE_SUFFIXES)}


def entry_linked(entry, link_map, file_list, qt_archives):
    included = INCLUDED_BY.get(entry["Id"])
    bundled = next((archive for folder, archive in BUNDLED_ARCHIVES.items()
                    if entry["_folder"].startswith(folder)), None)
    if bundled:
        members = link_map.member_names(bundled)
    else:
        members = set().union(*(link_map.member_names(os.path.basename(archive))
                                for archive in qt_archives if "Bundled" not in archive))
    stems = {object_stem(member) for member in members}
    if included is not None:
        return bool(stems & set(included))
    # A third-party folder's own sources are compiled as they are; elsewhere the entry names its
    # files.
    names = source_files(file_list, entry["_path"]) if "3rdparty" in entry["_folder"] else set()
    for file in (entry.get("Files") or "").replace(",", " ").split():
        names.add(os.path.basename(file))
    return bool(stems & names)


def read_licence_file(qt_source, entry):
    name = entry.get("LicenseFile")
    if not name:
        return ""
    path = os.path.join(qt_source, entry["_folder"], name)
    with open(path, encoding="utf-8", errors="replace") as text:
        return text.read().strip()


def qt_prefix(cache):
    """The folder the Qt the program was built against is installed in, or None without Qt."""
    if "Qt6Core_DIR" not in cache:
        return None
    return os.path.realpath(os.path.join(cache["Qt6Core_DIR"], "../../.."))


def qt_static(cache, qt_source, file_list, source_version, link_map):
    """The static Qt linked into the program, with its third-party parts the link map shows."""
    qt_archives = {archive for archive in link_map.archives()
                   if os.path.realpath(archive).startswith(qt_prefix(cache) + "/")}
    download = source_uri("qt6-base", source_version)
    package = DebianPackage("qt6-base", source_version, "qt6-base", source_version)
    qt = Component(
        key="Qt", name="Qt Base", version=qt_version(cache), licence=QT_LICENCE,
        copyright="The Qt Company Ltd. and other contributors", supplier="Organization: Debian",
        homepage="https://www.qt.io/", download=download,
        source_info=f"built as a static library from Debian's qt6-base {source_version} "
                    "source package",
        purl=package.purl(), purpose="FRAMEWORK", relation="STATIC_LINK")
    for entry in attribution_entries(qt_source):
        if not entry_linked(entry, link_map, file_list, qt_archives):
            continue
        licence, refs = spdx.expression(
            entry.get("LicenseId") or entry.get("License") or "NOASSERTION")
        text = read_licence_file(qt_source, entry)
        upstream = entry.get("DownloadLocation") or entry.get("Homepage") or ""
        qt.parts.append(Component(
            key="Qt-" + re.sub(r"[^A-Za-z0-9.-]+", "-", entry["Id"]), name=entry["Name"],
            version=entry.get("Version", "NOASSERTION"), licence=licence,
            copyright=entry.get("Copyright", "NOASSERTION").strip(), homepage=entry.get(
                "Homepage", ""), download=download,
            source_info=f"part of Debian's qt6-base {source_version} source package, "
                        f"{entry['_path']}" + (f"; upstream: {upstream}" if upstream else ""),
            licence_texts={ref: text or name for ref, name in refs.items()},
            purpose="LIBRARY", notice_text=text))
    return qt


# The licences of the compiler's and the system's runtime code linked into a program, by the
# Debian source package of the archive or object, and where a package holds several, by file.
RUNTIME_PARTS = [
    # (source package, file name pattern, name, SPDX licence)
    ("mingw-w64", r"lib(win)?pthread\.a$", "winpthreads (POSIX threads for Windows)",
     "MIT AND BSD-3-Clause"),
    ("mingw-w64", r".", "mingw-w64 runtime (C runtime start-up and import libraries)",
     "ZPL-2.1 AND LicenseRef-mingw-w64-runtime"),
    ("gcc-mingw-w64", r".", "GCC runtime libraries (libstdc++, libgcc)",
     "GPL-3.0-or-later WITH GCC-exception-3.1"),
    # The portable program's: the compiler's runtime from this machine's LLVM 16, the rest built
    # into its root from Debian's sources.
    ("llvm-toolchain-16", r"clang_rt\.", "compiler-rt (builtins and start-up code)",
     "Apache-2.0 WITH LLVM-exception"),
    ("llvm-toolchain-16", r"libunwind\.a$", "libunwind", "Apache-2.0 WITH LLVM-exception"),
    ("llvm-toolchain-16", r"libc\+\+(abi)?\.a$", "libc++ and libc++abi",
     "Apache-2.0 WITH LLVM-exception"),
    ("musl", r".", "musl C library", "MIT"),
    ("libxau", r".", "libXau", "MIT-open-group"),
    ("libxcb", r".", "libxcb", "X11"),
    ("xcb-util", r".", "xcb-util", "X11"),
    ("xcb-util-image", r".", "xcb-util-image", "X11"),
    ("xcb-util-keysyms", r".", "xcb-util-keysyms", "X11"),
    ("xcb-util-renderutil", r".", "xcb-util-renderutil", "X11"),
    ("xcb-util-wm", r".", "xcb-util-wm (ICCCM)", "X11"),
    ("libxkbcommon", r".", "libxkbcommon", "LicenseRef-libxkbcommon"),
    ("dbus", r".", "libdbus-1", "(AFL-2.1 OR GPL-2.0-or-later) AND MIT AND TCL"),
]

RUNTIME_TEXTS = {
    "LicenseRef-mingw-w64-runtime": "The parts of the mingw-w64 runtime not under the Zope "
    "Public License 2.1 are in the public domain or under the permissive licences listed in "
    "Debian's copyright file of mingw-w64-x86-64-dev (/usr/share/doc/mingw-w64-x86-64-dev/"
    "copyright).",
}


# Zelmora's own code that portable-root.sh builds into the root (scripts/glibc-entry-points.c).
OWN_ROOT_LIBRARY = "libglibc-entry-points.a"


def root_component(path):
    """The Debian source package a file of the portable program's root was built from or copied
    out of, as the root's folder zelmora-components notes it, and its licence file; or None for a
    file of no such root."""
    root = os.path.dirname(path)
    while not os.path.isdir(os.path.join(root, "zelmora-components")):
        if root == "/":
            return None
        root = os.path.dirname(root)
    notes = os.path.join(root, "zelmora-components")
    inside = os.path.relpath(path, root) + "\n"
    for listing in sorted(glob.glob(os.path.join(notes, "*.files"))):
        with open(listing, encoding="utf-8") as files:
            if inside not in files:
                continue
        name = listing.removesuffix(".files")
        with open(name, encoding="utf-8") as named:
            source, version = named.read().split()
        return DebianPackage(source, version, source, version, root), name + ".licence"
    raise SystemExit(f"sbom: {path} is in {root}, but its zelmora-components do not name it")


def runtime(cache, link_map):
    """The compiler's, the system's and the X11 runtime code the link took, grouped as
    RUNTIME_PARTS says."""
    build = os.path.realpath(cache["CMAKE_CACHEFILE_DIR"])
    # The program's own objects (which the linker names relative to the build folder) and Qt's.
    own = tuple(folder + "/" for folder in (build, qt_prefix(cache)) if folder)
    inputs = sorted(link_map.archives() | link_map.objects)
    groups = {}
    for path in inputs:
        real = os.path.realpath(os.path.join(build, path))
        if real.startswith(own) or os.path.basename(real) == OWN_ROOT_LIBRARY:
            continue
        built = root_component(real)
        package = built[0] if built else package_of(real)
        rule = next((rule for rule in RUNTIME_PARTS
                     if rule[0] == package.source and re.search(rule[1], path)), None)
        if rule is None:
            raise SystemExit(f"sbom: {path} (from {package.source}) has no licence known here: "
                             "add it to RUNTIME_PARTS")
        groups.setdefault(rule[2], (rule, package, built, []))[3].append(os.path.basename(path))
    parts = []
    for name, (rule, package, built, files) in sorted(groups.items()):
        part = from_debian("Runtime-" + re.sub(r"[^A-Za-z0-9]+", "-", name).strip("-"), name,
                           package, rule[3], "LIBRARY")
        if built:
            part.source_info = (f"a static library from Debian's {package.source} "
                                f"{package.version} source package")
            part.copyright_file = built[1]
        part.source_info += "; linked in: " + ", ".join(sorted(set(files)))
        part.licence_texts = {ref: RUNTIME_TEXTS[ref] for ref in RUNTIME_TEXTS if ref in rule[3]}
        own_licence = "LicenseRef-" + package.source
        if built and own_licence in rule[3]:
            # A licence of the library's own, whose text is its Debian copyright file.
            with open(built[1], encoding="utf-8") as text:
                part.licence_texts[own_licence] = text.read()
        part.relation = "STATIC_LINK"
        parts.append(part)
    return parts
