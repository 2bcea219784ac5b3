/*
 * Builds a map control whose surroundings are plain objects that a test fills and inspects. Calls
 * from the control are answered from public fields, so a test changes a field, calls the control
 * and then reads the counters or recorded values. The control gets the core and the route plan as
 * borrowed pointers and the overlay recorder as a shared one, which is why lifetimes matter here:
 * whatever is lent must outlive the control or be taken back first. While a fixture lives, the
 * global makers of some result kinds are replaced.
 */
#pragma once
// The map control over the mini map, with a fake navigation core (open or not, a traffic
// service, a GPS record, an element query and a target factory), a fake route plan and
// overlay painters that record the routes they are handed.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/render/mapcontrol/IHighlightResult.h"
#include "engine/render/mapcontrol/IMapControlCore.h"
#include "engine/render/mapcontrol/MapControlImpl.h"
#include "engine/routing/display/RouteShapeSet.h"
#include "engine/routing/nearby/GeoPositionedResult.h"
#include "engine/routing/nearby/ResultKindRegistry.h"
#include "engine/routing/plan/IRouteManager.h"
#include "tests/support/NullRouteManager.h"
#include "engine/routing/targets/Target.h"
#include "engine/tmc/service/TmcMessageService.h"
#include "tests/engine/render/engine/EngineFixture.h"
#include "tests/engine/routing/nearby/NearbyFixture.h"

namespace mapcontroltest {

// Holds an interface of an object that somebody else owns, such as a fixture member or a local of
// the test. That object must outlive every pointer made from it.
template <class I>
class Borrowed final : public quor::IntfHolder<I> {
public:
    explicit Borrowed(I* intf) : quor::IntfHolder<I>(intf) {}
    // A copy borrows the same object again, so all copies of the pointer lead to one instance.
    std::unique_ptr<quor::IntfHolder<I>> Clone() const override { return std::make_unique<Borrowed>(this->GetInterface()); }
};

template <class I>
quor::IntfPtr<I> Borrow(I* intf) {
    return quor::IntfPtr<I>(std::make_unique<Borrowed<I>>(intf));
}

class FakeObject final : public IResultObject {
public:
    FakeObject(GeoRect bounds, std::vector<int32_t> ids) : bounds_(bounds), ids_(std::move(ids)) {}
    GeoRect GetBounds() override { return bounds_; }
    std::vector<int32_t> GetElementIds() override { return ids_; }
    // The id is ignored: the one point set by the test answers for any id. Without a point, out is
    // left as it was.
    bool GetFirstNearby(int32_t, GeoPoint& out) override {
        if (!nearby) return false;
        out = *nearby;
        return true;
    }
    std::optional<GeoPoint> nearby;

private:
    GeoRect bounds_;
    std::vector<int32_t> ids_;
};

class FakeCore final : public IMapControlCore {
public:
    bool IsCoreOpen() const override { return open; }
    quor::RefCntPtr<TmcMessageService> GetTrafficService() override { return traffic; }
    // Without GPS, out is left untouched, so a caller that reuses the variable still sees its
    // previous content.
    bool GetGpsPosition(PositionInfo& out) override {
        if (!hasGps) return false;
        out = gps;
        return true;
    }
    IElementSearchMap* GetElementQuery() override { return &map; }
    // Makes a new target on each call and counts the call, so targetsMade shows whether the
    // control used a stored target instead of asking again.
    ITargetPtr MakeTarget(const GeoResultPtr& result) override {
        ++targetsMade;
        ITargetPtr target = Target::Create(nullptr);
        if (target) target->SetSearchResult(result);
        return target;
    }
    // An id the test did not enter answers false and leaves out alone; the object lookup below
    // answers null in that case.
    bool GetElementBounds(int32_t id, GeoRect& out) override {
        const auto it = bounds.find(id);
        if (it == bounds.end()) return false;
        out = it->second;
        return true;
    }
    std::shared_ptr<IResultObject> FindObjectOfElement(int32_t id) override {
        const auto it = objects.find(id);
        return it != objects.end() ? it->second : nullptr;
    }

    bool open = true;
    bool hasGps = true;
    PositionInfo gps;
    // Null until a test sets it, which stands for a core without a traffic service.
    quor::RefCntPtr<TmcMessageService> traffic;
    // Handed out by address, so the queries the control makes can be read here afterwards.
    nearbytest::FakeMap map;
    int targetsMade = 0;
    std::map<int32_t, GeoRect> bounds;
    std::map<int32_t, std::shared_ptr<IResultObject>> objects;
};

// A result of any kind with what highlighting asks of it.
class FakeResult final : public GeoPositionedResult, public IHighlightResult {
public:
    explicit FakeResult(int kind) : GeoPositionedResult(kind) {}
    // Declaring this override hides the base's other overloads of the name. The using-declaration
    // after it makes them callable again.
    bool GetPosition(GeoPoint& out) override {
        if (!position) return false;
        out = *position;
        return true;
    }
    using GeoPositionedResult::GetPosition;
    std::vector<int32_t> GetElementNameIds() override { return nameIds; }
    std::shared_ptr<IResultObject> GetAttachedObject() override { return attached; }
    std::shared_ptr<IResultObject> GetResolvedObject() override { return resolved; }

