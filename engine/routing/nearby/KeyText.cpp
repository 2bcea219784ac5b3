/*
 * Cuts fields out of key texts, prepares texts for storing in them and reads kind codes.
 * ExtractDelimited returns the closing delimiter itself, so a caller can pass it back as the
 * opening one of the next field.
 */
#include "engine/routing/nearby/KeyText.h"

#include <climits>
#include <cwchar>

namespace {
constexpr wchar_t kStoredBar = L'/';
constexpr wchar_t kStoredOpen = L'(';
}  // namespace

const wchar_t* ExtractDelimited(const wchar_t* text, std::wstring& out, wchar_t open, wchar_t close) {
    out.clear();
    if (text == nullptr || text[0] == 0 || text[1] == 0) return nullptr;
    const wchar_t* start = text;
    if (open != 0) {
        start = std::wcschr(text, open);
        if (start == nullptr) return nullptr;
        ++start;
    }
    const wchar_t* end = std::wcschr(start, close);
    // With close 0, wcschr finds the terminator, so this case also takes the whole rest.
    if (end == nullptr || close == 0) {
        out.assign(start);
        return nullptr;
    }
    out.assign(start, end);
    return end;
}

void AppendKeyText(std::wstring& key, const std::wstring& text) {
    const size_t from = key.size();
    key += text;
    // Starting at from spares the delimiters already in key. "A|B[1]" is appended as "A/B(1]".
    for (size_t i = from; i < key.size(); ++i) {
        if (key[i] == L'|') key[i] = kStoredBar;
        else if (key[i] == L'[') key[i] = kStoredOpen;
    }
}

int ReadKindCode(std::wstring_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) negative = text[i++] == L'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 + (text[i] - L'0');
        // Checking after each digit keeps value small enough that the next multiplication cannot
        // overflow; "-3000000000" gives INT_MIN.
        if (value > INT_MAX) return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}
