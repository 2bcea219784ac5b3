#pragma once
// Path manipulation on wide strings; the backslash is the separator, the slash is
// accepted too. Results are new strings.
#include <string>

// The path up to its last separator, a backslash and the name; a path without separator
// counts as a folder as a whole; an empty folder part gives "\" and the name.
std::wstring MakeSiblingPath(const std::wstring& path, const std::wstring& name);
// The path up to (not including) its last separator; unchanged without one.
std::wstring GetDirectoryPart(const std::wstring& path);
// The path up to (not including) its last dot, wherever it is; unchanged without one.
std::wstring StripExtension(const std::wstring& path);
// The text with the suffix appended unless it is longer than the suffix and already
// ends with it, compared without regard to case.
std::wstring AppendSuffixIfMissing(const std::wstring& text, const std::wstring& suffix);
// True when the suffix is strictly shorter than the text and equals its last characters
// (case counts).
bool HasSuffix(const std::wstring& text, const std::wstring& suffix);
// Empty for null.
std::wstring ToWideString(const wchar_t* text);
// A name that a data file may give for a file of its own folder: not empty, relative (no
// leading separator, no drive), without ".." components (sub-folders are fine).
bool IsSafeRelativePath(const std::wstring& name);
