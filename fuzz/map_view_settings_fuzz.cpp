// libFuzzer entry for the map view settings that the map control manager reads from the
// settings files. The first input byte picks the file that gets the rest of the input
// (application settings, user data, user settings); the others hold small valid files.
// The manager then loads its settings over a fake core, opens and closes the map, and goes
// into and out of a phone call.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/shell/map/CMapControlManager.h"
#include "foundation/settings/SettingsStore.h"
#include "fuzz/FuzzSettingsFiles.h"
#include "tests/app/shell/map/FakeMapCore.h"

namespace {

constexpr const char* kFiles[] = {"ApplicationSettings.xml", "UserData.xml", "UserSettings.xml"};

const std::string kValid =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Settings>\n<Product>WF</Product>\n<Version>6.0</Version>\n"
    "</Settings>\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The language settings, too, are a valid file.
    const std::vector<const char*> files{std::begin(kFiles), std::end(kFiles)};
    fuzzsettings::WriteSettingsInput(data, size, files, kValid);
    fuzzsettings::WriteSettingsFile(fuzzsettings::SettingsFolder() / "UserSettingsLanguage.xml", kValid.data(),
                                    kValid.size());

    SettingsStore::ResetInstanceForTesting();
    {
        const CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
        store->SetBasePath(L"\\Qelmo\\");
        (void)store->Load();
        auto core = std::make_shared<maptest::FakeMapCore>();
        CMapControlManager manager(core);
        manager.LoadMapSettings();
        manager.OnMapOpened();
        (void)manager.StepResolutionUp();
        core->resolution = 7.5;
        manager.OnMapViewChanged();
        core->view3D = true;
        (void)manager.LimitResolutionIn3D();
        core->callActive = true;
        (void)manager.ApplyInCallSettings();
        manager.RestoreNormalSettings();
        manager.SaveLastVisibleArea();
        ScreenPoint centre;
        manager.GetCenterPoint(centre);
    }
    SettingsStore::ResetInstanceForTesting();
    return 0;
}
