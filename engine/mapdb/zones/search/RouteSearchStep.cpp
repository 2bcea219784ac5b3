#include "engine/mapdb/zones/search/RouteSearchStep.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/mapdb/zones/ZoneRouting.h"
#include "engine/mapdb/zones/search/LinkIterator.h"
#include "engine/mapdb/zones/search/NodeTableEntry.h"
#include "engine/mapdb/zones/search/RouteSearchState.h"
#include "engine/mapdb/zones/search/SearchQueue.h"
#include "platform/time/Clock.h"

namespace {

constexpr int kNoLevel = NodeTableEntry::kNoZoneLevel;
constexpr uint16_t kRoadClassMask = 0x1F;

int ChooseCostClass(const RouteSearchState& state, int level) {
    return state.IsFastClass() ? 2 : state.CostClass(level);
}

int CurrentZoneLevel(const RouteSearchState& state) {
    return state.currentEntry ? state.currentEntry->ZoneLevel() : kNoLevel;
}

// The link's cost made non-negative, negated for an avoided road class so the sign carries
// the avoid mark through the sums.
SearchCost SignedLinkCost(const RouteSearchState& state, const LinkIterator& link, bool forward, int costClass) {
    SearchCost cost = std::fabs(state.LinkCost(link, forward));
    if (state.IsAvoided(link.Attributes() & kRoadClassMask, costClass)) cost = -cost;
    return cost;
}

// Whether the node leads on between the two zone levels itself; a meeting there is found
// by the level that the crossing reaches, not here.
bool CrossingFound(RouteSearchState& state, const NodeRef& node, int ownLevel, int otherLevel, int costClass) {
    if (ownLevel == kNoLevel || otherLevel == kNoLevel) return false;
    LinkIterator& it = state.SecondIterator();
    it.Start(node, true, ownLevel, costClass);
    if (!it.HasLinks()) return false;
    it.SetLevel(otherLevel);
    return it.HasLinks();
}

void RecordNodeMeeting(RouteSearchState& state) {
    state.meetingNode = state.currentNode;
    state.meetingLink = -1;
    ++state.meetingCount;
}

// Forward settling of the popped node; true ends the meeting search.
bool SettleForward(RouteSearchState& state, int level) {
    ++state.forwardPops;
    if (state.forwardPops == 1 && state.firstMeet) {
        RecordNodeMeeting(state);
        return true;
    }
    const NodeTableEntry* other = state.LookupNode(level, false, state.currentNodeId);
    const int ownLevel = CurrentZoneLevel(state);
    if (other && other->IsSettled(false) && other->ZoneLevel() != ownLevel) {
        if (other->IsDestination()) state.destinationReached = true;
        if (other->IsDestination() && state.forwardPops == 1) {
            RecordNodeMeeting(state);
            return true;
        }
        const SearchCost sum = state.AddCost(state.currentCost, other->cost);
        if (!state.IsNotBetter(sum, state.bestMeetingCost)) {
            const int costClass = ChooseCostClass(state, level);
            const int otherLevel = other->ZoneLevel();
            if (!CrossingFound(state, state.currentNode, ownLevel, otherLevel, costClass) &&
                RouteSearchStep::LevelsConnected(state, state.currentNode, ownLevel, otherLevel, costClass)) {
                state.bestMeetingCost = sum;
                RecordNodeMeeting(state);
            }
        }
    }
    return (state.destinationReached || state.forwardPops > RouteSearchStep::kForwardPopsBeforeStop) &&
           state.meetingCount > 0;
}

bool SettleBackward(RouteSearchState& state) {
    ++state.meetingCount;
    if (state.currentEntry->IsDestination()) state.destinationReached = true;
    return (state.meetingCount > RouteSearchStep::kBackwardPopsWithDestination && state.destinationReached) ||
           state.meetingCount > RouteSearchStep::kBackwardPopsMax;
}

// In the alternative search: whether a node the other direction settled carries the start
// or the end link.
bool HoldsEndLink(RouteSearchState& state, const NodeRef& node, bool forward, int costClass) {
    LinkIterator& it = state.SecondIterator();
    for (it.Start(node, forward, kNoLevel, costClass); it.IsValid(); it.Next()) {
        const int32_t id = it.LinkId();
        if ((state.startLinkId != -1 && id == state.startLinkId) || (state.endLinkId != -1 && id == state.endLinkId))
            return true;
    }
    return false;
}

SearchCost WithTurnCost(const RouteSearchState& state, const LinkIterator& link, SearchCost cost) {
    uint16_t fromKey = 0;
    uint16_t toKey = 0;
    link.TurnKeys(fromKey, toKey);
    for (const TurnEntry& turn : state.turns) {
        if (turn.fromKey == fromKey && turn.toKey == toKey) {
            if (turn.code == TurnEntry::kNoTurn) return cost;
            return state.AddCost(cost, state.TurnCost(link, turn.code));
        }
    }
    return cost;
}

}  // namespace

