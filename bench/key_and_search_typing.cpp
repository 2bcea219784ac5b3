// 100 characters typed into the search input field and into a 32-cell key input field: each
// keystroke edits the text and lays the field out again (the search field splits it into its
// three parts, the key field into one cell per character). The peers are what a user would
// write with std::string: the same edit, the same split by UTF-8 characters, one text
// extent per piece through the same graphics wrapper and the same placing arithmetic.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/fields/CNavKeyInputField.h"
#include "app/controls/fields/CNavSearchInputField.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrapeGMLwin.h"
#include "gui/framework/Utf8Chars.h"
#include "gui/framework/controls/CGUICursor.h"
#include "platform/display/WindowSurface.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/HostOptions.h"
#include "bench/RatioReporter.h"

namespace {

constexpr int32_t Px(int32_t pixels) { return pixels << 16; }
constexpr int kTyped = 100;
constexpr int32_t kCells = 32;
constexpr int32_t kSpacing = Px(2);
constexpr int32_t kFieldWidth = 300;
constexpr int32_t kFont = 1;

char Typed(int i) { return static_cast<char>('a' + i % 26); }

// The window graphics wrapper with the fixed-cell font engine under a GUI root.
struct TypingScene {
    TypingScene() {
        platform::host::HostOptions options;
        options.fontEngine = platform::host::FontEngineKind::Fixed;
        platform::gdi::SetFontEngine(platform::host::MakeFontEngine(options));
        surface = platform::display::WindowSurface::Create(480, 272, 16);
        platform::display::WindowSurface::Bind(nullptr, surface);
        (void)CGfxWrapeGMLwin::CreateInstance(nullptr);
        gfx = CGfxWrap::GetInstance();
        (void)gfx->Init();
        (void)gfx->CreateScreen(480, 272);
        root = std::make_unique<CGUI>(0, 0, Px(480), Px(272), 1);
        CGUIProperties& properties = *CGUIProperties::GetInstance();
        properties.SetGlobalIntegerProperty(-21, 0);
        properties.SetGlobalIntegerProperty(-20, 12);
        properties.SetGlobalFloatProperty(-19, 1.0f);
        gfx->RegisterFont(0, "Sans", 12, 0);
        gfx->RegisterFont(kFont, "Sans", 14, 0);
    }
    ~TypingScene() {
        root.reset();
        (void)gfx->DeInit();
        CGfxWrap::DeleteInstance();
        platform::display::WindowSurface::Bind(nullptr, nullptr);
        platform::gdi::SetFontEngine(nullptr);
    }
    int32_t Measure(const std::string& utf8) {
        gfx->SetFont(kFont);
        gfx->SetFontSize(static_cast<float>(gfx->GetFontSize(kFont)));
        int32_t width = 0;
        int32_t height = 0;
        gfx->GetTextDimensions(Utf8String(utf8), width, height);
        return width;
    }

