// libFuzzer entry for where the map data lies and the identity keys of data files: the
// input is a file set (FuzzFileSet.h) of a data folder with "RariDid.ini" (its [DB]
// FileName and [Sounds] Path), map archives and data folders ("kwa", "maps", "db", "tmc")
// below it. The paths are read from the INI file, set to every folder and archive of the
// set and picked through the (scripted) dialogs; every file of the set, and every ".dat"
// entry of a ".map" archive, gets its data key under a few limits.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/mapdb/functionality/FileDataKey.h"
#include "engine/mapdb/functionality/MapDataPaths.h"
#include "foundation/crypto/FileDataKey.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/SfsFile.h"
#include "foundation/files/Win32File.h"
#include "foundation/sfs/SfsArchive.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzFileSet.h"
#include "platform/dialogs/FolderDialog.h"
#include "platform/dialogs/OpenFileDialog.h"

namespace {

SfsModuleInit s_mapDataPathsSfs;
constexpr uint32_t kKeyLimits[] = {0, 512, 4096};
constexpr size_t kMaxArchiveEntries = 8;

std::wstring DataPathOf(const std::string& name) {
    std::wstring path = L"\\mdp";
    for (const char c : name) path.push_back(c == '/' ? L'\\' : static_cast<wchar_t>(c));
    return path;
}

void KeyDataFile(IDataFile& file, const std::wstring& path) {
    for (const uint32_t limit : kKeyLimits) {
        if (!file.Open(path, kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess)) return;
        (void)FileDataKey(file, limit);
        (void)file.Close();
        if (!file.Open(path, kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess)) return;
        (void)FileDataKey(&file, limit);
        (void)file.Close();
    }
}

// The ".dat" entries of a mounted archive, named beside the archive as the overmap scan
// names them.
void KeyArchiveEntries(const std::wstring& archive) {
    SfsArchiveMount mount;
    if (!mount.Mount(archive.c_str())) return;
    std::vector<std::wstring> names;
    (void)ListArchiveFileNames(archive.c_str(), names);
    const std::wstring folder = archive.substr(0, archive.rfind(L'\\') + 1);
    for (size_t i = 0; i < names.size() && i < kMaxArchiveEntries; ++i) {
        const std::wstring& name = names[i];
        if (name.size() <= 4 || name.compare(name.size() - 4, 4, L".dat") != 0) continue;
        SfsFile file;
        KeyDataFile(file, folder + name);
    }
    (void)mount.UnmountAll();
}

void UseMapDataPaths(MapDataPaths& paths) {
    (void)paths.GetMapFile();
    (void)paths.GetKwaFile();
    (void)paths.GetLevelFile();
    (void)paths.GetTmcFolder();
    (void)paths.IsDataFolderFile();
    (void)paths.GetSoundsPath();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<fuzzinput::FileSetEntry> files = fuzzinput::UnpackFileSet("mdp", data, size);
    // Every folder of the set, and every archive, is a candidate map location.
    std::vector<std::wstring> candidates = {L"\\mdp", L"\\mdp\\"};
    for (const fuzzinput::FileSetEntry& f : files) {
        const size_t slash = f.name.find('/');
        if (slash != std::string::npos) candidates.push_back(DataPathOf("/" + f.name.substr(0, slash)));
        if (f.name.size() > 4 && f.name.compare(f.name.size() - 4, 4, ".map") == 0) candidates.push_back(DataPathOf("/" + f.name));
    }
    platform::ScriptOpenFileAnswer(candidates.back() + L"\\maps\\x.lvl");
    platform::ScriptFolderAnswer(candidates.back());
    MapDataPaths paths(L"\\mdp\\RariDid.ini", L"\\mdp\\second.ini");
    UseMapDataPaths(paths);
    (void)paths.BrowseForMap();
    for (const std::wstring& candidate : candidates) {
        (void)paths.SetMapFile(candidate.c_str());
        (void)paths.SetMapPath(candidate.c_str());
        UseMapDataPaths(paths);
    }
    platform::ScriptOpenFileAnswer(std::nullopt);
    platform::ScriptFolderAnswer(std::nullopt);

    for (const fuzzinput::FileSetEntry& f : files) {
        const std::wstring path = DataPathOf("/" + f.name);
        Win32File file;
        KeyDataFile(file, path);
        if (path.size() > 4 && path.compare(path.size() - 4, 4, L".map") == 0) KeyArchiveEntries(path);
    }
    return 0;
}
