#pragma once
// What the settings command tests share: the navigation switch fixture (dialog files
// written by the kit, every slot of this library filled by its registration) with the
// controller over the fake core, settings documents of the test's choice under
// "\Qelmo\Settings" (base path "\Qelmo\"), a recording access to the core's sound settings
// and the device, a route engine whose routing answers IsRouteActive as set, a map core
// whose map switch succeeds or fails, the backlight simulator, and recording stand-ins for
// the message box, the quit command, the route plan deletion and the settings popup handler.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/commands/DeviceSettingsAccess.h"
#include "app/formatters/route/RouteEngine.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/map/CMapControlManager.h"
#include "engine/guidance/speech/CAutoVolumeTable.h"
#include "foundation/settings/SettingsStore.h"
#include "platform/drivers/BacklightSimulator.h"
#include "platform/drivers/DeviceInfoSimulator.h"
#include "tests/app/dialogs/commands/MapCommandsFixture.h"
#include "tests/app/dialogs/navigation/NavigationSwitchFixture.h"
#include "tests/app/shell/map/FakeMapCore.h"
#include "tests/support/FakeBluetoothAccess.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/formatters/FakeCoreController.h"

namespace settingscommandstest {

// Every call as a line ("speech volume 60"); the core's volume is what was set last.
class RecordingDeviceAccess final : public DeviceSettingsAccess {
public:
    void SetSpeedDependentVolume(bool on) override { Add("speed dependent " + std::to_string(on)); }
    void SetAutoVolumeTable(const CAutoVolumeTable& table) override {
        Add("volume table " + std::to_string(table.GetVolumeForSpeed(100)));
    }
    void SetSpeechVolume(int percent) override {
        speechVolume = percent;
        Add("speech volume " + std::to_string(percent));
    }
    int GetSpeechVolume() override { return speechVolume; }
    void ForwardToAudioPlayer(int speed) override { Add("player " + std::to_string(speed)); }
    void SetSpeechMute(bool mute) override { Add("speech mute " + std::to_string(mute)); }
    void SetDistanceUnit(bool imperial) override { Add("imperial " + std::to_string(imperial)); }
    void SetDeviceVolume(unsigned percent) override { Add("device volume " + std::to_string(percent)); }
    void MuteDevice(bool mute) override { Add("device mute " + std::to_string(mute)); }
    void StartResetIdleTimer() override { Add("idle timer"); }
    bool CalibrateTouchscreen() override {
        Add("calibrate");
        return true;
    }

    void Add(const std::string& call) { calls.push_back(call); }
    std::vector<std::string> calls;
    int speechVolume = -1;
};

class SettingsCommandTest : public NavigationSwitchTest {
protected:
    struct Box {
        std::string text, button, secondButton;
        CGUICommand* followUp;
        CGUICommand* secondFollowUp;
    };
    struct PlanDeletion {
        int32_t mode;
        CGUICommand* followUp;
        CGUICommand* made;
    };

    void SetUp() override {
        NavigationSwitchTest::SetUp();
        // Process-wide flags other suites' tests may have left set.
        SettingsStore::SetVolumeZeroFlag(false);
        SettingsStore::SetLanguageAppliedFlag(false);
        SettingsStore::ClearSettingsChanged();
        app.Start();
        bluetooth = FakeBluetoothAccess::Install();
        OverrideDeviceSettingsAccessForTesting(&access);
        OverrideRouteEngineForTesting(&engine);
        CMapControlManager::ResetForTesting();
        CMapControlManager::SetCore(mapCore);
        backlight = platform::BacklightSimulator::Install();
        FillStandIns();
        LoadSettings({});
        errors.Clear();
    }
    void TearDown() override {
        upper::messageBoxRequest.Clear();
        upper::navQuitProgramCommand.Clear();
        upper::deleteRoutePlanCmd.Clear();
        upper::targetSelectionFormatter.Clear();
        platform::BacklightSimulator::Uninstall();
        platform::DeviceInfoSimulator::Uninstall();
        NavigationSwitchTest::TearDown();
        app.controller->SetRouteManager(nullptr);
        app.Stop();
        CMapControlManager::ResetForTesting();
        CMapControlManager::SetCore(nullptr);
        OverrideRouteEngineForTesting(std::nullopt);
        OverrideDeviceSettingsAccessForTesting(std::nullopt);
        bluetooth = nullptr;
        FakeBluetoothAccess::Uninstall();
        SettingsStore::SetVolumeZeroFlag(false);
        SettingsStore::SetLanguageAppliedFlag(false);
        SettingsStore::ClearSettingsChanged();
    }

