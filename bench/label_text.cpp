// One map frame's labels: 200 rotated labels with halos (eight halo copies and the text,
// nine ExtTextOut calls each) on a 480 x 272 565 section, with FreeType faces and with the
// fixed cells the frame tests use.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/text/FixedCellFontEngine.h"
#include "platform/text/FreeTypeFontEngine.h"

namespace {

using namespace platform::gdi;

// Paints the same rotated, haloed labels into an off-screen bitmap once per timed pass, to compare
// two font engines. Frame installs the engine it is given, then creates the device context, the
// bitmap and the fonts, and Paint only draws with them. The destructor sets the engine back to
// null, so two Frames must not be alive at once.
constexpr int kLabels = 200;
constexpr int kWidth = 480;
constexpr int kHeight = 272;

struct Frame {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    std::vector<HFONT> fonts;

    explicit Frame(std::shared_ptr<platform::text::FontEngine> engine) {
        SetFontEngine(std::move(engine));
        // A bit-field bitmap needs its three colour masks directly behind the header, so both sit
        // in one struct that is passed as a BitmapInfo.
        struct {
            BitmapInfoHeader h;
            uint32_t masks[3];
        } info{};
        info.h.biWidth = kWidth;
        // A negative height makes the rows run from the top down.
        info.h.biHeight = -kHeight;
        info.h.biBitCount = 16;
        info.h.biCompression = kBiBitfields;
        info.masks[0] = 0xF800;
        info.masks[1] = 0x07E0;
        info.masks[2] = 0x001F;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, reinterpret_cast<const BitmapInfo*>(&info), kDibRgbColors, nullptr, nullptr, 0);
        old = SelectObject(dc, bitmap);
        SetBkMode(dc, kTransparent);
        // Fonts per 2-degree step, as the label font cache holds them.
        for (int step = 0; step < 8; ++step) {
            LogFont log;
            log.lfHeight = -13;
            log.lfWeight = 400;
            // The unit is a tenth of a degree, so steps 0 to 7 give 0 to 140 degrees.
            log.lfEscapement = step * 200;
            std::memcpy(log.lfFaceName, u"Tahoma", 7 * sizeof(char16_t));
            fonts.push_back(CreateFontIndirectW(&log));
        }
    }
    ~Frame() {
        // A bitmap cannot be deleted while it is selected, so the old one goes back in first.
        SelectObject(dc, old);
        for (HFONT f : fonts) DeleteObject(f);
        DeleteObject(bitmap);
        DeleteDC(dc);
        SetFontEngine(nullptr);
    }
    void Paint() {
        static const char16_t* kTexts[] = {u"Hauptstraße", u"Am Markt", u"A7", u"Bahnhofstraße", u"Ringstraße"};
        for (int i = 0; i < kLabels; ++i) {
            // Five texts and eight fonts pair up in 40 ways, so 200 labels use each pair five
            // times.
            const char16_t* text = kTexts[i % 5];
            const auto length = static_cast<uint32_t>(std::char_traits<char16_t>::length(text));
            // Label 12, for example, starts at x = 444 % 420 = 24 and y = 636 % 252 = 132.
            const int32_t x = (i * 37) % (kWidth - 60), y = (i * 53) % (kHeight - 20);
            HGDIOBJ previous = SelectObject(dc, fonts[static_cast<size_t>(i) % fonts.size()]);
            SetTextColor(dc, 0xDCDCDC);
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (dx || dy) ExtTextOut(dc, x + dx, y + dy, 0, nullptr, text, length, nullptr);
            // The text comes after its halo, which would otherwise cover it.
            SetTextColor(dc, 0x3C3C3C);
            ExtTextOut(dc, x, y, 0, nullptr, text, length, nullptr);
            // Leaves none of the frame's fonts selected, so that the destructor can delete them.
            SelectObject(dc, previous);
        }
    }
};

void LabelsFreeType(benchmark::State& state) {
    std::shared_ptr<platform::text::FontEngine> engine = platform::text::FreeTypeFontEngine::Create();
    if (!engine) {
        state.SkipWithError("no DejaVu fonts");
        return;
    }
    Frame frame(engine);
    for (auto _ : state) frame.Paint();
    state.SetItemsProcessed(state.iterations() * kLabels);
}

void LabelsFixedCell(benchmark::State& state) {
    Frame frame(std::make_shared<platform::text::FixedCellFontEngine>());
    for (auto _ : state) frame.Paint();
    state.SetItemsProcessed(state.iterations() * kLabels);
}

}  // namespace

BENCHMARK(LabelsFreeType)->Unit(benchmark::kMillisecond);
BENCHMARK(LabelsFixedCell)->Unit(benchmark::kMillisecond);
