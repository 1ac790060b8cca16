#!/usr/bin/env python3
"""What a screen reader hears from the desktop game: wendral plays a small named maze on an X display
with the accessibility bus running, and this client, over AT-SPI, finds the game and its picture,
presses keys and listens. Every step, wall and the exit must reach it once, as a change of the
focused picture's description that brings the words with it, two identical ones in a row included.

With --orca, the screen reader Orca runs too, and each key's words must be among what it spoke (the
speech lines of its debug log), in order: the words a blind player hears.

Usage (on an X display, inside a D-Bus session): screen_reader_test.py WENDRAL [--orca]
Every wait is bounded; a failure says what was awaited and what came instead.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# A 3 x 3 maze of square rooms: the start room (top left) opens down and right; down leads to a room
# with a dead end below it and the way on to the right; the exit is below the bottom right room.
MAZE = "style=square&rooms=3x3&digits=00000001&tilt=45"

# Each key and the words it must bring, as a pattern: the room's place on the trail with the open ways
# in direction order (left, down, right, up), a wall, or the exit.
STEPS = [
    ("Down", r"^Room 2 .*Open: down, right, up \(back\)\.$"),
    ("Left", r"^A wall left\.$"),
    ("Left", r"^A wall left\.$"),  # the same words again must be heard again
    ("Down", r"^Room 3 .*Open: up \(back\)\.$"),
    ("Up", r"^Room 2 .*Open: down, right, up \(back\)\.$"),  # back out of the dead end
    ("Right", r"^Room 3 .*Open: left \(back\), down\.$"),
    ("Down", r"^Room 4 .*Open: right, up \(back\)\.$"),
    ("Right", r"^Room 5 .*Open: left \(back\), down \(the exit\), up\.$"),
    ("Right", r"^A wall right\.$"),
    ("Down", r"^Out through the exit\. Congratulations!$"),
]

DESCRIPTION_CHANGED = "object:property-change:accessible-description"
START_SECONDS = 30.0  # the game's start, its accessibility and the first picture
EVENT_SECONDS = 5.0   # one key's announcement


class Failure(Exception):
    pass


class Orca:
    """The screen reader, speaking into its debug log, which it writes out in full when it stops."""

    SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\{.*\})?$")

    def __init__(self, folder):
        self.log = os.path.join(folder, "orca.debug")
        # Settings of its own, in memory and in the folder: the user's Orca stays as it is.
        env = dict(os.environ, GSETTINGS_BACKEND="memory", HOME=folder, XDG_CONFIG_HOME=folder,
                   XDG_DATA_HOME=folder)
        self.process = subprocess.Popen(["orca", "--debug-file=" + self.log], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def started():
            if self.process.poll() is not None:
                raise Failure("orca ended at once with status %d (does another Orca run for this user?)"
                              % self.process.returncode)
            return any(app.get_name() == "orca" for app in children(Atspi.get_desktop(0)))
        wait_for(started, "Orca on the accessibility bus", START_SECONDS)
        pump(2.0)  # its listeners registered

    def spoken(self):
        """Stops Orca and gives everything it said."""
        stop(self.process)
        with open(self.log, encoding="utf-8", errors="replace") as f:
            return [m.group(1) for m in map(self.SPEECH.search, f.read().splitlines()) if m]


def stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def pump(seconds):
    """Lets the accessibility events in for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(test, what, seconds):
    """test's first true value within the time; `what` (or what it gives, if callable) names it."""
    end = time.monotonic() + seconds
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() >= end:
            named = what() if callable(what) else what
            raise Failure("timed out after %.0f s waiting for %s" % (seconds, named))
        pump(0.1)


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def find(node, test):
    if test(node):
        return node
    for child in children(node):
        found = find(child, test)
        if found is not None:
            return found
    return None


def the_game(pid):
    for app in children(Atspi.get_desktop(0)):
        try:
            if app.get_process_id() == pid:
                return app
        except GLib.Error:
            pass  # an application that went away meanwhile
    return None


def status_text(status):
    return Atspi.Text.get_text(status, 0, Atspi.Text.get_character_count(status))


def described(node):
    """The description as the game gives it now, not as remembered from an event."""
    node.clear_cache()
    return node.get_description()


def states(node):
    return {s.value_nick for s in node.get_state_set().get_states()}


