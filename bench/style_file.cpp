// Parsing an MPL style file of 2,000 records, a third of them icons with 16 x 16 8-bit
// picture blocks, from a plain file through the buffered data file, and building a style
// sheet from it. No peer reads this format; items per second are the records.
#include <benchmark/benchmark.h>

#include "bench/BenchFiles.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/style/MapStyleSheet.h"
#include "engine/render/style/StyleFile.h"
#include "tests/support/writers/MplWriter.h"
#include "tests/support/writers/PackedDibWriter.h"

namespace {

// Each kind makes up a quarter of the 2,000 records. The factor 4 in the item counts below stands
// for these kinds and must change if one is added.
constexpr int kRecordsPerKind = 500;  // lines, icons, texts and areas

std::vector<uint8_t> BenchStyleBytes() {
    testsupport::BmpImage picture;
    picture.width = 16;
    picture.height = 16;
    picture.bits = 8;
    // Repeats the index in three bytes, which gives a grey ramp: entry 0x80 is 0x808080.
    for (uint32_t i = 0; i < 256; ++i) picture.palette.push_back(i * 0x010101);
    // 256 pixels fill the 16 x 16 picture exactly and use each palette entry once, so a change of
    // width or height must change this loop as well.
    for (uint32_t i = 0; i < 256; ++i) picture.pixels.push_back(i);
    const std::vector<uint8_t> dib = testsupport::WritePackedDib(picture);
    testsupport::MplFile mpl;
    mpl.version = 7;
    for (int i = 0; i < kRecordsPerKind; ++i) {
        // Ids run from 1000 to 2996 in steps of 4, within 16 bits. The four records made in one
        // pass share the same id, so ids are unique only within a kind.
        const auto id = static_cast<uint16_t>(1000 + i * 4);
        testsupport::MplLineRecord line;
        line.id = id;
        line.displayLimit = 100.0f;
        mpl.lines.records.push_back(line);
        testsupport::MplIconRecord icon;
        icon.id = id;
        icon.image = dib;
        mpl.icons.records.push_back(icon);
        testsupport::MplTextRecord text;
        text.id = id;
        text.faceName = u"Tahoma";
        mpl.texts.records.push_back(text);
        testsupport::MplAreaRecord area;
        area.id = id;
        mpl.areas.records.push_back(area);
    }
    return testsupport::WriteMpl(mpl);
}

// Owns the temporary directory: the constructor writes the style file into it and the destructor
// removes it when the program ends.
class StyleOnDisk {
public:
    StyleOnDisk() {
        root_ = benchfiles::MakeDeviceRoot();
        const std::vector<uint8_t> bytes = BenchStyleBytes();
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before a benchmark opens it.
        std::ofstream(root_ + "/style.mpl", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~StyleOnDisk() {
        // With an error code remove_all reports failure instead of throwing, which a destructor
        // must not do. A failed removal is ignored.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

private:
    std::string root_;
};

// One file for the whole run.
void EnsureStyleOnDisk() { static StyleOnDisk file; }

void BM_StyleFileLoad(benchmark::State& state) {
    EnsureStyleOnDisk();
    for (auto _ : state) {
        // Made anew in each iteration, so construction and destruction are timed along with the
        // parsing.
        StyleFile style;
        if (!style.Load(L"\\style.mpl")) state.SkipWithError("style file did not load");
        benchmark::DoNotOptimize(style.Version());
    }
    state.SetItemsProcessed(state.iterations() * 4 * kRecordsPerKind);
}
BENCHMARK(BM_StyleFileLoad)->Unit(benchmark::kMillisecond);

void BM_StyleSheetLoad(benchmark::State& state) {
    EnsureStyleOnDisk();
    // Unlike the StyleFile above, one sheet serves the whole run. From the second iteration on,
    // Load works on a sheet that has been loaded before.
    MapStyleSheet sheet;
    for (auto _ : state) {
        if (!sheet.Load(L"\\style.mpl")) state.SkipWithError("style sheet did not load");
        benchmark::DoNotOptimize(sheet.GetBackgroundColour());
    }
    state.SetItemsProcessed(state.iterations() * 4 * kRecordsPerKind);
}
BENCHMARK(BM_StyleSheetLoad)->Unit(benchmark::kMillisecond);

}  // namespace
