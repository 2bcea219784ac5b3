/*
 * Runs one side of the route search on one level: it pops the cheapest open node, settles it,
 * tests whether the two sides meet there, then relaxes its links, until a stop rule or an empty
 * heap ends it. Progress lives in RouteSearchState, and ExpandNode relies on the current-node
 * fields that ExpandUntilMeet fills first. The first iterator walks the links being relaxed, while
 * the turn and end-link checks restart the second, so a check can run in the middle of that walk.
 */
#include "engine/mapdb/zones/search/RouteSearchStep.h"

#include <algorithm>
#include <cmath>

#include "engine/mapdb/zones/ZoneRouting.h"
#include "engine/mapdb/zones/search/LinkIterator.h"
#include "engine/mapdb/zones/search/NodeTableEntry.h"
#include "engine/mapdb/zones/search/RouteSearchState.h"
#include "engine/mapdb/zones/search/SearchQueue.h"

namespace {

constexpr int kNone = NodeTableEntry::kNoPredecessor;

// 31 stands both for an origin or fresh entry and for having no entry, so such a node is expanded
// and met without a turn restriction.
int OwnPredecessor(const RouteSearchState& state) {
    return NodeTableEntry::IsExhausted(state.currentEntry) ? kNone : state.currentEntry->Predecessor();
}

// The two sides meet at a node unless both reached it over the same link (the route would
// turn back on it); an origin has no link and meets anything.
bool ReachedOverOtherLinks(int own, int other) { return own == kNone || other == kNone || own != other; }

void RecordNodeMeeting(RouteSearchState& state, SearchCost total) {
    state.bestMeetingCost = total;
    state.meetingNode = state.currentNode;
    state.meetingLink = -1;
    ++state.meetingCount;
}

// The cost of a route through the node. On level 0 the destination side's cost at a start
// link end that it reached over a link already holds the part of the start link, which the
// start side's seed there holds too.
SearchCost MeetingTotal(const RouteSearchState& state, int level, const NodeTableEntry& other) {
    // For example, with 30 for the start link's part, a destination-side cost of 200 at this node
    // already includes those 30; adding the seed's 30 would give 230, so 200 is returned alone.
    if (level == 0 && state.currentEntry->IsOrigin() && (other.flags & NodeTableEntry::kStartSettled) &&
        !other.IsOrigin()) {
        return other.Cost();
    }
    return state.SumCosts(state.currentCost, other.Cost());
}

// Start-side settling of the popped node; true ends the meeting search.
bool SettleForward(RouteSearchState& state, int level) {
    ++state.forwardPops;
    if (state.forwardPops == 1 && state.sameLink) {
        RecordNodeMeeting(state, state.currentCost);
        return true;
    }
    const NodeTableEntry* other = state.OtherEntry(level, true, state.currentNodeIndex);
    const int own = OwnPredecessor(state);
    if (other && other->IsSettled(false) && ReachedOverOtherLinks(own, other->Predecessor())) {
        const SearchCost total = MeetingTotal(state, level, *other);
        const int accessMode = state.MeetingAccessMode(true, level);
        // Evaluated only after the cheaper tests, because each call restarts the second iterator
        // and walks links.
        auto connected = [&] {
            return RouteSearchStep::LevelsConnected(state, state.currentNode, own, other->Predecessor(), accessMode) &&
                   state.JoinedPathAllowed(level, state.currentNode, state.currentNode, own, accessMode);
        };
        // Reaching the destination's origin on the very first pop ends the search whatever the
        // cost comparison says. On later pops it only sets the flag, and the meeting must still
        // beat the best one.
        if (other->IsOrigin()) {
            state.destinationReached = true;
            if (state.forwardPops == 1 && connected()) {
                RecordNodeMeeting(state, total);
                return true;
            }
        }
        if (state.IsCheaper(total, state.bestMeetingCost) && connected()) RecordNodeMeeting(state, total);
    }
    // A meeting is required in either case. Without the destination reached, the 26th pop is the
    // first that can stop, so up to then a cheaper meeting may replace the recorded one.
    return (state.destinationReached || state.forwardPops > RouteSearchStep::kForwardPopsBeforeStop) &&
           state.meetingCount > 0;
}

// Destination-side settling: a start link end is marked in the side's own table.
bool SettleBackward(RouteSearchState& state) {
    // On this side meetingCount counts settled nodes, not meetings. With a start link end reached
    // the search stops at the 101st, otherwise at the 5001st.
    ++state.meetingCount;
    if (state.currentEntry->flags & NodeTableEntry::kStartSettled) state.destinationReached = true;
    return (state.meetingCount > RouteSearchStep::kBackwardPopsWithDestination && state.destinationReached) ||
           state.meetingCount > RouteSearchStep::kBackwardPopsMax;
}

// Above level 0: whether a node the other side settled carries the start or the
// destination link.
bool HoldsEndLink(RouteSearchState& state, const NodeRef& node, bool forward) {
    // The caller is still walking the first iterator, so this scan must use the second. A link id
    // of -1 means that end has no link and matches nothing.
    LinkIterator& it = state.SecondIterator();
    for (it.Start(node, forward, LinkIterator::kNoEntry, state.ExpansionAccessMode()); it.IsValid(); it.Next()) {
        const int32_t id = it.LinkId();
        if ((state.startLinkId != -1 && id == state.startLinkId) || (state.endLinkId != -1 && id == state.endLinkId))
            return true;
    }
    return false;
}

// The first entry matching both keys decides, even when its code is kNoTurn; without a match the
// cost stays as it was.
SearchCost WithTurnCost(const RouteSearchState& state, const LinkIterator& link, SearchCost cost) {
    uint16_t fromKey = 0;
    uint16_t toKey = 0;
    link.TurnKeys(fromKey, toKey);
    for (const TurnEntry& turn : state.turns) {
        if (turn.fromKey == fromKey && turn.toKey == toKey) {
            if (turn.code == TurnEntry::kNoTurn) return cost;
            return state.SumCosts(cost, state.TurnCost(link, turn.code));
        }
    }
    return cost;
}

}  // namespace

