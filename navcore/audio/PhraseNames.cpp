/*
 * Splits a phrase text at each closing bracket and turns the parts into file names, in order and
 * with duplicates kept. With ".ogg", "[Beep][Attention]" gives "Beep.ogg" and "Attention.ogg".
 */
#include "navcore/audio/PhraseNames.h"

namespace {

std::wstring TrimSpaces(const std::wstring& text) {
    const size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos) return {};
    const size_t last = text.find_last_not_of(L' ');
    return text.substr(first, last - first + 1);
}

// A phrase text comes from the guidance tables; it must not name files elsewhere.
bool StaysInFolder(const std::wstring& phrase) {
    return phrase.find_first_of(L"\\/") == std::wstring::npos && phrase.find(L"..") == std::wstring::npos;
}

}  // namespace

std::vector<std::wstring> PhraseFileNames(const std::wstring& text, const std::wstring& extension) {
    const std::wstring trimmed = TrimSpaces(text);
    std::vector<std::wstring> names;
    size_t start = 0;
    while (start < trimmed.size()) {
        size_t end = trimmed.find(L']', start);
        // Without a closing bracket the rest of the text is the last part; start then passes the
        // end and the loop stops.
        if (end == std::wstring::npos) end = trimmed.size();
        std::wstring bracketed = trimmed.substr(start, end - start);
        start = end + 1;
        const size_t lead = bracketed.find_first_not_of(L' ');
        bracketed = lead == std::wstring::npos ? std::wstring() : bracketed.substr(lead);
        // "[Beep][][EOF]" yields Beep alone, because the empty part ends the list, whereas a name
        // refused below is only skipped.
        if (bracketed.size() < 2) break;  // nothing left after the "["
        const std::wstring phrase = bracketed.substr(1);
        if (!StaysInFolder(phrase)) continue;
        names.push_back(phrase + extension);
    }
    return names;
}
