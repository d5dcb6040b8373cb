#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# What the release scripts read of a build: lld's link maps of Linux and Windows programs, the
# archives and libraries a Windows link took, and the Debian packages of the files a link took,
# from this machine's dpkg database or from that of a Debian root the program was built against.
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import types
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../scripts/release"))
import components  # noqa: E402
import linkmap  # noqa: E402

# A missing tool skips a test, but fails it under CI=true, where every tool must be installed.
MISSING_FAILS = os.environ.get("CI") == "true"
LLVM = "/usr/lib/llvm-16/bin"

ELF_MAP = """\
             VMA              LMA     Size Align Out     In      Symbol
             2e0              2e0       1c     1 .interp
             2e0              2e0       1c     1         <internal>:(.interp)
            c540             c540      28     4         main.o:(.gcc_except_table.main)
            c540             c540        0     1                 GCC_except_table0
            c568             c568      110     4         ./libmine.a(lib1.o):(.text._Z4usedB5cxx11i)
            c568             c568        0     1                 used[abi:cxx11](int)
            d880             d880       a4     4         /r/libxkbcommon.a(src_context.c.o):(.rodata)
            da00             da00      100    16         /r/libxkbcommon.a(src_utils.c.o):(.rodata)
           80268            80268       20     8 .tbss
           80268            80268       10     8         /r/libstdc++.a(mutex.o):(.tbss._ZSt11__once_call)
           88b40            88b40     2980    32 .bss
           88b40            88b40        1     1         /r/crtbeginS.o:(.bss)
           88b41            88b41        8     8         main.o:(COMMON)
               0                0      1e4     1 .debug_info
               0                0      1e4     1         main.o:(.debug_info)
               0                0     3000     8 .symtab
               0                0     3000     8         <internal>:(.symtab)
               0                0     2000     1 .strtab
               0                0     2000     1         <internal>:(.strtab)
"""

WINDOWS_MAP = """\
Address  Size     Align Out     In      Symbol
00001000 00072db0  4096 .text
00001000 00000510    16         /usr/x86_64-w64-mingw32/lib/crt2.o:(.text)
00001010 00000000     0                 pre_c_init
00001530 0000000c    16         CMakeFiles/zelmora.dir/main.cpp.obj:(.text$main)
00001710 0000006e    16         lib1.o:(.text$_Z4usedB5cxx11i)
00001710 00000000     0                 used[abi:cxx11](int)
00001780 00000100    16         main.cpp.obj:(.text$_ZN25QWindowsIntegrationPlugin6createE)
00074000 00016dbc  4096 .rdata
00074000 00000020    16         a-member-with-a-long-name.cpp.obj:(.rdata)
0008c000 00004c90  4096 .data
0008c000 00001000    32         lib1.o:(.bss$big)
00098000 00006593  4096 .debug_abbrev
00098000 00000010     1         lib1.o:(.debug_abbrev)
"""
WINDOWS_OBJECTS = {"/usr/x86_64-w64-mingw32/lib/crt2.o", "CMakeFiles/zelmora.dir/main.cpp.obj"}


def tool(name):
    """The path of a tool a test needs, or a skip."""
    path = shutil.which(name)
    if path is None:
        if MISSING_FAILS:
            raise AssertionError(f"{name} is missing")
        raise unittest.SkipTest(f"{name} is missing")
    return path


def write(path, text=""):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)
    return path


def archive(path, names, archiver="ar"):
    """An archive of members of those names, of odd and even sizes."""
    folder = tempfile.mkdtemp(dir=os.path.dirname(path))
    files = [write(os.path.join(folder, name), name * (index + 1))
             for index, name in enumerate(names)]
    subprocess.run([tool(archiver), "qc", path] + files, check=True)
    return path


def plugin_archive(path, function):
    """An archive with an index, of one Windows object main.cpp.obj that defines function, as each
    of Qt's plugins holds one."""
    folder = tempfile.mkdtemp(dir=os.path.dirname(path))
    source = write(os.path.join(folder, "main.c"), f"void {function}(void) {{}}\n")
    subprocess.run([tool(f"{LLVM}/clang"), "--target=x86_64-w64-mingw32", "-ffunction-sections",
                    "-c", source, "-o", os.path.join(folder, "main.cpp.obj")], check=True)
    subprocess.run([tool(f"{LLVM}/llvm-ar"), "rcs", path, os.path.join(folder, "main.cpp.obj")],
                   check=True)
    return path


class LinkMapTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)

    def read(self, text, windows_inputs=None):
        return linkmap.LinkMap(write(os.path.join(self.folder, "zelmora.map"), text),
                               windows_inputs)

    def test_elf_map(self):
        link_map = self.read(ELF_MAP)
        self.assertEqual(link_map.members, {
            ("./libmine.a", "lib1.o"),
            ("/r/libxkbcommon.a", "src_context.c.o"),
            ("/r/libxkbcommon.a", "src_utils.c.o"),
            ("/r/libstdc++.a", "mutex.o")})
        self.assertEqual(link_map.objects, {"main.o", "/r/crtbeginS.o"})
        # Thread-local and zeroed data take no room in the program, the debugging information and
        # the symbols none in the stripped one.
        self.assertEqual(dict(link_map.sizes), {
            "<internal>": 0x1c, "main.o": 0x28, "libmine.a": 0x110, "libxkbcommon.a": 0x1a4})
        self.assertEqual(link_map.member_names("libxkbcommon.a"),
                         {"src_context.c.o", "src_utils.c.o"})

    def test_windows_map(self):
        first = archive(os.path.join(self.folder, "libfirst.a"),
                        ["lib1.o", "main.cpp.obj", "a-member-with-a-long-name.cpp.obj"])
        second = archive(os.path.join(self.folder, "libsecond.a"), ["lib1.o"])
        link_map = self.read(WINDOWS_MAP, lambda path: ([first, second], WINDOWS_OBJECTS))
        # A member's name alone stands for the first archive of the link that holds it.
        self.assertEqual(link_map.members, {
            (first, "lib1.o"), (first, "main.cpp.obj"),
            (first, "a-member-with-a-long-name.cpp.obj")})
        self.assertEqual(link_map.objects, WINDOWS_OBJECTS)
        self.assertEqual(dict(link_map.sizes), {
            "crt2.o": 0x510, "main.cpp.obj": 0xc, "libfirst.a": 0x6e + 0x100 + 0x20})

    def test_windows_members_of_one_name(self):
        windows = plugin_archive(os.path.join(self.folder, "libqwindows.a"), "qt_plugin_windows")
        style = plugin_archive(os.path.join(self.folder, "libqstyle.a"), "qt_plugin_style")
        link_map = self.read(textwrap.dedent("""\
            Address  Size     Align Out     In      Symbol
            00001000 00000100  4096 .text
            00001000 00000010    16         main.cpp.obj:(.text$qt_plugin_style)
            00001010 00000020    16         main.cpp.obj:(.text$qt_plugin_windows)
            00001030 00000008    16         main.cpp.obj:(.rdata)
            """), lambda path: ([windows, style], set()))
        self.assertEqual(link_map.members, {(windows, "main.cpp.obj"), (style, "main.cpp.obj")})
        # A section named after no symbol is counted for the first archive.
        self.assertEqual(dict(link_map.sizes), {"libqwindows.a": 0x28, "libqstyle.a": 0x10})

    def test_windows_member_no_archive_holds(self):
        with self.assertRaisesRegex(SystemExit, "no archive of the link holds lib1.o"):
            self.read(WINDOWS_MAP, lambda path: ([], WINDOWS_OBJECTS))

    def test_code_compiled_at_link_time(self):
        rows = [
            (ELF_MAP, "            c540             c540      28     4         lto.tmp:(.text.main)"),
            (WINDOWS_MAP, "00001540 00000174    16         zelmora.exe.lto.main.cpp.o:(.text$main)"),
            (WINDOWS_MAP, "00001540 00000174    16         "
                          "zelmora.exe.lto.libzelmora_window.amainwindow.cpp.obj2154.o:(.text$f)"),
        ]
        for text, row in rows:
            header = text.splitlines()[0]
            with self.subTest(row=row), self.assertRaisesRegex(SystemExit, "compiled at link"):
                self.read(f"{header}\n{row}\n", lambda path: ([], set()))

    def test_other_map(self):
        with self.assertRaisesRegex(SystemExit, "not a map of LLVM's linker lld"):
            self.read("Archive member included to satisfy reference by file (symbol)\n")

    def test_member_names(self):
        names = {"lib1.o", "a.o", "qstring.cpp.obj", "lib64_libmingwex_a-mingw_vfprintf.o",
                 "a-member-with-a-long-name.cpp.obj"}
        # GNU's archiver made Debian's archives, LLVM's those built here.
        for archiver in ["ar", f"{LLVM}/llvm-ar"]:
            with self.subTest(archiver=archiver):
                path = archive(os.path.join(self.folder, f"lib{os.path.basename(archiver)}.a"),
                               sorted(names), archiver)
                self.assertEqual(sorted(linkmap.Archive(path).members.values()), sorted(names))


