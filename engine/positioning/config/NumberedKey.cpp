/*
 * Formats a number into a key pattern; a result that does not fit 64 characters with its
 * terminator gives an empty key, which is never read or written.
 */
#include "engine/positioning/config/NumberedKey.h"

#include <cwchar>

std::wstring NumberedKey(const wchar_t* pattern, int n) {
    wchar_t text[64];
    const int length = std::swprintf(text, sizeof text / sizeof text[0], pattern, n);
    return length < 0 ? std::wstring() : std::wstring(text, static_cast<size_t>(length));
}
