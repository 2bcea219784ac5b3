// The meeting search of one level (ExpandUntilMeet, forward, from one corner of a generated
// grid to a destination settled at the other corner) against a plain Dijkstra search with
// std::priority_queue over the same links, stopping at the same node.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <queue>
#include <random>
#include <utility>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/mapdb/zones/search/LinkIterator.h"
#include "engine/mapdb/zones/search/NodeTableEntry.h"
#include "engine/mapdb/zones/search/RouteSearchState.h"
#include "engine/mapdb/zones/search/RouteSearchStep.h"
#include "engine/mapdb/zones/search/SearchQueue.h"

namespace {

// Compares two shortest path searches over one generated grid of 160 * 160 = 25600 nodes, from
// node 0 to node 25599. GridState supplies the engine's search with its node tables, queue and
// costs, and hands out GridIterator objects that walk the links stored in Grid. The plain search
// reads the same arrays directly. Turns and start remainders cost nothing in GridState, so the
// link costs alone decide the route in both.
constexpr uint32_t kSide = 160;
constexpr uint32_t kNodes = kSide * kSide;

// Four-neighbour grid in flat arrays; costs 1 to 10.
struct Grid {
    std::vector<uint32_t> offsets;
    std::vector<uint32_t> targets;
    std::vector<float> costs;

    Grid() {
        std::mt19937 random(11);
        std::uniform_int_distribution<int> cost(1, 10);
        offsets.push_back(0);
        for (uint32_t n = 0; n < kNodes; ++n) {
            const uint32_t x = n % kSide;
            const uint32_t y = n / kSide;
            // Draws a cost per direction, so the way from one node to its neighbour may cost more
            // or less than the way back.
            auto add = [&](uint32_t t) {
                targets.push_back(t);
                costs.push_back(static_cast<float>(cost(random)));
            };
            if (x > 0) add(n - 1);
            if (x + 1 < kSide) add(n + 1);
            if (y > 0) add(n - kSide);
            if (y + 1 < kSide) add(n + kSide);
            offsets.push_back(static_cast<uint32_t>(targets.size()));
        }
    }
};

const Grid& TheGrid() {
    static const Grid grid;
    return grid;
}

// Splits an id into two 16-bit halves, which GridIterator::Start joins again. Id 25599 gives page
// 0 and offset 25599.
NodeRef RefOf(uint32_t id) {
    NodeRef ref;
    ref.address.page = static_cast<uint16_t>(id >> 16);
    ref.address.offset = static_cast<uint16_t>(id);
    return ref;
}

class GridIterator : public LinkIterator {
public:
    void Start(const NodeRef& node, bool, int, int) override {
        node_ = static_cast<uint32_t>(node.address.page) << 16 | node.address.offset;
        at_ = TheGrid().offsets[node_];
        end_ = TheGrid().offsets[node_ + 1];
    }
    bool IsValid() const override { return at_ < end_; }
    void Next() override { ++at_; }
    // Counts from the node's own first link, whereas LinkId runs over the whole grid. For node 1
    // with at_ = 4 it is 4 - 2 = 2, the link to node 161.
    int Index() const override { return static_cast<int>(at_ - TheGrid().offsets[node_]); }
    uint16_t Attributes() const override { return 0; }
    int32_t LinkId() const override { return static_cast<int32_t>(at_); }
    NodeRef TargetNode() const override { return RefOf(TheGrid().targets[at_]); }
    int ReverseIndex() const override { return NodeTableEntry::kNoPredecessor; }
    int32_t TargetNodeIndex() const override { return static_cast<int32_t>(TheGrid().targets[at_]); }
    int RestrictionCode() const override { return 0; }
    bool IsTurnFlagged() const override { return false; }
    void TurnKeys(uint16_t&, uint16_t&) const override {}
    float Cost() const { return TheGrid().costs[at_]; }

private:
    uint32_t node_ = 0;
    uint32_t at_ = 0;
    uint32_t end_ = 0;
};

class GridState : public RouteSearchState {
public:
    GridState() : own_(kNodes), other_(kNodes) {}

    // Puts the state back to the start of a search without allocating the tables anew. The queue
    // and items_ are cleared together, because items_ holds the pointers the queue returned.
    void Reset(uint32_t destination) {
        std::fill(own_.begin(), own_.end(), NodeTableEntry{});
        std::fill(other_.begin(), other_.end(), NodeTableEntry{});
        queue_.Clear();
        items_.clear();
        // Makes the destination look settled at cost 0 by the opposite search, so the forward
        // search has a node to meet although no backward search runs.
        NodeTableEntry& end = other_[destination];
        end.flags = NodeTableEntry::kDestinationSettled | NodeTableEntry::kOrigin;
        end.SetCost(0.0f);
        own_[0].flags |= NodeTableEntry::kOrigin;
        (void)PushNewItem(0, RefOf(0), 0, 0.0f, 0, &own_[0]);
    }

