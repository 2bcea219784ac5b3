/*
 * Tests the search object around the corridor walk: when it may start, where on the route it
 * begins, and how a route recalculation ends it. First finds the vehicle's place on the route and
 * delivers the first result, and Next continues until it gives null. In between the search listens
 * to the server for recalculations, which can arrive from another thread. The fixture's link, GPS
 * position and route manager are changed between runs to take away one precondition at a time.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "foundation/errors/DebugTrace.h"
#include "foundation/geo/GeoDistance.h"
#include "platform/time/Clock.h"
#include "tests/search/alongroute/AlongRouteFixture.h"
#include "tests/support/RealWait.h"

namespace alongroutetest {
namespace {

class POIAlongRouteSearchImplTest : public AlongRouteFixture {
protected:
    // 3000 m of plain road give two chunks at width 300, each answered with two POIs, so a full
    // run needs both queries.
    void SetUp() override {
        SetRoute({500, 500, 500, 500, 500, 500});
        for (int32_t id = 1; id <= 4; ++id) AddPoi(id);
        AddHits({Hit(1, 1, 10), Hit(2, 1, 20)});
        AddHits({Hit(3, 1, 10), Hit(4, 1, 20)});
    }
    // Raises the server's event on the calling thread, so the listeners have run when this
    // returns.
    void Recalculate() { link->server.RecalculationStartedListeners().Raise(0); }
};

TEST_F(POIAlongRouteSearchImplTest, NeedsARouteAndAUsableConfiguration) {
    struct StartCase {
        const char* name;
        bool target;
        int status;
        int32_t wide;
        int32_t normal;
        bool categories;
        bool canStart;
        bool first;
    };
    // The wide width is not needed on a route without motorways; a chunk of no length
    // takes no route item.
    const StartCase cases[] = {
        {"runs", true, RouteResult::kRouteAvailable, 400, 300, true, true, true},
        {"no current route", false, RouteResult::kRouteAvailable, 400, 300, true, false, false},
        {"route not available", true, RouteResult::kNoRoute, 400, 300, true, false, false},
        {"no wide width", true, RouteResult::kRouteAvailable, 0, 300, true, false, true},
        {"no normal width", true, RouteResult::kRouteAvailable, 400, 0, true, false, false},
        {"no categories", true, RouteResult::kRouteAvailable, 400, 300, false, false, false},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        link->map->queries.clear();
        SetRoute({500, 500, 500, 500, 500, 500}, kPlainRoad, c.status);
        // Done after SetRoute, which supplies the route for the case; the other way round the
        // target would be there again.
        if (!c.target) manager->target = nullptr;
        std::vector<quor::IntfPtr<ISearchResult>> categories;
        if (c.categories) categories.push_back(MakeCategory(L"Fuel", {kFuel}));
        auto search = MakeSearch(categories, 4, c.wide, c.normal);
        // CanStart and First are checked apart because they can differ: without a wide width
        // CanStart refuses, yet First finds a POI, as this plain road uses the normal width.
        EXPECT_EQ(search->CanStart(), c.canStart);
        GeoResultPtr first;
        search->First(first);
        EXPECT_EQ(static_cast<bool>(first), c.first);
    }
    auto search = std::make_unique<POIAlongRouteSearchImpl>(nullptr, 400, 300,
                                                            std::vector{MakeCategory(L"Fuel", {kFuel})}, 4);
    search->SetCoreLink(LinkHandle());
    EXPECT_FALSE(search->CanStart());
    EXPECT_TRUE(RunAll(*search).empty());
}

TEST_F(POIAlongRouteSearchImplTest, UnmatchedVehicleStartsAtTheFirstItem) {
    // A position without a match and no GPS at all are treated alike: nothing is added for the way
    // to the first item, so the first rank is 1 + 10 = 11.
    for (bool withGps : {true, false}) {
        link->withGps = withGps;
        link->map->queries.clear();
        auto search = MakeFuelSearch();
        const auto results = RunAll(*search);
        ASSERT_EQ(Ids(results), (std::vector<int32_t>{1, 2, 3, 4}));
        EXPECT_EQ(Attribute(results[0], ResultAttributes::kDistance), 11);
        EXPECT_EQ(link->map->queries[0].firstPolyline, Item(0).shape);
    }
}

TEST_F(POIAlongRouteSearchImplTest, MatchedVehicleStartsAfterItsItem) {
    // 600 m from the start is 100 m into item 1, whose id is 101. The 400 m left of that item are
    // added to the ranks, and the search itself begins with item 2.
    const GeoPoint along{static_cast<float>(600 * kDegreesPerMetre), 0.00001f};
    link->gps.position.segmentId = 101;
    link->gps.position.matchedPoint = along;
    auto search = MakeFuelSearch();
    const auto results = RunAll(*search);

    ASSERT_FALSE(link->map->queries.empty());
    EXPECT_EQ(link->map->queries[0].firstPolyline, Item(2).shape);
    const double remaining = POIAlongRouteSearchImpl::RemainingItemLength(along, Item(1).shape);
    EXPECT_NEAR(remaining, 400.0, 1.0);
    ASSERT_FALSE(results.empty());
    // The expected value uses the computed remainder, cut to whole metres, because float
    // coordinates need not give exactly 400.
    EXPECT_EQ(Attribute(results[0], ResultAttributes::kDistance), static_cast<int32_t>(remaining) + 11);

    // A segment that is not on the route gives no results, unlike a missing match, which starts at
    // the first item.
    link->gps.position.segmentId = 999;
    EXPECT_TRUE(RunAll(*search).empty());
    // Matched on the last item: nothing is left ahead.
    link->gps.position.segmentId = 105;
    EXPECT_TRUE(RunAll(*search).empty());
}

TEST_F(POIAlongRouteSearchImplTest, RemainingItemLengthMeasuresToTheEnd) {
    const double a = 100 * kDegreesPerMetre;
    const std::vector<GeoPoint> line{{0, 0}, {static_cast<float>(a), 0}, {static_cast<float>(2 * a), 0}};
    struct Case {
        double x;
        double y;
        double metres;
    };
    // The line has points at 0, 100 and 200 m. A position beside it counts from the nearest place
    // on it: half way along the first part, 50 m in, leaves 150. Before the start the full 200 m
    // remain, and past the end nothing does.
    const Case cases[] = {
        {-a, 0, 200}, {0.5 * a, 0.0001, 150}, {a, 0, 100}, {1.5 * a, -0.0001, 50}, {3 * a, 0, 0},
    };
    for (const Case& c : cases) {
        const GeoPoint p{static_cast<float>(c.x), static_cast<float>(c.y)};
        EXPECT_NEAR(POIAlongRouteSearchImpl::RemainingItemLength(p, line), c.metres, 0.5) << c.x;
    }
    EXPECT_EQ(POIAlongRouteSearchImpl::RemainingItemLength({0, 0}, {}), 0.0);
    EXPECT_EQ(POIAlongRouteSearchImpl::RemainingItemLength({0, 0}, {{1, 1}}), 0.0);
}

// Kept in a static because the trace sink below captures nothing and has to reach the list by
// name.
std::vector<std::wstring>& Traces() {
    static std::vector<std::wstring> traces;
    return traces;
}

TEST_F(POIAlongRouteSearchImplTest, RecalculationEndsTheRun) {
    Traces().clear();
    const DebugTraceSink kept = GetDebugTraceSink();
    SetDebugTraceSink([](const wchar_t* format) { Traces().push_back(format); });
    auto search = MakeFuelSearch();
    GeoResultPtr result;
    search->First(result);
    ASSERT_EQ(IdOf(result), 1);

    Recalculate();
    // The sink goes back before Next, so the list holds just what the recalculation traced.
    SetDebugTraceSink(kept);
    search->Next(result);
    // POI 2 was fetched with the first chunk, but after a recalculation it belongs to an outdated
    // route and is withheld.
    EXPECT_FALSE(result);
    EXPECT_EQ(Traces(), (std::vector<std::wstring>{L">>> POIAlongRouteSearchImpl::OnPreRecalcRoute() ",
                                                   L"<<< POIAlongRouteSearchImpl::OnPreRecalcRoute() "}));
    EXPECT_EQ(RecalcListeners(), 0u);

    // A new First starts over.
    link->map->queries.clear();
    EXPECT_EQ(Ids(RunAll(*search)), (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(POIAlongRouteSearchImplTest, RecalculationDuringFirstGivesNull) {
    auto search = MakeFuelSearch();
    link->gps.position.segmentId = 102;
    bool once = true;
    // The position is read in the middle of First, so this cancels a run that has begun but has
    // not yet asked the map. The flag lets the second First go through undisturbed.
    link->gps.onRead = [&] {
        if (once) Recalculate();
        once = false;
    };
    GeoResultPtr result;
    search->First(result);
    EXPECT_FALSE(result);
    EXPECT_TRUE(link->map->queries.empty());

    search->First(result);
    EXPECT_TRUE(result);
}

TEST_F(POIAlongRouteSearchImplTest, RegisteredFromFirstUntilTheLastResult) {
    auto search = MakeFuelSearch();
    EXPECT_EQ(RecalcListeners(), 0u);
    GeoResultPtr result;
    search->First(result);
    link->map->queries.clear();
    search->First(result);
    // A second First without finishing the run must not register the search twice.
    EXPECT_EQ(RecalcListeners(), 1u);
    for (int i = 0; i < 3; ++i) search->Next(result);
    EXPECT_EQ(IdOf(result), 4);
    // The last POI does not end the registration; the call that gives null does.
    EXPECT_EQ(RecalcListeners(), 1u);
    search->Next(result);
    EXPECT_FALSE(result);
    EXPECT_EQ(RecalcListeners(), 0u);
    search->First(result);
    EXPECT_EQ(RecalcListeners(), 1u);
    // Destroying the search in the middle of a run has to unregister it, or the server would call
    // a dead object.
    search.reset();
    EXPECT_EQ(RecalcListeners(), 0u);
    // Without a server nothing registers, and the search still runs.
    link->withServer = false;
    link->map->queries.clear();
    auto unregistered = MakeFuelSearch();
    EXPECT_EQ(RunAll(*unregistered).size(), 4u);
}

TEST_F(POIAlongRouteSearchImplTest, CancelWaitsBoundedForARouteRead) {
    platform::VirtualClock clock;
    auto search = MakeFuelSearch();
    std::atomic<bool> reading{false};
    std::atomic<bool> release{false};
    link->map->onRoadLookup = [&] {
        reading = true;
        ASSERT_TRUE(testsupport::WaitReally([&] { return release.load(); }));
    };
    // Gives the first item a road for the lookup that stops the walker inside its route read.
    AddPoi(100, kPlainRoad);  // the first item's road
    GeoResultPtr result;
    std::thread walker([&] { search->First(result); });
    // The recalculation may start only once the walker is inside the read; otherwise the cancel
    // would have nothing to wait for.
    ASSERT_TRUE(testsupport::WaitReally([&] { return reading.load(); }));

    std::atomic<bool> cancelled{false};
    std::thread server([&] {
        Recalculate();
        cancelled = true;
    });
    // Time may advance only when the cancel is already waiting, or its limit would be counted from
    // a later moment. It still waits at 4999 ms and gives up at 5000.
    ASSERT_TRUE(clock.WaitForWaiters(1));
    clock.Advance(4999);
    // Woken by the advance, the cancel waits again.
    EXPECT_TRUE(clock.WaitForWaiters(1));
    EXPECT_FALSE(cancelled.load());
    clock.Advance(1);
    // The walker is still held here, so this join returns only because the wait is bounded.
    server.join();
    EXPECT_TRUE(cancelled.load());
    release = true;
    walker.join();
    // The walk saw the cancel before its first route item.
    EXPECT_FALSE(result);
    EXPECT_TRUE(link->map->queries.empty());
}

TEST_F(POIAlongRouteSearchImplTest, CloneRunsLikeAFreshSearch) {
    auto search = MakeSearch({MakeCategory(L"Fuel", {kFuel})}, 3, 400, 300);
    GeoResultPtr result;
    search->First(result);
    search->Next(result);
    const std::unique_ptr<SearchBase> clone = search->Clone();
    // The clone carries the categories, quota, widths and core link, but not the progress: the
    // original has delivered two POIs, and the clone begins again with id 1.
    ASSERT_TRUE(clone);
    EXPECT_TRUE(clone->CanStart());
    link->map->queries.clear();
    EXPECT_EQ(Ids(RunAll(*clone)), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(link->map->queries[0].width, 300);
    // The original goes on where it stood, with the map's next chunk.
    AddHits({Hit(3, 1, 10), Hit(4, 1, 20)});
    search->Next(result);
    EXPECT_EQ(IdOf(result), 3);

    const SearchBasePtr made = POIAlongRouteSearchImpl::Create(quor::MakeIntfPtr<IRouteManager>(manager), 400, 300,
                                                               {MakeCategory(L"Fuel", {kFuel})}, 2);
    ASSERT_TRUE(made);
    made->SetCoreLink(LinkHandle());
    link->map->queries.clear();
    EXPECT_EQ(Ids(RunAll(*made)), (std::vector<int32_t>{1, 2}));
}

TEST_F(POIAlongRouteSearchImplTest, MissingCoreEndsQuietly) {
    auto search = MakeFuelSearch();
    search->SetCoreLink(nullptr);
    EXPECT_TRUE(RunAll(*search).empty());
    search->SetCoreLink(LinkHandle());
    link->open = false;
    EXPECT_TRUE(RunAll(*search).empty());
    link->open = true;
    link->withMap = false;
    EXPECT_TRUE(RunAll(*search).empty());
    // Next after a run that found nothing must give null again.
    GeoResultPtr result;
    search->Next(result);
    EXPECT_FALSE(result);
    // A route result without its route gives no item iterator.
    link->withMap = true;
    manager->target = quor::RefCntPtr<FakeTarget>(new FakeTarget(RouteResult(RouteResult::kRouteAvailable)));
    EXPECT_TRUE(RunAll(*search).empty());
    EXPECT_TRUE(link->map->queries.empty());
}

}  // namespace
}  // namespace alongroutetest
