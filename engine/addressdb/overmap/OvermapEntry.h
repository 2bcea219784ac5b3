#pragma once
// One registered overmap: its own drawer (null when its map did not open), path and index.
#include <cstdint>
#include <string>

#include "engine/mapdb/Forward.h"
#include "engine/mapdb/overlay/IMapDrawer.h"

class OvermapEntry {
public:
    OvermapEntry(std::wstring path, int index) : path_(std::move(path)), index_(index) {}
    // Creates the drawer over the cache and opens the overmap; false when it did not open.
    [[nodiscard]] bool Open(const FileCachePtr& cache, int32_t mode);

    const MapDrawer::IMapDrawerPtr& GetDrawer() const { return drawer_; }
    const std::wstring& GetPath() const { return path_; }
    int GetIndex() const { return index_; }
    // The overmap's map database; null without an open drawer.
    MapDatabase* GetDatabase() const;

private:
    MapDrawer::IMapDrawerPtr drawer_;
    std::wstring path_;
    int index_;
};
