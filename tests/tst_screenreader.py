#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# What a blind user hears: the built program driven with real keys under the Orca screen reader,
# whose debug file records every utterance, on a virtual X screen with a window manager and
# speech-dispatcher speaking into a null sound device.
# Run inside a D-Bus session of its own: dbus-run-session -- tst_screenreader.py ZELMORA
# ZELMORA_PROGRAM, when set, names the program to hear in place of ZELMORA. Ends with 77, which
# CTest counts as skipped, when a tool it needs is missing or Orca does not start; under CI=true
# that is a failure.
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

SKIPPED = 77
TOOLS = {"Xvfb": "xvfb", "xdotool": "xdotool", "openbox": "openbox", "orca": "orca",
         "speech-dispatcher": "speech-dispatcher"}
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{")
# Long enough for a machine busy with a build: Orca takes its events in turn.
PATIENCE = 40

FIELD = "Введите количество страниц: text"
LIST = "Выберите количество страниц в буклете combo box"
# Every control in the order Tab takes from the field, as Orca names it.
TAB_ORDER = [LIST, "Разложить всю книгу push button", "Очистить push button",
             "1-я сторона листов text", "2-я сторона листов text", "Выход push button",
             "Разложить по буклетам push button", FIELD]


def missing_tools():
    missing = ["%s (package %s)" % (tool, package) for tool, package in TOOLS.items()
               if shutil.which(tool) is None]
    if not os.path.isdir("/usr/lib/speech-dispatcher-modules") or not any(
            name.startswith("sd_espeak") for name in os.listdir("/usr/lib/speech-dispatcher-modules")):
        missing.append("a speech-dispatcher voice (package speech-dispatcher-espeak-ng)")
    return missing


def not_run(reason):
    """Skipped where a tool is missing, except in CI, where that is a failure."""
    if os.environ.get("CI") == "true":
        print("FAIL: " + reason)
        return 1
    print("SKIP: " + reason + " (./setup.sh test installs what is needed)")
    return SKIPPED


class Session:
    """Xvfb, openbox, speech-dispatcher and Orca in a home of their own, stopped by process id."""

    def __init__(self, home):
        self.home = home
        self.processes = []
        self.heard = []
        self.heard_lock = threading.Lock()
        # Orca writes its debug file in blocks, so that the last utterances would wait for more;
        # to a terminal it writes line by line: the file is a pseudo-terminal, read as it goes.
        self.debug_reader, debug_writer = os.openpty()
        tty.setraw(debug_writer)
        self.debug_file = os.ttyname(debug_writer)
        threading.Thread(target=self.read_debug, daemon=True).start()
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700)
        # Speech goes to ALSA's null device: heard by no one, spoken all the same. Without a sound
        # server, speech-dispatcher's own choice never answers, and Orca waits on it for good.
        speech_config = os.path.join(home, ".config", "speech-dispatcher")
        os.makedirs(speech_config)
        with open(os.path.join(speech_config, "speechd.conf"), "w") as config:
            config.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
        self.environment = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                                XDG_CONFIG_HOME=os.path.join(home, ".config"),
                                XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                                XDG_CACHE_HOME=os.path.join(home, ".cache"),
                                QT_QPA_PLATFORM="xcb", LANG="C.UTF-8")
        for variable in ("WAYLAND_DISPLAY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"):
            self.environment.pop(variable, None)

    def start_screen(self):
        read_end, write_end = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", "-noreset"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(server)
        with os.fdopen(read_end) as numbers:
            self.environment["DISPLAY"] = ":" + numbers.readline().strip()

    def start(self, command):
        process = subprocess.Popen(command, env=self.environment, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def read_debug(self):
        pending = b""
        while True:
            try:
                data = os.read(self.debug_reader, 65536)
            except OSError:
                return
            if not data:
                return
            *lines, pending = (pending + data).split(b"\n")
            for line in lines:
                match = UTTERANCE.search(line.decode("utf-8", "replace"))
                if match:
                    with self.heard_lock:
                        self.heard.append(match.group(1))

    def utterances(self):
        with self.heard_lock:
            return list(self.heard)

    def wait_to_hear(self, words, since=0, seconds=PATIENCE):
        """The utterances from the one numbered since on, once one of them holds the words."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            heard = self.utterances()[since:]
            if any(words in utterance for utterance in heard):
                return heard
            time.sleep(0.2)
        return None

    def stop(self):
        # Orca first: it would start speech-dispatcher again.
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        # Orca started speech-dispatcher, which left its process group; it names itself here.
        pid_file = os.path.join(self.environment["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid",
                                "speech-dispatcher.pid")
        try:
            with open(pid_file) as pid:
                os.kill(int(pid.read().strip()), signal.SIGKILL)
        except (OSError, ValueError):
            pass


class Listener:
    """Presses keys as a user would and checks what Orca says after each press."""

    def __init__(self, session, program):
        self.session = session
        self.program = program
        self.failures = []

    def press(self, keys, expected, what):
        since = len(self.session.utterances())
        subprocess.run(["xdotool", "key", "--delay", "150"] + keys.split(),
                       env=self.session.environment, check=True)
        heard = self.session.wait_to_hear(expected, since)
        if heard is None:
            failure = "%s: '%s' was not said; Orca said %s%s" % (
                what, expected, self.session.utterances()[since:],
                "" if self.program.poll() is None else " (the program has ended)")
            print("FAIL: " + failure, flush=True)
            self.failures.append(failure)
        return heard is not None

    def type(self, digits):
        subprocess.run(["xdotool", "type", "--delay", "150", digits],
                       env=self.session.environment, check=True)

    def tab_through_the_window(self):
        for name in TAB_ORDER:
            self.press("Tab", name, "Tab to %s" % name.rsplit(" ", 1)[0])

    def word_moves_in_the_empty_field(self):
        # Qt's own word look-up loops for ever over the empty field's blanks.
        self.press("ctrl+Right ctrl+Right ctrl+Left ctrl+Left", "control", "word moves")
        self.press("Tab", LIST, "Tab after the word moves in the empty field")
        self.press("shift+Tab", FIELD, "back in the field")

    def choose_booklet_size(self):
        self.press("Tab", LIST, "Tab to the booklet-size list")
        self.press("Down", "4", "the first booklet size")
        for size in ("8", "12", "16"):
            self.press("Down", size, "the booklet size on Down")
        self.press("Up", "12", "the booklet size on Up")
        self.press("Down", "16", "the booklet size on Down")
        self.press("shift+Tab", FIELD, "back in the field")

    def lay_out(self, digits, expected, what):
        """Types the page count and lays it out by booklets; the focus comes back to the field."""
        if digits:
            self.type(digits)
        self.press("shift+Tab", "Разложить по буклетам push button", what + ": to the button")
        self.press("space", expected, what)
        self.clear()

    def clear(self):
        self.press("Tab Tab Tab", "Очистить push button", "Tab to Очистить")
        self.press("space", FIELD, "Очистить: the focus back in the field")

    def run(self):
        if not self.session.wait_to_hear(FIELD):
            self.failures.append("the field was not announced at start; Orca said %s"
                                 % self.session.utterances())
            print("FAIL: " + self.failures[-1])
            return self.failures
        self.word_moves_in_the_empty_field()
        self.tab_through_the_window()
        self.lay_out("", "Необходимо ввести все данные", "an empty request")
        self.choose_booklet_size()
        self.lay_out("10", "Количество страниц должно быть равно количеству страниц в буклете "
                     "или больше.", "10 pages in booklets of 16")
        self.lay_out("17", "Для правильного формирования буклетов необходимо добавить 15 "
                     "страниц", "17 pages in booklets of 16")
        self.lay_out("1008", "63 буклетов, одумайтесь!!!", "1008 pages in booklets of 16")
        self.lay_out("32", "Буклет 1 :", "32 pages in booklets of 16")
        return self.failures


def main():
    missing = missing_tools()
    if missing:
        return not_run("missing " + ", ".join(missing))
    program_file = os.environ.get("ZELMORA_PROGRAM") or sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="zelmora-orca-") as home:
        session = Session(home)
        try:
            session.start_screen()
            session.start(["openbox"])
            session.start(["orca", "--debug-file=" + session.debug_file])
            if not session.wait_to_hear("Screen reader on", seconds=90):
                return not_run("Orca did not start: it said %s" % session.utterances())
            program = session.start([program_file])
            failures = Listener(session, program).run()
        finally:
            session.stop()
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
