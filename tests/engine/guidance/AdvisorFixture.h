/*
 * Turns a script of lengths and turns into two matching views of the same roads, a route and a
 * map, and supplies rules that give its manoeuvres phrases. The pen carries position and heading
 * from item to item and enters each road in the map while collecting it for the route. A case
 * draws a route, calls WriteRules to fill the writer inherited from ComposerDataFixture, calls
 * WriteData to put the tables into the folder, and then gets a generator from Make. Keys, StoredAt
 * and All read the results back, and On makes positions to drive along the route.
 */
#pragma once
// A route drawn with a pen (straight items, turns, branches at the junction the item
// starts at), the map elements under it, and a consistent guidance rule set written
// loose into "\ConfigFiles\": properties, modules, phrases of bracketed sound names, SOD
// distances. Generators are built over the case's own counted data set.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/guidance/advisor/AdviceGenerator.h"
#include "engine/routing/component/Forward.h"
#include "engine/routing/component/IAdvice.h"
#include "engine/routing/position/PositionInfo.h"
#include "tests/engine/guidance/AnalyserFixture.h"
#include "tests/engine/guidance/ComposerTestData.h"
#include "tests/support/AnalyserSettings.h"
#include "tests/support/MapFixture.h"
#include "tests/support/RouteFixture.h"

namespace advisortest {

using analysertest::Toward;

// Draws route items one after the other; each item starts where the last one ended.
class RoutePen {
public:
    // The pen keeps a reference to the map, so the map must outlive it. The heading starts at 0,
    // which is north.
    explicit RoutePen(MapFixture& map, GeoPoint start = GeoPoint{10.0f, 50.0f}) : map_(map), at_(start) {}

    // Another road at a junction: its bearing relative to the arriving heading.
    struct Arm {
        // Must stay implicit: it lets a case write branches as {90} or {{-90, 1050, ring}} instead
        // of naming Arm each time.
        Arm(double bearing, uint16_t type = 1050, uint32_t attributes = 0)
            : bearing(bearing), type(type), attributes(attributes) {}
        double bearing;
        uint16_t type;
        uint32_t attributes;
    };

