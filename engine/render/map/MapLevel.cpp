/*
 * Pairs one map database with the style sheet that draws it and switches that sheet between day
 * and night. Open and SetNight load a new sheet completely before they swap it in under the lock,
 * so a failed load leaves the current one in use.
 */
#include "engine/render/map/MapLevel.h"

#include <atomic>
#include <mutex>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/render/style/MapStyleSheet.h"

namespace {

// Guards the swap of a level's sheet pointer: drawing and queries read it under the map's
// shared lock while a lazy day/night switch may replace it.
std::mutex g_styleSwap;

}  // namespace

MapLevel::MapLevel(const FileCachePtr& cache)
    : database_(new MapDatabase(cache)), style_(std::make_shared<MapStyleSheet>()) {}

MapLevel::~MapLevel() {
    if (database_) database_->Close();
}

bool MapLevel::Open(const std::wstring& database, const std::wstring& day, const std::wstring& night,
                    float resolution, int ridCache, int datCache, const std::wstring& mapPath) {
    if (!database_ || !database_->OpenMapFile(database.c_str(), ridCache, datCache, false, mapPath.c_str()))
        return false;
    auto sheet = std::make_shared<MapStyleSheet>();
    if (!sheet->Load(day)) return false;
    {
        std::lock_guard<std::mutex> guard(g_styleSwap);
        style_ = std::move(sheet);
    }
    night_ = false;
    resolution_ = resolution;
    // The file's own paths are kept apart so that SetStylePaths can return to them.
    fileDayStylePath_ = dayStylePath_ = day;
    fileNightStylePath_ = nightStylePath_ = night;
    return true;
}

bool MapLevel::SetNight(bool night) {
    auto sheet = std::make_shared<MapStyleSheet>();
    // Loading happens outside the lock, so readers wait only for the swap.
    if (!sheet->Load(night ? nightStylePath_ : dayStylePath_)) return false;
    std::lock_guard<std::mutex> guard(g_styleSwap);
    style_ = std::move(sheet);
    night_ = night;
    return true;
}

bool MapLevel::SetStylePaths(const wchar_t* day, const wchar_t* night) {
    // Null selects the path given to Open. The sheet is then reloaded in the current mode.
    dayStylePath_ = day != nullptr ? day : fileDayStylePath_;
    nightStylePath_ = night != nullptr ? night : fileNightStylePath_;
    return SetNight(night_);
}

std::shared_ptr<MapStyleSheet> MapLevel::Style() const {
    // The copy made under the lock keeps the sheet alive for its reader after a swap.
    std::lock_guard<std::mutex> guard(g_styleSwap);
    return style_;
}
