// Construction, the option operations, route calculation, blocking, avoiding and the
// route-result event of the routing component.
#include "engine/routing/component/RoutingImpl.h"

#include <algorithm>

#include "engine/mapdb/advice/IAdviceGenerator.h"
#include "engine/routing/component/IAdvice.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/IMapControl.h"
#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "engine/routing/component/RoutingCoreLink.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/server/IOnboardServer.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/service/BlockCodes.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/Target.h"
#include "engine/tmc/ITMCManager.h"
#include "foundation/errors/DebugTrace.h"

namespace {

// Statuses that blame the destination of a calculation from the position.
constexpr int kDestinationStatuses[] = {3, 5, 14, 19, 20, 21};
// Statuses of a leg calculation that blame the leg's start, and those that blame its end.
constexpr int kLegStartStatuses[] = {2, 5, 13, 16, 17, 18};
// Status 5 is missing here because a leg calculation blames it on the start, whereas a calculation
// from the position blames it on the destination.
constexpr int kLegEndStatuses[] = {3, 14, 19, 20, 21};
constexpr int kAvoidedSetValue = 2;
constexpr uint32_t kRoutingImplBothDirections = 2;

template <size_t N>
bool IsOneOf(int status, const int (&statuses)[N]) {
    return std::find(std::begin(statuses), std::end(statuses), status) != std::end(statuses);
}

// Anything but a Target, an empty handle included, gives an empty location, which the calculations
// treat as a missing start or destination.
ILocationPartPtr DestinationOf(const ITargetPtr& target) {
    ILocationPartPtr location;
    if (auto* concrete = dynamic_cast<Target*>(target.Get())) concrete->GetDestination(&location);
    return location;
}

// The GPS manager switched into calculation mode for the scope.
class CalculationMode {
public:
    explicit CalculationMode(IGPSManager* manager) : manager_(manager) {
        if (manager_ != nullptr) (void)manager_->SetRouteCalculationMode(true);
    }
    // Runs on every way out of the scope, so the early returns of CalculateRoutePlan cannot leave
    // the manager in calculation mode.
    ~CalculationMode() {
        if (manager_ != nullptr) (void)manager_->SetRouteCalculationMode(false);
    }
    CalculationMode(const CalculationMode&) = delete;
    CalculationMode& operator=(const CalculationMode&) = delete;

private:
    IGPSManager* manager_;
};

}  // namespace

RoutingImpl::RoutingImpl(const quor::IntfPtr<IRariDidCoreLink>& coreLink) : RariDidComponent(coreLink) {
    // The options holder knows only a callback; this turns its changes into the component's own
    // event.
    options_.SetOptionsChangedCallback([this] { OptionsChanged().Raise(); });
    if (IsCoreOpen()) Subscribe();
    DebugTrace(L"Constructor RoutingImpl\n");
}

RoutingImpl::~RoutingImpl() {
    // The connections go first so that server events stop arriving. The task thread must be
    // stopped before the members are destroyed, because a posted cancellation works on this
    // object.
    GetConnectionList().DisconnectAll();
    DebugTrace(L"Destructor RoutingImpl\n");
    taskThread_.Stop();
}

// Null when the core link does not offer the routing services, so callers test the result in
// addition to IsCoreOpen.
RoutingCoreLink* RoutingImpl::Link() const { return dynamic_cast<RoutingCoreLink*>(CoreLink().Get()); }

quor::IntfPtr<IRouteManager> RoutingImpl::CurrentPlan() {
    // The handle is copied under the lock, so the caller can go on working with its plan while
    // CalculateRoute sets another.
    RecursiveLockGuard guard(stateLock_);
    return plan_;
}

void RoutingImpl::Subscribe() {
    RoutingCoreLink* link = Link();
    Onboard::IOnboardServer* server = link != nullptr ? link->GetOnboardServer() : nullptr;
    // Without a server nothing is connected, and the component then hears of no positions, advices
    // or results.
    if (server == nullptr) return;
    (void)server->PositionListeners().Add(*this, &RoutingImpl::OnPosition);
    (void)server->AdviceListeners().Add(*this, &RoutingImpl::OnAdvices);
    (void)server->RouteResultListeners().Add(*this, &RoutingImpl::OnRouteResult);
    (void)server->RecalculationStartedListeners().Add(*this, &RoutingImpl::OnRecalculationStarted);
    (void)server->RecalculationFinishedListeners().Add(*this, &RoutingImpl::OnRecalculationFinished);
}

// Options.

