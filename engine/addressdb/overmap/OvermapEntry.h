#pragma once
// One registered overmap: its own drawer and place index (null when its map did not
// open), path, index and availability bytes.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/addressdb/places/PlaceIndex.h"

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/overlay/IMapDrawer.h"

class OvermapEntry {
public:
    static constexpr size_t kAvailabilityBytes = 6;

    OvermapEntry(std::wstring path, int index) : path_(std::move(path)), index_(index) {}
    ~OvermapEntry();
    OvermapEntry(const OvermapEntry&) = delete;
    OvermapEntry& operator=(const OvermapEntry&) = delete;
    // Creates the drawer over the cache and opens the overmap; false when it did not open.
    [[nodiscard]] bool Open(const FileCachePtr& cache, int32_t mode);

    const MapDrawer::IMapDrawerPtr& GetDrawer() const { return drawer_; }
    const std::wstring& GetPath() const { return path_; }
    int GetIndex() const { return index_; }
    // The overmap's map database; null without an open drawer.
    MapDatabase* GetDatabase() const;
    PlaceIndex* GetPlaceIndex() const { return places_.get(); }
    const uint8_t* GetAvailability() const { return availability_; }

private:
    MapDrawer::IMapDrawerPtr drawer_;
    std::wstring path_;
    int index_;
    std::unique_ptr<PlaceIndex> places_;
    uint8_t availability_[kAvailabilityBytes] = {};
};
