#pragma once
// Text routines of the result key texts.
#include <string>
#include <string_view>

// Reads out what lies between the first opening character (0: the start of text) and the
// next closing character, and returns the position of that closing character. Without a
// closing character out gets the rest and the result is null; a null text, one shorter
// than two characters, or one without the opening character gives null and an empty out.
const wchar_t* ExtractDelimited(const wchar_t* text, std::wstring& out, wchar_t open, wchar_t close);

// Appends a name or text to a key text with the characters that delimit key texts replaced
// ("|" by "/", "[" by "("), so that what is stored reads back as it was written.
void AppendKeyText(std::wstring& key, const std::wstring& text);

// The number at the start of text as a kind code, as the C runtime reads an integer:
// optional blanks and sign, then digits; 0 without digits. Values beyond the int range
// saturate.
int ReadKindCode(std::wstring_view text);
