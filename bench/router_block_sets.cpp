// The router service's block sets (1,000 codes in 100 sets: add, add again to change the
// flag byte, remove) and its link-attribute lookups (1,000 ids), beside what one would
// write with the standard containers: a std::map from the sorted records to the flag byte,
// and a std::map of attribute words merged with a std::map of dynamic words. Both sides
// look the elements up in the same in-memory table (the second attribute peer fetches them too).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/RatioReporter.h"
#include "engine/routing/service/RouterService.h"
#include "tests/support/StubMapElement.h"

namespace {

constexpr int kCodes = 1000;
constexpr int kSetSize = 10;
// Bits 0 to 4, 6 to 8 and 28 to 30, that is 0x700001DF: these come from the dynamic word, the rest
// from the element.
constexpr uint32_t kDynamicBits = 0x1Fu | (0x7u << 6) | (0x7u << 28);

class Element final : public testsupport::StubMapElement {
public:
    Element(int32_t id, GeoPoint first, GeoPoint last, uint32_t word)
        : StubMapElement(id), first_(first), last_(last), word_(word) {}
    int GetPointCount() const override { return 2; }
    GeoPoint GetPoint(int i) const override { return i == 0 ? first_ : last_; }
    uint32_t GetAttributes() const override { return word_; }

private:
    GeoPoint first_;
    GeoPoint last_;
    uint32_t word_;
};

// Ids run from 1 to kCodes, and an element sits at index id - 1. Elements are 0.0005 long at a
// spacing of 0.001, so no two share an end point. Every third one, ids 1, 4 and so on up to 1000,
// has a dynamic word, 334 in all.
struct ElementTable {
    ElementTable() {
        for (int i = 0; i < kCodes; ++i) {
            const float x = 10.0f + 0.001f * static_cast<float>(i);
            elements.emplace_back(new Element(i + 1, {x, 50.0f}, {x + 0.0005f, 50.0f}, 0x01234567u + i));
            if (i % 3 == 0) dynamicWords[i + 1] = 0xFFFFFFFFu - static_cast<uint32_t>(i);
        }
    }
    IMapElementPtr Get(int32_t id) const {
        return id >= 1 && id <= kCodes ? elements[static_cast<size_t>(id - 1)] : IMapElementPtr();
    }
    std::vector<IMapElementPtr> elements;
    std::map<int32_t, uint32_t> dynamicWords;
};

const ElementTable& Table() {
    static const ElementTable table;
    return table;
}

// Accepts every block set without doing anything, so the block-set timing holds the router's own
// bookkeeping and no graph work. Dynamic words come from the shared table; on a miss, word is left
// untouched.
class Graph final : public IRouterRoadGraph {
public:
    bool AddBlockSet(const BlockSet&) override { return true; }
    bool RemoveBlockSet(const BlockSet&) override { return true; }
    bool GetDynamicLinkInfo(int32_t linkId, GeoPoint, uint32_t& word) const override {
        const auto it = Table().dynamicWords.find(linkId);
        if (it == Table().dynamicWords.end()) return false;
        word = it->second;
        return true;
    }
    bool GetRegionFlag() const override { return false; }
    std::shared_ptr<RoutingNetwork> GetNetwork() const override { return nullptr; }
};

// The database pointer is empty, so elements have to come from the GetMapElement override. OpenMap
// is called after the base is built, when that override is already in effect.
class BenchRouter final : public RouterService {
public:
    BenchRouter() : RouterService(MapDatabasePtr(), GraphParts()) { static_cast<void>(OpenMap(L"\\bench.rd")); }

protected:
    IMapElementPtr GetMapElement(int32_t id) override { return Table().Get(id); }

private:
    // Static, because it runs for the base's constructor argument, before this object exists. The
    // static root means the device root is made once however many routers are built.
    static Parts GraphParts() {
        static const std::string root = benchfiles::MakeDeviceRoot();
        auto graph = std::make_shared<Graph>();
        Parts parts;
        parts.loadRoadGraph = [graph](const std::wstring&) -> std::shared_ptr<IRouterRoadGraph> { return graph; };
        return parts;
    }
};

std::vector<std::vector<BlockCode>> CodeSets() {
    std::vector<std::vector<BlockCode>> sets(kCodes / kSetSize);
    for (int i = 0; i < kCodes; ++i) {
        BlockCode code;
        // The top two bits alternate between 2 and 3 and the rest is the id: i = 0 gives
        // 0x80000001, i = 1 gives 0xC0000002. Each set of ten thus mixes both kinds.
        code.code = static_cast<int32_t>((i % 2 == 0 ? 0x80000000u : 0xC0000000u) | static_cast<uint32_t>(i + 1));
        sets[static_cast<size_t>(i / kSetSize)].push_back(code);
    }
    return sets;
}

void BM_RouterBlockSets(benchmark::State& state) {
    BenchRouter router;
    const auto sets = CodeSets();
    for (auto _ : state) {
        // Three passes over the same sets: the second meets sets already added, and the third
        // takes them out so that the next iteration begins as this one did.
        for (const auto& set : sets) benchmark::DoNotOptimize(router.AddBlockSet(&set, 4));
        for (const auto& set : sets) benchmark::DoNotOptimize(router.AddPermanentBlockSet(&set, 6));
        for (const auto& set : sets) benchmark::DoNotOptimize(router.RemoveBlockSet(&set));
    }
}
BENCHMARK(BM_RouterBlockSets);

// The standard-container version: records sorted into a map key, the flag byte its value.
using RecordKey = std::vector<std::tuple<int32_t, float, float>>;

// Records keep the order of the codes, with no sorting here; CodeSets lists ids in ascending
// order, so the keys come out sorted. A set with no known element yields an empty key. mixed is
// reset on every call as the caller reuses it.
RecordKey KeyOf(const std::vector<BlockCode>& codes, int32_t& mixed) {
    RecordKey key;
    mixed = 0;
    for (const BlockCode& code : codes) {
        const auto raw = static_cast<uint32_t>(code.code);
        const IMapElementPtr element = Table().Get(static_cast<int32_t>(raw & 0x0FFFFFFFu));
        if (!element) continue;
        const uint32_t end = raw >> 30;
        // Ends 1 and 2 take the first point, 0 and 3 the last: 0xC0000002 is element 2 with end 3,
        // so its last point. One end other than 2 is enough to set mixed, which happens in every
        // set from CodeSets.
        const GeoPoint p = element->GetPoint(end == 1 || end == 2 ? 0 : element->GetPointCount() - 1);
        if (end != 2) mixed = 1;
        key.emplace_back(element->GetId(), p.x, p.y);
    }
    return key;
}

void BM_StdMapBlockSets(benchmark::State& state) {
    const auto sets = CodeSets();
    std::map<std::pair<RecordKey, int32_t>, uint8_t> blocks;
    for (auto _ : state) {
        int32_t mixed = 0;
        for (const auto& set : sets) {
            RecordKey key = KeyOf(set, mixed);
            blocks[{std::move(key), mixed}] = 2;
        }
        for (const auto& set : sets) {
            RecordKey key = KeyOf(set, mixed);
            // The key is equal to the one from the first pass, so this overwrites the value in
            // place and the map does not grow.
            blocks[{std::move(key), mixed}] = 0x83;
        }
        for (const auto& set : sets) {
            RecordKey key = KeyOf(set, mixed);
            benchmark::DoNotOptimize(blocks.erase({key, mixed}));
        }
    }
}
BENCHMARK(BM_StdMapBlockSets);

void BM_RouterLinkAttributes(benchmark::State& state) {
    BenchRouter router;
    for (auto _ : state) {
        int32_t word = 0;
        for (int32_t id = 1; id <= kCodes; ++id) benchmark::DoNotOptimize(router.GetLinkAttributes(word, id));
    }
}
BENCHMARK(BM_RouterLinkAttributes);

void BM_StdMapLinkAttributes(benchmark::State& state) {
    std::map<int32_t, uint32_t> words;
    // Filled before the timed loop, so just the two lookups and the merge are measured.
    for (int32_t id = 1; id <= kCodes; ++id) words[id] = Table().Get(id)->GetAttributes();
    const std::map<int32_t, uint32_t>& dynamic = Table().dynamicWords;
    for (auto _ : state) {
        for (int32_t id = 1; id <= kCodes; ++id) {
            const auto it = words.find(id);
            uint32_t word = it == words.end() ? 0 : it->second;
            const auto d = dynamic.find(id);
            // For id 1, 0x01234567 with the dynamic bits cleared is 0x01234420; the dynamic word
            // 0xFFFFFFFF contributes 0x700001DF, giving 0x712345FF.
            if (d != dynamic.end()) word = (word & ~kDynamicBits) | (d->second & kDynamicBits);
            benchmark::DoNotOptimize(word);
        }
    }
}
BENCHMARK(BM_StdMapLinkAttributes);

// The peer above reads the attribute words from a prebuilt map and never fetches an element;
// this one reads each word off the element, as the service must, and merges the dynamic map.
void BM_StdMapLinkAttributesFromElements(benchmark::State& state) {
    const std::map<int32_t, uint32_t>& dynamic = Table().dynamicWords;
    for (auto _ : state) {
        for (int32_t id = 1; id <= kCodes; ++id) {
            const IMapElementPtr element = Table().Get(id);
            uint32_t word = element ? element->GetAttributes() : 0;
            const auto d = dynamic.find(id);
            if (d != dynamic.end()) word = (word & ~kDynamicBits) | (d->second & kDynamicBits);
            benchmark::DoNotOptimize(word);
        }
    }
}
BENCHMARK(BM_StdMapLinkAttributesFromElements);

}  // namespace

// BM_RouterLinkAttributes is set against both peers. The strings repeat the registered benchmark
// names, so a renamed function has to be changed here too.
int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"block sets: add, re-add, remove 1000 codes", "BM_RouterBlockSets", "BM_StdMapBlockSets"},
                                 {"link attributes: 1000 lookups", "BM_RouterLinkAttributes", "BM_StdMapLinkAttributes"},
                                 {"link attributes, peer fetches elements", "BM_RouterLinkAttributes",
                                  "BM_StdMapLinkAttributesFromElements"}});
}
