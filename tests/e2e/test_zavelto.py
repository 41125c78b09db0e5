"""zavelto-sim as its user meets it, on the simulated card under a private Xvfb: the
first run's message, switching outputs, Exit saving the setup file, the next run driving
the saved states onto the card, a second instance, a setup file that cannot be written,
renaming outputs and moving the card's address through Setup, and the About box.

Results are read from what the program leaves behind: Zavelto.cfg byte for byte and the
simulated card through zavelto-card, plus window geometry and a few exact pixels."""
import fcntl
import os
import pwd
import re
import stat
import struct
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

CONFIG = {}
TITLE = "^Halvern for Windows$"
FACE, BLACK, WHITE = 0xC0C0C0, 0x000000, 0xFFFFFF
PANEL_UNITS = (255, 190)
SETUP_UNITS = (190, 95)
SETUP_AT = (10, 23)     # counted from the panel's client area
EXIT_STATUS = 1         # the 3-D controls library's unregistration answer: TRUE


def checkbox(index):
    """Checkbox 100 + index on the panel, in dialog units (with the three odd ones)."""
    c, r = index % 4, index // 4
    x, y, w = 10 + 60 * c, 10 + 15 * r, 55
    if index == 3:
        y = 11
    if index == 9:
        w = 56
    if index == 26:
        w = 54
    return x, y, w, 10


EXIT_BUTTON = (210, 160, 40, 14)
SETUP_BUTTON = (170, 160, 40, 14)


def default_labels():
    return [f"{i + 1:>4}" for i in range(36)]


def setup_file(base, labels, states):
    body = b"".join(struct.pack("<H", s) + l.encode("cp1252").ljust(13, b"\0")
                    for l, s in zip(labels, states))
    return struct.pack("<H", base) + body


def instance_lock_path():
    """Where zavelto-sim keeps its one-instance lock: the user's runtime directory when it
    is private to the user, else ~/.zavelto."""
    uid = os.getuid()
    runtime = f"/run/user/{uid}"
    try:
        st = os.lstat(runtime)
        if stat.S_ISDIR(st.st_mode) and st.st_uid == uid and not st.st_mode & 0o022:
            return os.path.join(runtime, "zavelto-sim.lock")
    except OSError:
        pass
    return os.path.join(pwd.getpwuid(uid).pw_dir, ".zavelto", "zavelto-sim.lock")


def wait_for_no_other_instance(timeout=60):
    """A zavelto-sim that someone else runs as this user would make ours a second
    instance; wait for it to end rather than fail for it."""
    path = instance_lock_path()
    deadline = time.monotonic() + timeout
    while True:
        try:
            fd = os.open(path, os.O_RDONLY)
        except OSError:
            return
        try:
            fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return
        except OSError:
            if time.monotonic() > deadline:
                raise AssertionError(f"another zavelto-sim of this user holds {path}")
            time.sleep(0.2)
        finally:
            os.close(fd)


