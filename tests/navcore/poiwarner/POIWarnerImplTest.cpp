// The POI warner over a small map: a road running north, POIs ahead of the vehicle,
// traffic messages around it, the route's slots and the published sets.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/position/PositionInfo.h"
#include "foundation/profile/ProfileReader.h"
#include "navcore/poiwarner/POIWarnerImpl.h"
#include "navcore/poiwarner/PoiWarnerGeometry.h"
#include "platform/time/Clock.h"
#include "tests/engine/render/overlays/RecordingContext.h"
#include "tests/navcore/poiwarner/PoiWarnerFakes.h"
#include "tests/support/FakeRoute.h"
#include "tests/support/MapControlStub.h"
#include "tests/support/NullOnboardServer.h"
#include "tests/support/RariDidIniWriter.h"
#include "tests/support/RealWait.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using poiwarnertest::FakeElement;

constexpr int32_t kRoad = 100;
constexpr int32_t kOtherRoad = 200;
// AskedTypes takes queries that start below this kind as searches for POIs and drops the rest, so
// POI kinds in these tests stay below 1001.
constexpr uint16_t kRoadKind = 1001;
constexpr uint16_t kCamera = 610;
constexpr float kLon = 8.0f;
// About 111 m north of the road's southern end at 47.0, so the vehicle starts on the road and has
// most of it ahead.
constexpr float kLat = 47.001f;
// Degrees of latitude per metre of the planar distance.
constexpr double kDegreesPerMetre = 1.0 / (3.14159265358979 / 180.0 * 6367444.0);

// 500 m are about 0.0045 degrees. A float near 47 moves in steps of roughly 0.4 m, which is why
// distances are compared with a tolerance of one metre.
float North(double metres) { return static_cast<float>(kLat + metres * kDegreesPerMetre); }

// The defaults describe a matched vehicle driving north at 90 km/h. Tests pass speed 0 for
// standing still and road -1 for unmatched.
PositionInfo Position(double metresNorth, int16_t heading = 0, int16_t speed = 90, int32_t road = kRoad) {
    PositionInfo p;
    p.segmentId = road;
    p.matchedPoint = GeoPoint{kLon, North(metresNorth)};
    p.matchedHeading = heading;
    p.speed = speed;
    return p;
}

// An onboard server with a route-progress channel.
class TrackingServer final : public testsupport::NullOnboardServer {
public:
    RouteProgressEvents* GetRouteProgressListeners() override { return &progress; }
    RouteProgressEvents progress;
};

class POIWarnerTest : public ::testing::Test {
protected:
    POIWarnerTest() {
        ProfileReader::ResetForTesting();
        root_.MakeDirectory(L"\\Prog");
        // The warner's services reach the server through world_, so this must be set before Make.
        world_->server = &server_;
        // Five and a half kilometres of road northwards through the vehicle's position.
        world_->map->Add(new FakeElement(kRoad, kRoadKind, {{kLon, 47.0f}, {kLon, 47.05f}}));
    }
    // The warner goes first, while the server, the world and the list its listener writes to still
    // exist. The results source is global and would otherwise stay set for the next test.
    ~POIWarnerTest() override {
        warner_.reset();
        ProfileReader::ResetForTesting();
        SetPoiWarnerResults(nullptr);
    }

