#pragma once
// What the settings page tests share: the settings documents in a device root, localised
// texts "T<id>", targets whose text form is "[name|comment|extra][kind]" and that are equal
// by name and kind, and a host over recording parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/settings/SettingsStoreHost.h"
#include "app/formatters/route/RouteEngine.h"
#include "foundation/settings/CSettingsListEntry.h"
#include "foundation/settings/SettingsStore.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/TempDeviceRoot.h"

namespace settingstest {

// The shown text of a text id.
std::wstring Text(int textId);
// The text form of a fake target.
std::wstring TargetText(const std::wstring& name, const std::wstring& comment, int kind);

// New targets are fake ones; nothing else of the engine is there.
class FakeTargetEngine final : public RouteEngine {
public:
    quor::IntfPtr<IRouting> Routing() override { return nullptr; }
    IRouteStoragePtr RouteStorage() override { return nullptr; }
    ITargetStoragePtr TargetStorage(int) override { return nullptr; }
    std::vector<GeoResultPtr> PoiCategories() override { return {}; }
    ITargetPtr CreateTarget() override;
    ITargetPtr MapTarget() override { return nullptr; }
    void RedrawMap() override {}
};

// Host parts that record what the store asked of the device, the controller and (when
// given) speech output and the traffic manager; without them, those of the program, which
// answer nothing while there is no navigation core.
class RecordingParts final : public SettingsStoreHost::Parts {
public:
    explicit RecordingParts(std::vector<std::string>& calls) : calls_(calls) {}

    IAppFunctionality* SpeechOutput() override { return speech != nullptr ? speech : Parts::SpeechOutput(); }
    quor::IntfPtr<ITMCManager> TmcManager() override { return tmc ? tmc : Parts::TmcManager(); }
    void SetLanguage(int language) override;
    bool GetProcessorInfo(SettingsStore::Host::ProcessorRecord& record) override;
    void SetVolume(unsigned volume) override;
    void Mute(bool mute) override;
    void SetBrightness(unsigned level, unsigned maximum) override;
    unsigned GetDeviceType() override { return deviceType; }

    IAppFunctionality* speech = nullptr;
    quor::IntfPtr<ITMCManager> tmc;
    unsigned deviceType = 1;

private:
    std::vector<std::string>& calls_;
};

class SettingsPagesTest : public ::testing::Test {
protected:
    static constexpr const wchar_t* kSettingsFolder = L"\\Qelmo\\Settings";

    void SetUp() override;
    void TearDown() override;

    // Writes the four documents and loads them.
    void LoadDocuments(const SettingsDocumentBodies& bodies);
    // The row of the entry id; fails the test without one.
    CSettingsListEntry& Row(int entryId);
    int SingleIndex(int entryId);
    void SetSingleIndex(int entryId, int index);

    TempDeviceRoot root;
    CountedPtr<SettingsStore> store;
    FakeTargetEngine engine;
    SettingsRowList rows;
};

}  // namespace settingstest