void RoutingImpl::SetRouteTypeSettings(const RouteTypeSettings& settings) {
    // While the core is closed a setter drops its value without telling the caller.
    if (IsCoreOpen()) options_.SetRouteTypeSettings(settings);
}
const RouteTypeSettings* RoutingImpl::GetRouteTypeSettings() {
    return IsCoreOpen() ? options_.GetRouteTypeSettings() : nullptr;
}
void RoutingImpl::SetVehicleProfile(const VehicleProfile& profile) {
    if (IsCoreOpen()) options_.SetVehicleProfile(profile);
}
void RoutingImpl::GetVehicleProfile(VehicleProfile& out) {
    // With a closed core the caller's record stays as it was passed in, so it should come with
    // usable initial values.
    if (IsCoreOpen()) options_.GetVehicleProfile(out);
}
void RoutingImpl::SetPreferenceFactors(const PreferenceFactors& factors) {
    if (IsCoreOpen()) options_.SetPreferenceFactors(factors);
}
void RoutingImpl::GetPreferenceFactors(PreferenceFactors& out) {
    if (IsCoreOpen()) options_.GetPreferenceFactors(out);
}
void RoutingImpl::SetPreferenceFactor(int index, float value) {
    if (IsCoreOpen()) options_.SetPreferenceFactor(index, value);
}
float RoutingImpl::GetPreferenceFactor(int index) { return IsCoreOpen() ? options_.GetPreferenceFactor(index) : 0.0f; }
bool RoutingImpl::ArePreferenceFactorsSet() { return IsCoreOpen() && options_.ArePreferenceFactorsSet(); }

ILaneInfoHolder* RoutingImpl::GetLaneInfo() { return IsCoreOpen() ? &lanes_ : nullptr; }

// Calculation.

int RoutingImpl::CalculateRoute(const quor::IntfPtr<IRouteManager>& plan, ITargetPtr& failing,
                                IRouteCalculationDrawer* drawer, bool background, bool compare,
                                bool relocatePedestrianDestination, bool calculationFlag) {
    // All preconditions are tested before the options or the current plan are touched, so a return
    // of 2, 3 or 1 up to the router check leaves both as they were.
    RoutingCoreLink* link = IsCoreOpen() ? Link() : nullptr;
    IGPSManager* gps = link != nullptr ? link->GetGPSManager() : nullptr;
    if (!plan || gps == nullptr || !gps->HasFix()) return 2;
    ITargetPtr target;
    if (!plan->GetCurrentTarget(&target) || !target) return 3;
    ILocationPartPtr destination = DestinationOf(target);
    if (relocatePedestrianDestination && destination && target->IsDestinationInPedestrianZone()) {
        // Only the local handle is replaced, and the result is still stored on the same target. An
        // empty answer ends in status 1 below.
        destination = RelocatePedestrianDestination(destination);
    }
    const RouterServicePtr router = link->GetRouterService();
    Onboard::IOnboardServer* server = link->GetOnboardServer();
    if (!router || !destination || server == nullptr) return 1;

    options_.PrepareForCalculation();
    // Set after PrepareForCalculation and before SetOptions, so that the router is handed the
    // final value.
    options_.GetOptions().calculationFlag = 1;
    router->SetOptions(&options_.GetOptions());
    if (IAppFunctionality* app = link->GetAppFunctionality()) {
        app->ReleaseMapData();
        app->SetRouteType(options_.GetOptions().vehicleType);
    }
    {
        // The lock covers the assignment alone; held over the calculation it would block
        // CurrentPlan for the whole time. The plan becomes the current one before the outcome is
        // known and remains so after a failure.
        RecursiveLockGuard guard(stateLock_);
        plan_ = plan;
    }
    PositionInfo position;
    gps->GetCurrentPosition(position);
    if (drawer != nullptr) {
        // Leg 1 of 1 makes the overall percentage equal to the leg's: at 40, (100 + 40 - 100) / 1
        // = 40. Both numbers must be set before ReportProgress, which otherwise changes nothing.
        drawer->SetLegCount(1);
        drawer->SetCurrentLeg(1);
        drawer->SetLeg(target, ITargetPtr());
        drawer->ReportProgress(0);
    }
    ITMCManager* traffic = link->GetTMCManager();
    if (traffic != nullptr) traffic->OnCalculationStart();
    RouteResult result;
    {
        // The inner scope ends calculation mode as soon as the server returns, before any listener
        // is called below.
        CalculationMode mode(gps);
        server->CalculateRoute(result, &position, destination, 0, drawer, background, compare, calculationFlag);
    }
    // Handed over whatever the status, and before the event, so that listeners of RouteCalculated
    // run when the target already has its result.
    target->SetRouteResult(result, false);
    if (result.status == RouteResult::kRouteAvailable) {
        // Set before the event so that a listener asking IsRouteActive gets true. A failed
        // calculation does not change the flag.
        routeActive_ = true;
        RouteCalculated().Raise(true);
        // The traffic manager hears of every calculation that starts, but of the finished route
        // only when the settings take traffic into account.
        if (traffic != nullptr && options_.GetRouteTypeSettings()->considerTraffic) traffic->OnRouteAvailable();
        AnnouncePedestrianZone(*target.Get());
    } else if (IsOneOf(result.status, kDestinationStatuses)) {
        // Other failures leave failing as the caller passed it, so it should come in empty.
        failing = target;
    }
    // Raised after failures too, but not after the early returns above.
    routeChanged_.Raise();
    return result.status;
}

