/*
 * Collects the named candidates of a street query and sorts them for the cursors. Run goes through
 * the search cache and gives it Collect as the filler. Collect either reads the global POI records
 * or sends one ElementScan over the main map and then, if enabled, over each overmap that has a
 * database. The scan narrows elements step by step, by type, code, rectangle and scope, and adds
 * one entry per name. The final sort brings equal names together.
 */
#include "engine/addressdb/streetsearch/StreetCandidateLookup.h"

#include <algorithm>
#include <list>
#include <string>

#include "engine/addressdb/database/AddressDatabaseImpl.h"
#include "engine/addressdb/database/StreetSearchCache.h"
#include "engine/addressdb/overmap/OvermapDrawer.h"
#include "engine/addressdb/overmap/OvermapEntry.h"
#include "engine/addressdb/overmap/OvermapIds.h"
#include "engine/addressdb/places/PlaceIndex.h"
#include "engine/addressdb/streetquery/StreetQueryContext.h"
#include "engine/addressdb/streetsearch/StreetCandidateNames.h"
#include "engine/mapdb/database/ElementCursor.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/elements/ElementShape.h"
#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/mapdb/namematch/NameCollation.h"
#include "engine/mapdb/names/NameFile.h"
#include "engine/mapdb/names/NamePart.h"
#include "engine/mapdb/poisearch/PoiTypeIndex.h"
#include "platform/ByteReader.h"

