/*
 * Answers a POI query either by reworking the results already in the address database or by a new
 * search. Run decides which, and a new search goes by type number through the type indexes or by
 * geometry through the map elements. The geometric way settles the area filter first, then scans
 * the overmaps and the map itself through SearchArea or SearchAlongRoute, which both hand accepted
 * elements to AddElementResult. Names go into the result list's pool, so the list has to be
 * cleared before a search and not after it. Both kinds of search leave their results sorted by
 * PoiResultCompare.
 */
#include "engine/mapdb/poisearch/PoiSearch.h"

#include <algorithm>
#include <cfloat>
#include <iterator>
#include <string>
#include <unordered_set>

#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/mapdb/namematch/AddressDatabase.h"
#include "engine/mapdb/poisearch/AreaPoiIndexTable.h"
#include "engine/mapdb/poisearch/PoiMapSource.h"
#include "engine/mapdb/poisearch/PoiOvermap.h"
#include "engine/mapdb/poisearch/PoiResultCompare.h"
#include "engine/mapdb/poisearch/PoiResultList.h"
#include "engine/mapdb/poisearch/PoiTypeIndex.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/geo/GeoOffset.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/geo/PlanarGeometry.h"
#include "foundation/text/CharTables.h"

namespace {

constexpr size_t kMinReserve = 100;
constexpr size_t kMaxReserve = 5000;
// Result slots reserved per metre of the search area's diagonal: up to about 417 m the minimum of
// 100 applies, from about 20,834 m the maximum of 5000.
constexpr double kReservePerMetre = 0.24;
// The part index has to fit the four bits of kPartMask, so parts past the sixteenth are not
// stored.
constexpr int kMaxNameParts = 16;
constexpr uint32_t kExcludedElement = 0x80000000u;
// Records of this class and above pass whatever class the query asks for; those below have to
// match it and are flagged as alternates.
constexpr uint16_t kPoiClassMin = 100;

struct ChunkLimit {
    int32_t width;
    int points;
};
// Widths are inclusive upper limits and have to ascend, because ChunkSize takes the first that
// fits: 200 m gives 25 points, 201 m gives 35, and above 20000 m kWidestChunk applies.
constexpr ChunkLimit kChunkLimits[] = {{200, 25}, {2000, 35}, {5000, 80}, {20000, 100}};
constexpr int kWidestChunk = 120;

// Element kinds the POI scans take: no areas; named points or elements marked as typed;
// never the excluded ones.
bool IsPoiElement(const ElementType& t) { return t.IsTyped() && (t.flags & kExcludedElement) == 0; }

// An overmap's codes are combined with its number before the category test, so the filter and the
// stored result see the same code.
uint16_t ElementCode(const PoiOvermap* overmap, uint16_t code) {
    return overmap != nullptr ? OvermapCode(overmap->GetNumber(), code) : code;
}

std::wstring UpperCased(const std::wstring& text) {
    CharTables::Init();
    std::wstring out = text;
    for (wchar_t& c : out) {
        // The lookup covers 8-bit codes only; wider characters stay as they are.
        if (static_cast<uint32_t>(c) < 256) c = static_cast<wchar_t>(CharTables::UpperMap[static_cast<uint32_t>(c)]);
    }
    return out;
}

GeoPoint BoxCentre(const GeoRectMicro& box) { return box.Center().ToGeoPoint(); }

// Smallest distance in metres from p to the chunk's first point and to every segment.
double DistanceToChunk(GeoPoint p, const std::vector<GeoPoint>& route, size_t first, size_t last) {
    double best = GeoDistance(p.x, p.y, route[first].x, route[first].y);
    // For a chunk of one point the loop does not run and the distance to that point counts.
    for (size_t i = first; i < last; ++i) {
        const GeoPoint q = ClosestPointOnSegment(p, route[i], route[i + 1]);
        best = std::min(best, GeoDistance(p.x, p.y, q.x, q.y));
    }
    return best;
}

void AddTypeRecords(const PoiTypeIndex& index, PoiOvermap* overmap, const PoiQuery& query, PoiResultList& list) {
    const uint16_t number = static_cast<uint16_t>(query.typeNumber);
    FsrIterator it;
    if (!index.Find(number, it)) return;
    for (; it.IsValid(); it.Next()) {
        PoiTypeRecord rec;
        // Records of one type are adjacent, so the first other number ends the walk, as does a
        // record that cannot be read.
        if (!rec.Read(it.Record(), it.RecordSize()) || rec.typeNumber != number) break;
        if (!(rec.poiClass >= kPoiClassMin || query.poiClass == -1 || rec.poiClass == query.poiClass)) continue;
        const uint16_t code = ElementCode(overmap, rec.code);
        if (!query.category.Passes(code)) continue;
        PoiResult r;
        // rec.name is only a view into the record's bytes, so the result needs its own copy in the
        // pool.
        r.name = list.AddString(rec.name);
        r.id = rec.id;
        r.overmap = overmap;
        r.code = code;
        r.flags = rec.poiClass < kPoiClassMin ? PoiResult::kAlternate : 0;
        list.Results().push_back(r);
    }
}

}  // namespace

