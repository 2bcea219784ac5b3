/*
 * Path and suffix helpers that work on the text alone, without asking the file system. Both
 * separators are recognised, but joined paths get a backslash.
 */
#include "foundation/paths/PathHelpers.h"

#include <cwctype>


namespace {

constexpr wchar_t kSeparators[] = L"\\/";

wchar_t Upper(wchar_t c) { return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c))); }

}  // namespace

// Without a separator the whole path serves as the folder: "maps" and "a.txt" give "maps\a.txt".
std::wstring MakeSiblingPath(const std::wstring& path, const std::wstring& name) {
    const size_t at = path.find_last_of(kSeparators);
    const std::wstring folder = at == std::wstring::npos ? path : path.substr(0, at);
    return folder + L"\\" + name;
}

std::wstring GetDirectoryPart(const std::wstring& path) {
    const size_t at = path.find_last_of(kSeparators);
    return at == std::wstring::npos ? path : path.substr(0, at);
}

std::wstring StripExtension(const std::wstring& path) {
    const size_t at = path.rfind(L'.');
    return at == std::wstring::npos ? path : path.substr(0, at);
}

// Ignores case, so "A.TXT" stays as it is for ".txt". Text no longer than the suffix always gets
// it appended.
std::wstring AppendSuffixIfMissing(const std::wstring& text, const std::wstring& suffix) {
    if (text.size() > suffix.size()) {
        const size_t offset = text.size() - suffix.size();
        bool same = true;
        for (size_t i = 0; i < suffix.size() && same; ++i) same = Upper(text[offset + i]) == Upper(suffix[i]);
        if (same) return text;
    }
    return text + suffix;
}

// Unlike AppendSuffixIfMissing this compares case exactly; text equal to the suffix does not
// count.
bool HasSuffix(const std::wstring& text, const std::wstring& suffix) {
    return suffix.size() < text.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::wstring ToWideString(const wchar_t* text) { return text ? std::wstring(text) : std::wstring(); }

bool IsSafeRelativePath(const std::wstring& name) {
    if (name.empty() || name[0] == L'\\' || name[0] == L'/') return false;
    if (name.size() >= 2 && name[1] == L':') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of(kSeparators, start);
        if (end == std::wstring::npos) end = name.size();
        // Compares whole components: "a\..\b" is refused, while "a..b" passes.
        if (name.compare(start, end - start, L"..") == 0) return false;
        start = end + 1;
    }
    return true;
}
