/*
 * Holds a square table of zone-to-zone costs and one tile bitmap per zone, with an active bitmap
 * that is the union of the chosen zones. Load fills local vectors and moves them in at the end, so
 * a failed load leaves the earlier data untouched. For each route the caller clears the active
 * set, activates zones and then asks about single tiles.
 */
#include "engine/mapdb/zones/ZoneTileSets.h"

#include <algorithm>

#include "engine/mapdb/network/SfsBufferStream.h"
#include "engine/mapdb/zones/ZoneLimits.h"
#include "foundation/util/ByteReader.h"

bool ZoneTileSets::Load(const std::wstring& path) {
    SfsBufferStream stream;
    if (!OpenPath(stream, path, 0) || !stream.GetBuffer()) return false;
    ByteReader reader(stream.GetBuffer(), stream.Size());
    uint32_t bytesPerSet = 0;
    uint32_t zoneCount = 0;
    if (!reader.ReadU32LE(bytesPerSet) || !reader.ReadU32LE(zoneCount)) return false;
    if (bytesPerSet > kMaxTileSetBytes || zoneCount > static_cast<uint32_t>(kMaxZones)) return false;
    const uint64_t cells = static_cast<uint64_t>(zoneCount) * zoneCount;
    const uint64_t setBytes = static_cast<uint64_t>(bytesPerSet) * zoneCount;
    // Compared before allocating: 3 zones with 100 bytes per set need 9 * 4 + 300 = 336 more
    // bytes.
    if (reader.Remaining() < cells * 4 + setBytes) return false;

    std::vector<uint32_t> costs(static_cast<size_t>(cells));
    for (uint32_t& cost : costs) {
        if (!reader.ReadU32LE(cost)) return false;
    }
    std::vector<uint8_t> sets(static_cast<size_t>(setBytes));
    if (!reader.ReadBytes(sets.data(), sets.size())) return false;

    bytesPerSet_ = bytesPerSet;
    zoneCount_ = zoneCount;
    costs_ = std::move(costs);
    sets_ = std::move(sets);
    active_.assign(bytesPerSet, 0);
    return true;
}

void ZoneTileSets::ClearActive() { std::fill(active_.begin(), active_.end(), 0); }

void ZoneTileSets::Activate(uint32_t zone) {
    if (zone >= zoneCount_) return;
    const uint8_t* set = sets_.data() + static_cast<size_t>(zone) * bytesPerSet_;
    for (uint32_t i = 0; i < bytesPerSet_; ++i) active_[i] |= set[i];
}

bool ZoneTileSets::IsActive(uint32_t tile) const {
    // Tile 10 is in byte 1 at shift 7 - 2 = 5, mask 0x20. Tiles beyond the bitmap count as
    // inactive.
    const uint32_t byte = tile / 8;
    if (byte >= active_.size()) return false;
    // The first tile is the high bit of the first byte.
    return (active_[byte] >> (7 - tile % 8)) & 1;
}

uint32_t ZoneTileSets::GetCost(uint32_t from, uint32_t to) const {
    if (from >= zoneCount_ || to >= zoneCount_) return kNoZoneCost;
    // One row per from zone, so each direction has its own cost: with 3 zones, 2 to 1 is cell 7
    // and 1 to 2 is cell 5.
    return costs_[static_cast<size_t>(from) * zoneCount_ + to];
}
