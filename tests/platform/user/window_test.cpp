// Windows outside dialogs: classes, creation and destruction, texts and strings, geometry,
// painting order and invalidation, mouse routing, key state and the 3-D switch.
#include <string>
#include <vector>

#include "platform/ctl3d/ctl3d.h"
#include "tests/platform/user/user_fixture.h"

namespace {

using namespace user_test;

// Drives the window layer through a probe class whose procedure logs what it hears in this one
// shared list. The class is registered once for the suite, while the list is emptied before each
// test and again just before a step whose messages are compared. Tests of input queue idle actions
// and then open an empty dialog, whose message loop runs them in order until the last one ends it.
// Each test destroys its own top-level windows, because the fixture compares the count of live
// windows at the end.
std::vector<std::string> heard;

std::string NameOf(HWND w) {
    // Room for 31 characters; a longer name would be cut and no longer match the expected entries.
    char text[32];
    GetWindowText(w, text, sizeof text);
    return text;
}

// A window that tells what it hears and paints nothing of its own.
LRESULT ProbeProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            // The window's text chooses the answer, so a test gets a refusal just by naming a
            // window "refuse".
            if (NameOf(w) == "refuse") return -1;
            break;
        case WM_DESTROY:
            heard.push_back("destroy " + NameOf(w));
            break;
        case WM_ERASEBKGND:
            heard.push_back("erase " + NameOf(w));
            // Nonzero says the background is done, so nothing further is erased.
            return 1;
        case WM_PAINT:
            heard.push_back("paint " + NameOf(w));
            // Goes on to DefWindowProc, which validates the window by beginning and ending the
            // paint. The erase message is sent from there, which is why "paint" stands before
            // "erase" in the log.
            break;
        case WM_LBUTTONDOWN:
            heard.push_back("down " + NameOf(w));
            return 0;
        case WM_LBUTTONUP:
            heard.push_back("up " + NameOf(w));
            return 0;
        default:
            break;
    }
    return DefWindowProc(w, message, wParam, lParam);
}

class WindowTest : public UserTest {
  protected:
    static void SetUpTestSuite() {
        user_testing::Headless();
        WNDCLASS wc{};
        wc.lpfnWndProc = ProbeProc;
        wc.lpszClassName = "Probe";
        ASSERT_TRUE(RegisterClass(&wc));
    }
    static void TearDownTestSuite() { UnregisterClass("Probe", 0); }
    void SetUp() override {
        // The base resets the display and takes its counts before the test makes any window.
        UserTest::SetUp();
        heard.clear();
    }
    // A top-level window at (100, 50), outer 200 x 150, with two overlapping children.
    HWND MakeTree() {
        top = CreateWindow("Probe", "top", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 50, 200, 150, 0,
                           0, 0, nullptr);
        a = CreateWindow("Probe", "a", kChild, 10, 10, 50, 30, top, 1, 0, nullptr);
        // Made after a, so it lies above it. In the parent's client area a covers x 10 to 59 and y
        // 10 to 39, b covers x 40 to 89 and y 20 to 49; they share x 40 to 59, y 20 to 39. The
        // painting and mouse tests rest on these numbers.
        b = CreateWindow("Probe", "b", kChild, 40, 20, 50, 30, top, 2, 0, nullptr);
        return top;
    }
    HWND top = 0, a = 0, b = 0;
};

