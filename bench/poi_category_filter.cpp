// The category table's filter of the categories (and their children) that hold any of a
// country's POI type codes: about 2,000 codes against a main file of 40 categories with 10
// subcategories each, as a category list asks it on every country change.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "bench/BenchFiles.h"
#include "foundation/profile/ProfileReader.h"
#include "search/categories/PoiCategoryTableImpl.h"

namespace {

constexpr int kCategories = 40;
constexpr int kChildren = 10;
constexpr int kTypesPerChild = 6;
constexpr int kCountryCodes = 2000;

// Child s of category i holds the codes i*100 + s*kTypesPerChild + t; the category all of them.
std::string MainFile() {
    std::string text = "[General]\r\nNumCat=" + std::to_string(kCategories) + "\r\n";
    for (int i = 1; i <= kCategories; ++i) {
        std::string types;
        std::string children;
        for (int s = 1; s <= kChildren; ++s) {
            std::string childTypes;
            for (int t = 0; t < kTypesPerChild; ++t) {
                const std::string code = std::to_string(i * 100 + s * kTypesPerChild + t);
                childTypes += (childTypes.empty() ? "" : ",") + code;
                types += (types.empty() ? "" : ",") + code;
            }
            const int number = i * kChildren + s;
            children += (children.empty() ? "" : ",") + std::to_string(number);
            text += "SubCat_" + std::to_string(number) + "=" + childTypes + "\r\n";
        }
        text += "Cat_" + std::to_string(i) + "=" + types + "|" + children + "\r\n";
    }
    return text;
}

struct LoadedTable {
    LoadedTable() {
        const std::string root = benchfiles::MakeDeviceRoot();
        std::ofstream(root + "/poi.cat", std::ios::binary) << MainFile();
        loaded = table.LoadFromFile(std::make_shared<PoiOvermapEntry>(L"\\poi.cat", 0, 0));
        // Every other code of the table and codes of no category, as a country holds them.
        for (int code = 100; static_cast<int>(codes.size()) < kCountryCodes; code += 2) codes.insert(code);
        std::filesystem::remove_all(root);
        // The process's reader must not outlive the statics it locks at exit.
        ProfileReader::ResetForTesting();
    }
    PoiCategoryTableImpl table;
    std::set<int32_t> codes;
    bool loaded = false;
};

void BM_FilterAvailableWithChildren(benchmark::State& state) {
    static LoadedTable fixture;
    if (!fixture.loaded) {
        state.SkipWithError("the category file did not load");
        return;
    }
    PoiCategoryEntrySet out;
    for (auto _ : state) {
        fixture.table.FilterAvailable(out, fixture.codes, state.range(0) != 0);
        benchmark::DoNotOptimize(out);
    }
    state.counters["categories"] = static_cast<double>(out.size());
}
BENCHMARK(BM_FilterAvailableWithChildren)->Arg(0)->Arg(1);

}  // namespace
