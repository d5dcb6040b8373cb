#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# What a screen reader gets of the built program through the accessibility bus (AT-SPI).
# Run inside a D-Bus session of its own: dbus-run-session -- tst_accessibility.py ZELMORA
# ZELMORA_PROGRAM, when set, names the program to read in place of ZELMORA. Ends with 77, which
# CTest counts as skipped, when a tool it needs is not installed.
import os
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True
from virtualscreen import start_xvfb  # noqa: E402

# A missing tool skips the test, but fails it under CI=true, where every tool must be installed.
SKIPPED = 1 if os.environ.get("CI") == "true" else 77

try:
    import pyatspi
except ImportError:
    print("SKIP: pyatspi is not installed (package python3-pyatspi; ./setup.sh test installs it)")
    sys.exit(SKIPPED)

FIELD_CAPTION = "Введите количество страниц:"
# Every input and list of the window, by the caption that labels it, with the role read out.
CONTROLS = {
    FIELD_CAPTION: "text",
    "Выберите количество страниц в буклете": "combo box",
    "1-я сторона листов": "text",
    "2-я сторона листов": "text",
}
INPUT_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX)
TOOLS = {"Xvfb": "xvfb", "xdotool": "xdotool"}


def wait_for(condition, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    return None


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == name:
            return application
    return None


def labels_of(accessible):
    labels = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            label = relation.getTarget(0)
            # Missing while the program is still building its tree.
            if label is not None:
                labels.append(label.name)
    return labels


def labelled_inputs(application):
    """The window's inputs and lists, and for each caption the ones it labels."""
    inputs = pyatspi.findAllDescendants(
        application, lambda node: node is not None and node.getRole() in INPUT_ROLES)
    return inputs, {caption: [node for node in inputs if caption in labels_of(node)]
                    for caption in CONTROLS}


def check_labels(application):
    """What is wrong with the labels, once every caption labels a control (or ten seconds on)."""
    wait_for(lambda: all(labelled_inputs(application)[1].values()))
    inputs, labelled = labelled_inputs(application)
    failures = []
    # Each input and list is labelled by its caption, and by that alone; the edits are named by it.
    for caption, role in CONTROLS.items():
        controls = labelled[caption]
        if not controls:
            failures.append("no %s is labelled '%s'" % (role, caption))
        elif len(controls) > 1:
            failures.append("%d controls are labelled '%s'" % (len(controls), caption))
        elif controls[0].getRoleName() != role:
            failures.append("'%s' labels a %s, not a %s"
                            % (caption, controls[0].getRoleName(), role))
        elif role == "text" and controls[0].name != caption:
            failures.append("the text labelled '%s' is named '%s'" % (caption, controls[0].name))
    for node in inputs:
        if not any(caption in labels_of(node) for caption in CONTROLS):
            failures.append("a %s named '%s' is labelled by no caption"
                            % (node.getRoleName(), node.name))
    return failures


def check_text_lookups(application):
    """What is wrong with the empty field's answers to a screen reader's look-ups by character,
    word, sentence and line: each must come, at every offset (a program that loops never answers)."""
    fields = labelled_inputs(application)[1][FIELD_CAPTION]
    if len(fields) != 1:
        return ["the field's look-ups are not read: no one text is labelled '%s'" % FIELD_CAPTION]
    text = fields[0].queryText()
    boundaries = [pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
                  pyatspi.TEXT_BOUNDARY_WORD_END, pyatspi.TEXT_BOUNDARY_SENTENCE_START,
                  pyatspi.TEXT_BOUNDARY_SENTENCE_END, pyatspi.TEXT_BOUNDARY_LINE_START,
                  pyatspi.TEXT_BOUNDARY_LINE_END]
    for boundary in boundaries:
        for offset in range(text.characterCount + 1):
            for lookup in (text.getTextBeforeOffset, text.getTextAtOffset,
                           text.getTextAfterOffset):
                try:
                    lookup(offset, boundary)
                except Exception as error:  # a look-up that never answers times out
                    return ["%s(%d, %s) on the empty field: %s"
                            % (lookup.__name__, offset, boundary, error)]
    return []


def check_field_text(application, environment):
    """What is wrong with the field's text after "1", Right, "2": a blank between digits stays."""
    fields = labelled_inputs(application)[1][FIELD_CAPTION]
    if len(fields) != 1 or fields[0].getRoleName() != "text":
        return ["the field's text is not read: no one text is labelled '%s'" % FIELD_CAPTION]
    # In place of a window manager, the window is given the input focus.
    steps = [["xdotool", "search", "--name", "^Zelmora$", "windowfocus", "--sync"],
             ["xdotool", "type", "1"], ["xdotool", "key", "Right"], ["xdotool", "type", "2"]]
    for step in steps:
        if subprocess.run(step, env=environment, stdout=subprocess.DEVNULL).returncode != 0:
            return ["'%s' failed" % " ".join(step)]
    text = fields[0].queryText()
    if not wait_for(lambda: text.getText(0, -1) == "1 2   "):
        return ["the field reads '%s', not '1 2   '" % text.getText(0, -1)]
    return []


def main():
    for tool, package in TOOLS.items():
        if shutil.which(tool) is None:
            print("SKIP: %s is not installed (package %s; ./setup.sh test installs it)"
                  % (tool, package))
            return SKIPPED
    program_file = os.environ.get("ZELMORA_PROGRAM") or sys.argv[1]
    server, display = start_xvfb()
    program = None
    try:
        environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environment.pop("WAYLAND_DISPLAY", None)
        program = subprocess.Popen([program_file], env=environment)
        application = wait_for(
            lambda: find_application("zelmora") if program.poll() is None else None)
        if application is None:
            print("FAIL: %s does not appear on the accessibility bus (%s)"
                  % (program_file, "still running" if program.poll() is None
                     else "ended with %d" % program.returncode))
            return 1
        failures = check_labels(application)
        failures += check_text_lookups(application) + check_field_text(application, environment)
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