    // Writes the settings before the warner is built, so they apply from the start. On a repeated
    // call the new warner is constructed before the old one is destroyed, and it begins without
    // any memory of earlier warnings.
    void Make(const testsupport::IniLines& lines = {}, bool enable = true) {
        testsupport::WriteRariDidIni(root_, world_->iniPath, "POIWarner", lines);
        warner_ = std::make_unique<POIWarnerImpl>(quor::IntfPtr<IRariDidCoreLink>(), poiwarnertest::MakeServices(world_));
        (void)warner_->WarningListeners().AddCall(this, [this](WarningSetPtr set) {
            // Sets may arrive on the warner's worker thread while the test thread reads the list.
            std::lock_guard guard(setsLock_);
            sets_.push_back(std::move(set));
        });
        if (enable) warner_->EnableWarnings(true);
        std::lock_guard guard(setsLock_);
        // Drops what was published while enabling, so Published() counts from zero.
        sets_.clear();
    }
    void AddPoi(int32_t id, std::vector<GeoPoint> points, std::wstring text = {}, uint16_t kind = kCamera) {
        world_->map->Add(new FakeElement(id, kind, std::move(points), std::move(text)));
    }
    void AddPoiAhead(int32_t id, double metres, std::wstring text = {}) {
        AddPoi(id, {{kLon, North(metres)}}, std::move(text));
    }
    // One evaluation on the test's thread.
    void Drive(const PositionInfo& position) {
        // Storing and evaluating are two steps. Calling both here bypasses the worker, so the
        // outcome is there when Drive returns.
        warner_->TakePosition(position);
        warner_->ProcessPosition();
    }
    size_t Published() {
        std::lock_guard guard(setsLock_);
        return sets_.size();
    }
    WarningSetPtr Last() {
        std::lock_guard guard(setsLock_);
        // Null until something is published; tests that use the result directly depend on an
        // evaluation having taken place.
        return sets_.empty() ? nullptr : sets_.back();
    }
    std::vector<int32_t> PoisOf(const WarningSetPtr& set) {
        std::vector<int32_t> ids;
        for (const WarningEntry& entry : set->entries) {
            if (!entry.tmcEntry) ids.push_back(entry.poiResult ? static_cast<int32_t>(entry.distance) : -1);
        }
        return ids;
    }
    // The type ranges the first slot's query asked for, as [first, end).
    std::vector<std::pair<int32_t, int32_t>> AskedTypes() {
        std::vector<std::pair<int32_t, int32_t>> ranges;
        for (const poiwarnertest::MapQuery& query : world_->map->queries) {
            // The last type of a query is inclusive, so a search for 610 alone comes out as {610,
            // 611}.
            if (query.first < kRoadKind) ranges.emplace_back(query.first, query.last + 1);
        }
        return ranges;
    }

    // Time stands still until a test advances it, which makes the hold time exact to the
    // millisecond.
    platform::VirtualClock clock_;
    TempDeviceRoot root_;
    TrackingServer server_;
    // Shared with the warner's services, so a test can take away the map, close the core or end
    // the route after Make and the warner meets the change.
    std::shared_ptr<poiwarnertest::WarnerWorld> world_ = std::make_shared<poiwarnertest::WarnerWorld>();
    std::mutex setsLock_;
    std::vector<WarningSetPtr> sets_;
    std::unique_ptr<POIWarnerImpl> warner_;
};

TEST_F(POIWarnerTest, AnnouncesAgainOnlyAfterTheHoldTimeAndKeepsThePoiInEverySet) {
    AddPoiAhead(1, 500.0);
    Make();
    Drive(Position(0.0));
    ASSERT_EQ(Published(), 1u);
    WarningSetPtr set = Last();
    ASSERT_EQ(set->entries.size(), 1u);
    EXPECT_TRUE(set->newWarning);
    EXPECT_TRUE(set->active);
    EXPECT_NEAR(set->entries[0].distance, 500.0, 1.0);
    EXPECT_EQ(world_->sounds, (std::vector<int>{POIWarnerImpl::kAttentionRadarSound}));

    // The vehicle moves ten metres for each step, because a repeated matched point would be
    // skipped and publish nothing.
    Drive(Position(10.0));
    ASSERT_EQ(Published(), 2u);
    EXPECT_EQ(Last()->entries.size(), 1u);
    EXPECT_FALSE(Last()->newWarning);
    EXPECT_EQ(world_->sounds.size(), 1u);

    // The clock has not moved since the first warning, so 119999 ms is one short of the two
    // minutes, and the single millisecond below completes them.
    clock_.Advance(119999);
    Drive(Position(20.0));
    EXPECT_FALSE(Last()->newWarning);
    clock_.Advance(1);
    Drive(Position(30.0));
    EXPECT_TRUE(Last()->newWarning);
    EXPECT_EQ(world_->sounds.size(), 2u);
}

TEST_F(POIWarnerTest, SimpleCacheForgetsAPoiAfterFourOthers) {
    // Five POIs at 100 to 500 m, one more than the simple cache remembers and all within the
    // look-ahead.
    for (int32_t id = 1; id <= 5; ++id) AddPoiAhead(id, 100.0 * id);
    for (const bool simple : {false, true}) {
        Make({{"SimpleCache", simple ? "1" : "0"}});
        Drive(Position(0.0));
        ASSERT_EQ(Last()->entries.size(), 5u);
        // The same five are found again without any time passing, so a new warning can come just
        // from a POI that was forgotten.
        Drive(Position(1.0));
        // The ring of four lost the first of the five.
        EXPECT_EQ(Last()->newWarning, simple);
    }
}

