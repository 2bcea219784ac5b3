#pragma once
// Finds the cheapest route between two link positions on the road graph and turns it into
// route items: search parameters, link costs, the label store, the seeding at both ends,
// the hierarchical search loops, the destination side kept for recalculations and the
// route built from the labels. It is the search state that the zone-bounded search steps
// work on.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/mapdb/network/GraphAddress.h"
#include "engine/mapdb/route/RouteElement.h"
#include "engine/mapdb/route/RouteProgress.h"
#include "engine/mapdb/zones/ZoneRouting.h"
#include "engine/mapdb/zones/search/RouteSearchState.h"
#include "engine/routing/result/IRouteCalculation.h"
#include "engine/routing/location/LinkPosition.h"
#include "engine/routing/search/LabelCursor.h"
#include "engine/routing/search/LabelHeap.h"
#include "engine/routing/search/LabelPool.h"
#include "engine/routing/search/LabelTable.h"
#include "engine/routing/search/LevelTransitionMap.h"
#include "engine/routing/search/RouteCalcRequest.h"
#include "engine/routing/search/RouteProgressListener.h"
#include "engine/routing/search/RouteSearchParams.h"
#include "engine/routing/search/SearchNodeProperties.h"
#include "engine/routing/search/TurnIterator.h"
#include "foundation/pointers/RefCntPtr.h"
#include "foundation/threads/RecursiveLock.h"

class LinkCursor;
class NetworkRoadGraph;
class NodeCursor;
class RoutingNetwork;
struct NearestNodeQuery;
struct RoutingOptions;

class RouteCalculator;
using RouteCalculatorPtr = quor::RefCntPtr<RouteCalculator>;

class RouteCalculator : public RouteSearchState, public IRouteCalculation {
public:
    static constexpr int kLevels = 4;

    // Search statuses.
    static constexpr int kCancelled = 0;
    static constexpr int kHeapEmpty = 1;
    static constexpr int kFound = 6;
    static constexpr int kNodeDone = 7;
    static constexpr int kHierarchyUnusable = 9;
    static constexpr int kOverBudget = 10;
    static constexpr int kLevelSwitched = 15;
    static constexpr int kStartClosed = 17;
    static constexpr int kDestinationClosed = 18;
    static constexpr int kStartRestricted = 23;
    static constexpr int kStartUnusable = 24;
    static constexpr int kStartCrawl = 25;
    static constexpr int kStartFerry = 26;
    static constexpr int kDestinationUnusable = 27;
    static constexpr int kNoStartDirection = 31;
    static constexpr int kNoDestinationDirection = 32;
    static constexpr int kStartLinkMissing = 33;
    static constexpr int kDestinationLinkMissing = 34;
    static constexpr int kHeapFull = 35;

    // A node at an end of the start link and the link's index there.
    struct StartLinkEnd {
        NodeRef node;
        int linkIndex = 0;
    };
    // Cost and settled-count thresholds of levels 0 to 2.
    struct LevelThresholds {
        float cost[3] = {};
        int settled[3] = {};
    };
    // A predecessor index, apart from the exhausted entry that ends the search.
    struct UpperPredecessor {
        int index = LabelEntry::kNoPredecessor;
        bool exhausted = false;
    };
    static constexpr float kImpassable = -3.4028235e38f;
    // Page budgets in KB of the lower levels; the top level gets its node count / 64.
    static constexpr uint16_t kLowerBudgets[3] = {384, 512, 768};
    static constexpr uint16_t kTopBudgetCap = 4096;

    // Transition map pairs: start side, destination side, and one that is only cleared.
    enum Side { kStartSide = 0, kDestinationSide = 1, kSpareSide = 2 };
    enum Direction { kDown = 0, kUp = 1 };

    // Null when memory ran out.
    static RouteCalculatorPtr Create();
    RouteCalculator();
    ~RouteCalculator() override;
    RouteCalculator(const RouteCalculator&) = delete;
    RouteCalculator& operator=(const RouteCalculator&) = delete;

    // Parameters.
    void SetParams(const RouteSearchParams& params) { params_ = params; }
    const RouteSearchParams* GetParams() const { return &params_; }
    RouteSearchParams* GetParams() { return &params_; }
    static RouteSearchParams ParamsFromOptions(const RoutingOptions& options);
    static RoutingOptions ParamsToOptions(const RouteSearchParams& params);

    void SetMapDatabase(std::shared_ptr<RoutingNetwork> network);
    std::shared_ptr<RoutingNetwork> GetMapDatabase() const { return network_; }

