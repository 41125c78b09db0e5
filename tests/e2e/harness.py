"""The end-to-end harness: a private Xvfb, programs started in fresh directories, xdotool
for the user's hands, screenshots kept as artifacts, pixels and window geometry read back.

Standard library only. Every process it starts is ended when the test ends, and is told
by the kernel to die with the harness (a harness killed by a timeout leaves nothing).
"""
import ctypes
import os
import queue
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import unittest

SKIP = 77  # ctest's SKIP_RETURN_CODE for these tests: a tool is missing
TOOLS = ("Xvfb", "xdotool", "xwininfo", "import", "convert")

_libc = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1


def _die_with_parent():
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


def end_process(proc):
    """Ends a process that still runs: asked first, killed after 5 s."""
    if proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def missing_tools():
    return [t for t in TOOLS if shutil.which(t) is None]


class Xvfb:
    """A private X server on a display number it picks itself (-displayfd)."""

    def __init__(self, width=1024, height=768, depth=24):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x{depth}",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=_die_with_parent)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        with os.fdopen(read_end, "rb", buffering=0) as pipe:
            while not number.endswith(b"\n") and time.monotonic() < deadline:
                chunk = pipe.read(16)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            self.stop()
            raise RuntimeError("Xvfb did not say which display it took")
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display)

    def stop(self):
        end_process(self.proc)


class Program:
    """A program under test, its standard output read line by line as it comes."""

    def __init__(self, argv, env, cwd):
        self.argv = argv
        self.proc = subprocess.Popen(argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     preexec_fn=_die_with_parent)
        self.lines = queue.Queue()
        self.seen = []
        self.stderr = []
        threading.Thread(target=self._read, args=(self.proc.stdout, self.lines), daemon=True).start()
        threading.Thread(target=self._collect, args=(self.proc.stderr,), daemon=True).start()

    @staticmethod
    def _read(stream, out):
        for raw in stream:
            out.put(raw.decode("latin-1").rstrip("\n"))
        out.put(None)

    def _collect(self, stream):
        for raw in stream:
            self.stderr.append(raw.decode("latin-1").rstrip("\n"))

    def expect(self, pattern, timeout=10):
        """The first line from now on that matches; fails with what came instead."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + timeout
        skipped = []
        while True:
            left = deadline - time.monotonic()
            try:
                line = self.lines.get(timeout=max(left, 0.01))
            except queue.Empty:
                line = "<timeout>"
            if line is None:
                line = "<end of output>"
            self.seen.append(line)
            match = regex.search(line)
            if match:
                return match
            skipped.append(line)
            if line.startswith("<"):
                raise AssertionError(f"expected a line matching {pattern!r}; got instead:\n  "
                                     + "\n  ".join(skipped) + self.stderr_text())
            if left <= 0:
                raise AssertionError(f"expected {pattern!r} within {timeout}s; got:\n  "
                                     + "\n  ".join(skipped))

    def drain(self, quiet=0.3):
        """Every line that comes until the output has been quiet for `quiet` seconds."""
        got = []
        while True:
            try:
                line = self.lines.get(timeout=quiet)
            except queue.Empty:
                return got
            if line is None:
                return got
            got.append(line)

    def wait(self, timeout=10):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{self.argv[0]} did not end within {timeout}s")

    def stderr_text(self):
        return ("\nits stderr:\n  " + "\n  ".join(self.stderr)) if self.stderr else ""

    def stop(self):
        end_process(self.proc)
        self.proc.stdout.close()
        self.proc.stderr.close()


class Desktop:
    """The user's hands and eyes on one Xvfb."""

    def __init__(self, xvfb, artifacts):
        self.xvfb = xvfb
        self.artifacts = artifacts
        os.makedirs(artifacts, exist_ok=True)

    def run(self, *argv, check=True, timeout=10):
        done = subprocess.run(list(argv), env=self.xvfb.env, capture_output=True,
                              timeout=timeout, preexec_fn=_die_with_parent)
        if check and done.returncode != 0:
            raise AssertionError(f"{argv} ended with {done.returncode}: "
                                 f"{done.stderr.decode(errors='replace')}")
        return done.stdout.decode("utf-8", errors="replace")

    def start(self, argv, cwd):
        return Program(argv, self.xvfb.env, cwd)

    # -- windows --
    def find_window(self, name, timeout=10):
        """The id of the visible window whose name matches the regular expression."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            out = self.run("xdotool", "search", "--onlyvisible", "--name", name, check=False)
            ids = [int(w) for w in out.split()]
            if ids:
                return ids[-1]
            time.sleep(0.05)
        raise AssertionError(f"expected a visible window named like {name!r} within {timeout}s")

    def windows(self, name):
        """Ids of the visible windows whose names match, oldest first."""
        out = self.run("xdotool", "search", "--onlyvisible", "--name", name, check=False)
        return [int(w) for w in out.split()]

    def window_gone(self, name, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            out = self.run("xdotool", "search", "--onlyvisible", "--name", name, check=False)
            if not out.split():
                return
            time.sleep(0.05)
        raise AssertionError(f"expected the window {name!r} to go within {timeout}s")

    def geometry(self, window):
        """(x, y, width, height) of the window's client area on the screen."""
        out = self.run("xwininfo", "-id", str(window))
        get = lambda label: int(re.search(label + r":\s+(-?\d+)", out).group(1))
        return (get("Absolute upper-left X"), get("Absolute upper-left Y"), get("Width"),
                get("Height"))

    # -- hands --
    def move(self, x, y):
        # --sync waits for the pointer to move, so it would wait for ever where it already is.
        here = self.run("xdotool", "getmouselocation")
        if re.match(rf"x:{x} y:{y} ", here) is None:
            self.run("xdotool", "mousemove", "--sync", str(x), str(y))

    def click(self, x, y):
        self.move(x, y)
        self.run("xdotool", "click", "1")

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "20", *keys)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "20", text)

    # -- eyes --
    def screenshot(self, name):
        path = os.path.join(self.artifacts, name + ".png")
        self.run("import", "-window", "root", path)
        return path

    def window_shot(self, window, name):
        """A picture of one window's client area, for a person to look at."""
        path = os.path.join(self.artifacts, name + ".png")
        self.run("import", "-window", str(window), path)
        return path

    def pixels(self, png, points):
        """The colours at (x, y) points of a screenshot, as 0xRRGGBB numbers."""
        fmt = " ".join(f"%[hex:p{{{x},{y}}}]" for x, y in points)
        out = subprocess.run(["convert", png, "-format", fmt, "info:"], capture_output=True,
                             check=True, timeout=20).stdout.decode()
        return [int(h[:6], 16) for h in out.split()]