TEST_F(POIWarnerTest, SlowOrUnmatchedPositionsClearTheirSlotsAndPublishNothing) {
    AddPoiAhead(1, 500.0);
    Make();
    Drive(Position(0.0));
    const WarningSetPtr kept = Last();
    ASSERT_TRUE(warner_->GetSlot(POIWarnerImpl::kMatchedSlot)->active);
    ASSERT_TRUE(warner_->GetSlot(POIWarnerImpl::kSpeedSlot)->active);
    // The first position has speed 0, the second a speed but no road. Both clear the slots and
    // leave the last set current.
    for (const PositionInfo& stopped : {Position(5.0, 0, 0), Position(5.0, 0, 90, -1)}) {
        Drive(stopped);
        EXPECT_EQ(Published(), 1u);
        EXPECT_EQ(warner_->GetCurrentWarnings(), kept);
        EXPECT_FALSE(warner_->GetSlot(POIWarnerImpl::kMatchedSlot)->active);
        EXPECT_FALSE(warner_->GetSlot(POIWarnerImpl::kSpeedSlot)->active);
    }
    // The same matched point again is not evaluated.
    Drive(Position(7.0));
    Drive(Position(7.0));
    // One set from the start and one from the first visit to 7 m; the second visit adds none.
    EXPECT_EQ(Published(), 2u);
}

TEST_F(POIWarnerTest, PositionsWhileDisabledAreNotTaken) {
    AddPoiAhead(1, 500.0);
    Make({}, false);
    // This is the server's listener. While disabled it drops the position, so nothing is waiting
    // when warnings are switched on.
    warner_->OnServerPosition(Position(0.0));
    warner_->EnableWarnings(true);
    warner_->ProcessPosition();
    EXPECT_EQ(Published(), 0u);
}

TEST_F(POIWarnerTest, WorkerEvaluatesEachServerPosition) {
    AddPoiAhead(1, 500.0);
    Make();
    server_.PositionListeners().Raise(Position(0.0));
    // The worker runs on a thread of its own and the virtual clock doesn't drive it, so the test
    // waits in real time.
    ASSERT_TRUE(testsupport::WaitReally([&] { return Published() == 1u; }));
    EXPECT_EQ(Last()->entries.size(), 1u);
}

TEST_F(POIWarnerTest, LookAheadAndTypeLists) {
    // A zero from the settings falls back to 18 seconds, while zero or less through the setter
    // gives 10.
    Make({{"PreferedSpeedLookAheadSeconds", "0"}});
    EXPECT_FLOAT_EQ(warner_->GetLookAheadSeconds(), 18.0f);
    warner_->SetLookAheadSeconds(0.0f);
    EXPECT_FLOAT_EQ(warner_->GetLookAheadSeconds(), 10.0f);
    warner_->SetLookAheadSeconds(-3.0f);
    EXPECT_FLOAT_EQ(warner_->GetLookAheadSeconds(), 10.0f);

    struct TypeCase {
        testsupport::IniLines lines;
        std::vector<std::pair<int32_t, int32_t>> asked;
    };
    // Listed ids are asked for one by one and in their order. As ranges they are taken in pairs
    // with an exclusive end, so 100,120 covers 100 to 119, and the 7 left without a partner stands
    // for itself.
    const TypeCase cases[] = {
        {{{"InterestingTypeIds", "610,5"}}, {{610, 611}, {5, 6}}},
        {{{"InterestingTypeIds", "5"}}, {{5, 6}}},
        {{{"InterestingTypeIds", "100,120,7"}, {"TreatTypedIdsAsRanges", "1"}}, {{100, 120}, {7, 8}}},
    };
    for (const TypeCase& c : cases) {
        // The map collects queries across warners, so each case starts with an empty list.
        world_->map->queries.clear();
        testsupport::IniLines lines = c.lines;
        // With the matched rectangle off just one slot searches, and each range appears once.
        lines.emplace_back("UseMatchedRectangle", "0");
        Make(lines);
        Drive(Position(0.0));
        EXPECT_EQ(AskedTypes(), c.asked);
    }
}

TEST_F(POIWarnerTest, DirectionAttributesOfThePoiAreRead) {
    struct Case {
        std::wstring text;
        int16_t heading;
        bool warned;
    };
    // The vehicle drives north (0) towards the POI ahead, or it would in the other case.
    const Case cases[] = {
        {L"section=POIWarner~Angle=180", 0, true},
        {L"section=POIWarner~Angle=0", 0, false},
        {L"section=POIWarner~Direction=1~Angle=0", 0, true},
        {L"", 0, true},
        {L"section=POIWarner~Angle=180", 180, false},  // behind the vehicle
    };
    int32_t id = 1;
    for (const Case& c : cases) {
        // Removes the POI of the case before; in the first round there is nothing under id 0. A
        // new id for each case keeps them apart.
        world_->map->elements.erase(id - 1);
        AddPoiAhead(id, 300.0, c.text);
        Make();
        Drive(Position(0.0, c.heading));
        // An evaluated position publishes a set even when no POI qualifies, so Last() isn't null
        // for the cases without a warning.
        EXPECT_EQ(Last()->entries.size(), c.warned ? 1u : 0u) << id;
        ++id;
    }
}

