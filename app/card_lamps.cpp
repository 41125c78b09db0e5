// The card lamps window. It reads the card afresh at every paint, and the card's listener
// invalidates it after each write, so it shows every switch as soon as the loop paints.
// It takes no input: a press on it does nothing.
#include "app/card_lamps.h"

#include "card/card_contract.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/wsprintf.h"
#include "platform/resource.h"
#include "platform/user/user.h"
#include "res/resource_ids.h"

namespace {

constexpr int LAMP_COLUMNS = 12;
constexpr int LAMP_ROWS = OUTPUT_COUNT / LAMP_COLUMNS;
constexpr int LAMP_SIZE = 24;
constexpr int LAMP_GAP = 6;
constexpr int MARGIN = 8;
constexpr int TEXT_LINE = 16;
constexpr int CLIENT_WIDTH = MARGIN * 2 + LAMP_COLUMNS * LAMP_SIZE + (LAMP_COLUMNS - 1) * LAMP_GAP;
constexpr int LAMPS_HEIGHT = LAMP_ROWS * LAMP_SIZE + (LAMP_ROWS - 1) * LAMP_GAP;
constexpr int CLIENT_HEIGHT = MARGIN * 3 + LAMPS_HEIGHT + TEXT_LINE * 2;
constexpr int PANEL_GAP = 16;

constexpr COLORREF FACE = RGB(192, 192, 192);
constexpr COLORREF LIT = RGB(255, 224, 0);
constexpr COLORREF DARK = RGB(64, 64, 64);

SimulatedCard* shownCard = nullptr;

void FillWith(HDC hdc, const RECT& rect, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(hdc, &rect, brush);
    DeleteObject(brush);
}

void PaintLamp(HDC hdc, int index, bool on) {
    RECT lamp = CardLampRect(index);
    FillWith(hdc, lamp, on ? LIT : DARK);
    FrameRect(hdc, &lamp, GetStockObject(BLACK_BRUSH));
    char number[4];
    wsprintf(number, "%d", index + 1);
    SetTextColor(hdc, on ? RGB(0, 0, 0) : RGB(255, 255, 255));
    SetBkMode(hdc, TRANSPARENT);
    DrawText(hdc, number, -1, &lamp, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// Two lines: the base port, then the byte that each of the card's eight ports reads.
void PaintPorts(HDC hdc, const CardState& card) {
    char base[32];
    wsprintf(base, "Base port %Xh", card.base);
    char ports[80];
    int length = 0;
    for (int k = 0; k < CARD_PORTS; ++k) {
        length += wsprintf(ports + length, k == 0 ? "+%d %02X" : "   +%d %02X", k,
                           ReadCardPort(card, static_cast<WORD>(card.base + k)));
    }
    SetTextColor(hdc, RGB(0, 0, 0));
    SetBkMode(hdc, TRANSPARENT);
    RECT text;
    const int top = MARGIN * 2 + LAMPS_HEIGHT;
    SetRect(&text, MARGIN, top, CLIENT_WIDTH - MARGIN, top + TEXT_LINE);
    DrawText(hdc, base, -1, &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    OffsetRect(&text, 0, TEXT_LINE);
    DrawText(hdc, ports, -1, &text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
}

void Paint(HWND window) {
    PAINTSTRUCT paint;
    const HDC hdc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    FillWith(hdc, client, FACE);
    if (shownCard != nullptr) {
        const CardState card = shownCard->State();
        for (int i = 0; i < OUTPUT_COUNT; ++i) {
            PaintLamp(hdc, i, CardOutputOn(card, i));
        }
        PaintPorts(hdc, card);
    }
    EndPaint(window, &paint);
}

LRESULT CardLampsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint(window);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint fills the whole client area itself
        case WM_CLOSE:
            return 0;  // it lives as long as the program; only the panel's Exit ends that
        case WM_DESTROY:
            if (shownCard != nullptr) {
                shownCard->SetListener(nullptr);
            }
            shownCard = nullptr;
            return 0;
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
}

// Left of where the panel will stand once it has centred itself; on a screen too narrow
// for that, in its top-left corner, above the panel.
POINT PlaceBesidePanel(HINSTANCE instance, SIZE outer) {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    int panelWidth = 0;
    if (const DialogTemplate* panel = FindDialogTemplate(instance, IDD_MAIN)) {
        panelWidth = panel->cx * GetDialogFontBaseUnits().cx / 4;
    }
    POINT at{(screenWidth - panelWidth) / 2 - PANEL_GAP - outer.cx, (screenHeight - outer.cy) / 2};
    if (at.x < 0 || at.y < 0) {
        at = POINT{0, 0};
    }
    return at;
}

}  // namespace

RECT CardLampRect(int index) {
    const int left = MARGIN + (index % LAMP_COLUMNS) * (LAMP_SIZE + LAMP_GAP);
    const int top = MARGIN + (index / LAMP_COLUMNS) * (LAMP_SIZE + LAMP_GAP);
    return RECT{left, top, left + LAMP_SIZE, top + LAMP_SIZE};
}

HWND CreateCardLamps(HINSTANCE instance, SimulatedCard& card) {
    WNDCLASS lampsClass{};
    lampsClass.lpfnWndProc = CardLampsProc;
    lampsClass.hInstance = instance;
    lampsClass.hbrBackground = GetStockObject(LTGRAY_BRUSH);
    lampsClass.lpszClassName = CARD_LAMPS_CLASS;
    if (!RegisterClass(&lampsClass)) {
        return 0;
    }
    const DWORD style = WS_POPUP | WS_CAPTION;
    const HWND window = CreateWindow(CARD_LAMPS_CLASS, "Zavelto card", style, 0, 0, CLIENT_WIDTH,
                                     CLIENT_HEIGHT, 0, 0, instance, nullptr);
    if (window == 0) {
        return 0;
    }
    // The size asked for is the client's; grow it by the frame, then place it.
    RECT outer;
    GetWindowRect(window, &outer);
    RECT client;
    GetClientRect(window, &client);
    SIZE size;
    size.cx = CLIENT_WIDTH + (outer.right - outer.left) - client.right;
    size.cy = CLIENT_HEIGHT + (outer.bottom - outer.top) - client.bottom;
    const POINT at = PlaceBesidePanel(instance, size);
    MoveWindow(window, at.x, at.y, size.cx, size.cy, FALSE);

    shownCard = &card;
    card.SetListener([window](const CardState&) { InvalidateRect(window, nullptr, FALSE); });
    ShowWindow(window, SW_SHOWNA);
    return window;
}
