#pragma once
// An 8-bit (Windows-1252) name of a map file in its display form (NormalizeName).
#include <string>

// The text [text, end) up to its first zero byte, or up to its terminator when end is null.
std::wstring ToWideName(const char* text, const char* end = nullptr);
