/*
 * Locates a map's level file and reads its keys, turning the names in it into paths below the map
 * folder. The constructor settles the level file and its location first, since each later key read
 * depends on both, and then reads the archive and sky paths. After that each NextLevel call
 * replaces the current level's values with those of the next index, while IsoLevel can be asked
 * for any layer without moving that index.
 */
#include "engine/mapdb/levels/LevelProfile.h"

#include <string>
#include <vector>

#include "foundation/paths/PathHelpers.h"
#include "foundation/profile/Profile.h"
#include "foundation/sfs/SfsArchive.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

namespace {

// Indexed by the profile kind, so the order must match the kinds 0, 1 and 2.
constexpr const wchar_t* kSections[] = {L"PDA_Profile", L"SP_Profile", L"WIN_Profile"};
constexpr const wchar_t* kSkySection = L"SKY_Profile";
constexpr const wchar_t* kLevelSuffix = L".lvl";

bool EndsWithExactly(const std::wstring& name, const std::wstring& suffix) {
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

LevelProfile::LevelProfile(const wchar_t* path, int profileKind, const quor::RefCntPtr<SfsArchiveMount>& mount,
                           const wchar_t* levelPrefix)
    : profileKind_(profileKind), levelPrefix_(levelPrefix != nullptr ? levelPrefix : L"YLevel_") {
    const std::wstring levelPath = path != nullptr ? path : L"";
    folder_ = FolderOf(levelPath);

    // The mount only selects this branch; the names are listed through the path.
    if (mount) {
        std::vector<std::string> names;
        if (SFS_GetFileNames(levelPath.c_str(), names)) {
            for (const std::string& name : names) {
                const std::wstring wide = platform::Cp1252ToWide(name);
                if (EndsWithExactly(wide, kLevelSuffix)) {
                    // The entry's name is joined to the folder that holds the archive, not to the
                    // archive's own path.
                    levelFile_ = folder_ + wide;
                    location_ = 1;
                    break;
                }
            }
        }
    } else if (levelPath.find(kLevelSuffix) != std::wstring::npos) {
        levelFile_ = levelPath;
    }
    // A file on disk at that path takes precedence over the archive entry, changing the location
    // from 1 to 0.
    if (!levelFile_.empty() && platform::FileExists(levelFile_)) location_ = 0;
    if (levelFile_.empty()) return;

    // The archive path depends on the profile's section; the sky bitmaps have a section of their
    // own and are read for any profile kind.
    if (Section() != nullptr) archivePath_ = Absolute(GetString(Section(), L"Iso_Archive"));
    dayBitmap_ = Absolute(GetString(kSkySection, L"Day_Bitmap"));
    nightBitmap_ = Absolute(GetString(kSkySection, L"Night_Bitmap"));
}

std::wstring LevelProfile::FolderOf(const std::wstring& path) {
    const size_t separator = path.find_last_of(L"\\/");
    // The separator is kept so that names can be appended directly: "maps\city\a.lvl" gives
    // "maps\city\".
    return separator == std::wstring::npos ? path : path.substr(0, separator + 1);
}

bool LevelProfile::IsSafeRelativeName(const std::wstring& name) { return IsSafeRelativePath(name); }

std::wstring LevelProfile::Absolute(const std::wstring& name) const {
    // A rejected name becomes an empty path, which callers treat like a missing key.
    return IsSafeRelativeName(name) ? folder_ + name : std::wstring();
}

std::wstring LevelProfile::StylePath(const std::wstring& name) const {
    // An empty style stays the folder itself, which no style reader opens.
    return name.empty() ? folder_ : Absolute(name);
}

bool LevelProfile::IsoLevel(int n, std::wstring& file, int& resolution) const {
    if (levelFile_.empty() || Section() == nullptr) return false;
    file = Absolute(GetString(Section(), Key(L"Iso_Level_", n)));
    // On this failure file has been emptied, but resolution keeps the caller's value.
    if (file.empty()) return false;
    resolution = GetInt(Key(L"Iso_Resolution_", n), 0);
    return true;
}

const wchar_t* LevelProfile::Section() const {
    return profileKind_ >= 0 && profileKind_ < 3 ? kSections[profileKind_] : nullptr;
}

std::wstring LevelProfile::Key(const wchar_t* prefix, int index) { return prefix + std::to_wstring(index); }

std::wstring LevelProfile::GetString(const wchar_t* section, const std::wstring& key) const {
    std::wstring value;
    // A missing key reads as an empty string. Location -1 is passed on like 1; only 0 selects the
    // plain file.
    ProfileGetStringEx(value, section, key, levelFile_, L"", location_ != 0);
    return value;
}

int LevelProfile::GetInt(const std::wstring& key, int defaultValue) const {
    if (Section() == nullptr) return defaultValue;
    return ProfileGetIntEx(Section(), key, levelFile_, defaultValue, location_ != 0);
}

bool LevelProfile::NextLevel() {
    if (levelFile_.empty() || Section() == nullptr) return false;
    // Names that would leave the map folder end the levels like a missing one.
    const std::wstring map = Absolute(GetString(Section(), Key(levelPrefix_.c_str(), levelIndex_)));
    // Nothing has been stored yet, so after the last level the getters still give that level's
    // values and further calls return false again.
    if (map.empty()) return false;
    mapFile_ = map;
    dayStyle_ = StylePath(GetString(Section(), Key(L"Day_Style_", levelIndex_)));
    nightStyle_ = StylePath(GetString(Section(), Key(L"Night_Style_", levelIndex_)));
    resolution_ = GetInt(Key(L"Resolution_", levelIndex_), kDefaultResolution);
    ridCache_ = GetInt(Key(L"Rid_Cache_", levelIndex_), kDefaultRidCache);
    datCache_ = GetInt(Key(L"Dat_Cache_", levelIndex_), kDefaultDatCache);
    // Advanced last because all keys of a level share one number: the first call reads "YLevel_0",
    // "Day_Style_0" and so on, and LevelIndex() then equals the number of levels read.
    ++levelIndex_;
    return true;
}
