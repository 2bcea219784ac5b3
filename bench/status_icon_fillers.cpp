// The status icons' fillers at a controller event that changed nothing: a dialog icon makes
// one GetData and one comparison and draws nothing. Beside them the map icon, which sets
// its image on every run, and the floor: the formatter's GetData alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "app/dialogs/fillers/StatusIconFillers.h"
#include "app/dialogs/settings/CDeviceCompassFormatter.h"
#include "app/formatters/status/StatusBarFormatters.h"
#include "bench/RatioReporter.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIImage.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"

namespace {

// Times repeated Do calls on status icon fillers whose formatters deliver the same values every
// time. RunFiller builds a Scene with the icons, has it make a filler and run it once, and then
// times only the further runs. BM_GetDataAlone needs no Scene: it calls the battery formatter
// directly and compares the result. main divides the results into three ratios by benchmark name.
constexpr int32_t Px(int32_t pixels) { return pixels << 16; }
// Both IDs must lie in the range of images that Scene creates, 306 to 312. They are constants
// because RunFiller takes the ID as a template argument.
constexpr int32_t kBattery = 308;
constexpr int32_t kCompass = 312;

// The battery at the same level at every event.
class SteadyBatteryFormatter : public CFormatter {
public:
    // Accepts only a BatteryState; a record of another type is left untouched and reported as
    // false. The constant level is what makes every run after the first one an event without a
    // change.
    bool GetData(FormatterRecord& record) override {
        auto* data = dynamic_cast<BatteryState*>(&record);
        if (data == nullptr) return false;
        data->iconState = 2;
        return true;
    }
};

// The compass counterpart: direction and visibility both stay the same, so neither can cause a
// redraw after the first run.
class SteadyCompassFormatter : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override {
        auto* data = dynamic_cast<DeviceCompassData*>(&record);
        if (data == nullptr) return false;
        data->direction = 3;
        data->shown = true;
        return true;
    }
};

// Sets up in the order wrapper, root, panel, icons. One Scene must be gone before the next is
// made, since the wrapper and the command handler are shared instances that its destructor
// deletes.
struct Scene {
    Scene() {
        gfx = testsupport::RecordingGfxWrap::CreateInstance();
        // Everything below depends on the wrapper, so there is nothing to measure without it.
        if (gfx == nullptr) std::abort();
        root = std::make_unique<CGUI>(0, 0, Px(480), Px(272), 1);
        auto* panel = new CNavRepositionCompositeObject(0, 0, Px(200), Px(20), root.get(), 143,
                                                        CNavRepositionCompositeObject::kRight, 0);
        for (int32_t id = 306; id <= 312; ++id) new CGUIImage(0, 0, Px(20), Px(20), panel, id, true);
    }
    ~Scene() {
        // The GUI objects go first, while the command handler and the graphics wrapper still
        // exist; the wrapper goes last.
        root.reset();
        CGUICommandHandler::DeleteInstance();
        CGfxWrap::DeleteInstance();
    }
    // A filler that stays for the updates, after its first run (which draws).
    template <class Filler, class Formatter>
    Filler* Make(int32_t id) {
        auto* filler = new Filler(id, std::make_unique<Formatter>());
        // Set before the first Do, because the same filler is run again and again afterwards.
        filler->SetAutoUpdate(true);
        filler->Do();
        // Drops what the first run recorded, so the timed runs start with an empty recorder.
        gfx->ClearCalls();
        return filler;
    }

    testsupport::RecordingGfxWrap* gfx = nullptr;
    std::unique_ptr<CGUI> root;
};

template <class Filler, class Formatter, int32_t Id>
void RunFiller(benchmark::State& state) {
    Scene scene;
    Filler* filler = scene.Make<Filler, Formatter>(Id);
    for (auto _ : state) filler->Do();
    // Ends the filler's updates while the scene is still alive; scene is destroyed only when this
    // function returns.
    filler->SetAutoUpdate(false);
}

void BM_DialogBatteryFiller(benchmark::State& state) {
    RunFiller<CStatusBatteryFillerCmd, SteadyBatteryFormatter, kBattery>(state);
}
BENCHMARK(BM_DialogBatteryFiller);

void BM_DialogCompassFiller(benchmark::State& state) {
    RunFiller<CStatusDirectionFillerCmd, SteadyCompassFormatter, kCompass>(state);
}
BENCHMARK(BM_DialogCompassFiller);

void BM_MapBatteryFiller(benchmark::State& state) {
    // Same formatter and same icon as the dialog battery run, so the difference between the two
    // comes from the filler class.
    RunFiller<CStatusBatteryFillerMapCmd, SteadyBatteryFormatter, kBattery>(state);
}
BENCHMARK(BM_MapBatteryFiller);

void BM_GetDataAlone(benchmark::State& state) {
    SteadyBatteryFormatter formatter;
    // Equal to the level that SteadyBatteryFormatter delivers, so the comparison below takes the
    // unchanged case. Change both together.
    int32_t last = 2;
    for (auto _ : state) {
        // A fresh record for each iteration, so its construction is part of the floor.
        BatteryState record;
        benchmark::DoNotOptimize(formatter.GetData(record));
        benchmark::DoNotOptimize(record.iconState == last);
    }
}
BENCHMARK(BM_GetDataAlone);

}  // namespace

int main(int argc, char** argv) {
    // The battery floor also serves the compass row, so that ratio includes the difference between
    // the two record types.
    return bench::RunWithRatios(
        argc, argv,
        {{"dialog battery filler / map battery filler", "BM_DialogBatteryFiller", "BM_MapBatteryFiller"},
         {"dialog battery filler / GetData alone", "BM_DialogBatteryFiller", "BM_GetDataAlone"},
         {"dialog compass filler / GetData alone", "BM_DialogCompassFiller", "BM_GetDataAlone"}});
}
