// A text field that picks the first of five fonts, largest first, in which its long label
// fits: CNavTextFieldAutoFontSize::FitFont over the window graphics wrapper, with the host's
// FreeType engine (DejaVu) and with its fixed-cell engine. The peer is the fit a user would
// write: measure the label with the wrapper's text extent once per font, stop at the first
// that fits, and set that font on the label.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/fields/CNavTextFieldAutoFontSize.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrapeGMLwin.h"
#include "platform/display/WindowSurface.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/HostOptions.h"
#include "bench/RatioReporter.h"

namespace {

constexpr int32_t Px(int32_t pixels) { return pixels << 16; }
constexpr int32_t kFieldWidth = 300;
constexpr int32_t kFonts[] = {1, 2, 3, 4, 5};
constexpr int32_t kFontSizes[] = {30, 26, 22, 18, 14};

// The first fits in the fourth font with FreeType and in the fifth with the fixed cells; the
// short one fits in the first (a field already in it measures nothing); the long one in none.
const char* Label(int which) {
    static const char* const kLabels[] = {"Hauptbahnhof Nord, Steig 12", "Hbf Nord",
                                          "Hauptbahnhof Nordausgang, Bussteig 12 (Fernbusse nach Prag)"};
    return kLabels[which];
}

// engine 0: FreeType, 1: fixed cells.
struct FitScene {
    explicit FitScene(int engine) {
        platform::host::HostOptions options;
        options.fontEngine = engine == 0 ? platform::host::FontEngineKind::FreeType : platform::host::FontEngineKind::Fixed;
        platform::gdi::SetFontEngine(platform::host::MakeFontEngine(options));
        CGUIProperties& properties = *CGUIProperties::CreateInstance();
        properties.SetGlobalIntegerProperty(-21, 0);
        properties.SetGlobalIntegerProperty(-20, 12);
        properties.SetGlobalIntegerProperty(-29, 0);
        properties.SetGlobalFloatProperty(-19, 1.0f);
        surface = platform::display::WindowSurface::Create(480, 272, 16);
        platform::display::WindowSurface::Bind(nullptr, surface);
        (void)CGfxWrapeGMLwin::CreateInstance(nullptr);
        gfx = static_cast<CGfxWrapeGMLwin*>(CGfxWrap::GetInstance());
        (void)gfx->Init();
        (void)gfx->CreateScreen(480, 272);
        // Font 0 is every label's font until it is fitted.
        gfx->RegisterFont(0, "Sans", 12, 0);
        for (size_t i = 0; i < std::size(kFonts); ++i) gfx->RegisterFont(kFonts[i], "Sans", kFontSizes[i], 0);
    }
    ~FitScene() {
        (void)gfx->DeInit();
        CGfxWrap::DeleteInstance();
        platform::display::WindowSurface::Bind(nullptr, nullptr);
        CGUIProperties::DeleteInstance();
        platform::gdi::SetFontEngine(nullptr);
    }
    std::unique_ptr<CNavTextFieldAutoFontSize> Field(int label) const {
        auto field = std::make_unique<CNavTextFieldAutoFontSize>(0, 0, Px(kFieldWidth), Px(40),
                                                                 CGUIString(Label(label)), nullptr, 1, 0);
        for (int32_t font : kFonts) field->AddFont(font);
        return field;
    }

    std::shared_ptr<platform::display::WindowSurface> surface;
    CGfxWrapeGMLwin* gfx = nullptr;
};

void BM_FitFont(benchmark::State& state) {
    FitScene scene(static_cast<int>(state.range(0)));
    const auto field = scene.Field(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        field->FitFont();
        benchmark::DoNotOptimize(field->GetLabel()->GetFont());
    }
    state.counters["font"] = field->GetLabel()->GetFont();
}

// The user's loop: one text extent per font with the wrapper, then the font on the label.
void BM_MeasureLoop(benchmark::State& state) {
    FitScene scene(static_cast<int>(state.range(0)));
    const auto field = scene.Field(static_cast<int>(state.range(1)));
    CGUIText& label = *field->GetLabel();
    const CGUIString text = label.GetTextString();
    const int32_t width = label.GetTextWidth();
    for (auto _ : state) {
        int32_t chosen = kFonts[std::size(kFonts) - 1];
        for (int32_t font : kFonts) {
            scene.gfx->SetFont(font);
            scene.gfx->SetFontSize(static_cast<float>(scene.gfx->GetFontSize(font)));
            int32_t w = 0, h = 0;
            scene.gfx->GetTextDimensions(text, w, h);
            if (w <= width) {
                chosen = font;
                break;
            }
        }
        label.SetFont(chosen);
        benchmark::DoNotOptimize(label.GetFont());
    }
    state.counters["font"] = label.GetFont();
}

void Args(benchmark::internal::Benchmark* b) {
    b->ArgNames({"engine", "label"});
    for (int engine : {0, 1}) {
        for (int label : {0, 1, 2}) b->Args({engine, label});
    }
}
BENCHMARK(BM_FitFont)->Apply(Args);
BENCHMARK(BM_MeasureLoop)->Apply(Args);

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::Comparison> comparisons;
    for (int engine : {0, 1}) {
        for (int label : {0, 1, 2}) {
            const std::string args = "engine:" + std::to_string(engine) + "/label:" + std::to_string(label);
            comparisons.push_back({std::string(engine == 0 ? "FreeType" : "fixed cells") + ", label " +
                                       std::to_string(label) + ": FitFont / measure loop",
                                   "BM_FitFont/" + args, "BM_MeasureLoop/" + args});
        }
    }
    try {
        return bench::RunWithRatios(argc, argv, comparisons);
    } catch (const CGUIException& e) {
        std::fprintf(stderr, "%s\n", e.GetReason().GetUtf8());
        return 1;
    }
}