int RouteSearchStep::ExpandUntilMeet(RouteSearchState& state, bool forward, int level) {
    const uint32_t startTick = platform::GetTickCount();
    SearchQueue& queue = state.Queue(level);
    if (queue.IsEmpty()) return kQueueEmpty;
    state.meetingCount = 0;
    state.bestMeetingCost = state.CostFromFloat(std::numeric_limits<float>::max());
    state.destinationReached = false;
    state.meetingLink = -1;
    state.forwardPops = 0;

    for (;;) {
        if (queue.IsEmpty()) return state.destinationReached ? kStopped : kQueueEmpty;
        const QueueItem* item = queue.Pop();
        state.currentCost = item->cost;
        state.currentNode = item->node;
        state.currentNodeId = item->nodeId;
        state.currentEntry = state.LookupNode(level, forward, item->nodeId);
        if (NodeTableEntry* entry = state.currentEntry) {
            entry->flags |= forward ? NodeTableEntry::kForwardSettled : NodeTableEntry::kBackwardSettled;
            entry->cost = state.currentCost;
            if (forward ? SettleForward(state, level) : SettleBackward(state)) return kStopped;
        }
        if (ExpandNode(state, forward, level, forward) == kTableFull) return kTableFull;
        if (!forward && !state.TimeOutPassed(startTick)) return kAborted;
    }
}

int RouteSearchStep::ExpandNode(RouteSearchState& state, bool forward, int level, bool checkMeets) {
    const int costClass = ChooseCostClass(state, level);
    state.MarkVisited(level);
    if (level == kZoneLevel) {
        const ZoneRouting* zones = state.Zones();
        if (zones && !zones->IsTileAllowed(state.currentNode.address.page)) return kNodeDone;
    }
    const int zoneLevel = CurrentZoneLevel(state);
    LinkIterator& it = state.FirstIterator();
    it.Start(state.currentNode, forward, zoneLevel, costClass);
    if (state.levelCrossingMode == 2 && zoneLevel != kNoLevel)
        state.SecondIterator().Start(state.currentNode, forward, zoneLevel, costClass);
    if (!it.IsValid()) return kNodeDone;

    SearchQueue& queue = state.Queue(level);
    for (; it.IsValid(); it.Next()) {
        const SearchCost linkCost = SignedLinkCost(state, it, forward, costClass);
        if (!(std::fabs(linkCost) <= kMaxLinkCost) || it.BlockingState() == LinkIterator::kBlocked) continue;
        const uint32_t targetId = it.TargetNodeId();
        NodeTableEntry* target = state.LookupNode(level, forward, targetId);
        if (!target) return kTableFull;
        if (target->IsSettled(forward)) {
            if (checkMeets) CheckMeetOnLink(state, level, it);
            continue;
        }
        if (state.alternativeSearch) {
            const NodeTableEntry* other = state.LookupNode(level, !forward, targetId);
            if (other && other->IsSettled(!forward) && HoldsEndLink(state, it.TargetNode(), forward, costClass))
                return kEndLinkReached;
        }
        SearchCost cost = state.AddCost(state.currentCost, linkCost);
        if (!state.alternativeSearch && it.IsTurnFlagged() && state.startLinkId != -1)
            cost = WithTurnCost(state, it, cost);

        const uint32_t stamp = state.stamps[level] + 1;
        state.largestStamp = std::max(state.largestStamp, stamp);
        if (QueueItem* item = target->item) {
            if (state.IsNotBetter(cost, item->cost)) continue;
            item->cost = cost;
            item->stamp = stamp;
            target->SetZoneLevel(it.TargetLevel());
            // An item already popped is out of the heap and keeps its place out of it.
            if (item->heapIndex != 0) SiftUp(queue, item->heapIndex);
        } else {
            QueueItem* pushed = queue.Push(NewQueueItem(it, cost, stamp));
            if (!pushed) return kTableFull;
            target->item = pushed;
            target->SetZoneLevel(it.TargetLevel());
        }
    }
    return kNodeDone;
}

