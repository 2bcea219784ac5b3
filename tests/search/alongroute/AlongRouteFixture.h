/*
 * Prepares a route, its roads and its POIs in the fakes, builds searches over them and turns the
 * results into plain ids and numbers. The searches get handles to the same link and route manager
 * that the fixture holds, so a test can still change flags, hits or hooks after a search is made.
 * A usual test calls SetRoute, AddPoi and AddHits, then makes a search and passes it to RunAll.
 */
#pragma once
// A search along the route over the fakes, with helpers to lay out the route and the POIs
// and to read the results.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/routing/nearby/ResultAttributes.h"
#include "search/alongroute/POIAlongRouteSearchImpl.h"
#include "search/results/GeoPoiResult.h"
#include "tests/search/alongroute/AlongRouteFakes.h"

namespace alongroutetest {

// At 1000 or above, the fake map takes an element for a road and runs onRoadLookup; the POI types
// below stay under that limit.
constexpr int32_t kPlainRoad = 1005;
constexpr int32_t kFuel = 700;
constexpr int32_t kFood = 701;

class AlongRouteFixture : public ::testing::Test {
protected:
    // Items of the lengths (link ids 100, 101, ...) on roads of the class.
    void SetRoute(const std::vector<int32_t>& lengths, int32_t roadClass = kPlainRoad,
                  int status = RouteResult::kRouteAvailable) {
        items_ = StraightItems(lengths);
        RouteResult route = testsupport::MakeFakeRouteResult(items_);
        route.status = status;
        // The target keeps its own copy of the route, so the status must be set before this. A
        // second SetRoute installs a new target but leaves the earlier elements in the map.
        manager->target = quor::RefCntPtr<FakeTarget>(new FakeTarget(route));
        for (const auto& item : items_) link->map->AddElement(item.linkId, static_cast<uint16_t>(roadClass));
    }
    const testsupport::FakeRouteItem& Item(size_t i) const { return items_[i]; }

    // POIs and roads share one element table, so an id from 100 up can replace a road: with two
    // items, 100 and 101 are taken.
    void AddPoi(int32_t id, int32_t type = kFuel, int32_t secondary = 0) {
        link->map->AddElement(id, static_cast<uint16_t>(type));
        if (secondary != 0) link->map->secondaryCodes[id] = secondary;
    }
    // The nth call answers the nth corridor query, counted over all searches of the test. A query
    // that should find nothing before a later hit needs an empty list to hold its place.
    void AddHits(std::vector<CorridorHit> hits) { link->map->hitsPerQuery.push_back(std::move(hits)); }

    std::unique_ptr<POIAlongRouteSearchImpl> MakeSearch(std::vector<quor::IntfPtr<ISearchResult>> categories,
                                                        int32_t quota = 4, int32_t wide = 400, int32_t normal = 300) {
        auto search = std::make_unique<POIAlongRouteSearchImpl>(quor::MakeIntfPtr<IRouteManager>(manager), wide,
                                                                normal, std::move(categories), quota);
        search->SetCoreLink(LinkHandle());
        return search;
    }
    std::unique_ptr<POIAlongRouteSearchImpl> MakeFuelSearch(int32_t quota = 4) {
        return MakeSearch({MakeCategory(L"Fuel", {kFuel})}, quota);
    }
    quor::IntfPtr<IRariDidCoreLink> LinkHandle() const { return quor::MakeIntfPtr<IRariDidCoreLink>(link); }

    // First, then Next until null.
    static std::vector<GeoResultPtr> RunAll(SearchBase& search) {
        std::vector<GeoResultPtr> results;
        GeoResultPtr result;
        // The loop ends only when First or Next leaves the result null; their return values are
        // not looked at.
        for (search.First(result); result; search.Next(result)) results.push_back(result);
        return results;
    }
    // Gives -1 for a null result, one that is not a POI, or a POI without a record, so Ids keeps
    // one entry per result.
    static int32_t IdOf(const GeoResultPtr& result) {
        auto* poi = dynamic_cast<GeoPoiResult*>(result.Get());
        return poi != nullptr && poi->GetPoi() ? poi->GetPoi()->elementId : -1;
    }
    static std::vector<int32_t> Ids(const std::vector<GeoResultPtr>& results) {
        std::vector<int32_t> ids;
        for (const auto& result : results) ids.push_back(IdOf(result));
        return ids;
    }
    static int32_t Attribute(const GeoResultPtr& result, int32_t key) {
        int32_t value = -1;
        if (result && result->GetAttributes() != nullptr) (void)result->GetAttributes()->GetInt(key, value);
        return value;
    }
    size_t RecalcListeners() { return link->server.RecalculationStartedListeners().Count(); }

    quor::RefCntPtr<FakeAlongRouteLink> link{new FakeAlongRouteLink};
    quor::RefCntPtr<FakeRouteManager> manager{new FakeRouteManager};

private:
    std::vector<testsupport::FakeRouteItem> items_;
};

// element, perpendicular distance, along distance, item index in the chunk, side.
inline CorridorHit Hit(int32_t id, double distance, double along, int32_t item = 0, int32_t side = 1) {
    return CorridorHit{id, distance, along, item, side};
}

}  // namespace alongroutetest
