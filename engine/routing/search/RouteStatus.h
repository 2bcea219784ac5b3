#pragma once
// The statuses a route calculation ends with, and the route result status and error code
// that the router gives for each.
#include <cstdint>

namespace searchstatus {

constexpr int kCancelled = 0;
constexpr int kQueueEmpty = 1;  // inside the loops only
constexpr int kRouteFound = 6;
constexpr int kNodeDone = 7;    // inside the loops only
constexpr int kNoHierarchy = 9;
constexpr int kOverBudget = 10;
constexpr int kLevelDone = 15;  // inside the loops only
constexpr int kStartClosed = 17;
constexpr int kDestinationClosed = 18;
constexpr int kNoConnectionFromStart = 19;
constexpr int kNoConnectionFromDestination = 20;
constexpr int kNoStartNode = 21;
constexpr int kNoDestinationNode = 22;
constexpr int kStartRestricted = 23;
constexpr int kStartNotUsable = 24;
constexpr int kStartCrawlClass = 25;
constexpr int kStartClass26Or28 = 26;
constexpr int kDestinationNotUsable = 27;
constexpr int kDestinationCrawlClass = 28;
constexpr int kDestinationClass26Or28 = 29;
constexpr int kStartIsDestination = 30;
constexpr int kNoWayOutOfStart = 31;
constexpr int kNoWayIntoDestination = 32;
constexpr int kStartLinkNotFound = 33;
constexpr int kDestinationLinkNotFound = 34;
constexpr int kHeapFull = 35;

}  // namespace searchstatus

struct RouteStatusMapping {
    int resultStatus;  // RouteResult status
    int errorCode;
};

// False for a code outside the table; the router then gives status 1 with error 27.
[[nodiscard]] bool MapSearchStatus(int searchStatus, RouteStatusMapping& out);
