// Route calculations of the onboard server and the handlers of the services' events.
#include <utility>

#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/overlay/IMapElement.h"
#include "engine/routing/server/CalculationWatchdog.h"
#include "engine/routing/server/OnboardServerImpl.h"
#include "engine/routing/server/RouteBlockAhead.h"
#include "engine/routing/server/TargetReanchor.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "platform/time/Clock.h"

namespace {

constexpr int kCalculationSeverity = 2;
// Router call kinds.
constexpr int kKindForeground = 0;
constexpr int kKindPreliminary = 1;
constexpr int kKindBackground = 2;
constexpr int kKindAdopt = 3;
// Times in ms.
constexpr uint32_t kCheckInterval = 2000;
// A preliminary route must be older than this before OnRouteProgress signals the worker to
// calculate the full one.
constexpr uint32_t kPreliminaryAge = 30000;
// Upper limit of the wait inside a position update, so that a late worker cannot hold up the
// tracker for long.
constexpr uint32_t kAdoptWait = 100;
// Advice queries for the position only, not the full list.
constexpr int kAdvicesAtPosition = 0;
constexpr int kBlockAheadValue = 2;
constexpr int32_t kNoLink = -1;

// Leaves the code in the calling thread's error slot. Nothing is thrown or returned, so the
// calculation goes on afterwards.
void RecordCalculationError(int code) {
    SetThreadErrorInfo(errc::kOnboardServer, code, kCalculationSeverity, L"", L"", -1);
}

// Unsigned subtraction stays right when the tick counter wraps: a start at 0xFFFFFF00 and a
// present tick of 0x00000100 give 0x200, that is 512 ms.
uint32_t MsSince(uint32_t tick) { return platform::GetTickCount() - tick; }

// An empty list gives a null target instead of reading past its end; targets_ is empty after a
// cancel or a close.
ILocationPartPtr FirstOf(const std::vector<ILocationPartPtr>& targets) {
    return targets.empty() ? ILocationPartPtr() : targets.front();
}

// Leaves a re-entrant lock completely and takes it back as deep as before.
class FullRelease {
public:
    // The calling thread must hold the lock. At depth 2, two leaves let other threads in, and the
    // destructor enters twice so that the guards of the outer frames still match.
    explicit FullRelease(RecursiveLock& lock) : lock_(lock), depth_(lock.GetDepth()) {
        for (int32_t i = 0; i < depth_; ++i) lock_.Leave();
    }
    ~FullRelease() {
        for (int32_t i = 0; i < depth_; ++i) lock_.Enter();
    }
    // A copy would take the lock back a second time in its own destructor.
    FullRelease(const FullRelease&) = delete;
    FullRelease& operator=(const FullRelease&) = delete;

private:
    RecursiveLock& lock_;
    int32_t depth_;
};

}  // namespace

// Starts a new calculation and makes any older one stale. In background mode the caller gets a
// quick preliminary route and the worker is started for the full one; otherwise the full route is
// calculated before the call returns.
RouteResult& OnboardServerImpl::CalculateRoute(RouteResult& out, const PositionInfo* start,
                                               ILocationPartPtr destination, uint8_t reroute,
                                               ICalculationProgress* observer, uint8_t background, uint8_t compare,
                                               uint8_t calculationFlag) {
    RecursiveLockGuard guard(mainLock_);
    // RunBackgroundCalculation compares this number before and after its router call, so a run
    // begun for an earlier request drops its result.
    ++calculationGeneration_;
    backgroundMode_ = background != 0;
    multiTarget_ = false;
    calculationWorker_.ResetEvents();
    // Otherwise the next position update could adopt a route that was finished for the previous
    // request.
    backgroundReady_ = false;
    (void)EnsureRouterReady();
    // A cancel leaves this mark set, and the worker's router calls share the same progress object.
    progress_.SetCancelled(false);
    (void)GetRouterCalculationFlag();
    // The call before this one saved the router's present flag in savedCalculationFlag_. In the
    // other order the saved value would be the argument, and the earlier setting could not be put
    // back.
    SetRouterCalculationFlag(calculationFlag != 0);
    // A single destination is kept as a list of one, which the worker and AdoptBackgroundRoute
    // read with FirstOf.
    targets_.assign(1, destination);
    compareWithCurrent_ = compare != 0;
    if (advisor_ == nullptr) CreateAdvisor();
    if (backgroundMode_) {
        currentResult_ = PreliminaryCalculation(start, observer);
        if (advisor_ == nullptr || !advisor_->HasGenerator()) RecordCalculationError(kNoAdviceGenerator);
        // A worker that runs already waits for the next start; a second one would race it.
        if (!calculationWorker_.Start()) RecordCalculationError(kWorkerNotStarted);
    } else {
        currentResult_ = SynchronousCalculation(start, destination, reroute, observer);
    }
    out = currentResult_;
    return out;
}