TEST_F(WindowTest, RegisterClassRefusesBadAndTakenNames) {
    struct Case {
        const char* what;
        const char* name;
        WNDPROC proc;
        BOOL expected;
    };
    // The rows run in order and build on each other. The refused first row must not claim "Fresh",
    // or the fifth would fail, and the sixth needs the fifth to have taken it.
    const Case cases[] = {
        {"no procedure", "Fresh", nullptr, FALSE},
        {"no name", nullptr, ProbeProc, FALSE},
        {"an empty name", "", ProbeProc, FALSE},
        {"a name taken, in another case", "PROBE", ProbeProc, FALSE},
        {"a new name", "Fresh", ProbeProc, TRUE},
        {"the same name again", "Fresh", ProbeProc, FALSE},
    };
    for (const Case& c : cases) {
        WNDCLASS wc{};
        wc.lpfnWndProc = c.proc;
        wc.lpszClassName = c.name;
        EXPECT_EQ(c.expected, RegisterClass(&wc)) << c.what;
    }
    // Class names match in any case here too. The class has to go in this test, as the suite's
    // teardown removes only "Probe".
    EXPECT_TRUE(UnregisterClass("fresh", 0));
    EXPECT_FALSE(UnregisterClass("fresh", 0)) << "gone already";
}

TEST_F(WindowTest, DestroyingATreeTellsTheParentFirstAndLeavesNoHandle) {
    MakeTree();
    // Taken with the tree in place: the two failed creations below must leave this count
    // unchanged.
    int live = LiveWindowCount();
    EXPECT_EQ(0, CreateWindow("Probe", "refuse", kChild, 0, 0, 5, 5, top, 3, 0, nullptr))
        << "WM_CREATE answering -1 refuses the window";
    EXPECT_EQ(0, CreateWindow("No such class", "", kChild, 0, 0, 5, 5, top, 3, 0, nullptr));
    EXPECT_EQ(live, LiveWindowCount());
    // Drops whatever the creations logged, so that only the destruction is compared.
    heard.clear();
    EXPECT_TRUE(DestroyWindow(top));
    std::vector<std::string> expected{"destroy top", "destroy a", "destroy b"};
    EXPECT_EQ(expected, heard);
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(a));
    // A slot freed and taken again does not answer to the old handle.
    HWND again = CreateWindow("Probe", "again", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    // Even if the new window takes over the old one's place, its handle must differ, or a stale
    // handle would reach a stranger.
    EXPECT_NE(top, again);
    EXPECT_FALSE(IsWindow(top));
    // A query through the dead handle answers 0 instead of the new window's text length, which is
    // 5.
    EXPECT_EQ(0, GetWindowTextLength(top));
    DestroyWindow(again);
}

