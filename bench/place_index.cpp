// Postal-code lookups of the place index (keyed record file through the file cache, cursor
// walked to the end) beside the same lookups in a std::map held in memory, and title-casing
// of place names beside a plain towupper/towlower loop; the global POI check that every
// keystroke of a POI search makes (does the group have members?) beside reading every
// record of the file for it, as that check once did.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <cwctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/RatioReporter.h"
#include "engine/addressdb/places/PlaceIndex.h"
#include "engine/addressdb/places/TitleCaseName.h"
#include "engine/addressdb/streetsearch/StreetCandidateLookup.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/places/PlaceResult.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/ByteReader.h"
#include "tests/support/writers/PlaceIndexFilesWriter.h"

namespace {

// The fixture writes a postal-code file and a POI file, opens the place index on them and keeps
// the same codes in a map. Each benchmark that needs it fetches it ahead of its timed loop, so
// building it is never timed and happens once per process. The lookups then step through probes in
// a scattered but repeatable order. The two title-case benchmarks work on one constant name and
// leave the fixture alone.
constexpr int kCodes = 20000;
constexpr uint16_t kPoiGroups = 500;
constexpr uint16_t kPoisPerGroup = 40;

std::string CodeText(int i) {
    char text[8];
    // For i from 0 to 19999 this gives "10000" to "89996", always five digits, so text order
    // equals numeric order and the buffer suffices.
    std::snprintf(text, sizeof text, "%05d", 10000 + i * 4);
    return text;
}

struct Fixture {
    Fixture() {
        const std::string root = benchfiles::MakeDeviceRoot();
        std::vector<testsupport::PostalCodeDef> defs;
        for (int i = 0; i < kCodes; ++i) {
            // The first rectangle value is the code's own index, and the map gets the same one.
            // Both lookup loops add it up, so finding code "10012" (i = 3) adds 3 on either side.
            defs.push_back({0, CodeText(i), -1, {i, i, i + 1, i + 1}});
            inMemory.emplace(CodeText(i), std::array<int32_t, 4>{i, i, i + 1, i + 1});
        }
        std::filesystem::create_directories(root + "/map");
        benchfiles::WriteBytes(root + "/map/PLZes.fsr", testsupport::PostalCodeFile(1, defs).Build());
        std::vector<testsupport::GlobalPoiDef> pois;
        for (uint16_t group = 1; group <= kPoiGroups; ++group) {
            for (uint16_t i = 0; i < kPoisPerGroup; ++i) {
                // Member codes do not overlap between groups: group 1 has 40 to 79, group 2 has 80
                // to 119. The highest, 20039, still fits 16 bits.
                pois.push_back({group, static_cast<uint16_t>(group * kPoisPerGroup + i), "Tankstelle", 0, 3});
            }
        }
        benchfiles::WriteBytes(root + "/map/GlobalPois.fsr", testsupport::GlobalPoiFile(pois).Build());
        uint8_t availability[PlaceIndex::kAvailabilityBytes] = {};
        index.Open(L"\\map\\europe.lvl", availability);
        // 7919 shares no factor with 20000, so the 4096 probes are all different and jump about
        // the key range: "10000", "41676", "73352", "25028".
        for (int i = 0; i < 4096; ++i) probes.push_back(CodeText((i * 7919) % kCodes));
    }

