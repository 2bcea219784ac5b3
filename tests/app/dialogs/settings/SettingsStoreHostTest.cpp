/*
 * Runs a SettingsStoreHost under the real SettingsStore and checks what comes out at both ends:
 * which page object a type number yields, and which device calls follow from the stored settings.
 * The speech and tuner recorders and the host's parts append to one shared call list, so a single
 * comparison covers both the calls and their order across devices. The fixture loads the
 * documents, builds the host and hands it to the store before a test selects a page. The last test
 * leaves the devices aside and follows who owns the store's host slot.
 */
#include "app/dialogs/settings/SettingsStoreHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/DialogRegistration.h"
#include "app/dialogs/settings/CMapSettingsPage.h"
#include "app/dialogs/settings/CRoutingSettingsPage.h"
#include "app/formatters/map/CEditionObjectFactory.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/tmc/ITMCManager.h"
#include "foundation/pointers/RefCntPtr.h"
#include "tests/app/dialogs/settings/SettingsPagesFixture.h"
#include "tests/support/TestSettingsPages.h"
#include "tests/support/QuietAppFunctionality.h"

namespace settingstest {
namespace {

using Calls = std::vector<std::string>;

// Overrides just the volume and mute calls; whatever else is called on it falls to
// QuietAppFunctionality.
class RecordingSpeech final : public QuietAppFunctionality {
public:
    explicit RecordingSpeech(Calls& calls) : calls_(calls) {}
    void SetVolume(int percent) override { calls_.push_back("SpeechVolume(" + std::to_string(percent) + ")"); }
    void SetMute(uint8_t on) override { calls_.push_back("SpeechMute(" + std::to_string(on) + ")"); }

private:
    // A reference to the fixture's list, so the list must outlive the recorder.
    Calls& calls_;
};

class RecordingTuner final : public ITMCManager {
public:
    explicit RecordingTuner(Calls& calls) : calls_(calls) {}
    void OnCalculationStart() override {}
    void OnRouteAvailable() override {}
    bool ConnectReceiver(const std::wstring&, bool, const std::wstring&) override { return false; }
    void DisconnectReceiver() override {}
    void OnLanguageChanged() override {}
    // Reports one fixed station. The frequency 1043 comes back as the last argument of the
    // ControlTuner call expected in the device test, which ties that call to this answer.
    void GetTunerInfo(int32_t& frequency, int32_t& quality, std::wstring& name, int32_t& piCode) override {
        frequency = 1043;
        quality = 5;
        name = L"Radio";
        piCode = 0xD3;
    }
    bool ControlTuner(int32_t command, int32_t flag, int32_t value) override {
        calls_.push_back("ControlTuner(" + std::to_string(command) + "," + std::to_string(flag) + "," +
                         std::to_string(value) + ")");
        return true;
    }
    // Gives the test a way to raise the listener notification, by calling NotifyMessageListeners
    // from inside the class.
    void Changed() { NotifyMessageListeners(nullptr); }

private:
    Calls& calls_;
};

class SettingsStoreHostTest : public SettingsPagesTest {
protected:
    void SetUp() override {
        SettingsPagesTest::SetUp();
        LoadDocuments({.user = "<Sound><Volume>40</Volume></Sound><TMC><RadioStationScan>1</RadioStationScan></TMC>\n",
                       .language = "<Language>1</Language>\n"});
        // The host takes ownership of the parts, so the raw pointer is fetched before the move. It
        // stays usable as long as the host lives, and the fixture holds the host for the whole
        // test.
        auto owned = std::make_unique<RecordingParts>(calls);
        parts = owned.get();
        host = std::make_shared<SettingsStoreHost>(std::move(owned));
        SettingsStore::SetHost(host);
    }
    // A page of the type through the host's creators.
    void Select(int type) {
        // The creator captures the type by value, because the host keeps it after this call has
        // returned.
        host->SetPageCreator(type, [type] { return CountedPtr<CSettingsPage>(new TestSettingsPage(type)); });
        ASSERT_TRUE(store->SelectSettingsPage(type));
    }