namespace {

// Representative elements of a street carry this attribute flag.
constexpr uint32_t kStreetCandidateLookupRepresentativeFlag = 0x4000;
// Name index 15 stands for "no particular name" in a street id.
constexpr size_t kMaxNameIndex = 14;

// Any of the three markers ends a road number, not just the route marker.
bool IsMarkerChar(wchar_t c) {
    return c == NameMarkers::RouteName() || c == NameMarkers::AlternateName() || c == NameMarkers::BaseName();
}

// The road numbers of a name record: the parts after its route marker.
std::vector<std::wstring> RouteNames(NameFile& names, int32_t ref) {
    std::vector<std::wstring> out;
    std::wstring text;
    if (!names.GetRouteName(ref, text)) return out;
    size_t start = 0;
    // With | for a marker, "|12|A4" gives an empty piece at 0, "12" from 1 to 3 and "A4" from 4 to
    // 6; start then becomes 7 and the loop ends. Empty pieces between adjacent markers are
    // dropped.
    while (start <= text.size()) {
        size_t end = start;
        while (end < text.size() && !IsMarkerChar(text[end])) ++end;
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::vector<GeoPoint> ShapePoints(const ElementShape& shape) {
    std::vector<GeoPoint> points;
    points.reserve(shape.GetPointCount());
    for (uint32_t i = 0; i < shape.GetPointCount(); ++i) points.push_back(shape.GetPoints()[i].ToGeoPoint());
    return points;
}

// Keeps references to the query and the output list, so both must outlive the scan. One instance
// serves the main map and the overmaps and appends to the same list.
class ElementScan {
public:
    ElementScan(const StreetQuery& query, std::vector<StreetCandidate>& out) : query_(query), out_(out) {
        if (query.kind == StreetQuery::kArea) areas_.push_back(query.subArea);
    }

    void Run(MapDatabase& database, OvermapEntry* overmap) {
        ElementStore& store = database.GetElementStore();
        if (!store.IsOpen()) return;
        // Related areas are fetched for the main map only, since overmap elements are not compared
        // by area. The size test skips the lookup once the list has grown.
        if (!overmap && query_.kind == StreetQuery::kArea && areas_.size() == 1) {
            static_cast<void>(database.GetRelatedAreas(query_.subArea, areas_));
        }
        const std::unique_ptr<ElementResultSet> set = store.QueryRect(query_.rect);
        if (!set) return;
        for (int i = 0; i < set->GetCount(); ++i) {
            const uint8_t* record = set->GetElementType(i);
            if (record == nullptr) continue;
            const ElementType type = ElementType::FromBytes(record);
            // Element types outside 1000 to 1999 and elements without a name record (-1) cannot
            // become candidates.
            if (type.typeCode < StreetCandidate::kFirstStreetCode || type.typeCode >= StreetCandidate::kEndStreetCode ||
                type.nameRef == -1) {
                continue;
            }
            const uint16_t code = overmap != nullptr
                                      ? static_cast<uint16_t>(overmap::TagCode(type.typeCode, overmap->GetIndex()))
                                      : type.typeCode;
            // Either the plain or the tagged code may match, so listing a plain code admits that
            // type from the overmaps as well. An empty list admits every street type.
            if (!query_.settings.codes.empty() && query_.settings.codes.count(type.typeCode) == 0 &&
                query_.settings.codes.count(code) == 0) {
                continue;
            }
            const ElementShape* shape = set->GetElement(i);
            // This rectangle test comes before InScope, which may have to measure distances over
            // all the shape's points or read area and postal data.
            if (shape == nullptr || !ElementCursor::Meets(shape->GetRect(), query_.rect)) continue;
            const int32_t id = set->GetElementId(i);
            if (!InScope(database, overmap != nullptr, id, type, *shape)) continue;
            AddNames(database, overmap, id, type, code);
        }
    }

private:
    // Decides whether an element already known to touch the query's rectangle also belongs to the
    // query's exact scope.
    bool InScope(MapDatabase& database, bool overmap, int32_t id, const ElementType& type, const ElementShape& shape) {
        switch (query_.kind) {
            case StreetQuery::kAround:
                // The distance runs from the centre to the element's line, not just to its points,
                // and an element exactly at the radius still counts.
                return StreetQueryContext::DistanceToPolyline(query_.centre, ShapePoints(shape)) <= query_.radius;
            case StreetQuery::kCorridor:
                // One shape point within the corridor's width of the query's line is enough.
                for (const GeoPoint& p : ShapePoints(shape)) {
                    if (StreetQueryContext::DistanceToPolyline(p, query_.polyline) <= query_.corridorWidth) return true;
                }
                return false;
            case StreetQuery::kArea:
                // Overmaps have areas of their own: their elements count by the rectangle.
                return overmap || std::find(areas_.begin(), areas_.end(), database.GetElementAreaId(id, type)) !=
                                      areas_.end();
            case StreetQuery::kPostalArea:
            case StreetQuery::kPostalSubArea: {
                if (overmap) return true;
                std::wstring postalCode;
                // A postal code that cannot be read counts as no match instead of ending the test,
                // so the sub-area check below still gets its turn.
                if (database.GetElementPostalCode(id, type, postalCode) && postalCode == query_.postalCode) return true;
                // For the sub-area kind, the postal code and the area are alternatives: an element
                // in the sub-area passes even with another code.
                return query_.kind == StreetQuery::kPostalSubArea &&
                       database.GetElementAreaId(id, type) == query_.subArea;
            }
            default:
                // For the remaining kinds the rectangle has already decided.
                return true;
        }
    }

    // Adds one entry for each non-empty name part, all sharing the element's id and code.
    void AddNames(MapDatabase& database, OvermapEntry* overmap, int32_t id, const ElementType& type, uint16_t code) {
        NameFile& names = database.GetNames();
        std::list<NamePart> parts;
        if (!names.GetNameParts(type.nameRef, parts, true, false)) return;
        const std::vector<std::wstring> routes = RouteNames(names, type.nameRef);
        // The marks depend on the element, so every name of a representative element gets both.
        const uint16_t representative = (type.flags & kStreetCandidateLookupRepresentativeFlag) != 0
                                            ? StreetCandidate::kRepresentative | StreetCandidate::kRepresentativeName
                                            : 0;
        size_t index = 0;
        for (const NamePart& part : parts) {
            // The index must fit the low four bits of the flags with 15 kept free, so parts 0 to
            // 14 are used and later ones dropped.
            if (index > kMaxNameIndex) break;
            if (!part.text.empty()) {
                // The third name (index 2) of a representative element gets 0x02 | 0x30 = 0x32,
                // and 0x72 if it is also a route name.
                uint16_t marks = static_cast<uint16_t>(index) | representative;
                if (std::find(routes.begin(), routes.end(), part.text) != routes.end()) {
                    marks |= StreetCandidate::kRouteName;
                }
                out_.emplace_back(NarrowCandidateName(part.text), id, overmap, code, marks);
            }
            // Empty parts count too, so the index stays the part's position in the name record:
            // "A", "", "B" gives 0 and 2.
            ++index;
        }
    }

    const StreetQuery& query_;
    std::vector<StreetCandidate>& out_;
    std::vector<AreaId> areas_;
};

// Calls take(member code) for the global POI records of the group, or for every record for
// group 0, until take returns false. The file is keyed by group, so a group's records are
// looked up rather than searched for: this runs on every keystroke of a POI search.
template <class Take>
void VisitGlobalPoiMembers(const FsrFile& file, uint16_t group, Take take) {
    if (!file.IsOpen()) return;
    auto visit = [&](const uint8_t* record, uint32_t size) {
        ByteReader r(record, size);
        uint16_t recordGroup = 0;
        uint16_t member = 0;
        // A record too short for both codes is skipped; returning true keeps the visit going.
        if (!r.ReadU16LE(recordGroup) || !r.ReadU16LE(member)) return true;
        if (group != 0 && recordGroup != group) return true;
        return take(member);
    };
    // Group 0 means every group, which no single key can find, so the whole file is walked.
    if (group == 0) {
        for (FsrIterator it = file.GetRecordAt(0); it.IsValid(); it.Next()) {
            if (!visit(it.Record(), it.RecordSize())) return;
        }
        return;
    }
    for (FsrCursor it = file.FindByCode(group, false); it.IsValid(); it.Next()) {
        if (!visit(it.Record(), it.RecordSize())) return;
    }
}

void CollectGlobalPois(const FsrFile& file, const StreetQuery& query, std::vector<StreetCandidate>& out) {
    const std::set<uint16_t> members = StreetCandidateLookup::GlobalPoiCodes(file, query.poiCode);
    // Without member codes no record can match, so the pass over the whole file is spared.
    if (members.empty()) return;
    for (FsrIterator it = file.GetRecordAt(0); it.IsValid(); it.Next()) {
        PoiTypeRecord record;
        if (!record.Read(it.Record(), it.RecordSize()) || members.count(record.code) == 0) continue;
        if (query.poiValue != -1 && static_cast<int32_t>(record.poiClass) != query.poiValue) continue;
        if (!query.settings.codes.empty() && query.settings.codes.count(record.code) == 0) continue;
        // POI entries belong to no overmap and start with no marks, which also makes their name
        // index 0.
        out.emplace_back(std::string(record.name), static_cast<int32_t>(record.id), nullptr, record.code, 0);
    }
}

// Sorts positions instead of entries, so each name is widened once and not at every comparison.
// Entries B/4, A/9, A/3 (name/id) give the order 2, 1, 0.
void SortByName(std::vector<StreetCandidate>& entries) {
    std::vector<std::wstring> wide;
    wide.reserve(entries.size());
    for (const StreetCandidate& e : entries) wide.push_back(WidenCandidateName(e.Name()));
    std::vector<size_t> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // An id may recur with the same name, for instance in an overmap. The stable sort then keeps
    // collection order, main map first.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const int c = CompareNames(wide[a].c_str(), wide[b].c_str());
        if (c != 0) return c < 0;
        return entries[a].id < entries[b].id;
    });
    std::vector<StreetCandidate> sorted;
    sorted.reserve(entries.size());
    for (const size_t i : order) sorted.push_back(entries[i]);
    entries.swap(sorted);
}

}  // namespace

