#pragma once
// Number parsing of the archive's texts, 8-bit conversion, lower-casing for phrase keys,
// United States road-number recognition and the voice/name language table. Numbers use
// "." and casing uses our own Latin-1 rules, whatever the host locale says.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The 8-bit (Windows-1252) text up to its terminator as a wide text; empty for null.
std::wstring AnsiToWide(const char* text);
// The same for a piece of text, up to its first zero byte.
std::wstring AnsiToWide(std::string_view text);

// Leading blanks, optional sign, decimal digits; 0 without digits; the rest is ignored.
// Saturates at the int32 range.
int32_t ParseInt(const wchar_t* text);
float ParseIntAsFloat(const wchar_t* text);
// A decimal number with "." as the point; 0 when there is none.
float ParseFloat(const wchar_t* text);

wchar_t ToLowerLatin1Char(wchar_t c);
wchar_t ToUpperLatin1Char(wchar_t c);
// Lower-cases in place; the text's length.
size_t ToLowerLatin1(std::wstring& text);

// "I-95", "i-5x", "-12": an I, i or hyphen first and a digit third.
bool IsInterstateNumber(const std::wstring& text);
// Prefix "-" digit with the prefix (first two letters upper-cased) in UsStateTable.
bool IsStateHighwayNumber(const std::wstring& text);

// Route prefixes of United States state highways (not the list of state codes).
extern const std::array<std::wstring_view, 50> UsStateTable;

// Whether the voice (index 0-21) speaks names of the map's language code (or code + 100).
bool VoiceSpeaksNameLanguage(int32_t voice, int32_t code);
