#!/usr/bin/python3
# What a blind player hears: the game played by keys under Debian's Orca
# screen reader, on a private X server with a D-Bus session of its own, the
# AT-SPI bus and speech-dispatcher, whose generic module writes each
# utterance to a file instead of a sound card: what reaches the synthesiser is
# what the player hears. Orca's debug file ("SPEECH OUTPUT: '...'") tells,
# once Orca has ended, whether it met a change it could not speak ("bad
# content sent to speak()"). The test checks, from the keys alone,
# that F10 says which menu opened and Escape comes back to the window, that
# an arrow onto a cell says the cell and what a drop there would do and no
# more, that each drop is said once right after Space with the ships still
# to place, that a refused drop's message box hears its keys (keypad Enter,
# Orca's "where am I", reads it again and leaves it up; Return closes it),
# that Orca's review of the board reads each cell's state, that a Space at
# once after "Ok" says the first turn once, that an arrow at the board's edge
# says so, and again when pressed again, that the end's box comes after the last shot is said, keeps
# keypad Enter for Orca too, and leads to "Fine", and that Orca never meets a
# change it cannot speak; and that no colon or hyphen of the game's is read
# out.
#
# Every step waits for what Orca says (or for the window it opens), never
# for a set time: on a loaded machine the steps only take longer. A check
# that something is said once waits, after it is heard, until Orca has been
# quiet for a moment, which a repeat would have broken.
#
#   tests/orca-speech.py GAME [--out DIR] [--required]
#
# Exits 0 when everything was heard, 1 with the utterances when not, and 77
# (CTest's skip) when Orca or what it needs is not installed, or cannot start;
# with --required (CI, where all of it is installed) that is a failure too.
# Needs xvfb, dbus, at-spi2-core, orca, speech-dispatcher, xdotool; openbox
# and the locales data (for Orca's Italian) when installed.

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77
WAIT = 15.0  # seconds for any one utterance, on a loaded machine
QUIET = 1.0  # seconds of silence after which nothing more is coming
ROWS = "ABCDEFGHIL"


def parse_args():
    parser = argparse.ArgumentParser(description="Plays the game by keys under Orca and checks what it says.")
    parser.add_argument("game")
    parser.add_argument("--out", default=None, help="where the logs go (default: a temporary folder)")
    parser.add_argument("--required", action="store_true", help="a test that cannot run fails (exit 1, not 77)")
    parser.add_argument("--inside", action="store_true", help=argparse.SUPPRESS)
    return parser.parse_args()


def missing_tools():
    needed = ["Xvfb", "dbus-run-session", "dbus-send", "dbus-monitor", "orca", "speech-dispatcher", "xdotool"]
    missing = [tool for tool in needed if shutil.which(tool) is None]
    for path in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/speech-dispatcher-modules/sd_generic"):
        if not os.path.exists(path):
            missing.append(path)
    return missing


def start_outside(args):
    """A private X server on a display it chooses itself, then this script
    again inside a D-Bus session."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            pass_fds=(write_end,))
    os.close(write_end)
    try:
        with os.fdopen(read_end) as announced:
            display = announced.readline().strip()
        if not display:
            print("SKIP: Xvfb did not start", flush=True)
            return SKIP
        env = dict(os.environ, DISPLAY=f":{display}")
        command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), args.game,
                   "--out", args.out, "--inside"]
        return subprocess.call(command, env=env, timeout=560)
    finally:
        xvfb.terminate()
        xvfb.wait()


def italian_locale(out):
    """Orca's own words in Italian: the locale built into the output folder."""
    target = os.path.join(out, "locale")
    os.makedirs(target, exist_ok=True)
    if shutil.which("localedef") and os.path.exists("/usr/share/i18n/locales/it_IT"):
        if subprocess.call(["localedef", "-i", "it_IT", "-f", "UTF-8", os.path.join(target, "it_IT.UTF-8")],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) in (0, 1):
            return {"LOCPATH": target, "LANG": "it_IT.UTF-8", "LANGUAGE": "it"}
    return {"LANGUAGE": "it"}


