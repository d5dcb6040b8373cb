#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# The built program in a Wayland session: a Wayland compositor (weston) showing its screen as a
# window on a virtual X screen, which serves X programs too, as Xwayland does in a desktop session.
# Where both displays are there, the program is an X client, centred, with nothing on stderr; where
# only Wayland is, it works there by keyboard: xdotool's X key events reach weston's window and,
# through weston, the program, which is read back through the accessibility bus.
# Run inside a D-Bus session of its own: dbus-run-session -- tst_wayland.py ZELMORA
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.dont_write_bytecode = True
from virtualscreen import start_xvfb  # noqa: E402

# A missing tool skips the test, but fails it under CI=true, where every tool must be installed.
SKIP = 1 if os.environ.get("CI") == "true" else 77
SOCKET = "wayland-zelmora"


# Thirty seconds: the sanitized program on a machine busy with builds takes more than ten.
def wait_for(condition, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    return None


class Session:
    """Xvfb, and weston on it with its Wayland socket in a runtime folder of its own."""

    def __init__(self):
        self.runtime = tempfile.mkdtemp(prefix="zelmora-wayland-")
        self.xvfb, self.display = start_xvfb()
        # Without --idle-time=0 weston locks its screen after five idle minutes; the pixman renderer
        # needs no OpenGL driver.
        self.weston = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--socket=" + SOCKET, "--no-config",
             "--idle-time=0", "--use-pixman", "--width=1024", "--height=768"],
            env=dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=self.runtime),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def started(self):
        return (wait_for(lambda: os.path.exists(os.path.join(self.runtime, SOCKET)))
                and wait_for(lambda: self.xdotool("search", "--class", "Weston")))

    def environment(self, x=True, wayland=True):
        environment = dict(os.environ, XDG_RUNTIME_DIR=self.runtime, XDG_SESSION_TYPE="wayland",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            environment.pop(name, None)
        if x:
            environment["DISPLAY"] = self.display
        if wayland:
            environment["WAYLAND_DISPLAY"] = SOCKET
        return environment

    def xdotool(self, *arguments):
        run = subprocess.run(["xdotool", *arguments], env=self.environment(wayland=False),
                             capture_output=True, text=True)
        return run.stdout.strip() if run.returncode == 0 else ""

    def xwininfo(self, window):
        run = subprocess.run(["xwininfo", "-id", window], env=self.environment(wayland=False),
                             capture_output=True, text=True)
        return dict(line.strip().split(":", 1) for line in run.stdout.splitlines()
                    if ":" in line and not line.startswith("xwininfo"))

    def stop(self):
        for process in (self.weston, self.xvfb):
            process.terminate()
            process.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == name:
            return application
    return None


class Window:
    """The program's window as the accessibility bus shows it."""

    def __init__(self, application):
        self.application = application

    def text(self, caption):
        edits = pyatspi.findAllDescendants(
            self.application, lambda a: a.getRole() == pyatspi.ROLE_TEXT and a.name == caption)
        return edits[0].queryText().getText(0, -1) if len(edits) == 1 else None

    def focused(self, role, name):
        controls = pyatspi.findAllDescendants(
            self.application, lambda a: a.getRole() == role and a.name == name)
        return len(controls) == 1 and controls[0].getState().contains(pyatspi.STATE_FOCUSED)

    def labels(self):
        return [label.name for label in pyatspi.findAllDescendants(
            self.application, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name)]

    def error_box_text(self):
        for child in self.application:
            if child is not None and child.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
                return " ".join(label.name for label in pyatspi.findAllDescendants(
                    child, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name))
        return None

    def error_box_gone(self):
        try:
            return self.error_box_text() is None
        except Exception:  # a box just closed may still be listed, but no longer answer
            return False


def both_displays(session, program, failures):
    """Both displays named, as in a desktop's Wayland session: an X window, centred, no warning."""
    started = subprocess.Popen([program], env=session.environment(), stderr=subprocess.PIPE)
    try:
        window = wait_for(lambda: session.xdotool("search", "--onlyvisible", "--name", "^Zelmora$"))
        if not window:
            failures.append("with DISPLAY and WAYLAND_DISPLAY set, no X window appears")
            return
        info = session.xwininfo(window.split()[0])
        x, y = int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"])
        width, height = int(info["Width"]), int(info["Height"])
        if (width, height) != (710, 455) or abs(2 * x + width - 1280) > 2 \
                or abs(2 * y + height - 1024) > 2:
            failures.append("the X window is not centred: %dx%d at %d,%d" % (width, height, x, y))
    finally:
        started.terminate()
        said = started.communicate()[1].decode()
    if said:
        failures.append("with both displays, stderr says: " + said)


def keyboard_on_wayland(session, program, failures):
    """Only Wayland: typed, chosen, laid out, a red message, the error box and its OK, exit."""
    # weston's window takes the X keyboard first, as a desktop's compositor has it: weston gives
    # the keyboard to a window it maps only while it has the keyboard itself.
    session.xdotool("windowfocus", "--sync", session.xdotool("search", "--class", "Weston"))
    started = subprocess.Popen([program], env=session.environment(x=False),
                               stderr=subprocess.PIPE)
    try:
        application = wait_for(lambda: find_application("zelmora"))
        if application is None:
            failures.append("on Wayland the program does not appear on the accessibility bus")
            return
        window = Window(application)
        field = "Введите количество страниц:"
        side1 = "1-я сторона листов"
        # The empty field reads to a screen reader as an empty text, not as its six blanks.
        if not wait_for(lambda: window.text(field) == ""):
            failures.append("the window does not show its empty field")
            return
        if not wait_for(lambda: window.focused(pyatspi.ROLE_TEXT, field)):
            failures.append("on Wayland the field does not get the keyboard focus")
            return

        def keys(*names):
            session.xdotool("key", "--delay", "50", *names)

        def expect(what, condition):
            if not wait_for(condition):
                failures.append(what)
                return False
            return True

        # The field has the focus; Tab goes to the list, where a digit picks the entry; Tab again
        # to the whole-book button, Space presses it.
        keys("1", "6", "Tab", "8", "Tab", "space")
        expect("16 pages in booklets of 8 are not laid out: %r" % window.text(side1),
               lambda: window.text(side1) == "Линия 1 : \n8,1,6,3,16,9,14,11")

        # A layout command leaves the focus in the field; the clear button, three Tabs on, empties
        # it and gives it the focus again.
        keys("Tab", "Tab", "Tab", "space", "9", "Tab", "Tab", "space")
        expect("no red message for 9 pages: %s" % window.labels(),
               lambda: "необходимо добавить 7 страниц" in window.labels())

        keys("Tab", "Tab", "Tab", "space", "1", "Right", "2", "Tab", "Tab", "space")
        expect("no error box for '1 2'",
               lambda: window.error_box_text() == "'1 2' is not a valid integer value.")
        keys("Return")
        # Closed, the box gives the window back the focus, on the button that was pressed: Tab
        # goes on to the clear button.
        if expect("the error box stays after Return", window.error_box_gone) and expect(
                "the window does not get the focus back after the error box",
                lambda: window.focused(pyatspi.ROLE_PUSH_BUTTON, "Разложить всю книгу")):
            keys("Tab", "space")
            expect("the clear button does not empty the field after the error box",
                   lambda: window.text(field) == "")
        # From the field, six Tabs reach the exit button.
        keys(*["Tab"] * 6, "space")
        if started.wait(10) != 0:
            failures.append("the exit button ends the program with %d" % started.returncode)
    except subprocess.TimeoutExpired:
        failures.append("the exit button does not end the program")
    finally:
        if started.poll() is None:
            started.kill()
        said = started.communicate()[1].decode()
    if said:
        failures.append("on Wayland, stderr says: " + said)


def main():
    for tool in ("Xvfb", "weston", "xdotool", "xwininfo"):
        if shutil.which(tool) is None:
            print("SKIP: %s is not installed: ./setup.sh test installs it" % tool)
            return SKIP
    failures = []
    session = Session()
    try:
        if not session.started():
            print("FAIL: weston does not start")
            return 1
        both_displays(session, sys.argv[1], failures)
        keyboard_on_wayland(session, sys.argv[1], failures)
    finally:
        session.stop()
    for failure in failures:
        print("FAIL: " + failure)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
