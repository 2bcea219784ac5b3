/*
 * Keeps three id-keyed collections in step: the known messages, the restrictions handed to the
 * router and the messages already reported. Message events and mode changes update them, and a
 * message is matched against the route by its bounding rectangle first and then link by link. A
 * new match raises the report event, while the removal of a reported message, or the end of its
 * blocking in automatic mode, raises the change event. State is changed under the locks and the
 * events are raised after they are released.
 */
#include "engine/routing/server/TrafficRouteMonitor.h"

#include <algorithm>
#include <utility>

#include "engine/mapdb/route/RouteElement.h"
#include "engine/routing/service/BlockCodes.h"

namespace {

constexpr uint32_t kAgainstLinkBit = 1u << 27;

// The values of RouteBlockEntry::Direction as Matches reads them; kMatchNone falls to its default
// branch and matches nothing.
enum : uint32_t { kMatchNone = 0, kMatchAlong = 1, kMatchEither = 2, kMatchAgainst = 3 };

void Widen(GeoRect& rect, GeoPoint point, bool& first) {
    // The first point replaces the rectangle instead of extending it, so the corners of a default
    // rectangle do not count. Points (10, 20) and (5, 30) give x from 5 to 10 and y from 20 to 30.
    if (first) {
        rect = GeoRect{point.x, point.y, point.x, point.y};
        first = false;
        return;
    }
    rect.Extend(point);
}

}  // namespace

TrafficRouteMonitor::TrafficRouteMonitor(RouterServicePtr router, quor::RefCntPtr<TmcMessageService> service,
                                         MapDatabasePtr engine)
    : router_(std::move(router)), service_(std::move(service)), engine_(std::move(engine)) {
    TmcMessageService* raw = service_.Get();
    // The raw pointer stays valid because service_ holds the service as long as the monitor exists
    // and is not reassigned.
    lookup_ = [raw](int32_t id) { return raw != nullptr ? raw->GetMessage(id) : TmcMessagePtr(); };
}

TrafficRouteMonitor::TrafficRouteMonitor(RouterServicePtr router, MessageLookup lookup)
    : router_(std::move(router)), lookup_(std::move(lookup)) {}

bool TrafficRouteMonitor::Matches(const RouteBlockEntry& entry, const RouteElement& item) {
    // The item's id is masked with kLinkMask before the comparison, so bits outside the mask
    // cannot spoil a match.
    if (entry.LinkId() != (static_cast<uint32_t>(item.linkId) & RouteBlockEntry::kLinkMask)) return false;
    const bool against = (item.attributes & kAgainstLinkBit) != 0;
    switch (entry.Direction()) {
        case kMatchAlong:
            return !against;
        case kMatchEither:
            return true;
        case kMatchAgainst:
            return against;
        default:
            return false;
    }
}

bool TrafficRouteMonitor::Overlaps(const GeoRect& message, const GeoRect& route) {
    // Closed intervals: rectangles that only touch at an edge overlap.
    return message.x0 <= route.x1 && message.x1 >= route.x0 && message.y0 <= route.y1 && message.y1 >= route.y0;
}

int TrafficRouteMonitor::GetMode() const {
    // mode_ is guarded by the message lock. modeLock_ has another job: it keeps two SetMode calls
    // from interleaving.
    RecursiveLockGuard guard(messageLock_);
    return mode_;
}

bool TrafficRouteMonitor::LiesOnRoute(const TmcMessage& message) const {
    RecursiveLockGuard guard(routeLock_);
    if (!remaining_ || !remaining_->IsValid()) return false;
    // A cheap rejection before the walk, which compares each remaining item with each entry of the
    // message.
    if (!Overlaps(message.GetBoundingRect(), routeRect_)) return false;
    // The walk moves a clone, so remaining_ keeps its position for the next check.
    RouteIteratorPtr walk = remaining_->Clone();
    if (!walk) return false;
    const std::vector<RouteBlockEntry>& entries = message.GetLocations();
    for (; walk->IsValid(); walk->Next()) {
        const RouteElement& item = *walk->Current();
        for (const RouteBlockEntry& entry : entries) {
            if (Matches(entry, item)) return true;
        }
    }
    return false;
}