// Calculates the quick first route and marks the full one as outstanding. The worker is not
// signalled here; OnRouteProgress does that once the route is old enough.
RouteResult OnboardServerImpl::PreliminaryCalculation(const PositionInfo* start, ICalculationProgress* observer) {
    fullRouteDone_ = false;
    trafficRecalcPending_ = false;
    // The router gets the address of this member, so a null start reaches it as a default position
    // and not as a null pointer.
    startPosition_ = start != nullptr ? *start : PositionInfo();
    RouteResult result;
    if (router_) {
        router_->CalculateFromPosition(result, &startPosition_, FirstOf(targets_), 0, observer, -1, kKindPreliminary,
                                       compareWithCurrent_ ? 1 : 0);
    }
    // Stored before the listeners are called, because they receive a pointer to this member.
    currentResult_ = result;
    if (advisor_ != nullptr) (void)advisor_->PrepareForRoute(result);
    if (result.status == RouteResult::kRouteAvailable) {
        HandOverRoute(result, false, true);
        RouteResultListeners().Raise(&currentResult_, fullRouteDone_);
    }
    // Set whether or not a route was found: OnRouteProgress needs both marks, and the time below,
    // to start the full calculation later.
    routeEstablished_ = true;
    backgroundPending_ = true;
    preliminaryTime_ = platform::GetTickCount();
    return currentResult_;
}

RouteResult OnboardServerImpl::SynchronousCalculation(const PositionInfo* start, const ILocationPartPtr& destination,
                                                      uint8_t reroute, ICalculationProgress* observer) {
    // Must be read before HandOverRoute replaces the tracker's route. It is -1 when no route is
    // being followed.
    const int referenceSeconds = RemainingRouteSeconds();
    if (advisor_ != nullptr) advisor_->Reset();
    RouteResult result;
    if (router_) {
        router_->CalculateFromPosition(result, start, destination, reroute, observer, referenceSeconds,
                                       kKindForeground, compareWithCurrent_ ? 1 : 0);
    }
    currentResult_ = result;
    if (advisor_ != nullptr) (void)advisor_->PrepareForRoute(result);
    // Without a route the tracker, the monitor and the positioning service keep what they had. The
    // listeners are told in both cases, with the result marked final.
    if (result.status == RouteResult::kRouteAvailable) HandOverRoute(result, true, false);
    fullRouteDone_ = true;
    routeEstablished_ = true;
    RouteResultListeners().Raise(&currentResult_, true);
    return currentResult_;
}

