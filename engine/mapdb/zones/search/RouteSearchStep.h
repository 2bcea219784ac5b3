#pragma once
// The steps of the route search that apply the map's zone restriction and the checks for
// crossing between zone levels: the meeting search of one level, the expansion of one node,
// the meeting test on a link, the level-connection test and the queue's decrease-key.
#include <cstdint>

#include "engine/mapdb/zones/search/QueueItem.h"

class LinkIterator;
class RouteSearchState;
class SearchQueue;

class RouteSearchStep {
public:
    // Result codes.
    static constexpr int kAborted = 0;
    static constexpr int kQueueEmpty = 1;
    static constexpr int kStopped = 6;
    static constexpr int kNodeDone = 7;
    static constexpr int kEndLinkReached = 9;
    static constexpr int kTableFull = 10;

    // Only the top level is held to the zones.
    static constexpr int kZoneLevel = 2;
    // Links dearer than this are never taken.
    static constexpr float kMaxLinkCost = 2000000.0f;
    // Forward pops after which a meeting ends the forward search.
    static constexpr uint32_t kForwardPopsBeforeStop = 25;
    // Backward pops after which the search stops with the destination reached, and at all.
    static constexpr uint32_t kBackwardPopsWithDestination = 100;
    static constexpr uint32_t kBackwardPopsMax = 5000;

    [[nodiscard]] static int ExpandUntilMeet(RouteSearchState& state, bool forward, int level);
    [[nodiscard]] static int ExpandNode(RouteSearchState& state, bool forward, int level, bool checkMeets);
    static void CheckMeetOnLink(RouteSearchState& state, int level, const LinkIterator& link);
    static bool LevelsConnected(RouteSearchState& state, const NodeRef& node, int levelA, int levelB,
                                int costClass);
    static void SiftUp(SearchQueue& queue, uint32_t index);
    static QueueItem NewQueueItem(const LinkIterator& link, SearchCost cost, uint32_t stamp);
};
