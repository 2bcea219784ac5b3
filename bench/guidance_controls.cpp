// Two drawing paths of the map screen's guidance controls, each beside its peer.
//
// The signpost fits its text on every draw: up to five fonts, each on one line and then on
// several. Ours measures the single line without re-analysing the label and splits lines
// only for the multi-line try; the peer is the plain cascade (set the font, set one line,
// look, set several lines, look), which re-analyses the label up to three times per font.
// Three texts: one that fits the first font on one line, one that needs the third font on
// two lines, one that fits none. Fonts measure in fixed cells (10 to 2 pixels a character).
//
// Fifty traffic message rows are drawn, each with its own road icon, a road number and three
// event images. A row takes its icons off for the button's drawing and puts them back; ours
// holds one more use of the icon meanwhile, the peer does not, so there the icon's last use
// goes, it is unloaded and loaded (decoded from a PNG in memory) again on every draw. The
// counter "loads" is the resource manager's image loads per pass over the list.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/guidance/CNavSignPostControl.h"
#include "app/controls/guidance/CNavTMCEntryControl.h"
#include "bench/RatioReporter.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/gfx/GUIBitmapPair.h"
#include "foundation/streams/CGUIMemoryFile.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrapeGML.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"
#include "tests/support/writers/ImageWriters.h"