// Copies its input under the main lock, calculates without it and takes it again to publish the
// outcome. The caller must not hold the lock, or position updates would stand still for the whole
// calculation.
CalculationWorker::Outcome OnboardServerImpl::RunBackgroundCalculation() {
    PositionInfo position;
    if (positioning_) (void)positioning_->GetPosition(position);
    // What the calculation works from is read under the main lock; the router then runs
    // without it, so that checks and position updates go on meanwhile.
    bool trafficPending = false;
    bool multiTarget = false;
    bool compare = true;
    bool firstLegTraffic = false;
    bool savedFlag = false;
    std::vector<ILocationPartPtr> targets;
    uint64_t generation = 0;
    {
        RecursiveLockGuard guard(mainLock_);
        // Read together with the targets and flags below, so that the number belongs to exactly
        // this input.
        generation = calculationGeneration_;
        // WaitForBackgroundRoute measures the running time from here when it decides whether to
        // cancel.
        backgroundStartTime_ = platform::GetTickCount();
        trafficPending = trafficRecalcPending_;
        multiTarget = multiTarget_;
        compare = compareWithCurrent_;
        firstLegTraffic = firstLegTrafficFlag_;
        savedFlag = savedCalculationFlag_;
        targets = targets_;
    }
    // A recalculation for traffic works with the flag the router had before CalculateRoute
    // replaced it.
    if (trafficPending) SetRouterCalculationFlag(savedFlag);
    const uint8_t reroute = trafficPending ? 0 : 1;
    RouteResult result;
    if (router_) {
        if (multiTarget) {
            int legIndex = 0;
            router_->CalculateThroughTargets(result, targets, &legIndex, &progress_, firstLegTraffic ? 1 : 0);
        } else {
            router_->CalculateFromPosition(result, &position, FirstOf(targets), reroute, &progress_, -1,
                                           kKindBackground, compare ? 1 : 0);
        }
    }
    RecursiveLockGuard guard(mainLock_);
    // A calculation asked for since then owns the current result and the flags.
    if (generation != calculationGeneration_) return CalculationWorker::Outcome::kIdle;
    trafficRecalcPending_ = false;
    if (result.status == RouteResult::kRouteAvailable) {
        // The route itself is not kept, only the fact that there is one. AdoptBackgroundRoute
        // makes a further router call with kKindAdopt from the position the vehicle has by then.
        backgroundReady_ = true;
        return CalculationWorker::Outcome::kReady;
    }
    // Written under the main lock: the checking thread reads it there.
    currentResult_ = result;
    return CalculationWorker::Outcome::kFailed;
}

// Makes the worker's finished route the current one, in the thread of the position update or of
// the recalculation check, and reports it as final.
void OnboardServerImpl::AdoptBackgroundRoute() {
    RecursiveLockGuard guard(mainLock_);
    // Cleared first, so that the next position update does not adopt the same route again.
    backgroundReady_ = false;
    PositionInfo position;
    if (positioning_) (void)positioning_->GetPosition(position);
    RouteResult result;
    if (router_) router_->CalculateFromPosition(result, &position, FirstOf(targets_), 1, nullptr, -1, kKindAdopt, 1);
    currentResult_ = result;
    if (advisor_ != nullptr) (void)advisor_->PrepareForRoute(result);
    HandOverRoute(result, true, false);
    fullRouteDone_ = true;
    routeEstablished_ = true;
    // Only a mark: the worker's next run then counts as a traffic recalculation, with reroute 0
    // and the saved flag. Nothing is signalled here.
    if (TrafficOnRoute() && savedCalculationFlag_) trafficRecalcPending_ = true;
    RouteResultListeners().Raise(&currentResult_, true);
}