def press(key):
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True, timeout=10)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--orca", action="store_true", help="also check what Orca speaks")
    args = parser.parse_args()
    Atspi.init()
    heard = []
    listener = Atspi.EventListener.new(lambda event: heard.append((event.source, event.any_data)))
    # Listening before the game starts: the game's toolkit sends only the events someone listens to.
    listener.register(DESCRIPTION_CHANGED)

    with tempfile.TemporaryDirectory() as folder:
        orca = Orca(folder) if args.orca else None
        faults = []
        try:
            play(args.game, heard)
        except Failure as e:
            faults.append(str(e))
        finally:
            said = orca.spoken() if orca is not None else None
        if said is not None:
            try:
                check_speech(said)
            except Failure as e:
                faults.append(str(e))
        if faults:
            raise Failure("\n".join(faults))


def check_speech(said):
    """Each key's words, in order, among what Orca said (it says other things too: the window, the
    picture's name when it takes the focus)."""
    rest = iter(said)
    for number, (key, pattern) in enumerate(STEPS, 1):
        if not any(re.search(pattern, words) for words in rest):
            raise Failure("Orca did not say /%s/ for key %d (%s) after the words before it; it said %r"
                          % (pattern, number, key, said))
    print("screen_reader_test: Orca said every key's words, in order")


def play(game_path, heard):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    game = subprocess.Popen([game_path, MAZE], env=env, stdout=subprocess.DEVNULL)
    try:
        app = wait_for(lambda: the_game(game.pid), "wendral on the accessibility bus", START_SECONDS)
        picture = wait_for(lambda: find(app, lambda n: n.get_name() == "Maze"),
                           "the picture (an object named Maze) in wendral's tree", START_SECONDS)
        status = wait_for(lambda: find(app, lambda n: n.get_name() == "Status"),
                          "the status line (named Status)", START_SECONDS)
        # Keys walk once the picture is drawn: the status line then says how to play.
        wait_for(lambda: "arrow keys" in status_text(status),
                 lambda: "the status line to say how to walk (it says %r)" % status_text(status),
                 START_SECONDS)
        window = wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(game.pid)],
            capture_output=True, text=True, timeout=10).stdout.split(), "wendral's window", START_SECONDS)[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=10)
        wait_for(lambda: "focused" in states(picture),
                 lambda: "the picture to take the keyboard focus (it is %s)" % sorted(states(picture)),
                 START_SECONDS)

        faults = []
        for number, (key, pattern) in enumerate(STEPS, 1):
            heard.clear()
            press(key)
            what = "key %d (%s)" % (number, key)
            try:
                wait_for(lambda: heard, lambda: "an %s event after %s, which should say /%s/ (the "
                         "picture's description is %r)" % (DESCRIPTION_CHANGED, what, pattern,
                                                           described(picture)), EVENT_SECONDS)
            except Failure as e:
                faults.append(str(e))
                continue
            pump(0.3)  # anything else the key sent
            if len(heard) > 1:
                faults.append("%s: %d events; a reader would say it %d times: %r"
                              % (what, len(heard), len(heard), [data for _, data in heard]))
            source, data = heard[0]
            words = described(picture)
            if source != picture:
                faults.append("%s: the event came from %s %r, not the picture"
                              % (what, source.get_role_name(), source.get_name()))
            elif not re.search(pattern, words):
                faults.append("%s: the picture says %r, not /%s/" % (what, words, pattern))
            elif data != words:
                # A reader speaks the words the event brings (Orca does), not the description it could
                # ask for.
                brought = "the object itself" if isinstance(data, Atspi.Accessible) else repr(data)
                faults.append("%s: the event brings %s instead of the words %r" % (what, brought, words))
            if "focused" not in states(picture):
                faults.append("%s: the picture lost the focus; a reader speaks the description of the "
                              "focused object only" % what)
        if "Congratulations" not in status_text(status):
            faults.append("the status line says %r after the exit" % status_text(status))
        if faults:
            raise Failure("\n".join(faults))
        print("screen_reader_test: %d keys, each heard once, with its words" % len(STEPS))
    finally:
        stop(game)


if __name__ == "__main__":
    try:
        main()
    except Failure as e:
        print("screen_reader_test: FAILED:\n" + str(e), file=sys.stderr)
        sys.exit(1)
