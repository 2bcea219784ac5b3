#include "engine/routing/location/MatchedLocation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "engine/routing/location/ILinkIdIterator.h"
#include "engine/routing/location/LocationRoute.h"
#include "engine/routing/position/PositionInfo.h"
#include "foundation/geo/GeoDistance.h"
#include "tests/engine/routing/location/FakeLocationMap.h"

namespace {

using locationtest::FakeLocationMap;
using locationtest::FakeMapState;
using locationtest::Road;

constexpr int32_t kOnLink = 1;
constexpr int32_t kNearest = 2;
constexpr int32_t kRight = 0x100;
constexpr int32_t kLeft = 0x200;
constexpr int32_t kOnRoad = 0x300;

// Eastbound roads at latitude 50: 10 with two points, 11 with four.
const std::vector<GeoPoint> kTwoPoints{{10.0f, 50.0f}, {10.01f, 50.0f}};
const std::vector<GeoPoint> kFourPoints{{10.0f, 50.0f}, {10.005f, 50.0f}, {10.01f, 50.0f}, {10.015f, 50.0f}};

// Reaches the general add operation, as the route planner's via points would.
class AddingLocation : public MatchedLocation {
public:
    explicit AddingLocation(std::unique_ptr<IServerObject> handle) : MatchedLocation(std::move(handle)) {}
    void Add(int32_t link, GeoPoint p) { AddPosition(link, p); }
};

class MatchedLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        state_ = std::make_shared<FakeMapState>();
        state_->roads[10] = Road(kTwoPoints);
        state_->roads[11] = Road(kFourPoints);
    }
    std::unique_ptr<IServerObject> Handle() const { return std::make_unique<FakeLocationMap>(state_); }

    std::shared_ptr<FakeMapState> state_;
};

TEST_F(MatchedLocationTest, LinkOfTwoPointsIsMatchedAtItsMidpoint) {
    const MatchedLocation location(Handle(), 10);
    ASSERT_EQ(location.GetPositionCount(), 1u);
    const LinkPosition& p = *location.PositionsBegin();
    EXPECT_FLOAT_EQ(p.matched.x, 10.005f);
    EXPECT_FLOAT_EQ(p.matched.y, 50.0f);
    EXPECT_EQ(p.reference, kTwoPoints[0]);
    EXPECT_EQ(p.linkId, 10);
    EXPECT_NEAR(p.offset, GeoDistance(10.0, 50.0, 10.005, 50.0), 0.05);
    // The input is the end vertex itself: on the line.
    EXPECT_EQ(location.GetKind(), kOnLink | kOnRoad);
    // The handle passed in is replaced by the location's own clone.
    EXPECT_EQ(state_->clones, 1);
    EXPECT_EQ(state_->alive, 1);
}

TEST_F(MatchedLocationTest, SidesOfAnEastboundShape) {
    const struct {
        GeoPoint point;
        int32_t kind;
    } cases[] = {
        {{10.005f, 50.001f}, kOnLink | kLeft},
        {{10.005f, 49.999f}, kOnLink | kRight},
        {{10.005f, 50.00003f}, kOnLink | kOnRoad},  // about 3 m north
    };
    for (const auto& c : cases) {
        const MatchedLocation location(Handle(), c.point, 10);
        EXPECT_EQ(location.GetKind(), c.kind) << c.point.y;
        EXPECT_EQ(location.GetSideOfShape(0, kTwoPoints), static_cast<RoadSide>(c.kind & 0xF00));
        EXPECT_EQ(location.GetSideOfShape(1, kTwoPoints), RoadSide::Unknown);
        EXPECT_EQ(location.GetSideOfShape(0, {kTwoPoints[0]}), RoadSide::Unknown);
    }
}

TEST_F(MatchedLocationTest, TwoPositionsAgainstTheDigitisingOrderMirrorTheSide) {
    AddingLocation along(Handle());
    along.Add(11, {10.002f, 50.001f});
    along.Add(11, {10.012f, 50.001f});
    EXPECT_EQ(along.GetKind(), kOnLink | kLeft);

    AddingLocation against(Handle());
    against.Add(11, {10.012f, 50.001f});
    against.Add(11, {10.002f, 50.001f});
    EXPECT_EQ(against.GetKind(), kOnLink | kRight);

    // With two positions there is no single link, point or tag.
    ASSERT_EQ(against.GetPositionCount(), 2u);
    GeoPoint out{1.0f, 1.0f};
    EXPECT_EQ(against.GetLinkId(), -1);
    EXPECT_EQ(against.GetPoint(out), (GeoPoint{0.0f, 0.0f}));
    EXPECT_EQ(out, (GeoPoint{0.0f, 0.0f}));
    EXPECT_EQ(against.GetTag(), 0);
    EXPECT_EQ(against.PositionsEnd() - against.PositionsBegin(), 2);
}

