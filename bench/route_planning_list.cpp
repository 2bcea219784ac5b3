// The route-planning list filler, which runs at every position update (about once a second)
// and every change of the route plan while dialog 6 is open: one run over a plan of 2, 20
// and 100 stops. The refill is the steady case (the list holds its buttons, every text,
// picture, ID and command is written again); the first fill stamps every button from the
// template as well. Besides the time, each reports the allocations of one run (counted by
// this program's operator new), the commands one run creates and the area it marks for
// redrawing, in pixels.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/buttons/CNavGenericButtonExt.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/dialogs/fillers/CRoutePlanningListFillerCmd.h"
#include "app/formatters/route/CRoutePlanningListFormatter.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/controller/CNavAppController.h"
#include "bench/CountingNew.h"
#include "bench/RatioReporter.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIRect.h"
#include "tests/app/shell/controller/FakeCoreAccess.h"
#include "tests/support/NullRouteManager.h"
#include "tests/support/NullTarget.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"

namespace {

// Builds a dialog with a list and template buttons around a fake route plan, then runs the real
// list filler on it and measures each run. A Scene wires up the global pieces the filler depends
// on (graphics, command handler, controller, command factories) and takes them down again, so only
// one may exist at a time. RunFills makes a Scene per call, fills the list once untimed, then
// times further fills of either the full or an emptied list. Coordinates are 16.16 fixed point: 30
// pixels are 30 << 16 = 1966080.
constexpr int32_t Px(int32_t pixels) { return pixels << 16; }
constexpr int32_t kRowHeight = 30;

// Does nothing when run, so the commands cost the measurement little more than their creation.
class NoCommand final : public CGUICommand {
public:
    void Do() override {}
};

// A stop of two display lines.
class StopTarget final : public testsupport::NullTarget {
public:
    explicit StopTarget(int index) : name_(L"Stop " + std::to_wstring(index)) {}
    const wchar_t* GetName() const override { return name_.c_str(); }
    // Type 10 is the one ancestor a stop admits to, and its name supplies the second display line;
    // other types get false and null.
    bool HasAncestor(int type) override { return type == 10; }
    const wchar_t* GetAncestorName(int type) override { return type == 10 ? L"Main Street 12" : nullptr; }

private:
    std::wstring name_;
};

class Plan final : public testsupport::NullRouteManager {
public:
    explicit Plan(int stops) {
        for (int i = 0; i < stops; ++i) targets_.push_back(quor::MakeIntfPtr<ITarget>(quor::RefCntPtr<StopTarget>(new StopTarget(i))));
    }
    int GetCount() override { return static_cast<int>(targets_.size()); }
    // An index past the end gives null. A negative one, converted to unsigned, becomes very large
    // and ends there too.
    ITargetPtr GetAt(unsigned index) override { return index < targets_.size() ? targets_[index] : nullptr; }

private:
    std::vector<ITargetPtr> targets_;
};

// Runs on across all benchmarks without a reset, so readers take the difference around a fill.
int64_t g_commandsMade = 0;

struct Scene {
    explicit Scene(int stops) {
        gfx = testsupport::RecordingGfxWrap::CreateInstance();
        if (gfx == nullptr) std::abort();
        CGUICommandHandler::CreateInstance();
        root = std::make_unique<CGUI>(0, 0, Px(480), Px(272), 1);
        CGUIProperties::GetInstance()->SetGlobalIntegerProperty(-20, 12);
        CGUIProperties::GetInstance()->SetGlobalFloatProperty(-19, 1.0f);
        // The fake factory goes in before the controller is reset and fetched again, so that the
        // new controller, which receives the plan, starts from the fake core access.
        CNavAppController::SetCoreAccessFactory([] { return std::make_unique<FakeCoreAccess>(); });
        CNavAppController::ResetForTesting();
        CNavAppController::GetInstance()->SetRouteManager(quor::MakeIntfPtr<IRouteManager>(quor::RefCntPtr<Plan>(new Plan(stops))));
        // Both command factories below share this maker, so the count covers dialog switches of
        // either kind.
        const auto made = [] {
            ++g_commandsMade;
            return new NoCommand();
        };
        upper::zorvatSwitchDialogCommand.Fill([made](int32_t, int32_t, int32_t, CGUICommand*, bool) { return made(); });
        ControlCommandMaker::zorvatSwitchToRoutePlanningDialogCommand.Fill([made](int32_t, int32_t, int32_t) { return made(); });
        auto* dialog = new CGUICompositeObject(0, 0, Px(480), Px(272), root.get(), 53);
        // ID 67 is also what the filler is constructed with; the two must agree. The list is 4 *
        // 30 = 120 pixels high, so 20 or 100 rows of that height reach far beyond its visible
        // part.
        list = new CNavScrollableList(0, 0, Px(300), Px(4 * kRowHeight), 0, dialog, 67, false, 0, true, false, false);
        // The three template buttons (one line, two lines, start) stand at x = 320, clear of the
        // list, which ends at 300. Nothing here deletes the controls singly: they hang below the
        // dialog, and the dialog below root.
        new CNavGenericButton(Px(320), 0, 0, 0, Px(100), Px(kRowHeight), CGUIString("0"), CGUIString("one line"), dialog,
                              56, nullptr, false);
        auto* stamp = new CNavGenericButtonExt(Px(320), Px(40), 0, 0, 0, 0, Px(100), Px(kRowHeight), CGUIString("0"),
                                               CGUIString("first"), dialog, 57, nullptr, false);
        stamp->SetThirdLabelText(CGUIString("second"));
        new CNavGenericButton(Px(320), Px(80), 0, 0, Px(100), Px(kRowHeight), CGUIString("Start"), CGUIString(""), dialog,
                              1059, nullptr, false);
        // Staying for the updates, as its update command leaves it; the command handler owns it.
        filler = new CRoutePlanningListFillerCmd(67, std::make_unique<CRoutePlanningListFormatter>());
        filler->SetAutoUpdate(true);
    }
    ~Scene() {
        // Must come while the filler still exists, as the command handler that owns it is deleted
        // two steps on. The factories are static and outlive the scene, so they are cleared by
        // hand, and the graphics wrapper, created first, goes last.
        filler->SetAutoUpdate(false);
        root.reset();
        CGUICommandHandler::DeleteInstance();
        upper::zorvatSwitchDialogCommand.Clear();
        ControlCommandMaker::zorvatSwitchToRoutePlanningDialogCommand.Clear();
        CNavAppController::ResetForTesting();
        CNavAppController::SetCoreAccessFactory(nullptr);
        CGfxWrap::DeleteInstance();
    }
    // Removes from the end, so the remaining entries keep their numbers.
    void Empty() {
        while (list->GetNumberOfEntries() > 0) list->RemoveEntry(list->GetNumberOfEntries() - 1);
    }

