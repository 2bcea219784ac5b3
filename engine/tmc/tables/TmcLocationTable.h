#pragma once
// The location tables of the traffic archive "EUC2SFN.SFS": which (country code, table
// number) pairs exist, and per table its roads and points. Points are linked into chains
// by their positive and negative offsets and carry the map links towards each neighbour.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/tmc/tables/TmcTableLines.h"

struct TmcTableInfo {
    uint8_t countryCode = 0;
    uint8_t tableNumber = 0;
    int country = 0;
    std::wstring vehicleCode;
    std::wstring name;
};

struct TmcRoad {
    uint16_t code = 0;
    int roadClass = 0;  // 0 highway, 1 main road, 2 basic
    std::wstring number;
    std::wstring firstEnd;
    std::wstring secondEnd;
};

struct TmcPoint {
    uint16_t code = 0;
    uint16_t roadCode = 0;  // 0: an area location
    std::wstring name;
    std::wstring areaName;
    uint16_t positiveOffset = 0;  // 0: none
    uint16_t negativeOffset = 0;
    int32_t longitude = 0;  // millionths of a degree
    int32_t latitude = 0;
    // Link id and direction (1 along the link, 3 against, 2 both) towards each neighbour.
    std::vector<std::pair<uint32_t, uint32_t>> positiveLinks;
    std::vector<std::pair<uint32_t, uint32_t>> negativeLinks;
};

class TmcLocationTable {
public:
    explicit TmcLocationTable(TmcTableInfo info) : info_(std::move(info)) {}

    const TmcTableInfo& Info() const { return info_; }
    const TmcRoad* FindRoad(uint16_t code) const;
    const TmcPoint* FindPoint(uint16_t code) const;

    // False when the code is taken already (the first one stays).
    bool AddRoad(TmcRoad road);
    bool AddPoint(TmcPoint point);

private:
    TmcTableInfo info_;
    std::unordered_map<uint16_t, TmcRoad> roads_;
    std::unordered_map<uint16_t, TmcPoint> points_;
};

class TmcLocationTables {
public:
    // Tables first: roads and points of an unknown table are skipped.
    void ParseTables(std::string_view text);
    void ParseRoads(std::string_view text);
    void ParsePoints(std::string_view text);

    // Table number 0 stands for the country code's only table (null when it has several).
    const TmcLocationTable* Find(uint8_t countryCode, uint8_t tableNumber) const;
    bool HasPoints() const { return pointCount_ != 0; }
    const TmcTableStats& Stats() const { return stats_; }

    // The "id/dir|id/dir" list of a points line; false when malformed or too long.
    [[nodiscard]] static bool ParseLinks(std::string_view field, std::vector<std::pair<uint32_t, uint32_t>>& out);

private:
    TmcLocationTable* FindExact(int64_t countryCode, int64_t tableNumber);

    std::map<std::pair<uint8_t, uint8_t>, TmcLocationTable> tables_;
    size_t pointCount_ = 0;
    TmcTableStats stats_;
};
