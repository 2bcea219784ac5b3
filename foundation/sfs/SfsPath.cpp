/*
 * Brings paths to one upper-cased, backslash-separated spelling through a fixed character mapping
 * that ignores the locale, so that they can be compared as plain strings.
 */
#include "foundation/sfs/SfsPath.h"

wchar_t SfsUpperChar(wchar_t c) {
    if (c >= L'a' && c <= L'z') return static_cast<wchar_t>(c - 0x20);
    // 0xF7 is the division sign, sitting among the lower-case letters; 0xE9 becomes 0xC9.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<wchar_t>(c - 0x20);
    switch (c) {
    case 0xFF: return 0x178;  // y diaeresis
    case 0x153: return 0x152;  // oe
    case 0x161: return 0x160;  // s caron
    case 0x17E: return 0x17D;  // z caron
    default: return c;
    }
}

std::wstring SfsUpperCase(std::wstring text) {
    // The device takes both separators; "/ConfigFiles/Ziduvav.sfs" names the same entries.
    for (wchar_t& c : text) c = c == L'/' ? L'\\' : SfsUpperChar(c);
    return text;
}

std::wstring SfsNormalizeMountPoint(const wchar_t* mountPoint) {
    // A null mount point counts as empty and stays empty; "/data" becomes "\DATA\".
    std::wstring result = SfsUpperCase(mountPoint ? std::wstring(mountPoint) : std::wstring());
    if (!result.empty() && result.back() != L'\\') result.push_back(L'\\');
    return result;
}

std::wstring SfsFolderOf(const std::wstring& path) {
    const size_t at = path.find_last_of(L"\\/");
    // A file in the root, such as "\A.SFS", gives an empty text.
    return at == std::wstring::npos ? path : path.substr(0, at);
}
