#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a blind user hears from Ulmero: the program driven from the keyboard under the real screen
reader, Orca, and every word Orca speaks written down.

    /usr/bin/python3 orca_test.py [--go-on] PROGRAM

With --go-on every step is taken even after one has failed, to hear the whole of what Orca says.

Starts a desktop of its own: a virtual X server (Xvfb) on a free display, a private D-Bus session, the
openbox window manager (without one the program's window never gets the keyboard), a speech server
(speech-dispatcher) whose only voice writes down what it is given instead of speaking it, and Orca,
with a private home, runtime, settings and cache. Once Orca has said "Screen reader on", it starts the
program as a desktop does, without forcing Qt's accessibility on: Orca turns it on. Then it presses
keys as a person does (Alt held while its letter is pressed) and after each step compares what Orca
said with what a blind user must hear: the table STEPS below, in English and after the Portuguese
switch. It prints every step with the words heard.

Orca runs once per user on a machine, in any session, and the test never replaces another one: it
waits until no other Orca of the user runs (at most ORCA_WAIT seconds, saying so), and stops only the
processes it started, by their process ids (each in a group of its own, with what it started), also
when it fails or is stopped.

Needs Debian's python3, Xvfb, xprop, xdotool, openbox, dbus-daemon, speech-dispatcher and orca
(tools/install-deps test).
"""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written beside the tests
import session  # noqa: E402 (found in this test's folder)

WAIT = 20.0  # seconds for a step to be heard; Orca and a sanitizer build on a busy machine are slow
QUIET = 0.4  # seconds without a word that end a step, once what it must say has been said
ORCA_WAIT = 300.0  # seconds to wait for another Orca of the same user to end
GO_ON = False  # --go-on: every step is taken after a failed one too, to hear all that Orca says

TITLE = "Ulmero v3.0 Final Release"
# What the Portuguese switch's message box says.
SWITCHED = "O idioma foi mudado para Português"
# The second sentence of the English About text, and of the Portuguese one.
ABOUT_MIDDLE = ("This program was made to simplify the communication between U.S. and the other countries that do "
                "not use miles, inches, feets or pounds.")
ABOUT_MIDDLE_PT = ("Esse programa foi feito para simplificar a comunicação entre os E.U.A e os outros países que não "
                   "usam milhas, polegadas, pés ou libras.")

# How each version of Orca words what the steps hear, where they differ: the role it says and whether an
# utterance ends in a full stop. "{text}" in a step stands for the words of the version the test meets.
# Orca 48 drops the full stop after some roles, Orca 51 after every utterance, and also "frame" after the
# main window's title as it opens; both say "button" for a push button, and Orca 48 "panel" without one.
# Typing over a field's selected text, Orca 43 says "Selection deleted."; Orca 48 "Text unselected." in
# some runs and nothing in others (Qt 6.8 tells no removal of the selected text, and Orca's cursor
# handler may find the selection it knew gone): a phrase marked AT_TIMES this version may leave out.
# Orca 48 does not always name the main window as a message box closes: there it must say what it always
# says.
WORDING = {
    43: {"frame": "frame.", "image": "image.", "text": "text.", "selected": "selected.", "button": "push button.",
         "panel": "panel.", "braille context": True, "typed over": "Selection deleted.",
         "stop": ".", "alert": "alert ", "message": ".", "back": TITLE,
         "drops opening": False},
    48: {"frame": "frame", "image": "image", "text": "text.", "selected": "selected.", "button": "button.",
         "panel": "panel", "braille context": False, "typed over": "?Text unselected.",
         "stop": ".", "alert": "alert ", "message": "", "back": "",
         "drops opening": True},
    51: {"frame": "", "image": "image", "text": "text", "selected": "selected", "button": "button",
         "panel": "panel", "braille context": True, "typed over": "",
         "stop": "", "alert": "alert ", "message": "", "back": TITLE,
         "drops opening": False},
}

# A step: what it is, the keys a person presses, what Orca must say meanwhile (each in order, each one
# a whole utterance or a run of them), what it must say only once, and what it must not say at all.
# Keys are xdotool's names; "type:TEXT" types a text, "alt+X" holds Alt while X is pressed. Spaces are
# not heard, so a result field's leading space is not written. Whatever the step, a result is never
# heard as a "notification" where Qt has its announcement event, and no menu as a "menu menu".
#
# A phrase marked OPENING is what Orca says of a window that opens with the focus on its button, before
# it says the button. Orca 48 ("drops opening") leaves some or all of it out whenever the focus reaches
# it before the window does: the About window, as it opens from the Help menu or after the Portuguese
# switch, and the switch's message box, in about one run in four on a busy machine. Only the other
# versions must say it.
OPENING = "~"
# A phrase whose wording begins so is one this Orca says in some runs and not in others: never required,
# and never counted as a word no step may hear.
AT_TIMES = "?"
# What a braille display shows, marked CONTEXT, is what Orca shows there before the focused control
# itself: the window and the panels it lies in. Orca 43 and 51 show them; Orca 48 shows the control
# alone.
CONTEXT = "^"
ENGLISH = [
    # what                                              keys                        heard, in order                                               once, never
    ("the program starts",                             [],                          [TITLE + " {frame}", "Inches {text}"],                        [], []),
    ("the picture strip, before Text1",                ["shift+Tab"],               ["Ulmero v3.0, Final Release, by Ivo Marrequim {image}"],     [], []),
    ("back in Text1",                                  ["Tab"],                     ["Inches {text}"],                                            [], []),
    # Return in a field converts its row: the result heard once, with its unit, and the focus where it was
    # (the control before the field, then the field again with its text).
    ("12.5 and Return in Text1: the result is heard",  ["type:12.5", "Return"],    ["31.750063500127 centimeters"],                              ["31.750063500127"], ["button"]),
    ("the focus stayed: the picture strip before it",  ["shift+Tab"],               ["Ulmero v3.0, Final Release, by Ivo Marrequim {image}"],     [], []),
    ("Text1 again, read whole",                        ["Tab"],                     ["Inches {text} 12.5 {selected}"],                            ["12.5"], []),
    ("back to Text29, panel 8",                        ["shift+Tab"] * 8,           ["Yards {text}"],                                             [], []),
    ("12.5 and Return in it",                          ["type:12.5", "Return"],    ["11.4678899082569 meters"],                                  ["11.4678899082569"], ["button"]),
    ("the focus stayed: panel 3's last button before it", ["shift+Tab"],            ["Convert meters to inches {button}"],                        [], []),
    ("Text29 again, read whole",                       ["Tab"],                     ["Yards {text} 12.5 {selected}"],                             ["12.5"], []),
    ("on to Text17, panel 5",                          ["Tab"] * 28,                ["Pounds {text}"],                                            [], []),
    ("12.5 and Return in it",                          ["type:12.5", "Return"],    ["5.67150635208711 kilos"],                                   ["5.67150635208711"], ["button"]),
    ("the focus stayed: panel 4's last button before it", ["shift+Tab"],            ["Convert centimeters to feets {button}"],                    [], []),
    ("Text17 again, read whole",                       ["Tab"],                     ["Pounds {text} 12.5 {selected}"],                            ["12.5"], []),
    ("back to Text1",                                  ["shift+Tab"] * 20,          ["Inches {text} 12.5 {selected}"],                            [], []),
    ("12.5 typed into Text3",                          ["Tab", "Tab", "type:12.5"], ["Centimeters {text}"],                                       [], []),
    ("its convert button",                             ["Tab"],                     ["Convert centimeters to inches {button}"],                   [], []),
    ("pressed: the result is heard",                   ["space"],                   ["4.92125 inches"],                                           ["4.92125"], []),
    ("the focus stayed: back in Text3, read whole",    ["shift+Tab"],               ["Centimeters {text} 12.5 {selected}"],                       ["12.5"], []),
    ("the result field, read whole",                   ["Tab", "Tab"],              ["Inches, result {text} 4.92125 {selected}"],                 ["4.92125"], []),
    ("the erase button of panel 1",                    ["Tab"],                     ["Erase fields, inches and centimeters {button}"],            [], []),
    ("98.6 typed into Text5, to kilometers",           ["Tab", "type:98.6"] + ["Tab"] * 5,
                                                                                    ["Convert miles to kilometers {button}"],                     [], []),
    ("pressed: a long result is heard",                ["space"],                   ["158.681620409935 kilometers"],                              ["158.681620409935"], []),
    ("every digit of it in its field",                 ["shift+Tab"] * 4,           ["Kilometers, result {text} 158.681620409935 {selected}"],    ["158.681620409935"], []),
    ("the File menu",                                  ["alt+f"],                   ["Erase all fields{stop}"],                                      [], []),
    ("the Languages entry, which opens a menu",        ["Down"],                    ["Languages menu{stop}"],                                        ["menu"], []),
    ("the menu closed: back on the menu bar, then out", ["Escape", "Escape"],       ["File menu{stop}", "Kilometers, result {text}"],                [], []),
    ("About: its whole text as it opens",              ["alt+h", "Return"],
     ["~About Ulmero v3.0 dialog Ulmero was written by Ivo Marrequim, 16 years old, from Campinas, Brazil.",
      "~" + ABOUT_MIDDLE, "~just send an e-mail to ivo.marrequim@example.org", "OK {button}"],                                                                                                               [], []),
    # Back in the main window, Orca says the field that has the focus, and mostly the window's title
    # first: whether it says the title depends on which of Qt's two events (the window activated, the
    # focus moved) reaches it first, and Orca 48 leaves it out about one time in four.
    ("back in the main window",                        ["alt+Tab"],                 ["Kilometers, result {text}"],                                [], []),
    ("About again: the same window, read again",       ["alt+h", "Return"],
     ["~About Ulmero v3.0 dialog Ulmero was written by", "OK {button}"],                                                                            [], []),
    ("back in the main window",                        ["alt+Tab"],                 ["Kilometers, result {text}"],                                [], []),
    ("Português",                                      ["alt+f", "l", "Return"],
     ["~{alert}Alerta{stop}", "~" + SWITCHED + "{message}", "OK {button}"],                                   ["~" + SWITCHED], []),
    ("the message answered",                           ["Return"],                  ["{back}", "Kilometros, resultado {text}"],                      [], ["Kilometers"]),
    # (Orca 48 may stop after the first sentence as the focus lands on OK.)
    ("the About window, its text now Portuguese",      ["alt+Tab"],
     ["~About Ulmero v3.0 dialog O Ulmero foi escrito por Ivo Marrequim, de 16 anos, de Campinas, Brasil.",
      "~" + ABOUT_MIDDLE_PT, "OK {button}"],                                                                                         [], []),
    ("OK closes it",                                   ["Return"],                  ["{back}", "Kilometros, resultado {text}"],                      [], []),
    ("the erase button of panel 2, in Portuguese",     ["Tab"] * 3,                 ["Apagar campos, milhas e kilometros {button}"],              [], ["Miles"]),
    ("its convert button, pressed",                    ["Tab", "space"],            ["Converter milhas para kilometros {button}", "158.681620409935 kilometros"],["158.681620409935"], []),
    ("About: a new window, in English",                ["alt+h", "Return"],
     ["~About Ulmero v3.0 dialog Ulmero was written by", "OK {button}"],                                                                            [], []),
    ("OK closes it",                                   ["Return"],                  ["{back}", "Converter milhas para kilometros {button}"],         [], []),
]
# The Portuguese switch before any About window: it makes one, hidden, which About then shows. The first
# field is heard by its new label alone, never with the English one that it had.
PORTUGUESE_FIRST = [
    ("the program starts again",                       [],                          [TITLE + " {frame}", "Inches {text}"],                        [], []),
    ("Português",                                      ["alt+f", "l", "Return"],
     ["~{alert}Alerta{stop}", "~" + SWITCHED + "{message}"],                                                  ["~" + SWITCHED], []),
    ("the message answered",                           ["Return"],                  ["{back}", "Polegadas {text}"],                                  [], ["Inches"]),
    ("About: the hidden window's Portuguese text",     ["alt+h", "Return"],
     ["~About Ulmero v3.0 dialog", "~O Ulmero foi escrito por", "~mande um e-mail para ivo.marrequim@example.org",
      "OK {button}"],                                                                                                                              [], []),
    ("OK closes it",                                   ["Return"],                  ["{back}", "Polegadas {text}"],                                  [], ["Inches"]),
    ("12.5 and Return in Text1: the result is heard",  ["type:12.5", "Return"],    ["31.750063500127 centímetros"],                              ["31.750063500127"], ["button", "centimeters"]),
    ("the focus stayed: the picture strip before it",  ["shift+Tab"],               ["Ulmero v3.0, Final Release, by Ivo Marrequim {image}"],     [], []),
    ("Text1 again, read whole",                        ["Tab"],                     ["Polegadas {text} 12.5 {selected}"],                         ["12.5"], ["Inches"]),
    ("back to Text29, panel 8",                        ["shift+Tab"] * 8,           ["Jardas {text}"],                                            [], ["Yards"]),
    ("12.5 and Return in it",                          ["type:12.5", "Return"],    ["11.4678899082569 metros"],                                  ["11.4678899082569"], ["button", "meters"]),
    ("the focus stayed: panel 3's last button before it", ["shift+Tab"],            ["Converter metros para polegadas {button}"],                 [], []),
    ("Text29 again, read whole",                       ["Tab"],                     ["Jardas {text} 12.5 {selected}"],                            ["12.5"], []),
    ("on to Text17, panel 5",                          ["Tab"] * 28,                ["Libras {text}"],                                            [], ["Pounds"]),
    ("12.5 and Return in it",                          ["type:12.5", "Return"],    ["5.67150635208711 kilos"],                                   ["5.67150635208711"], ["button"]),
    ("the focus stayed: panel 4's last button before it", ["shift+Tab"],            ["Converter centímetros para pés {button}"],                  [], []),
    ("Text17 again, read whole",                       ["Tab"],                     ["Libras {text} 12.5 {selected}"],                            ["12.5"], []),
    ("its convert button, both its units",             ["Tab"] * 5,                 ["Converter libras para kilos {button}"],                     [], ["Convert"]),
]
# The panels by pane: F6 and Shift+F6 go to the first field of the next and previous panel, and each
# panel is named once as the focus comes into it, by those keys, Tab or Shift+Tab, and not as the focus
# moves within it. A result, and what an erase button did, are heard once and shown on the braille
# display (the last column: what must show there meanwhile). Alt with a letter types nothing.
PANES = [
    # what                                              keys                        heard, in order                                               once, never, brailled
    ("the program starts",                             [],                          [TITLE + " {frame}", "Inches {text}"],                        [], []),
    ("F6: panel 2",                                    ["F6"],                      ["Miles and kilometers {panel}", "Miles {text}"],             ["Miles and kilometers"], ["Inches and centimeters"]),
    ("F6: panel 3",                                    ["F6"],                      ["Inches and meters {panel}", "Inches {text}"],               ["Inches and meters"], []),
    ("F6: panel 4",                                    ["F6"],                      ["Feets and centimeters {panel}", "Feets {text}"],            ["Feets and centimeters"], []),
    ("F6: panel 5",                                    ["F6"],                      ["Pounds and kilos {panel}", "Pounds {text}"],                ["Pounds and kilos"], []),
    ("12.5 and Return: the result heard and brailled", ["type:12.5", "Return"],    ["5.67150635208711 kilos"],                                   ["5.67150635208711"], ["panel", "button"],
     ["5.67150635208711 kilos"]),
    ("within the panel, no name",                      ["Tab"],                     ["Kilos, result {text} 5.67150635208711 {selected}"],         ["5.67150635208711"], ["panel"]),
    # Where am I speaks the field alone, and shows it on the braille display in its panel.
    ("where am I: the panel is found",                 ["KP_Enter"],                ["Kilos, result {text}"],                                     [], [],
     ["^Pounds and kilos panel"]),
    ("Shift+F6: panel 4",                              ["shift+F6"],                ["Feets and centimeters {panel}", "Feets {text}"],            ["Feets and centimeters"], []),
    ("Shift+F6 on, past panel 1 to panel 8",          ["shift+F6"] * 4,            ["Yards and meters {panel}", "Yards {text}"],                 ["Yards and meters"], []),
    ("F6 from panel 8 wraps to panel 1",               ["F6"],                      ["Inches and centimeters {panel}", "Inches {text}"],          ["Inches and centimeters"], []),
    # A slip of the thumb: Alt+P types nothing; the number typed after it converts.
    ("F6 to panel 5, Alt+P, 12.5 and Return",          ["F6"] * 4 + ["alt+p", "type:12.5", "Return"],
                                                                                    ["Pounds and kilos {panel}", "{typed over}", "5.67150635208711 kilos"],      ["5.67150635208711 kilos"], ["0 kilos"]),
    ("Tab to panel 5's erase button",                  ["Tab"] * 4,                 ["Erase fields, pounds and kilos {button}"],                  [], ["panel"]),
    ("pressed: what it did is heard and brailled",     ["space"],                   ["Fields erased, pounds and kilos"],                          ["Fields erased, pounds and kilos"], [],
     ["Fields erased, pounds and kilos"]),
    ("Tab after panel 5: panel 1's convert button, in panel 1", ["Tab"] * 3,         ["Inches and centimeters {panel}", "Convert inches to centimeters {button}"],
                                                                                                                                                  ["Inches and centimeters"], []),
    ("Tab on: panel 6",                                ["Tab"],                     ["Farenheit and Celsius {panel}", "Farenheit {text}"],        ["Farenheit and Celsius"], []),
    ("Shift+Tab back: panel 1 again",                  ["shift+Tab"],               ["Inches and centimeters {panel}", "Convert inches to centimeters {button}"],
                                                                                                                                                  ["Inches and centimeters"], []),
    ("Português",                                      ["alt+f", "l", "Return"],
     ["~{alert}Alerta{stop}", "~" + SWITCHED + "{message}"],                                                  ["~" + SWITCHED], []),
    ("the message answered",                           ["Return"],                  ["Converter polegadas para centímetros {button}"],            [], []),
    ("F6: panel 2, in Portuguese",                     ["F6"],                      ["Milhas e kilometros {panel}", "Milhas {text}"],             ["Milhas e kilometros"], ["Miles"]),
    ("its erase button, pressed",                      ["Tab"] * 4 + ["space"],     ["Apagar campos, milhas e kilometros {button}", "Campos apagados, milhas e kilometros"],
                                                                                                                                                  ["Campos apagados, milhas e kilometros"], ["erased"],
     ["Campos apagados, milhas e kilometros"]),
]
# Heard in no step. A field the focus leaves is never "unselected".
NEVER_HEARD = ["menu menu", "unselected"]
# Heard in no step where Qt announces results by its announcement event (6.8 on): the hidden notification
# that an older Qt needs is not there.
NEVER_HEARD_WITH_ANNOUNCEMENTS = ["notification"]

# Where Orca speaks each language in a voice of its own: texts that must be heard in a Portuguese voice
# after the switch (the speech server is asked for "pt"), and English ones that must be heard in an
# English voice. Orca 51 switches voices by the language of each control, which Qt reports from 6.11,
# where the user turns that on (KEYFILE); Orca 43 and 48 have one voice for everything. Controls read
# before the switch are among them: the toolkit makes them new objects to the screen reader, which would
# otherwise keep the language it first heard.
PORTUGUESE_VOICE_FROM = 51
PORTUGUESE_TEXTS = ["Alerta", "O idioma foi mudado", "O Ulmero foi escrito por", "Apagar campos", "Converter",
                    "Kilometros", "Milhas", "Polegadas", "Jardas", "Libras", "centímetros", "metros"]
ENGLISH_TEXTS = ["Ulmero was written by", "Erase all fields", "Inches text", "centimeters", "meters"]

# What Orca must never write in its log: what it writes when it is handed an object to speak instead of
# a text.
NEVER_LOGGED = ["bad content sent to speak()"]

SPEECH_CONFIG = """\
AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule recorder
LanguageDefaultModule "en" "recorder"
LanguageDefaultModule "pt" "recorder"
# There is no sound card: ALSA's null device takes whatever would be played.
AudioOutputMethod "alsa"
AudioALSADevice "null"
"""
# The voice: each text, with its language, appended to the file $SPOKEN.
RECORDER_CONFIG = r"""
GenericExecuteSynth "printf '%s|%s\\n' \'$LANGUAGE\' \'$DATA\' >> \"$SPOKEN\""
GenericLanguage "en" "en" "utf-8"
GenericLanguage "pt" "pt" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "pt" "MALE1" "pt"
DefaultVoice "en"
"""
# Orca writes its log through a buffer of 8 KiB and ignores SIGTERM while it waits for events, so the
# tail of the log would be lost when it is stopped: the log is opened line-buffered.
ORCA_STARTER = """\
import builtins, runpy, sys
# Orca 43 and 48 take the settings of a new user from this module: no key echo (see KEYFILE).
try:
    import orca.settings
    orca.settings.enableKeyEcho = False
except ImportError:
    pass
log = sys.argv[1]
opened = builtins.open
def line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return opened(file, mode, buffering, *args, **kwargs)
builtins.open = line_buffered
# Orca 51 reads its settings from $XDG_CONFIG_HOME alone; older ones from the folder they are given.
sys.argv = ["/usr/bin/orca"] + (["--user-prefs", sys.argv[2]] if sys.argv[2] else []) + ["--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


# Orca 51 reads its settings through GSettings, here from a key file of the test's own. Key echo is off
# for every version: an echoed key that Orca hears after the window it opened (as Orca 48 often does)
# cuts off what is being read of that window, and the test would hear a race rather than the program.
# Orca 51 also switches its voice to the language of each control it reads (which Qt reports from 6.11
# on), where the user turns that on: the test does, to hear the Portuguese captions in Portuguese.
KEYFILE = """\
[org/gnome/orca/default/typing-echo]
key-echo=false

[org/gnome/orca/default/speech]
auto-language-switching-ui=true
"""


# F6 by the code of its key in Xvfb's keymap: the xdotool of Debian unstable presses Alt with the key it
# finds for the name F6 (Orca's log shows the press with Alt's modifier), and Alt+F6 is another key.
F6_KEYCODE = "72"


def other_orcas():
    """The processes named orca of this user but this test's own: Orca refuses to start beside one."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/comm") as comm:
                name = comm.read().strip()
            owner = os.stat(f"/proc/{entry}").st_uid
        except OSError:
            continue
        if name == "orca" and owner == os.getuid():
            found.append(int(entry))
    return found


def tell(text):
    """Says TEXT in the test's output and on the terminal that runs the tests, which CTest does not show
    a running test's output on."""
    print(text, flush=True)
    try:
        with open("/dev/tty", "w") as terminal:
            terminal.write(f"desktop.orca: {text}\n")
    except OSError:
        pass  # no terminal: the output alone


def orca_version():
    """The major version of the Orca on PATH, from "Orca version 51.1, ..." (51) or "43.1" (43)."""
    output = subprocess.run(["orca", "--version"], capture_output=True, text=True, stdin=subprocess.DEVNULL,
                            env={name: value for name, value in os.environ.items() if name != "DISPLAY"}).stdout
    found = re.search(r"(?:^|version )(\d+)\.\d+", output, re.MULTILINE)
    if found is None:
        raise RuntimeError(f"no version in what orca --version says: {output!r}")
    return int(found.group(1))


def wording(version):
    """The words of the version of Orca, or of the newest one before it that the test knows."""
    known = [known for known in sorted(WORDING) if known <= version]
    if not known:
        raise RuntimeError(f"Orca {version} is older than every version the test knows ({sorted(WORDING)})")
    if known[-1] != version:
        print(f"no words known for Orca {version}: expecting those of Orca {known[-1]}", flush=True)
    return WORDING[known[-1]]


def qt_version(program):
    """The version of the Qt the program runs with, from the file its Qt Core library is."""
    linked = subprocess.run(["ldd", program], capture_output=True, text=True, check=True).stdout
    found = re.search(r"libQt6Core\.so\.6 => (\S+)", linked)
    if found is None:
        raise RuntimeError(f"{program} is not linked with Qt 6 Core:\n{linked}")
    version = re.search(r"\.so\.(\d+)\.(\d+)\.\d+$", os.path.realpath(found.group(1)))
    if version is None:
        raise RuntimeError(f"no version in the name of {os.path.realpath(found.group(1))}")
    return int(version.group(1)), int(version.group(2))


def normalised(text):
    return re.sub(r"\s+", " ", text).strip()


class Desktop:
    """Everything the test runs but the program, with a private home, runtime, settings and cache."""

    def __init__(self, version):
        self.version = version

    def __enter__(self):
        self.work = tempfile.TemporaryDirectory(prefix="ulmero-orca-")
        self.orca = None
        root = self.work.name
        self.runtime = os.path.join(root, "runtime")
        config = os.path.join(root, "config")
        for folder in ("home", "runtime", "config/speech-dispatcher/modules", "data", "cache", "orca-settings"):
            os.makedirs(os.path.join(root, folder))
        os.chmod(self.runtime, 0o700)
        self.spoken = os.path.join(root, "spoken")
        self.log = os.path.join(root, "orca.log")
        open(self.spoken, "w").close()
        self.socket = os.path.join(self.runtime, "speech-dispatcher", "speechd.sock")
        env = {name: value for name, value in os.environ.items()
               if not name.startswith(("QT_", "DBUS_", "WAYLAND_", "XDG_", "SPEECHD_"))}
        env.update(HOME=os.path.join(root, "home"), XDG_RUNTIME_DIR=self.runtime, XDG_CONFIG_HOME=config,
                   XDG_DATA_HOME=os.path.join(root, "data"), XDG_CACHE_HOME=os.path.join(root, "cache"),
                   SPOKEN=self.spoken, SPEECHD_ADDRESS="unix_socket:" + self.socket, LC_ALL="C.UTF-8",
                   GSETTINGS_BACKEND="keyfile")
        os.makedirs(os.path.join(config, "glib-2.0", "settings"))
        with open(os.path.join(config, "glib-2.0", "settings", "keyfile"), "w") as keyfile:
            keyfile.write(KEYFILE)
        self.env = env  # the desktop's addresses are written into it as its servers start
        self.processes = session.Processes(env, WAIT)
        try:
            self.processes.start_x_server()
            self.processes.start_session_bus()
            self._start_window_manager()
            self._start_speech(config)
            self._start_orca()
        except BaseException:
            self.__exit__()
            raise
        return self

    def _start_window_manager(self):
        """openbox with its default settings; ready once it names itself on the root window."""
        def ready():
            check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                   capture_output=True, text=True)
            return "window id" in check.stdout

        self.processes.start_until("openbox", ["openbox", "--sm-disable"], ready)

    def _start_speech(self, config):
        folder = os.path.join(config, "speech-dispatcher")
        with open(os.path.join(folder, "speechd.conf"), "w") as conf:
            conf.write(SPEECH_CONFIG)
        with open(os.path.join(folder, "modules", "recorder.conf"), "w") as conf:
            conf.write(RECORDER_CONFIG)
        self.processes.start_until("speech-dispatcher",
                                   ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", folder,
                                    "--communication-method", "unix_socket", "--socket-path", self.socket],
                                   lambda: os.path.exists(self.socket),
                                   log=os.path.join(self.work.name, "speech-dispatcher.log"))

    def _start_orca(self):
        """Orca, once no other Orca of this user runs; ready once it has said so."""
        starter = os.path.join(self.work.name, "start-orca.py")
        with open(starter, "w") as script:
            script.write(ORCA_STARTER)
        deadline = time.monotonic() + ORCA_WAIT
        while True:
            others = other_orcas()
            if others:
                if time.monotonic() > deadline:
                    raise RuntimeError(f"another Orca of this user (process {others[0]}) still runs after "
                                       f"{ORCA_WAIT:.0f} seconds; Orca runs once per user, and this test does not "
                                       "replace it")
                tell(f"waiting up to {max(0.0, deadline - time.monotonic()):.0f} s for another Orca of this user "
                     f"(process {others[0]}) to end")
                session.wait_for(lambda: not other_orcas(), max(0.0, deadline - time.monotonic()), every=1.0)
                continue
            output = open(os.path.join(self.work.name, "orca.out"), "wb")
            # Not called "orca": the starter's folder is first on Python's path, and the __init__.py that
            # Orca 48 writes into its settings folder would stand for Orca's own package when Orca is
            # started again after another one was found running.
            prefs = os.path.join(self.work.name, "orca-settings") if self.version < 51 else ""
            orca = self.processes.start([sys.executable, starter, self.log, prefs],
                                        stdout=output, stderr=subprocess.STDOUT)
            output.close()
            self.orca = orca
            if session.wait_for(lambda: "Screen reader on" in self.heard_since(0) or orca.poll() is not None, 60):
                if orca.poll() is None:
                    return
            with open(os.path.join(self.work.name, "orca.out"), errors="replace") as said:
                written = said.read()
            self.processes.stop(orca)
            if "already running" not in written:
                raise RuntimeError("Orca did not start:\n" + written)
            # Another Orca started meanwhile: wait for it again.

    def spoken_lines(self):
        return [text for _, text in self.voiced_lines()]

    def voiced_lines(self):
        """What the speech server was given, each text with the language of the voice asked for. Some
        versions of the speech server hand its voice Latin-1 rather than UTF-8."""
        with open(self.spoken, "rb") as spoken:
            lines = spoken.read().splitlines()
        voiced = []
        for line in lines:
            try:
                text = line.decode("utf-8")
            except UnicodeDecodeError:
                text = line.decode("latin-1")
            if "|" in text:
                voiced.append(tuple(text.split("|", 1)))
        return voiced

    def heard_since(self, start):
        return normalised(" ".join(self.spoken_lines()[start:]))

    def logged(self):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return log.read()

    def brailled(self, start=0):
        """What Orca's log says it showed on the braille display, from an offset of the log on, each line
        as shown."""
        return [normalised(line) for line in re.findall(r"BRAILLE LINE:\s*'(.*)'", self.logged()[start:])]

    def spoken_by_orca(self, last=40):
        """What Orca's log says it handed to the speech server, the last lines of it."""
        return [line.split(" - ", 1)[-1] for line in self.logged().splitlines() if "SPEECH OUTPUT:" in line][-last:]

    def __exit__(self, *_):
        if self.orca is not None:
            self.processes.stop(self.orca, grace=1.0)  # Orca ignores SIGTERM while it waits for events
        self.processes.stop_all()
        if GO_ON:
            self.work._finalizer.detach()
            print(f"kept: {self.work.name}", flush=True)
        else:
            self.work.cleanup()