def speech_dispatcher_config(out):
    """A private configuration: the generic module appends each utterance to spoken.txt."""
    config = os.path.join(out, "speechd")
    os.makedirs(os.path.join(config, "modules"), exist_ok=True)
    with open(os.path.join(config, "speechd.conf"), "w") as conf:
        conf.write(f'LogLevel 3\nLogDir "{out}"\nDefaultModule file\nDefaultLanguage "it"\n'
                   'AddModule "file" "sd_generic" "file.conf"\nAudioOutputMethod "libao"\n'
                   'SymbolsPreproc "char"\n')
        for dictionary in ("gender-neutral", "font-variants", "symbols", "emojis", "orca", "orca-chars"):
            conf.write(f'SymbolsPreprocFile "{dictionary}.dic"\n')
    spoken = os.path.join(out, "spoken.txt")
    # A run in the same folder before this one heard nothing of this one.
    for earlier in (spoken, os.path.join(out, "orca-debug.txt")):
        if os.path.exists(earlier):
            os.remove(earlier)
    with open(os.path.join(config, "modules", "file.conf"), "w") as conf:
        conf.write(f'GenericExecuteSynth "printf \'%s\\\\n\' \\\'$DATA\\\' >> {spoken}"\n'
                   'GenericLanguage "it" "it" "utf-8"\nGenericLanguage "en" "en" "utf-8"\n'
                   'AddVoice "it" "male1" "it"\nAddVoice "en" "male1" "en"\nDefaultVoice "it"\n'
)
    return config, spoken


