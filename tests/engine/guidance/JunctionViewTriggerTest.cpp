// The junction picture of the road ahead: which entries are taken, when the picture shows
// and ends, and the tunnel and urban tests of its surroundings.
#include <gtest/gtest.h>

#include "engine/guidance/advice/JunctionViewHolder.h"
#include "engine/guidance/advisor/JunctionViewTests.h"
#include "engine/guidance/rules/CountryRules.h"
#include "tests/engine/guidance/AdvisorFixture.h"

namespace {

using namespace advisortest;
using testsupport::RouteFixture;

// Numbers the values on from "first" so that an expectation shows which field was copied:
// Entry(10, 20) holds viewValue 20, valueA 21, valueB 22 and valueC 23, and its picture is
// "pic10".
JunctionViewEntry Entry(int32_t exit, int32_t first, bool mirrored = false) {
    JunctionViewEntry e;
    e.viewNumber = exit;
    e.pictureName = "pic" + std::to_string(exit);
    e.viewValue = first;
    e.valueA = first + 1;
    e.valueB = first + 2;
    e.valueC = first + 3;
    e.flagD = mirrored;
    return e;
}

// Counts the rectangle queries of the map it wraps.
class QueryCountingMap : public IGuidanceMap {
public:
    explicit QueryCountingMap(GuidanceMapPtr inner) : inner_(std::move(inner)) {}
    GuidanceMapPtr Clone() override { return inner_->Clone(); }
    GuidanceElementPtr GetElement(int32_t id) override { return inner_->GetElement(id); }
    std::wstring GetNameText(int32_t id) override { return inner_->GetNameText(id); }
    std::vector<GuidanceElementPtr> FindElements(const GeoRect& rect, int first, int last) override {
        ++queries;
        return inner_->FindElements(rect, first, last);
    }
    bool GetJunctionViewEntries(int32_t id, std::vector<JunctionViewEntry>& out) override {
        return inner_->GetJunctionViewEntries(id, out);
    }
    int queries = 0;

private:
    GuidanceMapPtr inner_;
};

class JunctionViewTriggerTest : public AdvisorTest {
protected:
    // The record lives in a holder shared by the process and outlives the test. Without the empty
    // record written here the next test could read the picture of this one.
    void TearDown() override { JunctionViewHolder::Process().Write(JunctionViewRecord()); }
};

TEST_F(JunctionViewTriggerTest, EntriesNeedTheirExitOneToNineItemsAhead) {
    WriteRules();
    WriteData();
    const RouteFixture route = FixtureRoute();
    // Element 1 is item 0: element 1 itself and element 11 (ten items on) are out of reach.
    map_.SetJunctionViews(1, {Entry(1, 10), Entry(11, 20)});
    auto g = Make(route);
    ASSERT_NE(g->CreateAdvices(On(route, 0, 10), route.Iterator(0), 0), nullptr);
    EXPECT_EQ(g->JunctionView().pendingElement, -1);

    MapFixture fresh;
    map_ = fresh;
    const RouteFixture again = FixtureRoute();
    // Exit 10 is item 9 and exit 3 is item 2, so both lie in reach. The record expected below is
    // that of exit 10: it stands earlier in the list, though exit 3 is nearer.
    map_.SetJunctionViews(1, {Entry(1, 10), Entry(10, 20), Entry(3, 30, true)});
    auto h = Make(again);
    ASSERT_NE(h->CreateAdvices(On(again, 0, 10), again.Iterator(0), 0), nullptr);
    const JunctionViewRecord& r = h->JunctionView();
    EXPECT_EQ(r.pendingElement, 1);
    EXPECT_EQ(r.activeElement, -1);
    EXPECT_EQ(r.endIndex, 9);
    // The record orders the values differently from the entry: A and B take valueB and valueC (22,
    // 23), C takes viewValue (20) and D takes valueA (21).
    EXPECT_EQ(r.entryValueA, 22);
    EXPECT_EQ(r.entryValueB, 23);
    EXPECT_EQ(r.entryValueC, 20);
    EXPECT_EQ(r.entryValueD, 21);
    EXPECT_EQ(r.entryFlag, 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r.entryBytes), 5), "pic10");
    EXPECT_EQ(r.environment, kJunctionOther);
    // The record every advice points to carries it.
    EXPECT_EQ(JunctionViewHolder::Process().Read(), r);
}

