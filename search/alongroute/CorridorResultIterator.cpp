/*
 * Turns a route iterator into batches of POI results. Start sets up one quota per category and
 * calls FetchMore, which repeats one cycle until a chunk yields results: choose the corridor
 * width, collect route items, query the map, order the hits and distribute them. Next calls
 * FetchMore again once results_ is used up, so route_, runningDistance_, seen_ and quotas_ carry
 * the run from chunk to chunk. Cancel touches just cancelled_ and walkIdle_, the two members
 * through which it meets a walk on another thread.
 */
#include "search/alongroute/CorridorResultIterator.h"

#include <algorithm>
#include <utility>

#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/nearby/GeoResult.h"
#include "foundation/geo/GeoDistance.h"
#include "search/alongroute/AlongRouteCoreLink.h"
#include "search/resolvers/PoiResolvers.h"
#include "search/results/GeoPoiResult.h"

namespace {

// Marks the walk busy while the route or the map is read for route items.
class WalkBusy {
public:
    explicit WalkBusy(platform::Event& idle) : idle_(idle) { idle_.Reset(); }
    // Signals on every way out of the scope, early returns included; otherwise Cancel would sit
    // out its full wait.
    ~WalkBusy() { idle_.Set(); }
    WalkBusy(const WalkBusy&) = delete;
    WalkBusy& operator=(const WalkBusy&) = delete;

private:
    platform::Event& idle_;
};

}  // namespace

CorridorResultIterator::CorridorResultIterator(int32_t wideWidth, int32_t normalWidth,
                                               std::vector<quor::IntfPtr<ISearchResult>> categories, int32_t quota)
    : wideWidth_(wideWidth), normalWidth_(normalWidth), quota_(quota), categories_(std::move(categories)) {}

CorridorResultIterator::CorridorResultIterator(const CorridorResultIterator& other)
    : wideWidth_(other.wideWidth_),
      normalWidth_(other.normalWidth_),
      quota_(other.quota_),
      categories_(other.categories_) {}

CorridorResultIterator::~CorridorResultIterator() = default;

bool CorridorResultIterator::Start(quor::IntfPtr<IRariDidCoreLink> link, RouteIteratorPtr route, int32_t startOffset) {
    // Must come first: it zeroes runningDistance_ and empties quotas_, both of which are filled
    // below.
    Reset();
    link_ = std::move(link);
    auto* coreLink = dynamic_cast<AlongRouteCoreLink*>(link_.Get());
    if (coreLink == nullptr) return false;
    map_ = coreLink->GetCorridorMap();
    if (!map_) return false;
    runningDistance_ = startOffset;
    route_ = std::move(route);
    for (const auto& category : categories_) {
        quotas_.push_back(std::make_unique<CategoryQuota>(link_, category, quota_));
    }
    // With a quota of 5 and three categories this reserves 15 entries; a negative quota counts as
    // 0 here, as the cast to size_t would make it huge.
    results_.reserve(static_cast<size_t>(std::max(quota_, 0)) * categories_.size());
    return FetchMore();
}

void CorridorResultIterator::Reset() {
    quotas_.clear();
    seen_.clear();
    route_ = nullptr;
    runningDistance_ = 0;
    results_.clear();
    current_ = 0;
    cancelled_ = false;
}

void CorridorResultIterator::Cancel() {
    cancelled_ = true;
    (void)platform::WaitForSingleObject(&walkIdle_, kCancelWaitMs);
    walkIdle_.Set();
}

GeoResultPtr CorridorResultIterator::Current() const { return IsValid() ? results_[current_] : GeoResultPtr(); }

bool CorridorResultIterator::Next() {
    // An ended run stays ended: current_ is not moved past the end again, and nothing is fetched.
    if (!IsValid()) return false;
    ++current_;
    if (IsValid()) return true;
    return FetchMore() && IsValid();
}

bool CorridorResultIterator::FetchMore() {
    if (!route_ || !route_->IsValid() || !map_) return false;
    IntKeyMap types;
    // Built once per call: a category leaves quotas_ only after one of its results was stored, and
    // a stored result ends the loop below, so the types stay right for every chunk read here.
    for (const auto& quota : quotas_) quota->AddTypes(types);
    if (types.empty()) return false;

    results_.clear();
    current_ = 0;
    while (results_.empty() && !quotas_.empty()) {
        polylines_.clear();
        offsets_.clear();
        hits_.clear();
        const bool wide = IsWideRoad();
        const int32_t width = wide ? wideWidth_ : normalWidth_;
        // No route items left, or the walk was cancelled. results_ is still empty at this point,
        // so false means the end of the run.
        if (!CollectChunk(static_cast<double>(kChunkWidths) * width)) return false;
        // A failed query is a chunk without POIs: the walk goes on.
        if (!map_->FindPoisInCorridor(polylines_, width, ICorridorMap::kBothSides, types, hits_)) hits_.clear();

        CorridorCandidateSet candidates;
        for (const CorridorHit& hit : hits_) {
            std::optional<CorridorCandidate> candidate = CorridorCandidate::Make(hit, *map_, seen_, offsets_);
            if (!candidate) continue;
            if (wide) {
                InsertWithSideCheck(candidates, std::move(*candidate));
            } else {
                candidates.insert(std::move(*candidate));
            }
        }
        GeoPoiResolver resolver(link_);
        for (const CorridorCandidate& candidate : candidates) {
            if (!DistributeCandidate(candidate, resolver)) break;
        }
    }
    current_ = 0;
    return !results_.empty();
}

