// Demo mode: entering with the map dialog moved into the demo container, the drive along
// the demo log with its route plan and map set-up, pausing with the question, and the two
// ways out; a missing demo container or control ends a run with its message. Also the
// settings' layer combination, which goes to the map view call the drive uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/device/CZorvatDemoControl.h"
#include "app/dialogs/commands/CMessageBoxRequester.h"
#include "app/dialogs/commands/CZorvatDemoManagerCommand.h"
#include "app/dialogs/settings/SettingsPageEngine.h"
#include "app/formatters/device/DeviceComponents.h"
#include "app/formatters/map/MapScreenEngine.h"
#include "app/formatters/map/MapViewMode.h"
#include "app/shell/controller/CDemoIdleTimer.h"
#include "app/shell/map/CSetMapSizeCmd.h"
#include "app/shell/routing/CStartRouteCalculationCmd.h"
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/states/CDialogStateStack.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/position/IGPSManager.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUIText.h"
#include "platform/time/Clock.h"
#include "tests/app/dialogs/commands/EraseCommandsFixture.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/app/shell/controller/FakeCoreAccess.h"
#include "tests/app/shell/controller/FakeGpsPosition.h"
#include "tests/app/shell/controller/FakeTargets.h"
#include "tests/support/NullRouteManager.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/QuietAppFunctionality.h"

namespace demomanagertest {
namespace {

using erasecommandstest::Strings;
using Demo = CZorvatDemoManagerCommand;

// Replays on request; its source runs from the given check on (never by default).
class DemoGps final : public IGPSManager {
public:
    // Each call counts as one check, and the source answers from check number runningFrom on. With
    // 3, the first two calls return null and the third returns a fix.
    quor::IntfPtr<IGPSPosition> GetPositionObject() override {
        ++checks;
        if (checks < runningFrom) return nullptr;
        return shelldevicetest::AsPosition(shelldevicetest::MakeFix(8.5f, 49.0f));
    }
    bool IsReplayActive() override { return replaying; }
    bool StartReplay(const std::wstring& file) override {
        // The path is narrowed character by character, which is enough for the plain ASCII paths
        // of these tests.
        calls.push_back("StartReplay(" + std::string(file.begin(), file.end()) + ")");
        replaying = true;
        return true;
    }
    bool EndReplay() override {
        calls.push_back("EndReplay");
        replaying = false;
        return true;
    }
    bool SetPaused(bool pause) override {
        calls.push_back(pause ? "Pause" : "Resume");
        return true;
    }

    Strings calls;
    bool replaying = false;
    int checks = 0;
    // The largest int puts the first answer out of reach, so a test must lower this to get a
    // position.
    int runningFrom = INT_MAX;
};

class DemoApp final : public QuietAppFunctionality {
public:
    // The log is borrowed from the fixture and shared with DemoAudio. One list therefore shows the
    // order between muting the program and muting the device.
    explicit DemoApp(Strings& log) : log_(log) {}
    void SetMute(uint8_t on) override { log_.push_back("App.SetMute(" + std::to_string(on) + ")"); }
    // Answers from the muted field, which SetMute() leaves alone. A test sets the field to play
    // the user's state before demo mode.
    uint8_t IsMute() override { return muted ? 1 : 0; }

    bool muted = false;

private:
    Strings& log_;
};

class DemoAudio final : public DeviceAudio {
public:
    explicit DemoAudio(Strings& log) : log_(log) {}
    void SetVolume(unsigned) override {}
    void SetMutedVolume(unsigned) override {}
    // The device's half of a mute change, which the tests expect right after the program's half.
    void Mute(bool mute) override { log_.push_back("Device.Mute(" + std::to_string(mute) + ")"); }

private:
    Strings& log_;
};

// The main map's calls, in order.
class DemoMapView final : public MapViewControl {
public:
    void Redraw(bool immediate) override { Log("Redraw(" + std::to_string(immediate) + ")"); }
    void CenterOn(const GeoPoint&) override {}
    ScreenRect GetScreenRect() override { return {}; }
    void ShowScreenRect(const ScreenRect&) override {}
    void ShowStreetNames(bool) override {}
    void ShowTargetOnMap(const ITargetPtr&, int) override {}
    void SetOrientationMode(int) override {}
    void SetTrackingMode(int) override {}
    void SetContinuousDrawing(bool) override {}
    void SetOverlayFlag(bool) override {}
    void Set3DView(bool) override {}
    bool Is3DView() override { return false; }
    // A null plan is logged differently, so taking the plan off the map can be told from setting
    // one.
    void SetRoutePlan(const IRouteManagerPtr& plan) override { Log(plan ? "RoutePlan" : "RoutePlan(none)"); }
    void ShowRoutePlan(bool, const ScreenRect*) override {}
    // Just the presence of a screen rectangle is logged, not the area itself.
    void ShowArea(const GeoRect&, const ScreenRect* screen) override { Log(screen ? "ShowArea(screen)" : "ShowArea"); }
    void SetProjectionKind(bool perspective) override { Log("Projection(" + std::to_string(perspective) + ")"); }
    void SetLayerMode(int mode) override { Log("LayerMode(" + std::to_string(mode) + ")"); }
    void SetLayerCombination(int combination) override { Log("LayerCombination(" + std::to_string(combination) + ")"); }

