/*
 * Supplies the road data, link iteration and search state on which tests run the route search
 * steps. A search reads links through two iterators, keeps node labels in one table per level and
 * pushes items to one queue per level; a test seeds queues, settles nodes or sets limits
 * beforehand and reads the results afterwards. A label finds its queued item through an index into
 * one shared item list. The iterators and the state keep references to the graph, so it has to
 * outlive them.
 */
#pragma once
// A tiny undirected road graph and a search state over it, standing in for the route
// calculation. Node ids index the graph; a node's reference carries its tile in the page
// word and its id in the offset word. Link i of a node has index i; turns listed in
// `prohibited` are refused by the turn iterator.
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "engine/mapdb/zones/search/LinkIterator.h"
#include "engine/mapdb/zones/search/NodeTableEntry.h"
#include "engine/mapdb/zones/search/RouteSearchState.h"
#include "engine/mapdb/zones/search/SearchQueue.h"

namespace searchfake {

struct FakeLink {
    uint32_t target = 0;
    float cost = 1.0f;
    int32_t id = 0;
    int reverse = 0;  // index at the target
    uint16_t attributes = 0;
    int restriction = 0;
    bool turnFlag = false;
    uint16_t fromKey = 0;
    uint16_t toKey = 0;
};

struct FakeGraph {
    std::vector<uint16_t> tiles;
    std::vector<std::vector<FakeLink>> links;
    // (node, entry index, exit index)
    std::set<std::tuple<uint32_t, int, int>> prohibited;

    explicit FakeGraph(size_t nodes) : tiles(nodes, 0), links(nodes) {}
    NodeRef Ref(uint32_t id) const {
        NodeRef ref;
        ref.address.page = tiles.at(id);
        // The iterator takes the node back from this 16-bit word, so ids have to stay below 65536.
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
        // The outgoing link is not appended yet, so the present count is the index it will get.
        // This needs from and to to differ.
        back.reverse = static_cast<int>(links.at(from).size());
        links.at(to).push_back(back);
        FakeLink& ahead = links.at(from).emplace_back();
        ahead.target = to;
        ahead.cost = cost;
        ahead.id = static_cast<int32_t>(from * 1000 + to);
        ahead.reverse = static_cast<int>(links.at(to).size() - 1);
        return ahead;
    }
    // Inner nodes get the link to the lower neighbour at index 0 and the one to the higher
    // neighbour at index 1; node 0 has its only link at index 0.
    static FakeGraph Chain(size_t nodes) {
        FakeGraph g(nodes);
        for (uint32_t i = 0; i + 1 < nodes; ++i) g.Link(i, i + 1, 1.0f);
        return g;
    }
};

class FakeLinkIterator : public LinkIterator {
public:
    explicit FakeLinkIterator(const FakeGraph& graph) : graph_(graph) {}

    // Ignores the flag and the last argument. Skip has to run here as well as in Next, since the
    // very first link may be a prohibited turn.
    void Start(const NodeRef& node, bool, int entryIndex, int) override {
        node_ = node.address.offset;
        entry_ = entryIndex;
        at_ = 0;
        Skip();
        ++starts;
    }
    bool IsValid() const override { return at_ < graph_.links.at(node_).size(); }
    void Next() override {
        ++at_;
        Skip();
    }
    int Index() const override { return static_cast<int>(at_); }
    uint16_t Attributes() const override { return Link().attributes; }
    int32_t LinkId() const override { return Link().id; }
    NodeRef TargetNode() const override { return graph_.Ref(Link().target); }
    int ReverseIndex() const override { return Link().reverse; }
    int32_t TargetNodeIndex() const override { return static_cast<int32_t>(Link().target); }
    int RestrictionCode() const override { return Link().restriction; }
    bool IsTurnFlagged() const override { return Link().turnFlag; }
    void TurnKeys(uint16_t& fromKey, uint16_t& toKey) const override {
        fromKey = Link().fromKey;
        toKey = Link().toKey;
    }
    const FakeLink& Link() const { return graph_.links.at(node_).at(at_); }

    int starts = 0;

private:
    // Steps over turns listed for this node and entry while at_ keeps counting them, so Index
    // stays the link's place in the graph. With {0, 0, 1} listed, entry 0 at node 0 yields indices
    // 0, 2 and onwards. The link of arrival is offered too unless it is listed.
    void Skip() {
        while (IsValid() && graph_.prohibited.count({node_, entry_, static_cast<int>(at_)})) ++at_;
    }

    const FakeGraph& graph_;
    uint32_t node_ = 0;
    int entry_ = kNoEntry;
    size_t at_ = 0;
};

class FakeSearchState : public RouteSearchState {
public:
    explicit FakeSearchState(const FakeGraph& graph) : graph_(graph), first_(graph), second_(graph) {
        for (auto& q : queues_) q = std::make_unique<SearchQueue>();
    }