TEST_F(JunctionViewTriggerTest, MirroredEntryTakesTheFirstValueOfItsMirror) {
    WriteRules();
    WriteData();
    const RouteFixture route = FixtureRoute();
    // The mirrored entry has index 1 of two, so its mirror is index 0, the entry of exit 1. That
    // one is out of reach itself but still lends its value: entryValueC is 10, not the 30 of the
    // entry taken.
    map_.SetJunctionViews(1, {Entry(1, 10), Entry(3, 30, true)});
    auto g = Make(route);
    ASSERT_NE(g->CreateAdvices(On(route, 0, 10), route.Iterator(0), 0), nullptr);
    EXPECT_EQ(g->JunctionView().entryFlag, 1);
    EXPECT_EQ(g->JunctionView().entryValueA, 32);
    EXPECT_EQ(g->JunctionView().entryValueC, 10);  // of entry 2 - 1 - 1
}

TEST_F(JunctionViewTriggerTest, Factor) {
    // The factor is held between 0 and 2: 3.5 comes out as 2 and -1 as 0, while 0.75 and 2 pass
    // unchanged. A missing key gives 1.
    const struct {
        const wchar_t* text;  // null: no key
        float factor;
    } cases[] = {{nullptr, 1.0f}, {L"3.5", 2.0f}, {L"-1", 0.0f}, {L"0.75", 0.75f}, {L"2", 2.0f}};
    for (const auto& c : cases) {
        GuidanceTextMap properties;
        if (c.text) properties[L"JunctionViewFactor"] = c.text;
        EXPECT_FLOAT_EQ(JunctionViewFactor(properties), c.factor) << (c.text ? c.text : L"-");
    }
}

TEST_F(JunctionViewTriggerTest, PictureShowsInsideTheTriggerDistanceAndEndsPastTheJunction) {
    // A factor of 0.75 gives a trigger distance of 150, as 200 times the factor would. The factor
    // -1 counts as 0, and with a distance of 0 the entry becomes pending but its picture does not
    // show.
    const struct {
        const wchar_t* factor;
        int32_t trigger;
    } cases[] = {{L"0.75", 150}, {L"-1", 0}};
    for (const auto& c : cases) {
        dataSet_.reset();
        writer_ = GuidanceDataWriter();
        writer_.AddLine("Version.txt", "6.2.16");
        WriteRules({{L"JunctionViewFactor", c.factor}});
        WriteData();
        MapFixture fresh;
        map_ = fresh;
        const RouteFixture route = FixtureRoute();
        // Approach element 2 (item 1), exit element 3.
        map_.SetJunctionViews(2, {Entry(3, 7)});
        auto g = Make(route);
        ASSERT_NE(g->CreateAdvices(On(route, 1, 0), route.Iterator(1), 0), nullptr);
        EXPECT_EQ(g->JunctionView().pendingElement, 2);
        EXPECT_EQ(g->TriggerDistance(), c.trigger);
        // The last position still 150 m or more before the end of element 2, then the first inside.
        double at = 0.0;
        while (AdviceGenerator::MeasureTo(On(route, 1, at + 0.25).matchedPoint, route.Iterator(1), 2, true).distance >=
               150) {
            at += 0.25;
        }
        ASSERT_EQ(AdviceGenerator::MeasureTo(On(route, 1, at).matchedPoint, route.Iterator(1), 2, true).distance, 150);
        ASSERT_NE(g->CreateAdvices(On(route, 1, at), route.Iterator(1), 0), nullptr);
        // At exactly 150 the picture is still off, so the comparison with the trigger distance is
        // strict; one step further it is on.
        EXPECT_EQ(g->JunctionView().activeElement, -1);
        EXPECT_EQ(JunctionViewHolder::Process().Read().activeElement, -1);
        ASSERT_NE(g->CreateAdvices(On(route, 1, at + 0.25), route.Iterator(1), 0), nullptr);
        EXPECT_EQ(g->JunctionView().activeElement, c.trigger > 0 ? 2 : -1) << c.factor;
        EXPECT_EQ(JunctionViewHolder::Process().Read().activeElement, c.trigger > 0 ? 2 : -1);
        if (c.trigger == 0) continue;
        // On the exit item the picture ends.
        ASSERT_NE(g->CreateAdvices(On(route, 2, 10), route.Iterator(2), 0), nullptr);
        EXPECT_EQ(g->JunctionView().activeElement, -1);
        EXPECT_EQ(g->JunctionView().pendingElement, -1);
        EXPECT_EQ(JunctionViewHolder::Process().Read().activeElement, -1);
    }
}

