#pragma once
// Fakes around route plans: a core link that makes real target storages and plans over
// itself, answers whether a route is active and hands out the target fakes (parser, GPS
// manager); routes between fixed points; targets at given positions; storage lines.
#include <memory>
#include <string>

#include "engine/routing/plan/RouteManagerImpl.h"
#include "engine/routing/plan/RoutePlanCoreLink.h"
#include "engine/routing/targets/TargetStorage.h"
#include "tests/engine/routing/service/ScriptedRouteCore.h"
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
    quor::IntfPtr<IRariDidCoreLink> Handle() {
        return quor::IntfPtr<IRariDidCoreLink>(std::make_unique<BorrowedHolder<IRariDidCoreLink>>(this));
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

// An available route from one point to another.
inline ILocationPartPtr LocationAt(GeoPoint point) {
    auto* location = new routertest::FakeLocation();
    location->positions = {routertest::Candidate(1, point, point)};
    return ILocationPartPtr(location);
}

inline RouteResult Leg(GeoPoint from, GeoPoint to, int length = 100, int duration = 10) {
    return RouteResult(RouteResult::kRouteAvailable, RouteIteratorPtr(), length, duration, LocationAt(from),
                       LocationAt(to));
}

// A storage line of a named place whose search result has the given type.
inline std::string RouteLine(const std::string& name, int type = 8) {
    return "[" + name + "||][1][" + std::to_string(type) + "]|" + name + "|\n";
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
