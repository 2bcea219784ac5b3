/*
 * Puts the process-wide state behind the status bar under the control of a test and takes it back
 * afterwards. SetUp installs a simulated device, directs the search services to a scripted object
 * and fills the formatter, filler and update slots with makers of stubs. A test then picks
 * Bluetooth and the number of stored targets, runs a switch and compares Stops() and Started()
 * with the expected ID lists. Both read the waiting queue, so they have to be called before the
 * queue is worked off.
 */
#pragma once
// What the tests of the destination menus, the route planning and the destination-entry
// wizard share: the navigation switch fixture with the status bar's slots filled by
// recorders, the device profile with or without Bluetooth, scripted position services and
// stored-target storages, and the queued stop and update commands read as object IDs.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs/navigation/StatusPanels.h"
#include "app/formatters/search/SearchServices.h"
#include "app/formatters/search/StoredTargetLists.h"
#include "app/formatters/status/CStatusLogbookUpdateCmd.h"
#include "app/shell/CFillerUpdateCmd.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "app/shell/CommandRemoval.h"
#include "engine/routing/position/GPSPositionData.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/targets/Target.h"
#include "engine/routing/targets/TargetStorage.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "platform/drivers/DeviceInfoDriver.h"
#include "platform/drivers/DeviceInfoSimulator.h"
#include "platform/drivers/StreamDriver.h"
#include "tests/app/dialogs/navigation/NavigationSwitchFixture.h"
#include "tests/support/writers/GuiControlWriter.h"

namespace devicemenufixture {

// A position whose fix kind is set once at construction. GetData hands out a pointer to its own
// member, so the data is valid only as long as the position is held.
class ScriptedPosition final : public IGPSPosition {
public:
    explicit ScriptedPosition(int kind) : kind_(kind) {}
    int GetFixKind() const override { return kind_; }
    const GPSPositionData* GetData() override { return &data_; }

private:
    int kind_;
    GPSPositionData data_;
};

// Answers from the two public fields at the time of the call, so a test can change them between
// two switches. The other queries report that there is nothing.
class ScriptedServices final : public ISearchServices {
public:
    bool GetFavoritePois(std::vector<GeoResultPtr>&) override { return false; }
    GeoPoint GetLastGpsPosition() override { return lastGps; }
    GeoResultPtr GetCountryContext() override { return nullptr; }
    bool GpsHasFix() override { return fixKind == IGPSPosition::kFix; }
    // Each call makes a new object, so a position handed out earlier keeps its kind when fixKind
    // changes. A negative kind gives no object, while any other kind that is not kFix gives a
    // position for which GpsHasFix is still false.
    quor::IntfPtr<IGPSPosition> GetCurrentPosition() override {
        if (fixKind < 0) return nullptr;
        return quor::MakeIntfPtr<IGPSPosition>(quor::RefCntPtr<ScriptedPosition>(new ScriptedPosition(fixKind)));
    }
    int32_t GetDialogStateType() override { return 0; }
    bool GetLastTargetRouteNames(std::vector<std::wstring>&) override { return false; }

    // No position object while -1.
    int fixKind = IGPSPosition::kFix;
    GeoPoint lastGps;
};

class StubFormatter : public CFormatter {
public:
    bool GetData(FormatterRecord&) override { return false; }
};

// Does nothing but carry its object ID, which Started() reads back through the update command.
class StubFiller : public CBaseFillerCmd {
public:
    explicit StubFiller(int32_t objectId) : CBaseFillerCmd(objectId, nullptr) {}
    void Do() override {}
};

// Takes itself out of the command handler on its first run, so a test that loops does not keep
// running it. Removing itself is the last thing Do does, because the object may not be used after
// that.
class StubUpdate : public CFillerUpdateCmd {
public:
    explicit StubUpdate(CBaseFillerCmd* filler) : CFillerUpdateCmd(filler) {}
    void Do() override { RemoveFromCommandHandler(this); }
};

}  // namespace devicemenufixture

class DeviceMenuSwitchTest : public NavigationSwitchTest {
protected:
    using Ids = std::vector<int32_t>;