int RoutingImpl::CalculateRoutePlan(const quor::IntfPtr<IRouteManager>& plan, ITargetPtr& failing,
                                    IRouteCalculationDrawer* drawer, bool calculationFlag,
                                    bool startAfterPositionTarget) {
    RoutingCoreLink* link = IsCoreOpen() ? Link() : nullptr;
    if (link == nullptr || !plan) return 1;
    const int count = plan->GetCount();
    // Fewer than two targets make no leg, so the router is not even fetched; the empty handle
    // folds this case and a missing router into the same status 1.
    const RouterServicePtr router = count >= 2 ? link->GetRouterService() : RouterServicePtr();
    if (!router) return 1;

    options_.PrepareForCalculation();
    options_.GetOptions().calculationFlag = calculationFlag ? 1 : 0;
    router->SetOptions(&options_.GetOptions());
    if (IAppFunctionality* app = link->GetAppFunctionality()) app->ReleaseMapData();
    // Five targets make four legs.
    if (drawer != nullptr) drawer->SetLegCount(count - 1);
    // Declared at function scope so that one switch covers all legs, instead of the mode going off
    // and on between them.
    CalculationMode mode(link->GetGPSManager());

    int leg = 0;
    // With the targets position, A and B the loop begins at leg 1 and calculates only A to B. The
    // drawer still counts two legs, so its overall progress opens at (200 + 0 - 100) / 2 = 50.
    if (startAfterPositionTarget) {
        const ITargetPtr first = plan->GetAt(0);
        if (first && first->GetKind() == ITarget::kCurrentPosition) leg = 1;
    }
    // Starting from success lets the loop run, and it is also the answer when no leg is due, as
    // with two targets of which the first is the position.
    int status = RouteResult::kRouteAvailable;
    // The first failing leg ends the loop, so the later targets are given no new result and the
    // status returned is that of the last leg tried.
    for (; leg < count - 1 && status == RouteResult::kRouteAvailable; ++leg) {
        const ITargetPtr from = plan->GetAt(static_cast<unsigned>(leg));
        const ILocationPartPtr start = DestinationOf(from);
        // Locations are checked leg by leg: when a later target has none, the legs before it have
        // already been calculated and stored on their targets.
        if (!start) {
            failing = from;
            return 2;
        }
        const ITargetPtr to = plan->GetAt(static_cast<unsigned>(leg + 1));
        const ILocationPartPtr end = DestinationOf(to);
        if (!end) {
            failing = to;
            return 3;
        }
        if (drawer != nullptr) {
            // The loop counts from 0, the drawer from 1.
            drawer->SetCurrentLeg(leg + 1);
            drawer->SetLeg(from, to);
            drawer->ReportProgress(0);
        }
        RouteResult result;
        // This path asks the router directly for a route between two locations. Unlike
        // CalculateRoute it neither makes the plan the current one nor marks a route as active.
        router->CalculateBetween(result, start, end, drawer);
        // A leg's result belongs to the target at its end, so the plan's first target gets none
        // here.
        to->SetRouteResult(result, true);
        status = result.status;
        if (IsOneOf(status, kLegStartStatuses)) {
            failing = from;
        } else if (IsOneOf(status, kLegEndStatuses)) {
            failing = to;
        }
    }
    // The flag was meant for these legs alone; the options are handed over again so that the
    // router does not keep working with 1.
    if (calculationFlag) {
        options_.GetOptions().calculationFlag = 0;
        router->SetOptions(&options_.GetOptions());
    }
    routeChanged_.Raise();
    return status;
}

