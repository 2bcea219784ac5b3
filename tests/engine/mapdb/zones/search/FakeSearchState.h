#pragma once
// A tiny undirected road graph and a search state over it, standing in for the route
// calculation. Node ids index the graph; a node's reference carries its tile in the page
// word and its id in the offset word.
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/mapdb/zones/search/LinkIterator.h"
#include "engine/mapdb/zones/search/NodeTableEntry.h"
#include "engine/mapdb/zones/search/RouteSearchState.h"
#include "engine/mapdb/zones/search/SearchQueue.h"

namespace searchfake {

constexpr uint32_t kAllLevels = 0xFFFFFFFFu;

struct FakeLink {
    uint32_t target = 0;
    float cost = 1.0f;
    int32_t id = 0;
    int targetLevel = NodeTableEntry::kNoZoneLevel;
    uint16_t attributes = 0;
    int blocking = 0;
    // Zone levels at which the iterator shows the link (bit per level).
    uint32_t levels = kAllLevels;
    bool turnFlag = false;
    uint16_t fromKey = 0;
    uint16_t toKey = 0;
};

struct FakeGraph {
    std::vector<uint16_t> tiles;
    std::vector<std::vector<FakeLink>> links;

    explicit FakeGraph(size_t nodes) : tiles(nodes, 0), links(nodes) {}
    NodeRef Ref(uint32_t id) const {
        NodeRef ref;
        ref.address.page = tiles.at(id);
        ref.address.offset = static_cast<uint16_t>(id);
        ref.word = static_cast<int32_t>(id);
        return ref;
    }
    // A link both ways; ids are from * 1000 + to.
    FakeLink& Link(uint32_t from, uint32_t to, float cost) {
        FakeLink back;
        back.target = from;
        back.cost = cost;
        back.id = static_cast<int32_t>(to * 1000 + from);
        links.at(to).push_back(back);
        FakeLink& ahead = links.at(from).emplace_back();
        ahead.target = to;
        ahead.cost = cost;
        ahead.id = static_cast<int32_t>(from * 1000 + to);
        return ahead;
    }
    static FakeGraph Chain(size_t nodes) {
        FakeGraph g(nodes);
        for (uint32_t i = 0; i + 1 < nodes; ++i) g.Link(i, i + 1, 1.0f);
        return g;
    }
};

class FakeLinkIterator : public LinkIterator {
public:
    explicit FakeLinkIterator(const FakeGraph& graph) : graph_(graph) {}

    void Start(const NodeRef& node, bool, int zoneLevel, int) override {
        node_ = node.address.offset;
        SetLevel(zoneLevel);
        ++starts;
    }
    void SetLevel(int zoneLevel) override {
        shown_.clear();
        const auto& links = graph_.links.at(node_);
        for (size_t i = 0; i < links.size(); ++i) {
            if (zoneLevel == NodeTableEntry::kNoZoneLevel || (links[i].levels >> zoneLevel) & 1) shown_.push_back(i);
        }
        at_ = 0;
    }
    bool IsValid() const override { return at_ < shown_.size(); }
    void Next() override { ++at_; }
    uint16_t Attributes() const override { return Link().attributes; }
    int32_t LinkId() const override { return Link().id; }
    NodeRef TargetNode() const override { return graph_.Ref(Link().target); }
    int TargetLevel() const override { return Link().targetLevel; }
    uint32_t TargetNodeId() const override { return Link().target; }
    int BlockingState() const override { return Link().blocking; }
    bool HasLinks() const override { return !shown_.empty(); }
    bool IsTurnFlagged() const override { return Link().turnFlag; }
    void TurnKeys(uint16_t& fromKey, uint16_t& toKey) const override {
        fromKey = Link().fromKey;
        toKey = Link().toKey;
    }
    const FakeLink& Link() const { return graph_.links.at(node_).at(shown_.at(at_)); }

    int starts = 0;

private:
    const FakeGraph& graph_;
    uint32_t node_ = 0;
    std::vector<size_t> shown_;
    size_t at_ = 0;
};

class FakeSearchState : public RouteSearchState {
public:
    explicit FakeSearchState(const FakeGraph& graph) : graph_(graph), first_(graph), second_(graph) {}