TEST_F(MatchedLocationTest, FreePointsSearchWideningSquares) {
    state_->roads.clear();
    state_->roads[30] = Road({{10.0f, 50.3f}, {10.01f, 50.3f}});
    state_->bounds = GeoRect{5.0f, 45.0f, 15.0f, 55.0f};

    const MatchedLocation near(Handle(), GeoPoint{10.005f, 50.0f}, -1);
    EXPECT_EQ(near.GetKind(), kNearest);
    EXPECT_EQ(near.GetLinkId(), 30);
    ASSERT_EQ(state_->rects.size(), 3u);
    EXPECT_FLOAT_EQ(state_->rects[2].x1 - 10.005f, 0.5f);

    state_->rects.clear();
    const MatchedLocation far(Handle(), GeoPoint{10.005f, 47.3f}, -1);
    EXPECT_EQ(far.GetKind(), 0);
    EXPECT_EQ(far.GetLinkId(), -1);
    ASSERT_EQ(state_->rects.size(), 4u);
    EXPECT_FLOAT_EQ(state_->rects[3].y1 - 47.3f, 1.0f);  // the half size is capped

    const GeoPoint nowhere[] = {{0.0f, 50.0f}, {10.0f, 0.0f}, {20.0f, 50.0f}};
    for (const GeoPoint& p : nowhere) {
        state_->rects.clear();
        const MatchedLocation none(Handle(), p, -1);
        EXPECT_EQ(none.GetKind(), 0);
        EXPECT_EQ(none.GetLinkId(), -1);
        EXPECT_EQ(none.PositionsBegin()->matched, p);
        EXPECT_TRUE(state_->rects.empty());
    }
}

TEST_F(MatchedLocationTest, VehicleAgainstTheDigitisingOrder) {
    PositionInfo vehicle;
    vehicle.longitude = 10.0121f;
    vehicle.latitude = 50.0001f;
    vehicle.matchedPoint = GeoPoint{10.012f, 50.0f};
    vehicle.segmentId = 11;
    vehicle.segmentStart = kFourPoints[3];
    vehicle.segmentEnd = kFourPoints[0];
    const MatchedLocation location(Handle(), vehicle);
    EXPECT_EQ(location.GetKind(), 3);
    ASSERT_EQ(location.GetPositionCount(), 1u);
    const LinkPosition& p = *location.PositionsBegin();
    EXPECT_EQ(p.reference, kFourPoints[3]);
    EXPECT_EQ(p.matched, vehicle.matchedPoint);
    EXPECT_NEAR(p.offset, GeoDistance(10.015, 50.0, 10.012, 50.0), 0.05);
    // No input point: no side.
    EXPECT_EQ(location.GetFirstSideOfShape(kFourPoints), RoadSide::Unknown);

    // The sentinel after the positions.
    const LinkPosition* end = location.PositionsEnd();
    EXPECT_EQ(std::bit_cast<uint32_t>(end->matched.x), 0x7F7FFFFFu);
    EXPECT_EQ(std::bit_cast<uint32_t>(end->reference.y), 0x7F7FFFFFu);
    EXPECT_EQ(end->linkId, -1);

    // Without a fix the matched point goes the general way, without a link.
    PositionInfo noFix = vehicle;
    noFix.longitude = 0.0f;
    const MatchedLocation fallback(Handle(), noFix);
    EXPECT_EQ(fallback.GetKind() & 0xFF, kNearest);
    EXPECT_EQ(fallback.GetLinkId(), 11);
}

class ListedIds : public ILinkIdIterator {
public:
    explicit ListedIds(std::vector<int32_t> ids) : ids_(std::move(ids)) {}
    bool IsValid() const override { return at_ < ids_.size(); }
    int32_t Current() const override { return ids_[at_]; }
    void Next() override { ++at_; }

private:
    std::vector<int32_t> ids_;
    size_t at_ = 0;
};

TEST_F(MatchedLocationTest, BadInputMatchesNothing) {
    const MatchedLocation noHandle(nullptr, 10);
    EXPECT_EQ(noHandle.GetKind(), 0);
    EXPECT_EQ(noHandle.GetPositionCount(), 0u);
    EXPECT_EQ(noHandle.GetLinkId(), -1);
    EXPECT_EQ(noHandle.GetLastSideOfShape(kTwoPoints), RoadSide::Unknown);

    const MatchedLocation missing(Handle(), 99);
    EXPECT_EQ(missing.GetPositionCount(), 0u);

    const MatchedLocation freeWithoutMap(nullptr, GeoPoint{10.0f, 50.0f}, 10);
    EXPECT_EQ(freeWithoutMap.GetKind(), 0);
    EXPECT_EQ(freeWithoutMap.GetLinkId(), -1);

    // A refused shape: the point is matched as a free point.
    state_->roads[12] = Road({}, false);
    const MatchedLocation refused(Handle(), GeoPoint{10.005f, 50.001f}, 12);
    EXPECT_EQ(refused.GetKind(), kNearest);
    EXPECT_EQ(refused.GetLinkId(), 10);

    // Several links, the missing one skipped.
    const MatchedLocation several(Handle(), std::make_unique<ListedIds>(std::vector<int32_t>{10, 99, 11}));
    EXPECT_EQ(several.GetPositionCount(), 2u);
    EXPECT_EQ(several.PositionsBegin()[1].linkId, 11);
}

