// The card's base port: which values are kept, how one is shown, how typed text is read.
#include "model/address.h"

#include <cstdio>
#include <cstring>

WORD IoBase = IO_BASE_DEFAULT;

WORD CheckIoBase(WORD value) {
    return value >= IO_BASE_FIRST && value <= IO_BASE_LAST ? value : IO_BASE_DEFAULT;
}

namespace {

// The digit's value in `base`, or -1 when the character is no digit there.
int DigitValue(char c, unsigned base) {
    if (c >= '0' && c <= '9') return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

WORD ParseAddressText(const char* text) {
    size_t n = std::strlen(text);
    if (n == 0) return 0;
    unsigned base = 10;
    if (text[n - 1] == 'h' || text[n - 1] == 'H') {
        base = 16;
        --n;
    }
    // All or nothing: any character that is no digit makes the whole text 0.
    WORD value = 0;
    for (size_t i = 0; i < n; ++i) {
        int digit = DigitValue(text[i], base);
        if (digit < 0) return 0;
        value = static_cast<WORD>(value * base + static_cast<unsigned>(digit));  // wraps at 65536
    }
    return value;
}

void FormatAddressText(WORD value, char (&text)[ADDRESS_TEXT_MAX + 1]) {
    // Room for any 16-bit value; only the kept ones (three digits) fit the text exactly.
    char wide[8];
    std::snprintf(wide, sizeof wide, "%3Xh", static_cast<unsigned>(value));
    std::memcpy(text, wide, ADDRESS_TEXT_MAX);
    text[ADDRESS_TEXT_MAX] = '\0';
}
