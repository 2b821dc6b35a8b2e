# SPDX-License-Identifier: MIT
"""What the desktop tests share: the processes they start, the servers of a desktop (a virtual X
server and a D-Bus session) and waiting with a deadline.

Each process starts in a process group of its own, so that what it starts in turn (the accessibility
bus launcher, its bus and the registry, which the D-Bus session starts; a compositor's shell) ends with
it. Each is ended by its group when the test is done with it, and every one that is left when the test
ends, however it ends: stopped with an exception, or killed (then by the kernel, as its parent goes).
"""

import ctypes
import os
import select
import signal
import subprocess
import time


def end_with_this_process():
    """Run in a child before it starts: it is ended when the test's process ends, however it ends."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def wait_for(condition, timeout, every=0.05, meanwhile=None):
    """Polls until the condition holds or the timeout (in seconds) has passed; the condition's last
    value either way. meanwhile, if given, is called before each look."""
    deadline = time.monotonic() + timeout
    while True:
        if meanwhile is not None:
            meanwhile()
        value = condition()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(every)


class Processes:
    """The processes a test has started and not yet stopped, the first started first."""

    def __init__(self, env, wait):
        self.env = env  # what each is started with, unless told otherwise; the servers add their addresses
        self.wait = wait  # seconds a server has to start, and a process to end once asked
        self.started = []

    def start(self, command, env=None, **options):
        options.setdefault("stdout", subprocess.DEVNULL)
        options.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(command, env=self.env if env is None else env, start_new_session=True,
                                   preexec_fn=end_with_this_process, stdin=subprocess.DEVNULL, **options)
        self.started.append(process)
        return process

    def start_reporting(self, what, command):
        """Starts a server that writes one line to a pipe once it is ready ("{fd}" in the command stands
        for the pipe), and gives that line."""
        read_end, write_end = os.pipe()
        try:
            self.start([part.replace("{fd}", str(write_end)) for part in command], pass_fds=[write_end])
            os.close(write_end)
            data = b""
            deadline = time.monotonic() + self.wait
            while not data.endswith(b"\n"):
                ready, _, _ = select.select([read_end], [], [], max(0.0, deadline - time.monotonic()))
                chunk = os.read(read_end, 256) if ready else b""
                if not chunk:
                    raise RuntimeError(f"{what} did not start")
                data += chunk
        finally:
            os.close(read_end)
        return data.decode().strip()

    def start_until(self, what, command, ready, log=None):
        """Starts a server that is ready once ready() holds. It fails when the server ends first or is not
        ready in time, saying what the server wrote: its output goes to the file log, if given."""
        if log is None:
            server = self.start(command)
        else:
            with open(log, "wb") as output:
                server = self.start(command, stdout=output, stderr=subprocess.STDOUT)
        if not wait_for(lambda: server.poll() is not None or ready(), self.wait) or server.poll() is not None:
            said = ""
            if log is not None:
                with open(log, errors="replace") as output:
                    said = ":\n" + output.read()
            raise RuntimeError(f"{what} did not start{said}")
        return server

    def start_x_server(self):
        """A virtual X server with one 24-bit screen of 1280 × 1024, on a display it picks free."""
        self.env["DISPLAY"] = ":" + self.start_reporting(
            "the X server", ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                             "-noreset"])

    def start_session_bus(self):
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.start_reporting(
            "the D-Bus session", ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address={fd}"])

    def stop(self, process, grace=None):
        """Ends a process's group: asked first, killed after the grace (self.wait unless given), and what
        is left of the group killed then too. Once only: the group's id may name another one after."""
        if process not in self.started:
            return
        self.started.remove(process)
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout=self.wait if grace is None else grace)
            except subprocess.TimeoutExpired:
                pass
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()

    def stop_all(self):
        """Ends every process still running, the last started first."""
        for process in reversed(list(self.started)):
            self.stop(process)
