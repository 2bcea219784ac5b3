/*
 * Builds a routing component for each test and connects one Listener to its events. Targets
 * created through targets_ are collected into a plan by PlanOf, and Activate lets the component
 * calculate a route over that plan. Plan and Stop then reach the same plan to check what became of
 * it. Events that may arrive late are awaited with WaitForCalculated. Make can be called again
 * within a test; the records of the listener and the fakes carry over.
 */
#pragma once
// A routing component over the recording fakes, with a listener on every event and real
// targets (current-position targets lead to link 77 at their point).
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

#include "engine/routing/component/RoutingImpl.h"
#include "engine/routing/component/SignPostInfo.h"
#include "engine/routing/component/SpeedLimitInfo.h"
#include "engine/routing/plan/RouteManagerImpl.h"
#include "engine/routing/display/ILaneInfoHolder.h"
#include "engine/routing/targets/Target.h"
#include "platform/time/Clock.h"
#include "tests/engine/routing/component/RoutingFakes.h"
#include "tests/support/FakeRoute.h"
#include "tests/support/RealWait.h"

namespace routingtest {

constexpr int32_t kDestinationLink = 77;

// The events that tests wait for are stored under the lock and read through copying accessors.
// Sign posts, speed limits and lanes are stored without it, and tests read them right after
// raising.
class Listener : public EventTarget {
public:
    void OnCalculated(bool value) {
        std::lock_guard guard(lock_);
        calculated.push_back(value);
    }
    void OnChanged() {
        std::lock_guard guard(lock_);
        ++changed;
    }
    void OnDestination(bool last) {
        std::lock_guard guard(lock_);
        destinations.push_back(last);
    }
    void OnAdvice(std::shared_ptr<IAdvice> advice) {
        std::lock_guard guard(lock_);
        advices.push_back(std::move(advice));
    }
    // Stores a copy, so each record keeps the state of its own event.
    void OnSignPost(const SignPostInfo* info) { signPosts.push_back(*info); }
    void OnSpeedLimit(const SpeedLimitInfo* info) { speedLimits.push_back(*info); }
    void OnLanes(ILaneInfoHolder* holder) {
        // The result of Get is ignored, so an event for cleared lanes adds an entry too.
        LaneInfo info;
        (void)holder->Get(info);
        lanes.push_back(info);
    }

    std::vector<bool> Calculated() {
        std::lock_guard guard(lock_);
        return calculated;
    }
    std::vector<bool> Destinations() {
        std::lock_guard guard(lock_);
        return destinations;
    }

    std::vector<bool> calculated;
    int changed = 0;
    std::vector<bool> destinations;
    std::vector<std::shared_ptr<IAdvice>> advices;
    std::vector<SignPostInfo> signPosts;
    std::vector<SpeedLimitInfo> speedLimits;
    std::vector<LaneInfo> lanes;

private:
    std::mutex lock_;
};

class RoutingFixture : public ::testing::Test {
protected:
    RoutingFixture() {
        // Set before a target is created, so that position targets resolve to link 77.
        targets_->router.locationLink = kDestinationLink;
        Make();
    }

    void Make() {
        // The old component goes first, so two of them are never attached to the same link and
        // listener at once.
        routing.reset();
        routing = std::make_unique<RoutingImpl>(quor::MakeIntfPtr<IRariDidCoreLink>(link_));
        ASSERT_TRUE(routing->RouteCalculated().Add(listener, &Listener::OnCalculated));
        ASSERT_TRUE(routing->RouteChanged().Add(listener, &Listener::OnChanged));
        ASSERT_TRUE(routing->DestinationReached().Add(listener, &Listener::OnDestination));
        ASSERT_TRUE(routing->AdviceChanged().Add(listener, &Listener::OnAdvice));
        ASSERT_TRUE(routing->SignPostChanged().Add(listener, &Listener::OnSignPost));
        ASSERT_TRUE(routing->SpeedLimitChanged().Add(listener, &Listener::OnSpeedLimit));
        ASSERT_TRUE(routing->LaneInfoChanged().Add(listener, &Listener::OnLanes));
    }

    FakeRoutingLink& Link() { return *link_; }
    FakeRouter& Router() { return link_->Router(); }
    FakeOnboardServer& Server() { return link_->server; }

    // Leads to link 77 at the point.
    ITargetPtr PositionTarget(GeoPoint at = GeoPoint{8.5f, 47.3f}) {
        ITargetPtr target = Target::Create(targets_.link);
        EXPECT_TRUE(target->SetKind(ITarget::kCurrentPosition, &at));
        return target;
    }
    // A place without search result: it has no location.
    ITargetPtr PlaceWithoutLocation() { return Target::Create(targets_.link); }
    void MakePedestrianZone() { targets_->elements[kDestinationLink] = targettest::Element(kDestinationLink, 1005); }

    // A plan of the stops; its start counts as reached.
    IRouteManagerPtr PlanOf(std::vector<ITargetPtr> stops) {
        plan_ = RouteManagerImpl::Create(targets_.link);
        // Appending keeps the order given: stops[0] becomes the start and stops[1] the first stop
        // to drive to.
        for (ITargetPtr& stop : stops) EXPECT_TRUE(plan_->Insert(std::move(stop), IRouteManager::kAppend));
        return plan_;
    }
    IRouteManager& Plan() { return *plan_.Get(); }
    ITargetPtr Stop(unsigned index) { return plan_->GetAt(index); }

    // A route to the plan's current target is being followed.
    void Activate(std::vector<ITargetPtr> stops) {
        ITargetPtr failing;
        // ASSERT_EQ leaves only this helper when it fails; the calling test carries on.
        ASSERT_EQ(routing->CalculateRoute(PlanOf(std::move(stops)), failing, nullptr, false, true, false, true), 8);
    }
    // Polls in real time for at least count events, as they may arrive after the call that caused
    // them.
    bool WaitForCalculated(size_t count) {
        return testsupport::WaitReally([&] { return listener.Calculated().size() >= count; });
    }

    platform::VirtualClock clock;
    Listener listener;
    quor::RefCntPtr<FakeRoutingLink> link_{new FakeRoutingLink()};
    targettest::LinkHolder targets_;
    IRouteManagerPtr plan_;
    // Declared last and therefore destroyed first, while the plan, targets, link, listener and
    // clock it may use still exist.
    std::unique_ptr<RoutingImpl> routing;
};

}  // namespace routingtest