    // Finds or creates a label. The capacity is per level and bars new labels only; existing ones
    // are still found in a full table. Pointers handed out stay valid while the map grows, which
    // currentEntry depends on.
    NodeTableEntry* OwnEntry(int level, uint32_t nodeId) override {
        auto& table = tables_[level];
        auto found = table.find(nodeId);
        if (found != table.end()) return &found->second;
        if (table.size() >= tableCapacity) return NodeTableEntry::Exhausted();
        return &table[nodeId];
    }
    // A forward search looks into stored_, which SettleBackward fills; a backward search looks
    // into the same table OwnEntry works on, where flags tell the sides apart. Answers null
    // instead of creating a label.
    const NodeTableEntry* OtherEntry(int level, bool forward, uint32_t nodeId) override {
        auto& table = forward ? stored_[level] : tables_[level];
        auto found = table.find(nodeId);
        return found == table.end() ? nullptr : &found->second;
    }
    bool QueueEmpty(int level) const override { return queues_[level]->IsEmpty(); }
    QueueItem* PopItem(int level) override { return queues_[level]->Pop(); }
    void ReleaseItem(QueueItem*) override {}
    QueueItem* OpenItem(int, uint32_t, const NodeTableEntry& entry) override {
        return entry.word < items_.size() ? items_[entry.word] : nullptr;
    }
    bool PushNewItem(int level, const NodeRef& key, uint32_t nodeIndex, SearchCost cost, int32_t depth,
                     NodeTableEntry* attachTo) override {
        QueueItem item;
        item.key = key;
        item.nodeIndex = nodeIndex;
        item.cost = cost;
        item.depth = depth;
        QueueItem* pushed = queues_[level]->Push(item);
        // A queue at capacity refuses the item; the label and the item list are then left as they
        // were.
        if (!pushed) return false;
        // The index is read before the item joins the list, so it names that item: the third push
        // gets 2. Pops do not shorten the list, which keeps earlier indices right.
        if (attachTo) attachTo->SetLabelIndex(static_cast<uint32_t>(items_.size()));
        items_.push_back(pushed);
        return true;
    }
    void DecreaseKey(int level, QueueItem* item) override { queues_[level]->DecreaseKey(item); }
    void SetCurrentNode(const NodeRef&, NodeTableEntry*) override {}
    const ZoneRouting* Zones() const override { return zones; }
    LinkIterator& FirstIterator() override { return first_; }
    LinkIterator& SecondIterator() override { return second_; }

    // Magnitudes add up, and a minus on either side, the mark of an avoided path, carries over: 10
    // and -3 give -13.
    SearchCost SumCosts(SearchCost a, SearchCost b) const override {
        const float sum = std::fabs(a) + std::fabs(b);
        return a < 0.0f || b < 0.0f ? -sum : sum;
    }
    bool IsCheaper(SearchCost a, SearchCost b) const override { return SearchQueue::IsBetter(a, b); }
    SearchCost Impassable() const override { return -3.0e38f; }
    SearchCost LinkCost(const LinkIterator& link, bool) override {
        // The cast holds because both iterators handed out by this state are FakeLinkIterator
        // objects.
        return static_cast<const FakeLinkIterator&>(link).Link().cost;
    }
    SearchCost TurnCost(const LinkIterator&, uint16_t turnCode) const override { return static_cast<float>(turnCode); }
    SearchCost StartRemainderCost(const NodeRef&) override { return remainder; }
    int ExpansionAccessMode() const override { return 2; }
    int MeetingAccessMode(bool, int) const override { return 2; }
    bool ReportProgress() override {
        ++reports;
        return goOn;
    }
    void RecordMeeting(const LinkIterator& link) override { recordedLinks.push_back(link.LinkId()); }

    // Queues a node for a level, as the seeding would.
    void Seed(int level, uint32_t id, float cost) {
        NodeTableEntry* entry = OwnEntry(level, id);
        entry->flags |= NodeTableEntry::kOrigin;
        (void)PushNewItem(level, graph_.Ref(id), id, cost, 0, entry);
    }
    // Marks a node as settled by the destination side, in the stored table the start side
    // meets.
    NodeTableEntry& SettleBackward(int level, uint32_t id, float cost, int predecessor, bool origin = false) {
        // Goes to stored_ alone, so a backward search does not see it, and the table capacity does
        // not apply.
        NodeTableEntry& entry = stored_[level][id];
        entry.flags |= NodeTableEntry::kDestinationSettled | (origin ? NodeTableEntry::kOrigin : 0);
        entry.SetCost(cost);
        entry.SetPredecessor(predecessor);
        return entry;
    }
    // Makes a node the one being expanded.
    void Current(int level, bool forward, uint32_t id, float cost, int predecessor = NodeTableEntry::kNoPredecessor) {
        // Touches neither the queues nor currentDepth; a test that checks depths sets currentDepth
        // itself.
        currentNode = graph_.Ref(id);
        currentNodeIndex = id;
        currentCost = cost;
        currentEntry = OwnEntry(level, id);
        currentEntry->MarkSettled(forward);
        currentEntry->SetCost(cost);
        currentEntry->SetPredecessor(predecessor);
    }
    NodeTableEntry* Find(int level, uint32_t id) {
        auto found = tables_[level].find(id);
        return found == tables_[level].end() ? nullptr : &found->second;
    }
    SearchQueue& Queue(int level) { return *queues_[level]; }
    // Has to run before the first push, as items_ would go on pointing at items of the replaced
    // queues.
    void LimitQueues(uint32_t capacity) {
        for (auto& q : queues_) q = std::make_unique<SearchQueue>(capacity);
    }

    const ZoneRouting* zones = nullptr;
    size_t tableCapacity = 100000;
    float remainder = 0.0f;
    bool goOn = true;
    int reports = 0;
    std::vector<int32_t> recordedLinks;

private:
    const FakeGraph& graph_;
    FakeLinkIterator first_;
    FakeLinkIterator second_;
    std::map<uint32_t, NodeTableEntry> tables_[kLevels];
    std::map<uint32_t, NodeTableEntry> stored_[kLevels];
    std::unique_ptr<SearchQueue> queues_[kLevels];
    std::vector<QueueItem*> items_;
};

}  // namespace searchfake
