#!/usr/bin/python3
# What a blind player hears: the game played by keys under Debian's Orca
# screen reader, on a private X server with a D-Bus session of its own, the
# AT-SPI bus and speech-dispatcher, whose generic module writes each
# utterance to a file instead of a sound card: what reaches the synthesiser is
# what the player hears. Orca's debug file ("SPEECH OUTPUT: '...'") tells,
# once Orca has ended, whether it met a change it could not speak ("bad
# content sent to speak()"). The test checks, from the keys alone,
# that F10 says which menu opened and Escape comes back to the window, that
# each drop is said once right after Space with the ships still to place
# and, at the end, that "Ok" waits, that a shot is said once with the
# computer's reply, that an arrow at the board's edge says so, and that Orca
# never meets a change it cannot speak; and that no colon or hyphen of the
# game's is read out.
#
#   tests/orca-speech.py GAME [--out DIR]
#
# Exits 0 when everything was heard, 1 with the utterances when not, and 77
# (CTest's skip) when Orca or what it needs is not installed, or cannot start.
# Needs xvfb, dbus, at-spi2-core, orca, speech-dispatcher, xdotool; openbox
# and the locales data (for Orca's Italian) when installed.

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
WAIT = 10.0  # seconds for any one utterance


def parse_args():
    parser = argparse.ArgumentParser(description="Plays the game by keys under Orca and checks what it says.")
    parser.add_argument("game")
    parser.add_argument("--out", default=None, help="where the logs go (default: a temporary folder)")
    parser.add_argument("--inside", action="store_true", help=argparse.SUPPRESS)
    return parser.parse_args()


def missing_tools():
    needed = ["Xvfb", "dbus-run-session", "orca", "speech-dispatcher", "xdotool"]
    missing = [tool for tool in needed if shutil.which(tool) is None]
    for path in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/speech-dispatcher-modules/sd_generic"):
        if not os.path.exists(path):
            missing.append(path)
    return missing


def start_outside(args):
    """A free X display, then this script again inside a D-Bus session."""
    display = next(n for n in range(120, 400) if not os.path.exists(f"/tmp/.X11-unix/X{n}")
                   and not os.path.exists(f"/tmp/.X{n}-lock"))
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                break
            time.sleep(0.05)
        env = dict(os.environ, DISPLAY=f":{display}")
        command = ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), args.game,
                   "--out", args.out, "--inside"]
        return subprocess.call(command, env=env, timeout=280)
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

    def wait_for(self, pattern, since, seconds=WAIT):
        """The utterances since the mark that match, once one has (and a moment for repeats)."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.read()
            if self.matching(regex, since):
                time.sleep(0.6)
                self.read()
                break
            time.sleep(0.05)
        return self.matching(regex, since)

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
    def __init__(self, speech):
        self.speech = speech
        self.faults = []

    def key(self, name, pause=0.25):
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(pause)

    def said_once(self, what, pattern, since):
        found = self.speech.wait_for(pattern, since)
        if len(found) != 1:
            self.faults.append(f"{what}: expected once /{pattern}/, heard {found or 'nothing'}")
        return found[0] if found else None

    def said(self, what, pattern, since):
        if not self.speech.wait_for(pattern, since):
            self.faults.append(f"{what}: never heard /{pattern}/")


def play(check, speech):
    if not speech.wait_for(r"^Inizia una nuova partita", 0, 30):
        check.faults.append("the start button was never spoken")
        return
    # F10 says which menu opened, Down its first item; Escape is back on the window.
    mark = speech.mark()
    check.key("F10", 0.6)
    check.said_once("F10", r"^File\b", mark)
    mark = speech.mark()
    check.key("Down", 0.5)
    check.said("Down in the File menu", r"^Inizia una nuova partita\.?$", mark)
    mark = speech.mark()
    check.key("Escape", 0.6)
    check.said("Escape from the menu", r"^Inizia una nuova partita.*(pulsante|button)", mark)
    check.key("Return", 1.0)

    ships = ["Sottomarino", "Motoscafo", "CacciaTorpediniere", "Fregata", "PortaAerei"]
    for index, ship in enumerate(ships):
        check.key("Tab", 0.4)
        check.key("space", 0.4)
        mark = speech.mark()
        check.key("shift+Tab", 0.5)
        if index > 0:
            check.key("Down", 0.5)  # below the ship placed before
        check.said(f"the preview of the {ship}", rf"^{ship} in orizzontale, entra", mark)
        mark = speech.mark()
        check.key("space", 0.3)
        rest = "Flotta completa, premi Ok" if index == len(ships) - 1 else "Da posizionare " + ships[index + 1]
        check.said_once(f"the drop of the {ship}", rf"^{ship} posizionat[oa]\. {rest}", mark)

    check.key("Tab", 0.3)
    check.key("Tab", 0.3)
    mark = speech.mark()
    check.key("Return", 1.5)
    check.said("the computer window", r"^Navi Computer", mark)
    check.said("the computer's board", r"Colonna 1, riga A", mark)
    mark = speech.mark()
    check.key("space", 0.3)
    check.said_once("the first shot", r"^(Mancata|Colpita)\. .*Il computer spara su Colonna \d+, riga [A-IL] "
                    r"e (manca|colpisce|affonda) ?", mark)
    mark = speech.mark()
    check.key("Up", 0.3)
    check.said_once("an arrow at the edge", r"^Bordo della griglia", mark)
    # Nothing the game says has a sign the synthesiser reads out.
    for sign in ("due punti", "trattino"):
        if any(sign in said for said in speech.heard):
            check.faults.append(f'"{sign}" was said')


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
        time.sleep(0.5)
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
        time.sleep(2.0)  # Orca speaks before it listens to every application
        game_env = dict(env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game = subprocess.Popen([args.game], stdout=log, stderr=log, env=game_env)
        started.append(game)
        check = Check(speech)
        play(check, speech)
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
            return SKIP
        if args.out is None:
            args.out = tempfile.mkdtemp(prefix="evoduru-orca-")
        os.makedirs(args.out, exist_ok=True)
        return start_outside(args)
    return inside(args)


if __name__ == "__main__":
    sys.exit(main())
