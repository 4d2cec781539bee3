#!/usr/bin/python3
# Plays one whole game with the keyboard alone, as a blind player would, and
# writes down what a screen reader would say along the way.
#
# The keys go to the X server through xdotool (the real input path, no mouse
# at all); the script listens on the AT-SPI bus for the focus, for changes of
# descriptions, names and checked states, and for windows and message boxes
# that open, and speaks each of them as one line of the transcript. It lays
# out the fleet (one drop off the board on purpose, so that the refusal's
# message box shows and is closed with Return), presses "Ok", fires blind at
# the computer's board row by row until the game ends, closes the last
# message box and presses "Fine"; the program must then end. On the way it
# checks what a listener would trip over: the focus left on a control of the
# window while a menu is open, controls under the splash reported as showing,
# a focus on a control that is not showing, a message box that opens without
# the focus, arrows that do not land on the cell they aim at, and an end
# message whose count of shots differs from the keys pressed.
#
# Needs Debian's xvfb, at-spi2-core, python3-pyatspi, xdotool, openbox and
# imagemagick (for the screenshots). Run with the system Python, from the top
# of the source tree after a build:
#
#   tools/screen-reader-play.py [build/dev/app/divar-evoduru] [--out DIR]
#
# Without DISPLAY it starts its own Xvfb, D-Bus session, AT-SPI bus and
# openbox; with DISPLAY set it plays on that desktop (the keys go to whatever
# window has the focus: leave the keyboard alone while it plays). It writes
# DIR/transcript.txt and a few screenshots (default DIR:
# /tmp/screen-reader-play) and exits 0 when the game reached "Fine", the
# program ended and no fault was heard, 1 otherwise; the faults are listed at
# the end of the transcript.

import argparse
import os
import re
import shutil
import subprocess
import sys
import time

ROWS = "ABCDEFGHIL"  # the rows of the board, as the game names them
# As a screen reader names them: the carrier without its hyphen, the player
# window by its accessible name (its title spaces the letters out).
SHIPS = ["Sottomarino", "Motoscafo", "CacciaTorpediniere", "Fregata", "PortaAerei"]
PLAYER_WINDOW = "Divar Evoduru"
COMPUTER_WINDOW = "Navi Computer"

# Where each ship goes: (ship, across?, column, row). The carrier is first
# dropped where it would leave the board, to hear the refusal.
LAYOUT = [
    ("Sottomarino", True, 1, "A"),
    ("Motoscafo", False, 10, "A"),
    ("CacciaTorpediniere", True, 1, "D"),
    ("Fregata", True, 4, "G"),
    ("PortaAerei", True, 8, "L"),  # refused: columns 8..12
    ("PortaAerei", True, 1, "L"),
]


def parse_args():
    parser = argparse.ArgumentParser(
        description="Plays a whole game with the keyboard alone and writes what a screen reader says.")
    parser.add_argument("game", nargs="?", default="build/dev/app/divar-evoduru")
    parser.add_argument("--out", default="/tmp/screen-reader-play")
    parser.add_argument("--in-session", action="store_true", help=argparse.SUPPRESS)
    return parser.parse_args()