// A warning distance from the settings takes the place of the one worked out from the speed: at
// 300, a POI at 500 m is left out although the look-ahead of 1000 m would reach it.
TEST_F(POIWarnerTest, WarningDistanceAndTheNearestPoint) {
    struct Case {
        testsupport::IniLines lines;
        double metres;
        bool warned;
    };
    // 90 km/h and 40 s look ahead 1000 m.
    const Case cases[] = {
        {{}, 900.0, true},
        {{}, 1100.0, false},
        {{{"PreferedWarningDistance", "300"}}, 200.0, true},
        {{{"PreferedWarningDistance", "300"}}, 500.0, false},
    };
    for (const Case& c : cases) {
        world_->map->elements.erase(1);
        AddPoiAhead(1, c.metres);
        Make(c.lines);
        Drive(Position(0.0));
        EXPECT_EQ(Last()->entries.size(), c.warned ? 1u : 0u) << c.metres;
    }
    // A POI of several points counts by its nearest; the entry keeps its last point.
    world_->map->elements.erase(1);
    AddPoi(1, {{kLon, North(1500.0)}, {kLon, North(800.0)}, {kLon + 0.0001f, North(1200.0)}});
    Make();
    Drive(Position(0.0));
    ASSERT_EQ(Last()->entries.size(), 1u);
    // Of the three points just the one at 800 m lies within 1000 m, so the POI would not warn by
    // its first or last point.
    EXPECT_NEAR(Last()->entries[0].distance, 800.0, 1.0);
    EXPECT_EQ(Last()->entries[0].point, (GeoPoint{kLon + 0.0001f, North(1200.0)}));
}

// 36 km/h looks about 400 m ahead, well within the road's length. The speed slot survives the
// first position and is dropped on the second, when the road's rectangle is already there from the
// first.
TEST_F(POIWarnerTest, SpeedRectangleInsideTheMatchedRoadDropsItsSlot) {
    Make();
    Drive(Position(0.0, 0, 36));
    EXPECT_TRUE(warner_->GetSlot(POIWarnerImpl::kSpeedSlot)->active);
    Drive(Position(10.0, 0, 36));
    EXPECT_FALSE(warner_->GetSlot(POIWarnerImpl::kSpeedSlot)->active);
    // Across the road the rectangle leaves the road's box.
    Drive(Position(20.0, 90, 36));
    EXPECT_TRUE(warner_->GetSlot(POIWarnerImpl::kSpeedSlot)->active);
}

TEST_F(POIWarnerTest, ScanWidthFollowsTheLastAreaEntry) {
    struct Case {
        std::vector<int32_t> areas;
        float metres;
    };
    // Entries 2 and 3 give the narrow scan, while 4, 5 or no entry give the wide one. The pairs
    // 5,2 and 2,5 show that the last entry decides.
    const Case cases[] = {{{}, 50.0f}, {{5, 2}, 15.0f}, {{2, 5}, 50.0f}, {{3}, 15.0f}, {{4}, 50.0f}};
    for (const Case& c : cases) {
        // The road is added again under its own id, now with the areas of this case.
        world_->map->Add(new FakeElement(kRoad, kRoadKind, {{kLon, 47.0f}, {kLon, 47.05f}}, L"", c.areas));
        Make({{"UseSpeedRectangle", "0"}});
        Drive(Position(0.0));
        // A line widened by half on each side, then enlarged by half: twice the width.
        const GeoRect rect = warner_->GetSlot(POIWarnerImpl::kMatchedSlot)->rect;
        // For 15 m: 7.5 m on either side of the line make 15, and another 7.5 m on either side
        // make 30.
        const double expected = 2.0 * c.metres * poiwarner::DegreesPerMetre(GeoPoint{kLon, 47.0f});
        EXPECT_NEAR(rect.x1 - rect.x0, expected, 1e-6) << c.metres;
    }
}

