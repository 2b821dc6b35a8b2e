#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Where Ulmero's windows go on a Wayland desktop, as its compositor places them.

    /usr/bin/python3 wayland_place_test.py gnome-shell|kwin PROGRAM [unittest arguments]

Starts GNOME's compositor (gnome-shell) or KDE's (kwin_wayland) without a screen, with D-Bus buses of
its own, then the real program on Qt's Wayland platform with its accessibility bridge on. A window
there cannot ask for a place: the compositor gives one. The main window starts maximised and, restored,
has its design size, its corner on the screen; the About window, opened from its menu entry through the
accessibility interface, shows wholly on the screen (under KWin, centred on it). The windows' places
are read from the compositor itself: gnome-shell's Eval interface, a KWin script.

Needs Debian's python3 with gir1.2-atspi-2.0, dbus-daemon, gnome-shell or kwin-wayland, and qt6-wayland
(tools/install-deps test).
"""

import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing written beside the tests, which may be an installed package's
import session  # noqa: E402 (found in this test's folder)

PROGRAM = ""
COMPOSITOR = ""
SCREEN = (1280, 800)
TITLE = "Ulmero v3.0 Final Release"
ABOUT_TITLE = "About Ulmero v3.0"
# The client sizes of the design, in pixels: the main window's with its menu bar, the About window's.
MAIN_SIZE = (773, 557)
ABOUT_SIZE = (501, 139)
WAIT = 20.0  # seconds for anything to happen; gnome-shell takes a few to start
PROCESSES = session.Processes(os.environ, WAIT)


class Desktop:
    """The compositor, its D-Bus buses and a private runtime folder; each compositor tells where its
    windows are: a list of (title, x, y, width, height, maximised) of the frames, in pixels."""

    def __enter__(self):
        self.runtime = tempfile.TemporaryDirectory(prefix="ulmero-place-")
        os.chmod(self.runtime.name, 0o700)
        for folder in ("home", "config", "cache", "data"):
            os.mkdir(os.path.join(self.runtime.name, folder))
        os.environ.update(XDG_RUNTIME_DIR=self.runtime.name, HOME=os.path.join(self.runtime.name, "home"),
                          XDG_CONFIG_HOME=os.path.join(self.runtime.name, "config"),
                          XDG_CACHE_HOME=os.path.join(self.runtime.name, "cache"),
                          XDG_DATA_HOME=os.path.join(self.runtime.name, "data"))
        os.environ.pop("DISPLAY", None)  # nothing of the test's may reach an X server
        try:
            PROCESSES.start_session_bus()
            self.socket = "ulmero-place"
            self.log = os.path.join(self.runtime.name, "compositor.log")
            if COMPOSITOR == "gnome-shell":
                self._start_gnome_shell()
            else:
                self._start_kwin()
            os.environ["WAYLAND_DISPLAY"] = self.socket
        except BaseException:
            self.__exit__()
            raise
        return self

    def _takes_connections(self):
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
            try:
                probe.connect(os.path.join(self.runtime.name, self.socket))
                return True
            except OSError:
                return False

    def _start_gnome_shell(self):
        # There is no logind to speak to: a second bus of its own stands in for the system's.
        environment = dict(os.environ, DBUS_SYSTEM_BUS_ADDRESS=PROCESSES.start_reporting(
            "the stand-in system bus", ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address={fd}"]))
        # --unsafe-mode opens the Eval interface, which tells where the windows are.
        command = ["gnome-shell", "--headless", "--wayland", "--no-x11", "--virtual-monitor",
                   f"{SCREEN[0]}x{SCREEN[1]}", f"--wayland-display={self.socket}", "--unsafe-mode"]
        with open(self.log, "wb") as output:
            server = PROCESSES.start(command, env=environment, stdout=output, stderr=subprocess.STDOUT)
        if not session.wait_for(lambda: server.poll() is not None or (self._takes_connections() and
                                                                      self._gnome_windows() is not None), WAIT):
            raise RuntimeError("gnome-shell did not start:\n" + open(self.log, errors="replace").read())
        self.windows = self._gnome_windows

    @staticmethod
    def gnome_eval(script):
        """The value of a script that gnome-shell runs, or None if it does not answer (yet)."""
        from gi.repository import Gio, GLib

        try:
            bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
            done, value = bus.call_sync("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval",
                                        GLib.Variant("(s)", (script,)), GLib.VariantType("(bs)"),
                                        Gio.DBusCallFlags.NONE, int(WAIT * 1000), None).unpack()
        except GLib.Error:
            return None
        return json.loads(value) if done and value else None

    def _gnome_windows(self):
        windows = self.gnome_eval("global.get_window_actors().map(a => { const w = a.meta_window;"
                                  " const r = w.get_frame_rect(); return [w.get_title(), r.x, r.y, r.width,"
                                  " r.height, w.get_maximized() === 3]; })")
        return None if windows is None else [tuple(window) for window in windows]

    def _start_kwin(self):
        # The sandbox refuses to run a program with a file capability, which Debian's kwin_wayland has; a
        # copy has none. It keeps its name, which KWin reads.
        folder = os.path.join(self.runtime.name, "kwin")
        os.mkdir(folder)
        shutil.copy(shutil.which("kwin_wayland"), folder)
        command = [os.path.join(folder, "kwin_wayland"), "--virtual", "--width", str(SCREEN[0]), "--height",
                   str(SCREEN[1]), "--socket", self.socket, "--no-lockscreen"]
        self.scripts = 0
        with open(self.log, "wb") as output:
            server = PROCESSES.start(command, stdout=output, stderr=subprocess.STDOUT)
        if not session.wait_for(lambda: server.poll() is not None or (self._takes_connections() and
                                                                      self._kwin_windows() is not None), WAIT):
            raise RuntimeError("kwin_wayland did not start:\n" + open(self.log, errors="replace").read())
        self.windows = self._kwin_windows

    def kwin_script(self, body):
        """Runs a KWin script; what it prints, each line marked, lands in the compositor's log."""
        self.scripts += 1
        mark = f"ulmero-{self.scripts}:"
        path = os.path.join(self.runtime.name, f"script-{self.scripts}.js")
        with open(path, "w") as script:
            # Plasma 6 calls the list of windows windowList.
            script.write(f"function say(text) {{ print('{mark}' + text); }}\n"
                         "function windows() { return workspace.windowList ? workspace.windowList() :"
                         f" workspace.clientList(); }}\n{body}\n")
        from gi.repository import Gio, GLib

        try:
            bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
            for method, arguments in (("loadScript", GLib.Variant("(ss)", (path, mark))), ("start", None)):
                bus.call_sync("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", method, arguments, None,
                              Gio.DBusCallFlags.NONE, int(WAIT * 1000), None)
        except GLib.Error:
            return None

        def printed():
            with open(self.log, errors="replace") as log:
                return [line.split(mark, 1)[1].strip() for line in log if mark in line]

        return session.wait_for(printed, 5)

    def _kwin_windows(self):
        said = self.kwin_script("say(JSON.stringify(windows().map(c => [c.caption, c.frameGeometry.x,"
                                " c.frameGeometry.y, c.frameGeometry.width, c.frameGeometry.height,"
                                " c.frameGeometry.width == workspace.workspaceWidth &&"
                                " c.frameGeometry.height == workspace.workspaceHeight])));")
        return [tuple(window) for window in json.loads(said[0])] if said else None

    def restore(self, title):
        """Restores a maximised window, as its title bar's button does."""
        if COMPOSITOR == "gnome-shell":
            self.gnome_eval("global.get_window_actors().map(a => a.meta_window).filter(w => w.get_title() == "
                            f"{json.dumps(title)}).forEach(w => w.unmaximize(imports.gi.Meta.MaximizeFlags.BOTH))")
        else:
            self.kwin_script(f"windows().filter(c => c.caption == {json.dumps(title)})"
                             ".forEach(c => c.setMaximize(false, false)); say('done');")

    def __exit__(self, *_):
        PROCESSES.stop_all()
        self.runtime.cleanup()


