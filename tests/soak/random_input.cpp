// The random actions of the soak and the kill test, weighted so that a run of the panel
// lasts a few hundred of them on average before a stray Enter or Exit ends it.
#include "tests/soak/random_input.h"

#include <string>
#include <vector>

#include "platform/user/testing.h"
#include "platform/user/user.h"
#include "res/resource_ids.h"

namespace soak {

DialogKind KindOf(HWND dialog) {
    if (GetDlgItem(dialog, IDC_EXIT) != 0) return DialogKind::Panel;
    if (GetDlgItem(dialog, IDC_OUTPUTS) != 0) return DialogKind::Setup;
    char caption[32] = "";
    GetWindowText(dialog, caption, sizeof caption);
    if (std::string(caption) == "About ...") return DialogKind::About;
    return DialogKind::MessageBox;
}

const char* KindName(DialogKind kind) {
    switch (kind) {
        case DialogKind::Panel:
            return "panel";
        case DialogKind::Setup:
            return "setup";
        case DialogKind::About:
            return "about";
        case DialogKind::MessageBox:
            return "message box";
    }
    return "?";
}

HWND RandomChild(HWND dialog, std::mt19937_64& rng) {
    std::vector<HWND> children;
    for (HWND c = GetWindow(dialog, GW_CHILD); c != 0; c = GetWindow(c, GW_HWNDNEXT)) {
        if (IsWindowVisible(c)) children.push_back(c);
    }
    if (children.empty()) return dialog;
    return children[rng() % children.size()];
}

HWND RandomInput::RandomChild(HWND dialog) {
    return soak::RandomChild(dialog, rng_);
}

void RandomInput::ClickSomewhereIn(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    // A margin round the window: presses just outside land on the desktop or a neighbour.
    const int x = Below(r.right + 20) - 10;
    const int y = Below(r.bottom + 20) - 10;
    user_testing::ClickAt(window, x, y);
}

namespace {

constexpr UINT kNavigationKeys[] = {VK_TAB,  VK_LEFT,   VK_RIGHT, VK_UP,     VK_DOWN,
                                    VK_HOME, VK_END,    VK_BACK,  VK_DELETE, VK_PRIOR,
                                    VK_NEXT, VK_INSERT, VK_SPACE, VK_F1};
// The access keys that the dialogs have, asked for more often than the rest.
constexpr char kAccessLetters[] = "ASEOC";
constexpr char kTextChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 h";

}  // namespace

int RandomInput::PushOne(HWND panel, HWND lamps) {
    auto& screen = user_testing::Headless();
    const size_t before = screen.PendingEvents();
    const HWND active = user_testing::ActiveDialog();
    // Typed text goes one character per action, so that no later character of it is left
    // in the script when an earlier one ends a dialog: the next dialog's checks would
    // otherwise miss what the leftovers did there.
    if (!typing_.empty()) {
        const char text[2] = {typing_.front(), '\0'};
        typing_.erase(typing_.begin());
        user_testing::TypeText(text);
        return static_cast<int>(screen.PendingEvents() - before);
    }
    // Weights of the actions below, in order.
    static constexpr int kWeights[] = {30, 8, 5, 4, 10, 12, 2, 4, 8, 7, 3, 6, 3, 2, 2};
    int total = 0;
    for (int w : kWeights) total += w;
    int pick = Below(total);
    int action = 0;
    while (pick >= kWeights[action]) pick -= kWeights[action++];

    switch (action) {
        case 0: {  // a click somewhere on one of the active dialog's controls
            const HWND control = RandomChild(active);
            RECT r;
            GetClientRect(control, &r);
            user_testing::ClickAt(control, Below(r.right + 1), Below(r.bottom + 1));
            break;
        }
        case 1:  // a click anywhere in or near the active dialog
            ClickSomewhereIn(active);
            break;
        case 2: {  // a click where no input should be taken while a modal box is up
            const HWND target = (lamps != 0 && OneIn(2)) ? lamps : (panel != 0 ? panel : active);
            if (target == panel && panel != 0 && OneIn(2)) {
                const HWND control = RandomChild(panel);
                RECT r;
                GetClientRect(control, &r);
                user_testing::ClickAt(control, r.right / 2, r.bottom / 2);
            } else {
                ClickSomewhereIn(target);
            }
            break;
        }
        case 3: {  // pressed on one control, released over another
            const HWND from = RandomChild(active);
            const HWND to = RandomChild(active);
            user_testing::MouseDownAt(from, 2, 2);
            user_testing::MouseMoveTo(to, 3, 3);
            user_testing::MouseUpAt(to, 3, 3);
            break;
        }
        case 4:  // Tab or Shift+Tab
            user_testing::PressKey(VK_TAB, OneIn(2));
            break;
        case 5:  // arrows and editing keys, sometimes with Alt (which opens a combo's list)
            user_testing::PressKey(kNavigationKeys[Below(std::size(kNavigationKeys))], OneIn(6),
                                   OneIn(10), OneIn(8));
            break;
        case 6:
            user_testing::PressKey(VK_RETURN);
            break;
        case 7:
            user_testing::PressKey(VK_ESCAPE);
            break;
        case 8:
            user_testing::PressKey(VK_SPACE);
            break;
        case 9: {  // Alt+letter, mostly the letters that mean something
            const char letter =
                OneIn(2) ? kAccessLetters[Below(5)] : static_cast<char>('A' + Below(26));
            user_testing::PressKey(static_cast<UINT>(letter), false, false, true);
            break;
        }
        case 10: {  // a plain letter: an access key where the focus takes no characters
            user_testing::PressKey(static_cast<UINT>('A' + Below(26)), OneIn(3));
            break;
        }
        case 11: {  // typed text, sometimes longer than any field takes
            const int length = 1 + Below(16);
            for (int i = 0; i < length; ++i) typing_ += kTextChars[Below(sizeof kTextChars - 1)];
            return PushOne(panel, lamps);
            break;
        }
        case 12:  // F4 opens and closes a combo's list
            user_testing::PressKey(VK_F4);
            break;
        case 13:  // Alt+F4
            user_testing::PressKey(VK_F4, false, false, true);
            break;
        default:  // the window manager's close box
            user_testing::RequestClose(active);
            break;
    }
    if (screen.PendingEvents() == before) {
        // Nothing could be aimed (no window under the pointer's target): still give the
        // loop something to take, or the headless display ends the process.
        user_testing::PressKey(VK_SHIFT);
    }
    return static_cast<int>(screen.PendingEvents() - before);
}

int PushClosingStep() {
    auto& screen = user_testing::Headless();
    const size_t before = screen.PendingEvents();
    const HWND active = user_testing::ActiveDialog();
    switch (KindOf(active)) {
        case DialogKind::Panel:
            user_testing::ClickControl(active, IDC_EXIT);
            break;
        case DialogKind::Setup:
            user_testing::ClickControl(active, IDCANCEL);
            break;
        case DialogKind::About:
            user_testing::ClickControl(active, IDOK);
            break;
        case DialogKind::MessageBox:
            user_testing::PressKey(VK_RETURN);
            break;
    }
    return static_cast<int>(screen.PendingEvents() - before);
}

}  // namespace soak
