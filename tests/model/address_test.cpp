// The base port's rules: the range, the typed form and the display form.
#include "model/address.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Both ends are tested from each side: 0x2FF and 0x320 fall outside and become the default 0x304,
// while 0x300 and 0x31F stay. The whole word counts, not only its low bits: 0x1300 differs from
// 0x300 in a single high bit and is still replaced.
TEST(CheckIoBase, KeepsOnlyTheCardsRange) {
    struct Row {
        WORD value;
        WORD kept;
    } rows[] = {
        {0x0000, 0x304}, {0x02FF, 0x304}, {0x0300, 0x300}, {0x0304, 0x304}, {0x031A, 0x31A},
        {0x031F, 0x31F}, {0x0320, 0x304}, {0x1300, 0x304}, {0x8300, 0x304}, {0xFFFF, 0x304},
    };
    for (const Row& r : rows) EXPECT_EQ(CheckIoBase(r.value), r.kept) << "value " << r.value;
}

// Text that can't be read gives 0, the same as a typed "0", and CheckIoBase then turns both into
// 0x304. Without the h the digits are decimal, so "300" is 0x12C and "31F" is unreadable. Values
// wrap at 16 bits: 70000 - 65536 = 4464, which is 0x1170. The literal with \xB0 is split because
// the hex escape would otherwise take in the 0 after it.
TEST(ParseAddressText, ReadsDecimalOrHexWithATrailingH) {
    struct Row {
        const char* text;
        WORD value;
        WORD stored;  // CheckIoBase of the value, what the Setup dialog keeps
    } rows[] = {
        {"304h", 0x304, 0x304},
        {"304H", 0x304, 0x304},
        {"31fh", 0x31F, 0x31F},
        {"31Fh", 0x31F, 0x31F},
        {"30ah", 0x30A, 0x30A},
        {"0300h", 0x300, 0x300},
        {"768", 0x300, 0x300},
        {"799", 0x31F, 0x31F},
        {"800", 0x320, 0x304},
        {"300", 0x12C, 0x304},
        {"2FFh", 0x2FF, 0x304},
        {"320h", 0x320, 0x304},
        {"31F", 0, 0x304},
        {"0x300", 0, 0x304},
        {"", 0, 0x304},
        {"h", 0, 0x304},
        {"H", 0, 0x304},
        {" 304h", 0, 0x304},
        {"304h ", 0, 0x304},
        {"304hh", 0, 0x304},
        {"3h4h", 0, 0x304},
        {"+768", 0, 0x304},
        {"-1", 0, 0x304},
        {"70000", 0x1170, 0x304},
        {"65536", 0, 0x304},
        {"65535", 0xFFFF, 0x304},
        {"10000h", 0, 0x304},
        {"1031Fh", 0x031F, 0x31F},  // wraps back into the range
        {"abcdefh", 0xCDEF, 0x304},
        {"0", 0, 0x304},
        {"0000000768", 0x300, 0x300},
        {"7.68", 0, 0x304},
        {"30g", 0, 0x304},
        {"30Gh", 0, 0x304},
        {"76\t8", 0, 0x304},
        {"3\xB0"
         "0h",
         0, 0x304},
        {"\xFF", 0, 0x304},
    };
    for (const Row& r : rows) {
        WORD value = ParseAddressText(r.text);
        EXPECT_EQ(value, r.value) << "text \"" << r.text << "\"";
        // The two steps are checked apart because the parser itself applies no range: "800" must
        // come out of it as 0x320, and only CheckIoBase makes that 0x304.
        EXPECT_EQ(CheckIoBase(value), r.stored) << "text \"" << r.text << "\"";
    }
}

TEST(FormatAddressText, ShowsThreeUpperCaseDigitsAndH) {
    struct Row {
        WORD value;
        const char* text;
    } rows[] = {{0x300, "300h"}, {0x304, "304h"}, {0x30A, "30Ah"}, {0x31F, "31Fh"}};
    for (const Row& r : rows) {
        // The filler makes a character that the call leaves unwritten show in the comparison.
        char text[ADDRESS_TEXT_MAX + 1] = "????";
        FormatAddressText(r.value, text);
        EXPECT_STREQ(text, r.text) << "value " << r.value;
    }
}

TEST(FormatAddressText, ValuesOutsideTheRangeStillEndWithinTheText) {
    // Not a value the system shows, but the text must stay terminated.
    char text[ADDRESS_TEXT_MAX + 1];
    // A value of two hex digits is padded with a space to keep the width of three before the h.
    FormatAddressText(0x1A, text);
    EXPECT_STREQ(text, " 1Ah");
    FormatAddressText(0xFFFF, text);
    // 0xFFFF needs four digits and an h, one character more than the buffer can hold beside its
    // zero byte, so only the length is fixed here, not the characters.
    EXPECT_EQ(std::string(text).size(), 4u) << "got \"" << text << "\"";
}

TEST(FormatAddressText, EveryKeptValueReadsBackAsItself) {
    for (unsigned v = IO_BASE_FIRST; v <= IO_BASE_LAST; ++v) {
        char text[ADDRESS_TEXT_MAX + 1];
        FormatAddressText(static_cast<WORD>(v), text);
        EXPECT_EQ(std::string(text).size(), static_cast<size_t>(ADDRESS_TEXT_MAX))
            << "text \"" << text << "\"";
        // A padding space would break the way back, since ParseAddressText answers 0 for text such
        // as " 304h".
        EXPECT_EQ(std::string(text).find(' '), std::string::npos) << "text \"" << text << "\"";
        EXPECT_EQ(ParseAddressText(text), v) << "text \"" << text << "\"";
    }
}

}  // namespace
