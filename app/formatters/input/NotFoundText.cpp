#include "app/formatters/input/NotFoundText.h"

std::wstring SubstitutePlaceholder(const std::wstring& text, const std::wstring& argument) {
    std::wstring out;
    bool substituted = false;
    size_t at = 0;
    while (at < text.size() && out.size() < kNotFoundTextLimit) {
        const wchar_t c = text[at];
        const wchar_t next = at + 1 < text.size() ? text[at + 1] : L'\0';
        if (c != L'%') {
            out += c;
            ++at;
        } else if (next == L'%') {
            out += L'%';
            at += 2;
        } else if (!substituted && (next == L's' || next == L'S')) {
            out += argument;
            substituted = true;
            at += 2;
        } else if (!substituted && next == L'l' && at + 2 < text.size() && text[at + 2] == L's') {
            out += argument;
            substituted = true;
            at += 3;
        } else {
            out += c;
            ++at;
        }
    }
    if (out.size() > kNotFoundTextLimit) out.resize(kNotFoundTextLimit);
    return out;
}