    NodeTableEntry* OwnEntry(int, uint32_t index) override { return &own_[index]; }
    const NodeTableEntry* OtherEntry(int, bool, uint32_t index) override { return &other_[index]; }
    bool QueueEmpty(int) const override { return queue_.IsEmpty(); }
    QueueItem* PopItem(int) override { return queue_.Pop(); }
    void ReleaseItem(QueueItem*) override {}
    // Finds the queued item of a node through the index PushNewItem stored in its entry. An index
    // beyond items_ gives null.
    QueueItem* OpenItem(int, uint32_t, const NodeTableEntry& entry) override {
        return entry.word < items_.size() ? items_[entry.word] : nullptr;
    }
    bool PushNewItem(int, const NodeRef& key, uint32_t index, SearchCost cost, int32_t depth,
                     NodeTableEntry* attachTo) override {
        QueueItem item;
        item.key = key;
        item.nodeIndex = index;
        item.cost = cost;
        item.depth = depth;
        QueueItem* pushed = queue_.Push(item);
        if (!pushed) return false;
        // Taken before the push_back below, so it is the position the new item is about to get;
        // the first push after Reset gets 0. When the queue refuses the item, the method has
        // already returned and the entry keeps its old label.
        if (attachTo) attachTo->SetLabelIndex(static_cast<uint32_t>(items_.size()));
        items_.push_back(pushed);
        return true;
    }
    void DecreaseKey(int, QueueItem* item) override { queue_.DecreaseKey(item); }
    void SetCurrentNode(const NodeRef&, NodeTableEntry*) override {}
    const ZoneRouting* Zones() const override { return nullptr; }
    LinkIterator& FirstIterator() override { return first_; }
    LinkIterator& SecondIterator() override { return second_; }
    // Adds the magnitudes and makes the result negative if either cost is negative: -3 and 4 give
    // -7, not 1. The mark thus survives along a path.
    SearchCost SumCosts(SearchCost a, SearchCost b) const override {
        const float sum = std::fabs(a) + std::fabs(b);
        return a < 0.0f || b < 0.0f ? -sum : sum;
    }
    bool IsCheaper(SearchCost a, SearchCost b) const override { return SearchQueue::IsBetter(a, b); }
    SearchCost Impassable() const override { return -3.0e38f; }
    // The cast is unchecked. It holds because both iterators this class hands out are GridIterator
    // objects.
    SearchCost LinkCost(const LinkIterator& link, bool) override {
        return static_cast<const GridIterator&>(link).Cost();
    }
    SearchCost TurnCost(const LinkIterator&, uint16_t) const override { return 0.0f; }
    SearchCost StartRemainderCost(const NodeRef&) override { return 0.0f; }
    int ExpansionAccessMode() const override { return 2; }
    int MeetingAccessMode(bool, int) const override { return 2; }
    bool ReportProgress() override { return true; }
    void RecordMeeting(const LinkIterator&) override {}

private:
    std::vector<NodeTableEntry> own_;
    std::vector<NodeTableEntry> other_;
    SearchQueue queue_;
    std::vector<QueueItem*> items_;
    GridIterator first_;
    GridIterator second_;
};

void BM_ExpandUntilMeet(benchmark::State& state) {
    GridState search;
    const uint32_t destination = kNodes - 1;
    for (auto _ : state) {
        search.Reset(destination);
        const int result = RouteSearchStep::ExpandUntilMeet(search, true, 0);
        // Comparing the low 16 bits is enough, as all node ids are below 65536 and their page is
        // 0.
        if (result != RouteSearchStep::kStopped || search.meetingNode.address.offset != (destination & 0xFFFF))
            state.SkipWithError("no meeting at the destination");
        benchmark::DoNotOptimize(search.bestMeetingCost);
    }
}
BENCHMARK(BM_ExpandUntilMeet);

// What one would write instead: lazy-deletion Dijkstra on the flat arrays.
void BM_PlainDijkstra(benchmark::State& state) {
    const Grid& grid = TheGrid();
    std::vector<float> distance(kNodes);
    std::vector<uint8_t> settled(kNodes);
    const uint32_t destination = kNodes - 1;
    using Entry = std::pair<float, uint32_t>;
    for (auto _ : state) {
        // The arrays are allocated once but refilled per iteration, in step with Reset in the
        // other benchmark, so both sides pay for clearing their state.
        std::fill(distance.begin(), distance.end(), INFINITY);
        std::fill(settled.begin(), settled.end(), 0);
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
        distance[0] = 0.0f;
        queue.push({0.0f, 0});
        while (!queue.empty()) {
            const auto [cost, node] = queue.top();
            queue.pop();
            // A node is pushed again whenever a cheaper way to it is found, and the old entry
            // stays queued. If a node was pushed at 7 and then at 5, the 5 comes out first and
            // settles it, and the 7 is dropped here.
            if (settled[node]) continue;
            settled[node] = 1;
            // The stop comes when the destination is taken from the queue, not when it is first
            // reached, because only then is its distance final.
            if (node == destination) break;
            for (uint32_t e = grid.offsets[node]; e < grid.offsets[node + 1]; ++e) {
                const uint32_t t = grid.targets[e];
                const float c = cost + grid.costs[e];
                if (!settled[t] && c < distance[t]) {
                    distance[t] = c;
                    queue.push({c, t});
                }
            }
        }
        benchmark::DoNotOptimize(distance[destination]);
    }
}
BENCHMARK(BM_PlainDijkstra);

}  // namespace

int main(int argc, char** argv) {
    // The last two strings must equal the names of the registered benchmark functions.
    return bench::RunWithRatios(argc, argv, {{"meeting search vs plain Dijkstra", "BM_ExpandUntilMeet", "BM_PlainDijkstra"}});
}
