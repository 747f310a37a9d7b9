"""Drives the window with Orca, Debian's screen reader, and checks what it would say.

Run inside a D-Bus session on an X display (screen_reader_test.sh sets them up):
    screen_reader_test.py ROWS_JSON PROGRAM [ARGUMENT...]
ROWS_JSON prints the rows that every platform's window passes, as JSON; the names, the
tab order and the texts come from there. Orca's speech is off: what it would have said is
in its debug output, one SPEECH OUTPUT line an utterance, which it writes line by line to a
terminal (and to a file only in blocks), so a pseudo-terminal stands for its log.
"""

import json
import os
import pty
import re
import subprocess
import sys
import threading

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Long enough for Orca on a busy machine; every wait ends as soon as what it waits for is there.
PATIENCE = 30

KEYSYMS = {"Tab": 0xFF09, "space": 0x20, "Delete": 0xFFFF, ".": 0x2E}
for digit in "0123456789":
    KEYSYMS[digit] = ord(digit)

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{'established'")


class OrcaLog:
    """Orca's debug output as it comes, read from its terminal on a thread of its own."""

    def __init__(self, master):
        self._master = master
        self._lines = []
        self._changed = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:
                chunk = b""
            with self._changed:
                if not chunk:
                    self._lines.append(None)
                    self._changed.notify_all()
                    return
                pending += chunk
                *complete, pending = pending.split(b"\n")
                self._lines.extend(line.decode("utf-8", "replace").rstrip("\r")
                                   for line in complete)
                self._changed.notify_all()

    def mark(self):
        with self._changed:
            return len(self._lines)

    def wait(self, what, found):
        """Waits until found(lines) is true; fails, saying what it waited for, after PATIENCE."""
        with self._changed:
            if not self._changed.wait_for(
                    lambda: found(self._lines) or None in self._lines, PATIENCE):
                fail(f"Orca did not {what} within {PATIENCE} s", self._lines)
            if not found(self._lines):
                fail(f"Orca ended before it would {what}", self._lines)
            return list(self._lines)


def fail(message, lines):
    spoken = [m.group(1) for m in map(SPEECH.search, filter(None, lines)) if m]
    print(message)
    print("what Orca said: " + " | ".join(spoken))
    print("its last lines:", *[line for line in lines if line][-15:], sep="\n  ")
    sys.exit(1)


def utterances(lines, since):
    """What Orca said after the keys pressed since the mark, less its echo of those keys."""
    said = []
    keys_seen = False
    echo_next = False
    for line in lines[since:]:
        if line is None:
            break
        if "Presenting keyboard event" in line:
            keys_seen = True
            echo_next = True
            continue
        match = SPEECH.search(line)
        if match and keys_seen:
            if echo_next:
                echo_next = False
            else:
                said.append(match.group(1))
    return said


def keys_presented(lines, since):
    return sum("Presenting keyboard event" in line for line in lines[since:] if line)


def press(log, keys):
    since = log.mark()
    for key in keys:
        Atspi.generate_keyboard_event(KEYSYMS[key], None, Atspi.KeySynthType.SYM)
    log.wait(f"hear {' '.join(keys)}", lambda lines: keys_presented(lines, since) >= len(keys))
    return since


class Window:
    """What the rows say of the window's controls, and what Orca should say of each."""

    def __init__(self, rows):
        self.names = {row["id"]: row["expected"] for row in rows["names"]}
        self.buttons = set(rows["buttons"])
        self.read_only = {row["box"] for row in rows["readOnly"]}
        self.texts = {row["id"]: row["text"] for row in rows["texts"]}
        tab = next(row for row in rows["tabs"] if not row["shift"])
        # From the first focus, one Tab each, back to where the first Tab went.
        self.cycle = tab["visited"][:-1]
        self.first_focus = rows["firstFocus"]

    def spoken(self, control):
        """Orca's words for a control that the focus reaches, or None for any."""
        if control not in self.names:
            return None
        name = self.names[control]
        if control in self.buttons:
            return [f"{name} push button."]
        role = "read only text" if control in self.read_only else "text"
        text = self.texts[control]
        return [f"{name} {role}."] + ([f"{text} selected."] if text else [])


def tab(log, window, control):
    since = press(log, ["Tab"])
    expected = window.spoken(control)
    if expected is None:
        log.wait(f"speak {control}", lambda lines: utterances(lines, since))
        return
    lines = log.wait(f"speak {control}",
                     lambda lines: len(utterances(lines, since)) >= len(expected))
    said = utterances(lines, since)
    if said != expected:
        fail(f"at {control} Orca said {said}, not {expected}", lines)
    print(f"{control}: {' '.join(said)}")


def main():
    rows = json.loads(subprocess.run([sys.argv[1]], check=True, capture_output=True,
                                     text=True).stdout)
    window = Window(rows)
    fraction = next(row for row in rows["presses"] if row["name"] == "fraction")
    boxes = {row["name"]: row["id"] for row in rows["texts"]}
    radius, area = boxes["radius box"], boxes["area box"]
    processes = []
    try:
        processes.append(subprocess.Popen(["/usr/libexec/at-spi-bus-launcher",
                                           "--launch-immediately"]))
        master, terminal = pty.openpty()
        # Orca's own words in English, whatever the machine's language.
        orca_environment = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="")
        processes.append(subprocess.Popen(
            ["orca", "--disable", "speech", "--debug-file", "/dev/stdout"],
            stdin=terminal, stdout=terminal, stderr=terminal, start_new_session=True,
            env=orca_environment))
        os.close(terminal)
        log = OrcaLog(master)
        log.wait("start", lambda lines: any("ORCA: Initialized" in line
                                            for line in lines if line))
        since = log.mark()
        processes.append(subprocess.Popen(
            sys.argv[2:], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")))
        # The window's title, then its first focus.
        log.wait("speak the window and its first focus", lambda lines: sum(
            bool(SPEECH.search(line)) for line in lines[since:] if line) >= 2)

        stop = window.cycle.index(window.first_focus)

        def around(tabs):
            nonlocal stop
            for _ in range(tabs):
                stop = (stop + 1) % len(window.cycle)
                tab(log, window, window.cycle[stop])

        # Around the window as it opens, and on to the radius box.
        around(len(window.cycle) + 1)
        # The radius typed over and the area calculated, then around again.
        typed = next(step["text"] for step in fraction["steps"]
                     if step["action"] == "typeRadius")
        press(log, list(typed))
        window.texts[radius] = fraction["radius"]
        around(1)
        press(log, ["space"])
        window.texts[area] = fraction["area"]
        around(len(window.cycle) - 1)
        # The radius deleted: an empty box is its name alone, and nothing follows it.
        press(log, ["Delete"])
        window.texts[radius] = ""
        around(len(window.cycle) + 1)
        print("Orca said each box's whole text at every Tab")
    finally:
        for process in reversed(processes):
            process.terminate()
        for process in reversed(processes):
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


if __name__ == "__main__":
    main()