    Calls calls;
    RecordingParts* parts = nullptr;
    std::shared_ptr<SettingsStoreHost> host;
};

TEST_F(SettingsStoreHostTest, CreatesTheMapChoiceAndRoutingPages) {
    ASSERT_TRUE(store->SelectSettingsPage(1));
    EXPECT_NE(dynamic_cast<CMapSettingsPage*>(store->GetSettingsPage().Get()), nullptr);
    ASSERT_TRUE(store->SelectSettingsPage(3));
    EXPECT_NE(dynamic_cast<CRoutingSettingsPage*>(store->GetSettingsPage().Get()), nullptr);

    // The edition's main settings page, when it has one.
    CEditionObjectFactory::ResetForTesting();
    // With no main page creator set, selecting type 2 still succeeds and leaves the store without
    // a page. Callers therefore have to check the page as well as the result.
    ASSERT_TRUE(store->SelectSettingsPage(2));
    EXPECT_FALSE(store->GetSettingsPage());
    CEditionObjectFactory::SetMainSettingsModelCreator([] { return new TestSettingsPage(2); });
    // Type 2 is already the selected type here, so the settings are marked as changed before it is
    // selected again; this time the new creator has to supply the page.
    SettingsStore::MarkSettingsChanged();
    ASSERT_TRUE(store->SelectSettingsPage(2));
    ASSERT_TRUE(store->GetSettingsPage());
    EXPECT_EQ(store->GetSettingsPage()->GetPageType(), 2);
    // The creator slot is static and outlives the test, so it is emptied again for the tests that
    // follow.
    CEditionObjectFactory::SetMainSettingsModelCreator(nullptr);
    CEditionObjectFactory::ResetForTesting();
}

TEST_F(SettingsStoreHostTest, DeviceSettingsReachSpeechHardwareTunerAndController) {
    RecordingSpeech speech(calls);
    // The test keeps its own reference next to the one in the parts, since it later calls Changed
    // and counts listeners on the concrete type.
    quor::RefCntPtr<RecordingTuner> tuner(new RecordingTuner(calls));
    parts->speech = &speech;
    parts->tmc = quor::MakeIntfPtr<ITMCManager>(tuner);

    Select(2);
    store->SetPendingLanguage(3);
    store->ApplyDeviceSettings(true);
    // The pending language goes first. Volume and mute then each reach speech before the hardware,
    // both with the same value: 40 is the stored Volume, and 0 is the mute state with no mute
    // entry in the document.
    EXPECT_EQ(calls, (Calls{"SetLanguage(3)", "SpeechVolume(40)", "SetVolume(40)", "SpeechMute(0)", "Mute(0)"}));

    calls.clear();
    Select(5);
    store->ApplyDeviceSettings(false);
    // The stored RadioStationScan of 1 leads to command 80 with flag 1 and the frequency the tuner
    // has just reported, 1043. No sound call is repeated for page type 5.
    EXPECT_EQ(calls, Calls{"ControlTuner(80,1,1043)"});

    // The traffic manager's changes queue the store's second list.
    ASSERT_TRUE(store->RegisterTrafficListener());
    EXPECT_EQ(tuner->MessageListeners().Count(), 1u);
    tuner->Changed();
    // Taken back while the tuner is still in the parts, so that the count below can drop from 1 to
    // 0.
    store->UnregisterTrafficListener(store.Get());
    EXPECT_EQ(tuner->MessageListeners().Count(), 0u);
    parts->tmc = nullptr;
}

TEST_F(SettingsStoreHostTest, WithoutAnOpenCoreNoTunerOrSpeechCallIsMade) {
    Select(2);
    store->ApplyDeviceSettings(false);
    // Only the hardware half of the earlier sequence is left. There is no language call either:
    // none is pending and the argument is false.
    EXPECT_EQ(calls, (Calls{"SetVolume(40)", "Mute(0)"}));
    calls.clear();
    Select(5);
    store->ApplyDeviceSettings(false);
    store->SelectTrafficStation(0);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(store->RegisterTrafficListener());
    // With no tuner to ask, the station value is 0 rather than an error.
    EXPECT_EQ(host->GetCurrentStationValue(), 0);
}

TEST_F(SettingsStoreHostTest, RegisterDialogsInstallsTheHostAndTakesOnlyItBack) {
    SettingsStore::SetHost(nullptr);
    RegisterDialogs();
    // This copy keeps the registered host alive past UnregisterDialogs, so the null seen
    // afterwards means that the slot was emptied.
    const std::shared_ptr<SettingsStore::Host> registered = SettingsStore::GetHost();
    EXPECT_NE(dynamic_cast<SettingsStoreHost*>(registered.get()), nullptr);
    UnregisterDialogs();
    EXPECT_EQ(SettingsStore::GetHost(), nullptr);

    RegisterDialogs();
    // Another host replaces the registered one in between. UnregisterDialogs has to compare before
    // clearing, or it would remove a host it did not install.
    SettingsStore::SetHost(host);
    UnregisterDialogs();
    EXPECT_EQ(SettingsStore::GetHost(), host);
}

}  // namespace
}  // namespace settingstest
