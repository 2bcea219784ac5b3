// The control-free map area on a map screen of 200 objects with ten visible controls over
// the map area: time per run and the number of area checks one run makes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/controls/containers/CNavRollMenu.h"
#include "app/controls/map/CNavMap.h"
#include "app/dialogs/commands/CNavCalcCtrlFreeCommand.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIEventHandler.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"

namespace {

// Screen coordinates are 16.16 fixed point, so Px(480) gives 480 * 65536 = 31457280. Whole pixels
// must stay below 32768 to fit int32_t.
constexpr int32_t Px(int32_t value) { return value << 16; }

// Six objects built by name plus the 194 from the loop make the 200 under root. The raw pointers
// here are never deleted by this struct, which releases only root and the singletons.
struct MapScreen {
    MapScreen() {
        gfx = testsupport::RecordingGfxWrap::CreateInstance();
        if (gfx == nullptr) std::abort();
        root = std::make_unique<CGUI>(0, 0, Px(480), Px(272), 1);
        (void)CGUIEventHandler::CreateInstance();
        map = new CNavMap(0, 0, Px(480), Px(272), root.get(), 159, nullptr);
        map->SetMapMode(0);
        auto* area = new CGUICompositeObject(0, 0, Px(480), Px(272), root.get(), 163);
        area->SetClickThrough(true);
        for (int32_t id : {183, 207}) new CGUICompositeObject(0, 0, Px(480), Px(272), root.get(), id);
        new CNavRollMenu(Px(380), 0, Px(100), Px(100), root.get(), 162, CNavRollMenu::kFromAbove, 0, 0, 0);
        new CGUIObject(0, 0, Px(40), Px(40), root.get(), 156);
        // Ten visible controls along the edges of the map area, the rest hidden.
        for (int32_t i = 0; i < 194; ++i) {
            // Indices 0 to 4 form the top row and 5 to 9 the bottom one. Index 7, for example,
            // lands at x = 2 * 96 = 192 and y = 232, and its 40-pixel height ends exactly at the
            // map's lower edge, 272. The 184 hidden controls all sit at the origin.
            const bool visible = i < 10;
            const int32_t x = visible ? (i % 5) * 96 : 0;
            const int32_t y = visible ? (i < 5 ? 0 : 232) : 0;
            auto* control = new CGUIObject(Px(x), Px(y), Px(60), Px(40), area, 1000 + i);
            control->UpdateAbsolutePosition();
            control->SetInvisible(!visible);
        }
    }
    ~MapScreen() {
        // The object tree goes first, while the event handler, command handler and graphics
        // wrapper still exist; the wrapper, created before everything else, goes last.
        root.reset();
        CGUIEventHandler::DeleteInstance();
        CGUICommandHandler::DeleteInstance();
        CGfxWrap::DeleteInstance();
    }

    testsupport::RecordingGfxWrap* gfx = nullptr;
    std::unique_ptr<CGUI> root;
    CNavMap* map = nullptr;
};

void BM_CalcCtrlFree(benchmark::State& state) {
    MapScreen screen;
    int64_t checks = 0;
    for (auto _ : state) {
        auto* command = new CNavCalcCtrlFreeCommand();
        // Runs the command directly instead of through the queue, so no handler pass is timed,
        // though creating and removing the command are.
        command->Do();
        // Overwritten on every iteration, so the counter reports the checks of a single run, not a
        // sum.
        checks = command->GetAreaChecks();
        benchmark::DoNotOptimize(command->GetFreeArea());
        CGUICommand* done = command;
        CGUICommandHandler::GetInstance()->RemoveCommand(done);
    }
    state.counters["IsAreaFree calls"] = static_cast<double>(checks);
}
BENCHMARK(BM_CalcCtrlFree)->Unit(benchmark::kMicrosecond);

}  // namespace
