// A dialog of 200 controls loaded from memory through the kit factory. The program's
// controls go through the device factory, plain and scaled (0x10000, 0x13333), beside the
// same 200 objects as the kit's own plain objects: kit objects / device factory is the
// part of the load time that the factory leaves to reading (the rest is the factory's).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/shell/UpperClasses.h"
#include "app/shell/factories/CScaledGUIFactory.h"
#include "app/shell/factories/CScaledZorvatUserFactory.h"
#include "app/shell/factories/FactoryInstallation.h"
#include "bench/RatioReporter.h"
#include "foundation/streams/CGUIMemoryFile.h"
#include "gui/framework/CGUIBinaryStreamReader.h"
#include "gui/framework/CGUIObject.h"
#include "tests/support/writers/GuiElementWriter.h"

namespace {

constexpr int kControls = 200;
constexpr int32_t kScaleY = 0x13333;
// General and device control IDs, used in turn.
constexpr int32_t kUserIds[] = {0, 1, 2, 3, 4, 49, 50, 51, 52, 53};

std::vector<uint8_t> Dialog(bool userControls) {
    testsupport::GuiObjectDesc root = testsupport::GuiComposite(0, 0, 480, 272, 1);
    for (int i = 0; i < kControls; ++i) {
        testsupport::GuiObjectDesc child = testsupport::GuiPlain(2.0f * i, 10, 40, 20, 100 + i);
        if (userControls) child.controlId = kUserIds[i % std::size(kUserIds)];
        root.children.push_back(child);
    }
    testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
    testsupport::WriteGuiElement(out, root);
    return out.Bytes();
}

void FillCreators() {
    for (upper::ControlSlot* slot :
         {&upper::navRollMenu, &upper::navGenericButton, &upper::navFadeRectangle, &upper::navEnlargeMenu,
          &upper::navComplexList, &upper::zorvatCallVolume, &upper::zorvatVolume, &upper::zorvatTextField,
          &upper::zorvatPoiSearchDialog, &upper::zorvatPoiSearchCityDialog}) {
        slot->Fill([] { return std::make_unique<CGUIObject>().release(); });
    }
}

// Loads the dialog once per iteration with the factories that install installs.
template <class Install>
void LoadDialogs(benchmark::State& state, bool userControls, Install install) {
    static const std::vector<uint8_t> kitDialog = Dialog(false);
    static const std::vector<uint8_t> userDialog = Dialog(true);
    std::vector<uint8_t> bytes = userControls ? userDialog : kitDialog;
    FillCreators();
    install();
    (void)CGUIBinaryStreamReader::CreateInstance();
    (void)CGUIBinaryStreamReader::SetAsCurrent();
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    for (auto _ : state) {
        CGUIMemoryFile file(bytes.data(), static_cast<uint32_t>(bytes.size()), CGUIStream::kRead);
        reader.SetStream(&file);
        std::unique_ptr<CGUIObject> dialog(CGUIFactory::GetInstance()->LoadDialogFromStream());
        reader.ReleaseStream();
        benchmark::DoNotOptimize(dialog.get());
    }
    CGUIBinaryStreamReader::DeleteInstance();
    RemoveFactories();
}

void BM_KitObjects(benchmark::State& state) {
    LoadDialogs(state, false, [] { CGUIFactory::CreateInstance(); });
}
BENCHMARK(BM_KitObjects)->Unit(benchmark::kMicrosecond);

void BM_DeviceFactory(benchmark::State& state) {
    LoadDialogs(state, true, [] {
        CGUIFactory::CreateInstance();
        CZorvatUserFactory::CreateInstance();
    });
}
BENCHMARK(BM_DeviceFactory)->Unit(benchmark::kMicrosecond);

void BM_ScaledKitObjects(benchmark::State& state) {
    LoadDialogs(state, false, [] { CScaledGUIFactory::CreateInstance(0x10000, kScaleY); });
}
BENCHMARK(BM_ScaledKitObjects)->Unit(benchmark::kMicrosecond);

void BM_ScaledDeviceFactory(benchmark::State& state) {
    LoadDialogs(state, true, [] {
        CScaledGUIFactory::CreateInstance(0x10000, kScaleY);
        CScaledZorvatUserFactory::CreateInstance(0x10000, kScaleY);
    });
}
BENCHMARK(BM_ScaledDeviceFactory)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv,
        {{"200 controls: kit objects / device factory", "BM_DeviceFactory", "BM_KitObjects"},
         {"200 controls, scaled: kit objects / device factory", "BM_ScaledDeviceFactory", "BM_ScaledKitObjects"}});
}
