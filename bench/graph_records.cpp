// Reading the road graph the way the route search does: node records by address
// (RoadGraphStore::GetRecord) and the links of each node through a restricted LinkCursor,
// over a 150 x 150 grid network (22,500 nodes, 4 KB pages of 8 x 8 crossings, 1.4 MB) visited in
// breadth-first order from its centre. The paged store runs with a 600 KB cache (the level-0
// share of the smallest routing budget), the loaded store holds everything. The floor is a
// plain in-memory CSR adjacency array of the same graph walked in the same order.
#include <benchmark/benchmark.h>

#include "bench/BenchFiles.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/LoadedRoadGraphStore.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/PagedRoadGraphStore.h"
#include "engine/mapdb/network/RoadGraphLevels.h"
#include "platform/files/DevicePath.h"
#include "tests/support/writers/GraphWriter.h"

namespace {

constexpr int kSide = 150;
constexpr uint32_t kPageSize = 4096;
constexpr int kCacheKb = 600;
constexpr int kVehicle = 2;
constexpr int kTile = 8;

struct Csr {
    std::vector<uint32_t> offsets;  // per node, into targets
    std::vector<uint32_t> targets;
    std::vector<uint16_t> lengths;
    std::vector<uint8_t> forward;  // open in the forward direction
};

class GridNetwork : public RoadGraphLevels {
public:
    GridNetwork() {
        root_ = benchfiles::MakeDeviceRoot();

        // Records in tiles of 8 x 8 crossings, one tile to a page, as the page index
        // arranges a map: nodes that lie close together share a page.
        testsupport::GraphWriter writer(kPageSize);
        std::vector<int> fileIndex(kSide * kSide);
        std::vector<std::pair<int, int>> inFileOrder;
        for (int ty = 0; ty < kSide; ty += kTile) {
            for (int tx = 0; tx < kSide; tx += kTile) {
                for (int y = ty; y < std::min(ty + kTile, kSide); ++y) {
                    for (int x = tx; x < std::min(tx + kTile, kSide); ++x) {
                        fileIndex[y * kSide + x] = static_cast<int>(inFileOrder.size());
                        inFileOrder.push_back({x, y});
                    }
                }
            }
        }
        csr_.offsets.push_back(0);
        for (size_t i = 0; i < inFileOrder.size(); ++i) {
            const auto [x, y] = inFileOrder[i];
            testsupport::GraphNode node;
            node.position = GeoPoint{10.0f + x * 0.001f, 50.0f + y * 0.001f};
            node.newPage = x % kTile == 0 && y % kTile == 0;
            const int neighbours[4][2] = {{x + 1, y}, {x, y + 1}, {x - 1, y}, {x, y - 1}};
            for (const auto& n : neighbours) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= kSide || n[1] >= kSide) continue;
                const int target = fileIndex[n[1] * kSide + n[0]];
                const uint16_t length = static_cast<uint16_t>(10 + (x * 7 + y * 3) % 20);
                // Every fifth node's links open only towards it: the forward cursor skips them.
                const int direction = (x + y) % 5 == 0 ? 3 : 2;
                node.links.push_back(
                    testsupport::GraphLink{target, {}, length, testsupport::GraphLinkAttributes(direction, 5), 1});
                csr_.targets.push_back(static_cast<uint32_t>(target));
                csr_.lengths.push_back(length);
                csr_.forward.push_back(direction != 3);
            }
            csr_.offsets.push_back(static_cast<uint32_t>(csr_.targets.size()));
            writer.Add(node);
        }
        Write("/grid.dat", writer.Graph());
        for (int i = 0; i < writer.NodeCount(); ++i) addresses_.push_back(writer.AddressOf(i));

