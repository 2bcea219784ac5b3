// The position listener holds the controller lock for its whole run, so its run time per
// fix is the time every registration, route change and traffic notification may wait.
// Steady state on the map screen: a fix inside the map, clock already set, no crossing.
// Ours reads the map style on the first fix and then on every 100th; the peer is the form
// that reads it on every fix (the listener plus one settings read per fix).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/controller/CNavAppController.h"
#include "app/shell/states/CDialogStateStack.h"
#include "bench/BenchFiles.h"
#include "bench/RatioReporter.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUICommandHandler.h"
#include "platform/time/Clock.h"
#include "tests/app/shell/controller/FakeGpsPosition.h"
#include "tests/app/shell/controller/FakeCoreAccess.h"

namespace {

constexpr int kListCommands = 3;

class NoCmd : public CGUICommand {
public:
    void Do() override {}
};

void WriteSettings(const std::string& root) {
    const std::filesystem::path folder = std::filesystem::path(root) / "Qelmo" / "Settings";
    std::filesystem::create_directories(folder);
    const auto document = [](const std::string& body) {
        const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Settings>\n<Product>WF</Product>\n"
                                 "<Version>6.0</Version>\n" + body + "</Settings>\n";
        return std::vector<uint8_t>(text.begin(), text.end());
    };
    benchfiles::WriteBytes((folder / "ApplicationSettings.xml").string(), document(""));
    benchfiles::WriteBytes((folder / "UserData.xml").string(), document(""));
    benchfiles::WriteBytes((folder / "UserSettings.xml").string(),
                           document("<Display><Mapstyle>1</Mapstyle><BorderInfo>1</BorderInfo></Display>\n"
                                    "<MapUpdateFlag><Date>set</Date></MapUpdateFlag>\n"));
    benchfiles::WriteBytes((folder / "UserSettingsLanguage.xml").string(), document(""));
}

struct ListenerScene {
    ListenerScene() {
        root = benchfiles::MakeDeviceRoot();
        WriteSettings(root);
        CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
        store->SetBasePath(L"\\Qelmo\\");
        if (store->Load() != SettingsStore::kLoadOk) throw std::runtime_error("settings not loaded");
        CGUICommandHandler::CreateInstance();
        CNavAppController::SetCoreAccessFactory(
            [] {
                auto core = std::make_unique<FakeCoreAccess>();
                core->mapBounds = GeoRect{5.0f, 45.0f, 15.0f, 55.0f};
                return core;
            });
        controller = CNavAppController::GetInstance();
        controller->SetTimeSetFromGps(true);
        for (int i = 0; i < kListCommands; ++i) {
            controller->RegisterUpdateCommand(CNavAppController::kEventPosition, new NoCmd());
        }
        CDialogStateStack::GetInstance()->SetCurrentType(3);
        fix = shelldevicetest::MakeFix(10.0f, 50.0f, 17);
        fix->country = L"Aland";
        position = shelldevicetest::AsPosition(fix);
        // The first fix sets the clock and the country.
        controller->OnPositionUpdate(position);
        controller->OnPositionUpdate(position);
    }
    ~ListenerScene() {
        controller = nullptr;
        CNavAppController::ResetForTesting();
        CNavAppController::SetCoreAccessFactory(nullptr);
        CDialogStateStack::ReleaseInstance();
        CGUICommandHandler::DeleteInstance();
        SettingsStore::ResetInstanceForTesting();
        std::filesystem::remove_all(root);
    }

    platform::VirtualClock clock;
    std::string root;
    CountedPtr<CNavAppController> controller;
    shelldevicetest::FakeGpsPositionPtr fix;
    quor::IntfPtr<IGPSPosition> position;
};

void BM_ListenerStyleEvery100th(benchmark::State& state) {
    ListenerScene scene;
    for (auto _ : state) scene.controller->OnPositionUpdate(scene.position);
}
BENCHMARK(BM_ListenerStyleEvery100th)->MinTime(0.2);

void BM_ListenerStyleEveryFix(benchmark::State& state) {
    ListenerScene scene;
    CountedPtr<SettingsStore> settings = SettingsStore::GetInstance();
    for (auto _ : state) {
        scene.controller->OnPositionUpdate(scene.position);
        int32_t style = CNavAppController::kAutomaticMapStyle;
        benchmark::DoNotOptimize(
            settings->GetInt(SettingsStore::kUserSettings, CNavAppController::kMapStyleKey, style));
        benchmark::DoNotOptimize(style);
    }
}
BENCHMARK(BM_ListenerStyleEveryFix)->MinTime(0.2);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"listener per fix: style every 100th / every fix", "BM_ListenerStyleEvery100th",
                                  "BM_ListenerStyleEveryFix"}});
}
