#pragma once
// One level of detail of a render map: its map database and the style sheet of the mode
// in force, with the style paths of the level file and those in force now (a style set
// may replace them).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/database/Forward.h"

class MapStyleSheet;

class MapLevel {
public:
    explicit MapLevel(const FileCachePtr& cache);
    ~MapLevel();
    MapLevel(const MapLevel&) = delete;
    MapLevel& operator=(const MapLevel&) = delete;

    // Opens the database and loads the day style; false when either fails.
    [[nodiscard]] bool Open(const std::wstring& database, const std::wstring& day, const std::wstring& night,
                            float resolution, int ridCache, int datCache, const std::wstring& mapPath);
    // Loads the style of the mode; false keeps the old one.
    [[nodiscard]] bool SetNight(bool night);
    // Null takes the level file's path back; reloads the style of the current mode.
    [[nodiscard]] bool SetStylePaths(const wchar_t* day, const wchar_t* night);

    float Resolution() const { return resolution_; }
    bool IsNight() const { return night_; }
    const MapDatabasePtr& Database() const { return database_; }
    // The sheet in force; a replacement never frees a sheet a reader still holds.
    std::shared_ptr<MapStyleSheet> Style() const;
    const std::wstring& DayStylePath() const { return dayStylePath_; }
    const std::wstring& NightStylePath() const { return nightStylePath_; }

private:
    float resolution_ = -1.0f;
    bool night_ = false;
    MapDatabasePtr database_;
    std::shared_ptr<MapStyleSheet> style_;
    std::wstring dayStylePath_;
    std::wstring nightStylePath_;
    std::wstring fileDayStylePath_;
    std::wstring fileNightStylePath_;
};
