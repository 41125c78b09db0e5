// Windows-1252 against Unicode: the set is ISO 8859-1 except for 0x80-0x9F, where it
// places typographic marks and a few letters instead of the C1 controls.
#include "platform/display/x11/cp1252.h"

namespace display::cp1252 {

namespace {

constexpr char32_t UNASSIGNED = 0xFFFD;

// Indexed by byte minus 0x80: entry 0 is the euro sign for 0x80, entry 31 is U+0178 for 0x9F. The
// order of the entries is the mapping in both directions.
constexpr char32_t HIGH_ROW[32] = {
    0x20AC,     UNASSIGNED, 0x201A, 0x0192, 0x201E, 0x2026,     0x2020, 0x2021,
    0x02C6,     0x2030,     0x0160, 0x2039, 0x0152, UNASSIGNED, 0x017D, UNASSIGNED,
    UNASSIGNED, 0x2018,     0x2019, 0x201C, 0x201D, 0x2022,     0x2013, 0x2014,
    0x02DC,     0x2122,     0x0161, 0x203A, 0x0153, UNASSIGNED, 0x017E, 0x0178,
};

// Each branch puts the top bits in the lead byte and six bits in each continuation byte. U+20AC
// takes three: 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C, that is E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

char32_t ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return HIGH_ROW[byte - 0x80];
    return byte;
}

int FromUnicode(char32_t character) {
    // Outside 0x80-0x9F the byte and the character have the same number. U+0080 to U+009F fall
    // through to the table, which does not hold them, and give -1.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<int>(character);
    }
    // The table holds this marker in five places, so without the test U+FFFD would match the first
    // of them and come back as byte 0x81.
    if (character == UNASSIGNED) return -1;
    for (int i = 0; i < 32; ++i) {
        if (HIGH_ROW[i] == character) return 0x80 + i;
    }
    return -1;
}

std::string ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string FromUtf8(std::string_view utf8) {
    std::string out;
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length;
        char32_t c;
        if (lead < 0x80) {
            length = 1, c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, c = lead & 0x07;
        } else {
            ++i;  // a stray continuation byte or an invalid lead
            continue;
        }
        int taken = 1;
        // Continuation bytes are taken while they last. The first byte that is not one stays
        // unread and starts the next round, so E2 82 followed by "A" loses the broken sequence but
        // keeps the "A".
        while (taken < length && i + taken < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + taken]) & 0xC0) == 0x80) {
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3F);
            ++taken;
        }
        i += taken;
        if (taken < length) continue;  // cut short: drop what was read of it
        // Overlong forms would smuggle in characters (a NUL, a "/") under another spelling.
        static constexpr char32_t SMALLEST[5] = {0, 0, 0x80, 0x800, 0x10000};
        // SMALLEST is indexed by sequence length. C0 80 decodes to 0, below the 0x80 that two
        // bytes must reach, and is dropped.
        if (c < SMALLEST[length]) continue;
        const int byte = FromUnicode(c);
        // Above zero rather than not -1, so a NUL is left out along with characters the set lacks.
        if (byte > 0) out += static_cast<char>(byte);
    }
    return out;
}

std::string FromLatin1(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        // The bytes kept mean the same in both sets, so they need no conversion; NUL goes as it
        // does in FromUtf8.
        if (b != 0 && (b < 0x80 || b >= 0xA0)) out += c;
    }
    return out;
}

}  // namespace display::cp1252
