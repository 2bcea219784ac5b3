// The map matcher module: without a matcher, the weight band, the "Default MapMatcher"
// exchange, match reports and the resets of a map that opens or closes.
#include "engine/positioning/module/MapMatcherModule.h"

#include <gtest/gtest.h>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/positioning/config/PosSysVocabulary.h"
#include "engine/positioning/configservice/PosSysConfig.h"
#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/JumpCheckRecord.h"
#include "engine/positioning/matcher/MatchWeights.h"
#include "engine/positioning/module/MatchReport.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "tests/engine/positioning/matcher/MatcherTestSupport.h"
#include "tests/engine/positioning/support/PosSysFixture.h"
#include "tests/support/MatchMapFixture.h"
#include "tests/support/MiniMapFolder.h"

namespace {

using matcher_test::FixAt;
using matcher_test::Moved;
using testsupport::MatchMapFixture;

// Longitude comes first and latitude second: x here is what the longitude check in the match test
// is made against.
const GeoPoint kRoadCentre{8.501f, 49.501f};

// Offsets are metres from the road centre, so P(-100, 0) lies 100 m west of it on the test road.
GeoPoint P(float east, float north) { return Moved(kRoadCentre, east, north); }

class MapMatcherModuleTest : public PosSysFixture {
protected:
    MapMatcherModuleTest() {
        // Both records are reached through Instance() and so outlive a test. They are cleared
        // before the road is laid and again in the destructor, so that neither an earlier test's
        // fixes nor this one's influence the next.
        AreaMetric::Instance().Reset();
        JumpCheckRecord::Instance().Reset();
        // One straight road of 600 m from west to east through the centre. Fixes with course 90
        // therefore run along it, and a north offset is the distance from the road.
        road_ = map_.AddRoad({P(-300, 0), P(300, 0)});
    }
    ~MapMatcherModuleTest() override {
        AreaMetric::Instance().Reset();
        JumpCheckRecord::Instance().Reset();
    }

    // The arguments go in the order course, distance, route, the same order as the columns of the
    // weight table below.
    static MatchWeights Weights(float course, float distance, float route) {
        MatchWeights w;
        w.courseWeight = course;
        w.distanceWeight = distance;
        w.routeWeight = route;
        return w;
    }

