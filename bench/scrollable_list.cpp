// The scrollable list on 5,000 rows of 40 pixels with a gap of 4 and a window of 100: 100
// pages of 4 rows down and back up (every step moves and re-shows every row), the shown-row
// test a row makes before it posts its command, and a selection of the last row among
// single-select rows, whose rows carry no text. The screen is headless; invalidation is a
// rectangle union. No peer: the figures stand alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/lists/CNavSelectionControl.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIObject.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGfxWrapeGMLwin.h"
#include "platform/display/WindowSurface.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/HostOptions.h"

namespace {

constexpr int kRows = 5000;
constexpr uint32_t kPerPage = 4;
constexpr int kPages = 100;

// Coordinates and sizes are 16.16 fixed point: Px(40) is 40 * 65536 = 2,621,440. The display calls
// (surface, screen, font) take plain pixels instead, so the two must not be mixed.
constexpr int32_t Px(int32_t pixels) { return pixels << 16; }

// Row must be default-constructible and offer Create, since the constructor builds its rows in
// those two steps. The scene also sets up process-wide singletons, so two scenes must not live at
// the same time.
template <class Row>
struct ListScene {
    explicit ListScene(bool selection) {
        platform::host::HostOptions options;
        options.fontEngine = platform::host::FontEngineKind::Fixed;
        platform::gdi::SetFontEngine(platform::host::MakeFontEngine(options));
        CGUIProperties& properties = *CGUIProperties::CreateInstance();
        properties.SetGlobalIntegerProperty(-21, 0);
        properties.SetGlobalIntegerProperty(-20, 12);
        properties.SetGlobalIntegerProperty(-29, 0);
        properties.SetGlobalFloatProperty(-19, 1.0f);
        surface = platform::display::WindowSurface::Create(480, 272, 16);
        platform::display::WindowSurface::Bind(nullptr, surface);
        (void)CGfxWrapeGMLwin::CreateInstance(nullptr);
        // The instance is fetched through the base class and cast down unchecked. That holds
        // because the line above has just created it as a CGfxWrapeGMLwin.
        gfx = static_cast<CGfxWrapeGMLwin*>(CGfxWrap::GetInstance());
        (void)gfx->Init();
        (void)gfx->CreateScreen(480, 272);
        gfx->RegisterFont(0, "Sans", 12, 0);
        handler = CGUIEventHandler::CreateInstance();
        root = std::make_unique<CGUI>(0, 0, Px(480), Px(272), 1);
        list = new CNavScrollableList(Px(10), Px(20), Px(300), Px(100), Px(4), root.get(), 60, false, 100, false,
                                      selection, false);
        for (int i = 0; i < kRows; ++i) {
            // Position -1 appends, so row i ends up at index i and GetEntry(kRows - 1) returns the
            // last one created.
            auto* row = new Row();
            row->Create(0, 0, Px(280), Px(40), nullptr);
            list->AddEntry(row, -1, 0);
        }
    }
    // Teardown starts with the root, so the object tree goes while the event handler, the graphics
    // object and the properties still exist. The surface is unbound after the graphics object is
    // gone, and the font engine is cleared last.
    ~ListScene() {
        root.reset();
        CGUIEventHandler::DeleteInstance();
        (void)gfx->DeInit();
        CGfxWrap::DeleteInstance();
        platform::display::WindowSurface::Bind(nullptr, nullptr);
        CGUIProperties::DeleteInstance();
        platform::gdi::SetFontEngine(nullptr);
    }
    std::shared_ptr<platform::display::WindowSurface> surface;
    CGfxWrapeGMLwin* gfx = nullptr;
    CGUIEventHandler* handler;
    std::unique_ptr<CGUI> root;
    // A plain pointer that this struct never deletes; the list was created with the root as its
    // parent, so it must not be used after root.reset().
    CNavScrollableList* list;
};

void BM_ScrollPagesDownAndUp(benchmark::State& state) {
    ListScene<CGUIObject> scene(false);
    for (auto _ : state) {
        // 100 calls of 4 rows move 400 rows down, well short of the 5,000, and the next loop moves
        // the same 400 back up. Each iteration therefore starts from the same position.
        for (int page = 0; page < kPages; ++page) scene.list->ScrollDown(kPerPage);
        for (int page = 0; page < kPages; ++page) scene.list->ScrollUp(kPerPage);
        benchmark::DoNotOptimize(scene.list->GetFirstVisibleIndex());
    }
    // An item is one scroll call, not one row: 200 per iteration.
    state.SetItemsProcessed(state.iterations() * kPages * 2);
}
BENCHMARK(BM_ScrollPagesDownAndUp)->Unit(benchmark::kMillisecond);

void BM_IsInVisibleRowsLastRow(benchmark::State& state) {
    ListScene<CGUIObject> scene(false);
    // The row is looked up before the loop, so GetEntry is not part of the measured time.
    CGUIObject* last = scene.list->GetEntry(kRows - 1);
    for (auto _ : state) benchmark::DoNotOptimize(scene.list->IsInVisibleRows(last));
}
BENCHMARK(BM_IsInVisibleRowsLastRow)->Unit(benchmark::kMicrosecond);

void BM_SelectEntryLastRow(benchmark::State& state) {
    ListScene<CNavSelectionControl> scene(true);
    CGUIObject* last = scene.list->GetEntry(kRows - 1);
    for (auto _ : state) scene.list->SelectEntry(last);
}
BENCHMARK(BM_SelectEntryLastRow)->Unit(benchmark::kMicrosecond);

}  // namespace
