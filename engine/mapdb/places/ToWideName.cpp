/*
 * Cuts a name field to its real length, widens it and then puts it in display form; a 16-byte
 * field with "PARIS" and zeros gives "Paris".
 */
#include "engine/mapdb/places/ToWideName.h"

#include <cstring>

#include "engine/mapdb/places/NormalizeName.h"
#include "platform/text/TextConvert.h"

std::wstring ToWideName(const char* text, const char* end) {
    if (text == nullptr) return std::wstring();
    // An end at or before text counts as an empty field, which keeps the subtraction from
    // wrapping.
    size_t length = end != nullptr ? (end > text ? static_cast<size_t>(end - text) : 0) : std::strlen(text);
    // A fixed-width field ends at its terminator when it has one.
    if (const void* zero = std::memchr(text, 0, length)) length = static_cast<size_t>(static_cast<const char*>(zero) - text);
    std::wstring wide = platform::Cp1252ToWide(std::string(text, length));
    NormalizeName(wide);
    return wide;
}
