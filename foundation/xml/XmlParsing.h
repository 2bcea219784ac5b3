#pragma once
// Character classes and scanning helpers of the XML parser. Positions point into a
// zero-terminated text; null means "no position" and is passed through.
#include <cstdint>
#include <string_view>

class XmlString;

namespace xmlparse {

// Space, tab, line feed, vertical tab, form feed, carriage return.
inline bool IsWhiteSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }
// Letters beyond ASCII (false for ASCII).
bool IsAlphaBeyondAscii(wchar_t c);
constexpr bool IsAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }
inline bool IsAlpha(wchar_t c) {
    return static_cast<uint32_t>(c) < 0x80 ? IsAsciiLetter(c) : IsAlphaBeyondAscii(c);
}
// Letters, digits and "_", "-", ".", ":" among ASCII.
struct AsciiNameChars {
    bool is[128] = {};
    constexpr AsciiNameChars() {
        for (int c = 0; c < 128; ++c) {
            is[c] = IsAsciiLetter(static_cast<wchar_t>(c)) || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
                    c == '.' || c == ':';
        }
    }
};
inline constexpr AsciiNameChars kAsciiNameChars;
inline bool IsNameChar(wchar_t c) {
    if (static_cast<uint32_t>(c) >= 0x80) return IsAlphaBeyondAscii(c);
    return kAsciiNameChars.is[c];
}
// The platform's case folding, which the case-blind comparisons use on both sides.
wchar_t ToLower(wchar_t c);
inline bool SameIgnoringCase(wchar_t a, wchar_t b) { return a == b || ToLower(a) == ToLower(b); }

// First position that is not white space (possibly the terminator); null for null.
inline const wchar_t* SkipWhiteSpace(const wchar_t* p) {
    if (p == nullptr) return nullptr;
    while (IsWhiteSpace(*p)) ++p;
    return p;
}
// First position in [p, end) whose character, taken unsigned, is at most limit; end when
// there is none. Looks at four characters at a time.
const wchar_t* FindAtOrBelow(const wchar_t* p, const wchar_t* end, uint32_t limit);

// Reads a name (letter or "_" first); null when none starts at p.
const wchar_t* ReadName(const wchar_t* p, XmlString& name);
// True when tag is a prefix of the text at p; false for null or the end of the text.
bool StringEqual(const wchar_t* p, std::wstring_view tag, bool exact);
// Reads text into target up to the end marker. Returns the position of the marker,
// or of the terminator when the marker never comes (the caller tells by *result).
const wchar_t* ReadText(const wchar_t* p, XmlString& target, bool trim, std::wstring_view endMarker);

}  // namespace xmlparse
