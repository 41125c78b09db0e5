// Messages: sent ones reach the window procedure at once, posted ones wait in one queue
// that the modal loop empties before it paints or reads input.
#include <algorithm>
#include <cstring>
#include <deque>

#include "platform/gdi/gdi.h"
#include "platform/user/window_table.h"

using namespace user_internal;

namespace {

struct PostedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
std::deque<PostedMessage> posted;

// The colours a control gets when its parent answers no brush: black text, and with the
// 3-D look the face colour for dialogs, buttons and statics, white for edits and lists.
HBRUSH DefaultControlColour(HWND control, HDC hdc, WORD kind) {
    bool white = !Has3dLook(control) || kind == CTLCOLOR_EDIT || kind == CTLCOLOR_LISTBOX;
    SetTextColor(hdc, RGB(0, 0, 0));
    SetBkColor(hdc, white ? RGB(255, 255, 255) : RGB(192, 192, 192));
    return static_cast<HBRUSH>(GetStockObject(white ? WHITE_BRUSH : LTGRAY_BRUSH));
}

}  // namespace

namespace user_internal {

bool DispatchOnePosted() {
    if (posted.empty()) return false;
    PostedMessage m = posted.front();
    posted.pop_front();
    if (Find(m.window) != nullptr) SendMessage(m.window, m.message, m.wParam, m.lParam);
    return true;
}

}  // namespace user_internal

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(window);
    if (w == nullptr || w->proc == nullptr) return 0;
    return w->proc(window, message, wParam, lParam);
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (Find(window) == nullptr) return FALSE;
    posted.push_back(PostedMessage{window, message, wParam, lParam});
    return TRUE;
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = Find(window);
    if (w == nullptr) return 0;
    switch (message) {
        case WM_SETTEXT: {
            const char* text = TextFromParam(lParam);
            w->text = text != nullptr ? text : "";
            if (IsTopLevel(*w)) Screen()->SetSurfaceTitle(w->surface, w->text.c_str());
            return TRUE;
        }
        case WM_GETTEXT: {
            char* buffer = TextFromParam(lParam);
            int size = wParam;
            if (buffer == nullptr || size <= 0) return 0;
            int n = std::min(static_cast<int>(w->text.size()), size - 1);
            std::memcpy(buffer, w->text.data(), static_cast<size_t>(n));
            buffer[n] = '\0';
            return n;
        }
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(w->text.size());
        case WM_PAINT: {
            PAINTSTRUCT ps;
            BeginPaint(window, &ps);
            EndPaint(window, &ps);
            return 0;
        }
        case WM_ERASEBKGND: {
            if (w->background == 0) return 0;
            RECT client;
            GetClientRect(window, &client);
            FillRect(static_cast<HDC>(wParam), &client, w->background);
            return 1;
        }
        case WM_CTLCOLOR:
            return DefaultControlColour(LOWORD(lParam), static_cast<HDC>(wParam), HIWORD(lParam));
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(window, WM_CLOSE, 0, 0);
            return 0;
        case WM_SYSKEYDOWN:
            // Alt+F4 closes the top-level window, as its system menu's Close does.
            if (wParam == VK_F4 && (lParam & KF_ALTDOWN_LPARAM) != 0) {
                HWND top = TopLevelOf(window);
                Window* t = Find(top);
                if (t != nullptr && (t->style & WS_SYSMENU) != 0)
                    PostMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
            }
            return 0;
        default:
            return 0;
    }
}
