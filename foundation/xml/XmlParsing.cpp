#include "foundation/xml/XmlParsing.h"

#include "foundation/xml/XmlParsingData.h"
#include "foundation/xml/XmlString.h"
#include "platform/text/TextConvert.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace xmlparse {

// Letters as the device's wide character class has them, without a locale: ASCII
// letters, the Latin-1 letters, and everything above Latin-1 except the punctuation
// and symbol blocks.
bool IsAlphaBeyondAscii(wchar_t c) {
    if (c < 0xAA) return false;
    if (c < 0x100) return c == 0xAA || c == 0xB5 || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
    if (c >= 0x2000 && c <= 0x2BFF) return false;
    if (c >= 0x3000 && c <= 0x303F) return false;
    if (c >= 0xD800 && c <= 0xDFFF) return false;
    if (c >= 0xFFF0 && c <= 0xFFFF) return false;
    return true;
}

wchar_t ToLower(wchar_t c) { return platform::FoldCase(c); }

const wchar_t* FindAtOrBelow(const wchar_t* p, const wchar_t* end, uint32_t limit) {
    using Lanes = uint32_t __attribute__((vector_size(16)));
    static_assert(sizeof(wchar_t) == sizeof(uint32_t));
    const Lanes bound = {limit, limit, limit, limit};
    while (end - p >= 4) {
        Lanes chars;
        std::memcpy(&chars, p, sizeof chars);
        const Lanes hits = chars <= bound;
        uint64_t low;
        uint64_t high;
        std::memcpy(&low, &hits, sizeof low);
        std::memcpy(&high, reinterpret_cast<const char*>(&hits) + sizeof low, sizeof high);
        if ((low | high) != 0) break;
        p += 4;
    }
    while (p < end && static_cast<uint32_t>(*p) > limit) ++p;
    return p;
}

namespace {

// Eight bytes as one word, for the scans over ASCII runs.
uint64_t Word(const uint8_t* p) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}
constexpr uint64_t kLowBytes = 0x0101010101010101ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;
// The high bit of each byte of the word that is below n (n at most 0x80).
constexpr uint64_t Below(uint64_t word, uint32_t n) {
    return ~(((word & ~kHighBits) + kLowBytes * (0x80 - n)) | word) & kHighBits;
}
bool IsAscii(const uint8_t* p, const uint8_t* end) {
    for (; end - p >= 8; p += 8) {
        if ((Word(p) & kHighBits) != 0) return false;
    }
    uint8_t any = 0;
    for (; p < end; ++p) any |= *p;
    return any < 0x80;
}

// Number of characters in [p, end) of a file's bytes.
// (Runs of ASCII go eight bytes a step; the step is only tried at an ASCII byte, so
// text beyond ASCII does not pay for it at every character.)
size_t XmlParsingCountChars(const uint8_t* p, const uint8_t* end) {
    size_t count = 0;
    while (p < end) {
        if (*p < 0x80 && end - p >= 8 && (Word(p) & kHighBits) == 0) {
            p += 8;
            count += 8;
            continue;
        }
        wchar_t c;
        p = ReadChar(p, c);
        ++count;
    }
    return count;
}

// Writes the characters of [p, end) to out; returns the position after them.
wchar_t* WidenInto(const uint8_t* p, const uint8_t* end, wchar_t* out) {
    while (p < end) {
        if (*p < 0x80 && end - p >= 8 && (Word(p) & kHighBits) == 0) {
            for (int k = 0; k < 8; ++k) out[k] = static_cast<wchar_t>(p[k]);
            p += 8;
            out += 8;
            continue;
        }
        p = ReadChar(p, *out++);
    }
    return out;
}

size_t XmlParsingCountChars(const wchar_t* p, const wchar_t* end) { return static_cast<size_t>(end - p); }

// The end of the run at p (before end) of characters above the line-break characters,
// which take one column each; chars counts them.
const wchar_t* OrdinaryRunEnd(const wchar_t* p, const wchar_t* end, size_t& chars) {
    const wchar_t* runEnd = FindAtOrBelow(p, end, L'\r');
    chars = static_cast<size_t>(runEnd - p);
    return runEnd;
}
const uint8_t* OrdinaryRunEnd(const uint8_t* p, const uint8_t* end, size_t& chars) {
    const auto ordinary = [](uint64_t word) { return ((word & kHighBits) | Below(word, L'\r' + 1)) == 0; };
    size_t count = 0;
    for (;;) {
        const uint8_t* const ascii = p;
        while (end - p >= 8 && ordinary(Word(p))) p += 8;
        while (p < end && *p > L'\r' && *p < 0x80) ++p;
        count += static_cast<size_t>(p - ascii);
        if (p == end || *p <= L'\r') break;
        do {  // every character beyond ASCII is above them
            wchar_t c;
            p = ReadChar(p, c);
            ++count;
        } while (p < end && *p >= 0x80);
    }
    chars = count;
    return p;
}
wchar_t* WidenInto(const wchar_t* p, const wchar_t* end, wchar_t* out) {
    if (p != end) std::wmemcpy(out, p, static_cast<size_t>(end - p));
    return out + (end - p);
}