        // Breadth-first from the centre, as a search front spreads.
        std::vector<bool> seen(addresses_.size(), false);
        std::deque<uint32_t> queue{static_cast<uint32_t>(fileIndex[(kSide / 2) * kSide + kSide / 2])};
        seen[queue.front()] = true;
        while (!queue.empty()) {
            const uint32_t n = queue.front();
            queue.pop_front();
            order_.push_back(n);
            for (uint32_t e = csr_.offsets[n]; e < csr_.offsets[n + 1]; ++e) {
                if (!seen[csr_.targets[e]]) {
                    seen[csr_.targets[e]] = true;
                    queue.push_back(csr_.targets[e]);
                }
            }
        }

        files_.graphPath = L"\\grid.dat";
        files_.crossings = writer.NodeCount();
        files_.lastPage = writer.LastPage();
        files_.lastOffset = writer.LastOffset();
        files_.rect = GeoRect{10.0f, 50.0f, 10.2f, 50.2f};
        files_.pageSize = kPageSize;
        files_.skipIndex = true;
        if (!paged_.Open(files_) || !loaded_.Open(files_)) throw std::runtime_error("cannot open the grid");
        paged_.SetCacheSize(kCacheKb);
    }
    ~GridNetwork() override {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    RoadGraphStore* GetStore(int level) const override {
        if (level == 0) return const_cast<PagedRoadGraphStore*>(&paged_);
        if (level == 1) return const_cast<LoadedRoadGraphStore*>(&loaded_);
        return nullptr;
    }

    const Csr& Adjacency() const { return csr_; }
    const std::vector<uint32_t>& Order() const { return order_; }
    const std::vector<GraphAddress>& Addresses() const { return addresses_; }

private:
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream(root_ + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::string root_;
    Csr csr_;
    std::vector<uint32_t> order_;
    std::vector<GraphAddress> addresses_;
    GraphLevelFiles files_;
    PagedRoadGraphStore paged_;
    LoadedRoadGraphStore loaded_;
};

GridNetwork& Network() {
    static GridNetwork network;
    return network;
}

// level 0: the paged store; level 1: the loaded store.
void BM_GetRecord(benchmark::State& state) {
    GridNetwork& net = Network();
    RoadGraphStore* store = net.GetStore(static_cast<int>(state.range(0)));
    const auto& order = net.Order();
    const auto& addresses = net.Addresses();
    uint64_t sum = 0;
    for (auto _ : state) {
        for (uint32_t n : order) sum += store->GetRecord(addresses[n]).NodeNumber();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * order.size()));
}
BENCHMARK(BM_GetRecord)->Arg(0)->Arg(1)->ArgNames({"loaded"});

void BM_LinkCursorRestricted(benchmark::State& state) {
    GridNetwork& net = Network();
    const uint16_t level = static_cast<uint16_t>(state.range(0));
    const auto& order = net.Order();
    const auto& addresses = net.Addresses();
    NodeCursor node(&net, NodeRef{{0, 0}, -1, level});
    LinkCursor link;
    uint64_t sum = 0, links = 0;
    for (auto _ : state) {
        for (uint32_t n : order) {
            node.MoveTo(NodeRef{addresses[n], -1, level});
            for (link.ResetRestricted(node, true, LinkCursor::kNoEntry, kVehicle, nullptr); link.IsValid();
                 link.Next()) {
                sum += static_cast<uint64_t>(link.GetLength());
                ++links;
            }
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(static_cast<int64_t>(links));
}
BENCHMARK(BM_LinkCursorRestricted)->Arg(0)->Arg(1)->ArgNames({"loaded"});

// The floor: the same links, the same order, the same skip rule, from flat arrays.
void BM_CsrAdjacency(benchmark::State& state) {
    GridNetwork& net = Network();
    const Csr& csr = net.Adjacency();
    const auto& order = net.Order();
    uint64_t sum = 0, links = 0;
    for (auto _ : state) {
        for (uint32_t n : order) {
            for (uint32_t e = csr.offsets[n]; e < csr.offsets[n + 1]; ++e) {
                if (!csr.forward[e]) continue;
                sum += csr.lengths[e] * 5u;
                ++links;
            }
        }
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(static_cast<int64_t>(links));
}
BENCHMARK(BM_CsrAdjacency);

}  // namespace
