#pragma once
// The steps of the route search that apply the map's zone restriction and the turn checks
// where the two sides meet: the level-0 meeting search, the expansion of one node, the
// meeting test on a link, the turn check at a meeting node and the heap's decrease-key.
#include <cstdint>

#include "engine/mapdb/zones/search/QueueItem.h"
#include "engine/mapdb/zones/search/SearchQueue.h"

class LinkIterator;
class RouteSearchState;

class RouteSearchStep {
public:
    // Result codes.
    static constexpr int kAborted = 0;
    static constexpr int kQueueEmpty = 1;
    static constexpr int kStopped = 6;
    static constexpr int kNodeDone = 7;
    static constexpr int kEndLinkReached = 9;
    static constexpr int kTableFull = 10;

    // Only this level is held to the zones.
    static constexpr int kZoneLevel = 2;
    // Links dearer than this are never taken.
    static constexpr float kMaxLinkCost = 2000000.0f;
    // Start-side pops after which a meeting ends the start side.
    static constexpr uint32_t kForwardPopsBeforeStop = 25;
    // Destination-side pops after which the search stops with a start link end reached, and
    // at all.
    static constexpr uint32_t kBackwardPopsWithDestination = 100;
    static constexpr uint32_t kBackwardPopsMax = 5000;

    [[nodiscard]] static int ExpandUntilMeet(RouteSearchState& state, bool forward, int level);
    [[nodiscard]] static int ExpandNode(RouteSearchState& state, bool forward, int level, bool checkMeets);
    static void CheckMeetOnLink(RouteSearchState& state, int level, const LinkIterator& link);
    // The turn at the node from the entry link onto the exit link; 31 on either side is
    // always allowed.
    static bool LevelsConnected(RouteSearchState& state, const NodeRef& node, int entryIndex, int exitIndex,
                                int accessMode);
    // Moves the item at index (1-based, limited to count) up while it is cheaper than its
    // parent, keeping every moved item's heap position.
    // Inline: every heap push runs it.
    static void SiftUp(QueueItem** slots, uint32_t count, uint32_t index) {
        if (index > count) index = count;
        if (index == 0) return;
        QueueItem* item = slots[index];
        const SearchCost cost = item->cost;
        while (index >= 2) {
            QueueItem* parent = slots[index >> 1];
            if (!SearchQueue::IsBetter(cost, parent->cost)) break;
            slots[index] = parent;
            parent->heapPosition = index;
            index >>= 1;
        }
        slots[index] = item;
        item->heapPosition = index;
    }
    static QueueItem NewQueueItem(const LinkIterator& link, SearchCost cost, int32_t depth);
};
