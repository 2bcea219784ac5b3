#pragma once
// Assembles a street from its road elements: starting from one element and one of its names,
// collects every road element that touches the street, has the start's road class, carries
// the same name and lies in the same area or postal district. Neighbours are found by
// rectangle queries around each element's box, not through road topology.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/mapdb/overlay/Forward.h"
#include "foundation/geo/GeoRectMicro.h"

class IStreetAreaSource;
class MapDatabase;
class MapDatabaseAreaSource;

class StreetExpander {
public:
    // Neighbour restriction (from the address database's last query kind).
    enum Mode : uint32_t {
        kNameOnly = 0,
        kRelatedArea = 1,
        kSamePostalCode = 2,
        kAreaAndPostalCode = 3,
    };
    // How far around an element's box neighbours are sought (millionths of a degree), and the
    // highest type code of a road.
    static constexpr int32_t kNeighbourMargin = 1000;
    static constexpr uint32_t kMaxRoadTypeCode = 1091;

    // visited (owned by the caller, may be null) receives every element put into a street;
    // area -1 for none. areas null: the map database answers the area questions.
    StreetExpander(MapDatabase& database, std::set<int32_t>* visited, int32_t area,
                   IStreetAreaSource* areas = nullptr);
    ~StreetExpander();
    StreetExpander(const StreetExpander&) = delete;
    StreetExpander& operator=(const StreetExpander&) = delete;

    // Fills out with the ascending ids of the street of the element under the name
    // text[0, length); false when the element does not carry that name (or is missing, or
    // its name text is unreadable). An empty text leaves out untouched.
    bool Expand(int32_t elementId, const wchar_t* text, size_t length, std::vector<int32_t>& out, uint32_t mode);

    // The search behind Expand: every element reachable from the start enters set.
    void FloodFill(int32_t startId, int nameIndex, const IMapShape& startShape, uint32_t mode, const wchar_t* text,
                   size_t length, std::set<int32_t>& set);

private:
    struct QueueEntry {
        int32_t id;
        int nameIndex;
        GeoRectMicro box;
    };

    // The areas at levels 2 and 20 that hold an area, without -1; sorted.
    std::vector<int32_t> Neighbourhood(int32_t area);
    void LoadAreaList();

    MapDatabase& database_;
    std::set<int32_t>* visited_;
    int32_t area_;
    std::vector<int32_t> areaList_;
    bool areaListLoaded_ = false;
    std::unique_ptr<MapDatabaseAreaSource> ownAreas_;
    IStreetAreaSource* areas_;
};
