// Formatted text as the era's dialogs made it: %d %i %u %x %X %s %c %% with the flags
// '-' (left-align) and '0' (zero-pad), a width, and 'l' accepted before d, i, u, x, X.
#pragma once

#include <cstdarg>
#include <cstddef>

// Writes into `out`, which must be big enough, as the era's callers made sure it was.
// Answers the number of characters written, the terminating zero not counted.
int wsprintf(char* out, const char* format, ...);
// The same with at most size - 1 characters and a zero (nothing at all when size is 0);
// answers the characters written.
int wsnprintf(char* out, size_t size, const char* format, ...);
int wvsnprintf(char* out, size_t size, const char* format, va_list args);
