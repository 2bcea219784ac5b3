// Event dispatch over a dialog of 200 objects (a 20 x 10 grid of 40 x 48 pixels on an
// 800 x 480 root): a hover move that changes the highlight, and a click (press and release)
// that offers the button reactions up the chain and moves the focus. No graphics wrapper
// is set, so invalidation costs nothing here: the figures are the handler's own work.
#include <benchmark/benchmark.h>

#include <memory>

#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIObject.h"

namespace {

constexpr int kColumns = 20;
constexpr int kRows = 10;
constexpr int kWidth = 40;
constexpr int kHeight = 48;

constexpr int32_t Px(int32_t pixels) { return pixels << 16; }

struct Dialog {
    Dialog() {
        handler = CGUIEventHandler::CreateInstance();
        root = std::make_unique<CGUI>(0, 0, Px(800), Px(480), 1);
        auto* dialog = new CGUICompositeObject(0, 0, Px(800), Px(480), root.get(), 2);
        dialog->SetDisabled(false);
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                new CGUIObject(Px(column * kWidth), Px(row * kHeight), Px(kWidth), Px(kHeight), dialog,
                               10 + row * kColumns + column);
            }
        }
        handler->HandleEvent(nullptr);  // the first focus
    }
    ~Dialog() {
        root.reset();
        CGUIEventHandler::DeleteInstance();
    }
    CGUIEventHandler* handler;
    std::unique_ptr<CGUI> root;
};

void BM_HoverMove(benchmark::State& state) {
    Dialog dialog;
    // Two points in different objects, the later one in the last drawn corner.
    CGUIEvent first(CGUIEvent::kPointerMoved, 5, 5);
    CGUIEvent second(CGUIEvent::kPointerMoved, 795, 475);
    for (auto _ : state) {
        dialog.handler->HandleEvent(&first);
        dialog.handler->HandleEvent(&second);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_HoverMove);

void BM_Click(benchmark::State& state) {
    Dialog dialog;
    CGUIEvent pressA(CGUIEvent::kPointerPressed, 5, 5);
    CGUIEvent releaseA(CGUIEvent::kPointerReleased, 5, 5);
    CGUIEvent pressB(CGUIEvent::kPointerPressed, 795, 475);
    CGUIEvent releaseB(CGUIEvent::kPointerReleased, 795, 475);
    for (auto _ : state) {
        dialog.handler->HandleEvent(&pressA);
        dialog.handler->HandleEvent(&releaseA);
        dialog.handler->HandleEvent(&pressB);
        dialog.handler->HandleEvent(&releaseB);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_Click);

}  // namespace
