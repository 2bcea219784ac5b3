#pragma once
// Title case of the place names taken from keyed record files: each word starts with a
// capital, the rest is lower case. The names are 8-bit, so characters map by their low byte.
#include <cstddef>

// Converts [first, last) in place, stopping early at a 0.
void TitleCaseName(wchar_t* first, wchar_t* last);
