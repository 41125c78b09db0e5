// Windows-1252, the platform's character set, against Unicode and UTF-8: what the X
// server speaks in titles, keys and the clipboard.
#pragma once

#include <string>
#include <string_view>

namespace display::cp1252 {

// The character a byte stands for; U+FFFD for the five bytes the set leaves unassigned.
char32_t ToUnicode(unsigned char byte);
// The byte for a character, or -1 when the set has no such character.
int FromUnicode(char32_t character);

std::string ToUtf8(std::string_view text);
// Characters the set lacks and malformed sequences are left out.
std::string FromUtf8(std::string_view utf8);
// ISO 8859-1 (the X server's STRING): the C1 controls have no printable form and are left out.
std::string FromLatin1(std::string_view latin1);

}  // namespace display::cp1252
