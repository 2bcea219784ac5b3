#pragma once
// The zone restriction of one map: which road-graph tiles the top level of a route search
// may enter, chosen from the zones around the start and the destination. Without zone
// files (or with bad ones) every tile is allowed.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/mapdb/zones/ZoneLimits.h"

class ZoneMatrix;
class ZoneTileSets;

class ZoneRouting {
public:
    ZoneRouting();
    ~ZoneRouting();
    ZoneRouting(const ZoneRouting&) = delete;
    ZoneRouting& operator=(const ZoneRouting&) = delete;

    // Loads "zonedef.zdf" and "2.ars" from the folder of the map file path.
    [[nodiscard]] bool Open(const std::wstring& mapFilePath);
    void Close();
    void SelectZones(float startX, float startY, float destinationX, float destinationY);
    bool IsTileAllowed(uint16_t tile) const;

    bool IsLoaded() const { return loaded_; }
    bool IsRestricted() const { return restricted_; }
    int StartZoneCount() const { return startCount_; }
    int DestinationZoneCount() const { return destinationCount_; }
    int32_t StartZone(int i) const { return startZones_[i]; }
    int32_t DestinationZone(int i) const { return destinationZones_[i]; }

private:
    int CollectZones(float x, float y, int32_t* zones) const;

    std::unique_ptr<ZoneMatrix> matrix_;
    std::unique_ptr<ZoneTileSets> tileSets_;
    int32_t startZones_[kMaxZonesPerEnd] = {};
    int startCount_ = 0;
    int32_t destinationZones_[kMaxZonesPerEnd] = {};
    int destinationCount_ = 0;
    bool restricted_ = false;
    bool loaded_ = false;
};
