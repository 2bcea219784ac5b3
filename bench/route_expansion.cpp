// Expanding a recalculated route: the routing network reuses the expanded tail that the new
// route shares with the last one (here all but the first element of a 300-element route
// along a chain of 301 crossings). The peer is what a caller would do without reuse:
// expand the whole route again.
#include <benchmark/benchmark.h>

#include "bench/BenchFiles.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/files/DevicePath.h"
#include "tests/support/writers/GraphWriter.h"

namespace {

// Writes a straight chain of crossings to disk as a small road network, loads it and times turning
// a compact route along it into an expanded one. A single ChainNetwork, made on first use, holds
// the network and the compact route for both benchmarks. Expand works on its own copy of the
// route, since expansion rewrites the list it is given, while the network object is shared between
// calls and so can offer the last tail for reuse.
constexpr int kNodes = 301;

class ChainNetwork {
public:
    ChainNetwork() {
        root_ = benchfiles::MakeDeviceRoot();
        testsupport::GraphWriter writer(4096);
        for (int i = 0; i < kNodes; ++i) {
            testsupport::GraphNode node;
            node.position = GeoPoint{10.0f + i * 0.001f, 50.0f};
            if (i > 0) {
                // Both ends give a link the same ID: node 5 numbers its link back to node 4 as 5,
                // and node 4 numbers its link forward as 4 + 1 = 5. The route elements refer to
                // these IDs.
                node.links.push_back(testsupport::GraphLink{i - 1, {}, 20, testsupport::GraphLinkAttributes(2, 5, 1),
                                                            static_cast<uint32_t>(i)});
            }
            if (i + 1 < kNodes) {
                node.links.push_back(testsupport::GraphLink{i + 1, {}, 20,
                                                            testsupport::GraphLinkAttributes(2, 5, 0),
                                                            static_cast<uint32_t>(i + 1)});
            }
            writer.Add(node);
        }
        Write("/chain.dat", writer.Graph());
        char rd[512];
        // The last page and offset are known only once every node is added. The nodes run from x =
        // 10.0 to 10 + 300 * 0.001 = 10.3, inside the box given here.
        std::snprintf(rd, sizeof rd,
                      "[General]\r\nMaps=1\r\nFormat=0\r\n[Map 0]\r\nName=chain.dat\r\nPage Size=4096\r\n"
                      "Crossings=%d\r\nLast page=%u\r\nLast offset=%u\r\nx1=10\r\ny1=49.9\r\nx2=10.4\r\ny2=50.1\r\n",
                      kNodes, writer.LastPage(), writer.LastOffset());
        const std::string text(rd);
        Write("/chain.rd", std::vector<uint8_t>(text.begin(), text.end()));
        if (!network.Load(L"\\chain.rd", nullptr)) throw std::runtime_error("cannot load the chain");
        const uint8_t street[3] = {5, 0, 0};
        // Link IDs start at 1, so 301 crossings give 300 elements with IDs 1 to 300 in travel
        // order.
        for (int i = 1; i < kNodes; ++i) {
            route.elements.emplace_back(i, 100.0f, street, GeoPoint{}, 50.0f);
        }
        // Only the first element is given a node, the crossing where the chain begins.
        route.elements[0].node = NodeRef{writer.AddressOf(0), -1, 0};
    }
    ~ChainNetwork() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    RoutingNetwork network;
    RouteElementList route;

private:
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(root_ + name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string root_;
};

ChainNetwork& Chain() {
    // Declared before the chain so that it is set up first and, as statics are destroyed in
    // reverse order, outlives it.
    static SfsModuleInit sfs;
    static ChainNetwork chain;
    return chain;
}

void Expand(benchmark::State& state, bool reuse) {
    ChainNetwork& chain = Chain();
    RouteElementList route = chain.route;
    // This untimed run leaves an expansion behind, so even the first timed pass has a tail to
    // reuse.
    if (!chain.network.ExpandRoute(route, nullptr, 0, false, reuse, false)) state.SkipWithError("expansion failed");
    for (auto _ : state) {
        // Restores the compact form that the last expansion overwrote; both benchmarks pay for
        // this copy alike.
        route.elements = chain.route.elements;
        if (!chain.network.ExpandRoute(route, nullptr, 0, false, reuse, false)) {
            state.SkipWithError("expansion failed");
            break;
        }
        benchmark::DoNotOptimize(route.elements.data());
    }
}

void BM_ExpandWithTailReuse(benchmark::State& state) { Expand(state, true); }
void BM_ExpandWhole(benchmark::State& state) { Expand(state, false); }
BENCHMARK(BM_ExpandWithTailReuse);
BENCHMARK(BM_ExpandWhole);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, {{"recalculated route, tail reuse vs whole", "BM_ExpandWithTailReuse",
                                              "BM_ExpandWhole"}});
}