class Speech:
    """What reached the synthesiser, one utterance a line, as it comes; and,
    once Orca has ended (it writes its debug file in blocks), what Orca said
    and whether it met anything it could not speak."""

    LINE = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\})?\s*$")

    def __init__(self, spoken, debug):
        self.spoken = spoken
        self.debug = debug
        self.heard = []
        self.offset = 0

    def read(self):
        try:
            with open(self.spoken, "rb") as spoken:
                spoken.seek(self.offset)
                chunk = spoken.read()
        except FileNotFoundError:
            return
        chunk = chunk[:chunk.rfind(b"\n") + 1]  # only whole lines
        self.offset += len(chunk)
        self.heard += [line.strip() for line in chunk.decode("utf-8", errors="replace").splitlines()]

    def orca_log(self):
        """Orca's utterances and the number of changes it could not speak."""
        said, trouble = [], 0
        try:
            with open(self.debug, encoding="utf-8", errors="replace") as debug:
                for line in debug:
                    match = self.LINE.search(line)
                    if match:
                        said.append(match.group(1).strip())
                    if "bad content sent to speak()" in line:
                        trouble += 1
        except FileNotFoundError:
            pass
        return said, trouble

    def mark(self):
        self.read()
        return len(self.heard)

    def wait_for(self, pattern, since, seconds=WAIT, settle=True):
        """The utterances since the mark that match, once one has and (with
        settle) Orca has then been quiet for a moment."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.read()
            if self.matching(regex, since):
                if settle:
                    self.settle()
                break
            time.sleep(0.03)
        return self.matching(regex, since)

    def settle(self, longest=WAIT):
        """Until nothing new has reached the synthesiser for QUIET seconds."""
        deadline = time.monotonic() + longest
        count, since = len(self.heard), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            self.read()
            if len(self.heard) != count:
                count, since = len(self.heard), time.monotonic()
            elif time.monotonic() - since >= QUIET:
                return

    def matching(self, regex, since):
        # The synthesiser gets an utterance a sentence at a time: each line
        # is read with the two after it.
        lines = self.heard[since:]
        found = []
        for k in range(len(lines)):
            said = " ".join(lines[k:k + 3])
            if regex.search(said):
                found.append(said)
        return found


class Check:
    def __init__(self, speech, focus, reader):
        self.speech = speech
        self.focus = focus
        self.reader = reader  # Orca's process
        self.faults = []
        # (what, pattern, echo): said by Orca but cut short by its echo of the
        # key, before it reached the synthesiser; checked in Orca's log.
        self.cut_by_echo = []

    @staticmethod
    def key(name):
        subprocess.run(["xdotool", "key", name], check=True)

    def said_once(self, what, pattern, since):
        found = self.speech.wait_for(pattern, since)
        if len(found) != 1:
            self.faults.append(f"{what}: expected once /{pattern}/, heard {found or 'nothing'}")
        return found[0] if found else None

    def said(self, what, pattern, since, settle=True):
        found = self.speech.wait_for(pattern, since, settle=settle)
        if not found:
            self.faults.append(f"{what}: never heard /{pattern}/")
        return bool(found)

    def said_exactly(self, what, pattern, since):
        """What is said from the mark on, all of it, matches."""
        self.speech.wait_for(pattern, since)
        heard = " ".join(self.speech.heard[since:])
        if not re.fullmatch(pattern, heard):
            self.faults.append(f"{what}: expected only /{pattern}/, heard {heard!r}")

    def not_said(self, what, pattern, since):
        if any(re.search(pattern, said) for said in self.speech.heard[since:]):
            self.faults.append(f"{what}: /{pattern}/ was said")

    def key_and_hear(self, name, what, pattern, settle=True):
        mark = self.speech.mark()
        self.key(name)
        return self.said(what, pattern, mark, settle)


class FocusWatch:
    """The focus changes the game announces on the accessibility bus, as they
    are sent: before Orca has said anything of them."""

    def __init__(self, env, log):
        self.env = env
        self.address = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                                       "/org/a11y/bus", "org.a11y.Bus.GetAddress"], capture_output=True,
                                      text=True, env=env).stdout.strip()
        self.arrivals = []  # (sender, object path) of each control that took the focus
        self.monitor = subprocess.Popen(
            ["dbus-monitor", "--address", self.address,
             "type='signal',interface='org.a11y.atspi.Event.Object',member='StateChanged',arg0='focused'"],
            stdout=subprocess.PIPE, stderr=log, text=True, env=env)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        source, lines = None, []
        for line in self.monitor.stdout:
            line = line.strip()
            if line.startswith("signal "):
                fields = dict(field.split("=", 1) for field in line.replace(";", "").split() if "=" in field)
                source, lines = (fields.get("sender"), fields.get("path")), []
                continue
            lines.append(line)
            if lines == ['string "focused"', "int32 1"]:
                self.arrivals.append(source)

    def mark(self):
        return len(self.arrivals)

    def _property(self, sender, path, name):
        reply = subprocess.run(["dbus-send", f"--bus={self.address}", "--print-reply=literal",
                                f"--dest={sender}", path, "org.freedesktop.DBus.Properties.Get",
                                "string:org.a11y.atspi.Accessible", f"string:{name}"],
                               capture_output=True, text=True, env=self.env).stdout
        reply = reply.strip()
        return reply.split(None, 1)[1].strip() if reply.startswith("variant") and " " in reply else reply

    def window_of(self, sender, path):
        """The window a control lies in (the cells' parent): its path and name."""
        parent = re.search(r"(/org/a11y/atspi/accessible/\w+)", self._property(sender, path, "Parent"))
        if not parent:
            return None, ""
        return parent.group(1), self._property(sender, parent.group(1), "Name")

    def active(self, sender, path):
        """Whether the game itself holds the window active (AT-SPI's state "active")."""
        reply = subprocess.run(["dbus-send", f"--bus={self.address}", "--print-reply=literal", f"--dest={sender}",
                                path, "org.a11y.atspi.Accessible.GetState"], capture_output=True, text=True,
                               env=self.env).stdout
        words = re.findall(r"uint32 (\d+)", reply)
        return bool(words) and int(words[0]) & (1 << 1) != 0  # ATSPI_STATE_ACTIVE

    def wait_for_active(self, window, since, seconds=WAIT):
        """Until a control of the window has taken the focus since the mark
        and the game holds the window active: a key typed then reaches the
        focus there."""
        deadline = time.monotonic() + seconds
        asked, found = since, None
        while time.monotonic() < deadline:
            while found is None and asked < len(self.arrivals):
                sender, path = self.arrivals[asked]
                asked += 1
                parent, name = self.window_of(sender, path)
                if name == window:
                    found = sender, parent
            if found is not None and self.active(*found):
                return True
            time.sleep(0.005)
        return False

    def wait_for_arrival(self, since, seconds):
        """Whether any control takes the focus, since the mark, within the time."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and len(self.arrivals) <= since:
            time.sleep(0.005)
        return len(self.arrivals) > since

    def stop(self):
        self.monitor.terminate()
        self.monitor.wait()


def wait_for_keyboard(window, seconds=WAIT):
    """Until the X server gives the window the keyboard."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        focus = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True, text=True)
        if focus.stdout.strip() == window:
            return True
        time.sleep(0.005)
    return False


def start_and_menus(check, speech):
    # F10 says which menu opened, Down its first item; Escape is back on the window.
    mark = speech.mark()
    check.key("F10")
    check.said_once("F10", r"^File\b", mark)
    check.key_and_hear("Down", "Down in the File menu", r"^Inizia una nuova partita\.?$")
    check.key_and_hear("Escape", "Escape from the menu", r"^Inizia una nuova partita.*(pulsante|button)")
    check.key_and_hear("Return", "the board after the start", r"^Colonna 1, riga A (pulsante|button)")


def refused_drop(check, speech, row):
    """Space where the ship lies on another: the box, which hears its keys."""
    # Orca 43 reads the box's text; Orca 48 its title, as an alert, which
    # the echo of the Space may cut short: its button is said all the same.
    box = r"Non puoi posizionare la nave sopra un altra nave|Collisione con un altra nave"
    mark = speech.mark()
    check.key("space")
    check.said("the refused drop's box", box + r"|^OK (pulsante|button)", mark)
    # Keypad Enter is Orca's "where am I": it reads the box again, which stays up.
    mark = speech.mark()
    check.key("KP_Enter")
    check.said("keypad Enter in the box", r"\bOK\b|" + box, mark)
    check.not_said("keypad Enter in the box", rf"^Colonna 1, riga {row}", mark)
    # Return answers it, and the focus is back on the cell, its state alone.
    check.key_and_hear("Return", "Return in the box", rf"^Colonna 1, riga {row} (pulsante|button)")


def lay_out_fleet(check, speech):
    ships = ["Sottomarino", "Motoscafo", "CacciaTorpediniere", "Fregata", "PortaAerei"]
    for index, ship in enumerate(ships):
        check.key_and_hear("Tab", f"the option of the {ship}", rf"^{ship}\b.*\d caselle")
        check.key_and_hear("space", f"the {ship} chosen", r"^selezionato")
        row = ROWS[max(index - 1, 0)]
        check.key_and_hear("shift+Tab", f"back on the board for the {ship}", rf"^Colonna 1, riga {row} (pulsante|button)")
        if index == 1:
            refused_drop(check, speech, row)
        if index > 0:
            # An arrow onto a cell says the cell and what a drop there would
            # do, and nothing else.
            row = ROWS[index]
            mark = speech.mark()
            check.key("Down")
            check.said_exactly(f"the arrow onto row {row}",
                               rf"Colonna 1, riga {row} (pulsante|button)\.? {ship} in orizzontale, entra\.?", mark)
        rest = "Flotta completa, premi Ok" if index == len(ships) - 1 else "Da posizionare " + ships[index + 1]
        mark = speech.mark()
        check.key("space")
        check.said_once(f"the drop of the {ship}", rf"^{ship} posizionat[oa]\. {rest}", mark)


def take_off_the_motoscafo(check, speech, where):
    """"Modifica Posizione", its second item, Return: the removal is said on
    the control the focus goes back to, as a drop is."""
    check.key_and_hear("F10", f"F10 {where}", r"^File\b")
    check.key_and_hear("Right", f"the move menu {where}", r"^Modifica Posizione")
    check.key_and_hear("Down", f"the move menu's first item {where}", r"^Sottomarino\b")
    check.key_and_hear("Down", f"the move menu's second item {where}", r"^Motoscafo\b")
    mark = speech.mark()
    check.key("Return")
    check.said_once(f"the removal of the Motoscafo {where}", r"^Motoscafo tolto\. Da posizionare Motoscafo\.", mark)
    return mark


def place_the_motoscafo(check, speech, what):
    mark = speech.mark()
    check.key("space")
    check.said_once(what, r"^Motoscafo posizionato\. Flotta completa, premi Ok", mark)


def move_a_ship(check, speech):
    """The motor boat comes off the board, from a cell and then from an
    option, and goes back on row B each time."""
    mark = take_off_the_motoscafo(check, speech, "from a cell")
    # The ship taken off is the one chosen now.
    check.key_and_hear("Tab", "the option of the Motoscafo again", r"^Motoscafo\b.* selezionato .*\d caselle")
    check.not_said("the option of the Motoscafo again", r"non selezionato", mark)
    check.key_and_hear("shift+Tab", "back on the board for the Motoscafo", r"^Colonna 1, riga E (pulsante|button)")
    for row in "DCB":
        check.key_and_hear("Up", f"up to row {row}", rf"^Colonna 1, riga {row} (pulsante|button)")
    place_the_motoscafo(check, speech, "the Motoscafo placed again")
    check.key_and_hear("Tab", "Tab onto the orientation", r"Posizionamento della nave|Orizzontale")
    take_off_the_motoscafo(check, speech, "from the orientation")
    check.key_and_hear("shift+Tab", "back to the fleet's options", r"Motoscafo\b.* selezionato")
    check.key_and_hear("shift+Tab", "back on the board on row B", r"^Colonna 1, riga B (pulsante|button)")
    place_the_motoscafo(check, speech, "the Motoscafo placed a third time")


def review_the_board(check, speech):
    """Orca's flat review reads the line of the board the focus is on, each
    cell with its state."""
    mark = speech.mark()
    check.key("KP_Up")  # keypad 8: the current line
    check.said("the review of row B", r"Colonna 1, riga B,? Motoscafo.*Colonna 3, riga B,? Motoscafo", mark)


def first_turn(check, speech):
    check.key_and_hear("Tab", "Tab after the fleet", r"Posizionamento della nave|Orizzontale")
    check.key_and_hear("Tab", "Tab onto Ok", r"^Ok (pulsante|button)")
    # Space as soon as the window system has given the computer window the
    # keyboard and the game has put its focus there (Qt 6.8 announces the
    # focus on the board before it activates the window, and the window
    # system's activation comes after), while Orca is behind, as on a busy
    # machine: it takes in the window, the focus and both keys only once the
    # turn is over. The first turn is said once all the same.
    mark = speech.mark()
    check.reader.send_signal(signal.SIGSTOP)
    try:
        check.key("Return")
        if not wait_for_keyboard("Navi Computer"):
            check.faults.append("the computer window never got the keyboard")
        check.focus.wait_for_active("Navi Computer", check.focus.mark(), seconds=1.0)
        check.key("space")
        time.sleep(1.5)
    finally:
        check.reader.send_signal(signal.SIGCONT)
    if not speech.wait_for(r"^Navi Computer", mark, settle=False):
        # Orca, behind, handles the Return only once the game has opened the
        # window for it: it says the window, then cuts that short with the
        # key's own echo. Known once Orca has ended and its log is read.
        check.cut_by_echo.append(("the computer window", r"^Navi Computer", "invio"))
    check.said_once("the first shot", r"^(Mancata|Colpita)\. .*Il computer spara su Colonna \d+, riga [A-IL] "
                    r"e (manca|colpisce|affonda) ?", mark)
    mark = speech.mark()
    check.key("Up")
    check.said_once("an arrow at the edge", r"^Bordo della griglia", mark)
    mark = speech.mark()
    check.key("Up")
    check.said_once("the same arrow at the edge again", r"^Bordo della griglia", mark)


END = r"^(Complimenti, hai vinto|Mi dispiace, hai perso) in \d+ colpi"


def to_the_end(check, speech):
    """Fire at every cell down the first column, up the next and so on,
    until the game ends; then the end's box and "Fine"."""
    cells = [(column, row) for column in range(1, 11)
             for row in (range(10) if column % 2 else range(9, -1, -1))][1:]
    column, row = 1, 0
    shot = speech.mark()
    ended = False
    for next_column, next_row in cells:
        arrow = "Right" if next_column != column else ("Down" if next_row > row else "Up")
        column, row = next_column, next_row
        name = rf"^Colonna {column}, riga {ROWS[row]} (pulsante|button)"
        if not check.key_and_hear(arrow, f"the arrow onto {column}{ROWS[row]}", name, settle=False):
            return
        shot, since = speech.mark(), check.focus.mark()
        check.key("space")
        if not speech.wait_for(r"^(Mancata|Colpita)\.|" + END[1:], shot, settle=False):
            check.faults.append(f"the shot at {column}{ROWS[row]} was not said")
            return
        # The end's box takes the focus right after the last turn: no key may
        # cut what Orca says of it short.
        if check.focus.wait_for_arrival(since, seconds=0.4):
            ended = True
            break
    if not ended and not speech.wait_for(END, shot, settle=False):
        check.faults.append("the game did not end")
        return
    speech.settle()
    # The last shot is said, the computer's too when it answered, and then the box.
    heard = speech.heard[shot:]
    turns = [k for k, said in enumerate(heard) if re.match(r"(Mancata|Colpita)\.", said)]
    boxes = [k for k, said in enumerate(heard) if re.match(END[1:], said)]
    if len(turns) != 1 or len(boxes) != 1 or turns[0] > boxes[0]:
        check.faults.append(f"the last turn, then the end's box, each once: heard {heard}")
    # Keypad Enter is Orca's: it reads the box again, which stays up.
    mark = speech.mark()
    check.key("KP_Enter")
    check.said("keypad Enter in the end's box", r"\bOK\b|" + END, mark)
    check.not_said("keypad Enter in the end's box", r"^Fine\b", mark)
    check.key_and_hear("Return", "Return in the end's box", r"^Fine (pulsante|button)")


def cut_by_echo(said, pattern, echo):
    """Whether Orca said something that matches, and then the echo of a key
    straight after it."""
    return any(re.search(pattern, utterance) and said[k + 1:k + 2] == [echo]
               for k, utterance in enumerate(said))


def play(check, speech):
    if not speech.wait_for(r"^Inizia una nuova partita", 0, 30):
        keyboard = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True, text=True)
        check.faults.append(f"the start button was never spoken (the keyboard on {keyboard.stdout.strip()!r})")
        return
    start_and_menus(check, speech)
    lay_out_fleet(check, speech)
    move_a_ship(check, speech)
    review_the_board(check, speech)
    first_turn(check, speech)
    to_the_end(check, speech)
    # Nothing the game says has a sign the synthesiser reads out.
    for sign in ("due punti", "trattino"):
        if any(sign in said for said in speech.heard):
            check.faults.append(f'"{sign}" was said')
    # Nor where the program lies (the application's own description).
    if any("divar-evoduru" in said for said in speech.heard):
        check.faults.append("the program's path was said")


