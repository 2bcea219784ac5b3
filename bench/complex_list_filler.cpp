// The complex list filler over a full queue: 500 result records (a new result set, each
// with its matched characters) fed into the destination dialog's complex list, as a search
// hands a page of results over. A one-run filler takes them in one run; the search-fed
// (auto-updated) filler splits them over passes, of which the longest counts. Beside them
// the list's own AddEntry of the same 500 rows, the floor that the filler adds its record
// handling, highlight and button updates to. The goal is every pass within a 10 ms
// main-loop pass.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/lists/CNavComplexList.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/fillers/CComplexListFillerCmd.h"
#include "app/formatters/base/SearchListRow.h"
#include "bench/ComplexListScene.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommandHandler.h"
#include "tests/support/ScriptedFormatter.h"

namespace {

using complexlistbench::Scene;

constexpr int kRecords = 500;

// Hands out the prepared rows, one per GetData.
std::unique_ptr<CFormatter> QueuedRows(const std::vector<SearchListRow>& rows) {
    auto formatter = std::make_unique<testsupport::ScriptedFormatter<SearchListRow>>();
    for (const SearchListRow& row : rows) formatter->Push(row);
    return formatter;
}

std::vector<SearchListRow> Rows() {
    std::vector<SearchListRow> rows(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        SearchListRow& row = rows[static_cast<size_t>(i)];
        row.id = i + 1;
        row.flag = i == 0;
        const std::string name = "Result " + std::to_string(i);
        row.firstLine = CGUIString(name.c_str());
        row.secondLine = CGUIString("Region");
        row.thirdLine = CGUIString("Country");
        row.mask[0] = 0x3Fu;  // "Result" matched
    }
    return rows;
}

void BM_FillerRun(benchmark::State& state) {
    Scene scene;
    const std::vector<SearchListRow> rows = Rows();
    for (auto _ : state) {
        state.PauseTiming();
        CNavComplexList* list = scene.Load();
        auto* filler = new CComplexListFillerCmd(list->GetID(), QueuedRows(rows));
        static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(filler));
        state.ResumeTiming();
        CGUICommandHandler::GetInstance()->Process();
        benchmark::DoNotOptimize(list->GetList()->GetNumberOfEntries());
        state.PauseTiming();
        delete list;
        scene.Drain();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_FillerRun)->Unit(benchmark::kMicrosecond);

void BM_SplitPasses(benchmark::State& state) {
    Scene scene;
    const std::vector<SearchListRow> rows = Rows();
    double longest = 0;
    int64_t passes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CNavComplexList* list = scene.Load();
        auto* filler = new CComplexListFillerCmd(list->GetID(), QueuedRows(rows));
        filler->SetAutoUpdate(true);
        static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(filler));
        state.ResumeTiming();
        while (list->GetList()->GetNumberOfEntries() < kRecords) {
            const auto start = std::chrono::steady_clock::now();
            CGUICommandHandler::GetInstance()->Process();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            longest = std::max(longest, took.count());
            ++passes;
        }
        state.PauseTiming();
        delete list;
        scene.Drain();
        state.ResumeTiming();
    }
    state.counters["longest_pass_ms"] = longest;
    state.counters["passes"] = benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_SplitPasses)->Unit(benchmark::kMicrosecond);

void BM_AddEntriesAlone(benchmark::State& state) {
    Scene scene;
    const std::vector<SearchListRow> rows = Rows();
    for (auto _ : state) {
        state.PauseTiming();
        CNavComplexList* list = scene.Load();
        state.ResumeTiming();
        for (const SearchListRow& row : rows) {
            list->AddEntry(row.firstLine, row.secondLine, row.thirdLine, 0, row.id);
        }
        benchmark::DoNotOptimize(list->GetList()->GetNumberOfEntries());
        state.PauseTiming();
        delete list;
        scene.Drain();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_AddEntriesAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