    // The stand-ins record and hand back probe commands, which the handler owns; the
    // follow-ups they are given go to the handler too.
    void FillStandIns() {
        upper::messageBoxRequest.Fill([this](const upper::MessageBoxRequest& request) -> CGUICommand* {
            Keep(request.followUp);
            Keep(request.secondFollowUp);
            boxes.push_back({Narrow(request.text), Narrow(request.button), Narrow(request.secondButton),
                             request.followUp, request.secondFollowUp});
            return probe.Make("box");
        });
        upper::navQuitProgramCommand.Fill([this]() -> CGUICommand* { return probe.Make("quit"); });
        upper::deleteRoutePlanCmd.Fill([this](int32_t mode, CGUICommand* followUp) -> CGUICommand* {
            Keep(followUp);
            CGUICommand* made = probe.Make("delete plan " + std::to_string(mode));
            deletions.push_back({mode, followUp, made});
            return made;
        });
        upper::navHandleSettings2PopupCmdFor.Fill([this](int32_t id, int32_t a, int32_t b) -> CGUICommand* {
            return probe.Make("settings popup " + std::to_string(id) + " " + std::to_string(a) + " " +
                              std::to_string(b));
        });
    }
    static void Keep(CGUICommand* command) {
        if (command != nullptr) static_cast<void>(Handler().RegisterCommand(command));
    }
    static std::string Narrow(const std::wstring& text) { return GUIStringToUtf8(text); }
    static std::string GUIStringToUtf8(const std::wstring& text) { return WStringToGUIString(text).GetUtf8(); }

    // The four documents with these bodies, loaded by a fresh store.
    void LoadSettings(const SettingsDocumentBodies& bodies) {
        SettingsStore::ResetInstanceForTesting();
        WriteSettingsDocuments(device, L"\\Qelmo\\Settings", bodies);
        CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
        store->SetBasePath(L"\\Qelmo\\");
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    }
    // A fresh store loading the files as they are on the disk.
    static void ReloadFromDisk() {
        SettingsStore::ResetInstanceForTesting();
        CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
        store->SetBasePath(L"\\Qelmo\\");
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    }
    static CountedPtr<SettingsStore> Settings() { return SettingsStore::GetInstance(); }
    static std::wstring ReadString(int document, const wchar_t* key) {
        std::wstring value;
        if (!Settings()->GetString(document, key, value)) return L"<missing>";
        return value;
    }
    // The text of the document's file on the disk.
    std::string FileText(const std::wstring& name) {
        const std::vector<uint8_t> bytes = device.ReadFile(L"\\Qelmo\\Settings\\" + name);
        return std::string(bytes.begin(), bytes.end());
    }
    // The backlight's control codes with their first 32-bit input value.
    std::vector<std::string> BacklightCalls() {
        std::vector<std::string> calls;
        for (const platform::BacklightSimulator::Call& call : backlight->Calls()) {
            int32_t value = 0;
            if (call.input.size() >= 4) std::memcpy(&value, call.input.data(), 4);
            calls.push_back(std::to_string(call.code) + ":" + std::to_string(value));
        }
        return calls;
    }
    void SetRouteActive(bool active) { engine.impl->active = active; }

    testsupport::FakeCoreController app;
    CountedPtr<FakeBluetoothAccess> bluetooth;
    RecordingDeviceAccess access;
    mapcommandstest::RoutingEngine engine;
    std::shared_ptr<maptest::FakeMapCore> mapCore = std::make_shared<maptest::FakeMapCore>();
    std::shared_ptr<platform::BacklightSimulator> backlight;
    std::vector<Box> boxes;
    std::vector<PlanDeletion> deletions;
};

}  // namespace settingscommandstest
