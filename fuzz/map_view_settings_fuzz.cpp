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
#include "fuzz/FuzzInputFiles.h"
#include "tests/app/shell/map/FakeMapCore.h"

namespace {

constexpr const char* kFiles[] = {"ApplicationSettings.xml", "UserData.xml", "UserSettings.xml"};

const std::string kValid =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Settings>\n<Product>WF</Product>\n<Version>6.0</Version>\n"
    "</Settings>\n";

const std::filesystem::path& SettingsFolder() {
    static const std::filesystem::path folder = fuzzinput::MakeDeviceFolder("Qelmo/Settings");
    return folder;
}

void WriteFile(const std::filesystem::path& path, const char* data, size_t size) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(data, static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::filesystem::path& folder = SettingsFolder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const size_t target = data[0] % std::size(kFiles);
    for (size_t i = 0; i < std::size(kFiles); ++i) {
        if (i == target) {
            WriteFile(folder / kFiles[i], reinterpret_cast<const char*>(data + 1), size - 1);
        } else {
            WriteFile(folder / kFiles[i], kValid.data(), kValid.size());
        }
    }
    WriteFile(folder / "UserSettingsLanguage.xml", kValid.data(), kValid.size());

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