// Example: messages 1, 2 and 3 are known, 2 is already reported and 3 lies off the route. Then 1
// and 3 are looked up, 1 is raised and the result is true. A second call returns false although 1
// is still on the route, because it now counts as reported. With notify false the ids are marked
// as reported all the same, so a later call does not raise them.
bool TrafficRouteMonitor::CheckRoute(bool notify) {
    std::vector<int32_t> newlyReported;
    bool onRoute = false;
    {
        // Both locks stay held across the lookups, so neither the route nor the reported set can
        // be changed by another thread during the check.
        RecursiveLockGuard reportedGuard(reportedLock_);
        RecursiveLockGuard routeGuard(routeLock_);
        std::vector<int32_t> ids;
        {
            RecursiveLockGuard messageGuard(messageLock_);
            trafficOnRoute_ = false;
            if (mode_ == kModeOff || !remaining_ || !remaining_->IsValid()) return false;
            // A snapshot, so the walk below does not hold the message lock across lookups.
            for (const auto& [id, avoid] : messages_) {
                if (reported_.count(id) == 0) ids.push_back(id);
            }
        }
        for (int32_t id : ids) {
            TmcMessagePtr message = lookup_(id);
            // A message may vanish between the snapshot and the lookup; it is skipped and stays
            // unreported.
            if (!message || !LiesOnRoute(*message)) continue;
            if (reported_.insert(id).second) newlyReported.push_back(id);
            onRoute = true;
        }
        RecursiveLockGuard messageGuard(messageLock_);
        trafficOnRoute_ = onRoute;
    }
    if (notify) {
        for (int32_t id : newlyReported) report_.Raise(id, false);
    }
    return onRoute;
}

void TrafficRouteMonitor::SetMode(int mode) {
    int old = kModeOff;
    {
        RecursiveLockGuard modeGuard(modeLock_);
        {
            // Released again before the reported lock is taken, since that one comes first in the
            // lock order.
            RecursiveLockGuard guard(messageLock_);
            if (mode == mode_) return;
        }
        {
            RecursiveLockGuard guard(reportedLock_);
            // Forgetting the reports lets messages on the route be reported anew under the new
            // mode.
            reported_.clear();
        }
        RecursiveLockGuard guard(messageLock_);
        old = mode_;
        if (router_) {
            // Apply and LiftStored change restrictions_ but not messages_, so the loop's iterators
            // stay valid. Entering automatic mode restricts the messages that ask for avoidance;
            // other changes lift what is stored. A message restricted on request that does not ask
            // for avoidance is lifted in either case.
            for (const auto& [id, avoid] : messages_) {
                if (avoid) {
                    if (old != kModeAutomatic && mode == kModeAutomatic) {
                        (void)Apply(id);
                    } else {
                        (void)LiftStored(id);
                    }
                } else if (restrictions_.count(id) != 0) {
                    (void)LiftStored(id);
                }
            }
        }
        mode_ = mode;
    }
    // Runs after the mode lock is released, because it raises events. While the mode was off,
    // added messages were recorded but not reported, and this makes up for it.
    if (old == kModeOff) (void)CheckRoute(true);
}

bool TrafficRouteMonitor::OnRoute(const RouteResult& result, bool notify, bool skipCheck) {
    {
        RecursiveLockGuard guard(routeLock_);
        remaining_ = result.CreateIterator();
        RouteIteratorPtr walk = remaining_ ? remaining_->Clone() : RouteIteratorPtr();
        // Without a usable route the result is false even when skipCheck is set, and the old
        // rectangle is dropped.
        if (result.status != RouteResult::kRouteAvailable || !walk || !walk->IsValid()) {
            routeRect_ = GeoRect{};
            return false;
        }
        GeoRect rect;
        bool first = true;
        GeoPoint point;
        // The start and destination points are included because they may lie outside the box
        // around the item positions.
        if (result.start) Widen(rect, result.start->GetPoint(point), first);
        if (result.destination) Widen(rect, result.destination->GetPoint(point), first);
        for (; walk->IsValid(); walk->Next()) Widen(rect, walk->Current()->position, first);
        routeRect_ = rect;
    }
    return skipCheck ? true : CheckRoute(notify);
}

