// The logbook's costly steps: an intermediate record with signing on, where every append
// first copies the signed file to its backup (at 1,000 and 10,000 records already in the
// file; the same record unsigned beside it), and the export of a 10,000-row trip text.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "navcore/logbook/LogFacilityImpl.h"
#include "navcore/logbook/LogbookRecord.h"
#include "navcore/logbook/RecordSignatureKey.h"
#include "navcore/logbook/SignedRecordFile.h"
#include "navcore/logbook/TripTextFile.h"
#include "navcore/logbook/WorkbookExport.h"
#include "platform/files/File.h"
#include "tests/navcore/logbook/LogbookFakes.h"
#include "tests/support/writers/TripTextWriter.h"

namespace {

// Times adding an intermediate point to a running trip and exporting a trip text to a workbook.
// Root() creates the device root on its first call and returns the same one afterwards; the
// benchmarks call it before they touch any device path. Input files are written through the root's
// host path and opened by the measured code under device paths such as \bench.sig. Intermediate
// prepares the signed file, then sets signing, position and trip in that order before its loop,
// while the export writes its rows once and reads them in each pass.
const std::string& Root() {
    static const std::string root = benchfiles::MakeDeviceRoot();
    return root;
}

// The signed file holding `records` entries, each a typical signed record.
void FillSignedFile(const std::string& name, int64_t records) {
    LogbookRecordValues values;
    values.kind = LogbookRecordValues::kIntermediate;
    values.comment = L"Kunde Meier";
    values.city = L"Berlin";
    values.street = L"Hauptstra\u00dfe";
    std::vector<uint8_t> record;
    (void)BuildLogbookRecord(values, record);
    // One signature serves all entries, because each is a copy of the same record. Signing once
    // keeps the setup short even for 10,000 records.
    uint8_t signature[kSignatureBlockSize];
    (void)SignRecord(record.data(), record.size(), signature, RecordSignatureKey::Default());
    std::vector<uint8_t> file;
    for (int64_t i = 0; i < records; ++i) {
        // Each entry is the signature block followed by the record it belongs to.
        file.insert(file.end(), signature, signature + kSignatureBlockSize);
        file.insert(file.end(), record.begin(), record.end());
    }
    benchfiles::WriteBytes(Root() + "/" + name, file);
}

void Intermediate(benchmark::State& state, bool signing) {
    (void)Root();
    (void)platform::DeleteFile(L"\\bench.xls.tmp");
    const std::wstring signedPath = L"\\bench.sig";
    // Writing the file anew makes each run start with exactly the requested number of records,
    // whatever an earlier run appended. With signing on, the timed loop lets it grow, so the
    // number is a starting size. The unsigned run does the same setup, which keeps the two
    // comparable.
    FillSignedFile("bench.sig", state.range(0));
    auto core = std::make_shared<logbooktest::CoreState>();
    LogFacilityImpl logbook(std::make_unique<logbooktest::FakeLogbookCore>(core));
    logbook.SetSigning(signing, signedPath.c_str(), "0123456789ABC");
    // The position has a fix before the trip starts, so the points are added with a known
    // position.
    logbook.OnPositionSource(logbooktest::Position(IGPSPosition::kFix));
    if (!logbook.StartTrip(L"\\bench.xls", L"Kunde Meier", 1000, L"Dienst", 0, true, 1)) {
        state.SkipWithError("no trip");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(logbook.AddIntermediatePoint(L"Kunde Meier", L"Dienst", 2));
    (void)platform::DeleteFile(signedPath);
}

void BM_IntermediateSigned(benchmark::State& state) { Intermediate(state, true); }
void BM_IntermediateUnsigned(benchmark::State& state) { Intermediate(state, false); }
// Each Arg is the record count that Intermediate reads through state.range(0).
BENCHMARK(BM_IntermediateSigned)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntermediateUnsigned)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Export10000Rows(benchmark::State& state) {
    (void)Root();
    std::vector<std::vector<std::wstring>> rows;
    rows.push_back({L"Points", L"Comments", L"Mileage", L"Purpose", L"City", L"Street", L"Date", L"Time",
                    L"Duration (section)", L"Duration (total)", L"Distance (section)", L"Distance (total)",
                    L"Average speed", L"Max. speed", L"Lon", L"Lat"});
    // With the heading row this makes the 10,000 rows that are reported as items below.
    for (int i = 0; i < 9999; ++i) {
        const std::wstring n = std::to_wstring(i);
        // Sixteen cells in the order of the headings. Some repeat and others differ in each row:
        // row 1234 has comment number 34, mileage 1123, street number 34, minute 44 and total
        // distance 1234,50. Adding 10 keeps the minutes between 10 and 59, always two digits.
        rows.push_back({L"Intermediate point", L"Kunde " + std::to_wstring(i % 50), std::to_wstring(1000 + i / 10),
                        L"Dienst", L"Berlin", L"Stra\u00dfe " + std::to_wstring(i % 300), L"01.01.2026",
                        L"08:" + std::to_wstring(10 + i % 50) + L":00", L"00:05:00", L"01:00:00", L"1,25",
                        std::to_wstring(i) + L",50", L"50,00", L"80", L"13." + n, L"52." + n});
    }
    benchfiles::WriteBytes(Root() + "/rows.tmp", testsupport::TripTextBytes(rows));
    for (auto _ : state) {
        (void)platform::DeleteFile(L"\\rows.xls");
        // The previous workbook is deleted first, so each pass creates the file anew; the deletion
        // counts towards the time.
        benchmark::DoNotOptimize(ExportTextToWorkbook(L"\\rows.tmp", L"\\rows.xls"));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 10000);
}
BENCHMARK(BM_Export10000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