    void Log(const std::string& call) { calls.push_back(call); }
    Strings calls;
};

class DemoMapEngine final : public MapScreenEngine {
public:
    // Hands out the one recording view, so calls from different commands end up in the same list.
    MapViewControl* Map() override { return &view; }
    void SetSpeedDependentVolume(bool) override {}
    bool HasBluetooth() override { return false; }
    bool GetRouteProgress(RouteProgress&) override { return false; }
    bool HasSchematicPicture(bool) override { return false; }
    std::vector<GeoResultPtr> SearchResults(const SearchBasePtr&) override { return {}; }

    DemoMapView view;
};

// Takes every target; the texts in order ("here" for the current position).
class DemoPlan final : public testsupport::NullRouteManager {
public:
    int GetCount() override { return static_cast<int>(targets.size()); }
    ITargetPtr GetAt(unsigned index) override { return index < targets.size() ? targets[index] : nullptr; }
    // The position asked for is ignored and each target goes to the end, so the list shows the
    // order of the calls. A null target is refused, as happens when a destination text gives no
    // target.
    bool Insert(ITargetPtr target, int) override {
        if (!target) return false;
        targets.push_back(target);
        return true;
    }
    void Clear() override {
        targets.clear();
        // Counted apart from the targets, since an emptied and refilled plan would not show that
        // it had been cleared.
        ++clears;
    }
    Strings Texts() const {
        Strings texts;
        for (const ITargetPtr& target : targets) {
            // The start is told by its kind and not by its text, as it stands for wherever the
            // device is.
            if (target->GetKind() == ITarget::kCurrentPosition) {
                texts.push_back("here");
            } else {
                const std::wstring text = TextOf(target);
                texts.push_back(std::string(text.begin(), text.end()));
            }
        }
        return texts;
    }