// Both shortcuts work on the present results and compare with the previous query, so the stored
// query is overwritten last. With the same category mode the match states are shifted to the new
// name; with another mode they are reset.
void PoiSearch::Run(AddressDatabase& context, const PoiQuery& query) {
    PoiResultList& list = context.GetPoiResults();
    if (SameQuery(query, list.LastQuery())) {
        if (query.category.mode == list.LastQuery().category.mode) {
            list.RefineByName(query.name);
        } else {
            list.MarkAll();
        }
        list.LastQuery() = query;
        return;
    }
    list.Clear();
    if (query.kind == PoiQuery::kByType) {
        SearchByType(context, list, query);
    } else {
        const GeoRect area = query.area.ToGeoRect();
        // The diagonal only sizes the reservation; a search with more hits lets the vector grow.
        const double span = GeoDistanceFlat(GeoPoint{area.x0, area.y0}, area.x1, area.y1);
        const double wanted = kReservePerMetre * span;
        const size_t reserve = wanted >= static_cast<double>(kMaxReserve) ? kMaxReserve
                               : wanted <= static_cast<double>(kMinReserve) ? kMinReserve
                                                                             : static_cast<size_t>(wanted);
        list.Results().reserve(reserve);
        SearchGeometric(context, list, query);
    }
    list.MarkAll();
    list.LastQuery() = query;
}

// Which fields count depends on the kind. The name is not compared, which is what lets Run refine
// the present results when only the typed text has changed.
bool PoiSearch::SameQuery(const PoiQuery& a, const PoiQuery& b) {
    if (a.kind != b.kind || a.SortsByDistance() != b.SortsByDistance() || !a.category.SameFilter(b.category)) {
        return false;
    }
    switch (a.kind) {
        case PoiQuery::kPointsInArea:
        case PoiQuery::kPointsInRadius:
        case PoiQuery::kAllInArea: return a.area == b.area;
        case PoiQuery::kInAdminArea: return a.areaId == b.areaId;
        case PoiQuery::kByPostalCode: return a.postalCode == b.postalCode;
        case PoiQuery::kByAreaAndPostalCode: return a.areaId == b.areaId && a.postalCode == b.postalCode;
        case PoiQuery::kByType: return a.typeNumber == b.typeNumber && a.poiClass == b.poiClass;
        // Kind 0, which the stored query has after a Clear, ends here too, so the first query
        // after a Clear is searched anew.
        default: return false;
    }
}

