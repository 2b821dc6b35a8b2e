#!/usr/bin/python3
"""Ulmero as a screen reader sees it, driven only through the accessibility interface (AT-SPI).

    /usr/bin/python3 screen_reader_test.py PROGRAM [unittest arguments]

Starts a virtual X server and a D-Bus session of its own (the accessibility bus and its registry start
on that session when first asked for), then, for each test, the real program with Qt's accessibility
bridge on. Fields are found by their accessible names, numbers typed as key presses, buttons pressed by
their action and results read from the fields' text, as a screen reader or a GUI test tool does it.
Everything it started is stopped at the end, and every wait has a deadline.

Needs Debian's python3 with gir1.2-atspi-2.0, Xvfb and dbus-daemon (tools/install-deps test).
"""

import os
import select
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

PROGRAM = ""
TITLE = "Ulmero v3.0 Final Release"
WAIT = 10.0  # seconds for anything to happen; the sanitizer builds are slow

# The rows of the panels from top to bottom: the caption of the unit label, which names the input field,
# and that of the convert button, which names the result field too; what to type and what the result
# field must then show. Each typed text converts differently under each conversion, so a button wired
# to the wrong conversion or the wrong fields shows.
ROWS = [
    # label          convert button              typed    result
    ("Inches",      "Convert to centimeters",   "10",    " 25.4000508001016"),
    ("Centimeters", "Convert to inches",        "2.5 x", " 0.98425"),
    ("Miles",       "Convert to kilometers",    "98.6",  "158.681620409935"),
    ("Kilometers",  "Convert to miles",         "12abc", "7.45644"),
    ("Inches",      "Convert to meters",        "1.1",   "0.0279400564856962"),
    ("Meters",      "Convert to inches",        "10",    "393.7"),
    ("Feets",       "Convert to centimeters",   "2.5 x", "82.5"),
    ("Centimeters", "Convert to feets",         "98.6",  "2.987879"),
    ("Pounds",      "Convert to kilos",         "12abc", "5.44464609800363"),
    ("Kilos",       "Convert to pounds",        "1.1",   "2.42440005254746"),
    ("Farenheit",   "Convert to celsius",       "98.6",  "37"),
    ("Celsius",     "Convert to farenheit",     "10",    "50"),
    ("Celsius",     "Convert to kelvin",        "2.5 x", "275.5"),
    ("Kelvin",      "Convert to celsius",       "12abc", "-261"),
    ("Yards",       "Convert to meters",        "1.1",   "1.00917433379987"),
    ("Meters",      "Convert to yards",         "10",    "10.9"),
]


def read_line(fd, what):
    """The first line written to a pipe by a server that is starting, within the deadline."""
    data = b""
    deadline = time.monotonic() + WAIT
    while not data.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], max(0.0, deadline - time.monotonic()))
        chunk = os.read(fd, 256) if ready else b""
        if not chunk:
            raise RuntimeError(f"{what} did not start")
        data += chunk
    os.close(fd)
    return data.decode().strip()


