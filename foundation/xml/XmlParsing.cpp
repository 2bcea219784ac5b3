#include "foundation/xml/XmlParsing.h"

#include "foundation/xml/XmlParsingData.h"
#include "foundation/xml/XmlString.h"
#include "platform/text/TextConvert.h"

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

const wchar_t* ReadName(const wchar_t* p, XmlString& name) {
    name.Clear();
    if (p == nullptr || !(IsAlpha(*p) || *p == L'_')) return nullptr;
    const wchar_t* start = p;
    while (*p != 0 && IsNameChar(*p)) ++p;
    name.Assign(std::wstring_view(start, static_cast<size_t>(p - start)));
    return p;
}

bool StringEqual(const wchar_t* p, std::wstring_view tag, bool exact) {
    if (p == nullptr || *p == 0) return false;
    for (size_t i = 0; i < tag.size(); ++i) {
        if (p[i] == 0) return false;  // text ended first; never look past its terminator
        if (exact ? p[i] != tag[i] : !SameIgnoringCase(p[i], tag[i])) return false;
    }
    return true;
}

namespace {

// Where the end marker first starts at or after p (compared ignoring case), or the
// terminator. Markers that start with a character outside the letters, which folding
// leaves alone, are looked for by that character alone first.
const wchar_t* FindMarker(const wchar_t* p, std::wstring_view marker) {
    if (marker.empty()) return p;
    const wchar_t first = marker[0];
    if (IsAlpha(first)) {
        while (*p != 0 && !StringEqual(p, marker, false)) ++p;
        return p;
    }
    for (;; ++p) {
        const wchar_t* found = std::wcschr(p, first);
        if (found == nullptr) return p + std::wcslen(p);
        p = found;
        if (marker.size() == 1 || StringEqual(p, marker, false)) return p;
    }
}

}  // namespace

const wchar_t* ReadText(const wchar_t* p, XmlString& target, bool trim, std::wstring_view endMarker) {
    target.Clear();
    if (p == nullptr) return nullptr;
    const wchar_t* const end = FindMarker(p, endMarker);
    if (!trim) {
        target.Assign(std::wstring_view(p, static_cast<size_t>(end - p)));
        return end;
    }
    const wchar_t* first = p;
    while (first < end && IsWhiteSpace(*first)) ++first;
    const wchar_t* last = end;
    while (last > first && IsWhiteSpace(last[-1])) --last;

    // Runs of white space become one space; text that already has only single spaces
    // between its words is taken as it stands.
    std::wstring text;
    const wchar_t* run = first;
    constexpr uint32_t kHighestSpace = L' ';  // every white space character is at most this
    for (const wchar_t* q = first; (q = FindAtOrBelow(q, last, kHighestSpace)) < last; ++q) {
        if (!IsWhiteSpace(*q) || (*q == L' ' && !IsWhiteSpace(q[1]))) continue;
        if (text.empty()) text.reserve(static_cast<size_t>(last - first));
        text.append(run, q);
        text += L' ';
        while (IsWhiteSpace(q[1])) ++q;
        run = q + 1;
    }
    if (run == first) {
        target.Assign(std::wstring_view(first, static_cast<size_t>(last - first)));
    } else {
        text.append(run, last);
        target.Assign(text);
    }
    return end;
}

}  // namespace xmlparse

XmlParsingData::XmlParsingData(const wchar_t* start, int tabSize, int row, int col)
    : start_(start), startCursor_{row, col}, stamp_(start), cursor_{row, col}, tabSize_(tabSize) {}

void XmlParsingData::Stamp(const wchar_t* p) {
    if (tabSize_ < 1 || p == nullptr) return;
    if (p < stamp_) {
        // An error reported at an earlier position: walk again from the start.
        stamp_ = start_;
        cursor_ = startCursor_;
        pairEnd_ = 0;
    }
    XmlCursor cursor = cursor_;
    wchar_t pairEnd = pairEnd_;
    for (const wchar_t* q = stamp_; q < p; ++q) {
        if (pairEnd == 0) {
            // Ordinary characters take one column each: count the run in one go.
            const wchar_t* run = q;
            q = xmlparse::FindAtOrBelow(q, p, L'\r');
            cursor.col += static_cast<int>(q - run);
            if (q == p) break;
        }
        const wchar_t c = *q;
        if (c == 0) return;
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