TEST_F(JunctionViewTriggerTest, UrbanByCityBitOutsideTheUsaAndByRoadCountInIt) {
    // For the USA the threshold of 3 includes the element itself: one road around makes two and is
    // not urban, two make three and are. For Germany the city bit alone decides, nine roads change
    // nothing and the map is not searched.
    const GuidanceTextMap properties = {{L"RoadThresholdToCountAsUrban", L"3"}, {L"UrbanDiameter", L"500"}};
    const struct {
        uint16_t country;
        uint32_t attributes;
        int roadsAround;
        bool urban;
        int queries;
    } cases[] = {
        {MapFixture::kGermany, 1, 0, true, 0},
        {MapFixture::kGermany, 0, 9, false, 0},
        {MapFixture::kUsa, 1, 1, false, 1},  // the city bit does not count there
        {MapFixture::kUsa, 0, 2, true, 1},   // the element itself is the third road
    };
    for (const auto& c : cases) {
        MapFixture map;
        FakeGuidanceElement& e = map.Add(1, 1050, c.country);
        e.shape = {GeoPoint{10.0f, 50.0f}, GeoPoint{10.001f, 50.0f}};
        e.box = GeoRect{10.0f, 50.0f, 10.001f, 50.0f};
        for (int i = 0; i < c.roadsAround; ++i) {
            FakeGuidanceElement& road = map.Add(10 + i, 1001 + i);
            road.box = GeoRect{10.002f, 50.0f, 10.003f, 50.001f};
        }
        auto counting = std::make_shared<QueryCountingMap>(map.Map());
        CountryRules rules;
        // The rules get the bare map, not the counting one, so that only the queries made through
        // the map argument of IsUrbanItem are counted.
        rules.SetMapDatabase(map.Map());
        RouteElement item;
        item.linkId = 1;
        item.attributes = c.attributes;
        EXPECT_EQ(IsUrbanItem(*counting, rules, item, properties), c.urban) << c.country << " " << c.attributes;
        EXPECT_EQ(counting->queries, c.queries);
    }
}

TEST_F(JunctionViewTriggerTest, TunnelRunsBetweenTheElementsEnds) {
    const GeoPoint a{10.0f, 50.0f};
    const GeoPoint b{10.002f, 50.001f};
    const struct {
        GeoPoint first;
        GeoPoint last;
        uint16_t type;
        bool tunnel;
    } cases[] = {
        {a, b, 1604, true},
        {b, a, 1605, true},                                  // digitised the other way
        {a, GeoPoint{10.002f, 50.002f}, 1604, false},        // another road's end
        {a, b, 1606, false},                                 // not a tunnel class
    };
    for (const auto& c : cases) {
        MapFixture map;
        FakeGuidanceElement& e = map.Add(1, 1050);
        e.shape = {a, GeoPoint{10.001f, 50.0005f}, b};
        FakeGuidanceElement& t = map.Add(2, c.type);
        // The tunnel has only its two ends and lacks the middle point of element 1, so a match
        // rests on the end points, in either order.
        t.shape = {c.first, c.last};
        // The box covers the ends used in all the cases, so the third one is refused for its end
        // point and not because it lies outside the box.
        t.box = GeoRect{10.0f, 50.0f, 10.002f, 50.002f};
        EXPECT_EQ(IsTunnelElement(*map.Map(), 1, {}), c.tunnel) << c.type;
    }
    MapFixture none;
    EXPECT_FALSE(IsTunnelElement(*none.Map(), 1, {}));
}

}  // namespace
