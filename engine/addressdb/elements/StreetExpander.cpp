/*
 * Grows a street outward from one element: Expand settles which of the element's names is meant,
 * and FloodFill then takes elements from a queue, looks for neighbours around each one's box and
 * queues those that pass. The tests run from cheap to dear: road class and type code, then the
 * name, then area and postal code. Answers about names and areas are remembered for one search,
 * while the related-area list is loaded once and stays with the expander. Area questions go to the
 * caller's source or, without one, to a source the expander owns.
 */
#include "engine/addressdb/elements/StreetExpander.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/addressdb/elements/ElementNameMatch.h"
#include "engine/addressdb/elements/NeighbourPageCache.h"
#include "engine/addressdb/streets/MapDatabaseAreaSource.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/elements/ElementShape.h"
#include "engine/mapdb/overlay/IMapShape.h"

namespace {

// The areas of both levels go into one list, so sharing an area at either level is enough.
constexpr int kNeighbourhoodLevels[] = {2, 20};

// Walks both lists in step, so both must be ascending. For {3, 8} and {5, 8} it passes 3, then 5,
// and meets at 8. An empty list shares nothing.
bool SharesArea(const std::vector<int32_t>& sortedA, const std::vector<int32_t>& sortedB) {
    auto a = sortedA.begin();
    auto b = sortedB.begin();
    while (a != sortedA.end() && b != sortedB.end()) {
        if (*a == *b) return true;
        if (*a < *b) {
            ++a;
        } else {
            ++b;
        }
    }
    return false;
}

// Computed in 64 bits and clamped: a west edge 400 above the smallest int32 value, moved by 1000,
// stops at that value instead of wrapping round to the far east.
GeoRectMicro Widened(const GeoRectMicro& box, int32_t margin) {
    const auto widen = [](int32_t v, int64_t d) {
        const int64_t w = static_cast<int64_t>(v) + d;
        return static_cast<int32_t>(std::clamp<int64_t>(w, INT32_MIN, INT32_MAX));
    };
    return {widen(box.x0, -margin), widen(box.y0, -margin), widen(box.x1, margin), widen(box.y1, margin)};
}

}  // namespace

StreetExpander::StreetExpander(MapDatabase& database, std::set<int32_t>* visited, int32_t area,
                               IStreetAreaSource* areas)
    : database_(database), visited_(visited), area_(area), areas_(areas) {
    // areas_ is a plain pointer in both cases; a source given by the caller must outlive the
    // expander.
    if (areas_ == nullptr) {
        ownAreas_ = std::make_unique<MapDatabaseAreaSource>(database);
        areas_ = ownAreas_.get();
    }
}

// Defined here because the header only declares MapDatabaseAreaSource, and deleting ownAreas_
// needs the full type.
StreetExpander::~StreetExpander() = default;

bool StreetExpander::Expand(int32_t elementId, const wchar_t* text, size_t length, std::vector<int32_t>& out,
                            uint32_t mode) {
    if (text == nullptr || length == 0 || text[0] == L'\0') return false;
    // From here on a failure leaves out empty, not with the ids of an earlier street.
    out.clear();
    const IMapShapePtr shape = database_.GetShape(elementId);
    if (shape == nullptr || shape->GetId() == -1) return false;
    const ElementType type = ElementType::FromBytes(shape->GetAttributes());
    const int nameIndex = MatchNameWord(database_, type, text, length);
    if (nameIndex < 0) return false;
    // Only shape class 1 is searched around. An element of another class is a street of its own,
    // and visited_ is not told of it.
    if (type.GetShapeClass() == 1) {
        std::set<int32_t> street;
        FloodFill(elementId, nameIndex, *shape, mode, text, length, street);
        out.assign(street.begin(), street.end());
    } else {
        out.assign(1, elementId);
    }
    return true;
}