    NodeTableEntry* LookupNode(int level, bool forward, uint32_t nodeId) override {
        auto& table = tables_[level][forward ? 0 : 1];
        auto found = table.find(nodeId);
        if (found != table.end()) return &found->second;
        if (table.size() >= tableCapacity) return nullptr;
        return &table[nodeId];
    }
    SearchQueue& Queue(int level) override { return *queues_[level]; }
    const ZoneRouting* Zones() const override { return zones; }
    LinkIterator& FirstIterator() override { return first_; }
    LinkIterator& SecondIterator() override { return second_; }

    SearchCost CostFromFloat(float value) const override { return value; }
    SearchCost AddCost(SearchCost a, SearchCost b) const override {
        const float sum = std::fabs(a) + std::fabs(b);
        return a < 0.0f || b < 0.0f ? -sum : sum;
    }
    bool IsNotBetter(SearchCost a, SearchCost b) const override { return !SearchQueue::IsBetter(a, b); }
    bool IsAvoided(int roadClass, int) const override { return roadClass == avoidedClass; }
    SearchCost LinkCost(const LinkIterator& link, bool) const override {
        return static_cast<const FakeLinkIterator&>(link).Link().cost;
    }
    SearchCost TurnCost(const LinkIterator&, uint16_t turnCode) const override { return static_cast<float>(turnCode); }
    int CostClass(int) const override { return 0; }
    bool IsFastClass() const override { return false; }
    bool TimeOutPassed(uint32_t) const override { return goOn; }
    void RecordMeeting(const LinkIterator& link) override { recordedLinks.push_back(link.LinkId()); }
    void MarkVisited(int) override { ++expanded; }

    // Queues a node for a level and direction, as the seeding would.
    void Seed(int level, bool forward, uint32_t id, float cost) {
        QueueItem item;
        item.node = graph_.Ref(id);
        item.nodeId = id;
        item.cost = cost;
        NodeTableEntry* entry = LookupNode(level, forward, id);
        entry->item = Queue(level).Push(item);
    }
    // Marks a node as settled by the backward direction.
    NodeTableEntry& SettleBackward(int level, uint32_t id, float cost, int zoneLevel, bool destination = false) {
        NodeTableEntry& entry = *LookupNode(level, false, id);
        entry.flags |= NodeTableEntry::kBackwardSettled | (destination ? NodeTableEntry::kDestination : 0);
        entry.cost = cost;
        entry.SetZoneLevel(zoneLevel);
        return entry;
    }
    // Makes a node the one being expanded.
    void Current(int level, bool forward, uint32_t id, float cost) {
        currentNode = graph_.Ref(id);
        currentNodeId = id;
        currentCost = cost;
        currentEntry = LookupNode(level, forward, id);
        currentEntry->flags |= forward ? NodeTableEntry::kForwardSettled : NodeTableEntry::kBackwardSettled;
        currentEntry->cost = cost;
    }
    NodeTableEntry* Find(int level, bool forward, uint32_t id) {
        auto& table = tables_[level][forward ? 0 : 1];
        auto found = table.find(id);
        return found == table.end() ? nullptr : &found->second;
    }
    void LimitQueues(uint32_t capacity) {
        for (auto& q : queues_) q = std::make_unique<SearchQueue>(capacity);
    }

    const ZoneRouting* zones = nullptr;
    size_t tableCapacity = 100000;
    int avoidedClass = -1;
    bool goOn = true;
    int expanded = 0;
    std::vector<int32_t> recordedLinks;

private:
    const FakeGraph& graph_;
    FakeLinkIterator first_;
    FakeLinkIterator second_;
    std::map<uint32_t, NodeTableEntry> tables_[kLevels][2];
    std::unique_ptr<SearchQueue> queues_[kLevels] = {std::make_unique<SearchQueue>(), std::make_unique<SearchQueue>(),
                                                     std::make_unique<SearchQueue>(), std::make_unique<SearchQueue>()};
};

}  // namespace searchfake
