// Layout of a 1,000-character text of several paragraphs (words, soft hyphens, line feeds):
// CGUIText::Reanalyse over the recording graphics wrapper's fixed cells, in a 300-pixel-wide
// area that holds every line and in one that cuts the text after four lines.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIObject.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrap.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"

namespace {

// Times repeated analysis of one fixed text at two area heights. TextScene sets up the wrapper,
// the global properties, an owner object that gives the area, and the text bound to it;
// BM_Reanalyse then calls Reanalyse on that unchanged text.
constexpr size_t kTextLength = 1000;

constexpr int32_t Px(int32_t pixels) { return pixels << 16; }

std::string SampleText() {
    static const char* const kWords[] = {"Route", "Ziel\\-f\303\274hrung", "an", "der", "n\303\244chsten",
                                         "Kreuzung", "rechts", "Nord-\\-Ost", "abbiegen", "dann"};
    std::string text;
    // The loop runs until the size is reached and may overshoot by part of a word. A line feed
    // follows the 37th word and every 37th after it.
    for (size_t i = 0; text.size() < kTextLength; ++i) {
        text += kWords[i % 10];
        text += i % 37 == 36 ? '\n' : ' ';
    }
    // Trims to exactly kTextLength bytes, the figure the throughput is computed from; the umlauts
    // take two bytes each.
    text.resize(kTextLength);
    return text;
}

struct TextScene {
    explicit TextScene(int32_t heightPixels) {
        testsupport::RecordingGfxWrap::CreateInstance();
        CGUIProperties& properties = *CGUIProperties::CreateInstance();
        properties.SetGlobalIntegerProperty(-21, 0);
        properties.SetGlobalIntegerProperty(-20, 12);
        properties.SetGlobalIntegerProperty(-29, 0);
        properties.SetGlobalFloatProperty(-19, 1.0f);
        owner = std::make_unique<CGUIObject>(0, 0, Px(300), Px(heightPixels), nullptr, 1);
        const std::string sample = SampleText();
        text = std::make_unique<CGUIText>(owner.get(), CGUIString(sample.c_str(), 0, CGUIString::kUtf8), 0, 0, false);
    }
    ~TextScene() {
        // Taken down in reverse order of creation: the text refers to its owner, and both were
        // built on the properties and the wrapper.
        text.reset();
        owner.reset();
        CGUIProperties::DeleteInstance();
        CGfxWrap::DeleteInstance();
    }
    std::unique_ptr<CGUIObject> owner;
    std::unique_ptr<CGUIText> text;
};

void BM_Reanalyse(benchmark::State& state) {
    TextScene scene(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) scene.text->Reanalyse();
    // Read once after the loop; it shows whether each height still keeps the number of lines it is
    // meant to.
    state.counters["lines"] = static_cast<double>(scene.text->GetLines().GetCount());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTextLength));
}
// The arguments are area heights in pixels.
BENCHMARK(BM_Reanalyse)->Arg(4000)->Arg(64);

}  // namespace