    std::vector<ITargetPtr> targets;
    int clears = 0;
};

// The entry is named "EuroTavo" and the map in kMapPath is EuroTavoWest, so the entry's name need
// only match a part of the map's file name.
constexpr const char* kDemoSettings =
    "<DemoMode><Map name=\"EuroTavo\"><GPSLogFile>demo1.log</GPSLogFile><Destination>T:9=Goal</Destination></Map>"
    "</DemoMode>\n";
constexpr const wchar_t* kMapPath = L"\\SDMMC\\Maps\\EuroTavoWest.fsr";

// Builds the whole scene a demo run needs: the map dialog and its parts as files, a demo container
// with its control, settings with a demo entry, and fakes for the core, the plan, the position
// source, the sound and the map. The fakes are members, so a test can set them before a run and
// read them afterwards.
class DemoManagerTest : public erasecommandstest::EraseCommandsTest {
protected:
    void SetUp() override {
        EraseCommandsTest::SetUp();
        // The map dialog's root is object 149, as in the program's table.
        std::vector<testsupport::DialogInfoDesc> entries = StandardDialogEntries();
        // The table is indexed by dialog number, so the map dialog's entry must go to its own
        // place.
        entries[Demo::kMapDialog] = {Demo::kMapDialog, "d3.dlg", Demo::kMapDialogRoot};
        LoadStartupFiles("dlg\\", entries);
        // The map and both schematics are children of the root with the numbers the command knows;
        // entering queues one size command for each of the three.
        testsupport::GuiObjectDesc mapRoot = testsupport::GuiComposite(
            0, 0, 480, 272, Demo::kMapDialogRoot,
            {testsupport::GuiPlain(10, 20, 300, 200, Demo::kMapControl),
             testsupport::GuiPlain(320, 20, 100, 80, Demo::kMainSchematic),
             testsupport::GuiPlain(320, 120, 100, 80, Demo::kSecondarySchematic)});
        mapRoot.focussable = false;
        WriteDialog(Demo::kMapDialog, mapRoot);
        // The part dialogs are empty, but their files have to exist because entering loads them
        // under the map's root.
        for (int32_t part : Demo::kMapPartDialogs) WriteDialogOf(part, {});

        // The command keeps static state, the return dialog among it, which would otherwise pass
        // from one test to the next. The map view mode and the settings store are cleared for the
        // same reason.
        Demo::ResetForTesting();
        ResetMapViewMode();
        SettingsStore::ResetInstanceForTesting();
        CNavAppController::ResetForTesting();
        CNavAppController::SetCoreAccessFactory([this] {
            auto core = std::make_unique<FakeCoreAccess>();
            core_ = core.get();
            return core;
        });
        // Makes the controller and, through the factory, fills core_; the two assignments below
        // depend on it.
        ASSERT_TRUE(CNavAppController::GetInstance());
        core_->mapPath = kMapPath;
        core_->routeManager = quor::MakeIntfPtr<IRouteManager>(plan.get(), plan);
        DeviceComponents components;
        components.coreAvailable = true;
        components.app = quor::MakeIntfPtr<IAppFunctionality>(app.get(), app);
        components.gps = quor::MakeIntfPtr<IGPSManager>(gps.get(), gps);
        OverrideDeviceComponentsForTesting(components);
        OverrideDeviceAudioForTesting(&audio);
        OverrideMapScreenEngineForTesting(&mapEngine);
        // The user setting names a simulation to start automatically. Leaving demo mode starts it
        // again, which is where the "sim.log" replays in the tests come from.
        UseSettings(kDemoSettings, "<GPS><AutoStartSimulation>sim.log</AutoStartSimulation></GPS>\n");
        AddDemoScene();
        // Messages logged while the scene was built are dropped, so the tests can expect an empty
        // list.
        errors.Clear();
    }
    void TearDown() override {
        // The overrides point at members of this fixture. They are taken back here, while those
        // members still exist.
        OverrideMapScreenEngineForTesting(std::nullopt);
        OverrideDeviceAudioForTesting(nullptr);
        OverrideDeviceComponentsForTesting(std::nullopt);
        CDemoIdleTimer::ReleaseInstance();
        CNavAppController::ResetForTesting();
        // The factory captures this fixture and must not outlive it.
        CNavAppController::SetCoreAccessFactory(nullptr);
        SettingsStore::ResetInstanceForTesting();
        Demo::ResetForTesting();
        ResetMapViewMode();
        EraseCommandsTest::TearDown();
    }

    void UseSettings(const std::string& application, const std::string& user) {
        // The order is fixed: the old store is dropped, the documents are written, and a new store
        // gets its base path before it loads them. A test may call this again to replace the
        // settings from the set-up.
        SettingsStore::ResetInstanceForTesting();
        WriteSettingsDocuments(device, L"\\Qelmo\\Settings", {.application = application, .user = user});
        CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
        store->SetBasePath(L"\\Qelmo\\");
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
        // The demo log must exist under the user settings path to count as available. One byte
        // will do, since DemoGps records the file's name and does not open it.
        device.WriteFile(store->GetUserSettingsPath() + L"/Demo/demo1.log", std::vector<uint8_t>{'$'});
    }
    // The demo dialog's container with the demo control (no pages) inside the dialog.
    void AddDemoScene() {
        // Sizes carry 16 fractional bits, so 480 << 16 is 31457280 and stands for 480 pixels.
        container = new CGUICompositeObject(0, 0, 480 << 16, 272 << 16, dialog, Demo::kDemoContainer);
        control = new CZorvatDemoControl();
        control->SetID(Demo::kDemoControl);
        // The control becomes a child of the container, and the command looks for it there.
        control->SetParent(container);
    }