void TrafficRouteMonitor::SetRemainingRoute(RouteIteratorPtr remaining) {
    RecursiveLockGuard guard(routeLock_);
    // routeRect_ is left alone: it keeps the bounds of the route last given to OnRoute while the
    // remaining part shrinks.
    remaining_ = std::move(remaining);
}

void TrafficRouteMonitor::OnRemainingRoute(RouteIteratorPtr remaining, const PositionInfo*) {
    SetRemainingRoute(std::move(remaining));
}

bool TrafficRouteMonitor::Apply(int32_t id) {
    TmcMessagePtr message = lookup_(id);
    if (!message || !router_) return false;
    const std::vector<RouteBlockEntry>& entries = message->GetLocations();
    // The emplace doubles as the guard against repeats: an id that already has a restriction is
    // not handed to the router again. The copied entries are what LiftStored later works from.
    if (!restrictions_.emplace(message->GetId(), entries).second) return false;
    const TmcEvent* event = message->GetEvent();
    if (event == nullptr) return false;
    const TmcEventInfo& info = event->GetEventInfo();
    const std::vector<BlockCode> codes = BlockCodesOf(entries);
    if (info.first >= 0) {
        (void)router_->AddPermanentBlockSet(&codes, info.first);
        return false;
    }
    // The middle of the range, rounded towards low: low 20 and high 45 give 20 + 25 / 2 = 32.
    const int low = info.low;
    const int high = info.high;
    (void)router_->AddBlockSet(&codes, low + (high - low) / 2);
    return true;
}

bool TrafficRouteMonitor::LiftStored(int32_t id) {
    auto found = restrictions_.find(id);
    if (found == restrictions_.end() || !router_) return false;
    // The codes are built before the erase, which destroys the stored entries. They come from the
    // copy made when the restriction was stored, so no lookup of the message is needed.
    const std::vector<BlockCode> codes = BlockCodesOf(found->second);
    restrictions_.erase(found);
    return router_->RemoveBlockSet(&codes);
}

bool TrafficRouteMonitor::ApplyTrafficMessage(int32_t id) {
    RecursiveLockGuard guard(messageLock_);
    // Requests from outside count in on-request mode alone; in automatic mode the message events
    // decide.
    if (!router_ || mode_ != kModeOnRequest) return false;
    return Apply(id);
}

bool TrafficRouteMonitor::LiftTrafficMessage(int32_t id) {
    RecursiveLockGuard guard(messageLock_);
    if (!router_ || mode_ != kModeOnRequest) return false;
    return LiftStored(id);
}

void TrafficRouteMonitor::ReportIfOnRoute(const TmcMessage& message) {
    bool fresh = false;
    {
        // Held over both the route test and the insert, so two threads cannot both find the same
        // id fresh and report it twice.
        RecursiveLockGuard reportedGuard(reportedLock_);
        if (!LiesOnRoute(message)) return;
        fresh = reported_.insert(message.GetId()).second;
    }
    if (fresh) report_.Raise(message.GetId(), false);
}

void TrafficRouteMonitor::OnMessageAdded(TmcMessagePtr message) {
    if (!message) return;
    {
        RecursiveLockGuard guard(messageLock_);
        // Recorded even while the mode is off, so that a later SetMode can act on it. An id that
        // is already known is ignored.
        if (!messages_.emplace(message->GetId(), message->IsBlocking()).second) return;
        if (mode_ == kModeOff || !router_) return;
        if (mode_ == kModeAutomatic && message->IsBlocking()) (void)Apply(message->GetId());
    }
    // Called after the message lock is released, since it takes the reported lock, which comes
    // earlier in the order.
    ReportIfOnRoute(*message);
}

