// libFuzzer entry for the hardware-key map read from the user settings: the input is the
// user settings document; the store loads it and the key elements become the key-code map.
// No entry may keep the skipped code -1 or a function without a name in the settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/formatters/device/CHardwareKeyListener.h"
#include "foundation/settings/SettingsStore.h"
#include "fuzz/FuzzSettingsFiles.h"

namespace {

constexpr const char* kKeyMapFiles[] = {"UserSettings.xml", "ApplicationSettings.xml", "UserData.xml",
                                        "UserSettingsLanguage.xml"};

const std::string kKeyMapValid =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Settings>\n<Product>WF</Product>\n<Version>6.0</Version>\n"
    "</Settings>\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the file; only the user settings hold the keys.
    fuzzsettings::WriteSettingsInput(data, size, {std::begin(kKeyMapFiles), std::end(kKeyMapFiles)}, kKeyMapValid);
    SettingsStore store;
    store.SetBasePath(L"\\Qelmo\\");
    (void)store.Load();
    XmlMapList keys;
    if (!store.GetMapList(SettingsStore::kUserSettings, L"/Settings/HWKeys/Key", keys)) return 0;
    for (const auto& [code, function] : BuildHardwareKeyMap(keys)) {
        if (code == UINT32_MAX || function > HK_SCREENLOCK_OFF) std::abort();
    }
    return 0;
}
