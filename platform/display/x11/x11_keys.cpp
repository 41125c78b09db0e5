// Keysym tables. Letters, digits and Latin-1 keysyms are their own character codes; the
// letters and marks Windows-1252 adds over Latin-1 come from other keysym blocks, listed
// here so that a keyboard that types them reaches the edits.
#define XK_MISCELLANY
#define XK_XKB_KEYS
#define XK_LATIN1
#define XK_LATIN2
#define XK_LATIN9
#define XK_PUBLISHING
#define XK_TECHNICAL
#define XK_CURRENCY
#include "platform/display/x11/x11_keys.h"

#include <X11/keysymdef.h>

namespace display {

namespace {

// One pair for a keysym whose virtual key cannot be computed by offset. Several keysyms may share
// a vk, but a keysym belongs in one row, since the search stops at the first match.
struct KeyRow {
    unsigned long keysym;
    UINT vk;
};

// The platform's virtual-key numbers. The window layer above names most of them; the
// display sits below it and so spells its own copies (the tests hold the two together).
constexpr UINT VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
               VK_MENU = 0x12, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22,
               VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27,
               VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_F1 = 0x70;
// VK_NUMPAD0 is the base of ten consecutive codes, so the digits are computed from it and need no
// rows in KEYS.
constexpr UINT VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B, VK_SUBTRACT = 0x6D,
               VK_DECIMAL = 0x6E, VK_DIVIDE = 0x6F;
// These codes are matched through the unshifted characters of a US keyboard: XK_semicolon gives
// 0xBA, while XK_colon has no row and gives 0. The lookup therefore needs the keysym the key has
// without Shift.
constexpr UINT VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD,
               VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB,
               VK_OEM_5 = 0xDC, VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE;

// Keypad navigation keysyms, sent while Num Lock is off, share the code of the main keys, and left
// and right modifiers merge into one. XK_ISO_Left_Tab is what Shift+Tab usually produces; without
// its row that combination would have no virtual key.
constexpr KeyRow KEYS[] = {
    {XK_BackSpace, VK_BACK},
    {XK_Tab, VK_TAB},
    {XK_ISO_Left_Tab, VK_TAB},
    {XK_Return, VK_RETURN},
    {XK_KP_Enter, VK_RETURN},
    {XK_Escape, VK_ESCAPE},
    {XK_space, VK_SPACE},
    {XK_KP_Space, VK_SPACE},
    {XK_Prior, VK_PRIOR},
    {XK_KP_Prior, VK_PRIOR},
    {XK_Next, VK_NEXT},
    {XK_KP_Next, VK_NEXT},
    {XK_End, VK_END},
    {XK_KP_End, VK_END},
    {XK_Home, VK_HOME},
    {XK_KP_Home, VK_HOME},
    {XK_Left, VK_LEFT},
    {XK_KP_Left, VK_LEFT},
    {XK_Up, VK_UP},
    {XK_KP_Up, VK_UP},
    {XK_Right, VK_RIGHT},
    {XK_KP_Right, VK_RIGHT},
    {XK_Down, VK_DOWN},
    {XK_KP_Down, VK_DOWN},
    {XK_Insert, VK_INSERT},
    {XK_KP_Insert, VK_INSERT},
    {XK_Delete, VK_DELETE},
    {XK_KP_Delete, VK_DELETE},
    {XK_Shift_L, VK_SHIFT},
    {XK_Shift_R, VK_SHIFT},
    {XK_Control_L, VK_CONTROL},
    {XK_Control_R, VK_CONTROL},
    {XK_Alt_L, VK_MENU},
    {XK_Alt_R, VK_MENU},
    {XK_Meta_L, VK_MENU},
    {XK_Meta_R, VK_MENU},
    {XK_KP_Multiply, VK_MULTIPLY},
    {XK_KP_Add, VK_ADD},
    {XK_KP_Subtract, VK_SUBTRACT},
    {XK_KP_Decimal, VK_DECIMAL},
    {XK_KP_Divide, VK_DIVIDE},
    {XK_semicolon, VK_OEM_1},
    {XK_equal, VK_OEM_PLUS},
    {XK_comma, VK_OEM_COMMA},
    {XK_minus, VK_OEM_MINUS},
    {XK_period, VK_OEM_PERIOD},
    {XK_slash, VK_OEM_2},
    {XK_grave, VK_OEM_3},
    {XK_bracketleft, VK_OEM_4},
    {XK_backslash, VK_OEM_5},
    {XK_bracketright, VK_OEM_6},
    {XK_apostrophe, VK_OEM_7},
};

// The character is a Unicode code point, not the Windows-1252 byte: the euro sign stands as
// 0x20AC, not 0x80.
struct CharRow {
    unsigned long keysym;
    char32_t character;
};

// Keysyms outside Latin-1 whose characters Windows-1252 holds, and the number pad.
constexpr CharRow CHARS[] = {
    {XK_EuroSign, 0x20AC},
    {XK_Scaron, 0x0160},
    {XK_scaron, 0x0161},
    {XK_Zcaron, 0x017D},
    {XK_zcaron, 0x017E},
    {XK_OE, 0x0152},
    {XK_oe, 0x0153},
    {XK_Ydiaeresis, 0x0178},
    {XK_function, 0x0192},
    {XK_leftsinglequotemark, 0x2018},
    {XK_rightsinglequotemark, 0x2019},
    {XK_leftdoublequotemark, 0x201C},
    {XK_rightdoublequotemark, 0x201D},
    {XK_singlelowquotemark, 0x201A},
    {XK_doublelowquotemark, 0x201E},
    {XK_ellipsis, 0x2026},
    {XK_dagger, 0x2020},
    {XK_doubledagger, 0x2021},
    {XK_permille, 0x2030},
    {XK_enfilledcircbullet, 0x2022},
    {XK_endash, 0x2013},
    {XK_emdash, 0x2014},
    {XK_trademark, 0x2122},
    {XK_KP_Space, U' '},
    {XK_KP_Multiply, U'*'},
    {XK_KP_Add, U'+'},
    {XK_KP_Subtract, U'-'},
    {XK_KP_Decimal, U'.'},
    {XK_KP_Divide, U'/'},
    {XK_KP_Equal, U'='},
};

// Keysyms of this block are 0x01000000 plus the character's code point.
constexpr unsigned long UNICODE_KEYSYMS = 0x01000000;

}  // namespace

// Contiguous runs are computed by offset, the rest is looked up in KEYS; 0 means the keysym has no
// virtual key.
UINT VirtualKeyFromKeysym(unsigned long keysym) {
    // Both cases fold to the capital's code, so XK_q and XK_Q give 0x51 whatever Shift or Caps
    // Lock did.
    if (keysym >= XK_a && keysym <= XK_z) return static_cast<UINT>('A' + (keysym - XK_a));
    if (keysym >= XK_A && keysym <= XK_Z) return static_cast<UINT>('A' + (keysym - XK_A));
    if (keysym >= XK_0 && keysym <= XK_9) return static_cast<UINT>('0' + (keysym - XK_0));
    // Keypad digits stay distinct from the main row: XK_KP_5 gives 0x65, XK_5 gives 0x35.
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) {
        return static_cast<UINT>(VK_NUMPAD0 + (keysym - XK_KP_0));
    }
    // XK_F5 gives 0x70 + 4 = 0x74; XK_F13 and above fall through to 0.
    if (keysym >= XK_F1 && keysym <= XK_F12) return static_cast<UINT>(VK_F1 + (keysym - XK_F1));
    for (const KeyRow& row : KEYS) {
        if (row.keysym == keysym) return row.vk;
    }
    return 0;
}

// Gives a Unicode code point, or 0 when the keysym types no character known here; Return, Tab and
// Backspace also give 0. The result can lie outside Windows-1252, so narrowing it is left to the
// caller.
char32_t UnicodeFromKeysym(unsigned long keysym) {
    // The gap from 0x7F to 0x9F leaves out the control codes.
    if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF)) {
        return static_cast<char32_t>(keysym);
    }
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return U'0' + (keysym - XK_KP_0);
    // For example 0x010020AC gives 0x20AC, the same character as the XK_EuroSign row. The upper
    // bound is the last Unicode code point.
    if (keysym > UNICODE_KEYSYMS && keysym <= UNICODE_KEYSYMS + 0x10FFFF) {
        const char32_t c = static_cast<char32_t>(keysym - UNICODE_KEYSYMS);
        // Control codes are refused in this form too: 0x01000009 gives 0, not a tab.
        return (c < 0x20 || (c >= 0x7F && c < 0xA0)) ? 0 : c;
    }
    for (const CharRow& row : CHARS) {
        if (row.keysym == keysym) return row.character;
    }
    return 0;
}

}  // namespace display
