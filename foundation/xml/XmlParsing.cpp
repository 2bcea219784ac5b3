#include "foundation/xml/XmlParsing.h"

#include "foundation/xml/XmlParsingData.h"
#include "foundation/xml/XmlString.h"

namespace xmlparse {

bool IsWhiteSpace(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f';
}

// Letters as the device's wide character class has them, without a locale: ASCII
// letters, the Latin-1 letters, and everything above Latin-1 except the punctuation
// and symbol blocks.
bool IsAlpha(wchar_t c) {
    if ((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z')) return true;
    if (c < 0xAA) return false;
    if (c < 0x100) return c == 0xAA || c == 0xB5 || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
    if (c >= 0x2000 && c <= 0x2BFF) return false;
    if (c >= 0x3000 && c <= 0x303F) return false;
    if (c >= 0xD800 && c <= 0xDFFF) return false;
    if (c >= 0xFFF0 && c <= 0xFFFF) return false;
    return true;
}

bool IsNameChar(wchar_t c) {
    return IsAlpha(c) || (c >= L'0' && c <= L'9') || c == L'_' || c == L'-' || c == L'.' || c == L':';
}

wchar_t ToLower(wchar_t c) {
    if (c >= L'A' && c <= L'Z') return static_cast<wchar_t>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<wchar_t>(c + 32);
    return c;
}

const wchar_t* SkipWhiteSpace(const wchar_t* p) {
    if (p == nullptr) return nullptr;
    while (*p != 0 && IsWhiteSpace(*p)) ++p;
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
        if (exact ? p[i] != tag[i] : ToLower(p[i]) != ToLower(tag[i])) return false;
    }
    return true;
}

const wchar_t* ReadText(const wchar_t* p, XmlString& target, bool trim, std::wstring_view endMarker) {
    target.Clear();
    if (p == nullptr) return nullptr;
    if (!trim) {
        const wchar_t* start = p;
        while (*p != 0 && !StringEqual(p, endMarker, false)) ++p;
        target.Assign(std::wstring_view(start, static_cast<size_t>(p - start)));
        return p;
    }
    p = SkipWhiteSpace(p);
    bool pendingSpace = false;
    while (*p != 0 && !StringEqual(p, endMarker, false)) {
        if (IsWhiteSpace(*p)) {
            pendingSpace = true;
        } else {
            if (pendingSpace) target += L' ';
            pendingSpace = false;
            target += *p;
        }
        ++p;
    }
    return p;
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