    // An item of the given length after turning by `turn` degrees (positive right); the
    // branches leave the junction at bearings relative to the arriving heading (the road
    // back, 180, is forbidden).
    RoutePen& Item(int32_t id, double turn, int32_t metres, uint32_t attributes = 0, uint16_t type = 1050,
                   std::vector<Arm> branches = {}, std::vector<Arm> forbidden = {Arm(180.0)}) {
        // Saved before the turn is added, because branch bearings count from the arriving heading,
        // not the leaving one. Arriving at 0 with turn -90 and branch 90, the route leaves to the
        // west and the branch to the east, which makes a T-junction.
        const double arriving = heading_;
        // A new route item ends the chain of map-only elements; the next MapOnly starts at the pen
        // again.
        ghost_ = false;
        heading_ += turn;
        testsupport::RouteFixtureItem item;
        item.linkId = id;
        item.length = metres;
        // Integer division: the 5 metre item of FixtureRoute gets time 0.
        item.time = metres / 10;
        item.attributes = attributes;
        const GeoPoint middle = Toward(at_, heading_, metres / 2.0);
        const GeoPoint end = Toward(at_, heading_, metres);
        item.shape = {at_, middle, end};
        // Branch ids run on through both lists: item 3 with one branch and the default forbidden
        // road gets 301 and 302. Route and map-only ids must keep clear of these numbers.
        int32_t branchId = id * 100;
        // The first item has no junction behind it, so its branches are dropped, the default
        // forbidden road included.
        if (!items_.empty()) {
            for (const Arm& b : branches) item.branches.push_back(Branch(++branchId, arriving + b.bearing, b, false));
            for (const Arm& b : forbidden) item.branches.push_back(Branch(++branchId, arriving + b.bearing, b, true));
        }
        FakeGuidanceElement& e = map_.Add(id, type, country_);
        e.attributes = attributes;
        e.shape = item.shape;
        e.length = metres;
        e.box = Box(item.shape);
        e.names = {L"Street " + std::to_wstring(id)};
        items_.push_back(item);
        // Moved only after the branches are made, since Branch reads at_ as the junction; moved
        // earlier, they would hang on the far end of the item.
        at_ = end;
        return *this;
    }
    // A map element beside the route that goes on from where the pen (or the last such
    // element) stands, the pen staying where it is.
    RoutePen& MapOnly(int32_t id, double turn, int32_t metres, uint32_t attributes = 0, uint16_t type = 1050) {
        // The first call after a route item copies the pen's place and heading; further calls
        // continue from the copy. Two calls with turns 90 and 0 therefore draw one straight side
        // road of two elements, and the next route item still starts at the pen.
        if (!ghost_) {
            ghostAt_ = at_;
            ghostHeading_ = heading_;
            ghost_ = true;
        }
        ghostHeading_ += turn;
        const GeoPoint end = Toward(ghostAt_, ghostHeading_, metres);
        FakeGuidanceElement& e = map_.Add(id, type, country_);
        e.attributes = attributes;
        e.shape = {ghostAt_, end};
        e.box = Box(e.shape);
        ghostAt_ = end;
        return *this;
    }
    RoutePen& Country(uint16_t country) {
        // Holds for elements added from here on, branches and map-only ones included; earlier ones
        // keep their country.
        country_ = country;
        return *this;
    }
    testsupport::RouteFixture Build() const {
        // The Destination rows in WriteRules cover DestRight alone, so another side here needs
        // rows of its own.
        return testsupport::RouteFixture(items_).Destination(LocationKind::OnLink, RoadSide::Right);
    }
    const std::vector<testsupport::RouteFixtureItem>& Items() const { return items_; }

private:
    static GeoRect Box(const std::vector<GeoPoint>& shape) {
        // Starts from the first point rather than from zero, which would stretch the box to the
        // origin. The shape must not be empty.
        GeoRect r{shape.front().x, shape.front().y, shape.front().x, shape.front().y};
        for (const GeoPoint& p : shape) r.Extend(p);
        return r;
    }
    testsupport::RouteFixtureBranch Branch(int32_t id, double bearing, const Arm& arm, bool second) {
        // The bearing is absolute here, the caller having added the arriving heading. The map
        // element and the returned route branch share id, attributes and shape, so both views
        // agree.
        const GeoPoint end = Toward(at_, bearing, 300.0);
        FakeGuidanceElement& e = map_.Add(id, arm.type, country_);
        e.attributes = arm.attributes;
        e.shape = {at_, end};
        e.box = Box(e.shape);
        return testsupport::RouteFixtureBranch{id, arm.attributes, {at_, end}, second};
    }