    // Cost model.
    static float AddCost(float a, float b);
    static bool IsBetterCost(float a, float b);
    bool IsCarType() const;
    // Car types count as 2.
    int EffectiveVehicleType() const;
    // Access mode of link iterators: 2 for car types, else the vehicle type.
    int AccessMode() const;
    bool IsAvoidedLink(int roadClass, int effectiveVehicleType) const;
    // Whether any level of the map holds traffic marks now.
    bool HasLinkMarks() const;
    // Null unless traffic messages are considered and the link has a mark that way.
    const uint8_t* GetTrafficByte(const LinkCursor& link, int direction) const;
    bool IsClosedByTraffic(const LinkCursor& link, int direction) const;
    float GetSeedSpeed(const LinkCursor& link, bool forward, bool withTraffic) const;
    // The seed rule for a traffic byte: bit 7 caps the speed, else a percentage of it.
    static float ApplySeedTraffic(float speed, const uint8_t* traffic);
    float GetLinkCost(const LinkCursor& link, bool forward) const;
    float ComputeCost(uint16_t attributes, float length, float speed) const;
    float ComputeCostAfterLink(uint16_t attributes, float length, float speed) const;
    float GetStartRemainderCost(const NodeRef& node, int linkIndex) const;
    bool IsAccessModeDifferent(const NodeCursor& node, int32_t linkId) const;

    // The expansion cost of a link from its readings: crawl is the slow rule at restricted
    // nodes, costAttributes the word the cost formula takes.
    float ExpansionCost(uint16_t attributes, int length, const uint8_t* traffic, bool crawl,
                        uint16_t costAttributes) const;

    // Label store.
    // Empties the heaps; for 1 to 4 levels sets the page budgets, sets up the tables and the
    // label cursors. False when a table's page array could not be had.
    [[nodiscard]] bool SetLevelBudgets(int levels);
    static std::array<uint16_t, kLevels> LevelBudgetsFor(int levels, const std::array<uint32_t, kLevels>& nodeCounts);
    uint16_t GetLevelBudget(int level) const { return budgets_[level]; }
    LabelTable& Table(int level) { return tables_[level]; }
    LabelHeap& Heap(int level) { return heaps_[level]; }
    LabelCursor* Cursor(int level) { return cursors_[level].get(); }
    LabelPool& Labels() { return labels_; }
    LevelTransitionMap& Transitions(Side side, Direction direction) { return transitions_[side][direction]; }

    // Search state the costs read.
    void SetConsiderTraffic(bool consider) { considerTraffic_ = consider ? 1 : 0; }
    // The node being expanded and its entry (null when none).
    void SetCurrentNode(const NodeRef& key, LabelEntry* entry) override;
    void SetStartLink(const LinkPosition& start, float linkLength, uint16_t linkAttributes);

    // The search status (see RouteStatus.h) of a calculation from start to destination.
    [[nodiscard]] int Calculate(const LinkPosition& start, const LinkPosition& destination,
                                const RouteCalcRequest& request);

    // Route items.
    static constexpr int kReleaseMode = 4;
    static constexpr int kAdoptMode = 6;
    using PackedAttributes = std::array<uint8_t, 3>;
    // Mode 4 releases every search datum, mode 6 adopts the working list, other modes build
    // the route of the last calculation (mode 0 only while the current list is empty).
    // ignored is not read; completionWord goes to the route completion.
    RouteElementList* GetRouteItems(int ignored, int completionWord, int mode);
    // Hours and metres of the route, built first when needed; -1 without a route.
    float GetTravelTime();
    float GetLength();
    RouteElementList* GetItemList(int selector) override;
    IRouteRoadGraph* GetRoadGraph() override;

    // A speed of 0 or less counts as 1 km/h, so that every time stays finite.
    RouteElement MakeItem(GeoPoint position, int32_t linkId, float length, const PackedAttributes& packed,
                          float speed) const;
    static PackedAttributes PackAttributes(const LinkCursor& link);
    static PackedAttributes PackAttributeWord(uint16_t attributes);
    // The item of the start link, or of the whole route when start and destination share it.
    RouteElement MakeStartItem(GeoPoint position);
    // Fills target from the labels of the last search; true when it is not empty.
    bool BuildRoute(RouteElementList& target);
    // Walks the predecessor chain of one side from key (its origin afterwards); 0 no path,
    // 1 traced to an origin, 2 the rest spliced from the previous route.
    static constexpr int kNoPath = 0;
    static constexpr int kTraced = 1;
    static constexpr int kSpliced = 2;
    int TracePath(RouteElementList& list, NodeRef& key, LabelTable& table, Side side,
                  const std::set<int32_t>* links);