void PoiSearch::SearchByType(AddressDatabase& context, PoiResultList& list, const PoiQuery& query) {
    const PoiTypeIndex* own = context.GetPoiTypeIndex();
    // In the relevance test -1 stands for the map itself, where an overmap passes its number.
    if (own != nullptr && query.category.IsRelevantFor(-1)) AddTypeRecords(*own, nullptr, query, list);
    for (PoiOvermap* overmap : context.GetPoiOvermaps()) {
        if (overmap == nullptr || overmap->GetTypeIndex() == nullptr) continue;
        if (!query.category.IsRelevantFor(overmap->GetNumber())) continue;
        AddTypeRecords(*overmap->GetTypeIndex(), overmap, query, list);
    }
    // No result of this search has a distance or the route flag, so the order is by name, code and
    // id.
    std::sort(list.Results().begin(), list.Results().end(), PoiResultCompare);
}

// Works on a copy of the query because the area list may be replaced. The map itself is answered
// either from its area index or by a scan, the overmaps by a scan in both cases.
void PoiSearch::SearchGeometric(AddressDatabase& context, PoiResultList& list, const PoiQuery& original) {
    PoiQuery query = original;
    PoiMapSource* map = context.GetPoiMap();
    const AreaPoiIndexTable* index = context.GetAreaPoiIndex();
    const AreaId area = query.areaId;
    // The index serves only a plain area query; with a postal code the elements have to be
    // scanned, since SearchArea does that test.
    const bool indexMode = area != kNoArea && query.postalCode.empty() && index != nullptr && index->Has(area);
    const bool mapRelevant = query.category.IsRelevantFor(-1);
    std::vector<PoiResult> indexResults;
    if (area != kNoArea) {
        if (!indexMode) {
            std::vector<AreaId> related;
            if (map != nullptr) static_cast<void>(map->GetRelatedAreas(area, related));
            // The area itself is added even when no related ones were found. SearchArea looks ids
            // up by binary search, hence the sorting.
            related.push_back(area);
            std::sort(related.begin(), related.end());
            related.erase(std::unique(related.begin(), related.end()), related.end());
            query.areas = std::move(related);
        } else if (mapRelevant) {
            // The entries stay in a separate vector until the merge, but their names already go
            // into the list's pool.
            ReadAreaPoiIndex(*index, area, list, indexResults, query);
        }
    }
    // Overmap elements are filtered by geometry and category only, not by area id or postal code.
    PoiQuery forOvermaps = query;
    forOvermaps.areas.clear();
    forOvermaps.postalCode.clear();

    const bool alongRoute = !query.route.empty();
    auto scan = [&](PoiMapSource& m, PoiOvermap* o, const PoiQuery& q) {
        if (alongRoute) {
            SearchAlongRoute(m, o, list, q);
        } else {
            SearchArea(m, o, list, q);
        }
    };
    for (PoiOvermap* overmap : context.GetPoiOvermaps()) {
        if (overmap == nullptr || overmap->GetMap() == nullptr) continue;
        if (query.category.IsRelevantFor(overmap->GetNumber())) scan(*overmap->GetMap(), overmap, forOvermaps);
    }
    // In index mode the map's results come from the index, so scanning it as well could list them
    // twice.
    if (!indexMode && mapRelevant && map != nullptr) scan(*map, nullptr, query);

    std::vector<PoiResult>& results = list.Results();
    std::sort(results.begin(), results.end(), PoiResultCompare);
    if (indexResults.empty()) return;
    std::sort(indexResults.begin(), indexResults.end(), PoiResultCompare);
    std::vector<PoiResult> merged;
    merged.reserve(results.size() + indexResults.size());
    // std::merge needs both inputs sorted by this same comparison; where two hits tie, the scanned
    // one comes first.
    std::merge(results.begin(), results.end(), indexResults.begin(), indexResults.end(), std::back_inserter(merged),
               PoiResultCompare);
    results = std::move(merged);
}

