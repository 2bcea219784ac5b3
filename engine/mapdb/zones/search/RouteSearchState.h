#pragma once
// What the zone-bounded search steps need of the route calculation's search state: its
// label tables and heaps, its cost arithmetic, its turn iterators and the meeting of the two
// sides. The route calculation implements the operations; the steps read and write the
// fields. The start side searches forward, the destination side backward.
#include <cstdint>
#include <vector>

#include "engine/mapdb/network/GraphAddress.h"
#include "engine/mapdb/zones/search/QueueItem.h"
#include "engine/mapdb/zones/search/TurnEntry.h"

class LinkIterator;
class ZoneRouting;
struct NodeTableEntry;

class RouteSearchState {
public:
    static constexpr int kLevels = 4;

    virtual ~RouteSearchState() = default;

    // The node's entry in the working table of the level; the exhausted entry past the
    // table or its page budget.
    virtual NodeTableEntry* OwnEntry(int level, uint32_t nodeIndex) = 0;
    // What the other side left for the node: for the start side the stored destination-side
    // table where the level has one, else the working table. Null when there is none.
    virtual const NodeTableEntry* OtherEntry(int level, bool forward, uint32_t nodeIndex) = 0;

    virtual bool QueueEmpty(int level) const = 0;
    // The best item, with a hold on it; null when the heap is empty.
    virtual QueueItem* PopItem(int level) = 0;
    // Drops the hold of a popped item.
    virtual void ReleaseItem(QueueItem* item) = 0;
    // The open item that the entry names; null when it names none.
    virtual QueueItem* OpenItem(int level, uint32_t nodeIndex, const NodeTableEntry& entry) = 0;
    // A new item pushed into the level's heap and, with attachTo, named by that entry.
    // False when the heap is full or no item could be had.
    [[nodiscard]] virtual bool PushNewItem(int level, const NodeRef& key, uint32_t nodeIndex, SearchCost cost,
                                           int32_t depth, NodeTableEntry* attachTo) = 0;
    // After the item's cost went down.
    virtual void DecreaseKey(int level, QueueItem* item) = 0;

    // Positions what the link costs read on the node being expanded.
    virtual void SetCurrentNode(const NodeRef& key, NodeTableEntry* entry) = 0;
    // Null when the map has no zones.
    virtual const ZoneRouting* Zones() const = 0;
    // Relaxation walks the first iterator; the turn checks use the second.
    virtual LinkIterator& FirstIterator() = 0;
    virtual LinkIterator& SecondIterator() = 0;

    virtual SearchCost SumCosts(SearchCost a, SearchCost b) const = 0;
    // Equal costs are never better.
    virtual bool IsCheaper(SearchCost a, SearchCost b) const = 0;
    virtual SearchCost Impassable() const = 0;
    // Negative when the link is avoided.
    virtual SearchCost LinkCost(const LinkIterator& link, bool forward) = 0;
    virtual SearchCost TurnCost(const LinkIterator& link, uint16_t turnCode) const = 0;
    // The part of the start link between the start and this start link end.
    virtual SearchCost StartRemainderCost(const NodeRef& node) = 0;
    // Access mode of the relaxation and of the turn check at a meeting node.
    virtual int ExpansionAccessMode() const = 0;
    virtual int MeetingAccessMode(bool forward, int level) const = 0;
    // False when the calculation is cancelled.
    virtual bool ReportProgress() = 0;
    // Keeps the route core's record of a meeting on the link.
    virtual void RecordMeeting(const LinkIterator& link) = 0;
    // Whether the route joined at a meeting passes the manoeuvres that reach over the meeting
    // from the start side into the destination side, which neither side saw whole. The start
    // side's path ends at pathEnd; the route enters node over its link entryIndex (from
    // pathEnd, or node's own predecessor when node is pathEnd) and goes on as the destination
    // side left it.
    virtual bool JoinedPathAllowed(int level, const NodeRef& pathEnd, const NodeRef& node, int entryIndex,
                                   int accessMode) {
        (void)level, (void)pathEnd, (void)node, (void)entryIndex, (void)accessMode;
        return true;
    }

    // The node being expanded and its entry.
    NodeRef currentNode;
    uint32_t currentNodeIndex = 0;
    SearchCost currentCost = 0.0f;
    NodeTableEntry* currentEntry = nullptr;
    int32_t currentDepth = 0;

    NodeRef meetingNode;
    int32_t meetingLink = -1;
    NodeRef meetingLinkTarget;
    SearchCost bestMeetingCost = 0.0f;
    bool destinationReached = false;
    uint32_t meetingCount = 0;
    uint32_t forwardPops = 0;
    // Start and destination on one link, the destination ahead: the first pop is the meeting.
    bool sameLink = false;

    int32_t startLinkId = -1;
    int32_t endLinkId = -1;
    // Priced turns; the route calculation keeps none.
    std::vector<TurnEntry> turns;
};
