#pragma once
// The line syntax of profile files as ProfileFile and DirectProfileFile read them, and
// the key search both run over their lines.
#include <cstddef>
#include <string>

// Lines longer than this are read as several lines (plain reads, not the archive reader).
constexpr size_t kProfileLineChars = 1023;

// Spaces only (not tabs) off both ends; a text of spaces only is kept as it is.
std::wstring TrimProfileSpaces(const std::wstring& text);

// "[" first and a "]" later: the trimmed text between "[" and the first "]".
bool ParseProfileHeader(const std::wstring& line, std::wstring& name);

// Any line not beginning with "[" or ";" that holds "=": the trimmed text before the
// first "=", and the trimmed text after it without a final LF and then a final CR.
bool ParseProfileKeyLine(const std::wstring& line, std::wstring& key, std::wstring& value);

inline bool StartsProfileSection(const std::wstring& line) { return !line.empty() && line[0] == L'['; }
inline bool IsProfileComment(const std::wstring& line) { return !line.empty() && line[0] == L';'; }

// Lines of one profile file, from its start.
class ProfileLineSource {
public:
    virtual ~ProfileLineSource() = default;
    [[nodiscard]] virtual bool Rewind() = 0;
    // False at the end.
    [[nodiscard]] virtual bool NextLine(std::wstring& line) = 0;
};

// The value of the key in the first section of that name. Names compare ignoring case.
bool FindProfileValue(ProfileLineSource& lines, const std::wstring& section, const std::wstring& key,
                      std::wstring& value);