    MapFixture& map_;
    GeoPoint at_;
    double heading_ = 0.0;
    bool ghost_ = false;
    GeoPoint ghostAt_;
    double ghostHeading_ = 0.0;
    uint16_t country_ = MapFixture::kGermany;
    std::vector<testsupport::RouteFixtureItem> items_;
};

// The sound names the fixture voice holds.
inline const std::set<std::wstring>& VoiceNames() {
    // Holds each sound that the phrases of WriteRules put in brackets; a new sound in a phrase
    // belongs here too.
    static const std::set<std::wstring> names = {
        L"prepare", L"now", L"turn_left", L"turn_right", L"roundabout", L"exit", L"keep_right",
        L"leave_highway", L"keep_straight", L"destination", L"arrived", L"then", L"soon",
    };
    return names;
}

class AdvisorTest : public ComposerDataFixture {
protected:
    // The rule set of the fixture route; extra properties win over the defaults.
    void WriteRules(GuidanceTextMap extra = {}) {
        GuidanceTextMap properties = testsupport::AnalyserSectorSettings();
        properties[L"Crossings"] = L"3";
        properties[L"T-Street_Angle"] = L"30";
        // Runs after the defaults so that a case can replace them: extra {"Crossings", "5"} wins
        // over "3".
        for (const auto& [k, v] : extra) properties[k] = v;
        for (const auto& [k, v] : properties) {
            // An empty value leaves the property out of the file, so a case can remove a default
            // by passing it as empty.
            if (!v.empty()) writer_.AddFields("General.properties", {Bytes(k), Bytes(v)});
        }
        // Without conditions or rows only the bare Module and Condition lines are written.
        Module("IgnoreJunction", {}, {});
        Module("T_Street", {"Relative_Direction_Of_TS"}, {{L"Left", L"TurnLeft+Left"}, {L"Right", L"TurnRight+Right"}});
        // The parts of a row key follow the order of the conditions: True.False means
        // More_Than_4Exits is True and TS_Is_Part_Of_Roundabout is False, which gives Roundabout.
        Module("Roundabouts", {"More_Than_4Exits", "TS_Is_Part_Of_Roundabout"},
               {{L"True.True", L"NoAdvice"}, {L"True.False", L"Roundabout"}});
        Module("LeavingHighway", {"Relative_Direction_Of_TS"},
               {{L"Right", L"LeaveHighway"}, {L"Left", L"LeaveHighway"}, {L"StraightAhead", L"LeaveHighway"}});
        Module("Geometric_Setting_3", {"Absolute_Direction_Of_TS_Is_StraightAhead"},
               {{L"True", L"NoAdvice"}, {L"False", L"KeepStraight"}});
        Module("Destination", {"Kind_Of_Approaching_Destination", "DestSide"},
               {{L"Last_Item_Of_Route_Result.DestRight", L"Destination"},
                {L"IS_Is_Part_Of_DS.DestRight", L"Destination"},
                {L"Approaching.DestRight", L"Destination"}});
        Stages(L"TurnLeft", L"[turn_left]");
        Stages(L"TurnRight", L"[turn_right]");
        Stages(L"Roundabout", L"[roundabout] [exit]");
        Stages(L"LeaveHighway", L"[leave_highway] [keep_right]");
        Stages(L"Destination", L"[destination]");
        Stages(L"KeepStraight", L"[keep_straight]");
        // Writes the same three distances for each module, with and without a letter A to Z before
        // the c or t, for example SOD.T_Street.Ac.d1 and SOD.T_Street.c.d1. A module added above
        // needs its name here to get distances.
        for (const wchar_t* module : {L"T_Street", L"Roundabouts", L"LeavingHighway", L"Geometric_Setting_3",
                                      L"Destination", L"IgnoreJunction"}) {
            for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
                for (const wchar_t* city : {L"c", L"t"}) {
                    const std::wstring sod = std::wstring(L"SOD.") + module + L"." + letter + city;
                    Sod({{sod + L".d1", L"500"}, {sod + L".d2", L"200"}, {sod + L".d3", L"50"}});
                }
            }
            for (const wchar_t* type : {L"c", L"t"}) {
                const std::wstring sod = std::wstring(L"SOD.") + module + L"." + type;
                Sod({{sod + L".d1", L"500"}, {sod + L".d2", L"200"}, {sod + L".d3", L"50"}});
            }
        }
        Phrases({{L"DestinationAdvice", L" [arrived]"}, {L"AppendingDestinationAdvice", L" [then] [arrived]"}});
    }
    void Stages(const std::wstring& key, const std::wstring& sound) {
        // One sound becomes five phrases: TurnLeft.A1 is "[prepare] [turn_left]", TurnLeft.A3 is
        // "[now] [turn_left]", and TurnLeft.Static is the sound alone.
        Phrases({{key + L".A1", L"[prepare] " + sound},
                 {key + L".A2a", L"[soon] " + sound},
                 {key + L".A2b", L"[soon] " + sound},
                 {key + L".A3", L"[now] " + sound},
                 {key + L".Static", sound}});
    }
    void WriteData() {
        // Makes sure there is a phrase table even when the case wrote no phrases. Call this last,
        // as only what the writer has collected by now reaches the folder.
        if (!writer_.Files().count("SOA.csv")) writer_.AddFields("SOA.csv", {"Unused", "x"});
        WriteLoose(writer_, L"\\ConfigFiles\\");
    }

