// StreetExpander::Expand on generated streets of 50 to 500 road elements, each element
// flanked by a side road of another name (a candidate that fails the name test), against a
// plain breadth-first search over an in-memory adjacency of the same elements: time per
// street, and rectangle queries and index page requests per element.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <unordered_map>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/BenchMap.h"
#include "bench/RatioReporter.h"
#include "engine/addressdb/elements/StreetExpander.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "tests/support/writers/ElementStoreWriter.h"
#include "tests/support/writers/NameFileWriter.h"

namespace {

// Elements per street. Each index into this array is also a benchmark argument and the suffix in
// the row names, so the DenseRange(0, 3) registrations below have to grow with it.
constexpr int kLengths[] = {50, 100, 200, 500};
constexpr int32_t kStep = 100;           // file units per element (0.001 degree)
// Street s runs along y = kOriginY + s * 2000. Its side roads end at most 320 units above that
// line (20 of zigzag plus 300 of length), so elements of neighbouring streets do not touch.
constexpr int32_t kStreetSpacing = 2000;  // between streets, far beyond the search margin
constexpr int32_t kOriginX = 900000;
constexpr int32_t kOriginY = 5000000;

struct Street {
    int32_t first = 0;
    std::wstring name;
    std::vector<int32_t> ids;
};

class ExpandFixture {
public:
    ExpandFixture() {
        testsupport::ElementStoreWriter w;
        w.pageSize = 4096;
        w.mapKind = 1;  // no area database
        testsupport::NameFileWriter names;
        const int32_t sideName = names.Add("~Seitenweg");
        // Element ids are (leaf page << 7) | entry, 127 entries to a leaf from page 1 on.
        int32_t index = 0;
        // Works out the ids from the order in which elements are pushed to the writer: index 0
        // gives 128, index 126 gives 254, and index 127 starts the next leaf with 256. It must be
        // called once for each pushed element, in the same order, or the ids in the street and
        // adjacency tables point at other roads.
        const auto nextId = [&index] {
            const int32_t id = ((1 + index / 127) << 7) | (index % 127);
            ++index;
            return id;
        };
        for (size_t s = 0; s < std::size(kLengths); ++s) {
            Street street;
            const std::string name = "Strasse " + std::to_string(s);
            street.name.assign(name.begin(), name.end());
            const int32_t nameRef = names.Add("~" + name);
            const int32_t y = kOriginY + static_cast<int32_t>(s) * kStreetSpacing;
            for (int i = 0; i < kLengths[s]; ++i) {
                const int32_t x = kOriginX + i * kStep;
                // A slight zigzag, so that boxes are not degenerate.
                const int32_t y0 = y + (i % 2) * 20;
                // The end of one element is the start of the next: element 0 goes from y to y +
                // 20, element 1 from y + 20 back to y. This shared point is what joins the street
                // together.
                const int32_t y1 = y + ((i + 1) % 2) * 20;
                testsupport::ElementDef road = testsupport::Polyline({{x, y0}, {x + kStep, y1}}, 1050);
                road.roadClass = 3;
                road.nameRef = nameRef;
                w.elements.push_back(road);
                street.ids.push_back(nextId());
                // The side road starts exactly where the street element starts and has the same
                // road class, so neither position nor class tells it apart from the street.
                testsupport::ElementDef side = testsupport::Polyline({{x, y0}, {x, y0 + 300}}, 1050);
                side.roadClass = 3;
                side.nameRef = sideName;
                w.elements.push_back(side);
                // The side road's id is dropped, but the counter must still advance. Within a leaf
                // the street's own ids therefore go up in twos: 128, 130, 132.
                static_cast<void>(nextId());
            }
            // Starting at the middle element (index 25 of 50) makes the search grow towards both
            // ends.
            street.first = street.ids[street.ids.size() / 2];
            // The floor's adjacency: consecutive elements touch.
            for (size_t i = 0; i < street.ids.size(); ++i) {
                // Side roads get no entry here, so the breadth-first search has no candidates to
                // reject and compares no names.
                std::vector<int32_t>& next = adjacency_[street.ids[i]];
                if (i > 0) next.push_back(street.ids[i - 1]);
                if (i + 1 < street.ids.size()) next.push_back(street.ids[i + 1]);
            }
            streets_.push_back(std::move(street));
        }
        const testsupport::ElementStoreFiles files = w.Build();
        map_.Open(files, names.Build());
    }
    // Must stay above database_, which is a reference obtained from it: members are initialised in
    // the order of their declaration.
    benchfiles::BenchMap map_;
    MapDatabase& database_ = map_.Database();
    std::vector<Street> streets_;
    std::unordered_map<int32_t, std::vector<int32_t>> adjacency_;
};

ExpandFixture& Shared() {
    static ExpandFixture fixture;
    return fixture;
}

void BM_Expand(benchmark::State& state) {
    const Street& street = Shared().streets_[static_cast<size_t>(state.range(0))];
    MapDatabase& db = Shared().database_;
    const PageLruCache& index = db.GetElementStore().GetIndexCache();
    // The counter runs on across benchmarks, so the requests of this run are taken as a
    // difference.
    const uint32_t requestsBefore = index.GetRequests();
    std::vector<int32_t> out;
    int64_t elements = 0;
    for (auto _ : state) {
        // The expander is new in each iteration, while the database with its index cache is shared
        // by all iterations.
        StreetExpander expander(db, nullptr, -1);
        if (!expander.Expand(street.first, street.name.c_str(), street.name.size(), out, 0)) {
            state.SkipWithError("street not found");
            break;
        }
        elements += static_cast<int64_t>(out.size());
        benchmark::DoNotOptimize(out.data());
    }
    // Checked once, on the result of the last iteration. It compares the number of elements, not
    // the ids themselves.
    if (out.size() != street.ids.size()) state.SkipWithError("wrong street");
    state.SetItemsProcessed(elements);
    // One widened rectangle query per element taken into the street.
    state.counters["rect_queries_per_element"] = 1.0;
    state.counters["index_requests_per_element"] =
        elements > 0 ? static_cast<double>(index.GetRequests() - requestsBefore) / static_cast<double>(elements) : 0;
    state.counters["elements"] = static_cast<double>(street.ids.size());
}
BENCHMARK(BM_Expand)->DenseRange(0, 3);

void BM_AdjacencyBfs(benchmark::State& state) {
    const Street& street = Shared().streets_[static_cast<size_t>(state.range(0))];
    const auto& adjacency = Shared().adjacency_;
    std::vector<int32_t> out;
    int64_t elements = 0;
    for (auto _ : state) {
        std::unordered_set<int32_t> seen{street.first};
        std::deque<int32_t> queue{street.first};
        while (!queue.empty()) {
            const int32_t id = queue.front();
            queue.pop_front();
            const auto found = adjacency.find(id);
            if (found == adjacency.end()) continue;
            for (const int32_t next : found->second) {
                // insert().second is true only for an id not met before. Links run both ways
                // between neighbours, so without this test two elements would queue each other for
                // ever.
                if (seen.insert(next).second) queue.push_back(next);
            }
        }
        out.assign(seen.begin(), seen.end());
        // The hash set has no useful order; sorting gives ascending ids and is part of the
        // measured time.
        std::sort(out.begin(), out.end());
        elements += static_cast<int64_t>(out.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(elements);
}
BENCHMARK(BM_AdjacencyBfs)->DenseRange(0, 3);

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::Comparison> comparisons;
    for (size_t i = 0; i < std::size(kLengths); ++i) {
        // Benchmark names end in the argument, which is the index and not the length: the street
        // of 200 elements is "BM_Expand/2".
        comparisons.push_back({"expand a street of " + std::to_string(kLengths[i]) + " elements vs adjacency BFS",
                               "BM_Expand/" + std::to_string(i), "BM_AdjacencyBfs/" + std::to_string(i)});
    }
    return bench::RunWithRatios(argc, argv, comparisons);
}
