#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# What a screen reader gets of the built program through the accessibility bus (AT-SPI).
# Run inside a D-Bus session of its own: dbus-run-session -- tst_accessibility.py ZELMORA
import os
import subprocess
import sys
import time

import pyatspi

FIELD_CAPTION = "Введите количество страниц:"
CAPTIONS = {
    "Выберите количество страниц в буклете": pyatspi.ROLE_COMBO_BOX,
    "1-я сторона листов": pyatspi.ROLE_TEXT,
    "2-я сторона листов": pyatspi.ROLE_TEXT,
    FIELD_CAPTION: pyatspi.ROLE_TEXT,
}


def wait_for(condition, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    return None


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-noreset"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        return server, ":" + numbers.readline().strip()


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == name:
            return application
    return None


def labels_of(accessible):
    return [relation.getTarget(0).name for relation in accessible.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]


def main():
    failures = []
    server, display = start_xvfb()
    program = None
    try:
        environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environment.pop("WAYLAND_DISPLAY", None)
        program = subprocess.Popen([sys.argv[1]], env=environment)
        application = wait_for(lambda: find_application("zelmora"))
        if application is None:
            print("FAIL: the program does not appear on the accessibility bus")
            return 1
        controls = wait_for(lambda: pyatspi.findAllDescendants(
            application, lambda a: a.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX)))

        # Each input and list is labelled by its caption; the edits are named by it too.
        for caption, role in CAPTIONS.items():
            labelled = [c for c in controls if caption in labels_of(c)]
            if len(labelled) != 1 or labelled[0].getRole() != role:
                failures.append("nothing of role %s labelled '%s'" % (role, caption))
            elif role == pyatspi.ROLE_TEXT and labelled[0].name != caption:
                failures.append("named '%s', not '%s'" % (labelled[0].name, caption))

        # The field's text is its six positions: a blank between digits stays.
        field = [c for c in controls if FIELD_CAPTION in labels_of(c)]
        # In place of a window manager, the window is given the input focus.
        subprocess.run(["xdotool", "search", "--name", "^Zelmora$", "windowfocus", "--sync"],
                       env=environment, check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["xdotool", "type", "1"], env=environment, check=True)
        subprocess.run(["xdotool", "key", "Right"], env=environment, check=True)
        subprocess.run(["xdotool", "type", "2"], env=environment, check=True)
        if field:
            text = wait_for(lambda: field[0].queryText().getText(0, -1) == "1 2   " and "ok")
            if not text:
                failures.append("the field reads '%s'" % field[0].queryText().getText(0, -1))
    finally:
        if program is not None:
            program.kill()
            program.wait()
        server.terminate()
        server.wait()
    for failure in failures:
        print("FAIL: " + failure)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