    // About 20 items: straight on, a T-junction to the left, a roundabout, a highway exit, a
    // junction complex, a turn to the right and the destination.
    testsupport::RouteFixture FixtureRoute() {
        RoutePen pen(map_);
        const uint32_t ring = RouteItemBits::RoundAbout;
        const uint32_t plural = RouteItemBits::PluralJunction;
        // The turns add up along the route: the heading is -90 after item 3, -90, -30 and 30 on
        // the ring, 90 after leaving it, 110 on the slip road, 200 after item 13 and 290 after
        // item 16. Changing one turn swings everything drawn after it. Item 8 has the ring itself
        // as its branch, and item 11 the 1010 road going straight on.
        pen.Item(1, 0, 400)
            .Item(2, 0, 300)
            .Item(3, -90, 300, 0, 1050, {90})
            .Item(4, 0, 300)
            .Item(5, 0, 40, ring, 1050, {-60})
            .Item(6, 60, 40, ring, 1050, {60})
            .Item(7, 60, 40, ring, 1050, {60})
            .Item(8, 60, 300, 0, 1050, {{-90, 1050, ring}})
            .Item(9, 0, 500, 0, 1010)
            .Item(10, 0, 500, 0, 1010)
            .Item(11, 20, 600, RouteItemBits::SlipRoad, 1040, {{0, 1010}})
            .Item(12, 0, 40, plural, 1040, {-90})
            .Item(13, 90, 5, 0, 1040, {0})
            .Item(14, 0, 600, 0, 1040)
            .Item(15, 0, 300, 0, 1040)
            .Item(16, 90, 300, 0, 1050, {-90})
            .Item(17, 0, 300)
            .Item(18, 0, 300)
            .Item(19, 0, 200);
        return pen.Build();
    }

    std::unique_ptr<AdviceGenerator> Make(const testsupport::RouteFixture& route, ZiduvavParams params = {},
                                          const std::wstring& archive = L"\\ConfigFiles\\Ziduvav.sfs") {
        // The default archive path lies in the folder that WriteData fills, so the rules must be
        // written before this if the generator is to find them.
        return std::make_unique<AdviceGenerator>(map_.Map(), route.Result(), archive, params, Data());
    }
    // The phrase keys of the stored advices.
    static std::vector<std::wstring> Keys(const AdviceGenerator& g) {
        std::vector<std::wstring> keys;
        for (int i = 0; i < g.Store().Count(); ++i) {
            AdviceRecord r;
            // A record the store refuses is skipped, so the result can be shorter than Count().
            if (g.Store().GetAt(i, r)) keys.push_back(r.phraseKey);
        }
        return keys;
    }
    static AdviceRecord StoredAt(const AdviceGenerator& g, int index) {
        AdviceRecord r;
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. A bad index fails the test and yields a default record.
        EXPECT_TRUE(g.Store().GetAt(index, r));
        return r;
    }
    static ZiduvavParams Mode(int32_t mode) {
        ZiduvavParams p;
        p.mode = mode;
        return p;
    }

    // A position on the item's shape, `metres` after its start.
    static PositionInfo On(const testsupport::RouteFixture& route, int index, double metres = 0.0) {
        const RouteIteratorPtr it = route.Iterator(index);
        const RouteElement& e = *it->Current();
        PositionInfo p;
        p.segmentId = e.linkId;
        p.matchFlag = 1;
        const GeoPoint a = e.polyline.front();
        const GeoPoint b = e.polyline.back();
        // Linear between the first and last shape point, which suits the pen's straight items: 100
        // on a 400 metre item gives 0.25. A zero length puts the position at the start.
        const double share = e.length > 0 ? metres / e.length : 0.0;
        p.matchedPoint = GeoPoint{static_cast<float>(a.x + (b.x - a.x) * share),
                                  static_cast<float>(a.y + (b.y - a.y) * share)};
        return p;
    }

    // Every advice of a list.
    static std::vector<IAdvicePtr> All(const std::shared_ptr<IAdviceList>& list) {
        std::vector<IAdvicePtr> out;
        if (!list) return out;
        // Asks IsValid first so that an empty list yields nothing. The walk begins wherever the
        // list stands and moves it along.
        for (bool more = list->IsValid(); more; more = list->Next()) {
            // Fresh in each round, so an advice that Current fails to deliver cannot show up as a
            // repeat of the one before.
            IAdvicePtr a;
            list->Current(a);
            out.push_back(a);
        }
        return out;
    }

    MapFixture map_;
};

}  // namespace advisortest