    testsupport::RecordingGfxWrap* gfx = nullptr;
    std::unique_ptr<CGUI> root;
    CNavScrollableList* list = nullptr;
    CRoutePlanningListFillerCmd* filler = nullptr;
};

// Runs one fill per iteration and reports the counters of the last.
void RunFills(benchmark::State& state, bool refill) {
    Scene scene(static_cast<int>(state.range(0)));
    // Gives the refill case its full list before the first timed pass. In the other case it takes
    // one-time set-up costs out of the timing, and the loop empties the list again.
    scene.filler->Do();
    int64_t allocations = 0;
    int64_t commands = 0;
    for (auto _ : state) {
        if (!refill) {
            state.PauseTiming();
            scene.Empty();
            state.ResumeTiming();
        }
        // Starts each run with an empty rectangle, so that the area reported belongs to the last
        // fill alone.
        scene.gfx->SetInvalidatedRect(CGUIRect());
        // Read after the list was emptied, so that work is left out of the counts just as it is
        // left out of the time.
        const int64_t allocationsBefore = benchheap::allocations.load(std::memory_order_relaxed);
        const int64_t commandsBefore = g_commandsMade;
        scene.filler->Do();
        allocations = benchheap::allocations.load(std::memory_order_relaxed) - allocationsBefore;
        commands = g_commandsMade - commandsBefore;
        // Keeps recorded calls from piling up over the iterations. The redraw rectangle has to
        // survive this, as it is read after the loop.
        scene.gfx->ClearCalls();
    }
    const CGUIRect area = scene.gfx->GetInvalidatedRect();
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["commands"] = static_cast<double>(commands);
    // Shifts each side back to whole pixels before multiplying: a marked area of 300 by 120 pixels
    // gives 36000. If nothing was marked the rectangle is invalid and counts as 0.
    state.counters["redraw_px"] =
        area.IsValid() ? static_cast<double>((area.GetWidth() >> 16)) * static_cast<double>(area.GetHeight() >> 16) : 0.0;
    state.counters["buttons"] = scene.list->GetNumberOfEntries();
}

void BM_Refill(benchmark::State& state) { RunFills(state, true); }
BENCHMARK(BM_Refill)->Arg(2)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_FirstFill(benchmark::State& state) { RunFills(state, false); }
BENCHMARK(BM_FirstFill)->Arg(2)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The names must match the registered ones, where Arg(20) becomes the suffix /20. The plan of
    // 2 stops is measured but has no ratio.
    return bench::RunWithRatios(argc, argv,
                                {{"refill / first fill, 20 stops", "BM_Refill/20", "BM_FirstFill/20"},
                                 {"refill / first fill, 100 stops", "BM_Refill/100", "BM_FirstFill/100"}});
}