// Returns kStopped when a stop rule fired or the heap ran dry after a success, and kQueueEmpty
// when it ran dry without one. An initially empty heap returns before the reset, so the meeting
// fields then still hold earlier values.
int RouteSearchStep::ExpandUntilMeet(RouteSearchState& state, bool forward, int level) {
    if (state.QueueEmpty(level)) return kQueueEmpty;
    state.meetingCount = 0;
    // Starting from the impassable cost lets the first usable meeting win the comparison.
    // meetingNode is not reset, so on the start side it counts only with meetingCount above 0.
    state.bestMeetingCost = state.Impassable();
    state.destinationReached = false;
    state.meetingLink = -1;
    state.forwardPops = 0;

    for (;;) {
        if (state.QueueEmpty(level)) {
            const bool found = forward ? state.meetingCount > 0 : state.destinationReached;
            return found ? kStopped : kQueueEmpty;
        }
        QueueItem* item = state.PopItem(level);
        NodeTableEntry* entry = state.OwnEntry(level, item->nodeIndex);
        if (NodeTableEntry::IsExhausted(entry)) {
            state.ReleaseItem(item);
            return kTableFull;
        }
        // Nodes whose entry could not name an open item may be queued several times. The cheapest
        // item pops first and settles the node; the others are dropped here.
        if (entry->IsSettled(forward)) {  // a second item of a node settled before
            state.ReleaseItem(item);
            continue;
        }
        // Everything needed is copied before the release, since the last release may free the
        // item.
        state.currentCost = item->cost;
        state.currentNode = item->key;
        state.currentNodeIndex = item->nodeIndex;
        state.currentDepth = item->depth;
        state.currentEntry = entry;
        state.ReleaseItem(item);
        state.SetCurrentNode(state.currentNode, entry);
        entry->MarkSettled(forward);
        // From here the entry's word is the cost and no longer names an open item.
        entry->SetCost(state.currentCost);
        if (forward ? SettleForward(state, level) : SettleBackward(state)) return kStopped;
        // Only the start side tests links for meetings, hence forward as the last argument.
        const int expanded = ExpandNode(state, forward, level, forward);
        if (expanded == kTableFull || expanded == kEndLinkReached) return expanded;
        if (!state.ReportProgress()) return kAborted;
    }
}