    // The destination side kept between calculations.
    // Distance is the straight line between start and destination of this calculation.
    bool CanReuseStore(int level, float distance) const;
    void ResetStore(float distance);
    void Reset();

    RouteProgressListener* GetProgressListener() const { return listener_; }
    // To the listener, when there is one, never below what it was last told in this
    // calculation.
    void NotifyProgress(int percent);

    // Zones and progress.
    [[nodiscard]] bool LoadZones(const std::wstring& mapPath) { return zones_.Open(mapPath); }
    ZoneRouting& GetZones() { return zones_; }
    void SetProgressListener(RouteProgressListener* listener) { listener_ = listener; }
    void SetNodeProperties(const SearchNodeProperties* properties);
    // False when the calculation is cancelled.
    bool ReportProgress() override;

    // Seeding at both ends.
    void SetSearchLevel(int level) { searchLevel_ = level; }
    int GetSearchLevel() const { return searchLevel_; }
    void SetRetryLevel(int level) { retryLevel_ = level; }
    void SetRequest(const RouteCalcRequest& request);
    [[nodiscard]] int SeedDestination(const NodeRef& startNode, const LinkPosition& start, const NodeRef& destinationNode,
                                      const LinkPosition& destination, const RouteCalcRequest& request);
    [[nodiscard]] int SeedStart(const NodeRef& startNode, const LinkPosition& start, const LinkPosition& destination,
                                const RouteCalcRequest& request);
    int RefuseLink(const LinkCursor& link, bool start) const;
    std::set<GraphAddress> CollectRestrictedArea(const NodeRef& node, int32_t linkId) const;
    int GetMeetingAccessMode(bool startSide, int level) const;
    // The cost of the part of a link between the end point and a node; P below 1 m counts 1 m.
    float PartialLinkCost(const LinkCursor& link, float part, bool forward) const;
    // Same link, start before the destination for the far-node direction (true) or the
    // start-node direction.
    static bool StartBeforeDestination(const LinkPosition& start, const LinkPosition& destination, float length,
                                       bool farDirection);
    const std::vector<StartLinkEnd>& StartLinkEnds() const { return startEnds_; }
    std::set<GraphAddress>& RestrictedArea(int end) { return restricted_[end]; }
    float ProgressShare() const { return progressShare_; }
    const NodeRef& TopLevelEntry() const { return entryKey_; }

    // Hierarchical search loops.
    int ChooseLevel(float distance) const;
    static LevelThresholds ThresholdsFor(int profile);
    void SetThresholds();
    const LevelThresholds& Thresholds() const { return thresholds_; }
    [[nodiscard]] int PopAndSettle(bool startSide, int level);
    [[nodiscard]] int TryLevelUp(bool startSide, int level, int nextLevel);
    bool ShouldSwitchLevel(bool startSide, int level) const;
    bool ShouldStopTopLevel(bool startSide, int level);
    [[nodiscard]] int SearchLevels(bool startSide, int level, int nextLevel, bool topWanted);
    [[nodiscard]] int SearchTopLevel(bool startSide, int level);
    [[nodiscard]] int SearchDestinationSide();
    [[nodiscard]] int SearchStartSide();
    bool SelectTopLevelMeeting(bool startSide, int level);
    // Labels the destination side's top level left open: nodes it climbed into but never
    // popped no longer count as settled by it.
    void DropUnsettledClimbs(int level);
    UpperPredecessor UpperPredecessorIndex(const NodeRef& lower, const NodeRef& upper);
    UpperPredecessor UpperPredecessorIndex(const NodeCursor& lowerNode, const NodeCursor& upperNode);
    // A cursor at ref kept by the calculator, one per level, moved from call to call: climbing
    // looks at two nodes for every node settled. Null where CreateNodeCursor gives none.
    NodeCursor* HeldCursor(const NodeRef& ref);
    // RoutingNetwork::IsSegmentOfLink through a cache of each merged link's segments, kept
    // until the map changes: the climbs of a search ask about the same few upper links for
    // many lower ones, and calculation after calculation tries the same climbs.
    bool IsSegmentOfMergedLink(int32_t segmentId, int32_t linkId);
    void KeepDestinationSide();
    LabelTable& StoredTable(int level) { return stored_[level]; }
    int TransitionCount() const { return transitionCount_; }
    void SetTransitionCount(int count) { transitionCount_ = count; }
    void SetSettledCount(int count) { settledCount_ = count; }
    const NodeRef& MeetingNode() const { return meetingNode; }
    // Nodes settled on each level by both sides of the last calculation.
    const std::array<uint32_t, kLevels>& SettledPerLevel() const { return settledPerLevel_; }

