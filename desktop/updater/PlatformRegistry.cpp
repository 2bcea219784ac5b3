#include <cwctype>

#include "desktop/updater/IRegistry.h"
#include "platform/registry/Registry.h"

namespace {

bool SameName(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    }
    return true;
}

}  // namespace

bool PlatformRegistry::LocalMachineKeyOpens(const std::wstring& key) {
    // Walked from the top, so that a key exists only when every key on its way does.
    std::wstring parent;
    size_t start = 0;
    while (start <= key.size()) {
        size_t end = key.find(L'\\', start);
        if (end == std::wstring::npos) end = key.size();
        const std::wstring name = key.substr(start, end - start);
        if (name.empty()) return false;
        bool found = false;
        for (const std::wstring& sub : platform::RegistrySubKeys(parent)) {
            if (SameName(sub, name)) {
                parent = parent.empty() ? sub : parent + L"\\" + sub;
                found = true;
                break;
            }
        }
        if (!found) return false;
        start = end + 1;
    }
    return true;
}