void TrafficRouteMonitor::OnMessageRemoved(TmcMessagePtr message) {
    if (!message) return;
    const int32_t id = message->GetId();
    {
        RecursiveLockGuard guard(messageLock_);
        if (messages_.erase(id) == 0) return;
        if (mode_ == kModeOff || !router_) return;
        // The stored links: the service may have dropped the message already.
        if (mode_ == kModeAutomatic && message->IsBlocking()) (void)LiftStored(id);
    }
    bool wasReported = false;
    {
        RecursiveLockGuard guard(reportedLock_);
        wasReported = reported_.erase(id) != 0;
    }
    // Listeners hear of the removal only if the message had been reported to be on the route.
    if (wasReported) NotifyMessageReleased(id, false);
}

void TrafficRouteMonitor::OnMessageChanged(TmcMessageChange change) {
    if (!change.previous || !change.current) return;
    const TmcMessage& previous = *change.previous;
    const TmcMessage& current = *change.current;
    int mode = kModeOff;
    bool known = true;
    {
        RecursiveLockGuard guard(messageLock_);
        // The two versions may carry different ids, so the entry is erased and filed anew instead
        // of being overwritten.
        known = messages_.erase(previous.GetId()) != 0;
        if (known) {
            messages_[current.GetId()] = current.IsBlocking();
            mode = mode_;
        }
    }
    // Outside the message lock: adding takes the reported lock, which comes first.
    if (!known) {
        OnMessageAdded(change.current);
        return;
    }
    if (mode == kModeOff || !router_) return;
    bool wasReported = false;
    {
        RecursiveLockGuard guard(reportedLock_);
        wasReported = reported_.erase(previous.GetId()) != 0;
        // The report passes to the new id, so the changed message is not announced as new by the
        // next CheckRoute.
        if (wasReported) reported_.insert(current.GetId());
    }
    // Handles a reported message that starts or stops asking for avoidance: starting restricts the
    // router and raises a report, stopping lifts the restriction and raises a release.
    if (mode == kModeAutomatic && wasReported) {
        if (!previous.IsBlocking() && current.IsBlocking()) {
            {
                RecursiveLockGuard guard(messageLock_);
                (void)Apply(current.GetId());
            }
            report_.Raise(current.GetId(), false);
            return;
        }
        if (previous.IsBlocking() && !current.IsBlocking()) {
            {
                RecursiveLockGuard guard(messageLock_);
                (void)LiftStored(previous.GetId());
            }
            // The release names the previous id, the one the restriction was stored under, and is
            // raised with no lock held.
            NotifyMessageReleased(previous.GetId(), false);
            return;
        }
    }
    RecursiveLockGuard guard(messageLock_);
    auto found = restrictions_.find(previous.GetId());
    if (found != restrictions_.end()) {
        restrictions_.erase(found);
        restrictions_[current.GetId()] = current.GetLocations();
    }
}

void TrafficRouteMonitor::NotifyMessageReleased(int32_t id, bool recalculate) { change_.Raise(id, recalculate); }

GeoRect TrafficRouteMonitor::GetRouteRect() const {
    RecursiveLockGuard guard(routeLock_);
    return routeRect_;
}

std::vector<int32_t> TrafficRouteMonitor::GetReported() const {
    RecursiveLockGuard guard(reportedLock_);
    // Copied under the lock, in ascending id order because reported_ is a std::set.
    return {reported_.begin(), reported_.end()};
}

std::vector<int32_t> TrafficRouteMonitor::GetRestricted() const {
    RecursiveLockGuard guard(messageLock_);
    std::vector<int32_t> ids;
    for (const auto& [id, entries] : restrictions_) ids.push_back(id);
    return ids;
}

std::vector<int32_t> TrafficRouteMonitor::GetKnownMessages() const {
    RecursiveLockGuard guard(messageLock_);
    std::vector<int32_t> ids;
    for (const auto& [id, avoid] : messages_) ids.push_back(id);
    return ids;
}
