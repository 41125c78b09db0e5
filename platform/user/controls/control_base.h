// What every control does the same way: asking its parent for colours, telling its parent
// what happened, reading its own text and the mouse position of a message.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"

namespace controls {

// Sends WM_CTLCOLOR of `kind` to the parent and answers the background brush. The parent
// sets the text colours on `hdc`; a parent that answers no brush gets the default.
HBRUSH AskControlColour(HWND control, HDC hdc, WORD kind);

// WM_COMMAND to the parent: the control's id, and MAKELONG(control, code).
void NotifyParent(HWND control, WORD code);

// Enough room for the text of any button, checkbox or static of a dialog; longer texts
// are painted cut at this length.
constexpr int kPaintTextMax = 256;
struct PaintText {
    char text[kPaintTextMax];
    int length;
};
PaintText ReadWindowText(HWND window);

// Sets `hdc` for a control's text: drawn over the ground the control has painted
// already, in the shadow colour while the control is disabled.
void SetTextLook(HWND control, HDC hdc);

// The pointer position carried in a mouse message's long parameter (signed, since a
// captured pointer can be left of or above the window).
inline POINT MousePoint(LPARAM lParam) {
    return POINT{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
}

inline bool KeyHeld(UINT virtualKey) {
    return GetKeyState(virtualKey) < 0;
}

// The face colour of a 3-D dialog.
constexpr COLORREF kFaceColour = RGB(0xC0, 0xC0, 0xC0);

}  // namespace controls

namespace controls {

// BeginPaint and EndPaint round one paint.
class PaintScope {
  public:
    explicit PaintScope(HWND window) : window_(window) { hdc_ = BeginPaint(window, &paint_); }
    ~PaintScope() { EndPaint(window_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC hdc() const { return hdc_; }

  private:
    HWND window_;
    HDC hdc_;
    PAINTSTRUCT paint_{};
};

// A control's private record, made the first time the control needs it and freed on
// WM_DESTROY.
template <typename Data>
Data& DataOf(HWND window) {
    auto* data = static_cast<Data*>(GetWindowData(window));
    if (data == nullptr) {
        data = new Data();
        SetWindowData(window, data);
    }
    return *data;
}
template <typename Data>
void FreeData(HWND window) {
    delete static_cast<Data*>(GetWindowData(window));
    SetWindowData(window, nullptr);
}

}  // namespace controls