class Session:
    """A virtual X server and a D-Bus session, each in a process group of its own so that what they
    start (the accessibility bus launcher, its bus and the registry) ends with them."""

    def __enter__(self):
        self.runtime = tempfile.TemporaryDirectory(prefix="ulmero-a11y-")
        os.chmod(self.runtime.name, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = self.runtime.name
        self.groups = []
        try:
            display = self._start("the X server", ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x1024x24",
                                                   "-nolisten", "tcp", "-noreset"])
            os.environ["DISPLAY"] = ":" + display
            os.environ["DBUS_SESSION_BUS_ADDRESS"] = self._start(
                "the D-Bus session", ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address={fd}"])
        except BaseException:
            self.__exit__()
            raise
        return self

    def _start(self, what, command):
        read_end, write_end = os.pipe()
        command = [part.replace("{fd}", str(write_end)) for part in command]
        process = subprocess.Popen(command, pass_fds=[write_end], start_new_session=True,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.groups.append(process)
        os.close(write_end)
        return read_line(read_end, what)

    def __exit__(self, *_):
        for process in reversed(self.groups):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        self.runtime.cleanup()


def wait_for(condition, timeout=WAIT):
    """Polls until the condition holds; its last value either way. What the program does on an
    action lands a little later than the action's reply."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.02)


class ScreenReaderTest(unittest.TestCase):
    def setUp(self):
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           LC_ALL="C.UTF-8")  # results with "." for a decimal separator
        self.program = subprocess.Popen([PROGRAM], env=environment)
        self.addCleanup(self.stop_program)
        self.application = wait_for(self.find_application)
        self.assertIsNotNone(self.application, "Ulmero does not show on the accessibility bus")
        self.window = wait_for(lambda: self.find_window(TITLE))
        self.assertIsNotNone(self.window, f"no window called {TITLE!r}")
        # Without a window manager the keyboard follows the pointer: the keys typed go to the window
        # under it, and there to the control that has the focus.
        extents = self.window.get_extents(Atspi.CoordType.SCREEN)
        Atspi.generate_mouse_event(extents.x + extents.width // 2, extents.y + extents.height // 2, "abs")

    def stop_program(self):
        if self.program.poll() is None:
            self.program.terminate()
            try:
                self.program.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                self.program.kill()
                self.program.wait()

    # Finding things as a screen reader does: by role and name, in the order they show on screen.

    def find_application(self):
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(index)
            if application is not None and application.get_process_id() == self.program.pid:
                return application
        return None

    def find_window(self, name):
        for index in range(self.application.get_child_count()):
            window = self.application.get_child_at_index(index)
            if window is not None and window.get_role() == Atspi.Role.FRAME and window.get_name() == name:
                return window
        return None

    def descendants(self, accessible, role):
        found = []
        for index in range(accessible.get_child_count()):
            child = accessible.get_child_at_index(index)
            if child is None:
                continue
            if child.get_role() == role:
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

    def rows(self):
        """Each row with its input field, convert button and result field, found by their names; where
        rows share a name, the upper row takes the upper control."""
        fields = self.by_name(Atspi.Role.TEXT)
        buttons = self.by_name(Atspi.Role.PUSH_BUTTON)
        for index, (label, button, typed, expected) in enumerate(ROWS):
            label_above = sum(1 for row in ROWS[:index] if row[0] == label)
            button_above = sum(1 for row in ROWS[:index] if row[1] == button)
            inputs = fields.get(label, [])
            presses = buttons.get(button, [])
            results = fields.get(button, [])
            self.assertGreater(len(inputs), label_above, f"no field named {label!r} for row {index + 1}")
            self.assertGreater(len(presses), button_above, f"no button named {button!r} for row {index + 1}")
            self.assertGreater(len(results), button_above, f"no field named {button!r} for row {index + 1}")
            yield label, inputs[label_above], presses[button_above], results[button_above], typed, expected

    # Acting as a user of a screen reader does.

    def type_into(self, field, text):
        self.assertTrue(field.grab_focus(), f"{field.get_name()!r} does not take the focus")
        Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)
        shown = wait_for(lambda: field.get_text(0, -1) == text)
        self.assertTrue(shown, f"typed {text!r} into {field.get_name()!r}, which shows {field.get_text(0, -1)!r}")

    def press(self, button):
        with warnings.catch_warnings():
            # This version of the library has no other way to read the name of an action.
            warnings.simplefilter("ignore", DeprecationWarning)
            actions = [button.get_action_name(index) for index in range(button.get_n_actions())]
        self.assertIn("Press", actions, f"{button.get_name()!r} cannot be pressed")
        self.assertTrue(button.do_action(actions.index("Press")))

    def assert_text(self, field, expected, why):
        shown = wait_for(lambda: field.get_text(0, -1) == expected)
        self.assertTrue(shown, f"{why}: {field.get_name()!r} shows {field.get_text(0, -1)!r}, not {expected!r}")

    # The tests.

    def test_every_row_converts_by_name_and_action(self):
        for label, field, button, result, typed, expected in self.rows():
            with self.subTest(row=f"{label} / {button.get_name()}"):
                # The unit label names the input field through a relation, as screen readers read it.
                labels = [relation.get_target(i) for relation in field.get_relation_set()
                          if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY
                          for i in range(relation.get_n_targets())]
                self.assertEqual([target.get_name() for target in labels], [label])
                self.assertEqual(result.get_text(0, -1), "")
                self.type_into(field, typed)
                self.press(button)
                self.assert_text(result, expected, f"{typed!r} converted by {button.get_name()!r}")
                self.assertEqual(field.get_text(0, -1), typed)

    def test_erase_fields_empties_its_panel(self):
        rows = list(self.rows())
        for _, field, button, result, typed, expected in rows[:4]:  # panels 1 and 2
            self.type_into(field, typed)
            self.press(button)
            self.assert_text(result, expected, "converted")
        erase = self.by_name(Atspi.Role.PUSH_BUTTON)["Erase Fields"]
        self.assertEqual(len(erase), 8)
        self.press(erase[0])
        for _, field, _, result, typed, expected in rows[:2]:
            self.assert_text(field, "", "panel 1 erased")
            self.assert_text(result, "", "panel 1 erased")
        for _, field, _, result, typed, expected in rows[2:4]:
            self.assertEqual(field.get_text(0, -1), typed, "panel 2 keeps its fields")
            self.assertEqual(result.get_text(0, -1), expected, "panel 2 keeps its fields")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    with Session():
        import gi

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi

        Atspi.set_timeout(int(WAIT * 1000), int(WAIT * 1000))
        result = unittest.main(exit=False, verbosity=2).result
    sys.exit(0 if result.wasSuccessful() else 1)