    std::optional<GeoPoint> position;
    std::vector<int32_t> nameIds;
    std::shared_ptr<IResultObject> attached;
    std::shared_ptr<IResultObject> resolved;
};

// The result as the map takes it, and its fake side for the test to fill.
struct FakeResultRef {
    // Keeps the result alive. The raw pointer beside it owns nothing and is good only while some
    // pointer to the result remains.
    GeoResultPtr ptr;
    FakeResult* raw;
    FakeResult* operator->() const { return raw; }
    // Lets a test pass the pair straight to a function that takes a GeoResultPtr.
    operator const GeoResultPtr&() const { return ptr; }
};

inline FakeResultRef MakeResult(int kind, GeoResultPtr parent = nullptr) {
    auto* result = new FakeResult(kind);
    // Ownership is taken before anything else is done with the new object; the raw pointer is then
    // used merely to fill it.
    GeoResultPtr ptr(result);
    if (parent) result->SetParent(parent);
    return {ptr, result};
}

// A route plan read from public fields. With current at -1, the start value, there is no current
// target even if targets are present.
class FakeRouteManager final : public testsupport::NullRouteManager {
public:
    int GetCount() override { return static_cast<int>(targets.size()); }
    // The index is unsigned, so a caller's -1 arrives as a very large number and gets null like
    // any index past the end.
    ITargetPtr GetAt(unsigned i) override { return i < targets.size() ? targets[i] : nullptr; }
    bool GetCurrentTarget(ITargetPtr* out) override {
        // Both ends are checked before the cast to size_t below, which would turn a negative index
        // into a huge one.
        if (current < 0 || current >= GetCount()) return false;
        *out = targets[static_cast<size_t>(current)];
        return true;
    }
    int GetCurrentIndex() override { return current; }
    GeoRect* GetBoundingRect(GeoRect* out, bool currentLeg) override {
        // Remembers which bounds were wanted. The rectangle is the same either way, so this flag
        // is the sole trace of the argument.
        boundsAskedForCurrentLeg = currentLeg;
        *out = bounds;
        return out;
    }
    // -1 for an empty plan, otherwise a fixed length that does not depend on the targets.
    int GetTotalLength() override { return targets.empty() ? -1 : 1000; }

    std::vector<ITargetPtr> targets;
    int current = -1;
    GeoRect bounds;
    bool boundsAskedForCurrentLeg = false;
};

// Records the number of routes of each route drawing.
class RouteRecorder : public enginetest::FakeOverlays {
public:
    explicit RouteRecorder(enginetest::OverlayLog& log) : FakeOverlays(log) {}
    std::unique_ptr<IRouteOverlay> MakeRouteOverlay(MapDrawingEngine&, const MapDatabasePtr&) override {
        // Each overlay writes into the recorder through a reference, so the recorder has to
        // outlive the overlays it made.
        struct Route : IRouteOverlay {
            RouteRecorder& owner;
            explicit Route(RouteRecorder& o) : owner(o) {}
            void OnPosition(const PositionInfo&) override {}
            // Both ways of drawing append to the same list. An entry tells how many routes were
            // handed over, 0 included, but not which of the two calls brought them.
            void DrawAhead(IDrawingContext*, const RouteDisplayListPtr& routes, int) override {
                owner.drawnRoutes.push_back(static_cast<int>(routes->Count()));
            }
            void DrawWhole(IDrawingContext*, const RouteDisplayListPtr& routes, int) override {
                owner.drawnRoutes.push_back(static_cast<int>(routes->Count()));
            }
        };
        return std::make_unique<Route>(*this);
    }
    std::vector<int> drawnRoutes;
};

inline GeoResult* MakePositioned(int kind) { return new (std::nothrow) GeoPositionedResult(kind); }

class MapControlFixture : public enginetest::EngineFixture {
protected:
    // The kinds whose makers are replaced. The saved makers are stored in this order and matched
    // by index when they are put back.
    static constexpr int kTapKinds[] = {6, 8, 10, 15};

    explicit MapControlFixture(const std::vector<testsupport::ElementDef>& extra = {},
                               const std::vector<testsupport::MplLineRecord>& lineStyles = {})
        : EngineFixture(extra, lineStyles) {
        // The registry is global. Each call installs the plain maker and returns the one it
        // replaced, which is kept for the destructor.
        for (int kind : kTapKinds) savedMakers_.push_back(RegisterResultKind(kind, &MakePositioned));
    }
    ~MapControlFixture() override {
        // The control goes first, while the test's makers and all the fixture's members are still
        // in place. Then the old makers return, so that later tests find the registry as it was.
        control_.reset();
        for (size_t i = 0; i < savedMakers_.size(); ++i) RegisterResultKind(kTapKinds[i], savedMakers_[i]);
    }

    // Creates the control without initialising it, for tests of the state before Init. Without a
    // factory the route recorder is used.
    void MakeControl(std::shared_ptr<IMapOverlayFactory> overlays = nullptr) {
        if (!overlays) overlays = recorder_;
        control_ = std::make_unique<MapControlImpl>(Borrow<IMapControlCore>(&core_),
                                                    quor::MakeIntfPtr<IRenderMap>(drawerObject_), overlays);
    }
    void InitControl(std::shared_ptr<IMapOverlayFactory> overlays = nullptr) {
        MakeControl(std::move(overlays));
        // A failed ASSERT leaves this helper but not the test that called it, so the test would go
        // on with a control that is not initialised.
        ASSERT_TRUE(control_->Init(enginetest::kWidth, enginetest::kHeight, nullptr));
    }
    // Needs a control: call MakeControl or InitControl first.
    MapDrawingEngine& Engine() { return control_->Engine(); }

    FakeCore core_;
    std::shared_ptr<RouteRecorder> recorder_ = std::make_shared<RouteRecorder>(log_);
    std::unique_ptr<MapControlImpl> control_;

private:
    std::vector<ResultKindMaker> savedMakers_;
};

}  // namespace mapcontroltest