class DialogGeometry:
    """Where a dialog's controls are on the screen: the window's client origin plus the
    template's dialog units times the base units (x * baseX / 4, y * baseY / 8, truncated).
    The base units come from the client size, which is the template's size in units."""

    def __init__(self, client, template_cx, template_cy):
        self.x, self.y, self.width, self.height = client
        self.base_x = round(self.width * 4 / template_cx)
        self.base_y = round(self.height * 8 / template_cy)
        if (template_cx * self.base_x // 4, template_cy * self.base_y // 8) != (self.width,
                                                                               self.height):
            raise AssertionError(f"client {self.width}x{self.height} is no whole number of "
                                 f"base units for a {template_cx}x{template_cy} template")

    def px(self, dx, dy):
        """Client pixel of a point in dialog units."""
        return dx * self.base_x // 4, dy * self.base_y // 8

    def screen(self, dx, dy):
        x, y = self.px(dx, dy)
        return self.x + x, self.y + y

    def centre(self, dx, dy, dcx, dcy):
        """Screen point in the middle of a control given in dialog units."""
        left, top = self.px(dx, dy)
        right, bottom = self.px(dx + dcx, dy + dcy)
        return self.x + (left + right) // 2, self.y + (top + bottom) // 2


class DesktopTest(unittest.TestCase):
    """A test case class with one Xvfb for the class and a fresh directory for each test."""

    artifacts_root = os.environ.get("E2E_ARTIFACTS", os.path.join(tempfile.gettempdir(), "e2e"))
    screen_depth = 24

    @classmethod
    def setUpClass(cls):
        cls.xvfb = Xvfb(depth=cls.screen_depth)
        cls.desktop = Desktop(cls.xvfb, os.path.join(cls.artifacts_root, cls.__name__))

    @classmethod
    def tearDownClass(cls):
        cls.xvfb.stop()

    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="e2e-")
        self.programs = []

    def tearDown(self):
        for p in self.programs:
            p.stop()
        shutil.rmtree(self.workdir, ignore_errors=True)

    def start(self, *argv, cwd=None):
        p = self.desktop.start(list(argv), cwd or self.workdir)
        self.programs.append(p)
        return p

    def assertPixels(self, png, expected):
        """expected: {(x, y): 0xRRGGBB}; names every wrong pixel."""
        points = list(expected)
        got = self.desktop.pixels(png, points)
        wrong = [f"({x},{y}) expected {expected[(x, y)]:06X} got {g:06X}"
                 for (x, y), g in zip(points, got) if g != expected[(x, y)]]
        self.assertFalse(wrong, "wrong pixels in " + png + ": " + "; ".join(wrong))


def main(argv_names):
    """Runs the test classes of the calling module. argv: --name=value pairs listed in
    argv_names become attributes of the module's CONFIG dict."""
    missing = missing_tools()
    if missing:
        print("skipped: missing " + ", ".join(missing), file=sys.stderr)
        sys.exit(SKIP)
    config = {}
    rest = [sys.argv[0]]
    for arg in sys.argv[1:]:
        name, _, value = arg.lstrip("-").partition("=")
        if name in argv_names:
            config[name] = os.path.abspath(value) if os.path.exists(value) else value
        elif name == "artifacts":
            DesktopTest.artifacts_root = value
        else:
            rest.append(arg)
    return config, rest