void PoiSearch::SearchArea(PoiMapSource& map, PoiOvermap* overmap, PoiResultList& list, const PoiQuery& query) {
    const std::wstring postalCode = UpperCased(query.postalCode);
    bool anyAccepted = false;
    AreaId lastAccepted = kNoArea;
    map.QueryElements(query.area, [&](const PoiElement& e) {
        const ElementType& t = e.type;
        if (!IsPoiElement(t)) return;
        if (!query.category.Passes(ElementCode(overmap, t.typeCode))) return;
        double distance = 0.0;
        if (query.kind == PoiQuery::kPointsInRadius) {
            if (!t.IsPoint()) return;
            // The distance is taken to the centre of the element's box, and a point exactly on the
            // radius still counts.
            const GeoPoint c = BoxCentre(e.box);
            distance = GeoDistance(query.centre.x, query.centre.y, c.x, c.y);
            if (distance > query.radius) return;
        } else if (query.kind == PoiQuery::kPointsInArea && !t.IsPoint()) {
            return;
        }
        if (!query.areas.empty()) {
            const AreaId areaOf = map.GetElementAreaId(e.id, t);
            // Neighbouring elements often share an area, so the last accepted id skips the search.
            // anyAccepted is needed because lastAccepted starts as kNoArea, and without it an
            // element with that id would pass unchecked.
            if (!(anyAccepted && areaOf == lastAccepted)) {
                if (!std::binary_search(query.areas.begin(), query.areas.end(), areaOf)) return;
                anyAccepted = true;
                lastAccepted = areaOf;
            }
        }
        if (!postalCode.empty()) {
            std::wstring own;
            // An element without a postal code is dropped. Only the query's code was raised to
            // capitals, so the element's code has to match that spelling exactly.
            if (!map.GetElementPostalCode(e.id, t, own) || own != postalCode) return;
        }
        AddElementResult(map, overmap, query, list, t, e.id, static_cast<float>(distance));
    });
}

int PoiSearch::ChunkSize(int32_t widthMetres) {
    for (const ChunkLimit& limit : kChunkLimits) {
        if (widthMetres <= limit.width) return limit.points;
    }
    return kWidestChunk;
}

// A chunk is split off only while more than two steps of points remain. 100 points in steps of 25
// give 0-25, 25-50 and 50-99; a single point gives 0-0 and an empty route gives nothing. A step of
// zero or less counts as 1, otherwise the loop would not advance.
std::vector<std::pair<size_t, size_t>> PoiSearch::RouteChunks(size_t pointCount, int chunk) {
    std::vector<std::pair<size_t, size_t>> out;
    const size_t step = chunk > 0 ? static_cast<size_t>(chunk) : 1;
    size_t d = 0;
    while (d < pointCount) {
        if (d + 2 * step < pointCount) {
            out.emplace_back(d, d + step);
            d += step;
        } else {
            out.emplace_back(d, pointCount - 1);
            d = pointCount;
        }
    }
    return out;
}

void PoiSearch::SearchAlongRoute(PoiMapSource& map, PoiOvermap* overmap, PoiResultList& list,
                                 const PoiQuery& query) {
    const std::vector<GeoPoint>& route = query.route;
    const int32_t width = query.corridorWidth;
    const auto chunks = RouteChunks(route.size(), ChunkSize(width));
    // Neighbouring chunks can both find an element, so ids already taken are remembered across the
    // chunks. The set belongs to one call, which keeps equal ids of different maps apart.
    std::unordered_set<int32_t> taken;
    for (size_t c = 0; c < chunks.size(); ++c) {
        const size_t first = chunks[c].first;
        const size_t last = chunks[c].second;
        // Maxima start at 0, as the device's scan did.
        GeoRect box{FLT_MAX, FLT_MAX, 0.0f, 0.0f};
        for (size_t i = first; i <= last; ++i) box.Extend(route[i]);
        GeoRect queryBox;
        GeoOffsetPoint(box.x0, box.y0, c == 0 ? -width : 0, -width, queryBox.x0, queryBox.y0);
        GeoOffsetPoint(box.x1, box.y1, c + 1 == chunks.size() ? width : 0, width, queryBox.x1, queryBox.y1);
        map.QueryElements(queryBox.ToMicroDegrees(), [&](const PoiElement& e) {
            if (!IsPoiElement(e.type)) return;
            if (!query.category.Passes(ElementCode(overmap, e.type.typeCode))) return;
            const double distance = DistanceToChunk(BoxCentre(e.box), route, first, last);
            // The width test has to come before the insert: an element too far from this chunk
            // must stay available to a later one. An element keeps the distance to the first chunk
            // that takes it.
            if (distance > width || !taken.insert(e.id).second) return;
            AddElementResult(map, overmap, query, list, e.type, e.id, static_cast<float>(distance));
        });
    }
}