void RouteSearchStep::CheckMeetOnLink(RouteSearchState& state, int level, const LinkIterator& link) {
    const NodeTableEntry* other = state.LookupNode(level, false, link.TargetNodeId());
    if (!other || !other->IsSettled(false) || other->ZoneLevel() == link.TargetLevel()) return;
    if (other->IsDestination()) state.destinationReached = true;
    const int costClass = ChooseCostClass(state, level);
    const SearchCost total =
        state.AddCost(state.AddCost(SignedLinkCost(state, link, true, costClass), other->cost), state.currentCost);
    if (state.IsNotBetter(total, state.bestMeetingCost)) return;
    const int ownLevel = CurrentZoneLevel(state);
    const int otherLevel = other->ZoneLevel();
    // The node and link ids are read before the second iterator moves on.
    const int32_t linkId = link.LinkId();
    const NodeRef linkTarget = link.TargetNode();
    if (CrossingFound(state, state.currentNode, ownLevel, otherLevel, costClass)) return;
    if (!LevelsConnected(state, state.currentNode, ownLevel, otherLevel, costClass)) return;
    state.bestMeetingCost = total;
    state.meetingNode = state.currentNode;
    state.meetingLink = linkId;
    state.meetingLinkTarget = linkTarget;
    ++state.meetingCount;
    state.RecordMeeting(link);
}

bool RouteSearchStep::LevelsConnected(RouteSearchState& state, const NodeRef& node, int levelA, int levelB,
                                      int costClass) {
    if (levelA == kNoLevel || levelB == kNoLevel) return true;
    LinkIterator& it = state.SecondIterator();
    it.Start(node, true, levelB, costClass);
    if (!it.IsValid()) return false;
    const int32_t first = it.LinkId();
    for (it.SetLevel(levelA); it.IsValid(); it.Next()) {
        if (it.LinkId() == first) return true;
    }
    return false;
}

void RouteSearchStep::SiftUp(SearchQueue& queue, uint32_t index) {
    const uint32_t count = queue.Count();
    index = std::min(index, count);
    if (index == 0) return;
    QueueItem* item = queue.At(index);
    while (index >= 2) {
        const uint32_t parent = index >> 1;
        if (!SearchQueue::IsBetter(item->cost, queue.At(parent)->cost)) break;
        queue.Put(index, queue.At(parent));
        index = parent;
    }
    queue.Put(index, item);
}

QueueItem RouteSearchStep::NewQueueItem(const LinkIterator& link, SearchCost cost, uint32_t stamp) {
    QueueItem item;
    item.node = link.TargetNode();
    item.nodeId = link.TargetNodeId();
    item.cost = cost;
    item.stamp = stamp;
    return item;
}