// Calculates a route through several targets and keeps them for later recalculations. Unlike
// CalculateRoute it does its work before it returns and does not start the worker.
RouteResult& OnboardServerImpl::CalculateRouteToTargets(RouteResult& out, const PositionInfo* position,
                                                        const std::vector<ILocationPartPtr>& targets,
                                                        uint8_t anchorOnRoute, int* legIndex,
                                                        ICalculationProgress* observer, uint8_t firstLegTraffic) {
    RecursiveLockGuard guard(mainLock_);
    ++calculationGeneration_;
    int ownLegIndex = 0;
    // The leg index is optional for the caller, but the router calls below are given a valid
    // address.
    int* leg = legIndex != nullptr ? legIndex : &ownLegIndex;
    *leg = 0;
    multiTarget_ = true;
    targets_ = targets;
    PositionInfo here;
    if (position != nullptr) {
        here = *position;
    } else if (positioning_) {
        (void)positioning_->GetPosition(here);
    }
    std::vector<ILocationPartPtr> through = targets_;
    // A first route through the targets alone shows which of them lie behind the vehicle and which
    // route point is nearest. The route proper is then calculated through that point.
    if (anchorOnRoute != 0) {
        RouteResult anchored;
        if (router_) router_->CalculateThroughTargets(anchored, targets_, leg, observer, firstLegTraffic);
        currentResult_ = anchored;
        // The failed result is returned as it is; the tracker and the other services are not given
        // it.
        if (anchored.status != RouteResult::kRouteAvailable) {
            out = currentResult_;
            return out;
        }
        std::vector<ILocationPartPtr> remaining = targets_;
        ILocationPartPtr anchor = ReanchorTargets(remaining, anchored, here);
        // targets_ is kept without the anchor, because each recalculation finds a new one. With
        // targets A, B, C and A already passed, targets_ becomes B, C and the calculation runs
        // through start, anchor, B, C.
        targets_ = remaining;
        through = std::move(remaining);
        through.insert(through.begin(), anchor);
    }
    // Kept as a member because MultiTargetCalculation also reads it when RecalculationCheck calls
    // it later.
    firstLegTrafficFlag_ = firstLegTraffic != 0;
    (void)EnsureRouterReady();
    if (advisor_ == nullptr) CreateAdvisor();
    currentResult_ = MultiTargetCalculation(std::move(through), here, leg, observer);
    out = currentResult_;
    return out;
}

// Takes the list by value, since it puts the vehicle's matched point in front; the caller's
// targets stay unchanged.
RouteResult OnboardServerImpl::MultiTargetCalculation(std::vector<ILocationPartPtr> targets,
                                                      const PositionInfo& position, int* legIndex,
                                                      ICalculationProgress* observer) {
    RouteResult result;
    if (router_) {
        ILocationPartPtr start;
        const GeoPoint point = position.matchedPoint;
        const int32_t noLink = kNoLink;
        router_->CreateLocationAtPoint(start, &point, &noLink);
        targets.insert(targets.begin(), start);
        router_->CalculateThroughTargets(result, std::move(targets), legIndex, observer, firstLegTrafficFlag_ ? 1 : 0);
    }
    if (advisor_ != nullptr) (void)advisor_->PrepareForRoute(result);
    // Wider than the test in SynchronousCalculation: kNoRoute is handed over too and so replaces
    // the route followed until now.
    if (result.status != RouteResult::kNothingToReport) {
        HandOverRoute(result, false, false);
        fullRouteDone_ = true;
        routeEstablished_ = true;
    }
    // The listeners get the address of a local result, which is good only during the call.
    RouteResultListeners().Raise(&result, fullRouteDone_);
    currentResult_ = result;
    return currentResult_;
}

// Removes the targets already passed from the list and returns a location at the route point
// nearest to the vehicle. Putting that location in front of the list is left to the caller.
ILocationPartPtr OnboardServerImpl::ReanchorTargets(std::vector<ILocationPartPtr>& targets, const RouteResult& route,
                                                    const PositionInfo& position) {
    const GeoPoint p = position.matchedPoint;
    RouteIteratorPtr walk = route.CreateIterator();
    const NearestRouteItem nearest = FindNearestRouteItem(walk.Get(), p);
    // The search has walked the first iterator, so the second pass needs one that stands at the
    // beginning of the route again.
    walk = route.CreateIterator();
    DropPassedTargets(targets, walk.Get(), nearest.index, p);
    ILocationPartPtr anchor;
    const int32_t noLink = kNoLink;
    if (router_) router_->CreateLocationAtPoint(anchor, &nearest.point, &noLink);
    return anchor;
}

void OnboardServerImpl::CancelRouteCalculation() {
    bool background = false;
    {
        RecursiveLockGuard guard(mainLock_);
        // A worker run still under way then finds another number and returns kIdle without
        // touching the state reset here.
        ++calculationGeneration_;
        const RouteResult none(RouteResult::kNoRoute);
        // Handing over an empty route takes the old one away from the tracker, the monitor and the
        // positioning service.
        HandOverRoute(none, false, true);
        if (advisor_ != nullptr) advisor_->Reset();
        progress_.SetCancelled(true);
        SetRouterCalculationFlag(savedCalculationFlag_);
        targets_.clear();
        // Copied while the lock is held, because the decision to stop the worker is used after it
        // is released.
        background = backgroundMode_;
        if (background) {
            routeEstablished_ = false;
            backgroundPending_ = false;
            trafficRecalcPending_ = false;
            fullRouteDone_ = false;
        }
    }
    // Outside the lock: the worker may need it to finish its calculation.
    if (background) calculationWorker_.Stop();
}

