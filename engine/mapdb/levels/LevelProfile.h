#pragma once
// The level file (".lvl") of a display map: for each display profile of the device, the
// map file of every zoom level with its day and night styles, resolution and cache sizes,
// plus an optional archive and two sky bitmaps. The file lies in the map folder or inside
// the map's archive.
#include <cstdint>
#include <string>

#include "foundation/pointers/RefCntPtr.h"

class SfsArchiveMount;

class LevelProfile {
public:
    static constexpr int kDefaultResolution = 0;
    static constexpr int kDefaultRidCache = 50;
    static constexpr int kDefaultDatCache = 10;

    // profileKind 0 "PDA_Profile", 1 "SP_Profile", 2 "WIN_Profile"; any other kind has no
    // section and keeps every profile value at its default. With a mount the path names a
    // mounted archive whose first entry ending exactly in ".lvl" is the level file.
    // levelPrefix names the key of each level's map file: the map database reads
    // "YLevel_"n, the renderer "Level_"n.
    LevelProfile(const wchar_t* path, int profileKind, const quor::RefCntPtr<SfsArchiveMount>& mount,
                 const wchar_t* levelPrefix = L"YLevel_");

    // A name the file may give: relative, without ".." components (sub-folders are fine).
    static bool IsSafeRelativeName(const std::wstring& name);
    // The folder of a path: up to and including its last backslash or slash.
    static std::wstring FolderOf(const std::wstring& path);

    // Reads the next level; false when there is no level file or the level's map file key
    // is empty (the index then stays).
    [[nodiscard]] bool NextLevel();

    const std::wstring& Folder() const { return folder_; }
    const std::wstring& LevelFile() const { return levelFile_; }
    int Location() const { return location_; }  // 1 archive, 0 plain file, -1 none
    int ProfileKind() const { return profileKind_; }
    const std::wstring& MapFile() const { return mapFile_; }
    const std::wstring& DayStyle() const { return dayStyle_; }
    const std::wstring& NightStyle() const { return nightStyle_; }
    int Resolution() const { return resolution_; }
    int RidCache() const { return ridCache_; }
    int DatCache() const { return datCache_; }
    int LevelIndex() const { return levelIndex_; }
    // Iso layer n ("Iso_Level_"n prefixed with the folder, "Iso_Resolution_"n); false when
    // its key is missing or empty (or names an unsafe file).
    [[nodiscard]] bool IsoLevel(int n, std::wstring& file, int& resolution) const;
    // Whether key reads come from inside the archive.
    bool ReadsFromArchive() const { return location_ != 0; }
    const std::wstring& ArchivePath() const { return archivePath_; }
    const std::wstring& DayBitmap() const { return dayBitmap_; }
    const std::wstring& NightBitmap() const { return nightBitmap_; }

private:
    const wchar_t* Section() const;
    std::wstring GetString(const wchar_t* section, const std::wstring& key) const;
    int GetInt(const std::wstring& key, int defaultValue) const;
    static std::wstring Key(const wchar_t* prefix, int index);
    // The folder and the name; empty for an empty or unsafe name.
    std::wstring Absolute(const std::wstring& name) const;
    std::wstring StylePath(const std::wstring& name) const;

    std::wstring folder_;
    std::wstring levelFile_;
    int location_ = -1;
    int profileKind_ = 0;
    std::wstring levelPrefix_;
    std::wstring mapFile_;
    std::wstring dayStyle_;
    std::wstring nightStyle_;
    int resolution_ = kDefaultResolution;
    int ridCache_ = kDefaultRidCache;
    int datCache_ = kDefaultDatCache;
    int levelIndex_ = 0;
    std::wstring archivePath_;
    std::wstring dayBitmap_;
    std::wstring nightBitmap_;
};
