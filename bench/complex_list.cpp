// The complex list of the destination dialogs, read from its stream through the control
// factories, on the recording graphics wrapper: adding 100 and 1,000 results as a list
// filler does (each a three-line row with its lines laid out), and a sweep that scrolls
// the open list down one entry at a time to the end, the header following every step.
// No public peer exists: the figures stand alone and track regressions. The goal is well
// under one 10 ms main-loop pass for a page of 15 to 30 rows.
#include <benchmark/benchmark.h>

#include <string>

#include "app/controls/lists/CNavComplexList.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "bench/ComplexListScene.h"
#include "foundation/strings/CGUIString.h"

namespace {

using complexlistbench::Scene;

void AddResults(CNavComplexList& list, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string name = "Result " + std::to_string(i);
        list.AddEntry(CGUIString(name.c_str()), CGUIString("Region"), CGUIString("Country"), 0, i + 1);
    }
}

void BM_AddEntries(benchmark::State& state) {
    Scene scene;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CNavComplexList* list = scene.Load();
        AddResults(*list, count);
        benchmark::DoNotOptimize(list->GetList()->GetNumberOfEntries());
        state.PauseTiming();
        delete list;
        scene.Drain();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AddEntries)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ScrollDownSweep(benchmark::State& state) {
    Scene scene;
    const int count = static_cast<int>(state.range(0));
    int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CNavComplexList* list = scene.Load();
        AddResults(*list, count);
        list->OpenList();
        scene.Drain();
        state.ResumeTiming();
        while (list->GetList()->GetFirstVisibleIndex() < count) {
            const int32_t before = list->GetList()->GetFirstVisibleIndex();
            list->GetList()->ScrollDown(1);
            list->UpdateHeader();
            if (list->GetList()->GetFirstVisibleIndex() == before) break;
            ++steps;
        }
        state.PauseTiming();
        delete list;
        scene.Drain();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(steps);
}
BENCHMARK(BM_ScrollDownSweep)->Arg(30)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
