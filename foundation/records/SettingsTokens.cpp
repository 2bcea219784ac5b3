/*
 * Cuts settings texts into tokens and converts them to numbers for the parsers that read by
 * position.
 */
#include "foundation/records/SettingsTokens.h"

#include <cwchar>

namespace {
constexpr wchar_t kSeparator = L'|';
}

std::vector<std::wstring> SplitSettingsTokens(const std::wstring& text) {
    std::vector<std::wstring> tokens;
    size_t pos = 0;
    while (pos < text.size()) {
        // Skipping whole runs of separators means an empty field takes no place: "5||7" gives "5"
        // and "7", with "7" second.
        const size_t begin = text.find_first_not_of(kSeparator, pos);
        if (begin == std::wstring::npos) break;
        size_t end = text.find(kSeparator, begin);
        if (end == std::wstring::npos) end = text.size();
        tokens.push_back(text.substr(begin, end - begin));
        pos = end;
    }
    return tokens;
}

long TokenToInt(const std::wstring& token) { return std::wcstol(token.c_str(), nullptr, 10); }

float TokenToFloat(const std::wstring& token) { return std::wcstof(token.c_str(), nullptr); }
