// Reads arbitrary text as a typed address and compares it with a plain second reading
// of the rules: decimal digits, or hex digits and one final h or H, wrapping at 65536.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/address.h"

namespace {

void Check(bool ok, const char* what, const std::string& text) {
    if (ok) return;
    std::fprintf(stderr, "parse address: %s for \"%s\"\n", what, text.c_str());
    std::abort();
}

unsigned Reference(std::string text) {
    if (text.empty()) return 0;
    unsigned base = 10;
    if (text.back() == 'h' || text.back() == 'H') {
        base = 16;
        text.pop_back();
    }
    const std::string allowed = base == 16 ? "0123456789abcdefABCDEF" : "0123456789";
    if (text.find_first_not_of(allowed) != std::string::npos) return 0;
    uint64_t value = 0;
    for (char c : text) {
        size_t digit = std::string("0123456789abcdef").find(c >= 'A' && c <= 'F' ? c + 32 : c);
        value = (value * base + digit) % 65536;
    }
    return static_cast<unsigned>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The text ends at the first zero byte, as a typed text would.
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.substr(0, text.find('\0'));

    WORD value = ParseAddressText(text.c_str());
    Check(value == Reference(text), "differs from the reference reading", text);

    WORD kept = CheckIoBase(value);
    Check(kept >= IO_BASE_FIRST && kept <= IO_BASE_LAST, "kept value out of range", text);
    char shown[ADDRESS_TEXT_MAX + 1];
    FormatAddressText(kept, shown);
    Check(ParseAddressText(shown) == kept, "the display form does not read back", text);
    return 0;
}
