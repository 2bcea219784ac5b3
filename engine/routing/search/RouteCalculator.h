#pragma once
// Finds the cheapest route between two link positions on the road graph. This part holds
// the search parameters, the cost of links and the label store of the search.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/mapdb/network/GraphAddress.h"
#include "engine/routing/location/LinkPosition.h"
#include "engine/routing/search/LabelCursor.h"
#include "engine/routing/search/LabelHeap.h"
#include "engine/routing/search/LabelPool.h"
#include "engine/routing/search/LabelTable.h"
#include "engine/routing/search/LevelTransitionMap.h"
#include "engine/routing/search/RouteSearchParams.h"
#include "foundation/pointers/RefCntPtr.h"

class LinkCursor;
class NodeCursor;
class RoutingNetwork;
struct RoutingOptions;

class RouteCalculator;
using RouteCalculatorPtr = quor::RefCntPtr<RouteCalculator>;

class RouteCalculator {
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
    virtual ~RouteCalculator();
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

private:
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
};