def inside(args):
    out = args.out
    log = open(os.path.join(out, "services.log"), "w")
    env = dict(os.environ, XDG_RUNTIME_DIR=os.path.join(out, "runtime"), HOME=os.path.join(out, "home"))
    for folder in (env["XDG_RUNTIME_DIR"], env["HOME"]):
        os.makedirs(folder, mode=0o700, exist_ok=True)
    with open(os.path.join(env["HOME"], ".libao"), "w") as libao:
        libao.write("default_driver=null\n")  # the generic module plays nothing anyway
    env.update(italian_locale(out))
    config, spoken = speech_dispatcher_config(out)
    socket = os.path.join(out, "speechd.sock")
    env["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"
    started = []

    def start(command, **extra):
        process = subprocess.Popen(command, stdout=log, stderr=log, env=env, **extra)
        started.append(process)
        return process

    try:
        start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        # The bus is up once it answers for its address on the session bus.
        for _ in range(200):
            if subprocess.call(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL) == 0:
                break
            time.sleep(0.05)
        if os.path.exists("/usr/libexec/at-spi2-registryd"):
            start(["/usr/libexec/at-spi2-registryd"])
        if shutil.which("openbox"):
            start(["openbox"])
        start(["speech-dispatcher", "-s", "-t", "0", "-C", config, "-m", "/usr/lib/speech-dispatcher-modules",
               "-S", socket, "-c", "unix_socket"])
        for _ in range(100):
            if os.path.exists(socket):
                break
            time.sleep(0.05)
        debug = os.path.join(out, "orca-debug.txt")
        # Orca runs once per user on a machine: another one (another test's)
        # is waited for, never replaced.
        deadline = time.monotonic() + 150
        while True:
            orca = start(["orca", "-u", os.path.join(out, "orca-prefs"), "--debug-file", debug])
            time.sleep(3)
            if orca.poll() is None:
                break
            if time.monotonic() > deadline:
                print("SKIP: Orca would not start: another Orca of this user kept running; see", out, flush=True)
                return SKIP
        speech = Speech(spoken, debug)
        if not speech.wait_for(r".", 0, 30):
            print("SKIP: Orca did not start (nothing reached speech-dispatcher in 30 s); see", out, flush=True)
            return SKIP
        speech.settle()  # Orca speaks before it listens to every application
        game_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game = subprocess.Popen([args.game], stdout=log, stderr=log, env=game_env)
        started.append(game)
        focus = FocusWatch(env, log)
        check = Check(speech, focus, orca)
        try:
            play(check, speech)
        finally:
            focus.stop()
        orca.terminate()
        try:
            orca.wait(timeout=10)
        except subprocess.TimeoutExpired:
            orca.kill()  # its debug file is written but for the last block
            orca.wait()
        said, trouble = speech.orca_log()
        if trouble:
            check.faults.append(f"Orca met {trouble} changes it could not speak")
        with open(os.path.join(out, "heard.txt"), "w") as heard:
            heard.write("\n".join(speech.heard) + "\n")
        for what, pattern, echo in check.cut_by_echo:
            if cut_by_echo(said, pattern, echo):
                print(f"{what}: Orca cut /{pattern}/ short with its echo of the key ({echo!r})", flush=True)
            else:
                check.faults.append(f"{what}: never heard /{pattern}/")
        if check.faults:
            print("What reached the synthesiser:", *speech.heard, sep="\n  ", flush=True)
            print("What Orca said:", *said, sep="\n  ", flush=True)
            print("Faults:", *check.faults, sep="\n  ", flush=True)
            return 1
        print(f"Orca said all of it ({len(speech.heard)} utterances; {out}/heard.txt)", flush=True)
        return 0
    finally:
        for process in reversed(started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        log.close()


def main():
    args = parse_args()
    if not args.inside:
        missing = missing_tools()
        if missing:
            print("SKIP: Orca cannot run here, missing: " + ", ".join(missing), flush=True)
            return required(SKIP) if args.required else SKIP
        if args.out is None:
            args.out = tempfile.mkdtemp(prefix="evoduru-orca-")
        os.makedirs(args.out, exist_ok=True)
        status = start_outside(args)
        return required(status) if args.required else status
    return inside(args)


def required(status):
    """Where the test is required, a test that cannot run fails."""
    if status == SKIP:
        print("FAIL: the test is required here (--required)", flush=True)
        return 1
    return status


if __name__ == "__main__":
    sys.exit(main())
