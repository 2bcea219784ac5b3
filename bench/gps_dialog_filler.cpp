// The device GPS popup's filler, which runs at every position update while the popup is
// open: one run with a record that did not change (the nine fields and the joined address
// get the texts they show already). Beside it the standard popup's filler on the same
// record, and the floor: the same label setters called directly, without the formatter's
// record and the lookups.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/dialogs/fillers/CGPSDialogFillerCmd.h"
#include "app/formatters/status/CGPSInfoFormatter.h"
#include "bench/RatioReporter.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUITextField.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"

namespace {

constexpr int32_t Px(int32_t pixels) { return pixels << 16; }
constexpr int32_t kPopup = 357;
constexpr int32_t kFieldIds[] = {359, 360, 361, 362, 363, 364, 365, 366, 367, 368, 369, 1046};

// The record of a fix as the formatter builds it at every update.
class SteadyGPSFormatter : public CGPSInfoFormatter {
public:
    SteadyGPSFormatter() : CGPSInfoFormatter(3) {}
    bool GetData(FormatterRecord& record) override {
        auto* data = dynamic_cast<GPSInfoData*>(&record);
        if (data == nullptr) return false;
        data->positionUnusable = false;
        data->fixState = 2;
        data->gpsTimeText = CGUIString("12:34:56");
        data->latitudeText = CGUIString("N 48\xB0 08.123'");
        data->longitudeText = CGUIString("E 11\xB0 34.567'");
        data->heightText = CGUIString("520 m");
        data->headingText = CGUIString("90\xB0");
        data->countText = CGUIString("7");
        data->qualityText = CGUIString("1.2");
        data->speedText = CGUIString("50 km/h");
        for (const char* line : {"Leopoldstrasse 12", "80802 Munich", "Germany"}) {
            data->addressLines.PushBack(CGUIString(line));
        }
        return true;
    }
};

struct Scene {
    Scene() {
        gfx = testsupport::RecordingGfxWrap::CreateInstance();
        if (gfx == nullptr) std::abort();
        root = std::make_unique<CGUI>(0, 0, Px(480), Px(272), 1);
        CGUIProperties::GetInstance()->SetGlobalIntegerProperty(-20, 12);
        CGUIProperties::GetInstance()->SetGlobalFloatProperty(-19, 1.0f);
        popup = new CGUICompositeObject(0, 0, Px(480), Px(272), root.get(), kPopup);
        for (int32_t id : kFieldIds) {
            new CGUITextField(Px(10), Px(10), Px(200), Px(20), CGUIString("-"), popup, id, 0);
        }
        new CGUICompositeObject(0, 0, Px(40), Px(40), root.get(), 100);
    }
    ~Scene() {
        root.reset();
        CGUICommandHandler::DeleteInstance();
        CGfxWrap::DeleteInstance();
    }
    // A filler that stays for the updates, as its update command leaves it; the command
    // handler owns it (every command registers with it when made).
    template <class Filler>
    Filler* Make() {
        auto* filler = new Filler(kPopup, std::make_unique<SteadyGPSFormatter>());
        filler->SetAutoUpdate(true);
        filler->Do();  // the fields hold the record's texts from here on
        gfx->ClearCalls();
        return filler;
    }

    testsupport::RecordingGfxWrap* gfx = nullptr;
    std::unique_ptr<CGUI> root;
    CGUICompositeObject* popup = nullptr;
};

template <class Filler>
void RunFiller(benchmark::State& state) {
    Scene scene;
    Filler* filler = scene.Make<Filler>();
    for (auto _ : state) {
        filler->Do();
        scene.gfx->ClearCalls();
    }
    filler->SetAutoUpdate(false);
}

void BM_DeviceGPSFiller(benchmark::State& state) { RunFiller<CZorvatGPSDialogFillerCmd>(state); }
BENCHMARK(BM_DeviceGPSFiller);

void BM_StandardGPSFiller(benchmark::State& state) { RunFiller<CGPSDialogFillerCmd>(state); }
BENCHMARK(BM_StandardGPSFiller);

void BM_LabelSettersAlone(benchmark::State& state) {
    Scene scene;
    CZorvatGPSDialogFillerCmd* filler = scene.Make<CZorvatGPSDialogFillerCmd>();
    CGUITextField* fields[9] = {};
    const int32_t shown[] = {361, 367, 363, 359, 360, 368, 362, 369, 1046};
    for (int i = 0; i < 9; ++i) fields[i] = dynamic_cast<CGUITextField*>(scene.popup->GetObjectByID(shown[i]));
    const CGUIString texts[9] = {
        CGUIString("12:34:56"), CGUIString("N 48\xB0 08.123'"), CGUIString("E 11\xB0 34.567'"),
        CGUIString("520 m"),    CGUIString("90\xB0"),           CGUIString("7"),
        CGUIString("1.2"),      CGUIString("50 km/h"),          CGUIString("Leopoldstrasse 12, 80802 Munich, Germany.")};
    for (auto _ : state) {
        for (int i = 0; i < 9; ++i) fields[i]->SetLabelText(texts[i]);
        scene.gfx->ClearCalls();
    }
    filler->SetAutoUpdate(false);
}
BENCHMARK(BM_LabelSettersAlone);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"device GPS filler / standard GPS filler", "BM_DeviceGPSFiller",
                                  "BM_StandardGPSFiller"},
                                 {"device GPS filler / label setters alone", "BM_DeviceGPSFiller",
                                  "BM_LabelSettersAlone"}});
}
