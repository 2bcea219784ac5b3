/*
 * Decides which tiles a route search may enter from the zones at its two ends. After a successful
 * Open, SelectZones picks the cheapest pair of start and destination zone and merges the tile sets
 * of the zones that the switch matrix marks for that pair. IsTileAllowed reads that merged set,
 * and lets every tile through when no restriction came about.
 */
#include "engine/mapdb/zones/ZoneRouting.h"

#include "engine/mapdb/zones/ZoneDebug.h"
#include "engine/mapdb/zones/ZoneMatrix.h"
#include "engine/mapdb/zones/ZoneTileSets.h"

// Constructor and destructor are defined here because the unique_ptr members need the complete
// types, which the header only declares.
ZoneRouting::ZoneRouting() = default;

ZoneRouting::~ZoneRouting() = default;

bool ZoneRouting::Open(const std::wstring& mapFilePath) {
    // Closing first means that a failed Open leaves no zones and no restriction from an earlier
    // map.
    Close();
    const size_t slash = mapFilePath.rfind(L'\\');
    const std::wstring folder = (slash == std::wstring::npos ? std::wstring() : mapFilePath.substr(0, slash)) + L"\\";

    auto matrix = std::make_unique<ZoneMatrix>();
    if (!matrix->Load(folder + L"zonedef.zdf")) return false;
    auto tileSets = std::make_unique<ZoneTileSets>();
    if (!tileSets->Load(folder + L"2.ars")) return false;
    // The two files must describe the same zones; otherwise zone numbers of one would index
    // the other out of step.
    if (tileSets->ZoneCount() != static_cast<uint32_t>(matrix->ZoneCount())) {
        ZoneDebugPrintf("Zone files disagree: %i and %u zones\n", matrix->ZoneCount(), tileSets->ZoneCount());
        return false;
    }
    // The members are set once both files have passed, so loaded_ implies that both pointers are
    // held.
    matrix_ = std::move(matrix);
    tileSets_ = std::move(tileSets);
    loaded_ = true;
    return true;
}

void ZoneRouting::Close() {
    matrix_.reset();
    tileSets_.reset();
    startCount_ = 0;
    destinationCount_ = 0;
    restricted_ = false;
    loaded_ = false;
}

int ZoneRouting::CollectZones(float x, float y, int32_t* zones) const {
    int found = 0;
    // Inner rectangles may overlap; the lowest zone numbers win, and the cap matches the size of
    // the arrays that SelectZones passes in.
    for (int32_t i = 0; i < matrix_->ZoneCount() && found < kMaxZonesPerEnd; ++i) {
        // The west and south edges belong to a zone, the east and north ones to its neighbour.
        const GeoRect& r = matrix_->InnerRect(i);
        if (r.x0 <= x && x < r.x1 && r.y0 <= y && y < r.y1) zones[found++] = i;
    }
    return found;
}

void ZoneRouting::SelectZones(float startX, float startY, float destinationX, float destinationY) {
    startCount_ = 0;
    destinationCount_ = 0;
    // Reset before the early returns, so a route without usable zones does not inherit the last
    // route's restriction.
    restricted_ = false;
    if (!loaded_) return;
    startCount_ = CollectZones(startX, startY, startZones_);
    destinationCount_ = CollectZones(destinationX, destinationY, destinationZones_);
    if (startCount_ == 0 || destinationCount_ == 0) return;

    uint32_t best = kNoZoneCost;
    int32_t from = -1;
    int32_t to = -1;
    for (int i = 0; i < startCount_; ++i) {
        for (int j = 0; j < destinationCount_; ++j) {
            const uint32_t cost = tileSets_->GetCost(static_cast<uint32_t>(startZones_[i]),
                                                     static_cast<uint32_t>(destinationZones_[j]));
            // The strict comparison keeps the first of equally cheap pairs and never accepts
            // kNoZoneCost. If no pair is connected, from stays -1 and the route remains
            // unrestricted.
            if (cost < best) {
                best = cost;
                from = startZones_[i];
                to = destinationZones_[j];
            }
        }
    }
    if (from < 0) return;

    // Activate only adds tiles, so those of the previous route must go first.
    tileSets_->ClearActive();
    for (int32_t z = 0; z < matrix_->ZoneCount(); ++z) {
        if (matrix_->UsesZone(from, to, z) == 1) {
            // Set per marked zone: a pair for which the matrix marks none leaves all tiles allowed
            // instead of blocking them all.
            restricted_ = true;
            tileSets_->Activate(static_cast<uint32_t>(z));
        }
    }
}

bool ZoneRouting::IsTileAllowed(uint16_t tile) const {
    if (!restricted_) return true;
    return tileSets_->IsActive(tile);
}
