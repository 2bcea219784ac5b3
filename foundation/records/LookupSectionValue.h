#pragma once
// One value from a text of key=value entries, each ended by a separator, grouped into
// sections by entries whose key is "section".
#include <string>

// The value of the first entry with the key inside the named section (anywhere when the
// section name is empty), or the default. Keys and names compare exactly; text after
// the last separator is not an entry.
std::wstring LookupSectionValue(const std::wstring& text, const std::wstring& section, const std::wstring& key,
                                const std::wstring& defaultValue, wchar_t separator);