TEST_F(MatchedLocationTest, PointListsOfShortShapes) {
    state_->roads[40] = Road({{10.005f, 50.002f}}, true, {{10.002f, 50.0005f}, {10.007f, 50.0005f}}, true);
    const MatchedLocation listed(Handle(), GeoPoint{10.005f, 50.002f}, 40);
    EXPECT_EQ(listed.GetKind(), 4);
    ASSERT_EQ(listed.GetPositionCount(), 2u);
    EXPECT_EQ(listed.PositionsBegin()[0].linkId, 10);
    EXPECT_EQ(listed.PositionsBegin()[1].linkId, 10);

    state_->roads[41] = Road({{10.005f, 50.002f}}, true, {}, true);
    const MatchedLocation empty(Handle(), GeoPoint{10.005f, 50.002f}, 41);
    EXPECT_EQ(empty.GetKind(), 0);
    EXPECT_EQ(empty.GetPositionCount(), 0u);
}

class Addresses : public IAddressSource {
public:
    std::vector<AddressPositionPtr> positions;
    int limit = 0;
    void GetPositions(const HouseNumberKey&, int max, std::vector<AddressPositionPtr>& out) override {
        limit = max;
        out = positions;
    }
};

TEST_F(MatchedLocationTest, AddressesGiveStreetOrHouseKinds) {
    Addresses* addresses = new Addresses;
    const IAddressSourcePtr source(addresses);
    AddressPositionPtr house(new AddressPosition{{10.005f, 50.001f}, 10, AddressPosition::kRight});
    addresses->positions = {house};
    const HouseNumberKey street{0};
    const HouseNumberKey numbered{12};
    const MatchedLocation onStreet(Handle(), source, &street);
    EXPECT_EQ(addresses->limit, 5000);
    // The address's own side wins over the geometry (the point lies north: left).
    EXPECT_EQ(onStreet.GetKind(), 5 | kRight);
    EXPECT_EQ(onStreet.GetSideOfShape(0, kTwoPoints), RoadSide::Right);
    EXPECT_EQ(MatchedLocation(Handle(), source, &numbered).GetKind(), 6 | kRight);

    addresses->positions.clear();
    EXPECT_EQ(MatchedLocation(Handle(), source, &numbered).GetPositionCount(), 0u);
    EXPECT_EQ(MatchedLocation(Handle(), IAddressSourcePtr(), &numbered).GetKind(), 0);

    const MatchedLocation element(Handle(), house);
    EXPECT_EQ(element.GetKind() & 0xFF, 6);
    EXPECT_EQ(element.GetLinkId(), 10);
    EXPECT_EQ(MatchedLocation(Handle(), AddressPositionPtr()).GetPositionCount(), 0u);
}

class ShapesRoute : public LocationRoute {
public:
    std::vector<std::vector<GeoPoint>> items;
    std::unique_ptr<LocationRouteIterator> CreateIterator() const override {
        return std::make_unique<Iterator>(items);
    }

private:
    class Iterator : public LocationRouteIterator {
    public:
        explicit Iterator(const std::vector<std::vector<GeoPoint>>& items) : items_(items) {}
        bool IsValid() const override { return at_ >= 0 && at_ < static_cast<int>(items_.size()); }
        void Next() override { ++at_; }
        void Previous() override { --at_; }
        bool GetItemShape(std::vector<GeoPoint>& points) const override {
            points = items_[static_cast<size_t>(at_)];
            return !points.empty();
        }

    private:
        const std::vector<std::vector<GeoPoint>>& items_;
        int at_ = 0;
    };
};

TEST_F(MatchedLocationTest, SidesAlongARoute) {
    const MatchedLocation location(Handle(), GeoPoint{10.005f, 50.001f}, 10);
    ShapesRoute route;
    EXPECT_EQ(location.GetFirstSideAlongRoute(route), RoadSide::Unknown);
    EXPECT_EQ(location.GetLastSideAlongRoute(route), RoadSide::Unknown);
    // First item eastbound, last westbound: the same point is left of one, right of the other.
    route.items = {kTwoPoints, {}, {kTwoPoints[1], kTwoPoints[0]}};
    EXPECT_EQ(location.GetFirstSideAlongRoute(route), RoadSide::Left);
    EXPECT_EQ(location.GetSideAlongRoute(0, route), RoadSide::Left);
    EXPECT_EQ(location.GetLastSideAlongRoute(route), RoadSide::Right);
    route.items.back().clear();  // an item without shape answers no side
    EXPECT_EQ(location.GetLastSideAlongRoute(route), RoadSide::Unknown);
}

}  // namespace
