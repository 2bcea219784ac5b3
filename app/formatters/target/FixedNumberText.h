#pragma once
// Numbers printed as "%*.*f" would print them in the C locale, kept to a fixed buffer.
#include <cstddef>
#include <string>

// Fixed-point text with the decimals, padded on the left with blanks to at least width
// characters, then cut to bufferLength - 1 characters (what the buffer held beside its
// terminator).
std::wstring FixedNumberText(double value, int decimals, int width, size_t bufferLength);