TEST_F(POIWarnerTest, RouteProgressFillsTheRouteSlots) {
    world_->map->Add(new FakeElement(kOtherRoad, kRoadKind, {{kLon, 47.05f}, {kLon, 47.1f}}));
    Make();
    // Puts the road into the matched slot first, so the progress below has something to move.
    Drive(Position(0.0));
    ASSERT_EQ(warner_->GetSlot(POIWarnerImpl::kMatchedSlot)->elementId, kRoad);

    // Three elements, 100, 200 and 300. The iterator's index names the current one, so index 1 has
    // both a previous and a next element.
    auto items = std::make_shared<std::vector<RouteElement>>(3);
    (*items)[0].linkId = kRoad;
    (*items)[1].linkId = kOtherRoad;
    (*items)[2].linkId = 300;
    warner_->OnRouteProgress(RouteIteratorPtr(new testsupport::FakeRouteIterator(items, 1)), nullptr);
    // The road the vehicle is matched to moved from slot 4 to the previous element's slot.
    EXPECT_EQ(warner_->GetSlot(POIWarnerImpl::kPreviousSlot)->elementId, kRoad);
    EXPECT_TRUE(warner_->GetSlot(POIWarnerImpl::kPreviousSlot)->active);
    EXPECT_FALSE(warner_->GetSlot(POIWarnerImpl::kMatchedSlot)->active);
    EXPECT_EQ(warner_->GetSlot(POIWarnerImpl::kCurrentSlot)->elementId, kOtherRoad);
    EXPECT_EQ(warner_->GetSlot(POIWarnerImpl::kNextSlot)->elementId, 300);

    // At the route's end there is no next element.
    warner_->OnRouteProgress(RouteIteratorPtr(new testsupport::FakeRouteIterator(items, 2)), nullptr);
    EXPECT_EQ(warner_->GetSlot(POIWarnerImpl::kCurrentSlot)->elementId, 300);
    // The slot is cleared and does not keep element 300, which has become the current one.
    EXPECT_FALSE(warner_->GetSlot(POIWarnerImpl::kNextSlot)->active);
    EXPECT_EQ(warner_->GetSlot(POIWarnerImpl::kPreviousSlot)->elementId, kOtherRoad);

    // True if at least one of the three is active, so a false result means that all of them were
    // cleared.
    const auto routeSlotsActive = [&] {
        return warner_->GetSlot(POIWarnerImpl::kPreviousSlot)->active ||
               warner_->GetSlot(POIWarnerImpl::kCurrentSlot)->active ||
               warner_->GetSlot(POIWarnerImpl::kNextSlot)->active;
    };
    // Index 3 is past the last element: there is no current element, and the previous one is
    // dropped too.
    warner_->OnRouteProgress(RouteIteratorPtr(new testsupport::FakeRouteIterator(items, 3)), nullptr);
    EXPECT_FALSE(routeSlotsActive());

    // Fills the slots again, so that the new route below has something to clear.
    warner_->OnRouteProgress(RouteIteratorPtr(new testsupport::FakeRouteIterator(items, 1)), nullptr);
    ASSERT_TRUE(routeSlotsActive());
    warner_->OnNewRoute(nullptr, true);
    EXPECT_FALSE(routeSlotsActive());

    warner_->OnRouteProgress(RouteIteratorPtr(new testsupport::FakeRouteIterator(items, 1)), nullptr);
    // No event tells the warner here; it finds the route gone while it evaluates the next
    // position.
    world_->routeActive = false;
    Drive(Position(10.0));
    EXPECT_FALSE(routeSlotsActive());
}

TEST_F(POIWarnerTest, ListensToTheServersThreeChannelsUntilDestroyed) {
    world_->map->Add(new FakeElement(kOtherRoad, kRoadKind, {{kLon, 47.05f}, {kLon, 47.1f}}));
    Make();
    EXPECT_EQ(server_.PositionListeners().Count(), 1u);
    EXPECT_EQ(server_.RouteResultListeners().Count(), 1u);
    ASSERT_EQ(server_.progress.Count(), 1u);
    auto items = std::make_shared<std::vector<RouteElement>>(1);
    (*items)[0].linkId = kOtherRoad;
    // Raised through the server's channel and not called on the warner, which tests the
    // registration as well as the handler.
    server_.progress.Raise(RouteIteratorPtr(new testsupport::FakeRouteIterator(items, 0)), nullptr);
    EXPECT_EQ(warner_->GetSlot(POIWarnerImpl::kCurrentSlot)->elementId, kOtherRoad);
    EXPECT_TRUE(warner_->GetSlot(POIWarnerImpl::kCurrentSlot)->active);
    server_.RouteResultListeners().Raise(nullptr, true);
    EXPECT_FALSE(warner_->GetSlot(POIWarnerImpl::kCurrentSlot)->active);
    // Also when the core closed first, no delegate is left calling a warner that is gone.
    world_->coreOpen = false;
    warner_.reset();
    EXPECT_EQ(server_.PositionListeners().Count(), 0u);
    EXPECT_EQ(server_.RouteResultListeners().Count(), 0u);
    EXPECT_EQ(server_.progress.Count(), 0u);
}

