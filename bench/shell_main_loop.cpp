// One pass of the program's main loop over a dialog of 150 objects (75 images, 75
// labels), with one object's area invalidated as a ticking clock would do, beside the
// plain form that redraws and refreshes the whole frame every pass. Both at 480 x 272 and
// 800 x 480, through the recording graphics wrapper.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/shell/CMyDeviceGUI.h"
#include "bench/RatioReporter.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIRect.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGUIText.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"

namespace {

// Builds a Scene with a grid of images and labels under one dialog, then times two ways of
// bringing it to the screen. BM_ShellPass marks one cell as invalid and lets RunPass do the rest,
// while BM_PlainFullRedraw marks the whole screen and draws, refreshes and resets by hand. Both
// leave the scene's construction outside the timed loop and empty the recorder after each pass.
// main pairs the two by benchmark name, once for each screen size.
constexpr int kObjects = 150;
// Keep kObjects a multiple of this. The row count is the integer quotient, 150 / 15 = 10, so a
// remainder would land in a row below the dialog.
constexpr int kColumns = 15;
constexpr int32_t kImageId = 1;

// Pixels to 16.16 fixed point: 480 becomes 480 * 65536 = 31457280. Values above 32767 do not fit.
constexpr int32_t Px(int32_t pixels) { return pixels << 16; }

class Label : public CGUIObject {
public:
    Label(int32_t x, int32_t y, int32_t w, int32_t h, CGUICompositeObject* parent, int32_t id)
        : CGUIObject(Px(x), Px(y), Px(w), Px(h), parent, id), text_(this, CGUIString("12:34"), 0, 0, true) {}
    bool DoDraw() override {
        text_.Draw();
        return true;
    }

private:
    CGUIText text_;
};

// The constructor creates the graphics wrapper first and the application second; the destructor
// goes the other way.
struct Scene {
    Scene(int32_t width, int32_t height) : width_(width), height_(height) {
        gfx = testsupport::RecordingGfxWrap::CreateInstance(width, height);
        app = std::make_unique<CMyDeviceGUI>(nullptr, nullptr, L"", 5, 0, 0, Px(width), Px(height), 1);
        CGUIProperties& properties = *CGUIProperties::GetInstance();
        properties.SetGlobalIntegerProperty(-21, 0);
        properties.SetGlobalIntegerProperty(-20, 12);
        properties.SetGlobalIntegerProperty(-29, 0xFFFFFF);
        properties.SetGlobalFloatProperty(-19, 1.0f);
        // kImageId ties three calls together: the size given to the recorder, the file registered
        // with the resource manager and the images created below.
        gfx->SetImageSize(kImageId, 24, 24);
        CGUIResourceManager::GetInstance()->SetImageFile(CGUIString("icon.png"), kImageId, false);
        auto* dialog = new CGUICompositeObject(0, 0, Px(width), Px(height), nullptr, 2);
        dialog->SetParent(app.get());
        const int rows = kObjects / kColumns;
        // Integer division: 480x272 gives cells of 32 x 27 and leaves the bottom 2 pixel rows
        // without objects.
        const int cellW = width / kColumns;
        const int cellH = height / rows;
        for (int i = 0; i < kObjects; ++i) {
            // Object 37 at 480x272 is in column 7, row 2, so x = 224 and y = 54.
            const int x = (i % kColumns) * cellW;
            const int y = (i / kColumns) * cellH;
            // Even indexes become images and odd ones labels. With an odd column count the kinds
            // also alternate down each column.
            if (i % 2 == 0) {
                new CGUIImage(Px(x), Px(y), Px(cellW), Px(cellH), kImageId, dialog, 10 + i, false);
            } else {
                new Label(x, y, cellW, cellH, dialog, 10 + i);
            }
        }
        // The area of object 0, an image, which InvalidateOneObject marks before each pass.
        cell_ = CGUIRect(0, 0, Px(cellW), Px(cellH));
    }
    ~Scene() {
        app.reset();
        CGfxWrap::DeleteInstance();
    }
    void InvalidateOneObject() { gfx->SetInvalidatedRect(cell_); }
    void PlainFullRedraw() {
        gfx->SetInvalidatedRect(0, 0, Px(width_), Px(height_));
        // The largest 16.16 values serve as a rectangle that cuts nothing off at either screen
        // size.
        app->HandleDraw(CGUIRect(0, 0, 0x7FFFFFFF, 0x7FFFFFFF));
        gfx->Refresh();
        gfx->ResetInvalidatedRect();
    }

    testsupport::RecordingGfxWrap* gfx = nullptr;
    std::unique_ptr<CMyDeviceGUI> app;

private:
    int32_t width_, height_;
    CGUIRect cell_;
};

void BM_ShellPass(benchmark::State& state) {
    Scene scene(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    for (auto _ : state) {
        scene.InvalidateOneObject();
        scene.app->RunPass();
        // Without this the recorded calls would pile up over the iterations. Both benchmarks pay
        // for it inside the timed loop.
        scene.gfx->ClearCalls();
    }
}
BENCHMARK(BM_ShellPass)->Args({480, 272})->Args({800, 480});

void BM_PlainFullRedraw(benchmark::State& state) {
    Scene scene(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    for (auto _ : state) {
        scene.PlainFullRedraw();
        scene.gfx->ClearCalls();
    }
}
BENCHMARK(BM_PlainFullRedraw)->Args({480, 272})->Args({800, 480});

}  // namespace

int main(int argc, char** argv) {
    // Each name is the function name followed by its Args, so a change to a function name or a
    // size has to be repeated here.
    return bench::RunWithRatios(
        argc, argv,
        {{"main-loop pass, 150 objects, 480x272", "BM_ShellPass/480/272", "BM_PlainFullRedraw/480/272"},
         {"main-loop pass, 150 objects, 800x480", "BM_ShellPass/800/480", "BM_PlainFullRedraw/800/480"}});
}