TEST_F(WindowTest, TextsAreCutToTheBufferLessOne) {
    TestInstance inst;
    inst.AddString(7, "Halvern for Windows");
    HINSTANCE instance = inst.Make();
    HWND w = CreateWindow("Probe", "Halvern for Windows", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    struct Case {
        int size;
        const char* expected;
    };
    // The text has 19 characters and the size counts the terminator. 20 is thus the smallest size
    // that holds it all, 19 leaves 18 characters, 8 leaves 7, and 1 has room for the terminator
    // alone.
    const Case cases[] = {{30, "Halvern for Windows"},
                          {20, "Halvern for Windows"},
                          {19, "Halvern for Window"},
                          {8, "Halvern"},
                          {1, ""}};
    for (const Case& c : cases) {
        char text[32];
        // Filling with x makes a missing terminator or an untouched buffer show up in the
        // comparison.
        std::fill(std::begin(text), std::end(text), 'x');
        int n = GetWindowText(w, text, c.size);
        EXPECT_STREQ(c.expected, text) << "window text, size " << c.size;
        // The count returned is of characters copied, without the terminator.
        EXPECT_EQ(static_cast<int>(strlen(c.expected)), n) << "size " << c.size;
        std::fill(std::begin(text), std::end(text), 'x');
        n = LoadString(instance, 7, text, c.size);
        EXPECT_STREQ(c.expected, text) << "string 7, size " << c.size;
        EXPECT_EQ(static_cast<int>(strlen(c.expected)), n) << "size " << c.size;
    }
    char text[8] = "xxxxxxx";
    EXPECT_EQ(0, LoadString(instance, 8, text, sizeof text));
    EXPECT_STREQ("", text) << "a missing string leaves an empty text";
    DestroyWindow(w);
}

TEST_F(WindowTest, OuterRectangleIsTheClientInItsFrame) {
    MakeTree();
    RECT outer, client;
    GetWindowRect(top, &outer);
    GetClientRect(top, &client);
    display::FrameMetrics f = user_testing::Headless().Frame(true);
    EXPECT_EQ(100, outer.left);
    EXPECT_EQ(50, outer.top);
    EXPECT_EQ(300, outer.right);
    EXPECT_EQ(200, outer.bottom);
    // A client rectangle starts at 0, 0, so its right and bottom are its width and height: the
    // outer 200 x 150 less the frame on both sides.
    EXPECT_EQ(200 - f.left - f.right, client.right);
    EXPECT_EQ(150 - f.top - f.bottom, client.bottom);
    RECT child;
    GetWindowRect(b, &child);
    EXPECT_EQ(100 + f.left + 40, child.left) << "a child's rectangle counts from the client";
    // A screen point 3 right and 4 down from b's corner must come back as 3, 4. This holds because
    // b has no frame, so its outer and client corners coincide.
    POINT p{child.left + 3, child.top + 4};
    ScreenToClient(b, &p);
    EXPECT_EQ(3, p.x);
    EXPECT_EQ(4, p.y);
    // Moving keeps the outer size given; the client follows.
    EXPECT_TRUE(MoveWindow(top, -9, 30, 200, 150, FALSE));
    GetWindowRect(top, &outer);
    EXPECT_EQ(-9, outer.left);
    EXPECT_EQ(191, outer.right);
    EXPECT_EQ(640, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(480, GetSystemMetrics(SM_CYSCREEN));
    // A horizontal unit is a quarter of the base width, a vertical one an eighth of the base
    // height. So 4 and 8 units give exactly one base each, while 10 units at a base width of 7
    // give 17.5, cut to 17.
    RECT units{4, 8, 10, 20};
    MapDialogRect(top, &units);
    SIZE base = GetDialogFontBaseUnits();
    EXPECT_EQ(base.cx, units.left);
    EXPECT_EQ(base.cy, units.top);
    EXPECT_EQ(10 * base.cx / 4, units.right) << "truncated";
    EXPECT_EQ(20 * base.cy / 8, units.bottom);
    DestroyWindow(top);
}

// A window paints before its children, the lower child before the upper; invalidating a
// child leaves its parent valid, but repaints the sibling drawn over it.
TEST_F(WindowTest, PaintingFollowsTheStackOfWindows) {
    MakeTree();
    struct Case {
        const char* what;
        HWND* window;
        std::vector<std::string> expected;
    };
    // The whole window comes first, so that areas still invalid from the creation do no harm and
    // the later rows start from a valid tree. Invalidating b does not bring in a, which lies
    // beneath it.
    const Case cases[] = {
        {"the whole window",
         &top,
         {"paint top", "erase top", "paint a", "erase a", "paint b", "erase b"}},
        {"the lower child", &a, {"paint a", "erase a", "paint b", "erase b"}},
        {"the upper child", &b, {"paint b", "erase b"}},
    };
    for (const Case& c : cases) {
        InvalidateRect(*c.window, nullptr, TRUE);
        heard.clear();
        UpdateWindow(top);
        EXPECT_EQ(c.expected, heard) << c.what;
    }
    heard.clear();
    UpdateWindow(top);
    // The message is built only when the check fails, and then the log has a first entry to show.
    EXPECT_TRUE(heard.empty()) << "everything was valid, yet " << heard.front();

    // A sibling made apart from the lower child does not paint with it; once moved over
    // it, it does, and moved away again it no longer does.
    DestroyWindow(b);
    // At x 120 this b is clear of a, which ends at x 59.
    b = CreateWindow("Probe", "b", kChild, 120, 20, 50, 30, top, 2, 0, nullptr);
    const std::vector<std::string> alone{"paint a", "erase a"};
    const std::vector<std::string> withB{"paint a", "erase a", "paint b", "erase b"};
    for (int x : {120, 40, 120}) {
        MoveWindow(b, x, 20, 50, 30, FALSE);
        // Paints what the move itself left invalid, so that the log below shows only the effect of
        // invalidating a.
        UpdateWindow(top);
        InvalidateRect(a, nullptr, TRUE);
        heard.clear();
        UpdateWindow(top);
        EXPECT_EQ(x == 40 ? withB : alone, heard) << "b at x " << x;
    }
    DestroyWindow(top);
}

// A press goes to the topmost enabled, visible window under the pointer; a disabled or
// hidden one lets it through; a moved one is found at its new place; the capture takes
// the release wherever it happens.
TEST_F(WindowTest, MouseGoesToTheTopmostEnabledWindowOrTheCapture) {
    MakeTree();
    TestInstance inst;
    inst.Add(1, kDialogStyle, 0, 0, 10, 10, "", {});
    HINSTANCE instance = inst.Make();
    // Static, so that the lambdas below can use the handles without capturing them.
    static HWND sa, sb, stop;
    sa = a, sb = b, stop = top;
    user_testing::RunWhenIdle([] {
        // b's 5, 5 is 45, 25 in the parent, which is also a's 35, 15. Both windows lie there, and
        // the upper must get the click.
        user_testing::ClickAt(sb, 5, 5);    // where b lies over a
        user_testing::ClickAt(sa, 5, 5);    // a alone
        user_testing::ClickAt(stop, 2, 2);  // the parent alone
    });
    user_testing::RunWhenIdle([] {
        EnableWindow(sb, FALSE);
        user_testing::ClickAt(sb, 5, 5);  // through disabled b to a
        // With the capture set, a release over b goes to a. It has no press of its own, hence the
        // lone "up a" in the expected list.
        SetCapture(sa);
        user_testing::MouseUpAt(sb, 40, 20);  // released far from a
    });
    user_testing::RunWhenIdle([] {
        ReleaseCapture();
        EnableWindow(sb, TRUE);
        MoveWindow(sb, 120, 80, 50, 30, TRUE);  // b moved off a
        // The same spot, 45, 25 in the parent, that the first click hit while b still covered it.
        user_testing::ClickAt(sa, 35, 15);      // where b lay before the move: a now
        user_testing::ClickAt(sb, 5, 5);        // b at its new place
    });
    user_testing::RunWhenIdle([] {
        ShowWindow(sa, SW_HIDE);
        // The parent's 20, 20 falls within a's place, 10 to 59 by 10 to 39, and outside b, which
        // has moved to 120, 80.
        user_testing::ClickAt(stop, 20, 20);  // where hidden a lies: the parent
    });
    user_testing::RunWhenIdle([] { EndDialog(user_testing::ActiveDialog(), 0); });
    // The dialog only supplies the message loop. It has no owner, so opening it does not disable
    // the tree, which must go on taking clicks.
    DialogBox(instance, 1, 0, [](HWND, UINT, WPARAM, LPARAM) -> BOOL { return FALSE; });
    std::vector<std::string> mouse;
    // Leaves out the paint and erase entries that moving, hiding and enabling windows may add
    // between the clicks.
    for (const std::string& h : heard)
        if (h.rfind("down", 0) == 0 || h.rfind("up", 0) == 0) mouse.push_back(h);
    // Seven clicks of two entries each, and the captured release between the fourth and the fifth.
    std::vector<std::string> expected{"down b", "up b",   "down a", "up a",     "down top",
                                      "up top", "down a", "up a",   "up a",     "down a",
                                      "up a",   "down b", "up b",   "down top", "up top"};
    EXPECT_EQ(expected, mouse);
    DestroyWindow(top);
}

TEST_F(WindowTest, KeyStateFollowsTheInput) {
    TestInstance inst;
    inst.Add(1, kDialogStyle, 0, 0, 10, 10, "", {});
    HINSTANCE instance = inst.Make();
    user_testing::RunWhenIdle([] { user_testing::KeyDown('V', false, true, false); });
    // The state is read in a later action than the key press, since GetKeyState follows the
    // messages already taken from the queue.
    user_testing::RunWhenIdle([] {
        // A key that is down sets the sign bit, so held reads as below zero.
        EXPECT_LT(GetKeyState(VK_CONTROL), 0) << "Ctrl held";
        EXPECT_LT(GetKeyState('V'), 0) << "V held";
        EXPECT_GE(GetKeyState(VK_SHIFT), 0) << "Shift not held";
        // Letting go of V ends the held Ctrl as well, as the next action checks.
        user_testing::KeyUp('V');
    });
    user_testing::RunWhenIdle([] {
        EXPECT_GE(GetKeyState(VK_CONTROL), 0);
        EXPECT_GE(GetKeyState('V'), 0);
        EndDialog(user_testing::ActiveDialog(), 0);
    });
    DialogBox(instance, 1, 0, [](HWND, UINT, WPARAM, LPARAM) -> BOOL { return FALSE; });
}

// The switch, and the default colours it chooses between.
TEST_F(WindowTest, ThreeDSwitchMarksWindowsMadeWhileItIsOn) {
    EXPECT_FALSE(Ctl3dAutoSubclass(1)) << "not registered yet";
    EXPECT_FALSE(Ctl3dUnregister(1)) << "not registered yet";
    HWND flat = CreateWindow("Probe", "flat", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    EXPECT_TRUE(Ctl3dRegister(1));
    EXPECT_FALSE(Ctl3dActive()) << "registered but not subclassing";
    EXPECT_TRUE(Ctl3dAutoSubclass(1));
    HWND raised = CreateWindow("Probe", "raised", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    // Unregistering before the two checks shows that a window keeps the look it was created with,
    // whatever the switch says later.
    EXPECT_TRUE(Ctl3dUnregister(1));
    EXPECT_FALSE(Has3dLook(flat));
    EXPECT_TRUE(Has3dLook(raised));

    struct Case {
        WORD kind;
        int flatBrush, raisedBrush;
    };
    // The 3-D look changes only the dialog face, buttons and statics; edits and lists stay white
    // either way.
    const Case cases[] = {{CTLCOLOR_DLG, WHITE_BRUSH, LTGRAY_BRUSH},
                          {CTLCOLOR_BTN, WHITE_BRUSH, LTGRAY_BRUSH},
                          {CTLCOLOR_STATIC, WHITE_BRUSH, LTGRAY_BRUSH},
                          {CTLCOLOR_EDIT, WHITE_BRUSH, WHITE_BRUSH},
                          {CTLCOLOR_LISTBOX, WHITE_BRUSH, WHITE_BRUSH}};
    HDC hdc = CreateCompatibleDC(0);
    for (const Case& c : cases) {
        for (HWND w : {flat, raised}) {
            // An odd colour first, so that the black found afterwards must have been set by
            // DefWindowProc and is not just the DC's starting colour.
            SetTextColor(hdc, RGB(1, 2, 3));
            LRESULT brush = DefWindowProc(w, WM_CTLCOLOR, hdc, MAKELONG(w, c.kind));
            int expected = w == flat ? c.flatBrush : c.raisedBrush;
            // Stock objects are shared, so comparing handles is enough and there is no brush to
            // delete.
            EXPECT_EQ(GetStockObject(expected), brush) << "kind " << c.kind << " " << NameOf(w);
            EXPECT_EQ(RGB(0, 0, 0), GetTextColor(hdc)) << "kind " << c.kind << " " << NameOf(w);
        }
    }
    // The fixture counts device contexts, so this one must go before the test ends.
    DeleteDC(hdc);
    DestroyWindow(flat);
    DestroyWindow(raised);
}

}  // namespace
