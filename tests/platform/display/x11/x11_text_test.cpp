// Windows-1252 against Unicode and UTF-8, and X keysyms against the platform's key codes
// and characters: the conversions the X11 display makes at its edge.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/display/x11/cp1252.h"
#include "platform/display/x11/x11_keys.h"
#include "platform/user/user.h"

namespace {

using display::cp1252::FromLatin1;
using display::cp1252::FromUnicode;
using display::cp1252::FromUtf8;
using display::cp1252::ToUnicode;
using display::cp1252::ToUtf8;

// Checks the text and key conversions against tables of inputs and expected results. Each
// direction has its own way of saying that nothing fits: ToUnicode gives U+FFFD, FromUnicode gives
// -1, the string converters to Windows-1252 leave the character out, and both keysym functions
// give 0. The tables therefore mix ordinary values with gaps, malformed input and keys that have
// no counterpart. The tests share no state and can run in any order.
TEST(Cp1252, EveryAssignedByteGoesToUnicodeAndBack) {
    int unassigned = 0;
    for (int b = 0; b < 256; ++b) {
        const char32_t u = ToUnicode(static_cast<unsigned char>(b));
        // A gap in the set is only counted, as it has no character to convert back; the other 251
        // bytes must return to themselves.
        if (u == 0xFFFD) {
            ++unassigned;
            continue;
        }
        EXPECT_EQ(FromUnicode(u), b)
            << "byte " << b << " went to U+" << std::hex << static_cast<uint32_t>(u);
    }
    EXPECT_EQ(unassigned, 5) << "0x81, 0x8D, 0x8F, 0x90 and 0x9D are the set's gaps";
    // The replacement character must not turn into one of the five gap bytes.
    EXPECT_EQ(FromUnicode(0xFFFD), -1);
}

// U+0085 is a control character, while byte 0x85 stands for U+2026, so a code point in that range
// may not simply be taken as the byte. U+1F600 does not fit in 16 bits and would show a conversion
// that cuts it down.
TEST(Cp1252, CharactersOfTheHighRowAndOutsideTheSet) {
    struct Row {
        char32_t character;
        // An int, so that -1 can stand beside the byte values 0 to 255.
        int byte;
    } rows[] = {{0x20AC, 0x80}, {0x2026, 0x85}, {0x0160, 0x8A}, {0x2013, 0x96}, {0x0178, 0x9F},
                {0x00E9, 0xE9}, {0x0085, -1},   {0x0100, -1},   {0x03A9, -1},   {0x1F600, -1}};
    for (const Row& r : rows) {
        EXPECT_EQ(FromUnicode(r.character), r.byte)
            << "U+" << std::hex << static_cast<uint32_t>(r.character);
    }
}

TEST(Cp1252, ToUtf8) {
    EXPECT_EQ(ToUtf8("Zavelto 1.0"), "Zavelto 1.0");
    EXPECT_EQ(ToUtf8("\xe9\x80\x8a"), "\u00e9\u20ac\u0160");
    // A gap byte becomes U+FFFD instead of vanishing, so the characters around it keep their
    // places.
    EXPECT_EQ(ToUtf8("a\x81z"), "a\uFFFDz");
    EXPECT_EQ(ToUtf8(""), "");
}

// Malformed bytes are dropped and reading goes on behind them. In "a\xe2\x82z" the third byte of
// the sequence is missing, so its two bytes go but the "z" is kept. The pair C0 AF would decode to
// a slash if overlong forms were let through; it must give nothing.
TEST(Cp1252, FromUtf8KeepsWhatTheSetHoldsAndDropsTheRest) {
    struct Row {
        const char* name;
        // A std::string, so that the row with an embedded NUL can carry its length of 3.
        std::string utf8;
        std::string expected;
    } rows[] = {
        {"ASCII", "Lamp 12", "Lamp 12"},
        {"two- and three-byte forms", "\u00e9t\u00e9 \u20ac", "\xe9t\xe9 \x80"},
        {"characters the set lacks", "a\u03a9b\U0001F600c", "abc"},
        {"overlong slash", "a\xc0\xafz", "az"},
        {"overlong NUL", "a\xc0\x80z", "az"},
        {"stray continuation", "a\x80z", "az"},
        {"cut short at the end", "ab\xe2\x82", "ab"},
        {"cut short by a new lead", "a\xe2\x82z", "az"},
        {"NUL", std::string("a\0b", 3), "ab"},
    };
    for (const Row& r : rows) EXPECT_EQ(FromUtf8(r.utf8), r.expected) << r.name;
}

// Latin-1 and Windows-1252 agree from 0xA0 up, so those bytes pass unchanged. From 0x80 to 0x9F
// Latin-1 has control characters where the other set has mostly printable ones; copied as it is,
// 0x85 would become an ellipsis.
TEST(Cp1252, FromLatin1DropsTheC1ControlsAndNul) {
    EXPECT_EQ(FromLatin1("caf\xe9"), "caf\xe9");
    EXPECT_EQ(FromLatin1(std::string("a\x85\x9f\0b\xa0", 6)), "ab\xa0");
}

// Both cases of a letter give the one key code, and left, right and keypad variants fold onto the
// plain key. The function keys stop at F12, so F13 gives 0. XK_eacute gives 0 as well, though the
// next test shows that it has a character.
TEST(X11Keys, KeysymsGiveThePlatformsVirtualKeys) {
    struct Row {
        unsigned long keysym;
        UINT vk;
    } rows[] = {
        {XK_a, 'A'},
        {XK_Z, 'Z'},
        {XK_0, '0'},
        {XK_9, '9'},
        {XK_Tab, VK_TAB},
        {XK_ISO_Left_Tab, VK_TAB},
        {XK_Return, VK_RETURN},
        {XK_KP_Enter, VK_RETURN},
        {XK_Escape, VK_ESCAPE},
        {XK_space, VK_SPACE},
        {XK_BackSpace, VK_BACK},
        {XK_Delete, VK_DELETE},
        {XK_KP_Delete, VK_DELETE},
        {XK_Insert, VK_INSERT},
        {XK_Home, VK_HOME},
        {XK_End, VK_END},
        {XK_Prior, VK_PRIOR},
        {XK_Next, VK_NEXT},
        {XK_Left, VK_LEFT},
        {XK_Up, VK_UP},
        {XK_Right, VK_RIGHT},
        {XK_Down, VK_DOWN},
        {XK_KP_Up, VK_UP},
        {XK_F1, VK_F1},
        {XK_F4, VK_F4},
        {XK_F12, VK_F1 + 11},
        {XK_Shift_R, VK_SHIFT},
        {XK_Control_L, VK_CONTROL},
        {XK_Alt_L, VK_MENU},
        {XK_Meta_L, VK_MENU},
        {XK_KP_7, 0x67},
        {XK_minus, 0xBD},
        {XK_eacute, 0},
        {XK_F13, 0},
        {XK_Caps_Lock, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(display::VirtualKeyFromKeysym(r.keysym), r.vk)
            << "keysym 0x" << std::hex << r.keysym;
    }
}

// Keysyms from 0x01000000 up carry a Unicode code point in their low bits: 0x010003A9 is U+03A9,
// while 0x01000085 is a control character and gives 0. Tab, Return and BackSpace also give 0 here,
// so they are known by their virtual keys alone.
TEST(X11Keys, KeysymsGiveTheirCharacters) {
    struct Row {
        unsigned long keysym;
        char32_t character;
    } rows[] = {
        {XK_a, U'a'},      {XK_A, U'A'},          {XK_exclam, U'!'},     {XK_space, U' '},
        {XK_eacute, 0xE9}, {XK_ydiaeresis, 0xFF}, {XK_EuroSign, 0x20AC}, {XK_Scaron, 0x0160},
        {XK_OE, 0x0152},   {XK_KP_5, U'5'},       {XK_KP_Add, U'+'},     {0x010003A9, 0x03A9},
        {0x01000085, 0},   {XK_Tab, 0},           {XK_Return, 0},        {XK_BackSpace, 0},
        {XK_F1, 0},        {XK_Shift_L, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(static_cast<uint32_t>(display::UnicodeFromKeysym(r.keysym)),
                  static_cast<uint32_t>(r.character))
            << "keysym 0x" << std::hex << r.keysym;
    }
}

}  // namespace
