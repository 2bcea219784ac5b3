// One iteration of the GUI main loop (no event, no command, the whole screen invalidated)
// drawing a dialog of 200 objects through the recording graphics wrapper: 100 images and
// 100 single-line labels in a 20 x 10 grid of 40 x 48 pixels on an 800 x 480 root.
#include <benchmark/benchmark.h>

#include <memory>

#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrap.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"

namespace {

// Builds a checkerboard of images and labels once per benchmark call, then times the root's
// RunOnce over it. LoopScene owns the root and sets up the wrapper, properties and image that the
// objects rely on. Each pass marks the whole screen as invalid, runs the loop once and empties the
// wrapper's record of calls.
constexpr int kColumns = 20;
constexpr int kRows = 10;
constexpr int kCellWidth = 40;
constexpr int kCellHeight = 48;
constexpr int32_t kImageId = 1;

// Coordinates are fixed point with 16 fraction bits: 800 pixels become 52,428,800. Whole pixels up
// to 32,767 fit.
constexpr int32_t Px(int32_t pixels) { return pixels << 16; }

class Label : public CGUIObject {
public:
    // The base class is constructed before text_, so the object already has its position and size
    // when the text receives it as owner.
    Label(int32_t x, int32_t y, CGUICompositeObject* parent, int32_t id)
        : CGUIObject(Px(x), Px(y), Px(kCellWidth), Px(kCellHeight), parent, id),
          text_(this, CGUIString("Label"), 0, 0, true) {
        text_.SetAlignment(CGUIText::kCentred, CGUIText::kCentred);
    }
    bool DoDraw() override {
        text_.Draw();
        return true;
    }

private:
    CGUIText text_;
};

struct LoopScene {
    LoopScene() {
        // The wrapper is created first and deleted last, since the objects draw through it.
        gfx = testsupport::RecordingGfxWrap::CreateInstance(800, 480);
        root = std::make_unique<CGUI>(0, 0, Px(800), Px(480), 1);
        CGUIProperties& properties = *CGUIProperties::GetInstance();
        properties.SetGlobalIntegerProperty(-21, 0);
        properties.SetGlobalIntegerProperty(-20, 12);
        properties.SetGlobalIntegerProperty(-29, 0xFFFFFF);
        properties.SetGlobalFloatProperty(-19, 1.0f);
        gfx->SetImageSize(kImageId, 32, 32);
        CGUIResourceManager::GetInstance()->SetImageFile(CGUIString("icon.png"), kImageId, false);
        auto* dialog = new CGUICompositeObject(0, 0, Px(800), Px(480), root.get(), 2);
        dialog->SetDisabled(false);
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const int x = column * kCellWidth;
                const int y = row * kCellHeight;
                // Ids run from 10 to 209, clear of the root's 1 and the dialog's 2.
                const int id = 10 + row * kColumns + column;
                // Cell (0,0) is an image and (0,1) a label; every row has ten of each.
                if ((row + column) % 2 == 0) {
                    new CGUIImage(Px(x), Px(y), Px(kCellWidth), Px(kCellHeight), kImageId, dialog, id, false);
                } else {
                    new Label(x, y, dialog, id);
                }
            }
        }
    }
    ~LoopScene() {
        root.reset();
        CGfxWrap::DeleteInstance();
    }
    testsupport::RecordingGfxWrap* gfx = nullptr;
    std::unique_ptr<CGUI> root;
};

void BM_MainLoopIteration(benchmark::State& state) {
    LoopScene scene;
    for (auto _ : state) {
        // Repeated on every pass so that each one has the full screen to draw, not just the first.
        scene.gfx->SetInvalidatedRect(0, 0, Px(800), Px(480));
        scene.root->RunOnce();
        // Keeps the recorded calls from piling up over the iterations; its cost is part of the
        // timing.
        scene.gfx->ClearCalls();
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_MainLoopIteration);

}  // namespace