    void SetUp() override {
        NavigationSwitchTest::SetUp();
        // The library is released before the device behind it changes, here as in UseBluetooth and
        // before the simulator is removed in TearDown.
        FreeDLL();
        // The second argument holds the feature bits; 0 means that a test starts without Bluetooth
        // until it calls UseBluetooth(true).
        deviceInfo_ = platform::DeviceInfoSimulator::Install(platform::DeviceProfile::Make(2, 0));
        OverrideSearchServicesForTesting(&services);
        // One target in each storage, so neither list is empty unless a test asks for it.
        UseStorages(1, 1);
        for (upper::FormatterSlot* slot :
             {&upper::timeFormatter, &upper::statusBluetoothFormatter, &upper::volumeFormatter,
              &upper::statusBatteryFormatter, &upper::statusTMCFormatter}) {
            slot->Fill([]() -> CFormatter* { return new devicemenufixture::StubFormatter(); });
        }
        // The formatter is taken by value and not used, so it is destroyed when the maker returns;
        // only the ID goes on into the stub.
        upper::zorvatStatusBluetoothFillerCmd.Fill([](int32_t id, std::unique_ptr<CFormatter>) -> CBaseFillerCmd* {
            return new devicemenufixture::StubFiller(id);
        });
        for (upper::UpdateCommandSlot* slot : {&upper::timeUpdateCmd, &upper::bluetoothIconUpdateCmd,
                                               &upper::volumeUpdateCmd, &upper::statusBatteryUpdateCmd}) {
            slot->Fill(
                [](CBaseFillerCmd* filler) -> CGUICommand* { return new devicemenufixture::StubUpdate(filler); });
        }
    }
    // The slots are emptied first, and the services stay in place until the base teardown is done.
    // They have to be taken out here at the latest, since the override points to a member that is
    // destroyed with the fixture.
    void TearDown() override {
        for (upper::FormatterSlot* slot :
             {&upper::timeFormatter, &upper::statusBluetoothFormatter, &upper::volumeFormatter,
              &upper::statusBatteryFormatter, &upper::statusTMCFormatter}) {
            slot->Clear();
        }
        upper::zorvatStatusBluetoothFillerCmd.Clear();
        for (upper::UpdateCommandSlot* slot : {&upper::timeUpdateCmd, &upper::bluetoothIconUpdateCmd,
                                               &upper::volumeUpdateCmd, &upper::statusBatteryUpdateCmd}) {
            slot->Clear();
        }
        NavigationSwitchTest::TearDown();
        OverrideSearchServicesForTesting(nullptr);
        // Passing nullopt ends the override. A null storage would keep it and mean that there is
        // no storage, which is what UseStorages(-1, -1) sets.
        OverrideStoredTargetStoragesForTesting(std::nullopt, std::nullopt);
        FreeDLL();
        platform::DeviceInfoSimulator::Uninstall();
    }

    void UseBluetooth(bool on) {
        FreeDLL();
        // The simulator from SetUp is kept and gets a new profile, then is installed again under
        // its driver name.
        deviceInfo_->SetProfile(
            platform::DeviceProfile::Make(2, on ? static_cast<uint32_t>(platform::kFeatureBluetooth) : 0u));
        platform::InstallStreamDriver(platform::kDeviceInfoDriverName, deviceInfo_);
    }
    // Storages with that many targets; -1: none at all.
    static void UseStorages(int recent, int favourites) {
        OverrideStoredTargetStoragesForTesting(StorageOf(recent), StorageOf(favourites));
    }
    // A count of 0 gives a storage that is empty, a negative count no storage at all; 2 gives a
    // storage with two targets.
    static ITargetStoragePtr StorageOf(int count) {
        if (count < 0) return nullptr;
        quor::RefCntPtr<TargetStorage> storage(new TargetStorage(nullptr, nullptr, nullptr));
        std::vector<ITargetPtr> targets;
        for (int i = 0; i < count; ++i) targets.push_back(Target::Create(nullptr));
        storage->ReplaceEntries(std::move(targets));
        return quor::MakeIntfPtr<ITargetStorage>(storage);
    }

    // The objects of the queued stop commands, in order.
    static Ids Stops() {
        Ids ids;
        for (CStopFillerUpdatesCmd* stop : QueuedOf<CStopFillerUpdatesCmd>()) ids.push_back(stop->GetObjectID());
        return ids;
    }
    // The objects whose fillers the queued update commands bind, in order.
    static Ids Started() {
        Ids ids;
        // Both kinds of update command are picked out in a single pass, which keeps their order in
        // the queue. Collecting one type after the other would group the IDs by type and hide a
        // wrong order.
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (auto* update = dynamic_cast<CFillerUpdateCmd*>(command))
                ids.push_back(update->GetFiller()->GetTargetID());
            if (auto* logbook = dynamic_cast<CStatusLogbookUpdateCmd*>(command))
                ids.push_back(logbook->GetFiller()->GetTargetID());
        }
        return ids;
    }
    // The order counts, since the vectors are compared element by element. Bluetooth adds 642 in
    // second place.
    static Ids StatusBarStops(bool bluetooth) {
        return bluetooth ? Ids{640, 642, 805, 308, 310, 307, 309, 306} : Ids{640, 805, 308, 310, 307, 309, 306};
    }
    // The stops without their last entry: 306 is stopped but not started. That makes seven starts
    // for eight stops with Bluetooth, and six for seven without.
    static Ids StatusBarStarts(bool bluetooth) {
        return bluetooth ? Ids{640, 642, 805, 308, 310, 307, 309} : Ids{640, 805, 308, 310, 307, 309};
    }

    // A labelled generic button at a place of its own.
    static testsupport::GuiObjectDesc ButtonAt(int32_t id, float x, float y) {
        testsupport::NavGenericButtonDesc button;
        button.icons = {9, 9, 9, 9, 9};
        testsupport::GuiTextDesc label;
        label.textId = 100;
        label.singleLine = true;
        label.width = 80, label.height = 20;
        button.imageButton.button.label = label;
        button.imageButton.button.object = testsupport::GuiPlain(x, y, 80, 30, id);
        return testsupport::GuiControlChild(button, &testsupport::WriteNavGenericButtonElement);
    }
    CGUIButton* Button(int32_t id) { return dynamic_cast<CGUIButton*>(Object(id)); }
    // An object that does not exist or is no button gives "missing", so a lookup that fails does
    // not look like a button with the wrong command.
    std::string CommandOf(int32_t id) {
        CGUIButton* button = Button(id);
        return button ? Describe(button->GetCommand()) : "missing";
    }

    devicemenufixture::ScriptedServices services;

private:
    // Kept so that UseBluetooth can change the profile of the installed simulator during a test.
    std::shared_ptr<platform::DeviceInfoSimulator> deviceInfo_;
};
