#pragma once
// The map data sets that the core hands the onboard server: the map functionality's data
// paths, and the positioning configuration file as the positioning text.
#include <string>

#include "navcore/config/MapDataSets.h"

class MapDataPaths;

class CoreDataSets final : public MapDataSets {
public:
    CoreDataSets(MapDataPaths* paths, std::wstring positioningText)
        : paths_(paths), positioningText_(std::move(positioningText)) {}

    std::wstring GetPositioningText() override { return positioningText_; }
    // The level files' default profile.
    int32_t GetOpenValue() override { return 0; }
    MapDataPaths* GetMapDataPaths() override { return paths_; }

private:
    MapDataPaths* paths_;
    std::wstring positioningText_;
};
