/*
 * Fetches one numbered text through the caller's read function: first the count, then the table
 * row, then the text bytes. Numbers taken from the file are checked against its size before the
 * next read uses them. Every failure gives an empty string, so callers cannot tell damage from an
 * empty text.
 */
#include "search/overmap/LocalisedTextFile.h"

#include <cstdio>
#include <vector>

#include "foundation/strings/CGUIString.h"
#include "platform/ByteReader.h"

namespace localisedtexts {

namespace {

constexpr uint32_t kCountBytes = 4;
constexpr uint32_t kRowBytes = 8;
// A file name is built in a buffer of this many wide characters.
constexpr size_t kFileNameCapacity = 256;

bool ReadI32Pair(const ReadAt& read, uint32_t offset, int32_t& first, int32_t& second) {
    uint8_t bytes[kRowBytes];
    if (!read(bytes, kRowBytes, offset)) return false;
    ByteReader in(bytes, kRowBytes);
    return in.ReadI32LE(first) && in.ReadI32LE(second);
}

}  // namespace

std::wstring ReadText(const ReadAt& read, uint64_t fileSize, int32_t n) {
    uint8_t countBytes[kCountBytes];
    if (n < 1 || fileSize < kCountBytes || !read(countBytes, kCountBytes, 0)) return std::wstring();
    int32_t count = 0;
    ByteReader countIn(countBytes, kCountBytes);
    // As n is at least 1 here, this also rejects a zero or negative count before the cast to
    // unsigned below.
    if (!countIn.ReadI32LE(count) || count < n) return std::wstring();
    // The whole table must lie in the file, and so must the text.
    if (kCountBytes + uint64_t{kRowBytes} * static_cast<uint64_t>(count) > fileSize) return std::wstring();
    int32_t offset = 0;
    int32_t length = 0;
    // Row n starts at 4 + 8 * (n - 1), which is 8 * n - 4: text 1 at byte 4, text 3 at byte 20.
    if (!ReadI32Pair(read, kRowBytes * static_cast<uint32_t>(n) - kCountBytes, offset, length)) return std::wstring();
    if (offset < 0 || length < 0 || length > kMaxTextBytes) return std::wstring();
    if (static_cast<uint64_t>(offset) + static_cast<uint64_t>(length) > fileSize) return std::wstring();
    // The extra zero byte ends the text for the conversion.
    std::vector<char> utf8(static_cast<size_t>(length) + 1, '\0');
    if (length > 0 && !read(utf8.data(), static_cast<uint32_t>(length), static_cast<uint32_t>(offset))) {
        return std::wstring();
    }
    std::vector<wchar_t> wide(utf8.size(), L'\0');
    if (Utf8ToWide(utf8.data(), wide.data(), wide.size()) == 0) return std::wstring();
    return std::wstring(wide.data());
}

std::wstring FileName(int32_t language) {
    wchar_t buffer[kFileNameCapacity];
    const int written = std::swprintf(buffer, kFileNameCapacity, kFileNameFormat, static_cast<int>(language));
    return written < 0 ? std::wstring() : std::wstring(buffer, static_cast<size_t>(written));
}

}  // namespace localisedtexts
