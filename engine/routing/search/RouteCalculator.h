#pragma once
// Finds the cheapest route between two link positions on the road graph and turns it into
// route items: the search parameters, the cost of links, the label store, the destination
// side kept for recalculations, and the route built from the labels.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "engine/mapdb/network/GraphAddress.h"
#include "engine/mapdb/route/RouteElement.h"
#include "engine/mapdb/route/RouteProgress.h"
#include "engine/routing/result/IRouteCalculation.h"
#include "engine/routing/search/RouteCalcRequest.h"
#include "engine/routing/location/LinkPosition.h"
#include "engine/routing/search/LabelCursor.h"
#include "engine/routing/search/LabelHeap.h"
#include "engine/routing/search/LabelPool.h"
#include "engine/routing/search/LabelTable.h"
#include "engine/routing/search/LevelTransitionMap.h"
#include "engine/routing/search/RouteSearchParams.h"
#include "foundation/pointers/RefCntPtr.h"
#include "foundation/threads/RecursiveLock.h"

class LinkCursor;
class NetworkRoadGraph;
class ZoneRouting;
class NodeCursor;
class RoutingNetwork;
struct RoutingOptions;

class RouteCalculator;
using RouteCalculatorPtr = quor::RefCntPtr<RouteCalculator>;

class RouteCalculator : public IRouteCalculation {
public:
    static constexpr int kLevels = 4;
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
    void SetCurrentNode(const NodeRef& key, LabelEntry* entry);
    void SetStartLink(const LinkPosition& start, float linkLength, uint16_t linkAttributes);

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
    void KeepDestinationSide();
    LabelTable& StoredTable(int level) { return stored_[level]; }
    void Reset();

    // Progress: the share of the search is kept per calculator.
    static int ProgressShareFor(float kilometres);
    void SetProgressShare(int share) { progressShare_ = share; }
    int GetProgressShare() const { return progressShare_; }
    void SetProgressListener(RouteProgress* listener) { listener_ = listener; }
    RouteProgress* GetProgressListener() const { return listener_; }
    // After each settled node; false when the listener cancels.
    [[nodiscard]] bool ReportProgress();
    // To the listener, when there is one.
    void NotifyProgress(int percent);

    [[nodiscard]] bool LoadZones(const std::wstring& mapPath);
    const ZoneRouting* GetZones() const { return zones_.get(); }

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

    // Per search: link set, scratch lists, cursors' item sets, start-side transitions.
    void ReleaseSearchScratch();
    void ReleaseAllSearchData();
    // The first and last items cut at the start and destination positions.
    void CutRouteEnds(RouteElementList& list);
    void ComputeTotals(const RouteElementList& list);
    void BuildCurrentRoute(int completionWord, int mode);
    LabelTable& DestinationTopTable();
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
    LabelEntry* currentEntry_ = nullptr;
    std::array<std::array<LevelTransitionMap, 2>, 3> transitions_;
    LinkPosition start_;
    float startLinkLength_ = 0.0f;
    uint16_t startLinkAttributes_ = 0;
    std::array<std::unique_ptr<LabelCursor>, kLevels> cursors_;
    std::array<uint16_t, kLevels> budgets_{};
    uint8_t considerTraffic_ = 1;

    // Calculation state shared by the search and the route building.
    std::unique_ptr<ZoneRouting> zones_;
    std::unique_ptr<NetworkRoadGraph> roadGraph_;
    RouteProgress* listener_ = nullptr;
    RecursiveLock lock_;
    RouteElementList current_;
    RouteElementList working_;
    RouteElementList scratch_;
    RouteElementList startScratch_;
    int searchLevel_ = 0;
    int retryLevel_ = -1;
    LinkPosition destination_;
    float destinationLinkLength_ = 0.0f;
    uint16_t destinationLinkAttributes_ = 0;
    NodeRef startNodeKey_;
    NodeRef destinationNodeKey_;
    NodeRef meetingKey_;
    // A meeting on a link at level 0: its id (-1 for a meeting at a node), its node and item.
    int32_t meetingLinkId_ = -1;
    NodeRef meetingLinkNode_;
    RouteElement meetingItem_;
    std::array<int32_t, kLevels> greatestDepth_{};
    int32_t sameLink_ = 0;

    // Destination-side store.
    uint8_t stale_ = 1;
    uint8_t routeValid_ = 0;
    std::array<LabelTable, 3> stored_;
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

    // Progress and totals.
    ProgressRelay relay_{this};
    int progressShare_ = 75;
    int lastProgress_ = 0;
    int notifiedProgress_ = 0;  // the furthest point the listener saw in this calculation
    float currentCost_ = 0.0f;
    float estimatedTotal_ = 0.0f;
    uint32_t lastReportTick_ = 0;
    int progressStep_ = 1;
    int itemCounter_ = 0;
    float routeTime_ = 0.0f;    // hours
    float routeLength_ = 0.0f;  // metres

    // Request values.
    int32_t requestKind_ = RouteCalcRequest::kPlain;
    uint8_t passThroughA_ = 0;
    uint8_t passThroughB_ = 0;
    float terminationFactor_ = 1.2f;
};
