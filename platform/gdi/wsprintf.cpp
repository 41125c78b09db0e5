// The formatter behind wsprintf: a small printf of its own, since the era's did not take
// the C library's whole language (no precision, no floating point).
#include "platform/gdi/wsprintf.h"

#include <cstdint>
#include <cstring>

namespace {

// Expands a format string into the caller's buffer and drops what does not fit. wsprintf and
// wsnprintf only gather the arguments; wvsnprintf walks the format once, gets the digits of
// numbers from Digits and hands each field to PutField for sign and padding. Every character but
// the final zero goes through Writer::Put, which counts the room left, so the code above it needs
// no bounds checks and the zero always has its place.
struct Writer {
    char* out;
    size_t room;  // characters that still fit, the terminator excluded
    int written = 0;

    void Put(char c) {
        if (room > 0) {
            *out++ = c;
            --room;
            ++written;
        }
    }
    void Repeat(char c, int count) {
        for (int i = 0; i < count; ++i) Put(c);
    }
};

// Puts one converted field: `body` of `length` characters after `sign`, padded to `width`.
void PutField(Writer& w, const char* sign, const char* body, int length, int width, bool left,
              bool zero) {
    const int signLength = static_cast<int>(std::strlen(sign));
    // For -42 in width 5 the pad is 5 - 2 - 1 = 2. Spaces go before the sign ("  -42"), zeros
    // between sign and digits ("-0042"), and left alignment puts the spaces last. A field longer
    // than its width is not cut.
    const int pad = width > length + signLength ? width - length - signLength : 0;
    if (!left && !zero) w.Repeat(' ', pad);
    for (const char* s = sign; *s != '\0'; ++s) w.Put(*s);
    if (!left && zero) w.Repeat('0', pad);
    for (int i = 0; i < length; ++i) w.Put(body[i]);
    if (left) w.Repeat(' ', pad);
}

// Remainders come lowest digit first, so they are gathered in `reversed` and then turned round;
// the do-while gives 0 its one digit. A 32-bit value takes at most 10 characters in base 10 and 8
// in base 16, which the 16-byte buffers hold. The result has no terminator, only the length
// returned.
int Digits(uint32_t value, unsigned base, bool upper, char* buffer) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char reversed[16];
    int n = 0;
    do {
        reversed[n++] = digits[value % base];
        value /= base;
    } while (value != 0);
    for (int i = 0; i < n; ++i) buffer[i] = reversed[n - 1 - i];
    return n;
}

}  // namespace

int wvsnprintf(char* out, size_t size, const char* format, va_list args) {
    if (out == nullptr || size == 0) return 0;
    Writer w{out, size - 1};
    for (const char* f = format; *f != '\0'; ++f) {
        if (*f != '%') {
            w.Put(*f);
            continue;
        }
        const char* start = f++;
        bool left = false, zero = false;
        for (;; ++f) {
            if (*f == '-')
                left = true;
            else if (*f == '0')
                zero = true;
            else
                break;
        }
        int width = 0;
        while (*f >= '0' && *f <= '9') width = width * 10 + (*f++ - '0');
        if (*f == 'l') ++f;
        if (left) zero = false;  // padding on the right is always spaces

        char buffer[16];
        switch (*f) {
            case 'd':
            case 'i': {
                const int value = va_arg(args, int);
                // Negated as unsigned, since -value would overflow for the lowest int; 0u -
                // 0x80000000 gives its magnitude, 2147483648.
                const uint32_t magnitude =
                    value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
                const int n = Digits(magnitude, 10, false, buffer);
                PutField(w, value < 0 ? "-" : "", buffer, n, width, left, zero);
                break;
            }
            case 'u':
            case 'x':
            case 'X': {
                const unsigned value = va_arg(args, unsigned);
                const int n = Digits(value, *f == 'u' ? 10 : 16, *f == 'X', buffer);
                PutField(w, "", buffer, n, width, left, zero);
                break;
            }
            case 's': {
                const char* s = va_arg(args, const char*);
                if (s == nullptr) s = "(null)";
                // Strings and characters pass false for `zero`, so they are padded with spaces
                // even under a '0' flag.
                PutField(w, "", s, static_cast<int>(std::strlen(s)), width, left, false);
                break;
            }
            case 'c': {
                const char c = static_cast<char>(va_arg(args, int));
                PutField(w, "", &c, 1, width, left, false);
                break;
            }
            case '%':
                w.Put('%');
                break;
            default:
                // Not a conversion of ours: the text stands as it was written.
                for (const char* s = start; s <= f && *s != '\0'; ++s) w.Put(*s);
                // The format ended inside a conversion. Stepping back lets the loop's ++f land on
                // the terminator again instead of going past it.
                if (*f == '\0') --f;
                break;
        }
    }
    *w.out = '\0';
    return w.written;
}

int wsnprintf(char* out, size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = wvsnprintf(out, size, format, args);
    va_end(args);
    return n;
}

int wsprintf(char* out, const char* format, ...) {
    // The era's limit for one call: its buffers were at most 1024 bytes.
    constexpr size_t WSPRINTF_LIMIT = 1024;
    va_list args;
    va_start(args, format);
    // The limit counts the zero, so one call writes at most 1023 characters before it.
    const int n = wvsnprintf(out, WSPRINTF_LIMIT, format, args);
    va_end(args);
    return n;
}
