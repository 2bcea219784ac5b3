// The scrollable list's entry management on result lists of thousands of rows: appending
// 1,000 and 5,000 rows, inserting 1,000 at the front, removing every row, and finding the
// index of the last row. The peer is a std::vector of the rows doing the same moves:
// the same row objects allocated, placed below the one before, later rows moved down on an
// insert, and hidden once they lie below the window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/lists/CNavScrollableList.h"
#include "bench/RatioReporter.h"
#include "gui/framework/CGUIObject.h"

namespace {

constexpr int32_t Px(int32_t pixels) { return pixels << 16; }
constexpr int32_t kRowHeight = 40;
constexpr int32_t kGap = 4;
constexpr int32_t kVisible = 200;

std::unique_ptr<CNavScrollableList> MakeList() {
    return std::make_unique<CNavScrollableList>(0, 0, Px(480), Px(kVisible), Px(kGap), nullptr, 0, false, 100, false,
                                                false, false);
}

CGUIObject* MakeRow() { return new CGUIObject(0, 0, Px(400), Px(kRowHeight), nullptr, 0); }

void Fill(CNavScrollableList& list, int64_t rows) {
    for (int64_t i = 0; i < rows; ++i) list.AddEntry(MakeRow(), -1, 0);
}

// The peer: the same row objects in a vector, placed and hidden with the same calls.
using RowVector = std::vector<std::unique_ptr<CGUIObject>>;

void PeerAppend(RowVector& rows) {
    auto row = std::unique_ptr<CGUIObject>(MakeRow());
    if (!rows.empty()) row->SetRelativeY(rows.back()->GetRelativeY() + rows.back()->GetHeight() + Px(kGap));
    if (row->GetRelativeY() >= Px(kVisible)) row->SetInvisible(true);
    rows.push_back(std::move(row));
}

void PeerInsertFront(RowVector& rows) {
    auto row = std::unique_ptr<CGUIObject>(MakeRow());
    const int32_t shift = row->GetHeight() + Px(kGap);
    for (auto& later : rows) {
        later->SetRelativeY(later->GetRelativeY() + shift);
        if (later->GetRelativeY() >= Px(kVisible) && !later->IsInvisible()) later->SetInvisible(true);
    }
    rows.insert(rows.begin(), std::move(row));
}

void BM_ListAppend(benchmark::State& state) {
    for (auto _ : state) {
        auto list = MakeList();
        Fill(*list, state.range(0));
        benchmark::DoNotOptimize(list->GetNumberOfEntries());
    }
}

void BM_VectorAppend(benchmark::State& state) {
    for (auto _ : state) {
        RowVector rows;
        for (int64_t i = 0; i < state.range(0); ++i) PeerAppend(rows);
        benchmark::DoNotOptimize(rows.size());
    }
}

void BM_ListInsertFront(benchmark::State& state) {
    for (auto _ : state) {
        auto list = MakeList();
        for (int64_t i = 0; i < state.range(0); ++i) list->AddEntry(MakeRow(), 0, 0);
        benchmark::DoNotOptimize(list->GetNumberOfEntries());
    }
}

void BM_VectorInsertFront(benchmark::State& state) {
    for (auto _ : state) {
        RowVector rows;
        for (int64_t i = 0; i < state.range(0); ++i) PeerInsertFront(rows);
        benchmark::DoNotOptimize(rows.size());
    }
}

void BM_ListRemoveAll(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto list = MakeList();
        Fill(*list, state.range(0));
        state.ResumeTiming();
        list->RemoveAllEntries();
        benchmark::DoNotOptimize(list->GetNumberOfEntries());
    }
}

void BM_VectorRemoveAll(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        RowVector rows;
        for (int64_t i = 0; i < state.range(0); ++i) PeerAppend(rows);
        state.ResumeTiming();
        // From the last row down, as the list does.
        while (!rows.empty()) rows.pop_back();
        benchmark::DoNotOptimize(rows.size());
    }
}

void BM_ListIndexOfLast(benchmark::State& state) {
    auto list = MakeList();
    Fill(*list, state.range(0));
    CGUIObject* last = list->GetEntry(list->GetNumberOfEntries() - 1);
    for (auto _ : state) benchmark::DoNotOptimize(list->IndexOfEntry(last));
}

void BM_VectorIndexOfLast(benchmark::State& state) {
    RowVector rows;
    for (int64_t i = 0; i < state.range(0); ++i) PeerAppend(rows);
    const CGUIObject* last = rows.back().get();
    for (auto _ : state) {
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [last](const std::unique_ptr<CGUIObject>& row) { return row.get() == last; });
        benchmark::DoNotOptimize(found - rows.begin());
    }
}

BENCHMARK(BM_ListAppend)->ArgName("rows")->Arg(1000)->Arg(5000);
BENCHMARK(BM_VectorAppend)->ArgName("rows")->Arg(1000)->Arg(5000);
BENCHMARK(BM_ListInsertFront)->ArgName("rows")->Arg(1000);
BENCHMARK(BM_VectorInsertFront)->ArgName("rows")->Arg(1000);
BENCHMARK(BM_ListRemoveAll)->ArgName("rows")->Arg(1000)->Arg(5000);
BENCHMARK(BM_VectorRemoveAll)->ArgName("rows")->Arg(1000)->Arg(5000);
BENCHMARK(BM_ListIndexOfLast)->ArgName("rows")->Arg(5000);
BENCHMARK(BM_VectorIndexOfLast)->ArgName("rows")->Arg(5000);

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::Comparison> comparisons;
    const struct {
        const char* label;
        const char* ours;
        const char* peer;
        int rows;
    } rows[] = {{"append", "BM_ListAppend", "BM_VectorAppend", 1000},
                {"append", "BM_ListAppend", "BM_VectorAppend", 5000},
                {"insert at the front", "BM_ListInsertFront", "BM_VectorInsertFront", 1000},
                {"remove all", "BM_ListRemoveAll", "BM_VectorRemoveAll", 1000},
                {"remove all", "BM_ListRemoveAll", "BM_VectorRemoveAll", 5000},
                {"index of the last row", "BM_ListIndexOfLast", "BM_VectorIndexOfLast", 5000}};
    for (const auto& row : rows) {
        const std::string args = "/rows:" + std::to_string(row.rows);
        comparisons.push_back({std::string(row.label) + ", " + std::to_string(row.rows) + " rows: list / vector",
                               std::string(row.ours) + args, std::string(row.peer) + args});
    }
    return bench::RunWithRatios(argc, argv, comparisons);
}