class WindowsLinkTest(unittest.TestCase):
    """The archives and objects of a Windows link, as lld finds them from its command."""

    def setUp(self):
        self.build = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.build)

    def compiler(self, lld_arguments, name="clang++"):
        """A compiler whose -### prints an lld command of these arguments, as clang's does."""
        quoted = " ".join(f'"{argument}"' for argument in lld_arguments)
        path = write(os.path.join(self.build, name), textwrap.dedent(f"""\
            #!/bin/sh
            case " $* " in *" -### "*) ;; *) exit 1 ;; esac
            echo 'clang version 16.0.6' >&2
            echo ' "/usr/lib/llvm-16/bin/ld.lld" {quoted}' >&2
            """))
        os.chmod(path, 0o755)
        return path

    def test_libraries_searched_as_lld_does(self):
        for folder, name in [("one", "libfoo.a"), ("one", "libfoo.dll.a"), ("two", "libfoo.a"),
                             ("two", "libbar.a"), ("three", "baz.lib"), ("window", "libw.a")]:
            write(os.path.join(self.build, folder, name))
        cases = [
            # arguments, archives taken, objects taken
            (["-Bstatic", "-lfoo"], ["one/libfoo.a"], set()),
            (["-Bdynamic", "-lfoo"], ["one/libfoo.dll.a"], set()),
            # Every -L folder counts for every -l, wherever it stands.
            (["-Bstatic", "-lbar", "-Lthree", "-lbaz"], ["two/libbar.a", "three/baz.lib"], set()),
            # The program's resources, compiled by windres, are an object too.
            (["CMakeFiles/z.dir/main.cpp.obj", "window/libw.a", "/usr/lib/crt2.o", "z.rc.res",
              "-o", "zelmora.exe", "--out-implib", "libzelmora.dll.a"],
             ["window/libw.a"], {"CMakeFiles/z.dir/main.cpp.obj", "/usr/lib/crt2.o", "z.rc.res"}),
        ]
        for arguments, archives, objects in cases:
            with self.subTest(arguments=arguments):
                compiler = self.compiler(["-m", "i386pep", "-Lone", "-Ltwo"] + arguments)
                self.assertEqual(
                    linkmap.linker_inputs([compiler, "main.cpp.obj"], self.build),
                    ([os.path.join(self.build, path) for path in archives], objects))

    def test_link_found_by_its_map(self):
        write(os.path.join(self.build, "one/libfoo.a"))
        write(os.path.join(self.build, "one/libbar.a"))
        compiler = self.compiler(["-Lone", "-lfoo"])
        other = self.compiler(["-Lone", "-lbar"], "other-clang++")
        map_path = write(os.path.join(self.build, "zelmora.map"))
        write(os.path.join(self.build, "build.ninja"), textwrap.dedent(f"""\
            rule compile
              command = {compiler} -c $in -o $out
            rule link
              command = : && $compiler $in -o $out -Xlinker -Map=$map && strip $out && :
            build main.cpp.obj: compile main.cpp
            build tst.exe: link main.cpp.obj
              compiler = {other}
              map = {self.build}/tst.map
            build zelmora.exe: link main.cpp.obj
              compiler = {compiler}
              map = {self.build}/zelmora.map
            """))
        tool("ninja")
        self.assertEqual(linkmap.windows_link_inputs(map_path),
                         ([os.path.join(self.build, "one/libfoo.a")], set()))


class DebianPackageTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        write(os.path.join(self.root, "var/lib/dpkg/status"), textwrap.dedent("""\
            Package: libgcc-10-dev
            Status: install ok installed
            Architecture: amd64
            Source: gcc-10
            Version: 10.2.1-6
            Maintainer: Debian GCC Maintainers <debian-gcc@lists.debian.org>
            Description: GCC support library (development files)

            """))
        write(os.path.join(self.root, "var/lib/dpkg/info/libgcc-10-dev.list"),
              "/usr\n/usr/lib/gcc/x86_64-linux-gnu/10\n/usr/lib/gcc/x86_64-linux-gnu/10/libgcc.a\n")
        write(os.path.join(self.root, "usr/lib/gcc/x86_64-linux-gnu/10/libgcc.a"))
        os.symlink("10", os.path.join(self.root, "usr/lib/gcc/x86_64-linux-gnu/10.2"))
        components.package_of.cache_clear()

    def test_package_of(self):
        tool("dpkg")
        gcc = os.path.join(self.root, "usr/lib/gcc/x86_64-linux-gnu")
        cases = [
            # file, package, version, source version, the Debian system it is in
            (f"{gcc}/10/libgcc.a", "libgcc-10-dev", "10.2.1-6", "10.2.1-6", self.root),
            (f"{gcc}/10/../10.2/libgcc.a", "libgcc-10-dev", "10.2.1-6", "10.2.1-6", self.root),
        ]
        for path, name, version, source_version, root in cases:
            with self.subTest(path=path):
                package = components.package_of(path)
                self.assertEqual((package.name, package.version, package.source,
                                  package.source_version, package.root),
                                 (name, version, "gcc-10", source_version, root))
                self.assertEqual(package.copyright_file(),
                                 f"{root}/usr/share/doc/{name}/copyright")

    def test_package_of_this_machine(self):
        dpkg = os.path.realpath(tool("dpkg"))
        package = components.package_of(dpkg)
        self.assertEqual((package.name, package.root), ("dpkg", "/"))

    def test_file_no_package_holds(self):
        tool("dpkg")
        stray = write(os.path.join(self.root, "usr/lib/stray.a"))
        with self.assertRaisesRegex(SystemExit, "no Debian package holds"):
            components.package_of(stray)

    def test_runtime_without_qt(self):
        # A program built without Qt (the Windows one) holds of others' work the runtime its link
        # took; its own objects in the build folder are no part of it, and it carries no files.
        tool("dpkg")
        # The runtime of the Windows program's compiler, as Debian's MinGW-w64 GCC builds it.
        status = os.path.join(self.root, "var/lib/dpkg/status")
        with open(status, encoding="utf-8") as text:
            write(status, text.read().replace("Source: gcc-10", "Source: gcc-mingw-w64"))
        build = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, build)
        link = types.SimpleNamespace(
            archives=lambda: {f"{self.root}/usr/lib/gcc/x86_64-linux-gnu/10/libgcc.a"},
            objects={"CMakeFiles/zelmora.dir/win32/main.cpp.obj"})
        cache = {"CMAKE_CACHEFILE_DIR": build}
        self.assertEqual(
            [(part.name, part.licence, part.source_info.rpartition("; ")[2])
             for part in components.runtime(cache, link)],
            [("GCC runtime libraries (libstdc++, libgcc)",
              "GPL-3.0-or-later WITH GCC-exception-3.1", "linked in: libgcc.a")])
        self.assertEqual(components.carried_files(cache), [])

    def test_root_component(self):
        # The portable program's root notes which source each of its files came from; the link
        # names files by any path that leads to them.
        notes = os.path.join(self.root, "zelmora-components")
        write(os.path.join(notes, "musl"), "musl 1.2.3-1\n")
        write(os.path.join(notes, "musl.files"), "usr/lib/libc.a\nusr/lib/rcrt1.o\n")
        write(os.path.join(notes, "libxcb"), "libxcb 1.15-1\n")
        write(os.path.join(notes, "libxcb.files"), "usr/lib/libxcb.a\n")
        for file in ("usr/lib/libc.a", "usr/lib/rcrt1.o", "usr/lib/libxcb.a", "usr/lib/stray.a"):
            write(os.path.join(self.root, file))
        cases = [
            ("usr/lib/libc.a", "musl", "1.2.3-1", "1.2.3", "musl"),
            ("usr/lib/../lib/rcrt1.o", "musl", "1.2.3-1", "1.2.3", "musl"),
            ("usr/lib/libxcb.a", "libxcb", "1.15-1", "1.15", "libxcb"),
        ]
        for path, source, version, upstream, notes_name in cases:
            with self.subTest(path=path):
                package, licence = components.root_component(
                    os.path.realpath(os.path.join(self.root, path)))
                self.assertEqual((package.source, package.source_version,
                                  package.upstream_version, licence),
                                 (source, version, upstream,
                                  os.path.join(notes, notes_name + ".licence")))
        with self.assertRaisesRegex(SystemExit, "do not name it"):
            components.root_component(os.path.join(self.root, "usr/lib/stray.a"))
        self.assertIsNone(components.root_component(os.path.realpath(tool("dpkg"))))


if __name__ == "__main__":
    unittest.main()
