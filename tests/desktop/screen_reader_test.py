#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Ulmero as a screen reader sees it, driven only through the accessibility interface (AT-SPI).

    /usr/bin/python3 screen_reader_test.py [--wayland] PROGRAM [unittest arguments]

Starts a desktop and a D-Bus session of its own (the accessibility bus and its registry start on that
session when first asked for), then, for each test, the real program with Qt's accessibility bridge
on. The desktop is a virtual X server (Xvfb), or with --wayland a Wayland compositor without a screen
(weston's headless backend). Fields are found by their accessible names, buttons pressed by their
action and results read from the fields' text, as a screen reader or a GUI test tool does it.

On X11 numbers are typed as key presses, and the menu entries that open a message box are chosen from
the keyboard. The headless compositor has no seat: no keyboard, no pointer, and no window ever gets the
keyboard focus. There numbers are written through the fields' editable text and every menu entry is
chosen through its action; what needs the keyboard focus is checked on X11 only. Everything it started
is stopped at the end, also when it fails or is stopped, and every wait has a deadline.

Needs Debian's python3 with gir1.2-atspi-2.0, dbus-daemon, and Xvfb or weston with qt6-wayland
(tools/install-deps test).
"""

import functools
import os
import re
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

sys.dont_write_bytecode = True  # nothing written beside the tests, which may be an installed package's
import session  # noqa: E402 (found in this test's folder)

PROGRAM = ""
# The desktop: Xvfb, where keys can be sent and windows take the keyboard focus, or a headless Wayland
# compositor (--wayland), where neither can happen.
WAYLAND = False
KEYBOARD = True
WAYLAND_SCREEN = (1600, 1200)
TITLE = "Ulmero v3.0 Final Release"
WAIT = 10.0  # seconds for anything to happen; the sanitizer builds are slow
# Everything the tests start: the desktop, the D-Bus session and each start of the program. The test's
# own environment is theirs, and the desktop's addresses are written into it: the test too speaks to the
# accessibility bus through the D-Bus session.
PROCESSES = session.Processes(os.environ, WAIT)

# The rows of the panels from top to bottom: the caption of the unit label, which names the input field,
# the names of the convert button and of the result field, in English and in Portuguese; what to
# type and what the result field must then show. Each typed text converts differently under each
# conversion, so a button wired to the wrong conversion or the wrong fields shows.
ENGLISH, PORTUGUESE = 0, 1
ROWS = [
    # label                          convert button                                                             result field                                        typed    result
    (("Inches", "Polegadas"),        ("Convert inches to centimeters", "Converter polegadas para centímetros"), ("Centimeters, result", "Centímetros, resultado"),  "10",    " 25.4000508001016"),
    (("Centimeters", "Centímetros"), ("Convert centimeters to inches", "Converter centímetros para polegadas"), ("Inches, result", "Polegadas, resultado"),         "2.5 x", " 0.98425"),
    (("Miles", "Milhas"),            ("Convert miles to kilometers", "Converter milhas para kilometros"),       ("Kilometers, result", "Kilometros, resultado"),    "98.6",  "158.681620409935"),
    (("Kilometers", "Kilometros"),   ("Convert kilometers to miles", "Converter kilometros para milhas"),       ("Miles, result", "Milhas, resultado"),             "12abc", "7.45644"),
    (("Inches", "Polegadas"),        ("Convert inches to meters", "Converter polegadas para metros"),           ("Meters, result", "Metros, resultado"),            "1.1",   "0.0279400564856962"),
    (("Meters", "Metros"),           ("Convert meters to inches", "Converter metros para polegadas"),           ("Inches, result", "Polegadas, resultado"),         "10",    "393.7"),
    (("Feets", "Pés"),               ("Convert feets to centimeters", "Converter pés para centímetros"),        ("Centimeters, result", "Centímetros, resultado"),  "2.5 x", "82.5"),
    (("Centimeters", "Centímetros"), ("Convert centimeters to feets", "Converter centímetros para pés"),        ("Feets, result", "Pés, resultado"),                "98.6",  "2.987879"),
    (("Pounds", "Libras"),           ("Convert pounds to kilos", "Converter libras para kilos"),                ("Kilos, result", "Kilos, resultado"),              "12abc", "5.44464609800363"),
    (("Kilos", "Kilos"),             ("Convert kilos to pounds", "Converter kilos para libras"),                ("Pounds, result", "Libras, resultado"),            "1.1",   "2.42440005254746"),
    (("Farenheit", "Farenheit"),     ("Convert farenheit to celsius", "Converter farenheit para celsos"),       ("Celsius, result", "Celsos, resultado"),           "98.6",  "37"),
    (("Celsius", "Celsos"),          ("Convert celsius to farenheit", "Converter celsos para farenheit"),       ("Farenheit, result", "Farenheit, resultado"),      "10",    "50"),
    (("Celsius", "Celsos"),          ("Convert celsius to kelvin", "Converter celsos para kelvin"),             ("Kelvin, result", "Kelvin, resultado"),            "2.5 x", "275.5"),
    (("Kelvin", "Kelvin"),           ("Convert kelvin to celsius", "Converter kelvin para celsos"),             ("Celsius, result", "Celsos, resultado"),           "12abc", "-261"),
    (("Yards", "Jardas"),            ("Convert yards to meters", "Converter jardas para metros"),               ("Meters, result", "Metros, resultado"),            "1.1",   "1.00917433379987"),
    (("Meters", "Metros"),           ("Convert meters to yards", "Converter metros para jardas"),               ("Yards, result", "Jardas, resultado"),             "10",    "10.9"),
]
# The erase buttons from top to bottom, named by the panel each empties.
ERASE = [
    ("Erase fields, inches and centimeters", "Apagar campos, polegadas e centímetros"),
    ("Erase fields, miles and kilometers", "Apagar campos, milhas e kilometros"),
    ("Erase fields, inches and meters", "Apagar campos, polegadas e metros"),
    ("Erase fields, feets and centimeters", "Apagar campos, pés e centímetros"),
    ("Erase fields, pounds and kilos", "Apagar campos, libras e kilos"),
    ("Erase fields, farenheit and celsius", "Apagar campos, farenheit e celsos"),
    ("Erase fields, celsius and kelvin", "Apagar campos, celsos e kelvin"),
    ("Erase fields, yards and meters", "Apagar campos, jardas e metros"),
]
# The menus as a screen reader reads them, without the "&" that marks an access key, and a menu, or the
# entry that opens it, named as a menu; in either language.
MENUS = [
    (("File menu",), ["Erase all fields", "Languages menu", "Exit"]),
    (("File menu", "Languages menu"), ["Português", "English"]),
    (("Help menu",), ["About"]),
]
ABOUT_TITLE = "About Ulmero v3.0"
ENGLISH_ABOUT = ("This program was made to simplify the communication between U.S. and the other countries that do "
                 "not use miles, inches, feets or pounds.")
PORTUGUESE_ABOUT = ("Esse programa foi feito para simplificar a comunicação entre os E.U.A e os outros países que não "
                    "usam milhas, polegadas, pés ou libras.")

# Keys, as X key symbols.
ALT = 1 << 3  # the modifier that Alt sets
RETURN, DOWN = 0xFF0D, 0xFF54


class Session:
    """A desktop (a virtual X server, or a headless Wayland compositor) and a D-Bus session, with a
    private runtime folder."""

    def __enter__(self):
        self.runtime = tempfile.TemporaryDirectory(prefix="ulmero-a11y-")
        os.chmod(self.runtime.name, 0o700)  # the compositor's socket is private to this test
        os.environ["XDG_RUNTIME_DIR"] = self.runtime.name
        try:
            if WAYLAND:
                # Nothing of the test's may reach an X server, the accessibility bus launcher included.
                os.environ.pop("DISPLAY", None)
                os.environ["WAYLAND_DISPLAY"] = self._start_compositor("ulmero-test")
            else:
                PROCESSES.start_x_server()
            PROCESSES.start_session_bus()
        except BaseException:
            self.__exit__()
            raise
        return self

    def _start_compositor(self, name):
        """Weston with no screen, its socket in the private runtime folder; it is ready once the socket
        takes connections. No configuration file is read, and it never blanks or locks the screen."""
        width, height = WAYLAND_SCREEN
        path = os.path.join(self.runtime.name, name)

        def takes_connections():
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
                try:
                    probe.connect(path)
                    return True
                except OSError:
                    return False

        PROCESSES.start_until("the Wayland compositor",
                              ["weston", "--backend=headless-backend.so", "--use-pixman", f"--socket={name}",
                               f"--width={width}", f"--height={height}", "--no-config", "--idle-time=0"],
                              takes_connections, log=os.path.join(self.runtime.name, "weston.log"))
        return name

    def __exit__(self, *_):
        # A test stopped from outside has had no time to end its program: it goes first.
        PROCESSES.stop_all()
        self.runtime.cleanup()


def answer(question, otherwise=None):
    """What an object says, or otherwise if it has gone meanwhile (a window that has just closed), as a
    screen reader takes it."""
    try:
        return question()
    except GLib.Error:
        return otherwise


@functools.cache
def accessibility_bus():
    """A connection of the test's own to the accessibility bus, whose address the session bus tells."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    (address,) = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                               GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, int(WAIT * 1000), None).unpack()
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


def text_of(accessible):
    """The whole text of an object with a text. (Accessible.get_text(start, end) of older versions of
    the library is Atspi.Text.get_text(accessible, start, end) in newer ones; this one is in all.)"""
    return Atspi.Text.get_text(accessible, 0, -1)


# What Qt itself prints of its own bridge, which the program cannot help: Qt 6.11 asks at-spi2-core
# 2.62 for a method it does not have; and Qt 6.8 and later say so when a screen reader (here the test)
# asks about an object that is gone, as a field is whose label changed, which is made a new object
# (the reader's cache may still hold the old one for a moment after the switch). Qt 6.8's D-Bus layer
# may also say, on a busy machine, that the accessibility bus's name changed owner as it started.
QT_BRIDGE_LINES = [
    re.escape('qt.accessibility.atspi: AtSpiAdaptor::applicationInterface does not implement '
              '"GetApplicationBusAddress" "/org/a11y/atspi/accessible/root"'),
    re.escape('qt.accessibility.atspi: Could not find accessible on path: "/org/a11y/atspi/accessible/') + r'\d+"',
    re.escape("qt.dbus.integration: QDBusConnection: name 'org.a11y.Bus' had owner '' but we thought it was '")
    + r":\d+\.\d+'",
]


def own_output(output):
    """What the program wrote, less the lines that are Qt's about its own bridge."""
    return "".join(line for line in output.splitlines(keepends=True)
                   if not any(re.fullmatch(pattern, line.rstrip("\n")) for pattern in QT_BRIDGE_LINES))


class Announcements:
    """The announcements of the program that screen readers hear (Qt 6.8 on): each object:announcement
    event, with the name of the object it came from and its text, as the events come."""

    def __init__(self):
        self.heard = []
        self.listener = Atspi.EventListener.new(self._heard)
        self.listener.register("object:announcement")

    def _heard(self, event):
        self.heard.append((answer(event.source.get_name), event.any_data))

    def close(self):
        self.listener.deregister("object:announcement")


def wait_for(condition, timeout=WAIT):
    """Polls until the condition holds; its last value either way. What the program does on an
    action lands a little later than the action's reply. Events that have come are handed on
    meanwhile."""
    def hand_on_events():
        while "GLib" in globals() and GLib.MainContext.default().iteration(False):
            pass  # (the library is loaded once the session has started)

    return session.wait_for(condition, timeout, every=0.02, meanwhile=hand_on_events)


class ScreenReaderTest(unittest.TestCase):
    def setUp(self):
        environment = dict(os.environ, QT_QPA_PLATFORM="wayland" if WAYLAND else "xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           LC_ALL="C.UTF-8")  # results with "." for a decimal separator
        if WAYLAND and self.id().endswith(".test_exit_from_the_menu"):
            # In the sanitizer build the program is checked for leaks when it ends by itself, as it does
            # here only: the other tests stop it with a signal. The few leaks of Qt's Wayland plugin and
            # of Mesa are suppressed by the functions on their stacks (tests/lsan.supp), which only the
            # full unwinder sees; it makes every allocation slower, so the other tests do without it.
            environment["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                                                 "fast_unwind_on_malloc=0"]))
        self.errors = tempfile.TemporaryFile()
        self.addCleanup(self.errors.close)
        self.program = PROCESSES.start([PROGRAM], env=environment, stdout=self.errors, stderr=self.errors)
        self.addCleanup(self.stop_program)
        self.application = wait_for(self.find_application)
        self.assertIsNotNone(self.application, "Ulmero does not show on the accessibility bus")
        self.window = wait_for(lambda: self.find_window(TITLE))
        self.assertIsNotNone(self.window, f"no window called {TITLE!r}")
        if KEYBOARD:
            self.activate()

    def tearDown(self):
        # Whatever the desktop, the program says nothing: a warning from Qt or its platform plugin, or
        # a report of the sanitizers, shows here.
        self.stop_program()
        self.errors.seek(0)
        output = own_output(self.errors.read().decode(errors="replace"))
        self.assertFalse(output, f"the program wrote:\n{output}")

    def stop_program(self):
        PROCESSES.stop(self.program)

    # Finding things as a screen reader does: by role and name, in the order they show on screen.

    def find_application(self):
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            application = answer(lambda: desktop.get_child_at_index(index))
            if application is not None and answer(application.get_process_id) == self.program.pid:
                return application
        return None

    def find_window(self, name, role=None):
        """A window of the program: a frame, or a message box (role alert)."""
        for index in range(answer(self.application.get_child_count, 0)):
            window = answer(lambda: self.application.get_child_at_index(index))
            if (window is not None and answer(window.get_role) == (role or Atspi.Role.FRAME) and
                    answer(window.get_name) == name):
                return window
        return None

    def activate(self):
        """Gives the main window the keyboard. There is no window manager to do it when the window opens
        or when a window in front of it closes: the test does it as a screen reader does, by the focus
        action of the window itself."""
        self.assertTrue(self.window.grab_focus(), "the window does not take the focus")
        self.assertTrue(wait_for(lambda: self.has_state(self.window, Atspi.StateType.ACTIVE)), "the window is not active")

    @staticmethod
    def has_state(accessible, state):
        return accessible.get_state_set().contains(state)

    def entries(self, menu):
        """The menus of the menu bar, or the entries of a menu, in their order."""
        found = []
        for index in range(menu.get_child_count()):
            child = menu.get_child_at_index(index)
            if child.get_role() == Atspi.Role.MENU_ITEM:
                found.append(child)
            elif child.get_role() == Atspi.Role.POPUP_MENU:
                found += self.entries(child)
        return found

    def menu_bar(self):
        (bar,) = self.descendants(self.window, Atspi.Role.MENU_BAR)
        return bar

    def menu_entry(self, *path):
        """A menu or menu entry by the names on the way to it: ("File menu", "Languages menu", "English")."""
        place = self.menu_bar()
        for name in path:
            entries = [entry for entry in self.entries(place) if entry.get_name() == name]
            self.assertEqual(len(entries), 1, f"no menu entry {name!r} on the way to {path}")
            place = entries[0]
        return place

    def descendants(self, accessible, role):
        found = []
        for index in range(answer(accessible.get_child_count, 0)):
            child = answer(lambda: accessible.get_child_at_index(index))
            if child is None:
                continue
            if answer(child.get_role) == role:
                found.append(child)
            found += self.descendants(child, role)
        return found

    def by_name(self, role, within=None):
        """The controls of the role by their names, each name's from the top of the window down."""
        controls = {}
        for control in self.descendants(within or self.window, role):
            extents = control.get_extents(Atspi.CoordType.SCREEN)
            controls.setdefault(control.get_name(), []).append((extents.y, extents.x, control))
        return {name: [control for _, _, control in sorted(found, key=lambda c: c[:2])]
                for name, found in controls.items()}

    def rows(self, language=ENGLISH):
        """Each row with its input field, convert button and result field, found by their names in the
        language; where rows share a name, the upper row takes the upper control."""
        fields = self.by_name(Atspi.Role.TEXT)
        buttons = self.by_name(Atspi.Role.PUSH_BUTTON)
        named = [(labels[language], captions[language], results[language], typed, expected)
                 for labels, captions, results, typed, expected in ROWS]
        for index, (label, button, result, typed, expected) in enumerate(named):
            above = [sum(1 for row in named[:index] if row[column] == name)
                     for column, name in enumerate((label, button, result))]
            inputs = fields.get(label, [])
            presses = buttons.get(button, [])
            results = fields.get(result, [])
            self.assertGreater(len(inputs), above[0], f"no field named {label!r} for row {index + 1}")
            self.assertGreater(len(presses), above[1], f"no button named {button!r} for row {index + 1}")
            self.assertGreater(len(results), above[2], f"no field named {result!r} for row {index + 1}")
            yield label, inputs[above[0]], presses[above[1]], results[above[2]], typed, expected

    def erase_buttons(self, language):
        """The erase buttons from top to bottom, each found by its name alone."""
        buttons = self.by_name(Atspi.Role.PUSH_BUTTON)
        for names in ERASE:
            self.assertEqual(len(buttons.get(names[language], [])), 1, f"no one button named {names[language]!r}")
        return [buttons[names[language]][0] for names in ERASE]

    def announces_by_event(self):
        """Whether the program's Qt has the announcement event (6.8 on), which the program then uses
        instead of a notification."""
        major, minor = (int(part) for part in self.application.get_toolkit_version().split(".")[:2])
        return (major, minor) >= (6, 8)

    def notification(self):
        """What the window announces: the notification through which a screen reader hears each result
        where Qt has no announcement event."""
        (notification,) = self.descendants(self.window, Atspi.Role.NOTIFICATION)
        return notification

    def notified(self, notification):
        """What a notification holds as screen readers read it: its name, or where it has none, the texts
        of its labels (all that Orca shows of it on a braille display)."""
        return answer(notification.get_name, "") or " ".join(
            answer(label.get_name, "") for label in self.descendants(notification, Atspi.Role.LABEL))

    # Acting as a user of a screen reader does.

    def type_into(self, field, text):
        """Key presses where there is a keyboard; else the text written through the field's editable
        text, as a screen reader's user can without one."""
        if KEYBOARD:
            if not self.has_state(self.window, Atspi.StateType.ACTIVE):
                self.activate()  # the keys go to the window that has the keyboard
            self.assertTrue(field.grab_focus(), f"{field.get_name()!r} does not take the focus")
            Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)
        else:
            self.assertTrue(field.set_text_contents(text), f"{field.get_name()!r} takes no text")
        shown = wait_for(lambda: text_of(field) == text)
        self.assertTrue(shown, f"typed {text!r} into {field.get_name()!r}, which shows {text_of(field)!r}")

    def press(self, button, answers=True):
        """Does the Press action of a button or a menu entry. An entry that opens a message box answers
        only once the box has closed: for such an entry (answers=False) the request goes out on a
        connection of the test's own, which does not wait for the answer."""
        with warnings.catch_warnings():
            # This version of the library has no other way to read the name of an action.
            warnings.simplefilter("ignore", DeprecationWarning)
            actions = [button.get_action_name(index) for index in range(button.get_n_actions())]
        self.assertIn("Press", actions, f"{button.get_name()!r} cannot be pressed")
        if answers:
            self.assertTrue(button.do_action(actions.index("Press")))
            return
        request = Gio.DBusMessage.new_method_call(button.app.bus_name, button.path, "org.a11y.atspi.Action",
                                                  "DoAction")
        request.set_body(GLib.Variant("(i)", (actions.index("Press"),)))
        request.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
        bus = accessibility_bus()
        bus.send_message(request, Gio.DBusSendMessageFlags.NONE)
        bus.flush_sync(None)

    def assert_text(self, field, expected, why):
        shown = wait_for(lambda: text_of(field) == expected)
        self.assertTrue(shown, f"{why}: {field.get_name()!r} shows {text_of(field)!r}, not {expected!r}")

    def keys(self, *keys, modifiers=0):
        """Key presses as the keyboard makes them, to the window that has the keyboard."""
        if modifiers:
            Atspi.generate_keyboard_event(modifiers, None, Atspi.KeySynthType.LOCKMODIFIERS)
        for key in keys:
            Atspi.generate_keyboard_event(key if isinstance(key, int) else ord(key), None, Atspi.KeySynthType.SYM)
        if modifiers:
            Atspi.generate_keyboard_event(modifiers, None, Atspi.KeySynthType.UNLOCKMODIFIERS)

    def choose(self, menu_key, *steps):
        """Chooses the entry of the last step. From the keyboard where there is one: opens a menu with
        Alt and its access key; then, step by step, waits for the step's entry to have the focus and
        presses the step's key. Without a keyboard, through the entry's Press action."""
        if not KEYBOARD:
            self.press(self.menu_entry(*steps[-1][0]), answers=False)
            return
        self.activate()
        self.keys(menu_key, modifiers=ALT)
        for path, key in steps:
            entry = self.menu_entry(*path)
            self.assertTrue(wait_for(lambda: self.has_state(entry, Atspi.StateType.FOCUSED)), f"{path} has no focus")
            self.keys(key)

    def dismiss_message(self, title, prompt):
        """Reads the message box that has opened, and presses its OK button."""
        box = wait_for(lambda: self.find_window(title, Atspi.Role.ALERT))
        self.assertIsNotNone(box, f"no message box {title!r}")
        self.assertIn(prompt, [label.get_name() for label in self.descendants(box, Atspi.Role.LABEL)])
        (ok,) = [b for b in self.descendants(box, Atspi.Role.PUSH_BUTTON) if b.get_name() == "OK"]
        self.press(ok)
        self.assertTrue(wait_for(lambda: self.find_window(title, Atspi.Role.ALERT) is None), f"{title!r} stays open")

    def switch(self, language):
        if language == PORTUGUESE:
            self.choose("f", (("File menu", "Erase all fields"), "l"),
                        (("File menu", "Languages menu", "Português"), RETURN))
            self.dismiss_message("Alerta", "O idioma foi mudado para Português")
        else:
            self.choose("f", (("File menu", "Erase all fields"), "l"),
                        (("File menu", "Languages menu", "Português"), DOWN),
                        (("File menu", "Languages menu", "English"), RETURN))
            self.dismiss_message("Alert", "The language has been changed to English")

    def convert_every_row(self, language):
        """Into each empty input field a number, its convert button pressed, its result read."""
        if self.announces_by_event():
            # Announced from the result field, and by nothing else.
            self.assertEqual(self.descendants(self.window, Atspi.Role.NOTIFICATION), [])
            announcements = Announcements()
            self.addCleanup(announcements.close)
        else:
            notification = self.notification()
        for label, field, button, result, typed, expected in self.rows(language):
            with self.subTest(row=f"{label} / {button.get_name()}"):
                # The unit label names the input field through a relation, as screen readers read it.
                labels = [relation.get_target(i) for relation in field.get_relation_set()
                          if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY
                          for i in range(relation.get_n_targets())]
                self.assertEqual([target.get_name() for target in labels], [label])
                self.assertEqual(text_of(field), "")
                self.assertEqual(text_of(result), "")
                self.type_into(field, typed)
                self.press(button)
                self.assert_text(result, expected, f"{typed!r} converted by {button.get_name()!r}")
                self.assertEqual(text_of(field), typed)
                # Announced as it comes, once, and read whole: one run of attributes over all of it. Heard:
                # the number without its leading blank, then the unit the result field's name begins with.
                heard = f"{expected.lstrip(' ')} {result.get_name().split(',')[0].lower()}"
                if self.announces_by_event():
                    wait_for(lambda: announcements.heard == [(result.get_name(), heard)])
                    time.sleep(0.2)  # time for a second one to come
                    wait_for(lambda: False, timeout=0)
                    self.assertEqual(announcements.heard, [(result.get_name(), heard)],
                                     "not announced once, from the result field")
                    announcements.heard.clear()
                else:
                    self.assertTrue(wait_for(lambda: self.notified(notification) == heard), "not announced")
                    self.assertTrue(self.has_state(notification, Atspi.StateType.SHOWING))
                for text in (field, result):
                    length = text.get_character_count()
                    self.assertEqual(tuple(text.get_attribute_run(length - 1, False))[1:], (0, length))

    # The tests.

    def test_opens_maximised(self):
        if not WAYLAND:
            self.skipTest("the X server has no window manager to maximise the window")

        def size():
            extents = self.window.get_extents(Atspi.CoordType.SCREEN)
            return extents.width, extents.height

        # The window fills the screen but for the shell's panel and the window's own decorations.
        fills_the_screen = lambda: all(0 <= screen - side < 100 for side, screen in zip(size(), WAYLAND_SCREEN))
        self.assertTrue(wait_for(fills_the_screen), f"the window is {size()} on a screen of {WAYLAND_SCREEN}")

    def test_every_row_converts_by_name_and_action(self):
        self.convert_every_row(ENGLISH)

    def test_erase_fields_and_erase_all_fields(self):
        rows = list(self.rows())
        for _, field, button, result, typed, expected in rows[:4]:  # panels 1 and 2
            self.type_into(field, typed)
            self.press(button)
            self.assert_text(result, expected, "converted")
        erase = self.erase_buttons(ENGLISH)
        self.press(erase[0])
        for _, field, _, result, _, _ in rows[:2]:
            self.assert_text(field, "", "panel 1 erased")
            self.assert_text(result, "", "panel 1 erased")
        for _, field, _, result, typed, expected in rows[2:4]:
            self.assertEqual(text_of(field), typed, "panel 2 keeps its fields")
            self.assertEqual(text_of(result), expected, "panel 2 keeps its fields")

        # File, Erase all fields: every field is empty by the time the message shows.
        self.choose("f", (("File menu", "Erase all fields"), RETURN))
        self.assertIsNotNone(wait_for(lambda: self.find_window("Alert", Atspi.Role.ALERT)))
        for _, field, _, result, _, _ in rows[2:4]:
            self.assertEqual((text_of(field), text_of(result)), ("", ""), "erased before the message")
        self.dismiss_message("Alert", "All fields were erased")

    def test_both_languages(self):
        self.switch(PORTUGUESE)
        self.convert_every_row(PORTUGUESE)
        self.erase_buttons(PORTUGUESE)
        # The menus read the same in either language.
        self.assertEqual([menu.get_name() for menu in self.entries(self.menu_bar())], ["File menu", "Help menu"])
        for path, entries in MENUS:
            self.assertEqual([entry.get_name() for entry in self.entries(self.menu_entry(*path))], entries)

        self.switch(ENGLISH)
        # Every field is found by its English name again, and keeps what it showed.
        for label, field, button, result, typed, expected in self.rows(ENGLISH):
            self.assertEqual((text_of(field), text_of(result)), (typed, expected), label)
        self.erase_buttons(ENGLISH)

    def test_about_window_from_the_menu(self):
        # The About entry opens a window beside the main one, without blocking it: its action answers. A
        # screen reader reads it out as it opens, as a dialog.
        self.press(self.menu_entry("Help menu", "About"))
        about = wait_for(lambda: self.find_window(ABOUT_TITLE, Atspi.Role.DIALOG))
        self.assertIsNotNone(about, "no About window")
        texts = [label.get_name() for label in self.descendants(about, Atspi.Role.LABEL)]
        self.assertTrue(any(ENGLISH_ABOUT in text for text in texts), texts)
        (ok,) = [b for b in self.descendants(about, Atspi.Role.PUSH_BUTTON) if b.get_name() == "OK"]
        if KEYBOARD:
            self.assertTrue(wait_for(lambda: self.has_state(ok, Atspi.StateType.FOCUSED)), "OK has no focus")

        # The Portuguese switch turns its text Portuguese at once; OK closes it.
        self.switch(PORTUGUESE)
        about = self.find_window(ABOUT_TITLE, Atspi.Role.DIALOG)
        self.assertTrue(wait_for(lambda: any(PORTUGUESE_ABOUT in label.get_name()
                                             for label in self.descendants(about, Atspi.Role.LABEL))))
        (ok,) = [b for b in self.descendants(about, Atspi.Role.PUSH_BUTTON) if b.get_name() == "OK"]
        self.press(ok)
        self.assertTrue(wait_for(lambda: self.find_window(ABOUT_TITLE, Atspi.Role.DIALOG) is None),
                        "the About window stays open")

    def test_exit_from_the_menu(self):
        # Exit ends the program at once, and cleanly.
        self.choose("f", (("File menu", "Erase all fields"), DOWN), (("File menu", "Languages menu"), DOWN),
                    (("File menu", "Exit"), RETURN))
        try:
            self.assertEqual(self.program.wait(timeout=WAIT), 0)
        except subprocess.TimeoutExpired:
            self.fail("Exit did not end the program")


if __name__ == "__main__":
    if sys.argv[1:2] == ["--wayland"]:
        WAYLAND, KEYBOARD = True, False
        sys.argv.pop(1)
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    # Stopped from outside (as by a test driver's deadline), the test still stops what it started.
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    with Session():
        import gi

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, Gio, GLib

        Atspi.set_timeout(int(WAIT * 1000), int(WAIT * 1000))
        result = unittest.main(exit=False, verbosity=2).result
    sys.exit(0 if result.wasSuccessful() else 1)
