#pragma once
// Character classes and scanning helpers of the XML parser. Positions point into a
// zero-terminated text; null means "no position" and is passed through.
//
// The parser reads either wide text (wchar_t) or a file's bytes in place (uint8_t: UTF-8,
// a byte outside well-formed UTF-8 read as one Windows-1252 character). Every character of
// the markup itself is ASCII, and an ASCII byte is always a character of its own in such
// bytes, so markup is found by looking at single code units of either kind; only names,
// case-blind end tags, stored text and column counts decode characters.
#include <cstdint>
#include <string_view>

#include "platform/text/Utf8Decoding.h"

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
template <class Char>
const Char* SkipWhiteSpace(const Char* p) {
    if (p == nullptr) return nullptr;
    while (IsWhiteSpace(static_cast<wchar_t>(*p))) ++p;
    return p;
}
// First position in [p, end) whose character, taken unsigned, is at most limit; end when
// there is none. Looks at four characters at a time.
const wchar_t* FindAtOrBelow(const wchar_t* p, const wchar_t* end, uint32_t limit);

// The character at p (the terminator reads as 0); returns the position after it.
inline const wchar_t* ReadChar(const wchar_t* p, wchar_t& c) {
    c = *p;
    return p + 1;
}
inline const uint8_t* ReadChar(const uint8_t* p, wchar_t& c) {
    const uint32_t b0 = *p;
    if (b0 < 0x80) {
        c = static_cast<wchar_t>(b0);
        return p + 1;
    }
    // Well-formed two- and three-byte characters without range limits on their second byte
    // take the short way; the decoder gives the same for them.
    const auto continues = [](uint8_t b) { return (b & 0xC0) == 0x80; };
    if (b0 - 0xC2 <= 0xDF - 0xC2 && continues(p[1])) {
        c = static_cast<wchar_t>(((b0 & 0x1F) << 6) | (p[1] & 0x3Fu));
        return p + 2;
    }
    if (b0 - 0xE1 <= 0xEF - 0xE1 && b0 != 0xED && continues(p[1]) && continues(p[2])) {
        c = static_cast<wchar_t>(((b0 & 0x0F) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu));
        return p + 3;
    }
    // At most four bytes are looked at, and never past the terminator: it ends every sequence.
    return p + platform::DecodeUtf8OrCp1252(p, 4, &c);
}
// The text of [begin, end) (both at character boundaries) as target's text.
void AssignPiece(XmlString& target, const wchar_t* begin, const wchar_t* end);
void AssignPiece(XmlString& target, const uint8_t* begin, const uint8_t* end);

// Reads a name (letter or "_" first); null when none starts at p.
template <class Char>
const Char* ReadName(const Char* p, XmlString& name);
// True when tag (ASCII) is a prefix of the text at p; false for null or the end of the text.
template <class Char>
bool StringEqual(const Char* p, std::wstring_view tag, bool exact) {
    if (p == nullptr || *p == 0) return false;
    for (size_t i = 0; i < tag.size(); ++i) {
        const wchar_t c = static_cast<wchar_t>(p[i]);
        if (c == 0) return false;  // text ended first; never look past its terminator
        // A byte of a character beyond ASCII folds to no ASCII letter, as the character does.
        if (exact ? c != tag[i] : !SameIgnoringCase(c, tag[i])) return false;
    }
    return true;
}
// Reads text into target up to the end marker (ASCII). Returns the position of the
// marker, or of the terminator when the marker never comes (the caller tells by *result).
// When trimmed text stands on one line with single spaces only, *columns (if given) is
// set to the number of columns from p to the result, which then needs no walk to count.
template <class Char>
const Char* ReadText(const Char* p, XmlString& target, bool trim, std::wstring_view endMarker,
                     size_t* columns = nullptr);

}  // namespace xmlparse
