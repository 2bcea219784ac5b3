/*
 * Walks the separated entries once from the start, tracking whether the current one lies in the
 * wanted section, and stops at the first match or at the end of that section.
 */
#include "foundation/records/LookupSectionValue.h"

namespace {

constexpr wchar_t kSectionKey[] = L"section";

std::wstring Trim(const std::wstring& s) {
    const size_t begin = s.find_first_not_of(L" \t");
    if (begin == std::wstring::npos) return std::wstring();
    const size_t end = s.find_last_not_of(L" \r\n\t");
    return s.substr(begin, end + 1 - begin);
}

}  // namespace

std::wstring LookupSectionValue(const std::wstring& text, const std::wstring& section, const std::wstring& key,
                                const std::wstring& defaultValue, wchar_t separator) {
    bool inside = false;
    size_t pos = 0;
    for (;;) {
        const size_t end = text.find(separator, pos);
        if (end == std::wstring::npos) return defaultValue;
        const std::wstring entry = text.substr(pos, end - pos);
        const size_t eq = entry.find(L'=');
        std::wstring entryKey, entryValue;
        if (eq != std::wstring::npos) {
            entryKey = Trim(entry.substr(0, eq));
            entryValue = Trim(entry.substr(eq + 1));
        }
        if (section.empty() || entryKey != kSectionKey) {
            // With ";" as separator, section "b" and key "k", the text
            // "section=a;k=1;section=b;k=2;" gives "2": the first k is passed over while inside is
            // false. An empty section name makes "section" an ordinary key.
            if ((inside || section.empty()) && entryKey == key) return entryValue;
        } else {
            if (inside) return defaultValue;  // the section ended without the key
            inside = entryValue == section;
        }
        pos = end + 1;
    }
}