// The destructor calls this before it takes anything apart. Call it without the main lock, which
// RunBackgroundCalculation needs in order to end.
void OnboardServerImpl::StopWorker() { calculationWorker_.Stop(); }

// In background mode this only signals the worker, so true does not mean that a new route exists:
// it arrives with a later position update. In foreground mode the route is calculated before the
// return.
bool OnboardServerImpl::RefreshRoute(ICalculationProgress* observer) {
    RecursiveLockGuard guard(mainLock_);
    if (!EnsureRouterReady()) return false;
    PositionInfo position;
    if (positioning_) (void)positioning_->GetPosition(position);
    if (backgroundMode_) {
        SetRouterCalculationFlag(savedCalculationFlag_);
        // Without an established route, or with the saved flag off, no recalculation is asked for.
        if (routeEstablished_ && savedCalculationFlag_) {
            trafficRecalcPending_ = true;
            calculationWorker_.Signal();
        }
    } else {
        SetRouterCalculationFlag(savedCalculationFlag_);
        (void)SynchronousCalculation(&position, TrackedDestination(), savedCalculationFlag_ ? 0 : 1, observer);
    }
    RouteIteratorPtr remaining;
    if (tracker_) tracker_->GetRemainingRoute(remaining);
    if (remaining) (void)RaiseAdvices(&position, remaining);
    return true;
}

std::vector<RouteBlockEntry> OnboardServerImpl::BlockRouteAhead(int32_t metres, ICalculationProgress* observer,
                                                                bool recalculate) {
    RecursiveLockGuard guard(mainLock_);
    (void)EnsureRouterReady();
    // The previous block is lifted first, so that repeated calls replace each other instead of
    // adding up.
    if (router_) {
        const std::vector<BlockCode> previous = BlockCodesOf(blockList_);
        (void)router_->RemoveBlockSet(&previous);
    }
    // Zero or a negative length only lifts the block: the list ends up empty and nothing new is
    // added.
    if (metres < 1) {
        blockList_.clear();
    } else {
        SetRouterCalculationFlag(true);
        PositionInfo position;
        if (positioning_) (void)positioning_->GetPosition(position);
        RouteIteratorPtr remaining;
        if (tracker_) tracker_->GetRemainingRoute(remaining);
        // The vehicle stands somewhere along its link, so the length still ahead on that link is
        // passed in separately.
        blockList_ = CollectBlockAhead(remaining.Get(), DistanceLeftOnMatchedLink(position), metres);
        if (!blockList_.empty() && router_) {
            // The next call derives the codes to remove from blockList_ in the same way, so the
            // list must stay as it was when the codes were added.
            const std::vector<BlockCode> codes = BlockCodesOf(blockList_);
            (void)router_->AddBlockSet(&codes, kBlockAheadValue);
        }
    }
    if (recalculate) (void)RefreshRoute(observer);
    return blockList_;
}

// Gives 0.0 when the position is not matched to a link, or when the map, the link or its points
// cannot be had.
double OnboardServerImpl::DistanceLeftOnMatchedLink(const PositionInfo& position) const {
    if (position.segmentId == kNoLink || !engine_) return 0.0;
    MapDatabasePtr map = engine_->GetMapDatabase();
    IMapElementPtr link = map ? map->GetElement(position.segmentId) : IMapElementPtr();
    std::vector<GeoPoint> shape;
    if (!link || !link->GetPoints(shape)) return 0.0;
    return DistanceLeftOnLink(position, shape);
}