TEST_F(POIWarnerTest, PoiInTwoSlotsIsEvaluatedOnce) {
    AddPoiAhead(1, 200.0);
    Make();
    Drive(Position(0.0));
    ASSERT_TRUE(warner_->GetSlot(POIWarnerImpl::kSpeedSlot)->active);
    ASSERT_TRUE(warner_->GetSlot(POIWarnerImpl::kMatchedSlot)->active);
    // A result is made once for the POI and not once for each slot that finds it; otherwise the
    // list would read 1, 1.
    EXPECT_EQ(world_->resultsMade, (std::vector<int32_t>{1}));
    EXPECT_EQ(Last()->entries.size(), 1u);
}

class POIWarnerTmcTest : public POIWarnerTest {
protected:
    // Set before any test calls Make, so the warner finds the traffic source from its first
    // evaluation.
    POIWarnerTmcTest() { world_->tmc = &tmc_; }
    poiwarnertest::FakeTmc tmc_;
};

// A message's box includes its minimum edges and excludes its maximum ones. Message 8 ends exactly
// at the vehicle's longitude and is left out, while message 10 starts exactly at the vehicle's
// point and is in.
TEST_F(POIWarnerTmcTest, MessageAtTheVehicleGivesAnEntryItsMaxEdgeNone) {
    // Computed by the same function as the vehicle's point, so the edge cases meet the very same
    // float.
    const float lat = North(0.0);
    tmc_.Add(7, 1477, GeoRect{7.99f, lat - 0.01f, 8.01f, lat + 0.01f}, L"A1", L"jam");
    tmc_.Add(8, 1477, GeoRect{7.99f, lat - 0.01f, kLon, lat + 0.01f}, L"edge", L"x");
    tmc_.Add(9, 1478, GeoRect{7.99f, lat - 0.01f, 8.01f, lat + 0.01f}, L"other", L"event");
    tmc_.Add(10, 1477, GeoRect{kLon, lat, 8.01f, lat + 0.01f}, L"min", L"edge");
    Make({{"ProcessTMC", "1"}});
    Drive(Position(0.0));
    ASSERT_FALSE(tmc_.askedEvents.empty());
    // The settings name no events, so 1477 is what the warner asks for by default; message 9 with
    // 1478 doesn't come up.
    EXPECT_EQ(tmc_.askedEvents[0], (std::vector<uint16_t>{1477}));
    const WarningSetPtr set = Last();
    ASSERT_EQ(set->entries.size(), 2u);  // once, though found in two slots
    EXPECT_TRUE(set->entries[0].tmcEntry);
    EXPECT_EQ(set->entries[0].tmcMessageId, 7);
    EXPECT_EQ(set->entries[0].text, L"A1\njam");
    EXPECT_EQ(set->entries[1].tmcMessageId, 10);
    EXPECT_TRUE(set->newWarning);
    // Two new entries in one set make a single sound.
    EXPECT_EQ(world_->sounds.size(), 1u);

    Drive(Position(1.0));
    // Messages are remembered like POIs and don't count as new on the next position.
    EXPECT_FALSE(Last()->newWarning);
    warner_->SetProcessTMC(false);
    EXPECT_FALSE(warner_->IsProcessTMC());
    Drive(Position(2.0));
    // A set is still published, now empty, so listeners learn that the messages are gone.
    EXPECT_TRUE(Last()->entries.empty());
    // Setting event ids switches the processing on again, and the part that is no number is
    // skipped. An empty list, as further down, switches it off.
    warner_->SetTMCEventIdsText(L"1478,x");
    EXPECT_TRUE(warner_->IsProcessTMC());
    Drive(Position(3.0));
    ASSERT_EQ(Last()->entries.size(), 1u);
    EXPECT_EQ(Last()->entries[0].tmcMessageId, 9);
    warner_->SetTMCEventIds({});
    EXPECT_FALSE(warner_->IsProcessTMC());
}

TEST_F(POIWarnerTmcTest, WithoutTrafficManagerThePoisStillCome) {
    // The settings ask for traffic messages but there is no source for them; the search for POIs
    // must not depend on it.
    world_->tmc = nullptr;
    AddPoiAhead(1, 500.0);
    Make({{"ProcessTMC", "1"}});
    Drive(Position(0.0));
    EXPECT_EQ(Last()->entries.size(), 1u);
}

