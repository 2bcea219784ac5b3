#pragma once
// What the zone-bounded search steps need of the route calculation's search state: its node
// tables and queues, its cost arithmetic and the meeting of the two directions. The route
// calculation implements the operations; the steps read and write the fields.
#include <cstdint>
#include <vector>

#include "engine/mapdb/network/GraphAddress.h"
#include "engine/mapdb/zones/search/QueueItem.h"
#include "engine/mapdb/zones/search/TurnEntry.h"

class LinkIterator;
class SearchQueue;
class ZoneRouting;
struct NodeTableEntry;

class RouteSearchState {
public:
    virtual ~RouteSearchState() = default;

    // The node's entry in the table of a level and direction, added when new; null when
    // the table is full.
    virtual NodeTableEntry* LookupNode(int level, bool forward, uint32_t nodeId) = 0;
    virtual SearchQueue& Queue(int level) = 0;
    // Null when the map has no zones.
    virtual const ZoneRouting* Zones() const = 0;
    virtual LinkIterator& FirstIterator() = 0;
    virtual LinkIterator& SecondIterator() = 0;

    virtual SearchCost CostFromFloat(float value) const = 0;
    virtual SearchCost AddCost(SearchCost a, SearchCost b) const = 0;
    // True unless a is strictly cheaper than b.
    virtual bool IsNotBetter(SearchCost a, SearchCost b) const = 0;
    // Whether the route options avoid the road class (its link costs are then negative).
    virtual bool IsAvoided(int roadClass, int costClass) const = 0;
    virtual SearchCost LinkCost(const LinkIterator& link, bool forward) const = 0;
    virtual SearchCost TurnCost(const LinkIterator& link, uint16_t turnCode) const = 0;
    virtual int CostClass(int level) const = 0;
    virtual bool IsFastClass() const = 0;
    // False stops the search.
    virtual bool TimeOutPassed(uint32_t startTick) const = 0;
    // Keeps the route core's record of a meeting on the link.
    virtual void RecordMeeting(const LinkIterator& link) = 0;
    // Bookkeeping of the nodes expanded on a level.
    virtual void MarkVisited(int level) = 0;

    static constexpr int kLevels = 4;

    // The node being expanded and its entry (null when its table was full).
    NodeRef currentNode;
    uint32_t currentNodeId = 0;
    SearchCost currentCost = 0.0f;
    NodeTableEntry* currentEntry = nullptr;

    NodeRef meetingNode;
    int32_t meetingLink = -1;
    NodeRef meetingLinkTarget;
    SearchCost bestMeetingCost = 0.0f;
    bool destinationReached = false;
    uint32_t meetingCount = 0;
    uint32_t forwardPops = 0;
    bool firstMeet = false;

    int32_t startLinkId = -1;
    int32_t endLinkId = -1;
    std::vector<TurnEntry> turns;
    // Route option value 2 keeps the second iterator on the current node's zone level.
    int levelCrossingMode = 0;
    bool alternativeSearch = false;
    uint32_t stamps[kLevels] = {};
    uint32_t largestStamp = 0;
};