void OnboardServerImpl::OnPositionUpdate(const PositionInfo& position) {
    bool adopt = false;
    {
        RecursiveLockGuard guard(mainLock_);
        // The flags are read under the lock, which is released before the wait below, so that the
        // worker can take it meanwhile.
        adopt = !backgroundPending_ && backgroundMode_ && backgroundReady_;
    }
    if (adopt && calculationWorker_.WaitReady(kAdoptWait)) {
        // Done before the tracker sees the position, so that the progress it reports already
        // refers to the new route.
        AdoptBackgroundRoute();
        calculationWorker_.ResetReady();
    }
    if (tracker_) (void)tracker_->OnPosition(position);
    PositionListeners().Raise(position);
}

void OnboardServerImpl::OnRouteProgress(RouteIteratorPtr remaining, const PositionInfo* position) {
    bool check = false;
    {
        RecursiveLockGuard guard(mainLock_);
        // Advices are raised only when more than 2000 ms have passed since the last recalculation
        // check. After a check at tick 10000, progress at 11500 or 12000 raises none, and at 12001
        // it does.
        if (MsSince(lastCheckTime_) > kCheckInterval && !RaiseAdvices(position, remaining)) {
            // Missing advices lead to a recalculation only if a generator exists; without one they
            // would be missing after each recalculation as well.
            check = advisor_ != nullptr && advisor_->HasGenerator();
        }
    }
    if (check) RecalculationCheck();
    RecursiveLockGuard guard(mainLock_);
    // The mode, both marks and the age must all fit: at 30000 ms nothing happens yet, at 30001 ms
    // the worker is signalled. With routeEstablished_ cleared, a recalculation check now waits for
    // the full route.
    if (backgroundPending_ && backgroundMode_ && routeEstablished_ && MsSince(preliminaryTime_) > kPreliminaryAge) {
        routeEstablished_ = false;
        backgroundPending_ = false;
        calculationWorker_.Signal();
    }
}

// Leaving the route is acted on at once, without the interval that OnRouteProgress keeps.
void OnboardServerImpl::OnOffRoute() { RecalculationCheck(); }

// Chooses by state: wait for the full route if the worker is on it, recalculate to a single
// destination in full or as a preliminary route, or recalculate through the remaining targets. The
// started and finished events enclose all of these cases.
void OnboardServerImpl::RecalculationCheck() {
    RecalculationStartedListeners().Raise(0);
    PositionInfo position;
    if (positioning_) (void)positioning_->GetPosition(position);
    {
        RecursiveLockGuard guard(mainLock_);
        if (backgroundMode_ && !routeEstablished_) {
            WaitForBackgroundRoute(position);
        } else if (!multiTarget_) {
            if (fullRouteDone_) {
                if (TrafficOnRoute()) SetRouterCalculationFlag(savedCalculationFlag_);
                (void)SynchronousCalculation(&position, TrackedDestination(), 1, nullptr);
            } else {
                // The vehicle left a route that was still preliminary. PreliminaryCalculation sets
                // both marks again and restarts the 30000 ms wait.
                SetRouterCalculationFlag(false);
                routeEstablished_ = false;
                backgroundPending_ = false;
                (void)PreliminaryCalculation(&position, nullptr);
            }
        } else if (currentResult_.status == RouteResult::kRouteAvailable) {
            std::vector<ILocationPartPtr> remaining = targets_;
            ILocationPartPtr anchor = ReanchorTargets(remaining, currentResult_, position);
            targets_ = remaining;
            remaining.insert(remaining.begin(), anchor);
            int legIndex = 0;
            currentResult_ = MultiTargetCalculation(std::move(remaining), position, &legIndex, nullptr);
        }
        // Taken after the work, so that the time a long calculation needs does not use up the
        // interval.
        lastCheckTime_ = platform::GetTickCount();
    }
    RecalculationFinishedListeners().Raise();
}