    // Queued and run as the handler would; it is then left marked or not.
    Demo* Run(int32_t action) {
        // Do() is called directly and not through the loop, so a command marked for deletion is
        // still there for the test to look at.
        auto* command = new Demo(action);
        static_cast<void>(Handler().AddCommand(command));
        // Marked after the command was added, so that Added() leaves out the command itself and
        // returns what its run queued.
        MarkQueue();
        command->Do();
        return command;
    }
    // StartDriving on a thread of its own, the clock advanced by a second whenever it
    // waits; the number of waits.
    int RunDrive(platform::VirtualClock& clock) {
        auto* command = new Demo(Demo::StartDriving);
        static_cast<void>(Handler().AddCommand(command));
        MarkQueue();
        // Written by the worker and read by the loop below, hence atomic.
        std::atomic<bool> done{false};
        std::thread worker([&] {
            command->Do();
            done = true;
        });
        const uint64_t start = clock.Now();
        while (!done.load()) {
            // The clock moves on when the worker is found waiting on it, and otherwise the loop
            // goes round to look at the flag again. Time therefore passes in whole waits: a drive
            // that waits twice advances the clock by two steps and the result is 2.
            if (clock.WaitForWaiter(worker.get_id(), 50)) clock.Advance(Demo::kSourceWaitMs);
        }
        // After the join the command's effects can be read from this thread without a lock.
        worker.join();
        return static_cast<int>((clock.Now() - start) / Demo::kSourceWaitMs);
    }
    void MarkQueue() { before_ = Handler().GetCommands(CGUICommandHandler::Queue::Waiting); }
    // Returns the commands of type T, or derived from it, that joined the waiting queue since the
    // last MarkQueue(), in queue order. With CGUICommand as T it returns them all.
    template <class T>
    std::vector<T*> Added() const {
        std::vector<T*> found;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (std::find(before_.begin(), before_.end(), command) != before_.end()) continue;
            if (auto* typed = dynamic_cast<T*>(command)) found.push_back(typed);
        }
        return found;
    }
    Strings Switches() const {
        Strings names;
        for (auto* command : Added<ZorvatSwitchDialogCommand>()) names.push_back(Describe(command));
        return names;
    }
    // A drive under way, as StartDriving leaves it.
    void Driving(platform::VirtualClock& clock) {
        // Entering comes first because it moves the map into the container that the drive then
        // shows.
        Run(Demo::Enter);
        // The count of checks grows with each call and is at least 1, so the source answers at
        // once and the drive does not wait.
        gps->runningFrom = 1;
        EXPECT_EQ(RunDrive(clock), 0);
        // The records of the way in are dropped, so the test sees just what its own action does.
        gps->calls.clear();
        log.clear();
        errors.Clear();
    }
    // False as well when the map dialog is not loaded, not just when it sits elsewhere.
    bool MapInContainer() {
        CGUIObject* map = Object(Demo::kMapDialogRoot);
        return map != nullptr && map->GetParent() == container;
    }
    static int32_t SubMode() { return CDialogStateStack::GetInstance()->GetMapOptionsSubMode(); }
    static bool IdleTimerDemoActive() { return CDemoIdleTimer::GetInstance()->IsDemoModeActive(); }

