/*
 * Checks the search along a route for the next street whose name differs from the current one. A
 * faked route supplies road ids in driving order, and RoadNames turns each id into an element that
 * reports its name.
 */
#include "app/formatters/text/RouteStreetText.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/routing/location/IServerObject.h"
#include "tests/support/FakeRoute.h"
#include "tests/support/StubMapElement.h"

namespace {

class NamedRoad final : public testsupport::StubMapElement {
public:
    NamedRoad(int32_t id, std::wstring name) : StubMapElement(id), name_(std::move(name)) {}
    bool GetDisplayNames(std::vector<std::wstring>& out) override {
        // A road without a name answers false and leaves the list untouched, which is a different
        // case from a road the map does not know.
        if (name_.empty()) return false;
        out.push_back(name_);
        return true;
    }

private:
    std::wstring name_;
};

class RoadNames final : public IServerObject {
public:
    explicit RoadNames(std::map<int32_t, std::wstring> names) : names_(std::move(names)) {}
    std::unique_ptr<IServerObject> Clone() const override { return std::make_unique<RoadNames>(names_); }
    IMapElementPtr GetElement(int32_t id) override {
        const auto it = names_.find(id);
        // An unknown id gives null, so the search has to step over missing elements. A known id
        // gets a new element on each call, owned by the returned pointer.
        return it == names_.end() ? nullptr : IMapElementPtr(new NamedRoad(id, it->second));
    }
    IElementIteratorPtr GetElementsInRect(const GeoRect&, int32_t, int32_t) override { return nullptr; }
    GeoRect GetBounds() override { return {}; }
    bool GetShape(IMapElement&, std::vector<GeoPoint>&) override { return false; }
    bool GetPointList(IMapElement&, std::vector<GeoPoint>&) override { return false; }

private:
    std::map<int32_t, std::wstring> names_;
};

TEST(RouteStreetTextTest, NextOtherNamedStreetAheadOfTheVehicle) {
    // 1 and 2 are the same street, 3 has no name, 4 is unknown to the map, 5 is next.
    RoadNames map({{1, L"HAUPTSTRASSE"}, {2, L"HAUPTSTRASSE"}, {3, L""}, {5, L"BAHNHOFSTRASSE"}, {6, L"RING"}});
    const RouteResult route = testsupport::MakeFakeRouteResult({{1, 10, {}}, {2, 10, {}}, {3, 10, {}}, {4, 10, {}},
                                                                {5, 10, {}}, {6, 10, {}}});
    // Road 1 sets the name to compare with, so the equal name of road 2 does not end the search.
    EXPECT_EQ(RouteStreetText(route, 1, map), L"BAHNHOFSTRASSE");
    EXPECT_EQ(RouteStreetText(route, 5, map), L"RING");
    // Nothing follows the last road, so the text is empty.
    EXPECT_EQ(RouteStreetText(route, 6, map), L"");
    // Not on the route: its first street comes next.
    EXPECT_EQ(RouteStreetText(route, -1, map), L"HAUPTSTRASSE");
    EXPECT_EQ(RouteStreetText(route, 99, map), L"HAUPTSTRASSE");
    // A result without a route gives an empty text even though the map knows road 1.
    EXPECT_EQ(RouteStreetText(RouteResult(RouteResult::kNoRoute), 1, map), L"");
}

}  // namespace
