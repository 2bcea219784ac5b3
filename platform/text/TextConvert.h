#pragma once
// Text conversion by explicit tables, independent of the host locale.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Malformed UTF-8 becomes U+FFFD per bad byte; never reads past the input.
std::wstring Utf8ToWide(const std::string& utf8);
std::string WideToUtf8(const std::wstring& wide);
bool IsValidUtf8(const std::string& bytes);
// Text files of the device may be UTF-8 or Windows-1252: each byte that does not start a
// well-formed UTF-8 sequence is read as a Windows-1252 character. Never reads past the input.
std::wstring Utf8OrCp1252ToWide(const uint8_t* data, size_t byteCount);
// Writes the UTF-8 form of as many leading characters of wide as fit whole into
// [out, end), U+FFFD for those that have none; moves out past them and returns their count.
size_t EncodeUtf8Into(std::wstring_view wide, char*& out, char* end);

// UTF-16LE bytes (surrogate pairs combined; a lone surrogate or a dangling odd byte
// becomes U+FFFD). Reads exactly byteCount bytes; zero units are kept.
std::wstring Utf16LeToWide(const uint8_t* data, size_t byteCount);
// Zero-terminated UTF-16LE text in a field of byteCount bytes: the units before the first
// zero unit, or all whole units when none is there. Never reads past the field.
std::wstring Utf16LeZToWide(const uint8_t* data, size_t byteCount);
std::vector<uint8_t> WideToUtf16Le(const std::wstring& wide);
// Byte count of the UTF-16LE form, as formats store it: 4 for a character beyond U+FFFF
// (one wchar_t here, a surrogate pair on the device), 2 for every other one.
size_t Utf16LeByteCount(const std::wstring& wide);
std::u16string WideToUtf16(const std::wstring& wide);
// The same into out, whose storage is kept (for callers that convert again and again).
void WideToUtf16(const std::wstring& wide, std::u16string& out);
std::wstring Utf16ToWide(const std::u16string& text);

// Windows-1252, the device's 8-bit code page. Characters it lacks become '?'.
std::wstring Cp1252ToWide(const std::string& bytes);
std::string WideToCp1252(const std::wstring& wide);
wchar_t Cp1252ToWideChar(uint8_t byte);
// Returns false when the character has no 1252 byte.
bool WideCharToCp1252(wchar_t c, uint8_t* byte);

// Simple case folding (to lower case) by table, no locale: ASCII, Latin-1, Latin
// Extended-A, Greek and Cyrillic capitals. Enough for the device's file names.
wchar_t FoldCase(wchar_t c);
bool EqualsNoCase(const std::wstring& a, const std::wstring& b);

}  // namespace platform
