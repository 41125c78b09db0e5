"""The X11 display under a real X server: a probe window that prints the input events the
display hands it, driven with xdotool, and checked through its pixels and geometry."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

CONFIG = {}
X, Y, W, H = 100, 50, 200, 120
RED, BLUE, GREEN, YELLOW = 0xFF0000, 0x0000FF, 0x00FF00, 0xFFFF00
SHM_MODES = (("shared memory", [], "1"), ("plain XPutImage", ["--no-shm"], "0"))


class X11DisplayTest(harness.DesktopTest):
    def open_probe(self, *flags, title=b"Probe"):
        probe = self.start(CONFIG["probe"], *flags, str(X), str(Y), str(W), str(H),
                           os.fsdecode(title))
        ready = probe.expect(r"^ready shm=(\d) window=(\d+) frame=([-\d,]+) screen=(\d+x\d+)")
        self.window = int(ready.group(2))
        self.desktop.find_window("^Probe")
        return probe, ready

    def lines_after(self, probe, action, until):
        """The lines the action brings, up to the one matching `until` and whatever follows
        at once (a chord's modifiers come up after its key)."""
        probe.drain(0.1)
        action()
        lines = []
        deadline = harness.time.monotonic() + 10
        while not (lines and re.search(until, lines[-1])):
            left = deadline - harness.time.monotonic()
            try:
                line = probe.lines.get(timeout=max(left, 0.01))
            except harness.queue.Empty:
                line = None
            if line is None:
                self.fail(f"expected a line matching {until!r}; got {lines}")
            lines.append(line)
        return lines + probe.drain(0.2)

    def test_window_is_placed_titled_and_painted(self):
        for mode, flags, shm in SHM_MODES:
            with self.subTest(mode):
                # 0xE9 and 0x80 are e-acute and the euro sign in Windows-1252.
                probe, ready = self.open_probe(*flags, title=b"Probe \xe9\x80")
                self.assertEqual(ready.group(1), shm)
                self.assertEqual(ready.group(3), "0,0,0,0", "no window manager: no frame")
                self.assertEqual(ready.group(4), "1024x768")
                self.assertEqual(self.desktop.geometry(self.window), (X, Y, W, H))
                props = self.desktop.run("xprop", "-id", str(self.window))
                self.assertIn('_NET_WM_NAME(UTF8_STRING) = "Probe \u00e9\u20ac"', props)
                self.assertIn('WM_NAME(UTF8_STRING) = "Probe \u00e9\u20ac"', props)
                self.assertIn("_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG", props)
                self.assertIn(f"minimum size: {W} by {H}", props)
                self.assertIn(f"maximum size: {W} by {H}", props)
                self.assertIn("WM_DELETE_WINDOW", props)
                self.assertNotIn("WM_TRANSIENT_FOR", props)
                png = self.desktop.screenshot("placed-" + shm)
                self.assertPixels(png, {
                    (X, Y): RED, (X + W // 2 - 1, Y + H - 1): RED,
                    (X + W // 2, Y): BLUE, (X + W - 1, Y + H - 1): BLUE,
                    (X - 1, Y): 0x000000, (X + W, Y + H - 1): 0x000000,
                })
                probe.stop()
                self.desktop.window_gone("^Probe")

    def test_a_window_never_presented_asks_for_its_pixels(self):
        probe, _ = self.open_probe("--late")
        probe.expect(rf"^Expose surface=0 rect=0,0,{W},{H} ")
        png = self.desktop.screenshot("late")
        self.assertPixels(png, {(X, Y): RED, (X + W - 1, Y + H - 1): BLUE})

    def test_present_updates_the_dirty_rectangle(self):
        for mode, flags, shm in SHM_MODES:
            with self.subTest(mode):
                probe, _ = self.open_probe(*flags)
                self.desktop.click(X + 50, Y + 30)
                probe.expect(r"^MouseUp surface=0 x=50 y=30")
                self.desktop.key("p")
                probe.expect(r"^KeyUp surface=0 key=0x50")
                png = self.desktop.screenshot("dirty-" + shm)
                self.assertPixels(png, {
                    (X + 50, Y + 30): GREEN, (X + 69, Y + 49): GREEN,
                    (X + 49, Y + 30): RED, (X + 70, Y + 49): RED, (X + 69, Y + 50): RED,
                    (X + W - 1, Y): BLUE,
                })
                probe.stop()
                self.desktop.window_gone("^Probe")

    # (xdotool keys, key-down code, shift, ctrl, alt, character or None)
    KEYS = [
        ("a", 0x41, 0, 0, 0, 0x61), ("shift+a", 0x41, 1, 0, 0, 0x41),
        ("z", 0x5A, 0, 0, 0, 0x7A), ("5", 0x35, 0, 0, 0, 0x35),
        ("shift+1", 0x31, 1, 0, 0, 0x21), ("alt+f", 0x46, 0, 0, 1, 0x66),
        ("alt+shift+s", 0x53, 1, 0, 1, 0x53), ("ctrl+v", 0x56, 0, 1, 0, None),
        ("Tab", 0x09, 0, 0, 0, None), ("shift+Tab", 0x09, 1, 0, 0, None),
        ("Return", 0x0D, 0, 0, 0, None), ("KP_Enter", 0x0D, 0, 0, 0, None),
        ("Escape", 0x1B, 0, 0, 0, None), ("space", 0x20, 0, 0, 0, 0x20),
        ("BackSpace", 0x08, 0, 0, 0, None), ("Delete", 0x2E, 0, 0, 0, None),
        ("Insert", 0x2D, 0, 0, 0, None), ("Home", 0x24, 0, 0, 0, None),
        ("End", 0x23, 0, 0, 0, None), ("Prior", 0x21, 0, 0, 0, None),
        ("Next", 0x22, 0, 0, 0, None), ("Left", 0x25, 0, 0, 0, None),
        ("Up", 0x26, 0, 0, 0, None), ("Right", 0x27, 0, 0, 0, None),
        ("Down", 0x28, 0, 0, 0, None), ("alt+Down", 0x28, 0, 0, 1, None),
        ("F1", 0x70, 0, 0, 0, None), ("F4", 0x73, 0, 0, 0, None),
        ("alt+F4", 0x73, 0, 0, 1, None), ("F12", 0x7B, 0, 0, 0, None),
        ("minus", 0xBD, 0, 0, 0, 0x2D),
    ]

    def test_keys_give_virtual_keys_and_characters(self):
        probe, _ = self.open_probe()
        modifier_codes = {0x10, 0x11, 0x12}
        for keys, vk, shift, ctrl, alt, ch in self.KEYS:
            with self.subTest(keys):
                lines = self.lines_after(probe, lambda: self.desktop.key(keys),
                                         rf"^KeyUp surface=0 key=0x{vk:02X} ")
                mods = f"shift={shift} ctrl={ctrl} alt={alt}"
                want = [f"KeyDown surface=0 key=0x{vk:02X} {mods}"]
                if ch is not None:
                    want.append(f"Char surface=0 ch=0x{ch:02X} {mods}")
                want.append(f"KeyUp surface=0 key=0x{vk:02X}")
                got = [ln for ln in lines
                       if not re.search(r"key=0x(%s) " % "|".join(f"{m:02X}" for m in modifier_codes), ln)]
                self.assertEqual(len(got), len(want), f"{keys}: got {lines}")
                self.assertEqual(got[:-1], want[:-1], f"{keys}: all lines {lines}")
                self.assertTrue(got[-1].startswith(want[-1]), f"{keys}: got {got[-1]}")
                if shift or ctrl or alt:
                    downs = [ln for ln in lines if ln.startswith("KeyDown")]
                    self.assertGreater(len(downs), 1, f"{keys}: the modifier's own key-down")

    def test_typed_text_arrives_in_windows_1252(self):
        probe, _ = self.open_probe()
        # e-acute, euro, S-caron, en dash and a Greek letter that the set does not hold.
        lines = self.lines_after(
            probe, lambda: self.desktop.type("\u00e9\u20ac\u0160\u2013\u03a9x"), r"^KeyUp .*key=0x58 ")
        chars = [re.search(r"ch=0x(\w\w)", ln).group(1) for ln in lines if ln.startswith("Char")]
        self.assertEqual(chars, ["E9", "80", "8A", "96", "78"], f"all lines {lines}")

    def test_mouse_button_one_press_motion_and_release(self):
        probe, _ = self.open_probe()
        self.desktop.move(X + 10, Y + 10)
        lines = self.lines_after(probe, lambda: self.desktop.run(
            "xdotool", "mousedown", "1",
            "mousemove", "--sync", str(X + 30), str(Y + 20), "mouseup", "1",
            "mousemove", "--sync", str(X + 250), str(Y + 20),
            "click", "3"), r"^MouseUp ")
        presses = [ln.split(" shift")[0] for ln in lines if not ln.startswith("MouseMove")]
        # Button 3 (the second click, outside) gives nothing.
        self.assertEqual(presses, ["MouseDown surface=0 x=10 y=10", "MouseUp surface=0 x=30 y=20"],
                         f"all lines {lines}")
        moves = [ln.split(" shift")[0] for ln in lines if ln.startswith("MouseMove")]
        self.assertIn("MouseMove surface=0 x=30 y=20", moves)
        self.assertNotIn("x=250", " ".join(moves), "no motion outside the window")

    def test_close_box_gives_a_close_request(self):
        probe, _ = self.open_probe()
        self.desktop.run(CONFIG["helper"], "close", str(self.window))
        probe.expect(r"^CloseRequest surface=0")
        self.assertEqual(probe.wait(), 0)

    def test_owned_window_takes_the_keyboard_and_gives_it_back(self):
        probe, _ = self.open_probe()
        self.desktop.key("o")
        owned = self.desktop.find_window("^Probe owned$")
        self.assertEqual(self.desktop.geometry(owned), (X + 30, Y + 30, 100, 60))
        props = self.desktop.run("xprop", "-id", str(owned), "WM_TRANSIENT_FOR")
        self.assertIn(f"window id # {self.window:#x}", props)
        png = self.desktop.screenshot("owned")
        self.assertPixels(png, {(X + 30, Y + 30): YELLOW, (X + 129, Y + 89): YELLOW,
                                (X + 29, Y + 30): RED, (X + 130, Y + 89): BLUE})
        lines = self.lines_after(probe, lambda: self.desktop.key("a"), r"^KeyUp .*key=0x41 ")
        self.assertTrue(all(" surface=1 " in ln for ln in lines), f"got {lines}")
        self.desktop.key("x")
        self.desktop.window_gone("^Probe owned$")
        lines = self.lines_after(probe, lambda: self.desktop.key("a"), r"^KeyUp .*key=0x41 ")
        self.assertTrue(all(" surface=0 " in ln for ln in lines), f"got {lines}")
        # What the owned window covered comes back from the kept pixels, with no Expose
        # going up to the program.
        png = self.desktop.screenshot("owned-gone")
        self.assertPixels(png, {(X + 30, Y + 30): RED, (X + 129, Y + 89): BLUE})
        self.assertNotIn("Expose", " ".join(probe.seen + probe.drain()))

    # (owners: [(selection, flags, utf-8 text)], expected bytes)
    CLIPBOARD = [
        ("clipboard in UTF-8", [("CLIPBOARD", [], "Z\u00e9\u20ac")], "5A E9 80"),
        ("primary when no clipboard", [("PRIMARY", [], "abc")], "61 62 63"),
        ("clipboard before primary", [("PRIMARY", [], "p"), ("CLIPBOARD", [], "c")], "63"),
        ("Latin-1 only", [("CLIPBOARD", ["--string-only"], "\u00e9t\u00e9")], "E9 74 E9"),
        ("characters the set lacks", [("CLIPBOARD", [], "a\u03a9b")], "61 62"),
        ("nothing to paste", [], ""),
    ]

    def test_clipboard_text(self):
        probe, _ = self.open_probe()
        for name, owners, expected in self.CLIPBOARD:
            with self.subTest(name):
                started = []
                for selection, flags, text in owners:
                    owner = self.start(CONFIG["helper"], "own", *flags, selection, text)
                    owner.expect("^owned$")
                    started.append(owner)
                self.desktop.key("v")
                got = probe.expect(r"^Clipboard(.*)$").group(1).strip()
                for owner in started:
                    owner.stop()
                self.assertEqual(got, expected)

    def test_frame_comes_from_the_window_managers_extents(self):
        wm = self.start(CONFIG["helper"], "frames", "3", "5", "20", "7")
        wm.expect("^ready$")
        probe, ready = self.open_probe()
        self.assertEqual(ready.group(3), "3,20,5,7", "left, top, right, bottom")
        self.assertRegex(ready.string, r" border=3,7,5,7$", "no caption: the bottom border on top")

    def test_beep_rings_the_bell(self):
        probe, _ = self.open_probe()
        bells = self.start(CONFIG["helper"], "bells")
        bells.expect("^listening$")
        self.assertEqual(bells.drain(0.2), [], "no bell before the beep")
        self.desktop.key("b")
        bells.expect("^bell$", timeout=5)

    def test_no_display_is_reported_in_one_line(self):
        cases = [("DISPLAY unset", None, "no X display to open: DISPLAY is not set"),
                 ("no server", ":9999", 'cannot open the X display ":9999"')]
        for name, value, message in cases:
            with self.subTest(name):
                env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
                if value:
                    env["DISPLAY"] = value
                done = harness.subprocess.run([CONFIG["probe"], "0", "0", "10", "10", "t"], env=env,
                                      capture_output=True, timeout=20)
                self.assertEqual(done.returncode, 1)
                self.assertEqual(done.stderr.decode(), f"display_probe: {message}\n")


class X11Display16BitTest(harness.DesktopTest):
    """A 16-bit server: the pixels go through the visual's masks (5-6-5), not as they are."""
    screen_depth = 16
    open_probe = X11DisplayTest.open_probe
    test_window_is_placed_titled_and_painted = \
        X11DisplayTest.test_window_is_placed_titled_and_painted
    test_present_updates_the_dirty_rectangle = \
        X11DisplayTest.test_present_updates_the_dirty_rectangle


if __name__ == "__main__":
    CONFIG, rest = harness.main({"probe", "helper"})
    harness.unittest.main(argv=rest, verbosity=2)
