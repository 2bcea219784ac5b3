/*
 * Opens an overmap through a drawer of its own, then a place index that shares the database's file
 * cache.
 */
#include "engine/addressdb/overmap/OvermapEntry.h"

#include "engine/mapdb/database/MapDatabase.h"

bool OvermapEntry::Open(const FileCachePtr& cache, int32_t mode) {
    drawer_ = MapDrawer::CreateMapDrawer(cache);
    if (drawer_ == nullptr) return false;
    if (!drawer_->Open(path_.c_str(), mode)) {
        drawer_ = nullptr;
        return false;
    }
    MapDatabase* database = GetDatabase();
    if (database != nullptr) {
        places_ = std::make_unique<PlaceIndex>(database->GetFileCache());
        // The result is ignored: an overmap without usable places still counts as open.
        static_cast<void>(places_->Open(path_, availability_));
    }
    return true;
}

OvermapEntry::~OvermapEntry() {
    // Released before the drawer whose database supplied its cache.
    places_.reset();
    drawer_ = nullptr;
}

MapDatabase* OvermapEntry::GetDatabase() const {
    return drawer_ != nullptr ? drawer_->GetLevelDatabase(0, nullptr) : nullptr;
}
