// libFuzzer entry for the settings store loading its files. The first input byte picks the
// file that gets the rest of the input (application settings, user data, user settings or
// its backup, language settings); the others hold small valid files. The store loads,
// answers a few reads, saves and loads again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/settings/SettingsStore.h"
#include "fuzz/FuzzSettingsFiles.h"
#include "platform/files/DevicePath.h"

namespace {

constexpr const char* kFiles[] = {"ApplicationSettings.xml", "UserData.xml", "UserSettings.xml", "UserSettings.old",
                                  "UserSettingsLanguage.xml"};

const std::string kValid =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Settings>\n    <Product>WF</Product>\n"
    "    <Version>6.0</Version>\n    <Volume>5</Volume>\n    <Name>A &amp; B</Name>\n</Settings>\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzzsettings::WriteSettingsInput(data, size, {std::begin(kFiles), std::end(kFiles)}, kValid);

    SettingsStore store;
    store.SetBasePath(L"\\Qelmo\\");
    (void)store.Load();
    int32_t volume = 0;
    std::wstring name;
    for (int document = 0; document < SettingsStore::kDocumentCount; ++document) {
        (void)store.CheckProduct(document);
        (void)store.GetInt(document, L"/Settings/Volume", volume);
        (void)store.GetString(document, L"/Settings/Name", name);
    }
    (void)store.Save();
    (void)store.Reload();
    return 0;
}