    // Comes before the index, so it is constructed first and destroyed last.
    SfsModuleInit sfs;
    PlaceIndex index{FileCache::Create(256)};
    std::map<std::string, std::array<int32_t, 4>> inMemory;
    std::vector<std::string> probes;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_FindPostalCodes(benchmark::State& state) {
    Fixture& f = Shared();
    size_t i = 0;
    int64_t found = 0;
    for (auto _ : state) {
        // The mask wraps the counter only because there are exactly 4096 probes, a power of two;
        // another count needs another mask.
        const std::string& probe = f.probes[i++ & 4095];
        PostalCodeCursorPtr cursor = f.index.FindPostalCodes(std::wstring(probe.begin(), probe.end()), 0);
        // The cursor pointer can be null, so it is tested before IsValid on every round.
        for (; cursor && cursor->IsValid(); cursor->Next()) found += cursor->MakeResult()->rect[0];
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_FindPostalCodes);

void BM_StdMapPostalCodes(benchmark::State& state) {
    Fixture& f = Shared();
    size_t i = 0;
    int64_t found = 0;
    for (auto _ : state) {
        const std::string& probe = f.probes[i++ & 4095];
        // Building a wide string and narrowing it again puts the cost of a wide key on this side
        // too.
        const std::wstring wide(probe.begin(), probe.end());
        // Starts at the first key not below the probe and stops at the first that does not begin
        // with it. With five-digit codes throughout, a probe matches exactly one entry.
        for (auto it = f.inMemory.lower_bound(std::string(wide.begin(), wide.end()));
             it != f.inMemory.end() && it->first.compare(0, probe.size(), probe) == 0; ++it) {
            found += it->second[0];
        }
    }
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_StdMapPostalCodes);

// Yields 1 to 500, each an existing group, and visits them all before repeating: 1, 420, 339 and
// so on. The checks are therefore timed only for groups that have members.
uint16_t PoiProbe(size_t i) { return static_cast<uint16_t>(1 + (i * 7919) % kPoiGroups); }

void BM_GlobalPoiKeystrokeCheck(benchmark::State& state) {
    Fixture& f = Shared();
    const FsrFile& file = f.index.GetGlobalPois().File();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(StreetCandidateLookup::HasGlobalPoiCodes(file, PoiProbe(i++)));
}
BENCHMARK(BM_GlobalPoiKeystrokeCheck);

void BM_GlobalPoiCheckReadingEveryRecord(benchmark::State& state) {
    Fixture& f = Shared();
    const FsrFile& file = f.index.GetGlobalPois().File();
    size_t i = 0;
    for (auto _ : state) {
        const uint16_t group = PoiProbe(i++);
        std::set<uint16_t> codes;
        // There is no early exit: all 20,000 records are read for each probe, even after the
        // group's 40 members have been collected.
        for (FsrIterator it = file.GetRecordAt(0); it.IsValid(); it.Next()) {
            ByteReader r(it.Record(), it.RecordSize());
            uint16_t recordGroup = 0;
            // The group has to be read before the member, as each read moves the reader on. A
            // record where either read fails is skipped.
            uint16_t member = 0;
            if (r.ReadU16LE(recordGroup) && r.ReadU16LE(member) && recordGroup == group) codes.insert(member);
        }
        benchmark::DoNotOptimize(codes.empty());
    }
}
BENCHMARK(BM_GlobalPoiCheckReadingEveryRecord);

const std::wstring kName = L"BAD HOMBURG VOR DER HOEHE-OBERSTEDTEN (TAUNUS)";

void BM_TitleCaseName(benchmark::State& state) {
    std::wstring name;
    for (auto _ : state) {
        // The conversion works in place, so each iteration needs the capitals back. Both
        // title-case loops pay for this copy.
        name = kName;
        TitleCaseName(name.data(), name.data() + name.size());
        benchmark::DoNotOptimize(name.data());
    }
}
BENCHMARK(BM_TitleCaseName);

void BM_TowupperLoop(benchmark::State& state) {
    std::wstring name;
    for (auto _ : state) {
        name = kName;
        bool start = true;
        for (wchar_t& c : name) {
            c = start ? static_cast<wchar_t>(std::towupper(c)) : static_cast<wchar_t>(std::towlower(c));
            // Decides for the next character, so a letter after a space, hyphen, opening bracket
            // or full stop becomes a capital: "HOEHE-OBERSTEDTEN (TAUNUS)" turns into
            // "Hoehe-Oberstedten (Taunus)".
            start = c == L' ' || c == L'-' || c == L'(' || c == L'.';
        }
        benchmark::DoNotOptimize(name.data());
    }
}
BENCHMARK(BM_TowupperLoop);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"Postal codes: place index vs std::map", "BM_FindPostalCodes", "BM_StdMapPostalCodes"},
                                 {"Title case: TitleCaseName vs towupper loop", "BM_TitleCaseName", "BM_TowupperLoop"},
                                 {"Global POI keystroke check: lookup vs every record", "BM_GlobalPoiKeystrokeCheck",
                                  "BM_GlobalPoiCheckReadingEveryRecord"}});
}
