/*
 * Recases a name in place in one pass, one character at a time through the code-page case tables,
 * then repairs a few two-letter prefixes at the start of the text.
 */
#include "engine/mapdb/places/NormalizeName.h"

#include <cstdint>
#include <cwchar>

#include "foundation/text/CharTables.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr const wchar_t* kWordSeparators = L" .-(;,/\\";

// The tables are over code-page bytes: characters outside the code page stay as they are.
wchar_t MapThrough(const CharTables::Table& table, wchar_t c) {
    uint8_t byte = 0;
    if (!platform::WideCharToCp1252(c, &byte)) return c;
    return platform::Cp1252ToWideChar(table[byte]);
}

}  // namespace

void NormalizeName(std::wstring& text) {
    CharTables::Init();
    bool wordStart = true;
    for (wchar_t& c : text) {
        const wchar_t original = c;
        c = MapThrough(wordStart ? CharTables::UpperMap : CharTables::LowerMap, c);
        // Judged on the character before mapping. The zero test is needed because wcschr also
        // finds the string's terminator, which would make an embedded zero a separator.
        wordStart = original != L'\0' && std::wcschr(kWordSeparators, original) != nullptr;
    }
    // The loop has already made "AS ROMA" into "As Roma"; this raises the second letter again. A
    // text of three characters or fewer stays as it is.
    if (text.size() > 3 && text[0] == L'A' && text[2] == L' ' &&
        (text[1] == L'd' || text[1] == L'k' || text[1] == L's')) {
        text[1] = MapThrough(CharTables::UpperMap, text[1]);
    }
}
