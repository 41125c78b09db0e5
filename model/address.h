// The card's base port: its range rule, its display form and the reading of typed text.
#pragma once

#include "platform/types.h"

constexpr WORD IO_BASE_FIRST = 0x300;
constexpr WORD IO_BASE_LAST = 0x31F;
constexpr WORD IO_BASE_DEFAULT = 0x304;
constexpr int ADDRESS_TEXT_MAX = 4;

// The card's base port for the whole run; every store goes through CheckIoBase.
extern WORD IoBase;

WORD CheckIoBase(WORD value);
WORD ParseAddressText(const char* text);
// "%3Xh": four characters and a zero for every value that CheckIoBase keeps.
void FormatAddressText(WORD value, char (&text)[ADDRESS_TEXT_MAX + 1]);
