#pragma once
// Fakes around route plans: a core link that makes real target storages and plans over
// itself, answers whether a route is active and hands out the target fakes (parser, GPS
// manager); located route ends at fixed points; targets at given positions.
#include <memory>
#include <string>

#include "engine/routing/plan/RouteManagerImpl.h"
#include "engine/routing/plan/RoutePlanCoreLink.h"
#include "engine/routing/targets/TargetStorage.h"
#include "tests/engine/routing/targets/TargetFixture.h"

namespace plantest {

using namespace targettest;

// Hands out the link without owning it: the fake outlives every object of a test.
template <class I>
class BorrowedHolder final : public quor::IntfHolder<I> {
public:
    explicit BorrowedHolder(I* intf) : quor::IntfHolder<I>(intf) {}
    std::unique_ptr<quor::IntfHolder<I>> Clone() const override {
        return std::make_unique<BorrowedHolder>(this->GetInterface());
    }
};

class PlanLink final : public RoutePlanCoreLink {
public:
    quor::IntfPtr<RariDidCoreLink> Handle() {
        return quor::IntfPtr<RariDidCoreLink>(std::make_unique<BorrowedHolder<RariDidCoreLink>>(this));
    }

    bool IsCoreOpen() const override { return open; }
    std::unique_ptr<IServerObject> GetServerObject() override { return std::make_unique<FakeServer>(elements); }
    ITargetRouter* GetRouter() override { return &router; }
    IGPSManager* GetGPSManager() override { return &gps; }
    IResultChainParser* GetResultParser() override { return &parser; }
    ITargetStoragePtr CreateTargetStorage(const wchar_t* filePath, const wchar_t* archivePath) override {
        ++storagesMade;
        return quor::MakeIntfPtr<ITargetStorage>(
            quor::RefCntPtr<TargetStorage>(new TargetStorage(filePath, archivePath, Handle())));
    }
    IRouteManagerPtr CreateRouteManager() override { return RouteManagerImpl::Create(Handle()); }
    bool IsRouteActive() override { return routeActive; }

    // Names that the parser gives a map object, so that their targets are valid.
    void Known(const std::wstring& name) { parser.objects[name] = Element(static_cast<int32_t>(parser.objects.size() + 1)); }

    bool open = true;
    bool routeActive = false;
    int storagesMade = 0;
    FakeRouter router;
    FakeGps gps;
    FakeParser parser;
    std::map<int32_t, IMapElementPtr> elements;
};

// A route end matched to one point.
class PointLocation final : public ILocationPart {
public:
    explicit PointLocation(GeoPoint point) : point_(point) {}
    int32_t GetKind() const override { return 1; }
    int32_t GetLinkId() const override { return 1; }
    GeoPoint GetPoint(GeoPoint& out) const override { return out = point_; }
    int32_t GetTag() const override { return 0; }
    RoadSide GetSideAlongRoute(size_t, const LocationRoute&) const override { return RoadSide::Unknown; }
    RoadSide GetSideOfShape(size_t, const std::vector<GeoPoint>&) const override { return RoadSide::Unknown; }
    RoadSide GetFirstSideAlongRoute(const LocationRoute&) const override { return RoadSide::Unknown; }
    RoadSide GetFirstSideOfShape(const std::vector<GeoPoint>&) const override { return RoadSide::Unknown; }
    RoadSide GetLastSideAlongRoute(const LocationRoute&) const override { return RoadSide::Unknown; }
    RoadSide GetLastSideOfShape(const std::vector<GeoPoint>&) const override { return RoadSide::Unknown; }
    const LinkPosition* PositionsBegin() const override { return nullptr; }
    const LinkPosition* PositionsEnd() const override { return nullptr; }
    size_t GetPositionCount() const override { return 1; }

private:
    GeoPoint point_;
};

// An available route from one point to another.
inline RouteResult Leg(GeoPoint from, GeoPoint to, int length = 100, int duration = 10) {
    return RouteResult(RouteResult::kRouteAvailable, RouteIteratorPtr(), length, duration,
                       ILocationPartPtr(new PointLocation(from)), ILocationPartPtr(new PointLocation(to)));
}

// A named place at a position; (0, 0) for none.
inline ITargetPtr Place(PlanLink& link, const std::wstring& name, GeoPoint at = {}) {
    ITargetPtr target = Target::Create(link.Handle());
    Made made = MakeResult(8, name);
    if (at.x != 0.0f || at.y != 0.0f) made.fake->data.points[ResultAttributes::kPosition] = at;
    made.fake->object = Element(1);
    (void)target->SetKind(ITarget::kNamedPlace, nullptr);
    target->SetSearchResult(made.result);
    target->SetName(name.c_str());
    return target;
}

// The vehicle's position target.
inline ITargetPtr Vehicle(PlanLink& link, GeoPoint at = {}) {
    ITargetPtr target = Target::Create(link.Handle());
    (void)target->SetKind(ITarget::kCurrentPosition, &at);
    return target;
}

inline std::wstring Text(const wchar_t* text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

}  // namespace plantest