    FakeCoreAccess* core_ = nullptr;
    std::shared_ptr<DemoPlan> plan = std::make_shared<DemoPlan>();
    Strings log;
    std::shared_ptr<DemoApp> app = std::make_shared<DemoApp>(log);
    std::shared_ptr<DemoGps> gps = std::make_shared<DemoGps>();
    DemoAudio audio{log};
    DemoMapEngine mapEngine;
    CGUICompositeObject* container = nullptr;
    CZorvatDemoControl* control = nullptr;
    std::vector<CGUICommand*> before_;
};

TEST_F(DemoManagerTest, EnterMovesTheHiddenMapIntoTheContainerAndFindsTheDemoFiles) {
    Demo* enter = Run(Demo::Enter);
    EXPECT_TRUE(enter->IsMarkedForDeletion());
    EXPECT_TRUE(IdleTimerDemoActive());
    EXPECT_TRUE(control->IsDriveAfterShow());
    ASSERT_TRUE(MapInContainer());
    // The map is in place but stays hidden during the intro; StartDriving shows it.
    EXPECT_TRUE(Object(Demo::kMapDialogRoot)->IsInvisible());
    for (int32_t part : Demo::kMapPartDialogs) {
        EXPECT_EQ(Object(Handle(part))->GetParent(), Object(Demo::kMapDialogRoot));
    }
    // The control is drawn over the map.
    EXPECT_EQ(container->GetDrawingOrderIndex(control), container->GetNumberOfChildren() - 1);
    EXPECT_EQ(Added<NavigationManagement::CSetMapSizeCmd>().size(), 1u);
    EXPECT_EQ(Added<NavigationManagement::CSetMainSchematicSizeCmd>().size(), 1u);
    EXPECT_EQ(Added<NavigationManagement::CSetSecondarySchematicSizeCmd>().size(), 1u);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(DemoManagerTest, WithoutDemoFilesForTheMapOnlyTheIntroRuns) {
    // Several ways to have no demo files: a quote or a bracket in the name, a path without a
    // backslash, a map whose name does not fit the entry, and no path at all. "EuroTavo.fsr" fails
    // although its name fits, because no backslash stands before it.
    for (const wchar_t* path : {L"\\Maps\\Euro'Tavo.fsr", L"\\Maps\\Euro[1]Tavo.fsr", L"Euro/Tavo.fsr", L"EuroTavo.fsr",
                                L"\\Maps\\OtherWest.fsr", L""}) {
        SCOPED_TRACE(std::string(path, path + wcslen(path)));
        // Set to true first, so the false below must come from this round's Enter.
        control->SetDemoFilesAvailable(true);
        core_->mapPath = path;
        Run(Demo::Enter);
        EXPECT_FALSE(control->IsDriveAfterShow());
        // Leaves demo mode again, so that the next path is met by a fresh Enter.
        Run(Demo::Leave);
    }
}

TEST_F(DemoManagerTest, StartDrivingReplaysTheDemoLogPlansFromHereToTheDestinationAndSetsUpTheMap) {
    platform::VirtualClock clock;
    Run(Demo::Enter);
    // A target from before the demo must be gone afterwards; the single Clear() accounts for it.
    plan->targets.push_back(MakeFakeTarget(L"T:9=Old"));
    // The source does not answer here, so the full number of waits runs out. The plan and the map
    // are set up all the same.
    EXPECT_EQ(RunDrive(clock), Demo::kSourceWaits);
    const std::wstring log = SettingsStore::GetInstance()->GetUserSettingsPath() + L"/Demo/demo1.log";
    EXPECT_EQ(gps->calls, (Strings{"StartReplay(" + std::string(log.begin(), log.end()) + ")"}));
    EXPECT_EQ(plan->Texts(), (Strings{"here", "T:9=Goal"}));
    EXPECT_EQ(plan->clears, 1);
    // The order is part of the check: the plan is handed over and its area shown before the first
    // redraw, and the projection and layers are set before the second.
    EXPECT_EQ(mapEngine.view.calls, (Strings{"RoutePlan", "ShowArea", "Redraw(1)", "Projection(0)", "LayerMode(0)",
                                             "LayerCombination(1)", "Redraw(1)"}));
    EXPECT_TRUE(CNavAppController::GetInstance()->IsDemoRunning());
    EXPECT_TRUE(control->IsRunning());
    EXPECT_FALSE(Object(Demo::kMapDialogRoot)->IsInvisible());
    // Showing the map must not bring it in front of the control.
    EXPECT_EQ(container->GetDrawingOrderIndex(control), container->GetNumberOfChildren() - 1);
    EXPECT_EQ(Added<CStartRouteCalculationCmd>().size(), 1u);
}

TEST_F(DemoManagerTest, TheDriveWaitsForThePositionSourceAtMostFiveSeconds) {
    platform::VirtualClock clock;
    struct Case {
        int runningFrom;
        int waits;
    };
    // With 3, two checks fail, each followed by a wait, and the third succeeds: two waits. With 6
    // the answer comes after the fifth wait. A source that stays silent gives up after five as
    // well.
    for (const Case& c : {Case{1, 0}, Case{3, 2}, Case{6, 5}, Case{INT_MAX, 5}}) {
        SCOPED_TRACE(c.runningFrom);
        // runningFrom counts from the start of a round, so the counter has to go back to zero.
        gps->checks = 0;
        gps->runningFrom = c.runningFrom;
        gps->replaying = true;
        gps->calls.clear();
        EXPECT_EQ(RunDrive(clock), c.waits);
        // A replay under way gives way to the demo's.
        EXPECT_EQ(gps->calls.front(), "EndReplay");
        EXPECT_FALSE(CNavAppController::GetInstance()->IsSimulationRunning());
    }
}

TEST_F(DemoManagerTest, RestartIntroEndsTheDriveAndPutsBackTheMuteState) {
    platform::VirtualClock clock;
    // Set before the drive starts, because the state to be put back is the one from before demo
    // mode.
    app->muted = true;
    Driving(clock);
    Run(Demo::RestartIntro);
    EXPECT_FALSE(control->IsRunning());
    EXPECT_FALSE(CNavAppController::GetInstance()->IsDemoRunning());
    EXPECT_FALSE(CNavAppController::GetInstance()->IsSimulationRunning());
    EXPECT_EQ(gps->calls, (Strings{"EndReplay"}));
    // Both values are 1 because the user had muted. The unmuting by the drive itself is not in the
    // list, as Driving() has cleared the log.
    EXPECT_EQ(log, (Strings{"App.SetMute(1)", "Device.Mute(1)"}));
    EXPECT_TRUE(plan->targets.empty());
    // Demo mode goes on: the map stays in the container, hidden until the next drive.
    ASSERT_TRUE(MapInContainer());
    EXPECT_TRUE(Object(Demo::kMapDialogRoot)->IsInvisible());
    EXPECT_TRUE(IdleTimerDemoActive());
}

TEST_F(DemoManagerTest, ADestinationThatDoesNotParseLeavesThePlanWithTheStartAlone) {
    platform::VirtualClock clock;
    // Replaces the settings from the set-up. The log file is still named and present, so the drive
    // is offered, and just the destination is unusable.
    UseSettings("<DemoMode><Map name=\"EuroTavo\"><GPSLogFile>demo1.log</GPSLogFile><Destination>garbage"
                "</Destination></Map></DemoMode>\n",
                "");
    Run(Demo::Enter);
    EXPECT_TRUE(control->IsDriveAfterShow());
    gps->runningFrom = 1;
    RunDrive(clock);
    EXPECT_EQ(plan->Texts(), (Strings{"here"}));
}

TEST_F(DemoManagerTest, LeaveBackIntoADemoDialogSwitchesNothingAndRestartsNoReplay) {
    platform::VirtualClock clock;
    // Both demo dialogs count as being in the demo already, so leaving to either needs no switch.
    for (int32_t demoDialog : {Demo::kDemoDialog, Demo::kDemoDialogDevice1}) {
        SCOPED_TRACE(demoDialog);
        Driving(clock);
        Demo::SetReturnDialog(demoDialog);
        Demo* leave = Run(Demo::Leave);
        EXPECT_TRUE(leave->IsMarkedForDeletion());
        EXPECT_TRUE(Switches().empty());
        // The demo's replay is ended and the pause lifted. No StartReplay follows, although the
        // settings name an automatic simulation.
        EXPECT_EQ(gps->calls, (Strings{"EndReplay", "Resume"}));
        EXPECT_TRUE(control->IsStopped());
        EXPECT_FALSE(control->IsRunning());
        EXPECT_FALSE(CNavAppController::GetInstance()->IsDemoRunning());
        // Taken out, the map dialog is freed: the next switch to the map loads it anew.
        EXPECT_EQ(Object(Demo::kMapDialogRoot), nullptr);
        EXPECT_FALSE(IdleTimerDemoActive());
        // The same control serves both rounds. Without this reset the second round would find it
        // stopped before its own Leave.
        control->SetStopped(false);
    }
}

TEST_F(DemoManagerTest, LeaveToAnotherDialogSwitchesBackAndRestartsTheAutomaticSimulation) {
    // Dialog 20 is not one of the demo dialogs, so leaving has to switch to it.
    Demo::SetReturnDialog(20);
    Run(Demo::Enter);
    Run(Demo::Leave);
    EXPECT_EQ(Switches(), (Strings{"zorvat 87>20 1032"}));
    // The name from the settings is joined to the store's base path. There is no EndReplay in
    // front, as no drive was under way.
    EXPECT_EQ(gps->calls, (Strings{"StartReplay(\\Qelmo\\sim.log)"}));
    EXPECT_FALSE(IdleTimerDemoActive());
}

TEST_F(DemoManagerTest, LeaveToMapSwitchesToTheMapRestartsTheSimulationAndSetsSubModeFour) {
    platform::VirtualClock clock;
    ResetMapViewMode();
    // The mode set before entering is the one to come back. It is changed during the drive below,
    // so that leaving has something to restore.
    SetMapViewMode(mapviewmode::kWithoutRoute);
    // The return dialog is a demo dialog, for which a plain Leave would switch nothing. This
    // action goes to the map regardless.
    Demo::SetReturnDialog(Demo::kDemoDialog);
    Driving(clock);
    SetMapViewMode(mapviewmode::kNavigation);
    Run(Demo::LeaveToMap);
    EXPECT_EQ(Switches(), (Strings{"zorvat 87>3 0"}));
    // The demo's replay ends before the automatic simulation starts; both go through the same
    // position source.
    EXPECT_EQ(gps->calls, (Strings{"EndReplay", "Resume", "StartReplay(\\Qelmo\\sim.log)"}));
    EXPECT_EQ(SubMode(), Demo::kLeaveToMapSubMode);
    EXPECT_EQ(GetMapViewMode(), mapviewmode::kWithoutRoute);
    EXPECT_FALSE(IdleTimerDemoActive());
    EXPECT_TRUE(plan->targets.empty());
}

TEST_F(DemoManagerTest, PauseAndAskStaysQueuedPausesAndAsksWithContinueAndLeave) {
    platform::VirtualClock clock;
    app->muted = true;
    Driving(clock);
    Demo* pause = Run(Demo::PauseAndAsk);
    // The command is not marked, so it stays in the queue after its run and the test has to remove
    // it at the end.
    EXPECT_FALSE(pause->IsMarkedForDeletion());
    EXPECT_TRUE(control->IsPaused());
    EXPECT_EQ(gps->calls, (Strings{"Pause"}));
    // The mute state from before demo mode comes back while the question is up.
    EXPECT_EQ(log, (Strings{"App.SetMute(1)", "Device.Mute(1)"}));
    const std::vector<CMessageBoxRequester*> boxes = Added<CMessageBoxRequester>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(std::string(boxes[0]->GetMessage()->GetTextString().GetUtf8()), "T844");
    auto* left = dynamic_cast<Demo*>(boxes[0]->GetLeftCommand());
    auto* right = dynamic_cast<Demo*>(boxes[0]->GetRightCommand());
    // Both buttons must hold commands of this class, as the lines below read their actions.
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->GetAction(), Demo::Continue);
    EXPECT_EQ(right->GetAction(), Demo::Leave);

    // Continue during the drive unmutes, even though the user had muted before.
    gps->calls.clear();
    log.clear();
    // The buttons' commands are not run from the box; a separate Continue takes their place.
    Run(Demo::Continue);
    EXPECT_FALSE(control->IsPaused());
    EXPECT_EQ(gps->calls, (Strings{"Resume"}));
    EXPECT_EQ(log, (Strings{"App.SetMute(0)", "Device.Mute(0)"}));
    CGUICommand* done = pause;
    Handler().RemoveCommand(done);
}

TEST_F(DemoManagerTest, PauseAndAskWithoutADriveStopsTheIntroAndStillAsks) {
    Run(Demo::Enter);
    Demo* pause = Run(Demo::PauseAndAsk);
    EXPECT_FALSE(control->IsPaused());
    // With no drive under way there is no replay to pause, yet the question is queued all the
    // same.
    EXPECT_TRUE(gps->calls.empty());
    EXPECT_EQ(Added<CMessageBoxRequester>().size(), 1u);
    Run(Demo::Continue);
    // Continue touches the mute state during a drive; here the intro was stopped, and nothing is
    // logged.
    EXPECT_TRUE(log.empty());
    CGUICommand* done = pause;
    Handler().RemoveCommand(done);
}

TEST_F(DemoManagerTest, AnyOtherActionOnlyRemovesTheCommand) {
    for (int32_t action : {-1, 7, 99}) {
        Demo* other = Run(action);
        EXPECT_TRUE(other->IsMarkedForDeletion());
        // Asks for the base type, so a command of whatever kind queued by the run would show up
        // here.
        EXPECT_TRUE(Added<CGUICommand>().empty());
        EXPECT_FALSE(control->IsStopped() || control->IsRunning());
        EXPECT_TRUE(errors.Errors().empty());
    }
}

TEST_F(DemoManagerTest, AMissingContainerOrControlEndsTheRunWithItsMessageAndChangesNothing) {
    struct Case {
        bool container;
        const char* error;
    };
    const Case cases[] = {
        {false, "ZorvatDemoManagerCommand::Do: The demo control pointer is NULL.\n"},
        {true, "ZorvatDemoManagerCommand::Do: The animated button pointer is NULL.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // On the second round the pointer is already null and the delete does nothing. The
        // fixture's control pointer is not used again in this test.
        delete container;
        container = nullptr;
        // The second case has a container but no control in it, so the search gets one step
        // further before it fails.
        if (c.container) container = new CGUICompositeObject(0, 0, 480 << 16, 272 << 16, dialog, Demo::kDemoContainer);
        for (int32_t action : {Demo::Enter, Demo::LeaveToMap, Demo::PauseAndAsk}) {
            errors.Clear();
            // Read before each run, since LeaveToMap would set this value if it got that far.
            const int32_t subMode = SubMode();
            Demo* command = Run(action);
            EXPECT_TRUE(command->IsMarkedForDeletion());
            EXPECT_TRUE(command->IsExecuteOnce());
            // The message for the missing object comes first, then the one from the handler that
            // catches the failure. The catch also marks the command for deletion, so a failed run
            // does not stay queued.
            EXPECT_EQ(errors.Errors(), (Strings{c.error, "CDemoManagerCommand::Do: An exception happens.\n"}));
            EXPECT_TRUE(Added<CGUICommand>().empty());
            EXPECT_FALSE(IdleTimerDemoActive());
            EXPECT_EQ(SubMode(), subMode);
            EXPECT_TRUE(gps->calls.empty());
        }
    }
}

TEST_F(DemoManagerTest, TheSlotsMakeTheCommandAStreamedOneStaysWithItsHolderAndNewerVersionsFail) {
    CGUICommand* made = ControlCommandMaker::MakeZorvatDemoManagerCommand(Demo::Enter, 20);
    ASSERT_NE(dynamic_cast<Demo*>(made), nullptr);
    EXPECT_EQ(static_cast<Demo*>(made)->GetAction(), Demo::Enter);
    // The form with two arguments sets the return dialog. The form with one, used next, leaves the
    // value as it was.
    EXPECT_EQ(Demo::GetReturnDialog(), 20);
    Handler().RemoveCommand(made);
    made = ControlCommandMaker::MakeZorvatDemoManagerCommand(Demo::StartDriving);
    EXPECT_EQ(Demo::GetReturnDialog(), 20);
    Handler().RemoveCommand(made);

    // The dialog file holds the version and the action, in this order, and no return dialog.
    CGUICommand* streamed = Stream({114, [](testsupport::GuiStreamWriter& out) {
                                        out.Int(1, "Version");
                                        out.Int(Demo::LeaveToMap, "Action");
                                    }});
    ASSERT_NE(dynamic_cast<Demo*>(streamed), nullptr);
    EXPECT_EQ(static_cast<Demo*>(streamed)->GetAction(), Demo::LeaveToMap);
    // One from a dialog file is its control's: it runs and stays for the control to free.
    static_cast<void>(Handler().AddCommand(streamed));
    // Called after the command was added, as in Run(), so Switches() sees what it queued and not
    // the command itself.
    MarkQueue();
    streamed->Do();
    EXPECT_FALSE(streamed->IsMarkedForDeletion());
    EXPECT_EQ(Switches(), (Strings{"zorvat 87>3 0"}));
    Handler().RemoveCommand(streamed);
    errors.Clear();
    // Version 2 is refused although its fields look the same, because the reader knows no version
    // later than 1.
    EXPECT_ANY_THROW(Stream({114, [](testsupport::GuiStreamWriter& out) {
                                 out.Int(2, "Version");
                                 out.Int(Demo::LeaveToMap, "Action");
                             }}));
    EXPECT_EQ(std::count(errors.Errors().begin(), errors.Errors().end(),
                         std::string("ZorvatDemoManagerCommand::ReadFromStream: Incompatible class version! Current "
                                     "version is 1, read version is 2.\n")),
              1);
}

// The main settings page's layer combination reaches the same map view call.
TEST(SettingsLayerCombinationTest, TheProgramsSettingsEngineHandsItToTheMapView) {
    // The engine is a local here and no fixture cleans up, so the override has to be taken back
    // before the test ends.
    DemoMapEngine engine;
    OverrideMapScreenEngineForTesting(&engine);
    // Goes through the settings pages' own engine and not to the view directly, so the way between
    // the two is what is tested.
    CurrentSettingsPageEngine().SetLayerCombination(2);
    OverrideMapScreenEngineForTesting(std::nullopt);
    EXPECT_EQ(engine.view.calls, (Strings{"LayerCombination(2)"}));
}

}  // namespace
}  // namespace demomanagertest