TEST_F(POIWarnerTest, VoiceWarningsOffNeverSpeak) {
    AddPoiAhead(1, 500.0);
    Make({{"IssueVoiceWarnings", "0"}});
    EXPECT_FALSE(warner_->GetVoiceWarnings());
    Drive(Position(0.0));
    // Voice affects the sound alone: the set is still marked as new.
    EXPECT_TRUE(Last()->newWarning);
    warner_->SetVoiceWarnings(true);
    warner_->SetVoiceWarnings(false);
    // A second POI gives the next position something new to announce, so the silence comes from
    // the setting and not from the hold time.
    AddPoiAhead(2, 600.0);
    Drive(Position(1.0));
    EXPECT_TRUE(world_->sounds.empty());
}

TEST_F(POIWarnerTest, DisablingSendsAnEmptySetAndForgetsWhatWasWarned) {
    AddPoiAhead(1, 500.0);
    Make();
    Drive(Position(0.0));
    ASSERT_TRUE(warner_->IsWarningActive());
    warner_->EnableWarnings(false);
    // The empty set is published by the disabling itself, without waiting for a position, so
    // listeners can take their warnings down at once.
    ASSERT_EQ(Published(), 2u);
    EXPECT_TRUE(Last()->entries.empty());
    EXPECT_FALSE(Last()->active);
    EXPECT_FALSE(warner_->IsWarningActive());
    for (int i = 0; i < POIWarningAreaTable::kAreas; ++i) EXPECT_FALSE(warner_->GetSlot(i)->active);
    // No time has passed since the first warning. Had the memory survived, the hold time would
    // suppress the second sound.
    warner_->EnableWarnings(true);
    Drive(Position(1.0));
    EXPECT_TRUE(Last()->newWarning);
    EXPECT_EQ(world_->sounds.size(), 2u);
}

TEST_F(POIWarnerTest, OverlayDrawsMarkersOnlyInDemoMode) {
    AddPoiAhead(1, 500.0);
    AddPoiAhead(2, 700.0);
    Make({{"DemoLevel", "3"}});
    warner_->SetMapControl(quor::MakeIntfPtr<IMapControl>(quor::RefCntPtr<poiwarnertest::IdleMapControl>(
        new poiwarnertest::IdleMapControl())));
    Drive(Position(0.0));
    poiwarnertest::RecordingTarget plain;
    // The entries are there in both passes, so the empty result comes from the demo mode being
    // off.
    warner_->SetDemoMode(false);
    EXPECT_FALSE(warner_->IsDemoMode());
    warner_->DrawOverlay(plain);
    EXPECT_TRUE(plain.calls.empty());

    warner_->SetDemoMode(true);
    EXPECT_TRUE(warner_->IsDemoMode());
    poiwarnertest::RecordingTarget demo;
    warner_->DrawOverlay(demo);
    // Three calls for each of the two POIs: colour, second colour, marker. The second POI's marker
    // is therefore call 5.
    ASSERT_EQ(demo.calls.size(), 6u);
    EXPECT_EQ(demo.calls[0].operation, "colour");
    EXPECT_EQ(demo.calls[0].first, 255);
    EXPECT_EQ(demo.calls[1].operation, "second");
    EXPECT_EQ(demo.calls[1].first, 0);
    EXPECT_EQ(demo.calls[2].operation, "marker");
    EXPECT_EQ(demo.calls[2].at, (GeoPoint{kLon, North(500.0)}));
    EXPECT_EQ(demo.calls[2].first, 5);
    EXPECT_EQ(demo.calls[2].second, 36);
    EXPECT_EQ(demo.calls[5].at, (GeoPoint{kLon, North(700.0)}));
}

// The map's drawing context, as its listeners hand it over, takes the overlay as an
// anti-aliased circle of fixed size in the overlay's colours.
class CircleContext final : public overlaytest::RecordingContext {
public:
    struct Circle {
        GeoPoint at;
        int32_t radius;
        uint32_t flags, line, fill;
    };
    // The comma stores the colour and then returns true, as a context that accepted it would.
    bool SetLineColor(uint32_t colour) override { return line_ = colour, true; }
    bool SetFillColor(uint32_t colour) override { return fill_ = colour, true; }
    void DrawCircle(GeoPoint at, int32_t radius, uint32_t flags) override {
        // Takes the colours in force at the moment of drawing, so a colour set after its circle
        // would show up as wrong.
        circles.push_back({at, radius, flags, line_, fill_});
    }
    std::vector<Circle> circles;

private:
    // Starts at 1, which is neither of the expected colours 255 and 0; a colour that was not set
    // can't pass for one that was.
    uint32_t line_ = 1, fill_ = 1;
};

