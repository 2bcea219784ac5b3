#pragma once
// The elements of the drawn rectangle that are visible at the drawing resolution, grouped
// by draw class (ascending) in store order. Gathers again only when the rectangle or the
// level changes.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/mapdb/database/Forward.h"
#include "engine/render/map/IMapDataAccess.h"
#include "foundation/geo/GeoRectMicro.h"

class ElementResultSet;
class ElementShape;
class IProjection;
class MapLevelList;
struct VisibilityTable;

class ElementDrawList {
public:
    struct Query {
        GeoRectMicro rect;
        const IProjection* projection = nullptr;
        const VisibilityTable* visibility = nullptr;
        float resolution = 0.0f;
    };

    ElementDrawList();
    ~ElementDrawList();
    ElementDrawList(const ElementDrawList&) = delete;
    ElementDrawList& operator=(const ElementDrawList&) = delete;

    void SetLevels(MapLevelList* levels) { levels_ = levels; }
    void Update(const Query& query);
    // Drops the gathered elements and the held level (before its database closes).
    void Clear();

    const MapDatabasePtr& Database() const { return database_; }
    const IMapDataAccessPtr& DataAccess() const { return access_; }
    // A class met in an earlier frame keeps its (then empty) list.
    const std::map<uint8_t, std::vector<int32_t>>& Classes() const { return classes_; }
    size_t Total() const { return total_; }
    // The element at a result index, or null when it is missing or a line or area whose
    // box lands on one screen position.
    const ElementShape* Deliver(int32_t index, const IProjection& projection);
    ElementResultSet* Results() { return results_.get(); }

private:
    MapLevelList* levels_ = nullptr;
    MapDatabasePtr database_;
    IMapDataAccessPtr access_;
    std::unique_ptr<ElementResultSet> results_;
    std::map<uint8_t, std::vector<int32_t>> classes_;
    size_t total_ = 0;
    GeoRectMicro lastRect_;
    bool gathered_ = false;
};

// The names of a level's database for the frame's labels; none while it is closed.
IMapDataAccessPtr NameSourceOf(const MapDatabasePtr& database);

// Whether an element with this box meets the rectangle (edges included).
inline bool BoxesMeet(const GeoRectMicro& a, const GeoRectMicro& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}