class Listener:
    """The program under Orca, driven from the keyboard, each step heard and checked."""

    def __init__(self, desktop, program):
        self.desktop = desktop
        self.wording = wording(desktop.version)
        self.never_heard = NEVER_HEARD + (NEVER_HEARD_WITH_ANNOUNCEMENTS if qt_version(program) >= (6, 8) else [])
        self.program_path = program
        self.program = None
        self.failures = []

    def start_program(self):
        errors = open(os.path.join(self.desktop.work.name, "program.out"), "ab")
        self.program = self.desktop.processes.start([self.program_path], stdout=errors, stderr=subprocess.STDOUT)
        errors.close()

    def stop_program(self):
        if self.program is not None:
            self.desktop.processes.stop(self.program)
            self.program = None

    def press(self, key):
        run = lambda *arguments: subprocess.run(["xdotool", *arguments], env=self.desktop.env, check=True)
        if key.startswith("type:"):
            run("type", "--delay", "80", key[len("type:"):])
        elif key.startswith("alt+") and len(key) == 5:
            # Held as a person holds it: Qt's menus under Orca close again at once after a quick chord.
            run("keydown", "alt")
            time.sleep(0.1)
            run("keydown", key[-1])
            time.sleep(0.12)
            run("keyup", key[-1])
            time.sleep(0.05)
            run("keyup", "alt")
        else:
            run("key", re.sub(r"\bF6$", F6_KEYCODE, key))
        time.sleep(0.15)

    def required(self, phrases):
        """The phrases of a step that this Orca must say, in its words."""
        return [phrase for phrase in self.allowed(phrases) if phrase not in self.at_times(phrases)]

    def allowed(self, phrases):
        """The phrases of a step that this Orca may say, in its words."""
        worded = [phrase.removeprefix(OPENING).format_map(self.wording) for phrase in phrases
                  if not (phrase.startswith(OPENING) and self.wording["drops opening"])]
        return [phrase.removeprefix(AT_TIMES) for phrase in worded]

    def at_times(self, phrases):
        """The phrases of a step that this Orca says in some runs only, in its words."""
        worded = [phrase.removeprefix(OPENING).format_map(self.wording) for phrase in phrases]
        return [phrase.removeprefix(AT_TIMES) for phrase in worded if phrase.startswith(AT_TIMES)]

    def step(self, what, keys, heard, once, never, brailled=()):
        start = len(self.desktop.spoken_lines())
        log_start = len(self.desktop.logged())
        for key in keys:
            self.press(key)
        expected = [normalised(phrase) for phrase in self.required(heard)]

        def all_heard():
            transcript = self.desktop.heard_since(start)
            place = 0
            for phrase in expected:
                found = transcript.find(phrase, place)
                if found < 0:
                    return False
                place = found + len(phrase)
            return True

        complete = session.wait_for(all_heard, WAIT)
        # Then whatever else the step makes Orca say, until it falls quiet.
        count = len(self.desktop.spoken_lines())
        quiet_since = time.monotonic()
        deadline = time.monotonic() + WAIT
        while time.monotonic() - quiet_since < QUIET and time.monotonic() < deadline:
            time.sleep(0.05)
            now = len(self.desktop.spoken_lines())
            if now != count:
                count, quiet_since = now, time.monotonic()
        lines = self.desktop.voiced_lines()[start:]
        print(f"\n{what} ({' '.join(keys) or 'nothing pressed'}):", flush=True)
        for language, line in lines:
            print(f"    {language:5} {line!r}", flush=True)
        transcript = self.desktop.heard_since(start)
        problems = []
        if not complete and not all_heard():
            problems.append("not heard, in this order: " + " / ".join(repr(phrase) for phrase in expected))
        for phrase in self.required(once):
            times = transcript.count(normalised(phrase))
            if times != 1:
                problems.append(f"{phrase!r} heard {times} times, not once")
        # A word the step must hear is not one it must not.
        allowed = [normalised(phrase) for phrase in self.allowed(heard)]
        for phrase in never + [word for word in self.never_heard if not any(word in phrase for phrase in allowed)]:
            if re.search(r"\b" + re.escape(phrase) + r"\b", transcript):
                problems.append(f"{phrase!r} heard")
        if self.desktop.version >= PORTUGUESE_VOICE_FROM:
            for language, line in lines:
                portuguese = any(text in normalised(line) for text in PORTUGUESE_TEXTS)
                english = any(text in normalised(line) for text in ENGLISH_TEXTS)
                if portuguese and not language.startswith("pt"):
                    problems.append(f"{line.strip()!r} heard in the voice for {language!r}, not a Portuguese one")
                if english and not language.startswith("en"):
                    problems.append(f"{line.strip()!r} heard in the voice for {language!r}, not an English one")
        shown = self.desktop.brailled(log_start)
        if brailled:
            print("  brailled: " + " / ".join(repr(line) for line in dict.fromkeys(shown)), flush=True)
        for phrase in brailled:
            if phrase.startswith(CONTEXT):
                if not self.wording["braille context"]:
                    continue
                phrase = phrase.removeprefix(CONTEXT)
            if not any(phrase in line for line in shown):
                problems.append(f"{phrase!r} not shown on the braille display")
        for problem in problems:
            print(f"  FAILED: {problem}", flush=True)
            self.failures.append(f"{what}: {problem}")
        return not problems

    def run(self, steps):
        self.start_program()
        try:
            for what, keys, heard, once, never, *brailled in steps:
                if not self.step(what, keys, heard, once, never, *brailled) and not GO_ON:
                    break  # what follows starts from where this step should have left the program
        finally:
            self.stop_program()


def main():
    global GO_ON
    if sys.argv[1:2] == ["--go-on"]:
        GO_ON = True
        sys.argv.pop(1)
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    # Stopped from outside (as by a test driver's deadline), the test still stops what it started.
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    started = time.monotonic()
    version = orca_version()
    print(f"Orca {version}", flush=True)
    with Desktop(version) as desktop:
        print(f"Orca ready after {time.monotonic() - started:.1f} s", flush=True)
        listener = Listener(desktop, program)
        listener.run(PANES)
        listener.run(ENGLISH)
        listener.run(PORTUGUESE_FIRST)
        log = desktop.logged()
        for text in NEVER_LOGGED:
            if text in log:
                listener.failures.append(f"Orca logged {text!r}")
        if listener.failures:
            print("\nWhat Orca handed to the speech server last:", flush=True)
            for line in desktop.spoken_by_orca():
                print("    " + line, flush=True)
    print(f"\n{time.monotonic() - started:.1f} s in all", flush=True)
    if listener.failures:
        print("\nFAILED:\n  " + "\n  ".join(listener.failures), flush=True)
        sys.exit(1)
    print("every step heard as it must be", flush=True)


if __name__ == "__main__":
    main()