// Call with the main lock held. It comes back held as deep as before, but other threads may have
// changed the state during the wait.
void OnboardServerImpl::WaitForBackgroundRoute(const PositionInfo& position) {
    // Cancelling only asks the calculation to end early; the wait for its outcome follows all the
    // same.
    if (ShouldCancelBackgroundCalculation(progress_.GetProgress(), MsSince(backgroundStartTime_),
                                          trafficRecalcPending_)) {
        progress_.SetCancelled(true);
    }
    CalculationWorker::Outcome outcome;
    {
        // RunBackgroundCalculation needs the main lock before it can return an outcome, so waiting
        // with the lock held would block both threads.
        FullRelease released(mainLock_);
        outcome = calculationWorker_.WaitForOutcome();
    }
    if (outcome == CalculationWorker::Outcome::kReady) {
        progress_.SetCancelled(false);
        if (currentResult_.status == RouteResult::kRouteAvailable) AdoptBackgroundRoute();
        calculationWorker_.ResetReady();
    } else if (outcome == CalculationWorker::Outcome::kFailed) {
        if (currentResult_.status == RouteResult::kNothingToReport) {
            progress_.SetCancelled(false);
            routeEstablished_ = false;
            backgroundPending_ = false;
            (void)PreliminaryCalculation(&position, nullptr);
        }
        // Otherwise the next wait would return at once with this old failure.
        calculationWorker_.ResetFailed();
    }
}

// A message is either passed on to the listeners or answered with a recalculation, not both.
void OnboardServerImpl::OnTrafficOnRoute(int32_t id, bool recalculate) {
    if (!recalculate) {
        TrafficOnRouteListeners().Raise(id);
        return;
    }
    TrafficRecalculation(false);
}

void OnboardServerImpl::OnTrafficChanged(int32_t id, bool recalculate) {
    if (!recalculate) {
        TrafficChangedListeners().Raise(id);
        return;
    }
    TrafficRecalculation(true);
}

// In foreground mode the new route is there on return. In background mode the worker is only
// signalled, and only once a route is established.
void OnboardServerImpl::TrafficRecalculation(bool needPosition) {
    RecursiveLockGuard guard(mainLock_);
    PositionInfo position;
    const bool located = positioning_ && positioning_->GetPosition(position);
    if (needPosition && !located) return;
    if (!backgroundMode_) {
        (void)SynchronousCalculation(&position, TrackedDestination(), 0, nullptr);
    } else if (routeEstablished_) {
        trafficRecalcPending_ = true;
        calculationWorker_.Signal();
    }
}

// The three followers of the route are changed together, so that progress, traffic reports and map
// matching refer to the same one. An empty result clears them.
void OnboardServerImpl::HandOverRoute(const RouteResult& result, bool notify, bool skipCheck) {
    if (tracker_) tracker_->SetRoute(result);
    if (monitor_) (void)monitor_->OnRoute(result, notify, skipCheck);
    if (positioning_) positioning_->SetRoute(&result);
}

// Sums the times from the current item to the end: items of 30, 45 and 20 give 95. The result is
// -1 without a route, which keeps that case apart from a remaining time of 0.
int OnboardServerImpl::RemainingRouteSeconds() const {
    RouteIteratorPtr remaining;
    if (tracker_) tracker_->GetRemainingRoute(remaining);
    if (!remaining || !remaining->IsValid()) return -1;
    int seconds = 0;
    for (bool more = true; more; more = remaining->Next()) seconds += remaining->Current()->time;
    return seconds;
}

bool OnboardServerImpl::TrafficOnRoute() const { return monitor_ && !monitor_->GetReported().empty(); }

// The destination of the route being followed, taken from the tracker and not from targets_. Null
// without a tracker.
ILocationPartPtr OnboardServerImpl::TrackedDestination() const {
    return tracker_ ? tracker_->GetRouteResult().destination : ILocationPartPtr();
}

// False means that there was no advisor or no advice list; OnRouteProgress takes it as a reason to
// look at a recalculation.
bool OnboardServerImpl::RaiseAdvices(const PositionInfo* position, const RouteIteratorPtr& remaining) {
    if (advisor_ == nullptr) return false;
    std::shared_ptr<IAdviceList> advices = advisor_->GetAdvices(position, remaining.Get(), kAdvicesAtPosition);
    if (!advices) return false;
    AdviceListeners().Raise(advices);
    return true;
}
