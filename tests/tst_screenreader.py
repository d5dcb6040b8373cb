#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Zelmora developers
# What a blind user hears: the built program driven with real keys under the Orca screen reader,
# whose debug file records every utterance, on a virtual X screen with a window manager and
# speech-dispatcher speaking into a null sound device. Each message, each booklet size and each
# control's name must be said once; where the Orca installed is known to say otherwise, the test
# says so in a line of its own (KNOWN) and goes on.
# Run inside a D-Bus session and a process namespace of its own, where Orca sees no other Orca:
#     unshare --map-root-user --pid --fork --mount-proc --kill-child \
#         dbus-run-session -- tst_screenreader.py ZELMORA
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

sys.dont_write_bytecode = True
from virtualscreen import start_xvfb  # noqa: E402

SKIPPED = 77
TOOLS = {"Xvfb": "xvfb", "xdotool": "xdotool", "openbox": "openbox", "orca": "orca",
         "speech-dispatcher": "speech-dispatcher"}
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{")
# Long enough for a machine busy with a build: Orca takes its events in turn.
PATIENCE = 40

FIELD = "Введите количество страниц: text"
LIST_NAME = "Выберите количество страниц в буклете"
LIST = LIST_NAME + " combo box"
MISSING_INPUT = "Необходимо ввести все данные"
# Every control in the order Tab takes from the field, as Orca names it; a button by its name alone,
# since Orca 43 calls it a push button and Orca 48 a button.
TAB_ORDER = [LIST, "Разложить всю книгу", "Очистить", "1-я сторона листов text",
             "2-я сторона листов text", "Выход", "Разложить по буклетам", FIELD]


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
        server, self.environment["DISPLAY"] = start_xvfb()
        self.processes.append(server)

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
    """Presses keys as a user would and checks what Orca says after each press.

    Orca takes the program's events in turn: whatever one key made it say is said before the words
    a later key brings. So a check that words were said once is judged when the next press has
    been heard, over everything said in between."""

    def __init__(self, session, program, orca_release):
        self.session = session
        self.program = program
        self.orca_release = orca_release
        self.failures = []
        # Words to be said once: (words, the first utterance after the key, what the key did, why
        # a failure is known).
        self.pending = []

    def fail(self, failure, known=None):
        """A failure, or where KNOWN says why this Orca is known to fail so, a line that says so."""
        if known:
            print("KNOWN (%s): %s" % (known, failure), flush=True)
            return
        print("FAIL: " + failure, flush=True)
        self.failures.append(failure)

    def press(self, keys, expected, what, once=(), delay=150, known=None):
        """Presses the keys, DELAY ms apart, until Orca says the expected words; the words in ONCE
        must be said exactly once before the next press is heard."""
        since = len(self.session.utterances())
        subprocess.run(["xdotool", "key", "--delay", str(delay)] + keys.split(),
                       env=self.session.environment, check=True)
        heard = self.session.wait_to_hear(expected, since)
        if heard is None:
            self.fail("%s: '%s' was not said; Orca said %s%s" % (
                what, expected, self.session.utterances()[since:],
                "" if self.program.poll() is None else " (the program has ended)"), known)
            self.pending = []
            return False
        print("%s: Orca said %s" % (what, heard), flush=True)
        heard_at = since + next(index for index, utterance in enumerate(heard)
                                if expected in utterance)
        self.judge_pending(heard_at)
        self.pending = [(words, since, what, known) for words in once]
        return True

    def judge_pending(self, until):
        said = self.session.utterances()
        for words, since, what, known in self.pending:
            count = sum(utterance.count(words) for utterance in said[since:until])
            if count != 1:
                self.fail("%s: '%s' was said %d times: %s" % (what, words, count,
                                                              said[since:until]), known)
        self.pending = []

    def type(self, digits):
        subprocess.run(["xdotool", "type", "--delay", "150", digits],
                       env=self.session.environment, check=True)

    def tab_through_the_window(self):
        for name in TAB_ORDER:
            self.press("Tab", name, "Tab to %s" % name)

    def moves_in_the_empty_field(self):
        """The empty field is said to be blank as the cursor moves among its blanks, and word
        moves, which Qt's own look-up would loop on for ever, are taken."""
        self.press("ctrl+Right ctrl+Right ctrl+Left ctrl+Left", "control", "word moves")
        for keys in ("Right", "End", "Home"):
            self.press(keys, "blank", "%s in the empty field" % keys)
        self.press("Tab", LIST, "Tab after the moves in the empty field", once=(LIST_NAME,))
        self.press("shift+Tab", FIELD, "back in the field")

    def choose_booklet_size(self):
        self.press("Tab", LIST, "Tab to the booklet-size list", once=(LIST_NAME,))
        for keys, size in (("Down", "4"), ("Down", "8"), ("Down", "12"), ("Down", "16"),
                           ("Up", "12"), ("Down", "16")):
            self.press(keys, size, "the booklet size on %s" % keys, once=(size,))
        self.press("shift+Tab", FIELD, "back in the field")
        self.press("Tab", LIST, "Tab to the list with 16 chosen", once=(LIST_NAME, "16"))
        self.press("shift+Tab", FIELD, "back in the field")

    def lay_out(self, digits, expected, what):
        """Types the page count and lays it out by booklets; the focus comes back to the field."""
        if digits:
            self.type(digits)
        self.press("shift+Tab", "Разложить по буклетам", what + ": to the button")
        self.press("space", expected, what, once=(FIELD, expected))
        self.clear()

    def lay_out_with_fast_keys(self):
        """A macro's keys, 12 ms apart, from the field to the whole-book button and pressing it:
        the message is said all the same."""
        self.press("Tab Tab space", MISSING_INPUT, "an empty request with fast keys", delay=12,
                   once=(MISSING_INPUT,), known=self.focus_changes_missed())
        self.clear()

    def focus_changes_missed(self):
        """Orca 43 passes over focus changes that follow one another faster than it takes them,
        and the program it runs with there, with Qt 6.4, has no announcements."""
        return "Orca 43 misses focus changes 12 ms apart" if self.orca_release < 48 else None

    def clear(self):
        self.press("Tab Tab Tab", "Очистить", "Tab to Очистить")
        self.press("space", FIELD, "Очистить: the focus back in the field")

    def run(self):
        if not self.session.wait_to_hear(FIELD):
            self.fail("the field was not announced at start; Orca said %s"
                      % self.session.utterances())
            return self.failures
        self.moves_in_the_empty_field()
        self.tab_through_the_window()
        self.lay_out("", MISSING_INPUT, "an empty request")
        self.lay_out_with_fast_keys()
        self.choose_booklet_size()
        self.lay_out("10", "Количество страниц должно быть равно количеству страниц в буклете "
                     "или больше.", "10 pages in booklets of 16")
        self.lay_out("17", "Для правильного формирования буклетов необходимо добавить 15 "
                     "страниц", "17 pages in booklets of 16")
        self.lay_out("1008", "63 буклетов, одумайтесь!!!", "1008 pages in booklets of 16")
        self.lay_out("32", "Разложено, строк в каждом списке: 4. Первая строка: Буклет 1 :",
                     "32 pages in booklets of 16")
        return self.failures


def orca_release():
    """The major release of the Orca installed, which names its version ("48.1")."""
    version = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    return int(re.search(r"\d+", version).group(0))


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
            failures = Listener(session, program, orca_release()).run()
        finally:
            session.stop()
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
