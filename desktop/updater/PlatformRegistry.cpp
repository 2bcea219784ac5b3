#include "desktop/updater/IRegistry.h"
#include "platform/registry/Registry.h"
#include "platform/text/TextConvert.h"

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
            if (platform::EqualsNoCase(sub, name)) {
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
