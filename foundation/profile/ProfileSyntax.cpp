/*
 * Splits profile lines into headers and key lines, and searches a line source with them.
 * FindProfileValue rewinds the source, reads on to the wanted header, then tests key lines until
 * the next "[" line, so a later section of the same name is not searched.
 */
#include "foundation/profile/ProfileSyntax.h"

#include "platform/text/TextConvert.h"

std::wstring TrimProfileSpaces(const std::wstring& text) {
    const size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos) return text;
    const size_t last = text.find_last_not_of(L' ');
    return text.substr(first, last - first + 1);
}

bool ParseProfileHeader(const std::wstring& line, std::wstring& name) {
    if (!StartsProfileSection(line)) return false;
    const size_t close = line.find(L']', 1);
    if (close == std::wstring::npos) return false;
    // Text after the first "]" is dropped: "[ City ] x" names "City".
    name = TrimProfileSpaces(line.substr(1, close - 1));
    return true;
}

bool ParseProfileKeyLine(const std::wstring& line, std::wstring& key, std::wstring& value) {
    if (StartsProfileSection(line) || IsProfileComment(line)) return false;
    const size_t equals = line.find(L'=');
    if (equals == std::wstring::npos) return false;
    std::wstring rest = line.substr(equals + 1);
    // The line end goes before the trim, which removes spaces alone and would stop at a CR or LF:
    // " a = b \r\n" gives key "a" and value "b".
    if (!rest.empty() && rest.back() == L'\n') rest.pop_back();
    if (!rest.empty() && rest.back() == L'\r') rest.pop_back();
    key = TrimProfileSpaces(line.substr(0, equals));
    value = TrimProfileSpaces(rest);
    return true;
}

bool FindProfileValue(ProfileLineSource& lines, const std::wstring& section, const std::wstring& key,
                      std::wstring& value) {
    if (section.empty() || !lines.Rewind()) return false;
    std::wstring line;
    std::wstring name;
    bool inSection = false;
    // Leaves the source just past the matching header, where the key search continues.
    while (!inSection && lines.NextLine(line)) {
        inSection = ParseProfileHeader(line, name) && platform::EqualsNoCase(name, section);
    }
    if (!inSection || key.empty()) return false;
    std::wstring lineKey;
    std::wstring lineValue;
    while (lines.NextLine(line)) {
        // Any "[" line ends the section, even one that names none.
        if (StartsProfileSection(line)) return false;
        if (ParseProfileKeyLine(line, lineKey, lineValue) && platform::EqualsNoCase(lineKey, key)) {
            value = lineValue;
            return true;
        }
    }
    return false;
}
