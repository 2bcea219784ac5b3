#pragma once
// The road elements a traffic message covers, keyed by element id (one entry per id, the
// first location record wins). Each entry loads the element's rectangle and points from the
// level database on first use; the points may be freed again and reloaded later.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/mapdb/database/Forward.h"
#include "engine/tmc/RouteBlockEntry.h"
#include "foundation/geo/GeoPoint.h"
#include "foundation/geo/GeoRect.h"

class TrafficElementSet {
public:
    // The direction code that defers to the element's own direction.
    static constexpr uint32_t kOwnDirection = 2;
    // Points walked from the last to the first.
    static constexpr uint32_t kReversed = 3;

    struct Entry {
        RouteBlockEntry location;
        GeoRect bounds;
        std::vector<GeoPoint> points;
        uint32_t ownDirection = kOwnDirection;
        bool looked = false;  // the database was asked
        bool known = false;   // and had the element
    };

    explicit TrafficElementSet(MapDatabasePtr database) : database_(std::move(database)) {}

    // False when an entry for the element id is there already.
    bool Insert(const RouteBlockEntry& location);
    // The rectangle (and the own direction) on first use, the points when they are not
    // loaded; an element the database does not know stays empty.
    void LoadBounds(Entry& entry);
    void LoadPoints(Entry& entry);
    void FreePoints();
    static uint32_t Direction(const Entry& entry);

    std::map<uint32_t, Entry>& Entries() { return entries_; }
    const std::map<uint32_t, Entry>& Entries() const { return entries_; }

private:
    MapDatabasePtr database_;
    std::map<uint32_t, Entry> entries_;
};