DESKTOP = None


class WaylandPlaceTest(unittest.TestCase):
    def setUp(self):
        environment = dict(os.environ, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.program = PROCESSES.start([PROGRAM], env=environment)
        self.addCleanup(PROCESSES.stop, self.program)

    def window(self, title):
        """The frame of the window with this title, once it shows."""
        def found():
            return next((window for window in DESKTOP.windows() or [] if window[0] == title), None)

        window = session.wait_for(found, WAIT, every=0.2)
        self.assertIsNotNone(window, f"no window {title!r} among {DESKTOP.windows()}")
        return window

    def assert_framed_size(self, window, size):
        """The window at its design size, in a frame of a title bar and borders (drawn by Qt on GNOME, by
        KWin on KDE)."""
        _, _, _, width, height, _ = window
        self.assertTrue(size[0] <= width <= size[0] + 20 and size[1] <= height <= size[1] + 60,
                        f"{window} is not a frame around {size}")

    def assert_on_screen(self, window):
        _, x, y, width, height, _ = window
        self.assertTrue(0 <= x and 0 <= y and x + width <= SCREEN[0] and y + height <= SCREEN[1],
                        f"{window} is not wholly on the {SCREEN} screen")

    def entry(self, name):
        """A menu entry of the program, through the accessibility interface, once the program shows there."""
        def found():
            desktop = Atspi.get_desktop(0)
            for index in range(desktop.get_child_count()):
                application = desktop.get_child_at_index(index)
                if application is not None and application.get_process_id() == self.program.pid:
                    return find(application, lambda node: node.get_role() == Atspi.Role.MENU_ITEM and
                                node.get_name() == name)
            return None

        return session.wait_for(found, WAIT, every=0.2)

    def open_about(self):
        """Help > About: the entry's Press action."""
        about = self.entry("About")
        self.assertIsNotNone(about, "no About entry on the accessibility bus")
        self.assertTrue(about.do_action(0))

    def test_starts_maximised_and_restores_to_its_design_size(self):
        # Maximised, and drawn: the frame fills the screen's width (the height less a panel's).
        maximised = session.wait_for(lambda: (lambda window: window[5] and window[3] == SCREEN[0] and
                                              window[4] > SCREEN[1] - 100)(self.window(TITLE)), WAIT)
        self.assertTrue(maximised, f"not maximised: {DESKTOP.windows()}")
        # Restored once the program has handled its first events, as a person would: Qt 6.4 restores a
        # window that has never had its normal size to its maximised one.
        self.assertIsNotNone(self.entry("About"), "the program does not show on the accessibility bus")

        def restored_window():
            window = self.window(TITLE)
            return window if not window[5] and 0 < window[3] < SCREEN[0] else None

        # A compositor passes over a restore that comes while it is still settling the new window's first
        # state: asked again each second until it takes.
        restored = None
        for _ in range(int(WAIT)):
            DESKTOP.restore(TITLE)
            restored = session.wait_for(restored_window, 1, every=0.1)
            if restored:
                break
        self.assertIsNotNone(restored, f"the window was not restored: {DESKTOP.windows()}")
        print(f"{COMPOSITOR}: the main window restored: {restored}", file=sys.stderr)
        self.assert_framed_size(restored, MAIN_SIZE)
        # Where the compositor likes: gnome-shell 48 puts its top-left at the work area's centre.
        _, x, y, _, _, _ = restored
        self.assertTrue(0 <= x < SCREEN[0] and 0 <= y < SCREEN[1], f"{restored} is off the screen")

    def test_about_window_shows_on_the_screen(self):
        self.window(TITLE)
        self.open_about()
        about = self.window(ABOUT_TITLE)
        print(f"{COMPOSITOR}: the About window: {about}", file=sys.stderr)
        self.assert_framed_size(about, ABOUT_SIZE)
        self.assert_on_screen(about)
        if COMPOSITOR == "kwin":
            _, x, y, width, height, _ = about
            self.assertLessEqual(abs(2 * x + width - SCREEN[0]), 2, f"{about} is not centred")
            self.assertLessEqual(abs(2 * y + height - SCREEN[1]), 2, f"{about} is not centred")


def find(node, matches):
    """The first of node and its descendants that matches, depth first."""
    if node is None:
        return None
    if matches(node):
        return node
    for index in range(node.get_child_count()):
        found = find(node.get_child_at_index(index), matches)
        if found is not None:
            return found
    return None


if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in ("gnome-shell", "kwin"):
        sys.exit(__doc__)
    COMPOSITOR = sys.argv.pop(1)
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    with Desktop() as DESKTOP:
        import gi

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi

        Atspi.set_timeout(int(WAIT * 1000), int(WAIT * 1000))
        result = unittest.main(exit=False, verbosity=2).result
    sys.exit(0 if result.wasSuccessful() else 1)
