#pragma once
// Runs a POI query over a map, its POI overmaps, its per-area POI index and its POI type
// index into the address database's result list. A query that differs from the last one
// only in its name text re-evaluates the results it already has.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/mapdb/areas/AreaId.h"
#include "engine/mapdb/elements/ElementType.h"
#include "engine/mapdb/namematch/Forward.h"
#include "engine/mapdb/poisearch/Forward.h"

class PoiSearch {
public:
    static void Run(AddressDatabase& context, const PoiQuery& query);
    static bool SameQuery(const PoiQuery& a, const PoiQuery& b);

    static void SearchByType(AddressDatabase& context, PoiResultList& list, const PoiQuery& query);
    static void SearchGeometric(AddressDatabase& context, PoiResultList& list, const PoiQuery& query);
    static void SearchArea(PoiMapSource& map, PoiOvermap* overmap, PoiResultList& list, const PoiQuery& query);
    static void SearchAlongRoute(PoiMapSource& map, PoiOvermap* overmap, PoiResultList& list, const PoiQuery& query);
    static void AddElementResult(PoiMapSource& map, PoiOvermap* overmap, const PoiQuery& query, PoiResultList& list,
                                 const ElementType& type, int32_t id, float distance);
    // Appends the index entries of area to results (their names into list's pool).
    static void ReadAreaPoiIndex(const AreaPoiIndexTable& table, AreaId area, PoiResultList& list,
                                 std::vector<PoiResult>& results, const PoiQuery& query);

    // Points per route chunk for a corridor width in metres.
    static int ChunkSize(int32_t widthMetres);
    // The chunks of a route of pointCount points: first and last point, inclusive; chunks
    // share their end points and the last takes the rest.
    static std::vector<std::pair<size_t, size_t>> RouteChunks(size_t pointCount, int chunk);
};
