/*
 * Keeps the location of the map data and derives the neighbouring paths from it. The constructor
 * reads the INI file and passes the stored name through SetMapFile, the same route a choice in the
 * dialog takes. SetMapFile accepts either a map file, where the derived paths come from its own
 * name, or a data folder, where they are searched for in subfolders.
 */
#include "engine/mapdb/functionality/MapDataPaths.h"

#include "foundation/files/MapDataFolders.h"
#include "foundation/files/MapFileNames.h"
#include "foundation/profile/Profile.h"
#include "platform/dialogs/FolderDialog.h"
#include "platform/dialogs/OpenFileDialog.h"
#include "platform/files/File.h"

namespace {

constexpr size_t kPathChars = 260;
constexpr uint32_t kBrowseFlags = 6;  // overwrite prompt, hide read-only
// One filter "Maps" for "*.map;*.lvl", ended by the empty text.
constexpr wchar_t kMapFilter[] = L"Maps \0*.map;*.lvl\0";

bool IsMapDataFolder(const std::wstring& folder) { return !LacksMapDataFolders(folder); }

}  // namespace

MapDataPaths::MapDataPaths(const wchar_t* iniFile, const wchar_t* secondConfigFile)
    : iniFile_(iniFile ? iniFile : L""), secondConfigFile_(secondConfigFile ? secondConfigFile : L"") {
    std::wstring stored;
    ProfileGetString(stored, L"DB", L"FileName", iniFile_, L"");
    mapFile_ = stored;
    (void)SetMapFile(stored.c_str());
    ProfileGetString(soundsPath_, L"Sounds", L"Path", iniFile_, L"");
    mode_ = 0;
}

// A map file serves as level file and road-network file at once. The folder keeps its trailing
// backslash: "D:\m\a.map" gives "D:\m\"; a name without a backslash gives an empty folder.
bool MapDataPaths::SetPathsFromMapFile(const std::wstring& path) {
    const size_t slash = path.rfind(L'\\');
    mapFolder_ = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
    levelFile_ = path;
    kwaFile_ = path;
    mapFile_ = path;
    tmcFolder_ = mapFolder_;
    return true;
}

bool MapDataPaths::SetMapFile(const wchar_t* path) {
    if (!path || !*path) return false;
    mapFile_ = path;
    if (IsMapFileName(mapFile_, true)) {
        const bool ok = SetPathsFromMapFile(mapFile_);
        if (ok && writeBack_) (void)ProfileSetString(L"DB", L"FileName", mapFile_, iniFile_);
        return ok;
    }
    // The folder names appended below begin with a separator, so one at the end is dropped first.
    if (!mapFile_.empty() && (mapFile_.back() == L'\\' || mapFile_.back() == L'/')) mapFile_.pop_back();
    if (!IsMapDataFolder(mapFile_)) return false;
    // A data folder is written back whatever the write-back flag says.
    (void)ProfileSetString(L"DB", L"FileName", mapFile_, iniFile_);
    // One separator throughout: the device's.
    kwaFile_ = FindFirstFileWithExtension(mapFile_ + L"\\kwa", L"rd");
    levelFile_ = FindFirstFileWithExtension(mapFile_ + L"\\maps", L"lvl");
    tmcFolder_ = mapFile_ + L"\\tmc";
    return true;
}

// Moves the derived paths to another map file without writing the INI file, and refuses a data
// folder. MapFunctionality::SelectMap calls it once the server has opened the map.
bool MapDataPaths::SetMapPath(const wchar_t* path) {
    if (!path || !*path) return false;
    mapPath_ = path;
    if (!IsMapFileName(mapPath_, true)) return false;
    return SetPathsFromMapFile(mapPath_);
}

bool MapDataPaths::BrowseForMap() {
    wchar_t chosen[kPathChars] = {};
    platform::OpenFileName record;
    record.structSize = platform::kOpenFileNameSize;
    record.filter = kMapFilter;
    record.file = chosen;
    record.maxFile = kPathChars;
    record.title = L"Please select .map or .lvl file.";
    record.flags = kBrowseFlags;
    if (!platform::GetOpenFileName(&record)) return false;
    std::wstring path = chosen;
    if (path.find(L".map") != std::wstring::npos) return SetMapFile(path.c_str());
    // A level file inside the "maps" folder: keep the data folder above it.
    wchar_t separator = path.find(L'\\') != std::wstring::npos ? L'\\' : L'/';
    const size_t last = path.rfind(separator);
    // Cuts the file name and the folder holding it: "D:\data\maps\a.lvl" becomes "D:\data", which
    // SetMapFile then tests as a data folder.
    if (last != std::wstring::npos && last > 0) {
        const size_t before = path.rfind(separator, last - 1);
        if (before != std::wstring::npos) path.resize(before);
    }
    return SetMapFile(path.c_str());
}

const wchar_t* MapDataPaths::GetSoundsPath() {
    if (soundsPath_.empty()) {
        std::wstring chosen;
        if (platform::BrowseForFolder(L"Please select folder that contains \"SENTENCES.SRC\" file.", chosen)) {
            if (writeBack_) {
                (void)ProfileSetString(L"Sounds", L"Path", chosen, iniFile_);
                // Read back so that the member holds what the INI file now returns; without
                // write-back the choice lasts as long as this object.
                ProfileGetString(soundsPath_, L"Sounds", L"Path", iniFile_, L"");
            } else {
                soundsPath_ = chosen;
            }
        }
    }
    return soundsPath_.c_str();
}

bool MapDataPaths::IsDataFolderFile() { return IsMapDataFolder(mapFile_); }
