// Phrase composition as a position update runs it: one Compose on a two-record store (the
// current advice and the next) with a phrase set of realistic size, the vehicle moving 10 m
// per update through all stages of one advice; and one Substitute of the longest template
// of the test data. No peer: the figures watch the per-update cost.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/guidance/advice/AdviceStore.h"
#include "engine/guidance/compose/PhraseComposer.h"
#include "engine/guidance/dataset/ZiduvavTables.h"

namespace {

constexpr int32_t kStretch = 2000;
constexpr int32_t kStep = 10;
// The longest template of the composer tests, with every kind of markup.
const wchar_t* const kLongTemplate =
    L"[In]{in <distance2>}[TurnLeft]<SI> $<distance1>*1.0936$ (12) (word) <DI><RN> "
    L"<follow_distance><next_direction>{1500}[Then]<Advice2b for next action>";

std::shared_ptr<const ZiduvavTables> Tables() {
    auto phrases = std::make_shared<GuidanceTextMap>();
    for (int i = 0; i < 600; ++i) (*phrases)[L"Soa" + std::to_wstring(i)] = L"[Phrase " + std::to_wstring(i) + L"]";
    for (int m = 10; m < 1000; m += 10) (*phrases)[std::to_wstring(m) + L"m"] = L"[" + std::to_wstring(m) + L"] [metres]";
    for (int km = 1; km < 100; ++km) (*phrases)[std::to_wstring(km) + L"km"] = L"[" + std::to_wstring(km) + L"] [km]";
    (*phrases)[L"Turn.A1"] = L"[After]{in <distance1>}[TurnLeft]<SI>";
    (*phrases)[L"Turn.A2a"] = L"[In]{in <distance2>}[TurnLeft]<SI>";
    (*phrases)[L"Turn.A2b"] = L"[Then][TurnLeft]";
    (*phrases)[L"Turn.A3"] = L"[Now][TurnLeft]<DI><RN>";
    (*phrases)[L"Next.A2b"] = L"[TurnRight]";
    (*phrases)[L"ShortCA"] = L"[AndThen]";
    (*phrases)[L"NormalCA"] = L"[AfterThat]";
    (*phrases)[L"DI_onto"] = L"[Onto]";
    (*phrases)[L"SOA.IdleTime.NoRN"] = L"[Follow]{in <distance_of_next_action>}";
    auto sod = std::make_shared<GuidanceTextMap>();
    *sod = {{L"SOD.T.A.d1", L"800"}, {L"SOD.T.A.d2", L"300"}, {L"SOD.T.A.d3", L"50"},
            {L"A2B.ShortDBA", L"300"}, {L"A2B.NormalDBA", L"800"}};
    ZiduvavTables tables;
    tables.phraseTexts = phrases;
    tables.sodTexts = sod;
    return std::make_shared<const ZiduvavTables>(tables);
}

void BM_ComposePerPositionUpdate(benchmark::State& state) {
    PhraseComposer composer;
    composer.SetDataSet(Tables(), nullptr);
    AdviceRecord current;
    current.phraseKey = L"Turn";
    current.text.decision = L"T";
    current.text.SetStreetType(L"A");
    current.text.stretchDistance = kStretch;
    current.text.roadNumber = L"A7";
    AdviceRecord next;
    next.phraseKey = L"Next";
    next.text.SetStreetType(L"B");
    next.manoeuvre.legDistance = 250;
    uint32_t advice = 0;
    int32_t dist = kStretch;
    for (auto _ : state) {
        if (dist < 0) {
            dist = kStretch;
            ++advice;
        }
        current.text.itemIndex = advice;
        current.manoeuvre.legDistance = dist;
        AdviceStore store;
        store.Append(current);
        store.Append(next);
        composer.Compose(store, false);
        benchmark::DoNotOptimize(store);
        dist -= kStep;
    }
}
BENCHMARK(BM_ComposePerPositionUpdate);

void BM_SubstituteLongestTemplate(benchmark::State& state) {
    PhraseTemplates templates;
    templates.SetTables(Tables());
    AdviceRecord advice;
    advice.phraseKey = L"Turn";
    advice.text.stretchDistance = 12000;
    advice.text.roadNumber = L"A7";
    advice.text.nextDirection = L"Soa12";
    GuidanceTextMap values;
    templates.BuildAdviceValues(values, advice, nullptr, 800, 300, 50);
    for (auto _ : state) {
        std::wstring text = kLongTemplate;
        templates.Substitute(values, text);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_SubstituteLongestTemplate);

}  // namespace