// Turns one element into results. An overmap's name is stored whole as a single result; a name of
// the map itself is split at its marker characters into one result per part, all with the same id
// and code.
void PoiSearch::AddElementResult(PoiMapSource& map, PoiOvermap* overmap, const PoiQuery& query, PoiResultList& list,
                                 const ElementType& type, int32_t id, float distance) {
    PoiResult base;
    base.id = static_cast<uint32_t>(id);
    base.overmap = overmap;
    base.code = ElementCode(overmap, type.typeCode);
    // Without distances the results sort by name.
    base.distance = query.SortsByDistance() ? distance : -1.0f;
    // Reused between calls: a scan adds thousands of names.
    thread_local std::wstring name;
    // Without a name an overmap element still gives a result with an empty text, while an element
    // of the map itself gives none.
    if (!map.GetNameWithAlternates(type.nameRef, name)) name.clear();
    if (overmap != nullptr) {
        base.name = list.AddString(name.data(), name.size());
        list.Results().push_back(base);
        return;
    }
    const wchar_t route = NameMarkers::RouteName();
    const wchar_t alternate = NameMarkers::AlternateName();
    const wchar_t baseMark = NameMarkers::BaseName();
    auto isSeparator = [&](wchar_t c) { return c == route || c == alternate || c == baseMark; };
    const size_t n = name.size();
    size_t pos = 0;
    uint16_t flags = 0;
    // A marker at the very start describes the first part. A single base mark here already sets
    // both base bits, unlike one between parts.
    if (n > 0 && isSeparator(name[0])) {
        flags = name[0] == route ? PoiResult::kRouteNumber
                : name[0] == alternate ? PoiResult::kAlternate
                                       : PoiResult::kBaseTwice;
        pos = 1;
        if (pos < n && name[pos] == baseMark) {
            ++pos;
            flags |= PoiResult::kBaseTwice;
        }
    }
    for (int part = 0; part < kMaxNameParts; ++part) {
        size_t end = pos;
        while (end < n && !isSeparator(name[end])) ++end;
        // An empty part gives no result but still uses up its index.
        if (end > pos) {
            PoiResult r = base;
            r.name = list.AddString(name.data() + pos, end - pos);
            r.flags = static_cast<uint16_t>(flags | part);
            list.Results().push_back(r);
        }
        // Base marks hold for one part only, whereas the route or alternate flag lasts until the
        // other of the two replaces it. With a for the alternate and b for the base marker,
        // "XaYbZbbW" gives X 0x00, Y 0x41, Z 0x62 and W 0x73, the low digit being the part index.
        flags &= static_cast<uint16_t>(~PoiResult::kBaseMarks);
        if (end >= n) break;
        const wchar_t separator = name[end];
        pos = end + 1;
        if (separator == route) {
            flags = static_cast<uint16_t>((flags & ~0xC0u) | PoiResult::kRouteNumber);
        } else if (separator == alternate) {
            flags = static_cast<uint16_t>((flags & ~0xF0u) | PoiResult::kAlternate);
        } else {
            flags |= PoiResult::kBaseOnce;
            if (pos < n && name[pos] == baseMark) {
                ++pos;
                flags |= PoiResult::kBaseTwice;
            }
        }
    }
}
