// wsprintf and wsnprintf: each conversion with its flags and width, and the bounds.
#include "platform/gdi/wsprintf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// One row of the conversion table. A non-null text marks the row as a string case; otherwise
// number is the argument.
struct Case {
    const char* format;
    int number;        // for the numeric and %c conversions
    const char* text;  // for %s
    // Its length is also the return value the test expects.
    const char* expected;
};

// Width counts the sign, so -42 under %05d gives -0042, and a minus flag overrides the zero flag.
// Width never truncates: %2s leaves Kitchen whole. An unknown conversion or a lone final percent
// sign is copied through. The trailing bar in some formats makes padding on the right visible.
const Case CASES[] = {
    {"%d", 42, nullptr, "42"},         {"%d", -42, nullptr, "-42"},
    {"%d", 0, nullptr, "0"},           {"%d", INT32_MIN, nullptr, "-2147483648"},
    {"%i", 7, nullptr, "7"},           {"%4d", 7, nullptr, "   7"},
    {"%4d", -7, nullptr, "  -7"},      {"%4d", 123456, nullptr, "123456"},
    {"%-4d|", 7, nullptr, "7   |"},    {"%02d", 5, nullptr, "05"},
    {"%02d", 36, nullptr, "36"},       {"%05d", -42, nullptr, "-0042"},
    {"%-05d|", 42, nullptr, "42   |"}, {"%u", -1, nullptr, "4294967295"},
    {"%x", 0x2fa, nullptr, "2fa"},     {"%X", 0x2fa, nullptr, "2FA"},
    {"%3Xh", 0x304, nullptr, "304h"},  {"%3Xh", 0xA, nullptr, "  Ah"},
    {"%04X", 0xBE, nullptr, "00BE"},   {"%lX", 0x31F, nullptr, "31F"},
    {"%ld", 12, nullptr, "12"},        {"%c", 'Z', nullptr, "Z"},
    {"%3c|", 'Z', nullptr, "  Z|"},    {"%s", 0, "Kitchen", "Kitchen"},
    {"%8s|", 0, "Hall", "    Hall|"},  {"%-8s|", 0, "Hall", "Hall    |"},
    {"%2s", 0, "Kitchen", "Kitchen"},  {"%s", 0, "", ""},
    {"100%%", 0, nullptr, "100%"},     {"%q stays", 0, nullptr, "%q stays"},
    {"end %", 0, nullptr, "end %"},
};

TEST(Wsprintf, FormatsEachConversion) {
    for (const Case& c : CASES) {
        char out[64];
        // Filled with a non-zero byte, so that a missing terminator cannot be hidden by a zero
        // already there.
        std::memset(out, '#', sizeof(out));
        // Variadic arguments carry no type, so the pointer or the int must be chosen here to match
        // the format. The empty string is not null and still goes the %s way.
        const int n =
            c.text != nullptr ? wsprintf(out, c.format, c.text) : wsprintf(out, c.format, c.number);
        EXPECT_EQ(std::string(c.expected), std::string(out)) << "format \"" << c.format << "\"";
        EXPECT_EQ(static_cast<int>(std::strlen(c.expected)), n) << "format \"" << c.format << "\"";
    }
}

TEST(Wsprintf, FormatsSeveralArgumentsInTurn) {
    char out[64];
    EXPECT_EQ(11, wsprintf(out, "#%02d - %s", 3, "Porch"));
    EXPECT_EQ(std::string("#03 - Porch"), std::string(out));
    wsprintf(out, "%s=%d (%Xh) %c", "base", 772, 772, '!');
    EXPECT_EQ(std::string("base=772 (304h) !"), std::string(out));
}

// The size counts the terminator: 4 leaves room for the three characters of "#07".
TEST(Wsnprintf, StopsAtTheBufferAndAlwaysTerminates) {
    struct Bound {
        size_t size;
        const char* expected;
    };
    const Bound bounds[] = {{1, ""}, {4, "#07"}, {6, "#07 -"}, {32, "#07 - Garage"}};
    for (const Bound& b : bounds) {
        char out[40];  // room past the largest bound, to see nothing is written there
        std::memset(out, '#', sizeof(out));
        const int n = wsnprintf(out, b.size, "#%02d - %s", 7, "Garage");
        EXPECT_EQ(std::string(b.expected), std::string(out)) << "size " << b.size;
        // The result counts the characters stored, not the length the full text would have needed
        // as C's snprintf does.
        EXPECT_EQ(static_cast<int>(std::strlen(b.expected)), n) << "size " << b.size;
        EXPECT_EQ('#', out[b.size]) << "size " << b.size << ": wrote past the buffer";
    }
    // With size 0 there is no room even for a terminator, so the byte must stay as it was.
    char untouched = 'x';
    EXPECT_EQ(0, wsnprintf(&untouched, 0, "%d", 5));
    EXPECT_EQ('x', untouched);
}

TEST(Wsprintf, StopsAtTheErasLimitOf1024Bytes) {
    std::string big(2000, 'a');
    // Larger than the whole input, so an unlimited copy would fail the checks without overrunning
    // this buffer.
    std::string out(2100, '#');
    EXPECT_EQ(1023, wsprintf(out.data(), "%s", big.c_str()));
    // Going through c_str() cuts the string at the terminator; out itself still holds all 2100
    // bytes.
    EXPECT_EQ(std::string(1023, 'a'), std::string(out.c_str()));
}

}  // namespace