def start_own_desktop(args):
    """Xvfb on a free display, then this script again inside a D-Bus session."""
    display = next(n for n in range(90, 200) if not os.path.exists(f"/tmp/.X11-unix/X{n}"))
    xvfb = subprocess.Popen(
        ["Xvfb", f":{display}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if os.path.exists(f"/tmp/.X11-unix/X{display}"):
            break
        time.sleep(0.05)
    env = dict(os.environ, DISPLAY=f":{display}")
    runtime = os.path.join(args.out, "runtime")
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env.setdefault("XDG_RUNTIME_DIR", runtime)
    try:
        command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                   args.game, "--out", args.out, "--in-session"]
        return subprocess.call(command, env=env)
    finally:
        xvfb.terminate()
        xvfb.wait()


def start_desktop_services(out):
    """The AT-SPI bus and registry, and a window manager, each ended at exit."""
    started = []
    log = open(os.path.join(out, "services.log"), "w")
    for command in (["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    ["/usr/libexec/at-spi2-registryd"], ["openbox"]):
        if os.path.exists(command[0]) or shutil.which(command[0]):
            started.append(subprocess.Popen(command, stdout=log, stderr=log))
            time.sleep(0.5)
    return started


class ScreenReader:
    """Listens on the AT-SPI bus and speaks what a screen reader would."""

    def __init__(self, pyatspi, glib, transcript):
        self.pyatspi = pyatspi
        self.context = glib.MainContext.default()
        self.transcript = transcript
        self.start = time.monotonic()
        self.focus = None  # (window, role, name, description) of the focus
        self.focus_object = None
        self.dialog = None  # (title, texts) of the open message box
        self.descriptions = []  # (window, name, description) as they change
        self.windows_activated = []
        self.faults = []
        self.quiet_renames = 0  # name changes of objects without the focus
        self.quiet_hidden = 0  # description changes of objects not showing
        self.closing = False  # once "Fine" is pressed, the objects go away
        for event in ("focus:", "object:state-changed:focused",
                      "object:property-change:accessible-description",
                      "object:property-change:accessible-name",
                      "object:state-changed:checked", "object:state-changed:showing",
                      "window:activate", "window:deactivate",
                      "window:create", "window:destroy"):
            pyatspi.Registry.registerEventListener(self.on_event, event)

    # What is said ------------------------------------------------------------

    def say(self, kind, text):
        line = f"{time.monotonic() - self.start:7.2f}  {kind:<8} {text}"
        print(line, flush=True)
        self.transcript.write(line + "\n")
        self.transcript.flush()

    def fault(self, text):
        self.faults.append(text)
        self.say("FAULT", text)

    def is_focus(self, window, obj):
        """Whether the object is the focus, as the events so far told it.

        A screen reader goes by the order of the events, not by the states
        read later, when a message box may already hold the focus."""
        return bool(self.focus) and self.focus[0] == window and self.focus[2] == obj.name

    def states(self, obj):
        try:
            return {self.pyatspi.stateToString(s) for s in obj.getState().getStates()}
        except Exception:
            return set()

    def window_of(self, obj):
        """The title of the top-level window that holds the object."""
        try:
            while obj is not None:
                parent = obj.parent
                if parent is not None and parent.getRole() == self.pyatspi.ROLE_APPLICATION:
                    return obj.name
                obj = parent
        except Exception:
            pass
        return "?"

    def describe(self, obj):
        """Role, name, description and the states a listener cares about."""
        states = self.states(obj)
        role = obj.getRoleName()
        words = [role, f'"{obj.name}"']
        if obj.description:
            words.append(f"— {obj.description}")
        if "checkable" in states or role in ("radio button", "check box"):
            words.append("checked" if "checked" in states else "not checked")
        if "enabled" not in states and "sensitive" not in states:
            words.append("disabled")
        if "showing" not in states:
            words.append("(not showing!)")
        return " ".join(words)

    def texts_of(self, obj, depth=0):
        """The labels of a message box, in order, as a screen reader reads it."""
        found = []
        try:
            for i in range(obj.childCount):
                child = obj.getChildAtIndex(i)
                if child is None:
                    continue
                if child.getRole() == self.pyatspi.ROLE_LABEL and child.name.strip():
                    found.append(child.name)
                if depth < 4:
                    found += self.texts_of(child, depth + 1)
        except Exception:
            pass
        return found

    def on_event(self, event):
        try:
            self.handle(event)
        except Exception as error:  # an object gone while being read
            if not self.closing:
                self.say("event", f"{event.type}: unreadable ({error})")

    def handle(self, event):
        kind = event.type
        source = event.source
        if kind.startswith("window:"):
            role = source.getRoleName()
            title = source.name
            if kind == "window:activate":
                self.windows_activated.append(title)
                if source.getRole() in (self.pyatspi.ROLE_DIALOG, self.pyatspi.ROLE_ALERT):
                    texts = self.texts_of(source)
                    self.dialog = (title, texts)
                    self.say("DIALOG", f'{role} "{title}": ' + " | ".join(texts))
                else:
                    self.say("WINDOW", f'{role} "{title}" activated')
            elif kind == "window:destroy" and self.dialog and title == self.dialog[0]:
                self.say("window", f'{role} "{title}" closed')
                self.dialog = None
            elif kind == "window:deactivate" and self.dialog and title == self.dialog[0]:
                self.say("window", f'{role} "{title}" deactivated')
            elif kind == "window:create":
                self.say("window", f'{role} "{title}" created')
            return
        if kind == "object:state-changed:focused":
            if event.detail1 != 1:
                return
            window = self.window_of(source)
            if self.dialog and window != self.dialog[0]:
                self.say("window", f'message box "{self.dialog[0]}" gone')
                self.dialog = None
            self.focus = (window, source.getRoleName(), source.name, source.description)
            self.focus_object = source
            self.say("FOCUS", f"[{window.strip()}] {self.describe(source)}")
            if "showing" not in self.states(source):
                self.fault(f'focus on a control that is not showing: "{source.name}"')
            return
        if kind == "focus:":
            return  # the same moves as state-changed:focused, said once there
        if kind == "object:property-change:accessible-description":
            window = self.window_of(source)
            focused = self.is_focus(window, source)
            self.descriptions.append((window, source.name, source.description))
            if focused:
                self.focus = (window, source.getRoleName(), source.name, source.description)
            elif "showing" not in self.states(source):
                self.quiet_hidden += 1  # a window being built, or gone
                return
            where = "SPEAK" if focused else "silent"
            self.say(where, f'[{window.strip()}] "{source.name}" is now "{source.description}"'
                     + ("" if focused else "  (not the focus: a screen reader stays quiet)"))
            return
        if kind == "object:property-change:accessible-name":
            if self.is_focus(self.window_of(source), source):
                self.say("SPEAK", f'{source.getRoleName()} now named "{source.name}"')
            else:
                self.quiet_renames += 1
            return
        if kind == "object:state-changed:showing":
            if source.getRole() == self.pyatspi.ROLE_IMAGE and source.name:
                self.say("silent", f'[{self.window_of(source).strip()}] image "{source.name}" '
                         + ("appears" if event.detail1 else "disappears")
                         + "  (not the focus: a screen reader stays quiet)")
            return
        if kind == "object:state-changed:checked":
            focused = self.is_focus(self.window_of(source), source)
            self.say("SPEAK" if focused else "silent",
                     f'{source.getRoleName()} "{source.name}" {"checked" if event.detail1 else "not checked"}')

    # Waiting -----------------------------------------------------------------

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self.context.pending():
                self.context.iteration(False)
            time.sleep(0.01)

    def wait_for(self, condition, seconds=3.0):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while self.context.pending():
                self.context.iteration(False)
            if condition():
                return True
            time.sleep(0.01)
        return condition()


class Player:
    """Plays with the keys only: Tab, Shift+Tab, arrows, Space and Return."""

    def __init__(self, reader, out):
        self.reader = reader
        self.out = out
        self.shots = 0

    def key(self, name, settle=0.15):
        self.reader.say("key", name)
        subprocess.run(["xdotool", "key", name], check=True)
        self.reader.pump(settle)

    def screenshot(self, name):
        path = os.path.join(self.out, name)
        subprocess.run(["import", "-window", "root", path], check=False)
        self.reader.say("shot", path)

    def focus_name(self):
        return self.reader.focus[2] if self.reader.focus else None

    def focus_window(self):
        return self.reader.focus[0] if self.reader.focus else None

    def tab_to(self, condition, what, limit=40):
        """Tab forward, listening, until the focus meets the condition."""
        for _ in range(limit):
            if self.reader.focus and condition(*self.reader.focus):
                return True
            self.key("Tab")
        self.reader.fault(f"Tab never reached {what}")
        return False

    def tab_to_name(self, name):
        return self.tab_to(lambda w, r, n, d: n == name, f'"{name}"')

    def choose_option(self, name, group):
        """Tab into the group of options, arrows to the option, Space on it.

        Only the checked option of a group is a Tab stop, as on any desktop;
        the arrows move within the group."""
        if self.focus_name() not in group:
            self.tab_to(lambda w, r, n, d: n in group, f"the options {group}")
        for _ in range(2 * len(group)):
            if self.focus_name() == name:
                break
            here = group.index(self.focus_name())
            self.key("Down" if group.index(name) > here else "Up", settle=0.2)
        if self.focus_name() != name:
            self.reader.fault(f'the arrows never reached "{name}"')
            return False
        if "checked" not in self.reader.states(self.reader.focus_object):
            self.key("space", settle=0.3)
        if "checked" not in self.reader.states(self.reader.focus_object):
            self.reader.fault(f'"{name}" is not checked after Space')
            return False
        return True

    def focused_cell(self, window):
        if not self.reader.focus:
            return None
        focus_window, role, name, _ = self.reader.focus
        match = re.fullmatch(r"Colonna (\d+), riga ([A-Z])", name or "")
        if focus_window != window or not match:
            return None
        return int(match.group(1)), match.group(2)

    def move_to_cell(self, window, column, row):
        """Arrows from the focus cell to the given cell, checking where it lands."""
        for _ in range(3):
            here = self.focused_cell(window)
            if here is None:
                self.reader.fault(f"the focus left the board of {window.strip()}")
                return False
            if here == (column, row):
                return True
            dc = column - here[0]
            dr = ROWS.index(row) - ROWS.index(here[1])
            for _ in range(abs(dc)):
                self.key("Right" if dc > 0 else "Left", settle=0.08)
            for _ in range(abs(dr)):
                self.key("Down" if dr > 0 else "Up", settle=0.08)
            self.reader.wait_for(lambda: self.focused_cell(window) == (column, row), 1.0)
        self.reader.fault(f"arrows did not bring the focus to column {column}, row {row}")
        return False

    def close_dialog(self, key="Return"):
        if not self.reader.wait_for(lambda: self.reader.dialog is not None, 3.0):
            self.reader.fault("no message box was spoken")
            return None
        title, texts = self.reader.dialog
        if not self.reader.focus or self.reader.focus[0] != title:
            self.reader.wait_for(lambda: self.reader.focus and self.reader.focus[0] == title, 1.0)
        if not self.reader.focus or self.reader.focus[0] != title:
            self.reader.fault(f'message box "{title}" opened without the focus')
        self.key(key)
        if not self.reader.wait_for(lambda: self.reader.dialog is None, 3.0):
            self.reader.fault(f'message box "{title}" did not close with {key}')
        self.reader.pump(0.3)
        return title, texts

    def check_splash_covers(self, stage):
        """Controls under the splash must not be reported as showing."""
        pyatspi = self.reader.pyatspi
        frames = [w for app in pyatspi.Registry.getDesktop(0) if app is not None
                  for w in app if w is not None and w.name == PLAYER_WINDOW]
        if not frames:
            self.reader.fault(f"{stage}: no player window on the bus")
            return
        found = []

        def walk(obj, depth, into):
            for i in range(obj.childCount):
                child = obj.getChildAtIndex(i)
                if child is not None:
                    into.append((child, depth))
                    if depth < 6:
                        walk(child, depth + 1, into)

        objects = []
        walk(frames[0], 0, objects)
        splash = next((o for o, _ in objects if o.description == "Nave ormeggiata in porto"), None)
        if splash is None or "showing" not in self.reader.states(splash):
            self.reader.say("check", f"{stage}: the splash is not showing")
            return
        box = splash.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        on_splash = []
        walk(splash, 0, on_splash)
        on_splash = {id(o) for o, _ in on_splash}
        for obj, _ in objects:
            if obj is splash or id(obj) in on_splash:
                continue
            role = obj.getRole()
            if role in (pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU):
                continue
            if not obj.name or "showing" not in self.reader.states(obj):
                continue
            try:
                e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            except NotImplementedError:
                continue
            inside = (e.x < box.x + box.width and box.x < e.x + e.width
                      and e.y < box.y + box.height and box.y < e.y + e.height)
            if inside and obj.parent is not None and obj.parent.getRole() != pyatspi.ROLE_APPLICATION:
                found.append(f'{obj.getRoleName()} "{obj.name}"')
        if found:
            self.reader.fault(f"{stage}: reported as showing under the splash: " + ", ".join(found))
        else:
            self.reader.say("check", f"{stage}: nothing under the splash is reported as showing")

    # The game ---------------------------------------------------------------

    def start(self):
        self.reader.wait_for(lambda: self.focus_name() == "Inizia una nuova partita", 5.0)
        if self.focus_name() != "Inizia una nuova partita":
            self.reader.fault('the window opened without the focus on "Inizia una nuova partita"')
            self.tab_to_name("Inizia una nuova partita")
        self.check_splash_covers("start")
        # The menus, opened and closed again from the keyboard: an open menu
        # takes the focus itself, so that its name is said, and Down its first
        # item; Escape is back on the window.
        for key, role in (("F10", "popup menu"), ("Down", "menu item"), ("Right", "popup menu")):
            self.key(key, settle=0.4)
            if not self.reader.focus or self.reader.focus[1] != role:
                self.reader.fault(f"{key} in the menus left the screen reader on "
                                  f"{self.reader.focus[1]} \"{self.focus_name()}\"")
        self.key("Escape", settle=0.4)
        if self.focus_name() != "Inizia una nuova partita":
            self.reader.fault("the focus did not come back from the menus")
            self.tab_to_name("Inizia una nuova partita")
        self.key("Return", settle=0.6)

    def lay_out_fleet(self):
        across = True
        for index, (ship, want_across, column, row) in enumerate(LAYOUT):
            self.reader.say("step", f"place {ship} {'across' if want_across else 'down'} "
                            f"at column {column}, row {row}")
            if not self.choose_option(ship, SHIPS):
                return False
            if want_across != across:
                if not self.choose_option("Orizzontale" if want_across else "Verticale",
                                          ["Orizzontale", "Verticale"]):
                    return False
                across = want_across
            self.tab_to(lambda w, r, n, d: w == PLAYER_WINDOW and n.startswith("Colonna "),
                        "the player's board")
            if not self.move_to_cell(PLAYER_WINDOW, column, row):
                return False
            if index == 0:
                self.screenshot("1-focus-cell-on-player-board.png")
            refused = index == 4
            self.key("space", settle=0.5)
            if refused:
                self.reader.wait_for(lambda: self.reader.dialog is not None, 3.0)
                self.screenshot("2-refused-drop-message.png")
                closed = self.close_dialog("Return")
                if closed is None:
                    return False
            elif self.reader.dialog:
                self.reader.fault(f'unexpected message box "{self.reader.dialog[0]}"')
                self.close_dialog("Return")
        return True

    def confirm(self):
        self.tab_to_name("Ok")
        self.key("Return", settle=0.3)
        if not self.reader.wait_for(lambda: self.focus_window() == COMPUTER_WINDOW, 5.0):
            self.reader.fault('"Ok" did not bring the focus to the window "Navi Computer"')
            return False
        self.reader.pump(0.5)
        if not self.focused_cell(COMPUTER_WINDOW):
            self.tab_to(lambda w, r, n, d: w == COMPUTER_WINDOW and n.startswith("Colonna "),
                        "the computer's board")
        return True

    def fire(self, column, row):
        """One shot; True while the game goes on."""
        if not self.move_to_cell(COMPUTER_WINDOW, column, row):
            return False
        before = len(self.reader.descriptions)
        self.key("space", settle=0.05)
        self.shots += 1
        name = f"Colonna {column}, riga {row}"
        # The shot's own mark, then the computer's answer on the player's board.
        answered = self.reader.wait_for(
            lambda: any(w == COMPUTER_WINDOW and n == name for w, n, _ in self.reader.descriptions[before:])
            and any(w == PLAYER_WINDOW for w, _, _ in self.reader.descriptions[before:])
            or self.reader.dialog is not None, 3.0)
        self.reader.pump(0.15)
        if self.reader.dialog is not None:
            return False
        if not answered:
            self.reader.fault(f"no description change heard after the shot at {name}")
        return True

    def battle(self):
        repeat_tried = False
        self.repeats = 0
        for index, row in enumerate(ROWS):
            # Along each row and back along the next, as one sweeps by hand.
            columns = range(1, 11) if index % 2 == 0 else range(10, 0, -1)
            for column in columns:
                if not self.fire(column, row):
                    return self.reader.dialog is not None
                if self.shots == 6:
                    self.screenshot("3-battle-focus-on-computer-board.png")
                if not repeat_tried:
                    # The same cell again: the game refuses it with a message box.
                    repeat_tried = True
                    self.repeats += 1
                    self.key("space", settle=0.5)
                    if self.reader.wait_for(lambda: self.reader.dialog is not None, 2.0):
                        self.close_dialog("space")
                    else:
                        self.reader.fault("a second shot at the same cell brought no message box")
        return self.reader.dialog is not None

    def finish(self, game):
        self.reader.wait_for(lambda: self.reader.dialog is not None, 3.0)
        self.screenshot("4-end-message.png")
        closed = self.close_dialog("Return")
        if closed is not None:
            # Either end counts the shots fired here: a defeat the computer's,
            # one for each; a victory the player's, the refused one on a cell
            # fired at before left out.
            text = " ".join(closed[1])
            expected = self.shots
            match = re.search(r"in (\d+) colpi", text)
            if not match or int(match.group(1)) != expected:
                self.reader.fault(f"the end message does not count the {expected} shots")
        self.reader.pump(0.5)
        if self.focus_name() != "Fine":
            self.reader.fault('the focus did not land on "Fine" after the last message box')
            self.tab_to_name("Fine")
        self.screenshot("5-fine.png")
        self.check_splash_covers("end")
        self.reader.closing = True
        self.key("Return", settle=0.5)
        try:
            code = game.wait(timeout=5)
            self.reader.say("end", f"the program ended with exit code {code}")
            return closed is not None and code == 0
        except subprocess.TimeoutExpired:
            self.reader.fault('the program is still running after "Fine"')
            return False


def main():
    args = parse_args()
    os.makedirs(args.out, exist_ok=True)
    if not args.in_session and not os.environ.get("DISPLAY"):
        return start_own_desktop(args)
    services = start_desktop_services(args.out) if args.in_session else []
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"

    import gi  # after the bus exists: the registry connects at import
    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi

    transcript = open(os.path.join(args.out, "transcript.txt"), "w")
    reader = ScreenReader(pyatspi, GLib, transcript)
    game = subprocess.Popen([args.game], stdout=transcript, stderr=subprocess.STDOUT)
    player = Player(reader, args.out)
    ok = False
    try:
        reader.pump(2.0)
        player.start()
        if player.lay_out_fleet() and player.confirm():
            reader.say("step", "fire row by row")
            if player.battle():
                ok = player.finish(game)
            else:
                reader.fault("the sweep ended without an end-of-game message box")
    finally:
        if game.poll() is None:
            game.terminate()
            game.wait()
        for service in reversed(services):
            service.terminate()
            service.wait()
        reader.say("summary", f"{player.shots} shots; {len(reader.faults)} faults; "
                   f"{reader.quiet_renames} name and {reader.quiet_hidden} description changes "
                   "of objects without the focus or not showing left out")
        for fault in reader.faults:
            reader.say("summary", fault)
        transcript.close()
    return 0 if ok and not reader.faults else 1


if __name__ == "__main__":
    sys.exit(main())
