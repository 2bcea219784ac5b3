/*
 * Holds the levels and picks the one to draw for a resolution, taking the first that is not finer
 * than the request. AddLevel fills the placeholder before it appends, and GetStyle brings a level
 * into the list's day or night mode only when that level is used. Callers add levels from fine to
 * coarse, as FindLevel searches in list order.
 */
#include "engine/render/map/MapLevelList.h"

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/render/map/MapLevel.h"
#include "engine/render/map/RenderMapErrors.h"
#include "engine/render/style/MapStyleSheet.h"
#include "foundation/sfs/SfsArchiveMount.h"

MapLevelList::MapLevelList(const FileCachePtr& cache)
    : styleArchive(std::make_unique<SfsArchiveMount>()), cache_(cache) {
    levels_.push_back(std::make_shared<MapLevel>(cache_));
}

MapLevelList::~MapLevelList() = default;

bool MapLevelList::AddLevel(const std::wstring& database, const std::wstring& day, const std::wstring& night,
                            float resolution, int ridCache, int datCache, const std::wstring& mapPath) {
    const bool placeholder = !levels_.front()->Database() || !levels_.front()->Database()->IsOpen();
    std::shared_ptr<MapLevel> level = placeholder ? levels_.front() : std::make_shared<MapLevel>(cache_);
    if (!level->Open(database, day, night, resolution, ridCache, datCache, mapPath)) return false;
    // A filled placeholder is already the last entry, so only a newly made level is appended; one
    // that failed to open never gets here.
    if (level != levels_.back()) levels_.push_back(std::move(level));
    return true;
}

MapLevel& MapLevelList::FindLevel(float resolution) const {
    for (const auto& level : levels_)
        if (!(level->Resolution() < resolution)) return *level;
    return *levels_.back();
}

bool MapLevelList::IsOpen() const {
    const MapDatabasePtr& db = levels_.back()->Database();
    return db && db->IsOpen();
}

std::shared_ptr<MapStyleSheet> MapLevelList::GetStyle(float resolution) {
    if (!IsOpen()) {
        RecordRenderMapError(kRenderMapNotOpen, 1);
        return nullptr;
    }
    MapLevel& level = FindLevel(resolution);
    // SetNight on the list only stores the mode, so a level may lag behind until it is asked for
    // here.
    if (level.IsNight() != night_ && !level.SetNight(night_)) return nullptr;
    return level.Style();
}

void MapLevelList::Clear() {
    levels_.resize(1);
    if (levels_.front()->Database()) levels_.front()->Database()->Close();
    // A fresh placeholder: the old first level may still be held by a reader.
    levels_.front() = std::make_shared<MapLevel>(cache_);
}
