/*
 * Looks elements up in the level database in two stages: rectangle and direction once, points
 * whenever they are missing. That lets a caller rule an element out by its rectangle before its
 * points are loaded.
 */
#include "engine/render/overlays/TrafficElementSet.h"

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/overlay/IMapElement.h"

namespace {

// Bits 9 and 10 of an element's flag word: the direction of its points.
constexpr int kElementDirectionShift = 9;

}  // namespace

bool TrafficElementSet::Insert(const RouteBlockEntry& location) {
    return entries_.emplace(location.LinkId(), Entry{location, GeoRect{}, {}, kOwnDirection, false, false}).second;
}

void TrafficElementSet::LoadBounds(Entry& entry) {
    if (entry.looked) return;
    // Set before the lookup, so an element the database lacks is not asked for again.
    entry.looked = true;
    const IMapElementPtr element =
        database_ ? database_->GetElement(static_cast<int32_t>(entry.location.LinkId())) : IMapElementPtr();
    if (!element) return;
    entry.known = true;
    entry.bounds = element->GetBounds();
    // Flag word 0x600 gives 3, which is kReversed.
    entry.ownDirection = (element->GetAttributes() >> kElementDirectionShift) & 3u;
}

void TrafficElementSet::LoadPoints(Entry& entry) {
    LoadBounds(entry);
    // A known entry implies a database, so the pointer needs no test below.
    if (!entry.known || !entry.points.empty()) return;
    const IMapElementPtr element = database_->GetElement(static_cast<int32_t>(entry.location.LinkId()));
    if (!element || !element->GetPoints(entry.points)) entry.points.clear();
}

void TrafficElementSet::FreePoints() {
    // The swap gives the memory back, where clear() would keep the capacity.
    for (auto& [id, entry] : entries_) std::vector<GeoPoint>().swap(entry.points);
}

uint32_t TrafficElementSet::Direction(const Entry& entry) {
    const uint32_t direction = entry.location.Direction();
    return direction == kOwnDirection ? entry.ownDirection : direction;
}
