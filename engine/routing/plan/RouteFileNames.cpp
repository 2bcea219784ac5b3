#include "engine/routing/plan/RouteFileNames.h"

#include <cwchar>
#include <cwctype>

#include "foundation/paths/PathHelpers.h"

std::wstring RouteFileName(const std::wstring& name) { return AppendSuffixIfMissing(name, kRouteFileExtension); }

bool HasRouteFileExtension(const std::wstring& name) {
    const size_t dot = name.rfind(L'.');
    if (dot == std::wstring::npos || name.size() - dot != std::wcslen(kRouteFileExtension)) return false;
    for (size_t i = 0; kRouteFileExtension[i] != L'\0'; ++i) {
        if (std::towlower(static_cast<wint_t>(name[dot + i])) != static_cast<wint_t>(kRouteFileExtension[i])) {
            return false;
        }
    }
    return true;
}

bool IsPlainRouteName(const wchar_t* name) {
    if (name == nullptr || *name == L'\0') return false;
    if (std::wcsstr(name, L"..") != nullptr) return false;
    // ":" covers drive letters and device names ("COM1:") as well.
    static constexpr wchar_t kInvalid[] = L"\\/:*?\"<>|";
    for (const wchar_t* c = name; *c != L'\0'; ++c) {
        if (*c < L' ' || std::wcschr(kInvalid, *c) != nullptr) return false;
    }
    return true;
}