    // The search state of the steps.
    NodeTableEntry* OwnEntry(int level, uint32_t nodeIndex) override;
    const NodeTableEntry* OtherEntry(int level, bool forward, uint32_t nodeIndex) override;
    bool QueueEmpty(int level) const override { return heaps_[level].IsEmpty(); }
    QueueItem* PopItem(int level) override { return heaps_[level].Pop(); }
    void ReleaseItem(QueueItem* item) override;
    QueueItem* OpenItem(int level, uint32_t nodeIndex, const NodeTableEntry& entry) override;
    [[nodiscard]] bool PushNewItem(int level, const NodeRef& key, uint32_t nodeIndex, SearchCost cost, int32_t depth,
                                   NodeTableEntry* attachTo) override;
    void DecreaseKey(int level, QueueItem* item) override { heaps_[level].DecreaseKey(item); }
    const ZoneRouting* Zones() const override { return &zones_; }
    LinkIterator& FirstIterator() override { return first_; }
    LinkIterator& SecondIterator() override { return second_; }
    SearchCost SumCosts(SearchCost a, SearchCost b) const override { return AddCost(a, b); }
    bool IsCheaper(SearchCost a, SearchCost b) const override { return IsBetterCost(a, b); }
    SearchCost Impassable() const override { return kImpassable; }
    SearchCost LinkCost(const LinkIterator& link, bool forward) override;
    SearchCost TurnCost(const LinkIterator&, uint16_t) const override { return 0.0f; }
    SearchCost StartRemainderCost(const NodeRef& node) override;
    int ExpansionAccessMode() const override { return AccessMode(); }
    int MeetingAccessMode(bool forward, int level) const override { return GetMeetingAccessMode(forward, level); }
    void RecordMeeting(const LinkIterator& link) override;
    bool JoinedPathAllowed(int level, const NodeRef& pathEnd, const NodeRef& node, int entryIndex,
                           int accessMode) override;

private:
    friend class RouteCalculatorTestAccess;

    // Hands the route completion's progress and cancel question through the calculator.
    class ProgressRelay final : public RouteProgress {
    public:
        explicit ProgressRelay(RouteCalculator* owner) : owner_(owner) {}
        bool IsCancelled() override;
        void SetProgress(int percent) override;

    private:
        RouteCalculator* owner_;
    };

    struct FoundLink {
        std::unique_ptr<NodeCursor> node;
        LinkCursor link;
    };
    // The link with the id at the node; false when the node has none.
    bool FindLink(const NodeRef& node, int32_t linkId, FoundLink& out) const;
    int32_t NodeNumber(const NodeRef& node) const;
    // The node's entry in the working table of its level; the exhausted entry when none.
    LabelEntry* EntryOf(const NodeRef& node);
    int SeedEndLabel(const NodeRef& node, float cost, int predecessor);
    // The node of the search level nearest to an end node, hinted by a link of the node's (else
    // the far node's) counterpart on that level; false when there is none.
    bool FindTopLevelEntry(const NodeRef& node, const NodeRef& farNode, int32_t linkId, NearestNodeQuery& query) const;
    // Within the distance the search level allows between an end node and its entry.
    bool EntryWithinReach(const NearestNodeQuery& query) const;
    bool TablePagesNearlyUsed(int level) const;
    LabelCursor* SpareCursor(int level);

    // Per search: link set, scratch lists, cursors' item sets, start-side transitions.
    void ReleaseSearchScratch();
    void ReleaseAllSearchData();
    // The first and last items cut at the start and destination positions.
    void CutRouteEnds(RouteElementList& list);
    // Drops links driven and straight back where the levels of a route meet.
    void RemoveLevelCrossingUTurns(RouteElementList& list) const;
    void ComputeTotals(const RouteElementList& list);
    void BuildCurrentRoute(int completionWord, int mode);
    // No list built yet for the last calculation.
    bool NeedsBuild() const;
    // The item of the level-0 meeting link, from the meeting node.
    RouteElement MeetingLinkItem() const;
    // The store's bookkeeping beside the tables.
    void RememberDestinationSide();
    // The level-0 node for a start or destination, within 2000 m, else 5000 m.
    bool LocateNode(const LinkPosition& at, NodeRef& out) const;
    // For car types whose end link's access differs between the access modes.
    void CollectRestrictedEnd(const NodeRef& node, const LinkPosition& at, int end);
    // Empties the heaps and names the next lower level; 35 when there is none.
    int RetryLower();
    int SearchDestinationWithRetries(const LinkPosition& start, const LinkPosition& destination,
                                     const RouteCalcRequest& request, float distance);
    // Seeds and searches the start side.
    int SearchFromStart(const LinkPosition& start, const LinkPosition& destination, const RouteCalcRequest& request);
    void AddSplicedItems(RouteElementList& list, const RouteElementList& from, size_t first);
    void StepReconstructionProgress();

