#pragma once
// Produces the POIs along the route ahead: takes the route in chunks of about four corridor
// widths, asks the map for the wanted POIs beside each chunk, ranks them by their distance
// from the vehicle and hands each to the first wanted category that has room. The next
// chunk is read only when the results of the previous ones are used up.
#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <vector>

#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/routing/nearby/Forward.h"
#include "engine/routing/nearby/ISearchResult.h"
#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/IntfPtr.h"
#include "platform/threads/Sync.h"
#include "search/alongroute/CategoryQuota.h"
#include "search/alongroute/CorridorCandidate.h"

class IResultResolver;

class CorridorResultIterator {
public:
    // Road classes of motorways, where the wide corridor is searched.
    static constexpr int32_t kMotorwayClass = 1010;
    static constexpr int32_t kTrunkClass = 1020;
    static constexpr int32_t kChunkWidths = 4;
    static constexpr uint32_t kCancelWaitMs = 5000;

    CorridorResultIterator(int32_t wideWidth, int32_t normalWidth, std::vector<quor::IntfPtr<ISearchResult>> categories,
                           int32_t quota);
    // The configuration only; the copy starts reset.
    CorridorResultIterator(const CorridorResultIterator& other);
    CorridorResultIterator& operator=(const CorridorResultIterator&) = delete;
    virtual ~CorridorResultIterator();

    // Walks from the route iterator's item, whose start lies startOffset metres ahead of
    // the vehicle; true when the first results are there.
    [[nodiscard]] bool Start(quor::IntfPtr<IRariDidCoreLink> link, RouteIteratorPtr route, int32_t startOffset);
    void Reset();
    // From another thread: the walk ends before the next route item; waits a bounded time
    // for a route read in progress.
    void Cancel();
    virtual bool IsValid() const { return current_ < results_.size(); }
    // Null when not valid.
    virtual GeoResultPtr Current() const;
    // Fetches further chunks when the results in hand are used up.
    virtual bool Next();

    int32_t WideWidth() const { return wideWidth_; }
    int32_t NormalWidth() const { return normalWidth_; }
    int32_t Quota() const { return quota_; }
    const std::vector<quor::IntfPtr<ISearchResult>>& Categories() const { return categories_; }

private:
    bool FetchMore();
    bool IsWideRoad();
    bool CollectChunk(double chunkLength);
    void InsertWithSideCheck(CorridorCandidateSet& set, CorridorCandidate candidate);
    bool DistributeCandidate(const CorridorCandidate& candidate, IResultResolver& resolver);
    CategoryKey CategoryKeyOf(IMapElement& element) const;

    int32_t wideWidth_;
    int32_t normalWidth_;
    int32_t quota_;
    std::vector<quor::IntfPtr<ISearchResult>> categories_;
    std::list<std::unique_ptr<CategoryQuota>> quotas_;
    std::set<int32_t> seen_;
    RouteIteratorPtr route_;
    int32_t runningDistance_ = 0;
    std::unique_ptr<ICorridorMap> map_;
    std::vector<GeoResultPtr> results_;
    size_t current_ = 0;
    platform::Event walkIdle_{true, true};
    std::atomic<bool> cancelled_{false};
    quor::IntfPtr<IRariDidCoreLink> link_;

    // The chunk in hand.
    std::vector<std::vector<GeoPoint>> polylines_;
    std::vector<int32_t> offsets_;
    std::vector<CorridorHit> hits_;
};