void RoutingImpl::RecalculateForTraffic(IRouteCalculationDrawer* drawer) {
    // Refreshes the route to the current target while one is active. The method returns nothing,
    // so a caller cannot tell a refresh from a call that ended at one of the checks.
    if (!IsCoreOpen() || !routeActive_) return;
    const quor::IntfPtr<IRouteManager> plan = CurrentPlan();
    ITargetPtr target;
    if (!plan || !plan->GetCurrentTarget(&target)) return;
    if (drawer != nullptr) {
        drawer->SetLegCount(1);
        drawer->SetCurrentLeg(1);
        drawer->SetLeg(target, ITargetPtr());
        drawer->ReportProgress(0);
    }
    RoutingCoreLink* link = Link();
    Onboard::IOnboardServer* server = link != nullptr ? link->GetOnboardServer() : nullptr;
    if (server != nullptr) (void)server->RefreshRoute(drawer);
}

// Cancelling.

void RoutingImpl::CancelRoute(bool synchronous) {
    // Cleared at once on the caller's thread even when the cancellation is posted, so that
    // OnRouteResult ignores results that arrive before the task runs.
    routeActive_ = false;
    if (synchronous) {
        RunCancellation();
    } else {
        taskThread_.Post([this] { RunCancellation(); });
    }
}

void RoutingImpl::RunCancellation() {
    // Tested here and not in CancelRoute, because the core may close between posting the task and
    // running it.
    if (!IsCoreOpen()) return;
    // A simulation that is bound to the route is stopped first, while the server still has the
    // route.
    if (simulationRunning_ && stopSimulationWithRoute_) StopSimulation();
    RoutingCoreLink* link = Link();
    if (Onboard::IOnboardServer* server = link != nullptr ? link->GetOnboardServer() : nullptr) server->CancelRouteCalculation();
    // Raised even without a server. After a posted cancellation the listeners are called on the
    // task thread, not on the thread that cancelled.
    RouteCalculated().Raise(false);
}

// A closed core answers false without clearing the stored flag.
bool RoutingImpl::IsRouteActive() { return IsCoreOpen() && routeActive_; }
bool RoutingImpl::IsRouteBlocked() { return IsCoreOpen() && routeBlocked_; }

// Blocking and avoiding.

bool RoutingImpl::BlockRouteAhead(int distance, IRouteCalculationDrawer* drawer, bool recalculate, bool updateMap) {
    // Lifting a block that does not exist ends here with false. A positive distance goes on even
    // while a block is already set.
    if (distance <= 0 && !routeBlocked_) return false;
    RoutingCoreLink* link = IsCoreOpen() ? Link() : nullptr;
    Onboard::IOnboardServer* server = link != nullptr ? link->GetOnboardServer() : nullptr;
    if (server == nullptr) return false;
    if (drawer != nullptr) {
        drawer->SetLegCount(1);
        drawer->SetCurrentLeg(1);
    }
    const std::vector<RouteBlockEntry> blocked = server->BlockRouteAhead(distance, drawer, recalculate);
    // An empty list reaches the map even without updateMap, so that highlights of an earlier block
    // do not stay behind.
    if (updateMap || blocked.empty()) {
        if (IMapControl* map = link->GetMapControl()) map->SetHighlightedElements(blocked);
    }
    // Distance 500 with links found sets the flag and returns true; 500 without links clears it
    // and returns false; distance 0 clears it and returns true, since lifting counts as success.
    routeBlocked_ = distance > 0 && !blocked.empty();
    return !(blocked.empty() && distance > 0);
}

