#pragma once
// Junctions for the manoeuvre analyser's tests: roads of 1 km leaving a junction at
// (10, 50) at a bearing (degrees clockwise from north, so the bearing is the turn angle
// for a car arriving northbound), a property set with sector bounds, and an analyser bound
// to a route over a small map.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/guidance/analyser/ManoeuvreAnalyser.h"
#include "engine/guidance/rules/CountryRules.h"
#include "tests/support/AnalyserSettings.h"
#include "tests/support/MapFixture.h"
#include "tests/support/RouteFixture.h"

namespace analysertest {

inline constexpr GeoPoint kJunction{10.0f, 50.0f};

// metres along a bearing from a point.
inline GeoPoint Toward(GeoPoint from, double bearing, double metres) {
    constexpr double kMetresPerDegree = 111000.0;
    const double rad = bearing * 3.14159265358979 / 180.0;
    const double north = metres * std::cos(rad) / kMetresPerDegree;
    const double east = metres * std::sin(rad) / (kMetresPerDegree * std::cos(from.y * 3.14159265358979 / 180.0));
    return GeoPoint{static_cast<float>(from.x + east), static_cast<float>(from.y + north)};
}

// Arrives at the junction from the south.
inline testsupport::RouteFixtureItem Arrive(int32_t id, uint32_t attributes = 0, GeoPoint at = kJunction) {
    testsupport::RouteFixtureItem item;
    item.linkId = id;
    item.length = 1000;
    item.time = 60;
    item.attributes = attributes;
    item.shape = {Toward(at, 180.0, 1000.0), at};
    return item;
}

inline testsupport::RouteFixtureItem Leave(int32_t id, double bearing, uint32_t attributes = 0,
                                           std::vector<testsupport::RouteFixtureBranch> branches = {},
                                           GeoPoint at = kJunction) {
    testsupport::RouteFixtureItem item;
    item.linkId = id;
    item.length = 1000;
    item.time = 60;
    item.attributes = attributes;
    item.shape = {at, Toward(at, bearing, 1000.0)};
    item.branches = std::move(branches);
    return item;
}

// Goes on from the end of an item in the item's direction.
inline testsupport::RouteFixtureItem After(const testsupport::RouteFixtureItem& before, int32_t id,
                                           uint32_t attributes = 0) {
    testsupport::RouteFixtureItem item;
    item.linkId = id;
    item.length = 1000;
    item.time = 60;
    item.attributes = attributes;
    const GeoPoint a = before.shape[before.shape.size() - 2];
    const GeoPoint b = before.shape.back();
    item.shape = {b, GeoPoint{b.x + (b.x - a.x), b.y + (b.y - a.y)}};
    return item;
}

inline testsupport::RouteFixtureBranch Branch(int32_t id, double bearing, uint32_t attributes = 0,
                                              bool second = false, GeoPoint at = kJunction) {
    return testsupport::RouteFixtureBranch{id, attributes, {at, Toward(at, bearing, 1000.0)}, second};
}

// A road the route may not take, which keeps a junction from being ignored.
inline testsupport::RouteFixtureBranch Forbidden(int32_t id = 99) { return Branch(id, 180.0, 0, true); }


class AnalyserTest : public ::testing::Test {
protected:
    void Bind(const testsupport::RouteFixture& route, GuidanceTextMap extra = {}) {
        analyser_ = Bound(route, std::move(extra));
        route_ = route;
    }
    // A fresh analyser on the route, with the sector bounds and the extra properties.
    ManoeuvreAnalyser Bound(const testsupport::RouteFixture& route, GuidanceTextMap extra = {},
                            bool walkFromStart = false) const {
        GuidanceTextMap properties = testsupport::AnalyserSectorSettings();
        for (auto& [key, value] : extra) properties[key] = value;
        CountryRules rules;
        rules.SetMapDatabase(map_.Map());
        rules.SetProperties(properties);
        ManoeuvreAnalyser analyser;
        analyser.SetParams(params_);
        analyser.LoadSettings(rules);
        analyser.SetWalkFromRouteStart(walkFromStart);
        analyser.SetRoute(route.Result());
        return analyser;
    }
    RouteItem Item(int index) const { return *route_.Iterator(index)->Current(); }
    std::wstring Analyse(int index) { return analyser_.AnalyseJunction(Item(index)); }
    std::wstring Value(std::wstring_view condition) const {
        return analyser_.GetConditionValue(std::wstring(condition));
    }

    MapFixture map_;
    ZiduvavParams params_;
    ManoeuvreAnalyser analyser_;
    testsupport::RouteFixture route_;
};

}  // namespace analysertest