// Relaxes the links of the current node and returns kNodeDone unless the search has to end. A node
// outside the active zones on the zone level stays settled but opens no neighbours; a map without
// zones restricts nothing.
int RouteSearchStep::ExpandNode(RouteSearchState& state, bool forward, int level, bool checkMeets) {
    if (level == kZoneLevel) {
        const ZoneRouting* zones = state.Zones();
        if (zones && !zones->IsTileAllowed(state.currentNode.address.page)) return kNodeDone;
    }
    LinkIterator& it = state.FirstIterator();
    // Passing the link of arrival makes the iterator leave out the turns forbidden from it.
    it.Start(state.currentNode, forward, OwnPredecessor(state), state.ExpansionAccessMode());
    for (; it.IsValid(); it.Next()) {
        const SearchCost linkCost = state.LinkCost(it, forward);
        // The sign only marks avoidance, so the magnitude is tested: -500 passes and 2000001 does
        // not. The negated form also drops a NaN cost.
        if (!(std::fabs(linkCost) <= kMaxLinkCost) || it.RestrictionCode() == LinkIterator::kBlocked) continue;
        const int32_t targetIndex = it.TargetNodeIndex();
        if (targetIndex < 0) continue;  // a link to no readable node leads nowhere
        const uint32_t index = static_cast<uint32_t>(targetIndex);
        NodeTableEntry* target = state.OwnEntry(level, index);
        if (NodeTableEntry::IsExhausted(target)) return kTableFull;
        // A settled node is never reopened, but on the start side the link to it may still join
        // the two sides.
        if (target->IsSettled(forward)) {
            if (checkMeets) CheckMeetOnLink(state, level, it);
            continue;
        }
        if (level > 0) {
            const NodeTableEntry* other = state.OtherEntry(level, forward, index);
            // Above level 0 the walk ends at once here, leaving the remaining links unrelaxed.
            if (other && other->IsSettled(!forward) && HoldsEndLink(state, it.TargetNode(), forward)) {
                return kEndLinkReached;
            }
        }

        SearchCost cost = state.SumCosts(state.currentCost, linkCost);
        // Adding the start link's part here is what lets MeetingTotal take the destination side's
        // cost alone at such a node.
        if (level == 0 && !forward && (target->flags & NodeTableEntry::kStartSettled))
            cost = state.SumCosts(cost, state.StartRemainderCost(it.TargetNode()));
        if (level == 0 && it.IsTurnFlagged() && state.startLinkId != -1) cost = WithTurnCost(state, it, cost);

        const int32_t depth = state.currentDepth + 1;
        // An entry the destination side settled in this table (the top level) holds its cost;
        // the item is not named by it. The start link end marks of the destination side's
        // own table leave the word free.
        const bool ownsWord = !(forward && target->IsSettled(false));
        if (QueueItem* item = ownsWord ? state.OpenItem(level, index, *target) : nullptr) {
            // An equal cost keeps the earlier path, and skipping here leaves its predecessor in
            // place.
            if (!state.IsCheaper(cost, item->cost)) continue;
            // The new cost must be in the item before DecreaseKey, which compares it with the
            // parents.
            item->cost = cost;
            item->depth = depth;
            state.DecreaseKey(level, item);
        } else if (!state.PushNewItem(level, it.TargetNode(), index, cost, depth, ownsWord ? target : nullptr)) {
            return kTableFull;
        }
        // The predecessor is the link's index at the target node, not at the current one, so that
        // it can serve as the entry index when the target is expanded.
        target->SetPredecessor(it.ReverseIndex());
    }
    return kNodeDone;
}

// Start side only: tests whether the current node and the link's settled far node join into a
// better route. The destination counts as reached even if cost or turn checks then reject the
// meeting.
void RouteSearchStep::CheckMeetOnLink(RouteSearchState& state, int level, const LinkIterator& link) {
    const int32_t targetIndex = link.TargetNodeIndex();
    if (targetIndex < 0) return;
    const NodeTableEntry* other = state.OtherEntry(level, true, static_cast<uint32_t>(targetIndex));
    const int arrival = link.ReverseIndex();
    if (!other || !other->IsSettled(false) || !ReachedOverOtherLinks(arrival, other->Predecessor())) return;
    if (other->IsOrigin()) state.destinationReached = true;
    // With 120 to the current node, 30 for the link and 200 from the far node on, the total is 350
    // and replaces a best of 400.
    const SearchCost total =
        state.SumCosts(state.SumCosts(state.LinkCost(link, true), other->Cost()), state.currentCost);
    if (!state.IsCheaper(total, state.bestMeetingCost)) return;
    // Read before the second iterator moves.
    const int32_t linkId = link.LinkId();
    const NodeRef target = link.TargetNode();
    const int accessMode = state.MeetingAccessMode(true, level);
    if (!LevelsConnected(state, target, arrival, other->Predecessor(), accessMode)) return;
    if (!state.JoinedPathAllowed(level, state.currentNode, target, arrival, accessMode)) return;
    state.bestMeetingCost = total;
    state.meetingNode = state.currentNode;
    // A link meeting keeps both ends, the current node and the target; a node meeting has -1 here
    // instead.
    state.meetingLink = linkId;
    state.meetingLinkTarget = target;
    ++state.meetingCount;
    state.RecordMeeting(link);
}

// Walks the links allowed after the entry link, forward whichever side asks, and looks for the
// exit link. It restarts the second iterator, so no caller may be using that one.
bool RouteSearchStep::LevelsConnected(RouteSearchState& state, const NodeRef& node, int entryIndex, int exitIndex,
                                      int accessMode) {
    if (entryIndex == kNone || exitIndex == kNone) return true;
    LinkIterator& it = state.SecondIterator();
    for (it.Start(node, true, entryIndex, accessMode); it.IsValid(); it.Next()) {
        if (it.Index() == exitIndex) return true;
    }
    return false;
}

QueueItem RouteSearchStep::NewQueueItem(const LinkIterator& link, SearchCost cost, int32_t depth) {
    QueueItem item;
    item.key = link.TargetNode();
    const int32_t index = link.TargetNodeIndex();
    // An unreadable target is stored as node index 0, the same as the real node 0.
    item.nodeIndex = index < 0 ? 0 : static_cast<uint32_t>(index);
    item.cost = cost;
    item.depth = depth;
    return item;
}