class ZaveltoTest(harness.DesktopTest):
    def setUp(self):
        super().setUp()
        wait_for_no_other_instance()
    # -- the program and what it leaves --
    def start_program(self):
        program = self.start(CONFIG["program"])
        return program

    def cfg_path(self):
        return os.path.join(self.workdir, "Zavelto.cfg")

    def read_cfg(self):
        with open(self.cfg_path(), "rb") as f:
            return f.read()

    def write_cfg(self, data, mode=0o644):
        with open(self.cfg_path(), "wb") as f:
            f.write(data)
        os.chmod(self.cfg_path(), mode)

    def card(self, *args):
        """The simulated card as zavelto-card shows it: base, port bytes, outputs on."""
        out = subprocess.run([CONFIG["card"], *args], cwd=self.workdir, capture_output=True,
                             text=True, timeout=10)
        self.assertEqual(out.returncode, 0, out.stderr)
        text = out.stdout
        if args:
            return text
        base = int(re.search(r"Base port:\s+([0-9A-F]+)h", text).group(1), 16)
        ports = [int(b, 16) for b in re.search(r"\+7\n\s+((?:[0-9A-F]{2} ?){8})", text)
                 .group(1).split()]
        on = {int(n) for n, state in re.findall(r"(\d+) (on|off)", text) if state == "on"}
        changes = int(re.search(r"Changes:\s+(\d+)", text).group(1))
        return dict(base=base, ports=ports, on=on, changes=changes)

    def wait_card(self, expected_on, timeout=5):
        deadline = time.monotonic() + timeout
        while True:
            card = self.card()
            if card["on"] == expected_on or time.monotonic() > deadline:
                self.assertEqual(card["on"], expected_on, "outputs on, by number")
                return card
            time.sleep(0.05)

    # -- windows --
    def panel(self, timeout=10):
        """The panel once it is on the screen, with its geometry in dialog units."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for w in self.desktop.windows(TITLE):
                geometry = self.desktop.geometry(w)
                if geometry[2] > 300:
                    self.panel_window = w
                    self.layout = harness.DialogGeometry(geometry, *PANEL_UNITS)
                    return w
            time.sleep(0.05)
        raise AssertionError("expected the panel on the screen")

    def message_box(self, timeout=10):
        """The message box the program shows (captioned like the panel, smaller)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            boxes = [w for w in self.desktop.windows(TITLE) if self.desktop.geometry(w)[2] < 300]
            if boxes:
                return boxes[-1]
            time.sleep(0.05)
        raise AssertionError("expected a message box")

    def click(self, control, layout=None):
        self.desktop.click(*(layout or self.layout).centre(*control))

    def through_first_run_message(self, program):
        box = self.message_box()
        self.assertEqual(self.desktop.windows(TITLE), [box], "the box comes before the panel")
        self.desktop.key("Return")
        self.panel()

    def exit_program(self, program, keys=("alt+e",)):
        self.desktop.key(*keys)
        self.assertEqual(program.wait(), EXIT_STATUS, program.stderr_text())

    # -- the tests --
    def test_first_run_shows_the_message_then_the_defaults(self):
        program = self.start_program()
        box = self.message_box()
        self.desktop.window_shot(box, "message-502")
        self.assertEqual(self.desktop.windows(TITLE), [box], "no panel yet")
        power_up = self.card()
        self.assertEqual(power_up["ports"], [0xFF, 0xFF, 0xFF, 0x9B, 0xFF, 0xFF, 0xFF, 0x9B],
                         "the card is not driven before the box is closed")
        self.desktop.key("Return")
        self.panel()
        width, height = self.layout.width, self.layout.height
        screen_w, screen_h = 1024, 768
        centred = ((((screen_w - width) // 2) + 4) & ~7, (screen_h - height) // 2)
        self.assertEqual((self.layout.x, self.layout.y), centred)
        self.assertEqual((self.layout.base_x, self.layout.base_y), (7, 13))
        card = self.card()
        self.assertEqual(card["base"], 0x304)
        self.assertEqual(card["on"], set())
        self.assertEqual(card["ports"], [0x00, 0x00, 0x00, 0x80, 0xFF, 0x00, 0x00, 0x90])
        png = self.desktop.window_shot(self.panel_window, "panel-defaults")
        x0, y0 = self.layout.px(*checkbox(0)[:2])
        self.assertPixels(png, {(2, 2): FACE, (self.layout.width - 3, 2): FACE,
                                (x0 + 5, y0 + 6): WHITE})
        self.exit_program(program)
        self.assertEqual(self.read_cfg(), setup_file(0x304, default_labels(), [0] * 36))

    def test_clicks_switch_the_card_at_once_and_exit_saves(self):
        program = self.start_program()
        self.through_first_run_message(program)
        before = self.card()["changes"]
        for index in (0, 11, 35):
            self.click(checkbox(index))
        self.wait_card({1, 12, 36})
        self.click(checkbox(11))
        card = self.wait_card({1, 36})
        self.assertEqual(card["changes"] - before, 4, "one port write per click, nothing else")
        self.assertFalse(os.path.exists(self.cfg_path()), "clicks write no file")
        png = self.desktop.window_shot(self.panel_window, "panel-clicked")
        ticked = []
        for index in (0, 35, 11):
            x, y = self.layout.px(*checkbox(index)[:2])
            # inside the box, clear of its sunken border
            box = self.desktop.pixels(png, [(x + dx, y + dy) for dx in range(4, 10)
                                            for dy in range(5, 11)])
            ticked.append(BLACK in box)
        self.assertEqual(ticked, [True, True, False], "marks of outputs 1, 36 and 12")
        self.click(EXIT_BUTTON)
        self.assertEqual(program.wait(), EXIT_STATUS, program.stderr_text())
        states = [0] * 36
        states[0] = states[35] = 1
        self.assertEqual(self.read_cfg(), setup_file(0x304, default_labels(), states))

    def test_next_run_drives_the_saved_states_and_keeps_the_labels(self):
        labels = default_labels()
        labels[0], labels[4], labels[35] = "Porch", "Caf\u00e9 lamp", "Twelve chars"
        states = [0] * 36
        for i in (0, 4, 17, 35):
            states[i] = 1
        saved = setup_file(0x304, labels, states)
        self.write_cfg(saved)
        program = self.start_program()
        self.panel()
        self.assertEqual(self.desktop.windows(TITLE), [self.panel_window], "no message box")
        self.assertEqual(self.card()["on"], {1, 5, 18, 36}, "driven before the panel showed")
        self.desktop.window_shot(self.panel_window, "panel-saved")
        self.exit_program(program)
        self.assertEqual(self.read_cfg(), saved, "the file comes back byte for byte")

    def test_escape_alt_f4_and_close_leave_the_panel_open(self):
        program = self.start_program()
        self.through_first_run_message(program)
        self.click(checkbox(2))
        self.wait_card({3})
        ways = [("Escape", lambda: self.desktop.key("Escape")),
                ("Alt+F4", lambda: self.desktop.key("alt+F4")),
                ("close box", lambda: self.desktop.run(CONFIG["helper"], "close",
                                                         str(self.panel_window)))]
        for name, act in ways:
            with self.subTest(name):
                act()
                time.sleep(0.3)
                self.assertIsNone(program.proc.poll(), "the program still runs")
                self.assertEqual(self.desktop.windows(TITLE), [self.panel_window])
                self.assertEqual(self.card()["on"], {3})
                self.assertFalse(os.path.exists(self.cfg_path()))
        self.exit_program(program)

    def test_second_instance_beeps_and_ends_while_the_first_stays(self):
        first = self.start_program()
        self.through_first_run_message(first)
        bells = self.start(CONFIG["helper"], "bells")
        bells.expect("^listening$")
        second = self.start_program()
        self.assertEqual(second.wait(), 0, second.stderr_text())
        bells.expect("^bell$", timeout=5)
        self.assertIsNone(first.proc.poll(), "the first instance still runs")
        self.assertEqual(self.desktop.windows(TITLE), [self.panel_window])
        self.exit_program(first)

    def test_read_only_setup_file_gives_message_501_and_is_kept(self):
        saved = setup_file(0x304, default_labels(), [0] * 36)
        self.write_cfg(saved, mode=0o444)
        program = self.start_program()
        self.panel()
        self.click(checkbox(6))
        self.wait_card({7})
        self.desktop.key("alt+e")
        box = self.message_box()
        self.desktop.window_shot(box, "message-501")
        self.assertIsNone(program.proc.poll(), "the program waits for the box")
        self.desktop.key("Return")
        self.assertEqual(program.wait(), EXIT_STATUS, program.stderr_text())
        self.assertEqual(self.read_cfg(), saved)
        self.assertEqual(self.card()["on"], {7}, "the card keeps its outputs at the end")

    def test_setup_renames_outputs_and_moves_the_card(self):
        program = self.start_program()
        self.through_first_run_message(program)
        self.click(checkbox(1))
        self.wait_card({2})
        changes = self.card()["changes"]
        self.click(SETUP_BUTTON)
        setup = self.desktop.find_window("^Zavelto Setup$")
        geometry = self.desktop.geometry(setup)
        placed = self.layout.screen(*SETUP_AT)
        self.assertEqual(geometry[:2], placed, "placed from the panel's client area")
        dialog = harness.DialogGeometry(geometry, *SETUP_UNITS)
        self.assertEqual((dialog.base_x, dialog.base_y), (7, 13))
        self.desktop.window_shot(setup, "setup")
        # The list has the focus and output 1 selected; Tab selects the label edit's text;
        # Set gives the focus back to the list; Down there selects the next output.
        self.desktop.key("Tab")
        self.desktop.type("Porch")
        self.desktop.key("alt+s", "Down", "Tab")
        self.desktop.type("Garden")
        self.desktop.key("alt+s", "Tab", "Tab", "Tab")
        self.desktop.type("31Ah")
        self.desktop.window_shot(setup, "setup-edited")
        self.desktop.key("alt+o")
        self.desktop.window_gone("^Zavelto Setup$")
        time.sleep(0.3)
        self.assertEqual(self.card()["changes"], changes,
                         "the card at 304h sees nothing of the drive at 31Ah")
        self.exit_program(program)
        cfg = self.read_cfg()
        labels = default_labels()
        labels[0], labels[1] = "Porch", "Garden"
        states = [0] * 36
        states[1] = 1
        self.assertEqual(cfg, setup_file(0x31A, labels, states))

        self.card("--base", "31Ah")
        moved = self.card()
        self.assertEqual(moved["base"], 0x31A)
        program = self.start_program()
        self.panel()
        card = self.wait_card({2})
        self.assertEqual(card["ports"][3], 0x80)
        self.assertEqual(card["ports"][7], 0x90)
        self.assertGreater(card["changes"], moved["changes"], "driven at the new address")
        self.desktop.window_shot(self.panel_window, "panel-renamed")
        self.exit_program(program)
        self.assertEqual(self.read_cfg(), cfg)

    def test_no_display_is_said_in_one_line(self):
        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        done = subprocess.run([CONFIG["program"]], cwd=self.workdir, env=env,
                              capture_output=True, text=True, timeout=20)
        self.assertNotEqual(done.returncode, 0)
        self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
        self.assertIn("DISPLAY is not set", done.stderr)
        self.assertEqual(os.listdir(self.workdir), [], "nothing written")

    def test_about_box(self):
        program = self.start_program()
        self.through_first_run_message(program)
        self.desktop.key("alt+a")
        about = self.desktop.find_window(r"^About \.\.\.$")
        self.desktop.window_shot(about, "about")
        png = self.desktop.screenshot("about-over-panel")
        ax, ay, aw, ah = self.desktop.geometry(about)
        self.assertPixels(png, {(ax + 2, ay + 2): FACE})
        self.desktop.key("Return")
        self.desktop.window_gone(r"^About \.\.\.$")
        self.exit_program(program)


if __name__ == "__main__":
    CONFIG, rest = harness.main({"program", "card", "helper"})
    harness.unittest.main(argv=rest, verbosity=2)