const wchar_t* FindUnit(const wchar_t* p, wchar_t c) { return std::wcschr(p, c); }
const uint8_t* FindUnit(const uint8_t* p, wchar_t c) {
    // Attribute values are mostly short: look at a few bytes before the library's long scan.
    constexpr int kNearby = 16;
    for (int i = 0; i < kNearby; ++i) {
        if (p[i] == c) return p + i;
        if (p[i] == 0) return nullptr;
    }
    return reinterpret_cast<const uint8_t*>(
        std::strchr(reinterpret_cast<const char*>(p + kNearby), static_cast<int>(c)));
}
const wchar_t* TextEnd(const wchar_t* p) { return p + std::wcslen(p); }
const uint8_t* TextEnd(const uint8_t* p) { return p + std::strlen(reinterpret_cast<const char*>(p)); }

// Where the end marker first starts at or after p (compared ignoring case), or the
// terminator. Markers that start with a character outside the letters, which folding
// leaves alone, are looked for by that character alone first.
template <class Char>
const Char* FindMarker(const Char* p, std::wstring_view marker) {
    if (marker.empty()) return p;
    const wchar_t first = marker[0];
    if (IsAlpha(first)) {
        while (*p != 0 && !StringEqual(p, marker, false)) ++p;
        return p;
    }
    for (;; ++p) {
        const Char* found = FindUnit(p, first);
        if (found == nullptr) return TextEnd(p);
        p = found;
        if (marker.size() == 1 || StringEqual(p, marker, false)) return p;
    }
}

}  // namespace

void AssignPiece(XmlString& target, const wchar_t* begin, const wchar_t* end) {
    target.Assign(std::wstring_view(begin, static_cast<size_t>(end - begin)));
}

void AssignPiece(XmlString& target, const uint8_t* begin, const uint8_t* end) {
    const size_t bytes = static_cast<size_t>(end - begin);
    if (bytes <= XmlString::kInlineLength) {
        // Never more characters than bytes, and these fit the string itself: one pass.
        target.AssignWritten(bytes, [&](wchar_t* out) -> ptrdiff_t {
            uint8_t any = 0;
            for (size_t i = 0; i < bytes; ++i) {
                any |= begin[i];
                out[i] = static_cast<wchar_t>(begin[i]);
            }
            if (any < 0x80) return static_cast<ptrdiff_t>(bytes);
            return WidenInto(begin, end, out) - out;
        });
        return;
    }
    if (IsAscii(begin, end)) {
        target.AssignWritten(bytes, [&](wchar_t* out) {
            for (size_t i = 0; i < bytes; ++i) out[i] = static_cast<wchar_t>(begin[i]);
            return bytes;
        });
        return;
    }
    // Never more characters than bytes: a short piece is decoded once, on the stack.
    constexpr size_t kShortPiece = 256;
    if (bytes <= kShortPiece) {
        wchar_t decoded[kShortPiece];
        target.Assign(std::wstring_view(decoded, static_cast<size_t>(WidenInto(begin, end, decoded) - decoded)));
        return;
    }
    target.AssignWritten(XmlParsingCountChars(begin, end), [&](wchar_t* out) { return WidenInto(begin, end, out) - out; });
}

namespace {

// Within trimmed text [p, end): the first white space that does not stand alone as a
// single space between two words, where collapsing changes the text; end when none.
const wchar_t* FindCollapse(const wchar_t* p, const wchar_t* end) {
    constexpr uint32_t kHighestSpace = L' ';  // every white space character is at most this
    for (; (p = FindAtOrBelow(p, end, kHighestSpace)) < end; ++p) {
        if (IsWhiteSpace(*p) && (*p != L' ' || IsWhiteSpace(p[1]))) return p;
    }
    return end;
}

const uint8_t* FindCollapse(const uint8_t* p, const uint8_t* end) {
    // Seven bytes a step: a space is judged with the byte after it, which is in the word.
    constexpr uint64_t kFirstSeven = kHighBits >> 8;
    while (end - p >= 8) {
        const uint64_t word = Word(p);
        const uint64_t spaces = Below(word, L' ' + 1);
        if (((Below(word, L'\r' + 1) | (spaces & (spaces >> 8))) & kFirstSeven) != 0) break;
        p += 7;
    }
    // White space is never last in trimmed text, so p[1] is inside it.
    for (; p < end; ++p) {
        if (IsWhiteSpace(*p) && (*p != ' ' || IsWhiteSpace(p[1]))) return p;
    }
    return end;
}

}  // namespace

