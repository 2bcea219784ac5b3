// Keystroke to filled dialog: what runs on every key typed into the destination entry
// dialog (47, five complex lists and the start button 504): the list's search command,
// which queues the search that refills the list, then the search dialog filler over the
// whole dialog (grayed states, input lengths, two lists refilled with their one entry, the
// button's colours, the focus). Beside the pair each half alone, to see where the time
// goes. The goal is the pair well within a 10 ms main-loop pass.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "app/controls/lists/CNavComplexList.h"
#include "app/dialogs/DialogRegistration.h"
#include "app/dialogs/fillers/CSearchDialogFillerCmd.h"
#include "app/dialogs/navigation/NavListSearchCommands.h"
#include "app/formatters/input/SearchDialogData.h"
#include "bench/ComplexListScene.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"
#include "tests/support/ScriptedFormatter.h"

namespace {

using complexlistbench::Px;
using complexlistbench::Scene;

constexpr SearchDialogFillerIds kIds = {120, 126, 52, 131, 49, 50, 51, 504, 22, 41, 313, 118, 510, 119, 0};

// The dialog after a town was taken: town and country shown as single entries, the street
// list typed into, house number and crossing grayed.
SearchDialogData StreetStep() {
    SearchDialogData data;
    for (SearchDialogLine& line : data.lines) line.inputActive = true;
    data.lines[0].inputActive = false;
    data.lines[0].text = CGUIString("Berlin");
    data.lines[0].greyed = false;
    data.lines[1].greyed = false;
    data.lines[4].inputActive = false;
    data.lines[4].text = CGUIString("Germany");
    data.lines[4].greyed = false;
    data.focus = SearchDialogData::kFocusLine1;
    data.buttonState = SearchDialogData::kOkHighlighted;
    return data;
}

struct Dialog {
    explicit Dialog(Scene& scene) : scene(scene) {
        RegisterDialogs();
        dialog = new CGUICompositeObject(0, 0, Px(480), Px(272), scene.root.get(), 47);
        dialog->SetDisabled(false);
        for (size_t i = 0; i < lists.size(); ++i) {
            lists[i] = scene.Load();
            scene.root->RemoveObject(lists[i]);
            lists[i]->SetID(kListIds[i]);
            dialog->AddObject(lists[i]);
        }
        new CGUIButton(Px(300), Px(200), Px(80), Px(30), CGUIString("Go"), dialog, 504, nullptr);
        auto formatter = std::make_unique<testsupport::ScriptedFormatter<SearchDialogData>>();
        formatter->SetSticky(StreetStep());
        filler = new CSearchDialogFillerCmd(47, std::move(formatter), kIds);
        search = new CNavListSearchCommand4(15);
        search->SetListObjectID(49);
        search->SetSearchText(CGUIString("Haupt"));
    }
    ~Dialog() {
        scene.Drain();
        delete dialog;
        scene.Drain();
        UnregisterDialogs();
    }

    static constexpr std::array<int32_t, 5> kListIds = {52, 131, 49, 50, 51};
    Scene& scene;
    CGUICompositeObject* dialog = nullptr;
    std::array<CNavComplexList*, 5> lists{};
    CSearchDialogFillerCmd* filler = nullptr;
    CNavListSearchCommand4* search = nullptr;
};

void BM_KeystrokeToFilledDialog(benchmark::State& state) {
    Scene scene;
    Dialog dialog(scene);
    for (auto _ : state) {
        dialog.search->Do();
        dialog.filler->Do();
        state.PauseTiming();
        scene.Drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_KeystrokeToFilledDialog)->Unit(benchmark::kMicrosecond);

void BM_SearchCommandAlone(benchmark::State& state) {
    Scene scene;
    Dialog dialog(scene);
    for (auto _ : state) {
        dialog.search->Do();
        state.PauseTiming();
        scene.Drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SearchCommandAlone)->Unit(benchmark::kMicrosecond);

void BM_FillerAlone(benchmark::State& state) {
    Scene scene;
    Dialog dialog(scene);
    for (auto _ : state) {
        dialog.filler->Do();
        state.PauseTiming();
        scene.Drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillerAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