namespace {

constexpr int32_t Px(int32_t pixels) { return pixels << 16; }
constexpr int kRows = 50;
constexpr int32_t kFirstIcon = 100;
constexpr int32_t kFirstEvent = 300;

// The recording wrapper whose image loads decode a PNG as the device's wrapper does.
class DecodingGfxWrap : public testsupport::RecordingGfxWrap {
public:
    DecodingGfxWrap() : RecordingGfxWrap(480, 272) {
        imagetest::PngPicture picture;
        picture.width = 30;
        picture.height = 20;
        picture.rows.assign(30 * 20 * 3, 0x80);
        png_ = imagetest::EncodePng(picture);
    }
    void LoadImg(const CGUIString& path, const int32_t& imageId) override {
        CGUIMemoryFile stream(png_.data(), static_cast<uint32_t>(png_.size()), CGUIStream::kRead);
        std::unique_ptr<GUIBitmapPair> decoded = CGfxWrapeGML::LoadImageThreadsafe(&stream);
        benchmark::DoNotOptimize(decoded.get());
        ++loads;
        RecordingGfxWrap::LoadImg(path, imageId);
    }
    // Installed as the active wrapper.
    static DecodingGfxWrap* Create() {
        auto owned = std::make_unique<DecodingGfxWrap>();
        DecodingGfxWrap* wrapper = owned.get();
        if (!Install(std::move(owned))) throw CGUIException();
        return wrapper;
    }
    int64_t loads = 0;

private:
    std::vector<uint8_t> png_;
};

struct Scene {
    Scene() {
        gfx = DecodingGfxWrap::Create();
        root = std::make_unique<CGUI>(0, 0, Px(480), Px(272), 1);
        CGUIProperties& properties = *CGUIProperties::GetInstance();
        properties.SetGlobalIntegerProperty(-21, 1);
        properties.SetGlobalIntegerProperty(-20, 12);
        properties.SetGlobalIntegerProperty(-29, 0xFFFFFF);
        properties.SetGlobalFloatProperty(-19, 1.0f);
        for (int32_t font = 1; font <= 5; ++font) {
            gfx->RegisterFont(font, "Sans", 22 - 2 * font, 0);
            gfx->SetFontMetrics(font, 12 - 2 * font, 12);
        }
    }
    ~Scene() {
        root.reset();
        CGfxWrap::DeleteInstance();
    }
    DecodingGfxWrap* gfx = nullptr;
    std::unique_ptr<CGUI> root;
};

const char* SignText(int which) {
    static const char* const kTexts[] = {
        "A9 Munich",
        "A9 Munich Nuremberg Ingolstadt Pfaffenhofen",
        "A9 Munich Nuremberg Ingolstadt Pfaffenhofen Allershausen Freising Neufahrn Garching Eching Unterschleissheim "
        "Oberschleissheim Hallbergmoos"};
    return kTexts[which];
}

CNavSignPostControl* MakeSign(Scene& scene, int text) {
    auto* sign = new CNavSignPostControl();
    sign->Create(0, 0, Px(240), Px(30), scene.root.get());
    sign->SetLabelText(CGUIString("x"));
    sign->SetFonts({1, 2, 3, 4, 5});
    sign->SetSignRect(Px(2), Px(2), Px(238), Px(28));
    sign->SetBorderWidth(Px(2));
    sign->SetPrefixText(CGUIString("(3)"));
    sign->SetMainText(CGUIString(SignText(text)));
    return sign;
}

void PlainCascade(CGUIText& label) {
    for (int32_t font = 1; font <= 5; ++font) {
        label.SetFont(font);
        label.SetSingleLine(true);
        if (!label.IsTruncated()) return;
        label.SetSingleLine(false);
        if (!label.IsTruncated()) return;
    }
}

// Each pass sets the text and ends by putting the label back in the first font on one
// line, the same work on both sides.
void BM_SignPostFit(benchmark::State& state) {
    Scene scene;
    CNavSignPostControl* sign = MakeSign(scene, static_cast<int>(state.range(0)));
    CGUIText& label = *sign->GetLabel();
    const CGUIString text = sign->ComposeText();
    int32_t chosen = 0;
    for (auto _ : state) {
        label.SetText(text);
        sign->FitFont();
        chosen = label.GetFont();
        benchmark::DoNotOptimize(chosen);
        label.SetFont(1);
        label.SetSingleLine(true);
    }
    state.counters["font"] = chosen;
}

void BM_SignPostPlainCascade(benchmark::State& state) {
    Scene scene;
    CNavSignPostControl* sign = MakeSign(scene, static_cast<int>(state.range(0)));
    CGUIText& label = *sign->GetLabel();
    const CGUIString text = sign->ComposeText();
    int32_t chosen = 0;
    for (auto _ : state) {
        label.SetText(text);
        PlainCascade(label);
        chosen = label.GetFont();
        benchmark::DoNotOptimize(chosen);
        label.SetFont(1);
        label.SetSingleLine(true);
    }
    state.counters["font"] = chosen;
}

// The whole draw, for scale: text, fit, border, sign and the field.
void BM_SignPostDraw(benchmark::State& state) {
    Scene scene;
    CNavSignPostControl* sign = MakeSign(scene, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(sign->DoDraw());
        scene.gfx->ClearCalls();
    }
}

class PlainRow : public CNavTMCEntryControl {
public:
    PlainRow() { HoldIconDuringDraw(false); }
};

template <class Row>
void BM_TrafficRows(benchmark::State& state) {
    Scene scene;
    CGUIResourceManager& resources = *CGUIResourceManager::GetInstance();
    std::vector<CNavTMCEntryControl*> rows;
    for (int i = 0; i < kRows; ++i) {
        const int32_t icon = kFirstIcon + i;
        resources.SetImageFile(CGUIString(("icon" + std::to_string(i) + ".png").c_str()), icon, false);
        scene.gfx->SetImageSize(icon, 30, 20);
        auto* row = new Row();
        row->Create(0, Px(40 * (i % 6)), Px(480), Px(40), scene.root.get());
        row->SetIconImages(icon, icon, icon, icon, icon);
        row->SetFourthText(CGUIString(("A" + std::to_string(i)).c_str()));
        row->SetFillColor(0xFFFFFF);
        row->SetOutlineColor(0x0000FF);
        rows.push_back(row);
    }
    for (int32_t event = kFirstEvent; event < kFirstEvent + 3; ++event) {
        resources.SetImageFile(CGUIString("event.png"), event, false);
        scene.gfx->SetImageSize(event, 12, 12);
        for (CNavTMCEntryControl* row : rows) row->AddImage(event);
    }
    const int64_t before = scene.gfx->loads;
    for (auto _ : state) {
        for (CNavTMCEntryControl* row : rows) benchmark::DoNotOptimize(row->DoDraw());
        scene.gfx->ClearCalls();
    }
    state.counters["loads"] =
        static_cast<double>(scene.gfx->loads - before) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_SignPostFit)->ArgName("text")->DenseRange(0, 2);
BENCHMARK(BM_SignPostPlainCascade)->ArgName("text")->DenseRange(0, 2);
BENCHMARK(BM_SignPostDraw)->ArgName("text")->DenseRange(0, 2);
BENCHMARK_TEMPLATE(BM_TrafficRows, CNavTMCEntryControl)->Name("BM_TrafficRows/held");
BENCHMARK_TEMPLATE(BM_TrafficRows, PlainRow)->Name("BM_TrafficRows/plain");

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::Comparison> comparisons;
    for (int text : {0, 1, 2}) {
        const std::string args = "text:" + std::to_string(text);
        comparisons.push_back({"signpost text " + std::to_string(text) + ": FitFont / plain cascade",
                               "BM_SignPostFit/" + args, "BM_SignPostPlainCascade/" + args});
    }
    comparisons.push_back({"50 traffic rows: icon held / reloaded", "BM_TrafficRows/held", "BM_TrafficRows/plain"});
    try {
        return bench::RunWithRatios(argc, argv, comparisons);
    } catch (const CGUIException& e) {
        std::fprintf(stderr, "%s\n", e.GetReason().GetUtf8());
        return 1;
    }
}
