#pragma once
// Holds the traffic messages of the message service, restricts the router on the links of
// messages that ask for avoidance, and reports the messages whose links lie on the
// remaining route. Locks are taken in the order reported, route, message; none is held
// while listeners are told, so a listener may call back into the monitor.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/mapdb/database/Forward.h"
#include "engine/mapdb/route/IRouteIterator.h"
#include "engine/routing/events/EventSource.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/service/RouterService.h"
#include "engine/tmc/TmcMessage.h"
#include "engine/tmc/service/TmcMessageService.h"
#include "foundation/geo/GeoRect.h"
#include "foundation/threads/RecursiveLock.h"

class TrafficRouteMonitor : public EventTarget {
public:
    static constexpr int kModeOff = 0;
    static constexpr int kModeAutomatic = 1;
    static constexpr int kModeOnRequest = 2;

    // Finds a stored message by its id; null when it is gone.
    using MessageLookup = std::function<TmcMessagePtr(int32_t id)>;
    // (message id, recalculate)
    using ReportEvents = EventSource<int32_t, bool>;

    TrafficRouteMonitor(RouterServicePtr router, quor::RefCntPtr<TmcMessageService> service, MapDatabasePtr engine);
    TrafficRouteMonitor(RouterServicePtr router, MessageLookup lookup);
    TrafficRouteMonitor(const TrafficRouteMonitor&) = delete;
    TrafficRouteMonitor& operator=(const TrafficRouteMonitor&) = delete;

    void SetMode(int mode);
    int GetMode() const;
    // True when a message not reported before lies on the remaining route.
    bool CheckRoute(bool notify);
    bool OnRoute(const RouteResult& result, bool notify, bool skipCheck);
    void SetRemainingRoute(RouteIteratorPtr remaining);
    // For the route tracker's progress list.
    void OnRemainingRoute(RouteIteratorPtr remaining, const PositionInfo* position);
    // Only in mode 2 and with a router.
    bool ApplyTrafficMessage(int32_t id);
    bool LiftTrafficMessage(int32_t id);

    void OnMessageAdded(TmcMessagePtr message);
    void OnMessageRemoved(TmcMessagePtr message);
    void OnMessageChanged(TmcMessageChange change);
    void NotifyMessageReleased(int32_t id, bool recalculate);

    ReportEvents& ReportListeners() { return report_; }
    ReportEvents& ChangeListeners() { return change_; }

    GeoRect GetRouteRect() const;
    std::vector<int32_t> GetReported() const;
    // Ids with restrictions handed to the router.
    std::vector<int32_t> GetRestricted() const;
    std::vector<int32_t> GetKnownMessages() const;

    // A location of a message lies on the route item (the traffic manager measures with it too).
    static bool Matches(const RouteBlockEntry& entry, const RouteElement& item);

private:
    static bool Overlaps(const GeoRect& message, const GeoRect& route);
    // Walks a clone of the remaining route; true at the first item one of the entries matches.
    bool LiesOnRoute(const TmcMessage& message) const;
    // Both with the message lock held.
    bool Apply(int32_t id);
    bool LiftStored(int32_t id);
    // Reports the message when it lies on the route and was not reported before.
    void ReportIfOnRoute(const TmcMessage& message);

    ReportEvents report_;
    ReportEvents change_;
    mutable RecursiveLock modeLock_;
    mutable RecursiveLock routeLock_;
    mutable RecursiveLock messageLock_;
    mutable RecursiveLock reportedLock_;
    RouterServicePtr router_;
    RouteIteratorPtr remaining_;
    MessageLookup lookup_;
    quor::RefCntPtr<TmcMessageService> service_;
    MapDatabasePtr engine_;
    std::map<int32_t, bool> messages_;
    std::map<int32_t, std::vector<RouteBlockEntry>> restrictions_;
    std::set<int32_t> reported_;
    bool trafficOnRoute_ = false;
    int mode_ = kModeOff;
    GeoRect routeRect_;
};

using TmcRouteImpact = TrafficRouteMonitor;