int RoutingImpl::AvoidRouteSection(const std::shared_ptr<IAdvice>& from, const std::shared_ptr<IAdvice>& to,
                                   bool testOnly) {
    if (!IsCoreOpen()) return 0;
    RouteIteratorPtr walk;
    if (from) {
        RouteIteratorPtr cursor;
        from->GetCursor(cursor);
        // The walk moves a clone, so the cursor that belongs to the advice stays where it is.
        if (cursor) walk = cursor->Clone();
    }
    // Stays -1 when the end advice is missing or its cursor is invalid; no section is then
    // collected and the answer is 0.
    int32_t endLink = -1;
    if (to) {
        RouteIteratorPtr cursor;
        to->GetCursor(cursor);
        if (cursor && cursor->IsValid()) endLink = cursor->Current()->linkId;
    }
    std::vector<RouteBlockEntry> section;
    bool found = false;
    if (walk && endLink != -1) {
        // The from advice's own link stays open.
        walk->Next();
        // With from on link 10, followed by 11, 12 and 13, and to on 13, the loop collects 11 and
        // 12, and the step after it adds 13. If the route ends before the end link turns up, the
        // section holds what was passed until then.
        while (walk->IsValid() && walk->Current()->linkId != endLink) {
            found = true;
            // One link is enough to answer a test, so the rest of the route is not walked.
            if (testOnly) break;
            section.push_back(RouteBlockEntry::Make(static_cast<uint32_t>(walk->Current()->linkId), kRoutingImplBothDirections));
            walk->Next();
        }
        // Valid here means that the walk stands on the end link, or on the first link of a test.
        // This also covers an end link directly after the start, where the loop does not run at
        // all.
        if (walk->IsValid()) {
            found = true;
            if (!testOnly) {
                section.push_back(RouteBlockEntry::Make(static_cast<uint32_t>(walk->Current()->linkId), kRoutingImplBothDirections));
            }
        }
    }
    if (!found || testOnly) return found ? 1 : 0;

    RoutingCoreLink* link = Link();
    const RouterServicePtr router = link != nullptr ? link->GetRouterService() : RouterServicePtr();
    // Held over the router calls too, so that both lists and the router's block set change as one
    // step towards RemoveAvoidances and ResetRoutePlan, which take the same lock.
    RecursiveLockGuard guard(stateLock_);
    // The links are remembered before the router is asked: after a return of 0 below they stay in
    // avoidedLinks_ and go into the set of the next call.
    avoidedLinks_.insert(avoidedLinks_.end(), section.begin(), section.end());
    if (!router) return 0;
    // One set holds every avoided link, so that lifting it lifts them all.
    if (!avoidedSet_.empty()) {
        // The router is told which set to remove by its codes, so they come from avoidedSet_, the
        // set last accepted; avoidedLinks_ already holds the new links as well.
        const std::vector<BlockCode> previous = BlockCodesOf(avoidedSet_);
        (void)router->RemoveBlockSet(&previous);
        avoidedSet_.clear();
    }
    const std::vector<BlockCode> codes = BlockCodesOf(avoidedLinks_);
    if (!router->AddPermanentBlockSet(&codes, kAvoidedSetValue)) return 0;
    // Recorded only once the router has accepted the set, so avoidedSet_ stays empty after a
    // refusal.
    avoidedSet_ = avoidedLinks_;
    return 1;
}

bool RoutingImpl::RemoveAvoidances(bool queryOnly) {
    RecursiveLockGuard guard(stateLock_);
    // A query looks only at the remembered links and answers even while the core is closed.
    if (queryOnly) return !avoidedLinks_.empty();
    if (!IsCoreOpen() || avoidedLinks_.empty()) return false;
    RoutingCoreLink* link = Link();
    const RouterServicePtr router = link != nullptr ? link->GetRouterService() : RouterServicePtr();
    if (router && !avoidedSet_.empty()) {
        const std::vector<BlockCode> codes = BlockCodesOf(avoidedSet_);
        (void)router->RemoveBlockSet(&codes);
    }
    avoidedSet_.clear();
    avoidedLinks_.clear();
    // True says that there were avoidances and that both lists are now empty; the router's own
    // answer is not passed on.
    return true;
}

void RoutingImpl::ResetRoutePlan() {
    RecursiveLockGuard guard(stateLock_);
    // The plan object is emptied but stays the current one. An active route is not cancelled here;
    // that is CancelRoute's work.
    if (plan_) plan_->Clear();
    if (!avoidedSet_.empty()) {
        RoutingCoreLink* link = IsCoreOpen() ? Link() : nullptr;
        const RouterServicePtr router = link != nullptr ? link->GetRouterService() : RouterServicePtr();
        if (router) {
            const std::vector<BlockCode> codes = BlockCodesOf(avoidedSet_);
            (void)router->RemoveBlockSet(&codes);
        }
    }
    // Forgotten even when no router could be reached, so that the next avoidance starts from an
    // empty list.
    avoidedSet_.clear();
    avoidedLinks_.clear();
}

// Server events.

void RoutingImpl::OnRouteResult(const RouteResult* result, bool) {
    // The sign post and the lanes belong to the route before this result, so they are cleared and
    // announced before the checks below, even when the result itself is then ignored.
    signPost_.Reset();
    SignPostChanged().Raise(&signPost_);
    UpdateLanes(LaneInfo{});
    // Results after a cancellation end here. So does one that arrives before CalculateRoute has
    // first set the flag; that method stores the result on the target itself.
    if (!routeActive_ || result == nullptr) return;
    const quor::IntfPtr<IRouteManager> plan = CurrentPlan();
    ITargetPtr target;
    if (!plan || !plan->GetCurrentTarget(&target) || !target) return;
    // Gives the current target the new route when the server reports one while a route is active.
    target->SetRouteResult(*result, false);
    routeChanged_.Raise();
}

// The value is passed on to the listeners unread.
void RoutingImpl::OnRecalculationStarted(int value) { RecalculationStarted().Raise(value); }

void RoutingImpl::OnRecalculationFinished() { RecalculationFinished().Raise(); }
