#include "engine/addressdb/places/TitleCaseName.h"

#include <cstring>

#include "foundation/text/CharTables.h"

namespace {
constexpr const char kWordSeparators[] = " .-(;,/\\";

bool IsWordSeparator(wchar_t c) { return c != 0 && c < 256 && std::strchr(kWordSeparators, static_cast<char>(c)); }
}  // namespace

void TitleCaseName(wchar_t* first, wchar_t* last) {
    CharTables::Init();
    bool wordStart = true;
    wchar_t* p = first;
    for (; p != last && *p != 0; ++p) {
        const uint8_t low = static_cast<uint8_t>(*p & 0xFF);
        *p = wordStart ? CharTables::UpperMap[low] : CharTables::LowerMap[low];
        wordStart = IsWordSeparator(*p);
    }
    const ptrdiff_t length = p - first;
    // Abbreviations such as "AS", "AK" and "AD" before a word keep both capitals.
    if (length > 3 && first[0] == L'A' && first[2] == L' ' &&
        (first[1] == L'd' || first[1] == L'k' || first[1] == L's')) {
        first[1] = CharTables::UpperMap[static_cast<uint8_t>(first[1])];
    }
}
