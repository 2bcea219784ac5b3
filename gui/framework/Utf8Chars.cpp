/*
 * Counts, locates and removes UTF-8 characters by classing bytes one at a time as continuation or
 * start, without checking that a sequence is well formed.
 */
#include "gui/framework/Utf8Chars.h"

#include <algorithm>

#include "foundation/strings/CGUIString.h"

bool IsUtf8ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t Utf8CharCount(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return !IsUtf8ContinuationByte(c); }));
}

size_t Utf8CharOffset(const std::string& text, size_t count) {
    size_t offset = 0;
    for (size_t seen = 0; offset < text.size(); ++offset) {
        // For the bytes 'a', C3, A9, 'b' and count 2, the starts at 0 and 1 are passed and the
        // loop stops at offset 3.
        if (!IsUtf8ContinuationByte(text[offset]) && seen++ == count) break;
    }
    return offset;
}

void DropLastUtf8Char(std::string& text) {
    if (text.empty()) return;
    size_t last = text.size() - 1;
    while (last > 0 && IsUtf8ContinuationByte(text[last])) --last;
    text.erase(last);
}

CGUIString Utf8String(const std::string& utf8) { return CGUIString(utf8.c_str(), 0, CGUIString::kUtf8); }
