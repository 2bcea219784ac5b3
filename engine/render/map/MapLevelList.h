#pragma once
// The levels of detail of a render map in level-file order (level 0 the finest), the
// day/night mode last asked for, the file cache they share and the style set in force.
// Never empty: a closed list holds one placeholder level whose database is closed.
#include <memory>
#include <string>
#include <vector>

#include "engine/mapdb/Forward.h"

class MapLevel;
class MapStyleSheet;
class SfsArchiveMount;

class MapLevelList {
public:
    explicit MapLevelList(const FileCachePtr& cache);
    ~MapLevelList();
    MapLevelList(const MapLevelList&) = delete;
    MapLevelList& operator=(const MapLevelList&) = delete;

    [[nodiscard]] bool AddLevel(const std::wstring& database, const std::wstring& day, const std::wstring& night,
                                float resolution, int ridCache, int datCache, const std::wstring& mapPath);
    // The first level whose resolution is not below the request, else the last.
    MapLevel& FindLevel(float resolution) const;
    // The level's sheet in the list's mode (switching it first); null when the map is
    // closed (error 3) or the switch failed.
    std::shared_ptr<MapStyleSheet> GetStyle(float resolution);
    void Clear();

    size_t Count() const { return levels_.size(); }
    MapLevel& Level(size_t i) const { return *levels_[i]; }
    MapLevel& Last() const { return *levels_.back(); }
    bool IsOpen() const;
    bool Night() const { return night_; }
    void SetNight(bool night) { night_ = night; }
    const FileCachePtr& Cache() const { return cache_; }
    std::wstring levelFilePath;
    std::wstring styleArchivePath;
    // Mounts the style-set archives; kept until the list goes.
    std::unique_ptr<SfsArchiveMount> styleArchive;

private:
    std::vector<std::shared_ptr<MapLevel>> levels_;
    bool night_ = false;
    FileCachePtr cache_;
};
