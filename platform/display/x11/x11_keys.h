// X keysyms in the platform's terms: virtual-key codes for KeyDown and KeyUp, characters
// for Char.
#pragma once

#include "platform/types.h"

namespace display {

// The VK_ code of a keysym, or 0 for keys the platform has no code for.
UINT VirtualKeyFromKeysym(unsigned long keysym);
// The character a keysym types, or 0 when it types none (function keys, modifiers, Tab...).
char32_t UnicodeFromKeysym(unsigned long keysym);

}  // namespace display
