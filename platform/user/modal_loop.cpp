// The modal loop that DialogBox runs: posted messages first, then painting, then the
// display's input, until EndDialog has been called and the current message is answered.
#include <vector>

#include "platform/user/window_table.h"

namespace user_internal {

namespace {
std::vector<HWND> modalStack;  // innermost last
}

HWND InnermostModalDialog() {
    return modalStack.empty() ? 0 : modalStack.back();
}

int RunModalLoop(HWND dialog) {
    modalStack.push_back(dialog);
    auto ended = [dialog] {
        Window* w = Find(dialog);
        return w == nullptr || w->dialog.ended;
    };
    while (!ended()) {
        if (DispatchOnePosted()) continue;
        PaintAllWindows();
        if (ended()) break;
        display::InputEvent event;
        // A display may wake without an event; the loop then looks again.
        if (Screen()->NextEvent(event, true)) ProcessInput(dialog, event);
    }
    modalStack.pop_back();
    Window* w = Find(dialog);
    return w != nullptr ? w->dialog.result : -1;
}

}  // namespace user_internal