std::vector<int32_t> StreetExpander::Neighbourhood(int32_t area) {
    std::vector<int32_t> ids;
    for (const int level : kNeighbourhoodLevels) {
        for (const int32_t id : areas_->GetAreasOfType(area, level)) {
            if (id != -1) ids.push_back(id);
        }
    }
    // SharesArea needs the order; an area reported at both levels is kept once.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

void StreetExpander::LoadAreaList() {
    if (areaListLoaded_) return;
    areaList_.clear();
    static_cast<void>(areas_->GetRelatedAreas(area_, areaList_));
    // The result of the lookup is not checked, but area_ itself is added in any case, so elements
    // lying directly in it pass. The sort must come after this, as FloodFill searches the list by
    // halving.
    areaList_.push_back(area_);
    std::sort(areaList_.begin(), areaList_.end());
    areaListLoaded_ = true;
}

// Breadth-first search in which the start element enters without being tested. Every later test
// compares with the start, not with the element a candidate was reached from, so the order of
// visits does not change the result.
void StreetExpander::FloodFill(int32_t startId, int nameIndex, const IMapShape& startShape, uint32_t mode,
                               const wchar_t* text, size_t length, std::set<int32_t>& set) {
    const ElementType startType = ElementType::FromBytes(startShape.GetAttributes());
    const uint32_t roadClass = startType.reserved;
    std::wstring startPostal;
    static_cast<void>(areas_->GetElementPostalCode(startId, startPostal));

    const bool restricted = mode != kNameOnly;
    // An area given to the constructor takes the place of the start's own neighbourhood. The mode
    // then only decides whether the postal code must match too.
    const bool useAreaList = restricted && area_ != -1;
    bool demandPostal = false;
    std::vector<int32_t> startNeighbourhood;
    if (useAreaList) {
        demandPostal = mode == kAreaAndPostalCode;
        LoadAreaList();
    } else if (restricted) {
        startNeighbourhood = Neighbourhood(areas_->GetElementAreaId(startId));
    }

    const auto accepts = [&](int32_t candidate) {
        if (!restricted) return true;
        std::wstring postal;
        if (useAreaList) {
            if (!std::binary_search(areaList_.begin(), areaList_.end(), areas_->GetElementAreaId(candidate))) {
                return false;
            }
            return !demandPostal || (areas_->GetElementPostalCode(candidate, postal) && postal == startPostal);
        }
        static_cast<void>(areas_->GetElementPostalCode(candidate, postal));
        const bool samePostal = postal == startPostal;
        // In this mode the postal code alone decides, which spares the area lookups below.
        if (mode == kSamePostalCode && samePostal) return true;
        if (mode == kSamePostalCode) return false;
        if (!SharesArea(Neighbourhood(areas_->GetElementAreaId(candidate)), startNeighbourhood)) return false;
        return mode != kAreaAndPostalCode || samePostal;
    };

    // Neighbours mostly share a few name records: each is read and matched once per search.
    // Neighbouring elements of a leaf share a few names: the last answers are kept at hand in
    // front of the map.
    std::unordered_map<int32_t, int> indexByName;
    constexpr size_t kRecent = 4;
    std::pair<int32_t, int> recent[kRecent];
    size_t recentCount = 0;
    size_t recentNext = 0;
    const auto nameIndexOf = [&](const ElementType& type) {
        for (size_t i = 0; i < recentCount; ++i) {
            if (recent[i].first == type.nameRef) return recent[i].second;
        }
        // A name that does not match is remembered as well, with its negative index, so its record
        // is not read again.
        const auto known = indexByName.find(type.nameRef);
        const int index = known != indexByName.end() ? known->second : MatchNameWord(database_, type, text, length);
        if (known == indexByName.end()) indexByName.emplace(type.nameRef, index);
        // The four slots are filled in turn: after four names recentNext is back at 0, and the
        // fifth replaces the oldest.
        recent[recentNext] = {type.nameRef, index};
        recentNext = (recentNext + 1) % kRecent;
        recentCount = std::min(recentCount + 1, kRecent);
        return index;
    };
    // Each leaf page met is read once: its roads of the class that carry the name, with their
    // boxes. The neighbours of every element taken are then sought among those.
    NeighbourPageCache pages(database_.GetElementStore(), [&](const ElementType& record) {
        // The class is tested before the name, so name records of other roads are not read. A -1
        // drops the element from its leaf for the whole search, which holds because the test
        // depends only on the start.
        if (record.reserved != roadClass || record.typeCode > kMaxRoadTypeCode) return -1;
        return nameIndexOf(record);
    });
    // A candidate rejected once is rejected from every element it touches.
    std::unordered_map<int32_t, bool> accepted;
    const auto acceptsOnce = [&](int32_t candidate) {
        if (!restricted) return true;
        const auto known = accepted.find(candidate);
        if (known != accepted.end()) return known->second;
        const bool result = accepts(candidate);
        accepted.emplace(candidate, result);
        return result;
    };

    std::vector<uint32_t> leaves;
    std::deque<QueueEntry> queue;
    queue.push_back({startId, nameIndex, *startShape.GetBoundingBox()});
    while (!queue.empty()) {
        const QueueEntry entry = queue.front();
        queue.pop_front();
        // An element enqueued twice was searched around when it was first taken.
        if (!set.insert(entry.id).second) continue;
        if (visited_ != nullptr) visited_->insert(entry.id);
        // Only one of the two boxes is widened, so elements join when the gap between their boxes
        // is at most 1000 on each axis. A box from 5000 to 7000 is searched from 4000 to 8000.
        const GeoRectMicro around = Widened(entry.box, kNeighbourMargin);
        pages.LeavesMeeting(around, leaves);
        for (const uint32_t leaf : leaves) {
            pages.ForEachMeeting(leaf, around, [&](NeighbourPageCache::Candidate& candidate) {
                // Marked: already in the queue (each element is queued once).
                if (candidate.marked || set.count(candidate.id) != 0 || !acceptsOnce(candidate.id)) return;
                // The mark belongs to this leaf's copy of the element. Should another leaf hold
                // the same id, the insert into set above catches the second entry.
                candidate.marked = true;
                queue.push_back({candidate.id, candidate.value, candidate.box});
            });
        }
    }
}