TEST_F(POIWarnerTest, TheMapsDrawingContextGetsTheOverlaysMarkers) {
    AddPoiAhead(1, 500.0);
    Make({{"DemoLevel", "3"}});
    warner_->SetMapControl(quor::MakeIntfPtr<IMapControl>(quor::RefCntPtr<poiwarnertest::IdleMapControl>(
        new poiwarnertest::IdleMapControl())));
    Drive(Position(0.0));
    warner_->SetDemoMode(true);
    warner_->OnOverlayDraw(nullptr);  // no context: nothing to draw into
    CircleContext context;
    warner_->OnOverlayDraw(&context);
    ASSERT_EQ(context.circles.size(), 1u);
    EXPECT_EQ(context.circles[0].at, (GeoPoint{kLon, North(500.0)}));
    // The same 5 and 36 that the overlay test sees on its marker arrive here as radius and flags.
    EXPECT_EQ(context.circles[0].radius, 5);
    EXPECT_EQ(context.circles[0].flags, 36u);
    EXPECT_EQ(context.circles[0].line, 255u);
    EXPECT_EQ(context.circles[0].fill, 0u);
}

TEST_F(POIWarnerTest, WarnCategoriesBecomeTypeRanges) {
    auto results = std::make_shared<poiwarnertest::FakeResults>();
    // Installed globally; the fixture's destructor takes it out again.
    SetPoiWarnerResults(results);
    const std::vector<GeoResultPtr> categories = {
        results->MakeCategory(13, {101, 102, 103, 105}),
        results->MakeCategory(14, {}, 200, 250),
        results->MakeCategory(15, {300}),
        results->MakeCategory(13, {}),
        GeoResultPtr(),
    };
    Make({{"UseMatchedRectangle", "0"}});
    // Comes after Make because it works on the existing warner.
    warner_->SetWarnCategories(categories);
    Drive(Position(0.0));
    // Neighbouring ids merge, so 101, 102, 103 and 105 become {101, 104} and {105, 106}, and
    // category 14 passes its range through. Category 15, the category without ids and the null
    // entry add nothing.
    EXPECT_EQ(AskedTypes(), (std::vector<std::pair<int32_t, int32_t>>{{101, 104}, {105, 106}, {200, 250}}));
}

// The first POI has a negative id, the second no points, and the third a long run of equals signs
// in its attributes; the third one must still be evaluated.
TEST_F(POIWarnerTest, BadInputIsSkippedQuietly) {
    AddPoi(-1, {{kLon, North(300.0)}});
    AddPoi(2, {});
    AddPoiAhead(3, 400.0, L"section=POIWarner~" + std::wstring(4000, L'=') + L"~Angle=180");
    Make();
    // Without its road the matched slot has nothing to search, but the rectangle from the speed
    // still finds POI 3.
    Drive(Position(0.0, 0, 90, 999));  // a road that does not exist
    ASSERT_EQ(Published(), 1u);
    EXPECT_EQ(world_->resultsMade, (std::vector<int32_t>{3}));

    world_->hasMap = false;
    // One metre on is a new point, so the missing map is what prevents a set, not the rule about
    // repeated points.
    Drive(Position(1.0));
    EXPECT_EQ(Published(), 1u);
    // The map is back before the core is closed, so each condition is tested on its own.
    world_->hasMap = true;
    world_->coreOpen = false;
    Drive(Position(2.0));
    EXPECT_EQ(Published(), 1u);
}

TEST_F(POIWarnerTest, DestroyingWhileTheWorkerEvaluatesJoins) {
    AddPoiAhead(1, 500.0);
    Make();
    world_->map->blockQueries = true;
    server_.PositionListeners().Raise(Position(0.0));
    // Waits until the worker is really inside a map query; before that the destruction might not
    // overlap with an evaluation.
    ASSERT_EQ(platform::WaitForSingleObject(&world_->map->entered, platform::kInfinite), platform::kWaitObject0);
    // Needs a thread of its own: the destructor waits for the worker, and the worker waits for the
    // release that this thread gives next. Done here directly, it would hang.
    std::thread destroyer([this] { warner_.reset(); });
    world_->map->release.Set();
    destroyer.join();
    EXPECT_EQ(warner_, nullptr);
    // The listener is gone even though the warner was destroyed around a running evaluation.
    EXPECT_EQ(server_.PositionListeners().Count(), 0u);
}

}  // namespace