template <class Char>
const Char* ReadName(const Char* p, XmlString& name) {
    name.Clear();
    if (p == nullptr) return nullptr;
    wchar_t c;
    const Char* next = ReadChar(p, c);
    if (!(IsAlpha(c) || c == L'_')) return nullptr;
    const Char* const start = p;
    for (p = next; *p != 0; p = next) {
        next = ReadChar(p, c);
        if (!IsNameChar(c)) break;
    }
    AssignPiece(name, start, p);
    return p;
}

template <class Char>
const Char* ReadText(const Char* p, XmlString& target, bool trim, std::wstring_view endMarker, size_t* columns) {
    target.Clear();
    if (p == nullptr) return nullptr;
    const Char* const end = FindMarker(p, endMarker);
    if (!trim) {
        AssignPiece(target, p, end);
        return end;
    }
    const Char* first = p;
    while (first < end && IsWhiteSpace(static_cast<wchar_t>(*first))) ++first;
    const Char* last = end;
    while (last > first && IsWhiteSpace(static_cast<wchar_t>(last[-1]))) --last;

    // Runs of white space become one space; text that already has only single spaces
    // between its words is taken as it stands.
    const Char* q = FindCollapse(first, last);
    if (q == last) {
        AssignPiece(target, first, last);
        // Inside, white space is single spaces now; around it, it may hold line breaks.
        const auto spaces = [](const Char* from, const Char* to) { return std::all_of(from, to, [](Char c) { return c == L' '; }); };
        if (columns != nullptr && spaces(p, first) && spaces(last, end)) {
            *columns = static_cast<size_t>((first - p) + (end - last)) + target.length();
        }
        return end;
    }
    // Collapsing only shortens the text: its length as it stands bounds the result.
    target.AssignWritten(XmlParsingCountChars(first, last), [&](wchar_t* const out) {
        wchar_t* o = out;
        const Char* run = first;
        for (; q < last; q = FindCollapse(q, last)) {
            o = WidenInto(run, q, o);
            *o++ = L' ';
            while (IsWhiteSpace(static_cast<wchar_t>(q[1]))) ++q;
            run = ++q;
        }
        o = WidenInto(run, last, o);
        return o - out;
    });
    return end;
}

template const wchar_t* ReadName(const wchar_t*, XmlString&);
template const uint8_t* ReadName(const uint8_t*, XmlString&);
template const wchar_t* ReadText(const wchar_t*, XmlString&, bool, std::wstring_view, size_t*);
template const uint8_t* ReadText(const uint8_t*, XmlString&, bool, std::wstring_view, size_t*);

}  // namespace xmlparse

template <class Char>
XmlParsingDataOf<Char>::XmlParsingDataOf(const Char* start, int tabSize, int row, int col)
    : start_(start), startCursor_{row, col}, stamp_(start), cursor_{row, col}, tabSize_(tabSize) {}

template <class Char>
void XmlParsingDataOf<Char>::Stamp(const Char* p) {
    if (tabSize_ < 1 || p == nullptr) return;
    if (p < stamp_) {
        // An error reported at an earlier position: walk again from the start.
        stamp_ = start_;
        cursor_ = startCursor_;
        pairEnd_ = 0;
    }
    XmlCursor cursor = cursor_;
    wchar_t pairEnd = pairEnd_;
    for (const Char* q = stamp_; q < p;) {
        if (pairEnd == 0) {
            // Ordinary characters take one column each: count the run in one go.
            size_t chars = 0;
            q = xmlparse::OrdinaryRunEnd(q, p, chars);
            cursor.col += static_cast<int>(chars);
            if (q == p) break;
        }
        wchar_t c;
        const Char* next = xmlparse::ReadChar(q, c);
        if (c == 0) return;
        q = next;
        if (pairEnd != 0 && c == pairEnd) {  // second half of CR LF or LF CR
            pairEnd = 0;
            continue;
        }
        pairEnd = 0;
        if (c == L'\r' || c == L'\n') {
            ++cursor.row;
            cursor.col = 0;
            pairEnd = c == L'\r' ? L'\n' : L'\r';
        } else if (c == L'\t') {
            cursor.col = (cursor.col / tabSize_ + 1) * tabSize_;
        } else {
            ++cursor.col;
        }
    }
    cursor_ = cursor;
    pairEnd_ = pairEnd;
    stamp_ = p;
}

template <class Char>
void XmlParsingDataOf<Char>::Advance(const Char* from, const Char* to, size_t columns) {
    if (tabSize_ < 1 || from != stamp_ || from == to) return;
    cursor_.col += static_cast<int>(columns);
    pairEnd_ = 0;
    stamp_ = to;
}

template class XmlParsingDataOf<wchar_t>;
template class XmlParsingDataOf<uint8_t>;
