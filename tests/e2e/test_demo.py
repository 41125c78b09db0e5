"""A dialog program on the platform over the X11 display, used as a person would: placed
from its template, typed into, ticked and chosen with the mouse and the keyboard, a
message box opened over it, pasted into, and ended in each of the ways a dialog ends."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

CONFIG = {}
FACE, WHITE, BLACK = 0xC0C0C0, 0xFFFFFF, 0x000000
# The demo's template, in dialog units: position, size and controls.
TEMPLATE = dict(x=20, y=20, cx=128, cy=82)
NAME = (40, 6, 80, 12)
LAMP = (6, 24, 60, 10)
COLOUR = (40, 40, 80, 12)
HELLO = (6, 62, 40, 14)
OK = (50, 62, 34, 14)
CANCEL = (88, 62, 34, 14)


class DemoDialogTest(harness.DesktopTest):
    def open_demo(self):
        demo = self.start(CONFIG["demo"])
        self.window = self.desktop.find_window("^Demo dialog$")
        self.dialog = harness.DialogGeometry(self.desktop.geometry(self.window),
                                             TEMPLATE["cx"], TEMPLATE["cy"])
        return demo

    def click(self, control):
        self.desktop.click(*self.dialog.centre(*control))

    def finish(self, demo, result):
        demo.expect(rf"^result={result}$")
        self.assertEqual(demo.wait(), 0, demo.stderr_text())

    def test_template_places_and_paints_the_dialog(self):
        self.open_demo()
        d = self.dialog
        # No owner: the template's position counts from the screen's origin.
        self.assertEqual((d.x, d.y), d.px(TEMPLATE["x"], TEMPLATE["y"]))
        self.assertEqual((d.base_x, d.base_y), (7, 13), "an 8 point sans serif at 96 dpi")
        png = self.desktop.screenshot("demo")
        name_x, name_y = d.screen(NAME[0], NAME[1])
        lamp_x, lamp_y = d.screen(LAMP[0], LAMP[1])
        self.assertPixels(png, {
            (d.x + 1, d.y + 1): FACE, (d.x + d.width - 2, d.y + d.height - 2): FACE,
            # the edit: sunken, white inside
            (name_x + 20, name_y + d.px(0, NAME[3])[1] // 2): WHITE,
            # the checkbox's box, empty, white inside
            (lamp_x + 5, lamp_y + 6): WHITE,
            (d.x - 1, d.y - 1): BLACK,
        })

    def test_typing_ticking_choosing_and_enter(self):
        demo = self.open_demo()
        self.click(NAME)
        self.desktop.type("Lamp \u00e9")
        self.desktop.key("alt+l")                 # the checkbox's access key ticks it
        self.click(COLOUR)                        # drops the list
        self.desktop.key("Down", "Down", "Return")  # Blue, Green; Enter takes it
        self.desktop.key("Return")                # the default button: OK
        got = demo.expect(r"^ok ").string
        self.assertEqual(got, "ok name=4C616D7020E9 lamp=1 colour=Green")
        self.finish(demo, 1)

    def test_mouse_ticks_the_checkbox_and_clicks_ok(self):
        demo = self.open_demo()
        self.click(LAMP)
        self.click(LAMP)
        self.click(LAMP)
        png = self.desktop.screenshot("demo-ticked")
        lamp_x, lamp_y = self.dialog.screen(LAMP[0], LAMP[1])
        dark = self.desktop.pixels(png, [(lamp_x + dx, lamp_y + dy) for dx in range(2, 12)
                                         for dy in range(1, 11)])
        self.assertIn(BLACK, dark, "the tick is drawn in black inside the box")
        self.click(OK)
        self.assertEqual(demo.expect(r"^ok ").string, "ok name= lamp=1 colour=none")
        self.finish(demo, 1)

    def test_each_way_of_cancelling(self):
        ways = [
            ("Escape", lambda: self.desktop.key("Escape")),
            ("Alt+F4", lambda: self.desktop.key("alt+F4")),
            ("close box", lambda: self.desktop.run(CONFIG["helper"], "close", str(self.window))),
            ("Cancel button", lambda: self.click(CANCEL)),
        ]
        for name, act in ways:
            with self.subTest(name):
                demo = self.open_demo()
                act()
                self.finish(demo, 2)
                self.assertNotIn("ok ", " ".join(demo.seen))
                self.desktop.window_gone("^Demo dialog$")

    def test_message_box_is_modal_over_its_owner(self):
        demo = self.open_demo()
        self.click(HELLO)
        box = self.desktop.find_window("^Demo box$")
        props = self.desktop.run("xprop", "-id", str(box), "WM_TRANSIENT_FOR")
        self.assertIn(f"window id # {self.window:#x}", props)
        self.desktop.screenshot("demo-message-box")
        # The owner takes no input while the box runs: this click does not tick the lamp.
        self.click(LAMP)
        self.desktop.key("Return")  # the box has the keyboard: its OK
        demo.expect(r"^hello closed$")
        self.desktop.window_gone("^Demo box$")
        self.click(OK)
        self.assertEqual(demo.expect(r"^ok ").string, "ok name= lamp=0 colour=none")
        self.finish(demo, 1)

    def test_paste_from_the_clipboard(self):
        owner = self.start(CONFIG["helper"], "own", "CLIPBOARD", "L\u00e1mpa \u20ac")
        owner.expect("^owned$")
        demo = self.open_demo()
        self.click(NAME)
        self.desktop.key("ctrl+v")
        self.click(OK)
        self.assertEqual(demo.expect(r"^ok ").string, "ok name=4CE16D70612080 lamp=0 colour=none")
        self.finish(demo, 1)


if __name__ == "__main__":
    CONFIG, rest = harness.main({"demo", "helper"})
    harness.unittest.main(argv=rest, verbosity=2)