    float SpeedCost(float length, float speed) const;
    // The attribute word of the current node's link at an index, 0 when there is none.
    uint16_t CurrentNodeLinkAttributes(int index) const;

    std::shared_ptr<RoutingNetwork> network_;
    std::array<LabelTable, kLevels> tables_;
    RouteSearchParams params_;
    std::array<LabelHeap, kLevels> heaps_;
    LabelPool labels_;
    std::unique_ptr<NodeCursor> currentNode_;
    std::array<std::unique_ptr<NodeCursor>, kLevels> heldCursors_;
    struct SegmentMemoEntry {
        int32_t linkId = 0;
        uint32_t first = 0;  // the link's segments, sorted, in segmentPool_
        uint32_t count = 0;
        bool valid = false;
    };
    // Direct mapped by link: room for the upper links a search meets on a large map; the
    // pool starts afresh once it holds kSegmentPoolLimit segments.
    static constexpr int kSegmentMemoBits = 15;
    static constexpr size_t kSegmentPoolLimit = size_t{1} << 18;
    std::vector<SegmentMemoEntry> segmentMemo_;
    std::vector<int32_t> segmentPool_;
    LabelEntry* currentEntry_ = nullptr;
    std::array<std::array<LevelTransitionMap, 2>, 3> transitions_;
    LinkPosition start_;
    float startLinkLength_ = 0.0f;
    uint16_t startLinkAttributes_ = 0;
    std::array<std::unique_ptr<LabelCursor>, kLevels> cursors_;
    std::array<uint16_t, kLevels> budgets_{};
    uint8_t considerTraffic_ = 1;

    ZoneRouting zones_;
    std::array<LabelTable, 3> stored_;
    int storedLevels_ = 0;  // stored tables that hold a destination side
    TurnIterator first_;
    TurnIterator second_;
    std::array<std::unique_ptr<LabelCursor>, kLevels> spareCursors_;
    SearchNodeProperties defaultProperties_;
    const SearchNodeProperties* properties_ = &defaultProperties_;
    RouteProgressListener* listener_ = nullptr;
    std::vector<StartLinkEnd> startEnds_;
    std::array<std::set<GraphAddress>, 3> restricted_;
    LevelThresholds thresholds_;
    RouteCalcRequest request_;
    LinkPosition destination_;
    float distance_ = 0.0f;
    float estimatedTotal_ = 1.0f;
    float progressShare_ = 75.0f;
    int lastProgress_ = 1;
    uint32_t lastProgressTick_ = 0;
    int searchLevel_ = 0;
    int retryLevel_ = -1;
    int transitionCount_ = 0;
    int settledCount_ = 0;
    std::array<uint32_t, kLevels> settledPerLevel_{};
    bool topFlag_ = false;
    bool timeLimit_ = false;
    uint32_t timeLimitTick_ = 0;
    bool terminationPending_ = true;
    float referenceCost_ = kImpassable;
    float terminationFactor_ = 1.2f;
    NodeRef entryKey_;
    GeoPoint entryPosition_;
    bool hasEntry_ = false;

    // Route building.
    std::unique_ptr<NetworkRoadGraph> roadGraph_;
    RecursiveLock lock_;
    RouteElementList current_;
    RouteElementList working_;
    RouteElementList scratch_;
    RouteElementList startScratch_;
    NodeRef startNodeKey_;
    NodeRef destinationNodeKey_;
    std::array<int32_t, kLevels> greatestDepth_{};
    uint8_t routeValid_ = 0;
    bool routeBuilt_ = false;  // the current list belongs to the last calculation

    // Destination-side store beside the tables.
    uint8_t stale_ = 1;
    RouteSearchParams storedParams_;
    int storedLevel_ = 0;
    int storedProgress_ = 0;
    LinkPosition storedStart_;
    LinkPosition storedDestination_;
    float storedDistance_ = 0.0f;

    // The destination-side items of the previous route and what they added.
    NodeRef previousMeetingKey_{GraphAddress{}, -1, 0};
    RouteElementList previousItems_;
    float previousTime_ = 0.0f;
    float previousLength_ = 0.0f;
    std::set<int32_t> linkSet_;

    ProgressRelay relay_{this};
    int notifiedProgress_ = 0;
    int progressStep_ = 1;
    int itemCounter_ = 0;
    float routeTime_ = 0.0f;    // hours
    float routeLength_ = 0.0f;  // metres
};
