#include "engine/addressdb/overmap/OvermapEntry.h"

bool OvermapEntry::Open(const FileCachePtr& cache, int32_t mode) {
    drawer_ = MapDrawer::CreateMapDrawer(cache);
    if (drawer_ == nullptr) return false;
    if (!drawer_->Open(path_.c_str(), mode)) {
        drawer_ = nullptr;
        return false;
    }
    return true;
}

MapDatabase* OvermapEntry::GetDatabase() const {
    return drawer_ != nullptr ? drawer_->GetLevelDatabase(0, nullptr) : nullptr;
}