    // The string, or its longest start with "..." that fits the width (a search by halves).
    std::string Shortened(const std::string& utf8, int32_t width) {
        if (Measure(utf8) <= width) return utf8;
        size_t low = 0;
        size_t high = Utf8CharCount(utf8);
        while (low < high) {
            const size_t middle = (low + high + 1) / 2;
            if (Measure(utf8.substr(0, Utf8CharOffset(utf8, middle)) + "...") <= width) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        return utf8.substr(0, Utf8CharOffset(utf8, low)) + "...";
    }

    std::shared_ptr<platform::display::WindowSurface> surface;
    CGfxWrap* gfx = nullptr;
    std::unique_ptr<CGUI> root;
};

void BM_SearchField(benchmark::State& state) {
    TypingScene scene;
    CNavSearchInputField field(0, 0, Px(kFieldWidth), Px(30), CGUIString(""), scene.root.get(), 2);
    field.SetFonts(kFont, 0);
    field.SetCursorGaps(Px(1), Px(1));
    for (auto _ : state) {
        field.SetText(CGUIString(""));
        for (int i = 0; i < kTyped; ++i) {
            CGUIEvent key(CGUIEvent::kKeyPressed, Typed(i), CGUIEvent::kCharacter);
            benchmark::DoNotOptimize(field.DoUserEvent(&key));
        }
    }
    state.counters["trailing"] = field.GetTrailingText()->GetTextWidth() >> 16;
}

// The framework's input field alone: the edit both fields build on, for scale.
void BM_PlainInputField(benchmark::State& state) {
    TypingScene scene;
    CGUIInputField field(0, 0, Px(kFieldWidth), Px(30), CGUIString(""), scene.root.get(), 4);
    field.SetFont(kFont);
    for (auto _ : state) {
        field.SetText(CGUIString(""));
        for (int i = 0; i < kTyped; ++i) {
            CGUIEvent key(CGUIEvent::kKeyPressed, Typed(i), CGUIEvent::kCharacter);
            benchmark::DoNotOptimize(field.DoUserEvent(&key));
        }
    }
}

// The user's field: the text and the cursor, the three parts cut by characters, each part
// and the whole measured, shortened with "..." where it gets less than its width (as the
// field's texts are), the parts placed in a row.
void BM_SearchPeer(benchmark::State& state) {
    TypingScene scene;
    const size_t highlightStart = 0;
    int32_t x = 0;
    std::vector<std::string> shown(4);
    for (auto _ : state) {
        std::string text;
        size_t cursor = 0;
        for (int i = 0; i < kTyped; ++i) {
            text.insert(Utf8CharOffset(text, cursor), 1, Typed(i));
            ++cursor;
            const size_t start = Utf8CharOffset(text, highlightStart);
            const size_t end = Utf8CharOffset(text, cursor);
            const std::string leading = text.substr(0, start);
            const std::string highlight = text.substr(start, end - start);
            const std::string trailing = text.substr(end);
            const int32_t available = Px(kFieldWidth);
            const int32_t whole = std::min(scene.Measure(text) + Px(2), available);
            const int32_t leadingWidth = std::min(scene.Measure(leading), available);
            const int32_t highlightWidth = std::min(scene.Measure(highlight), available);
            const int32_t trailingWidth = std::min(scene.Measure(trailing), available - leadingWidth - highlightWidth);
            shown[0] = scene.Shortened(text, whole);
            shown[1] = scene.Shortened(leading, leadingWidth);
            shown[2] = scene.Shortened(highlight, highlightWidth);
            shown[3] = scene.Shortened(trailing, trailingWidth);
            x = leadingWidth + highlightWidth + Px(2) + trailingWidth + whole;
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(shown.data());
        }
    }
}

void BM_KeyField(benchmark::State& state) {
    TypingScene scene;
    CNavKeyInputField field(0, 0, Px(kFieldWidth), Px(30), scene.root.get(), 3, kCells, kSpacing, nullptr, 0, 0);
    field.SetFont(kFont);
    for (auto _ : state) {
        field.Clear();
        for (int i = 0; i < kTyped; ++i) {
            if (i % kCells == 0) field.Clear();
            CGUIEvent key(CGUIEvent::kKeyPressed, Typed(i), CGUIEvent::kCharacter);
            benchmark::DoNotOptimize(field.DoUserEvent(&key));
        }
    }
    state.counters["cursor"] = field.GetCursor()->GetRelativeX() >> 16;
}

// The user's field: the text split one character at a time from the front, each cell
// measured, the cells placed side by side and cut at the maximum width.
void BM_KeyPeer(benchmark::State& state) {
    TypingScene scene;
    std::vector<std::string> cells(kCells);
    std::vector<int32_t> widths(kCells);
    std::vector<int32_t> xs(kCells);
    for (auto _ : state) {
        std::string text;
        for (int i = 0; i < kTyped; ++i) {
            if (i % kCells == 0) text.clear();
            text += Typed(i);
            std::string rest = text;
            int32_t total = 0;
            for (int32_t c = 0; c < kCells; ++c) {
                const size_t cut = Utf8CharOffset(rest, 1);
                cells[c] = rest.substr(0, cut);
                rest = rest.substr(cut);
                widths[c] = scene.Measure(cells[c]);
                total += widths[c];
            }
            const int32_t length = static_cast<int32_t>(Utf8CharCount(text));
            total = std::min(total + kSpacing * (length - 1), Px(kFieldWidth));
            xs[0] = std::min(Px(kFieldWidth) - total - kSpacing, 0);
            for (int32_t c = 1; c < kCells; ++c) {
                xs[c] = xs[c - 1] + widths[c - 1] + kSpacing;
                if (xs[c] + widths[c] > xs[0] + Px(kFieldWidth)) {
                    for (int32_t j = c; j < kCells; ++j) cells[j].clear(), widths[j] = 0, xs[j] = xs[c] - kSpacing;
                    break;
                }
            }
            benchmark::DoNotOptimize(xs.data());
        }
    }
}

BENCHMARK(BM_SearchField);
BENCHMARK(BM_SearchPeer);
BENCHMARK(BM_PlainInputField);
BENCHMARK(BM_KeyField);
BENCHMARK(BM_KeyPeer);

}  // namespace

int main(int argc, char** argv) {
    const std::vector<bench::Comparison> comparisons = {
        {"search field, 100 keys: ours / std::string", "BM_SearchField", "BM_SearchPeer"},
        {"32-cell key field, 100 keys: ours / std::string", "BM_KeyField", "BM_KeyPeer"},
        {"search field / the framework's input field", "BM_SearchField", "BM_PlainInputField"},
    };
    try {
        return bench::RunWithRatios(argc, argv, comparisons);
    } catch (const CGUIException& e) {
        std::fprintf(stderr, "%s\n", e.GetReason().GetUtf8());
        return 1;
    }
}
