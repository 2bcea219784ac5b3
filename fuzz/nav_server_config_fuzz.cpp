// libFuzzer entry for the navigation server's configuration: the input is a file set
// (FuzzFileSet.h) laid out in the folder "nav" (its configuration file "Kovex.ini" and any
// database folders or map archives it names); the last byte's bits choose whether the
// data sets name the file (bit 0), give "\nav\maps" as their default folder (bit 1) and
// want the location saved (bit 2). The configuration settles on a location, lists the
// databases, switches to each and works out every derived path.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/mapdb/functionality/MapDataPaths.h"
#include "foundation/files/MapFileNames.h"
#include "foundation/profile/ProfileCache.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzFileSet.h"
#include "navcore/config/MapDataSets.h"
#include "navcore/config/NavServerConfigImpl.h"
#include "platform/process/ProgramPath.h"

namespace {

SfsModuleInit s_navServerConfigSfs;

class ConfigDataPaths final : public MapDataPaths {
public:
    ConfigDataPaths() : MapDataPaths(L"", L"") {}
    const wchar_t* GetIniFile() override { return configFile.c_str(); }
    const wchar_t* GetMapPath() override { return defaultDirectory.c_str(); }
    bool SetMapPath(const wchar_t*) override { return true; }
    bool GetWriteBack() override { return saveLastLocation; }

    std::wstring configFile;
    std::wstring defaultDirectory;
    bool saveLastLocation = false;
};

class ConfigDataSets final : public MapDataSets {
public:
    std::wstring GetPositioningText() override { return L""; }
    int32_t GetOpenValue() override { return 0; }
    MapDataPaths* GetMapDataPaths() override { return &paths; }

    ConfigDataPaths paths;
};

constexpr size_t kMaxDatabases = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t flags = data[size - 1];
    fuzzinput::UnpackFileSet("nav", data, size - 1);
    ProfileCache::Instance().Clear();
    platform::SetProgramDevicePath(L"\\nav\\qelmo.exe");
    auto* sets = new ConfigDataSets();
    IDatasetsPtr dataSets(sets);
    sets->paths.configFile = (flags & 1) != 0 ? L"\\nav\\Kovex.ini" : L"";
    sets->paths.defaultDirectory = (flags & 2) != 0 ? L"\\nav\\maps" : L"";
    sets->paths.saveLastLocation = (flags & 4) != 0;
    {
        // The archives the folder holds, at once: the program's own search waits for a card
        // that is not readable yet, which a run cannot afford on every input.
        NavServerConfigImpl config(dataSets, [](const wchar_t* folder, std::vector<std::wstring>& list) {
            static_cast<void>(FindMapFiles(folder, list));
            return true;
        });
        static_cast<void>(config.GetConfigFile());
        static_cast<void>(config.GetLanguage());
        const std::vector<std::wstring> databases = config.GetDatabaseList(true);
        for (size_t i = 0; i < databases.size() && i < kMaxDatabases; ++i) {
            static_cast<void>(config.SelectDatabase(databases[i]));
            static_cast<void>(config.GetKwaFile());
            static_cast<void>(config.GetLevelFile());
            static_cast<void>(config.GetTmcDirectory());
        }
        static_cast<void>(config.GetProgramTmcDirectory());
        for (const bool fse : {false, true}) {
            for (const bool foot : {false, true}) static_cast<void>(config.GetConfigFilesPath(fse, foot));
        }
        static_cast<void>(config.GetDatabaseEntries(false));
    }
    platform::SetProgramDevicePath(L"");
    ProfileCache::Instance().Clear();
    return 0;
}
