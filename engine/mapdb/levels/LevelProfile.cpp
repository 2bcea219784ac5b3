#include "engine/mapdb/levels/LevelProfile.h"

#include <string>
#include <vector>

#include "foundation/profile/Profile.h"
#include "foundation/sfs/SfsArchive.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr const wchar_t* kSections[] = {L"PDA_Profile", L"SP_Profile", L"WIN_Profile"};
constexpr const wchar_t* kSkySection = L"SKY_Profile";
constexpr const wchar_t* kLevelSuffix = L".lvl";

bool EndsWithExactly(const std::wstring& name, const std::wstring& suffix) {
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

LevelProfile::LevelProfile(const wchar_t* path, int profileKind, const quor::RefCntPtr<SfsArchiveMount>& mount)
    : profileKind_(profileKind) {
    const std::wstring levelPath = path != nullptr ? path : L"";
    const size_t separator = levelPath.rfind(L'\\');
    folder_ = separator == std::wstring::npos ? levelPath : levelPath.substr(0, separator + 1);

    if (mount) {
        std::vector<std::string> names;
        if (SFS_GetFileNames(levelPath.c_str(), names)) {
            for (const std::string& name : names) {
                const std::wstring wide = platform::Cp1252ToWide(name);
                if (EndsWithExactly(wide, kLevelSuffix)) {
                    levelFile_ = folder_ + wide;
                    location_ = 1;
                    break;
                }
            }
        }
    } else if (levelPath.find(kLevelSuffix) != std::wstring::npos) {
        levelFile_ = levelPath;
    }
    if (!levelFile_.empty() && platform::FileExists(levelFile_)) location_ = 0;
    if (levelFile_.empty()) return;

    auto absolute = [this](const std::wstring& value) { return value.empty() ? value : folder_ + value; };
    if (Section() != nullptr) archivePath_ = absolute(GetString(Section(), L"Iso_Archive"));
    dayBitmap_ = absolute(GetString(kSkySection, L"Day_Bitmap"));
    nightBitmap_ = absolute(GetString(kSkySection, L"Night_Bitmap"));
}

const wchar_t* LevelProfile::Section() const {
    return profileKind_ >= 0 && profileKind_ < 3 ? kSections[profileKind_] : nullptr;
}

std::wstring LevelProfile::Key(const wchar_t* prefix, int index) { return prefix + std::to_wstring(index); }

std::wstring LevelProfile::GetString(const wchar_t* section, const std::wstring& key) const {
    std::wstring value;
    ProfileGetStringEx(value, section, key, levelFile_, L"", location_ != 0);
    return value;
}

int LevelProfile::GetInt(const std::wstring& key, int defaultValue) const {
    if (Section() == nullptr) return defaultValue;
    return ProfileGetIntEx(Section(), key, levelFile_, defaultValue, location_ != 0);
}

bool LevelProfile::NextLevel() {
    if (levelFile_.empty() || Section() == nullptr) return false;
    const std::wstring map = GetString(Section(), Key(L"YLevel_", levelIndex_));
    if (map.empty()) return false;
    mapFile_ = folder_ + map;
    dayStyle_ = folder_ + GetString(Section(), Key(L"Day_Style_", levelIndex_));
    nightStyle_ = folder_ + GetString(Section(), Key(L"Night_Style_", levelIndex_));
    resolution_ = GetInt(Key(L"Resolution_", levelIndex_), kDefaultResolution);
    ridCache_ = GetInt(Key(L"Rid_Cache_", levelIndex_), kDefaultRidCache);
    datCache_ = GetInt(Key(L"Dat_Cache_", levelIndex_), kDefaultDatCache);
    ++levelIndex_;
    return true;
}