StreetCandidateSetPtr StreetCandidateLookup::Run(AddressDatabaseImpl& database, const StreetQuery& query) {
    return database.GetSearchCache().Acquire(query, [&database](const StreetQuery& q, std::vector<StreetCandidate>& out) {
        Collect(database, q, out);
    });
}

void StreetCandidateLookup::Collect(AddressDatabaseImpl& database, const StreetQuery& query,
                                    std::vector<StreetCandidate>& out) {
    out.clear();
    if (query.kind == StreetQuery::kGlobalPois) {
        CollectGlobalPois(database.GetPlaceIndex().GetGlobalPois().File(), query, out);
    } else if (query.kind != StreetQuery::kNone) {
        ElementScan scan(query, out);
        scan.Run(database.GetMapDatabase(), nullptr);
        OvermapDrawer* drawer = database.GetOvermapDrawer();
        // Without a drawer, or with flagB at 0, the candidates come from the main map alone.
        if (query.settings.flagB != 0 && drawer != nullptr) {
            for (const auto& entry : drawer->GetRegistry().Entries()) {
                MapDatabase* overmapDatabase = entry->GetDatabase();
                if (overmapDatabase != nullptr) scan.Run(*overmapDatabase, entry.get());
            }
        }
    }
    // SameNameRunEnd looks only at neighbouring entries, so it relies on equal names being
    // adjacent.
    SortByName(out);
}

std::set<uint16_t> StreetCandidateLookup::GlobalPoiCodes(const FsrFile& file, uint16_t group) {
    std::set<uint16_t> codes;
    VisitGlobalPoiMembers(file, group, [&codes](uint16_t member) {
        codes.insert(member);
        // Returning true asks for the next record; the set absorbs repeated codes.
        return true;
    });
    return codes;
}

bool StreetCandidateLookup::HasGlobalPoiCodes(const FsrFile& file, uint16_t group) {
    bool found = false;
    VisitGlobalPoiMembers(file, group, [&found](uint16_t) {
        found = true;
        return false;
    });
    return found;
}