    MatchMapFixture map_;
    int32_t road_ = 0;
};

TEST_F(MapMatcherModuleTest, WithoutElementSourceEveryOperationAnswersTheInitialValues) {
    // The typed null pointers pick the two overloads of the factory, one for an element source and
    // one for a map database. Either must still give a usable module object.
    for (MapMatcherModulePtr module : {CreateMapMatcherModule(IMapElementSourcePtr(), 0),
                                       CreateMapMatcherModule(MapDatabasePtr(), 0)}) {
        ASSERT_NE(module, nullptr);
        EXPECT_STREQ(module->GetVersion(), L"6.1.1");
        EXPECT_EQ(module->GetErrorInfo(), nullptr);
        EXPECT_FALSE(module->Match({FixAt(P(0, 3), 36, 90)}));
        // These weights add up to 1.0 and are accepted in the next test, so the refusal here comes
        // from the missing source and not from the values.
        EXPECT_FALSE(module->SetWeights(0, Weights(0.35f, 0.35f, 0.30f)));

        const PositionInfo position = module->GetPosition();
        EXPECT_EQ(position.segmentId, -1);
        EXPECT_EQ(position.GetFixState(), PositionInfo::kFixStateNoFix);
        MatchReport report;
        EXPECT_FALSE(module->GetMatchReport(report));
        EXPECT_EQ(report.position.segmentId, -1);
        EXPECT_TRUE(report.candidates.empty());
        EXPECT_TRUE(report.lookAheadPaths.empty());

        MapMatcherRecord query(possys::kDefaultMapMatcher);
        // A query succeeds even without a source and fills in the initial values, 0 for the
        // one-way flag and 1 for the GPS mode.
        EXPECT_TRUE(module->QueryConfig(query));
        EXPECT_TRUE(query.ignoreOneWay.active && query.ignoreOneWay.valid);
        EXPECT_EQ(query.ignoreOneWay.value, 0);
        EXPECT_TRUE(query.gpsMode.active && query.gpsMode.valid);
        EXPECT_EQ(query.gpsMode.value, 1);

        MapMatcherRecord apply(possys::kDefaultMapMatcher);
        ASSERT_TRUE(apply.gpsMode.Accept(3));
        ASSERT_TRUE(apply.ignoreOneWay.Accept(1));
        // Applying reports success but stores nothing: after offering 3 and 1, the getters still
        // answer 1 and false.
        EXPECT_TRUE(module->ApplyConfig(apply));
        EXPECT_EQ(module->GetGpsMode(), 1);
        EXPECT_FALSE(module->GetIgnoreOneWay());
    }
}

TEST_F(MapMatcherModuleTest, WeightsAreTakenOnlyWhenTheirSumIsNearOne) {
    const MapMatcherModulePtr module = CreateMapMatcherModule(map_.Source(), 0);
    ASSERT_NE(module, nullptr);
    // The sums are 1.0, 1.5, 0.6, 0.98, 1.02 and 0.97. The lower limit thus lies between 0.97 and
    // 0.98, while 1.02 is still inside the band. A zero weight is no obstacle, since one weight
    // may carry the whole sum.
    const struct {
        float course, distance, route;
        bool accepted;
    } cases[] = {
        {0.35f, 0.35f, 0.30f, true},  {0.5f, 0.5f, 0.5f, false},     {0.2f, 0.2f, 0.2f, false},
        {0.98f, 0.0f, 0.0f, true},    {0.0f, 0.0f, 1.02f, true},     {0.5f, 0.47f, 0.0f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(module->SetWeights(1, Weights(c.course, c.distance, c.route)), c.accepted)
            << c.course << " " << c.distance << " " << c.route;
    }
}

TEST_F(MapMatcherModuleTest, OnlyItsOwnSectionIsExchanged) {
    const MapMatcherModulePtr module = CreateMapMatcherModule(map_.Source(), 0);
    // The section name decides whether a record is meant for this module. With a foreign name the
    // query must fail and leave both fields inactive, so that a caller can't take them for
    // answers.
    MapMatcherRecord other(L"Other MapMatcher");
    EXPECT_FALSE(module->QueryConfig(other));
    EXPECT_FALSE(other.gpsMode.active);
    EXPECT_FALSE(other.ignoreOneWay.active);
    // The record now holds an acceptable value, which leaves the name as the reason for the
    // refusal. The mode stays at its initial 1.
    ASSERT_TRUE(other.gpsMode.Accept(4));
    EXPECT_FALSE(module->ApplyConfig(other));
    EXPECT_EQ(module->GetGpsMode(), 1);

    // Any active IgnoreOneWay above 0 sets the flag; 0 clears it.
    for (const int value : {2, 0, 1}) {
        // A fresh record per round carries just the one-way field. In the order 2, 0, 1 the flag
        // goes from false to true, back to false and to true again, so each round has to change
        // it.
        MapMatcherRecord own(possys::kDefaultMapMatcher);
        ASSERT_TRUE(own.ignoreOneWay.Accept(value));
        EXPECT_TRUE(module->ApplyConfig(own));
        EXPECT_EQ(module->GetIgnoreOneWay(), value > 0) << value;
    }
}

TEST_F(MapMatcherModuleTest, AttachedModuleTakesTheFileValuesAndLeavesWithItsDestruction) {
    // Both values differ from the module's initial ones, 0 and 1, so the getters can show them
    // only if attaching really passed them on.
    WriteIni(kProgramIni, {"[PosSys]", "MapMatcher=Default MapMatcher", "[Default MapMatcher]", "IgnoreOneWay=2",
                           "GpsMode=3"});
    quor::RefCntPtr<PosSysConfig> config = CreatePosSysConfig();
    ASSERT_TRUE(config->Load(kProgramIni, possys::kMainSection));

    MapMatcherModulePtr module = CreateMapMatcherModule(map_.Source(), 0);
    // A null configuration is refused, and the refusal doesn't stop the proper attachment that
    // follows.
    EXPECT_FALSE(module->AttachConfig(nullptr));
    ASSERT_TRUE(module->AttachConfig(config));
    EXPECT_TRUE(module->GetIgnoreOneWay());
    EXPECT_EQ(module->GetGpsMode(), 3);

    MapMatcherRecord record(possys::kDefaultMapMatcher);
    ASSERT_TRUE(record.gpsMode.Accept(4));
    // Setting the record in the configuration must reach the attached module at once, without a
    // second attach. Only the GPS mode is active in this record.
    ASSERT_TRUE(config->Set(record));
    EXPECT_EQ(module->GetGpsMode(), 4);
    MapMatcherRecord live(possys::kDefaultMapMatcher);
    ASSERT_TRUE(config->Get(live));
    EXPECT_EQ(live.gpsMode.value, 4);

    // The configuration lives on: no registration may point at the destroyed module.
    module = nullptr;
    ASSERT_TRUE(record.gpsMode.Accept(5));
    EXPECT_TRUE(config->Set(record));
    EXPECT_TRUE(config->Get(live));
    EXPECT_EQ(live.gpsMode.value, 5);
}

TEST_F(MapMatcherModuleTest, MatchKeepsThePositionAndTheReportOfTheNewestFix) {
    const MapMatcherModulePtr module = CreateMapMatcherModule(map_.Source(), 0);
    // The fixes run oldest to newest, 10 m apart and 4 m north of the road, heading east along it.
    ASSERT_TRUE(module->Match({FixAt(P(-20, 4), 36, 90), FixAt(P(-10, 4), 36, 90), FixAt(P(0, 4), 36, 90)}));
    const PositionInfo position = module->GetPosition();
    EXPECT_TRUE(position.IsMatched());
    EXPECT_EQ(position.segmentId, road_);
    // The road runs west to east, so moving the fix onto it keeps the longitude. The tolerance is
    // about 7 cm, far less than the 10 m between fixes, which tells the newest fix from the one
    // before.
    EXPECT_NEAR(position.longitude, P(0, 4).x, 1e-6);

    MatchReport report;
    report.candidates.emplace_back();  // the report is appended to, never cleared
    ASSERT_TRUE(module->GetMatchReport(report));
    EXPECT_EQ(report.position.segmentId, road_);
    EXPECT_EQ(report.position.matchedPoint, position.matchedPoint);
    // Index 0 is the blank entry added above, so the module's first candidate is at index 1. The
    // size is asserted first because that index is read next.
    ASSERT_GE(report.candidates.size(), 2u);
    EXPECT_EQ(report.candidates[1].segmentId, road_);
    EXPECT_EQ(report.candidates[1].point, position.matchedPoint);

    // A batch that cannot be matched still refreshes the kept records.
    EXPECT_FALSE(module->Match({}));
    // The empty batch returns false, yet the position of the last match remains readable.
    EXPECT_EQ(module->GetPosition().segmentId, road_);
}

TEST_F(MapMatcherModuleTest, OpeningOrClosingTheMapResetsTheMatcher) {
    // A crossing 100 m ahead gives look-ahead paths, which a reset drops.
    MatchMapFixture crossing;
    // The three roads share the point P(0, 0), so a vehicle coming from the west can go on east or
    // turn south.
    crossing.AddRoad({P(-300, 0), P(0, 0)});
    crossing.AddRoad({P(0, 0), P(300, 0)});
    crossing.AddRoad({P(0, 0), P(0, -300)});
    testsupport::MiniMapFolder folder;
    crossing.WriteInto(folder);
    folder.WriteFolder(root_, L"\\Card\\Maps");
    MapDatabasePtr db(new MapDatabase(FileCache::Create(512)));
    ASSERT_TRUE(db->Open(L"\\Card\\Maps\\europe.lvl", 0));
    // Drives 10 m towards the crossing in one second and counts the look-ahead paths. The report
    // is a new one per call, because GetMatchReport appends and an older one would add its paths
    // to the count.
    const auto pathsAfterTwoFixes = [&](MapMatcherModule& module) {
        EXPECT_TRUE(module.Match({FixAt(P(-100, 0), 36, 90, 1000)}));
        EXPECT_TRUE(module.Match({FixAt(P(-90, 0), 36, 90, 1001)}));
        MatchReport report;
        (void)module.GetMatchReport(report);
        return report.lookAheadPaths.size();
    };
    {
        // The block ends the module's life while the database goes on, which the closing and
        // reopening after it depend on.
        const MapMatcherModulePtr module = CreateMapMatcherModule(db, 0);
        module->SetRoadGraph(crossing.Graph());
        // Without this check the empty list after closing would prove nothing, as there might have
        // been no paths to drop.
        ASSERT_GT(pathsAfterTwoFixes(*module), 0u);
        db->Close();
        MatchReport closed;
        (void)module->GetMatchReport(closed);
        EXPECT_TRUE(closed.lookAheadPaths.empty());

        ASSERT_TRUE(db->Open(L"\\Card\\Maps\\europe.lvl", 0));
        // The same two fixes are about to be replayed with the same times, 1000 and 1001. The
        // shared jump record still knows the first run, so it is cleared to let the second start
        // equally fresh.
        JumpCheckRecord::Instance().Reset();
        ASSERT_GT(pathsAfterTwoFixes(*module), 0u);
        db->Close();
        ASSERT_TRUE(db->Open(L"\\Card\\Maps\\europe.lvl", 0));
        MatchReport reopened;
        (void)module->GetMatchReport(reopened);
        EXPECT_TRUE(reopened.lookAheadPaths.empty());
    }
    // The destroyed module's listeners are gone from the map.
    db->Close();
    // A listener left behind would be called here on a module that no longer exists.
    ASSERT_TRUE(db->Open(L"\\Card\\Maps\\europe.lvl", 0));
    db->Close();
    // The database is released before the shared mount is emptied, since that mount lasts beyond
    // this test.
    db = nullptr;
    static_cast<void>(GetSharedArchiveMount()->UnmountAll());
}

}  // namespace