// Judges the road by the route's current item, which is the first of the coming chunk; the whole
// chunk is then searched with that width, even if the road class changes within it. Without a
// route or element the road counts as normal.
bool CorridorResultIterator::IsWideRoad() {
    IMapElementPtr element;
    {
        WalkBusy busy(walkIdle_);
        if (route_ && route_->IsValid()) element = map_->GetElement(route_->Current()->linkId);
    }
    if (!element) return false;
    const int32_t roadClass = element->GetTypeCode();
    return roadClass == kMotorwayClass || roadClass == kTrunkClass;
}

// Advances route_ until the diagonal of the bounding box around the collected items reaches
// chunkLength. With a width of 500 the limit is 4 * 500 = 2000; the item that crosses it is still
// taken whole. A winding road can therefore put far more than 2000 metres of route into one chunk.
bool CorridorResultIterator::CollectChunk(double chunkLength) {
    WalkBusy busy(walkIdle_);
    float minX = 3.4028235e38f;
    float minY = 3.4028235e38f;
    float maxX = -180.0f;
    float maxY = -180.0f;
    double span = 0.0;
    bool collected = false;
    while (route_ && route_->IsValid() && span < chunkLength) {
        if (cancelled_) {
            // Dropping the route makes the next FetchMore fail at once. Items collected before the
            // cancel still count as a chunk and are searched.
            route_ = nullptr;
            break;
        }
        const RouteElement* item = route_->Current();
        for (const GeoPoint& point : item->polyline) {
            minX = std::min(minX, point.x);
            minY = std::min(minY, point.y);
            maxX = std::max(maxX, point.x);
            maxY = std::max(maxY, point.y);
        }
        polylines_.push_back(item->polyline);
        // Stored before the item's length is added, so it is the distance to the item's start.
        // With a start offset of 300 and items of 200 and 500 metres, the offsets are 300 and 500,
        // and the next chunk begins at 1000. One entry per polyline keeps both lists on the same
        // index.
        offsets_.push_back(runningDistance_);
        runningDistance_ += item->length;
        span = GeoDistance(minX, minY, maxX, maxY);
        collected = true;
        route_->Next();
    }
    return collected;
}

CategoryKey CorridorResultIterator::CategoryKeyOf(IMapElement& element) const {
    for (const auto& quota : quotas_) {
        const CategoryKey key = quota->MatchKey(element);
        // The default key stands for no match; the comparison looks at number and source, not at
        // the sort key.
        if (!(key == CategoryKey{})) return key;
    }
    return CategoryKey{};
}

// Keeps one of two POIs of the same category on opposite sides of the same polyline. If side 1 is
// already in the set and the candidate lies on side 0, a PreferredSide of 0 replaces the entry,
// and 1 drops the candidate. The early break needs a set order in which lower polyline indices
// come first.
void CorridorResultIterator::InsertWithSideCheck(CorridorCandidateSet& set, CorridorCandidate candidate) {
    for (auto entry = set.begin(); entry != set.end(); ++entry) {
        if (entry->hit.polyline > candidate.hit.polyline) break;
        if (entry->hit.polyline != candidate.hit.polyline || entry->hit.side == candidate.hit.side) continue;
        if (!(CategoryKeyOf(*entry->element) == CategoryKeyOf(*candidate.element))) continue;
        if (PreferredSide(*map_, *candidate.element) == candidate.hit.side) {
            // Invalidates entry, so the loop must not go on after this; the return below sees to
            // that.
            set.erase(entry);
            set.insert(std::move(candidate));
        }
        // Otherwise the candidate is dropped; its element stays seen.
        return;
    }
    set.insert(std::move(candidate));
}

// Offers the candidate to the categories in their given order, and the first that takes it ends
// the search, so a POI is never handed out twice. False tells the caller that every quota is used
// up and the remaining candidates are pointless.
bool CorridorResultIterator::DistributeCandidate(const CorridorCandidate& candidate, IResultResolver& resolver) {
    if (quotas_.empty()) return false;
    if (!candidate.element) return true;
    for (auto quota = quotas_.begin(); quota != quotas_.end(); ++quota) {
        GeoResultPtr result = (*quota)->TryTake(candidate.element);
        if (!result) continue;
        auto* poi = static_cast<GeoPoiResult*>(result.Get());
        poi->SetDistance(candidate.ranking);
        poi->SetSide(candidate.hit.side != 0);
        resolver.Resolve(result);
        results_.push_back(result);
        // The erased iterator must not be advanced, which the break below ensures.
        if ((*quota)->IsExhausted()) quotas_.erase(quota);
        break;
    }
    return !quotas_.empty();
}
