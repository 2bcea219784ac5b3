/*
 * Replaces placeholder tokens in one pass from left to right, building a new string. Inserted
 * arguments are not scanned again, so a "%s" inside a searched name stays as typed. The two public
 * functions share this loop and differ in the tokens they accept and in the limit.
 */
#include "app/formatters/input/NotFoundText.h"

namespace {

// The length of the placeholder token at the start of rest (after its "%"), 0 for none.
size_t TokenLength(const std::wstring& text, size_t at, bool numbers) {
    const wchar_t next = at + 1 < text.size() ? text[at + 1] : L'\0';
    if (next == L's' || next == L'S') return 2;
    if (next == L'l' && at + 2 < text.size() && text[at + 2] == L's') return 3;
    if (numbers && (next == L'd' || next == L'i')) return 2;
    return 0;
}

// Stops copying once limit characters are there; the arguments are read only by index.
std::wstring Substitute(const std::wstring& text, const std::vector<const std::wstring*>& arguments, bool numbers,
                        size_t limit) {
    std::wstring out;
    size_t used = 0;
    size_t at = 0;
    while (at < text.size() && out.size() < limit) {
        const wchar_t c = text[at];
        if (c != L'%') {
            out += c;
            ++at;
            continue;
        }
        // Tested before the tokens, so "%%s" gives "%s" and uses up no argument.
        if (at + 1 < text.size() && text[at + 1] == L'%') {
            out += L'%';
            at += 2;
            continue;
        }
        // With the arguments used up the "%" is copied like any character: "%s, %s" with only
        // "Ulm" gives "Ulm, %s".
        const size_t token = used < arguments.size() ? TokenLength(text, at, numbers) : 0;
        if (token == 0) {
            out += c;
            ++at;
            continue;
        }
        out += *arguments[used++];
        at += token;
    }
    return out;
}

}  // namespace

std::wstring SubstitutePlaceholder(const std::wstring& text, const std::wstring& argument) {
    std::wstring out = Substitute(text, {&argument}, false, kNotFoundTextLimit);
    // The loop checks the limit only between steps, so a long argument can overshoot it: 250
    // characters plus an argument of 20 make 270, cut here to 256.
    if (out.size() > kNotFoundTextLimit) out.resize(kNotFoundTextLimit);
    return out;
}

std::wstring SubstitutePlaceholders(const std::wstring& text, const std::vector<std::wstring>& arguments) {
    std::vector<const std::wstring*> pointers;
    pointers.reserve(arguments.size());
    for (const std::wstring& argument : arguments) pointers.push_back(&argument);
    return Substitute(text, pointers, true, std::wstring::npos);
}
