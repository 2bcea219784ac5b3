// The map control manager's registry, views, bitmap hand-over, visible area and centre, and
// its route, signpost, speed-limit and POI-warning state.
#include "app/shell/map/CMapControlManager.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "app/shell/map/CSetMapSizeCmd.h"
#include "engine/routing/component/IRouteCalculationDrawer.h"
#include "navcore/poiwarner/WarningSet.h"
#include "tests/app/shell/map/MapManagerFixture.h"
#include "tests/support/RealWait.h"
#include "tests/support/gui/DebugTraceCapture.h"

namespace maptest {
namespace {

using Names = std::vector<std::string>;

// A drawer with nothing to draw: the state and the bitmap hand-over of its base.
class StillDrawer : public IRouteCalculationDrawer {
public:
    void ShowPlanArea() override {}
    void ZoomToPosition() override {}
    void Redraw() override {}
};

// Signposts in these tests are told apart by their link alone; the other fields keep their
// defaults.
SignPostInfo Sign(int32_t link) {
    SignPostInfo info;
    info.signLink = link;
    return info;
}

using ManagerRegistryTest = MapManagerTest;

TEST_F(ManagerRegistryTest, ASignpostCommandIsQueuedAtRegistrationAndAtEverySignpostChange) {
    MakeManager(false);
    testsupport::ProbeCommand* sign = probe.Make("sign");
    ASSERT_TRUE(manager->RegisterUpdateCommand(CMapControlManager::kEventSignPost, sign));
    // The registration alone queues the command, before any signpost was set, so a new listener
    // gets to show the current state.
    EXPECT_EQ(RunQueued(), Names{"sign"});
    for (int32_t link : {4, 5}) {
        manager->SetSignPostInfo(Sign(link));
        EXPECT_EQ(RunQueued(), Names{"sign"});
    }
    SignPostInfo out;
    ASSERT_TRUE(manager->GetSignPostInfo(out));
    // The stored signpost is the latest one, and having run three times did not take the command
    // off the event's list.
    EXPECT_EQ(out.signLink, 5);
    EXPECT_EQ(manager->GetUpdateCommandCount(CMapControlManager::kEventSignPost), 1);
}

TEST_F(ManagerRegistryTest, UnregisteringRemovesTheFirstOccurrenceOnlyAndBadEventsAreRefused) {
    MakeManager(false);
    testsupport::ProbeCommand* both = probe.Make("both");
    ASSERT_TRUE(manager->RegisterUpdateCommand(2, both));
    ASSERT_TRUE(manager->RegisterUpdateCommand(5, both));
    // The same command stands in the lists of events 2 and 5. The search goes upwards and stops at
    // the first hit, so one call clears event 2 and a second would be needed for event 5.
    EXPECT_TRUE(manager->UnregisterUpdateCommand(both));
    EXPECT_EQ(manager->GetUpdateCommandCount(2), 0);
    EXPECT_EQ(manager->GetUpdateCommandCount(5), 1);
    // OnRouteEnded raises event 5, where the command is still registered.
    manager->OnRouteEnded();
    EXPECT_EQ(RunQueued(), Names{"both"});

    testsupport::ProbeCommand* other = probe.Make("other");
    // -1 and kEventCount lie directly outside the valid range on either side. The null command is
    // refused although its event is valid, and other was refused each time, so there is nothing to
    // unregister.
    EXPECT_FALSE(manager->RegisterUpdateCommand(-1, other));
    EXPECT_FALSE(manager->RegisterUpdateCommand(CMapControlManager::kEventCount, other));
    EXPECT_FALSE(manager->RegisterUpdateCommand(1, nullptr));
    EXPECT_FALSE(manager->UnregisterUpdateCommand(other));
    // Event 0 has a list, but the search starts at event 1.
    ASSERT_TRUE(manager->RegisterUpdateCommand(0, other));
    EXPECT_FALSE(manager->UnregisterUpdateCommand(other));
}

// Pairs each raising method with its event number, so that a raiser wired to the wrong list is
// noticed.
TEST_F(ManagerRegistryTest, EachRaiserQueuesItsEvent) {
    MakeManager();
    struct Case {
        int event;
        std::function<void(CMapControlManager&)> raise;
    };
    auto warning = std::make_shared<WarningSet>();
    const Case cases[] = {
        {1, [](CMapControlManager& m) { m.OnMapViewChanged(); }},
        {2, [](CMapControlManager& m) { m.OnSchematicViewChanged(); }},
        {5, [](CMapControlManager& m) { m.OnRouteEnded(); }},
        {6, [](CMapControlManager& m) { m.OnOffRouteHandled(); }},
        {7, [](CMapControlManager& m) { m.OnRouteCalculationStarted(); }},
        {8, [](CMapControlManager& m) { m.OnRouteCalculationFinished(); }},
        {10, [warning](CMapControlManager& m) { m.OnPOIWarning(warning); }},
        {12, [](CMapControlManager& m) { m.UpdateCenterElement(); }},
    };
    for (const Case& c : cases) {
        const std::string name = "e" + std::to_string(c.event);
        ASSERT_TRUE(manager->RegisterUpdateCommand(c.event, probe.Make(name)));
        // Registering can queue a command by itself, as it does for signposts. Emptying the queue
        // first makes sure that what runs next comes from the raise.
        static_cast<void>(RunQueued());
        c.raise(*manager);
        const Names ran = RunQueued();
        // Commands of earlier rows stay registered, and one raise may reach more than one event.
        // The name is therefore looked for among those that ran, not compared with the whole list.
        EXPECT_NE(std::find(ran.begin(), ran.end(), name), ran.end()) << c.event;
    }
    // The row for event 7 started a calculation and the row for event 8 finished it, so the order
    // of these two rows matters here.
    EXPECT_FALSE(manager->IsRouteCalculationRunning());
}

using ManagerViewTest = MapManagerTest;

// Follows the settings from the XML texts to the calls that reach the core when the view is
// created.
TEST_F(ManagerViewTest, TheFirstRectangleCreatesTheViewAndAppliesTheSettings) {
    LoadSettings({.application = "<Map><Resolution><Min>0.5</Min><Max>400</Max></Resolution></Map>\n"
                                 "<AutoZoom><Settings ID=\"1\"><Screen Res=\"480x272\">"
                                 "<SpeedSetting>30-1.5-1-2-3-2.0</SpeedSetting></Screen></Settings></AutoZoom>\n"
                                 "<PositionArrow><Offset><Screen Res=\"480x272\"><Os2D><x>0.4</x></Os2D>"
                                 "</Screen></Offset></PositionArrow>\n",
                  .userData = "<LastVisibleArea>1.0|41.0|2.0|42.0</LastVisibleArea>\n",
                  .user = "<AutoZoom><ZoomFactor>1</ZoomFactor></AutoZoom>\n"
                          "<Display><StreetNames2D>0</StreetNames2D></Display>\n"});
    MakeManager();
    EXPECT_TRUE(manager->IsMapViewCreated());
    // The log fixes the order as well: the view has to exist before limits, area, zoom table,
    // offsets and street names can be applied to it.
    EXPECT_EQ(core->log, (Names{"create", "limits", "showarea", "autozoom", "offsets", "streetnames"}));
    EXPECT_EQ(core->painter, manager->GetPositionOverlay());
    EXPECT_EQ(core->viewWidth, 480);
    EXPECT_EQ(core->limits, (std::vector<std::pair<double, double>>{{0.5, 400.0}}));
    EXPECT_EQ(core->shownAreas.at(0), (GeoRect{1.0f, 41.0f, 2.0f, 42.0f}));
    // The one SpeedSetting for 480x272 becomes a table with one entry.
    EXPECT_EQ(core->autoZoomTables.at(0).size(), 1u);
    EXPECT_FLOAT_EQ(core->offsets.x2D, 0.4f);
    EXPECT_FLOAT_EQ(core->offsets.y2D, 0.5f);  // missing: the view's value
    EXPECT_EQ(core->streetNamesSet, std::vector<bool>{false});

    // The view already has this rectangle, so the call answers false and does nothing. A new size
    // resizes the existing view instead of creating a second one, and the arrow offsets are
    // applied again, which makes two offset sets in all.
    EXPECT_FALSE(manager->SetMapRect(0, 0, 480, 272));
    EXPECT_TRUE(manager->SetMapRect(0, 0, 320, 240));
    EXPECT_EQ(core->createCalls, 1);
    EXPECT_EQ(core->resizeCalls, 1);
    EXPECT_EQ(core->viewHeight, 240);
    EXPECT_EQ(core->offsetSets, 2);
}

TEST_F(ManagerViewTest, AViewThatCannotBeMadeLeavesEveryViewOperationFalse) {
    // Has to be set before MakeManager, because the attempt to create the view happens in there.
    core->createSucceeds = false;
    MakeManager();
    EXPECT_FALSE(manager->IsMapViewCreated());
    kit::KitTarget* handle = nullptr;
    EXPECT_FALSE(manager->AcquireMapBitmap(handle));
    EXPECT_FALSE(manager->ReleaseMapBitmap());
    EXPECT_FALSE(manager->SuspendMapDrawing());
    EXPECT_FALSE(manager->SetVisibleArea(0, 0, 100, 200));
    // The failed acquire took no lock, so the refused release leaves nothing held.
    EXPECT_EQ(core->mapLocks, 0);
}

TEST_F(ManagerViewTest, ThePerspectiveViewIsTheViews) {
    MakeManager();
    EXPECT_FALSE(manager->Is3DView());
    // Changed after the view was made: the manager asks the core each time and keeps no copy of
    // its own. Without a core the answer is false.
    core->view3D = true;
    EXPECT_TRUE(manager->Is3DView());
    EXPECT_FALSE(CMapControlManager(nullptr).Is3DView());
}

TEST_F(ManagerViewTest, TheSizeCommandTracesItsFailureAndRemovesItselfEitherWay) {
    // The size commands work on the shared instance and not on the fixture's manager, so the core
    // has to be set before GetInstance is called.
    CMapControlManager::SetCore(core);
    // Gives the map the very rectangle that the first case sets again, which is why that command
    // fails.
    ASSERT_TRUE(CMapControlManager::GetInstance()->SetMapRect(0, 0, 480, 272));
    testsupport::DebugTraceCapture trace;
    using Make = std::function<CGUICommand*()>;
    // A null failure means that nothing is traced. The commands are made by a function because
    // each one leaves the handler after its run and the next case needs a new one.
    struct Case {
        Make make;
        const wchar_t* failure;
    };
    // The order carries the meaning: the first schematic command of each kind succeeds, and its
    // repetition with the same size fails because nothing changes.
    const Case cases[] = {
        {[] { return new NavigationManagement::CSetMapSizeCmd(0, 0, 480, 272); },
         L"NavigationManagement::CSetMapSizeCmd failed, no change of mapsize occured.\n"},
        {[] { return new NavigationManagement::CSetMainSchematicSizeCmd(0, 0, 100, 80); }, nullptr},
        {[] { return new NavigationManagement::CSetMainSchematicSizeCmd(0, 0, 100, 80); },
         L"NavigationManagement::CSetMainSchematicSizeCmd failed, no change of MainSchematicSize occured.\n"},
        {[] { return new NavigationManagement::CSetSecondarySchematicSizeCmd(0, 0, 60, 40); }, nullptr},
        {[] { return new NavigationManagement::CSetSecondarySchematicSizeCmd(0, 0, 60, 40); },
         L" NavigationManagement::CSetSecondarySchematicSizeCmd failed, no change of SecondarySchematicSize "
         L"occured.\n"},
    };
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    for (const Case& c : cases) {
        // Each case compares the complete trace, so lines of the case before have to go first.
        trace.Clear();
        ASSERT_TRUE(handler->AddCommand(c.make()));
        handler->Process();
        EXPECT_EQ(trace.Lines(), c.failure != nullptr ? std::vector<std::wstring>{c.failure} : std::vector<std::wstring>{});
        EXPECT_EQ(handler->GetQueueLength(CGUICommandHandler::Queue::Idle), 0);
        EXPECT_EQ(handler->GetQueueLength(CGUICommandHandler::Queue::Waiting), 0);
    }
    // A finished command still waits in the Completed queue; one more pass removes it.
    handler->Process();
    EXPECT_EQ(handler->GetQueueLength(CGUICommandHandler::Queue::Completed), 0);
    const CountedPtr<CMapControlManager> instance = CMapControlManager::GetInstance();
    ScreenRect rect;
    ASSERT_TRUE(instance->GetMainSchematicRect(rect));
    EXPECT_EQ(rect, (ScreenRect{0, 0, 100, 80}));
    ASSERT_TRUE(instance->GetSecondarySchematicRect(rect));
    EXPECT_EQ(rect, (ScreenRect{0, 0, 60, 40}));
    // The secondary view's creation hands both parameter records to the drawer.
    EXPECT_EQ(core->styleSets, 1);
    // One creation for each schematic view, although each was given its size twice.
    EXPECT_EQ(core->schematicCreates[0], 1);
    EXPECT_EQ(core->schematicCreates[1], 1);
}

// The arguments are edges. From (0, 0, 100, 200) 10 pixels go on the left and on the right, and
// the bottom moves up by a quarter, from 200 to 150.
TEST_F(ManagerViewTest, TheVisibleAreaLosesTheSidesAndAQuarterOfTheHeightAndMustLieInTheMap) {
    MakeManager();
    ScreenRect area;
    EXPECT_FALSE(manager->GetVisibleArea(area));
    EXPECT_TRUE(manager->SetVisibleArea(0, 0, 100, 200));
    ASSERT_TRUE(manager->GetVisibleArea(area));
    EXPECT_EQ(area, (ScreenRect{10, 0, 90, 150}));
    // 400 exceeds the map's height of 272. The refused call leaves the area from before in force.
    EXPECT_FALSE(manager->SetVisibleArea(0, 0, 100, 400));  // beyond the map's bottom
    ASSERT_TRUE(manager->GetVisibleArea(area));
    EXPECT_EQ(area, (ScreenRect{10, 0, 90, 150}));
}

// Type 0 is the middle of the map: 480 / 2 and 272 / 2. Type 1 is the middle of the visible area:
// edges 10 and 90 give 50, and the height of 100 loses a quarter, so 75 / 2 is cut to 37. Both
// need a view and give (0, 0) without one. Type 2 gives the same point with and without a view.
TEST_F(ManagerViewTest, TheCentrePointFollowsTheCentreType) {
    struct Case {
        int32_t type;
        bool view;
        ScreenPoint expected;
    };
    const Case cases[] = {
        {0, true, {240, 136}}, {0, false, {0, 0}}, {1, true, {50, 37}}, {1, false, {0, 0}},
        {2, true, {239, 126}}, {2, false, {239, 126}}, {3, true, {0, 0}},
    };
    for (const Case& c : cases) {
        LoadSettings({.application = "<Map><MapCenter><CenterType>" + std::to_string(c.type) +
                                     "</CenterType></MapCenter></Map>\n"});
        // A new core for each row, so that neither the view nor the recorded calls of the row
        // before carry over.
        core = std::make_shared<FakeMapCore>();
        core->createSucceeds = c.view;
        MakeManager(false);
        manager->LoadMapSettings();
        // The result is ignored on purpose: without a view the area is refused, and those rows
        // want exactly that.
        static_cast<void>(manager->SetVisibleArea(10, 0, 90, 100));
        // Starts at a value that no row expects, so a centre of (0, 0) proves that GetCenterPoint
        // wrote it.
        ScreenPoint centre{-1, -1};
        manager->GetCenterPoint(centre);
        EXPECT_EQ(centre, c.expected) << c.type << " " << c.view;
    }
}

TEST_F(ManagerViewTest, TheCentreElementIsLookedUpOnlyWhileSomeoneListens) {
    MakeManager();
    // No command is registered for the centre element yet, so the change of view causes no query
    // to the core.
    manager->OnMapViewChanged();
    EXPECT_TRUE(core->elementQueries.empty());
    IMapElementPtr element;
    EXPECT_FALSE(manager->GetCenterElement(element));
    ASSERT_TRUE(manager->RegisterUpdateCommand(CMapControlManager::kEventCenterElement, probe.Make("centre")));
    manager->OnMapViewChanged();
    // Exactly one query, at the middle of the 480x272 map, made by the second change of view and
    // not by the registration.
    EXPECT_EQ(core->elementQueries, std::vector<ScreenPoint>{(ScreenPoint{240, 136})});
    EXPECT_EQ(RunQueued(), Names{"centre"});
}

using ManagerBitmapTest = MapManagerTest;

TEST_F(ManagerBitmapTest, DuringACalculationTheDrawersFrozenMapIsHandedOutAndItsLockHeld) {
    MakeManager();
    // The core's bitmap and the drawer's are different objects, so the handle tells which of the
    // two was handed out.
    core->mapBitmap = CreateBitmapContext(16, 16);
    auto owned = std::make_unique<StillDrawer>();
    // The manager takes the drawer over in the next step; this pointer only lets the test keep
    // steering it.
    StillDrawer* drawer = owned.get();
    manager->SetRouteCalculationDrawer(std::move(owned));
    const IBitmapContextFPtr frozen = CreateBitmapContext(8, 8);
    drawer->SetCurrentBitmap(frozen);
    drawer->BeginCalculation();

    kit::KitTarget* handle = nullptr;
    ASSERT_TRUE(manager->AcquireMapBitmap(handle));
    EXPECT_EQ(handle, frozen->GetKitImage());
    // During the calculation the drawer's lock is used and the core's stays untouched.
    EXPECT_EQ(core->mapLocks, 0);
    std::atomic<bool> started{false};
    std::atomic<bool> replaced{false};
    std::thread other([&] {
        started = true;
        // Has to block here for as long as the bitmap acquired above has not been released.
        drawer->SetCurrentBitmap(CreateBitmapContext(4, 4));
        replaced = true;
    });
    // Makes sure that the thread is running. Otherwise the wait that follows could pass simply
    // because the thread had not begun yet.
    ASSERT_TRUE(testsupport::WaitReally([&] { return started.load(); }));
    // Held until the release: the other thread cannot replace the picture meanwhile.
    EXPECT_FALSE(testsupport::WaitReally([&] { return replaced.load(); }, std::chrono::milliseconds(200)));
    // Has to come before the join: the other thread waits for this lock and would never end.
    EXPECT_TRUE(manager->ReleaseMapBitmap());
    other.join();
    EXPECT_TRUE(replaced);

    // With the calculation over, the live bitmap is handed out again, and now the core's lock is
    // taken and given back once.
    drawer->EndCalculation();
    ASSERT_TRUE(manager->AcquireMapBitmap(handle));
    EXPECT_EQ(handle, core->mapBitmap->GetKitImage());
    EXPECT_TRUE(manager->ReleaseMapBitmap());
    EXPECT_EQ(core->mapLocks, 1);
    EXPECT_EQ(core->mapUnlocks, 1);
}

TEST_F(ManagerBitmapTest, AnEmptyBitmapStillNeedsItsRelease) {
    MakeManager();
    // Preset to something other than null, so the check below shows that the failed call cleared
    // the handle.
    kit::KitTarget* handle = reinterpret_cast<kit::KitTarget*>(1);
    EXPECT_FALSE(manager->AcquireMapBitmap(handle));
    EXPECT_EQ(handle, nullptr);
    // The lock is taken although the answer is false. A caller therefore has to release after such
    // a false too, or the map stays locked.
    EXPECT_EQ(core->mapLocks, 1);
    EXPECT_EQ(core->mapUnlocks, 0);
    EXPECT_TRUE(manager->ReleaseMapBitmap());
    EXPECT_EQ(core->mapUnlocks, 1);
}

TEST_F(ManagerBitmapTest, SchematicBitmapsComeWithTheirMaskAfterTheBackgroundTurnedTransparent) {
    MakeManager();
    kit::KitTarget* handle = nullptr;
    kit::KitBitmap* mask = nullptr;
    // Without a rectangle there is no view, and this failure takes no lock. The one after it, with
    // a view but no picture, does take the lock and needs its release.
    EXPECT_FALSE(manager->AcquireMainSchematicBitmap(handle, mask));
    ASSERT_TRUE(manager->SetMainSchematicRect(0, 0, 40, 40));
    EXPECT_FALSE(manager->AcquireMainSchematicBitmap(handle, mask));  // no picture yet
    EXPECT_TRUE(manager->ReleaseMainSchematicBitmap());
    core->schematicBitmaps[0] = CreateBitmapContext(40, 40);
    ASSERT_TRUE(manager->AcquireMainSchematicBitmap(handle, mask));
    EXPECT_EQ(handle, core->schematicBitmaps[0]->GetKitImage());
    EXPECT_NE(mask, nullptr);
    EXPECT_TRUE(manager->ReleaseMainSchematicBitmap());
    // Two locks from three acquires: the first came before the view existed and does not count.
    EXPECT_EQ(core->schematicLocks[0], 2);
    EXPECT_EQ(core->schematicUnlocks[0], 2);
    // The secondary schematic never got a rectangle, so acquire and release are both refused.
    EXPECT_FALSE(manager->AcquireSecondarySchematicBitmap(handle, mask));
    EXPECT_FALSE(manager->ReleaseSecondarySchematicBitmap());
}

using ManagerSpeedLimitTest = MapManagerTest;

// Limit(100, 16) describes driving 116 where 100 is allowed. The flag for the city travels in
// linkFlag, and a condition other than 0 is used below for a part limit.
SpeedLimitInfo Limit(int32_t limit, int32_t excess, bool insideCity = false, int32_t condition = 0) {
    SpeedLimitInfo info;
    info.limit = limit;
    info.excess = excess;
    info.speed = limit + excess;
    info.linkFlag = insideCity;
    info.condition = condition;
    return info;
}

// The tolerance itself is still allowed: outside a city an excess of 15 is quiet and 16 signals.
// After a signal the manager stays silent until the excess falls back to the tolerance or the
// limit becomes unknown.
TEST_F(ManagerSpeedLimitTest, TheAttentionSignalSoundsOncePerExcessOverTheTolerance) {
    MakeManager(false);
    struct Step {
        SpeedLimitInfo info;
        size_t signals;
        bool over;
    };
    // The rows build on each other and cannot be reordered. The signals column is the running
    // total, so an unchanged number means that this step was silent.
    const Step steps[] = {
        {Limit(100, 12), 0, false},         // outside a city: tolerance 15
        {Limit(100, 16), 1, true},          //
        {Limit(100, 30), 1, true},          // still the same excess
        {Limit(100, 15), 1, false},         // re-armed
        {Limit(100, 16), 2, true},          //
        {Limit(-1, -1), 2, true},           // no limit known: re-armed, the flag kept
        {Limit(100, 16), 3, true},          //
        {Limit(50, 11, true), 3, true},     // inside a city: tolerance 10, warned already
        {Limit(50, 10, true), 3, false},    //
        {Limit(50, 11, true), 4, true},     //
    };
    for (const Step& step : steps) {
        manager->SetSpeedLimitInfo(step.info);
        SpeedLimitState state;
        manager->GetSpeedLimitInfo(state);
        EXPECT_EQ(core->signals.size(), step.signals) << step.info.limit << " " << step.info.excess;
        EXPECT_EQ(state.overLimit, step.over) << step.info.excess;
        // The latest values are stored whether or not the step gave a signal.
        EXPECT_EQ(state.info.excess, step.info.excess);
    }
    EXPECT_EQ(core->signals.front(), CMapControlManager::kAttentionSignal);
}

// A tolerance of 0 switches the warning off instead of making it strict, so even an excess of 90
// stays silent.
TEST_F(ManagerSpeedLimitTest, AToleranceOfZeroNeverWarnsAndPartLimitsFollowTheirSetting) {
    LoadSettings({.user = "<Advise><OutsideCity>0</OutsideCity></Advise>\n"
                          "<Display><PartSpeedLimits>0</PartSpeedLimits></Display>\n"});
    MakeManager(false);
    manager->SetSpeedLimitInfo(Limit(100, 90));
    // Inside a city an excess of 30 would be far over the tolerance of 10; only the switched-off
    // setting keeps this quiet.
    manager->SetSpeedLimitInfo(Limit(50, 30, true, 3));  // a part limit, switched off: no check
    EXPECT_TRUE(core->signals.empty());
    SpeedLimitState state;
    manager->GetSpeedLimitInfo(state);
    EXPECT_FALSE(state.overLimit);
}

using ManagerRouteTest = MapManagerTest;

TEST_F(ManagerRouteTest, ARouteEndClearsTheControllersRouteResetsTheSignpostAndKeepsTheFlag) {
    MakeManager(false);
    // The controller's ClearCurrentRoute clears the flag, as a new route (none) arrives.
    core->onClearRoute = [this] { manager->SetRouteEnded(false); };
    // Set before the commands are registered, so there is a signpost for the route end to reset.
    manager->SetSignPostInfo(Sign(7));
    ASSERT_TRUE(manager->RegisterUpdateCommand(CMapControlManager::kEventSignPost, probe.Make("sign")));
    ASSERT_TRUE(manager->RegisterUpdateCommand(CMapControlManager::kEventRouteEnded, probe.Make("ended")));
    // Drops what the registrations queued, so the final comparison sees the route end alone.
    static_cast<void>(RunQueued());
    manager->OnRouteEnded();
    // The callback cleared the flag in the middle of OnRouteEnded. For it to be true now, it has
    // to be set after the controller's call returns.
    EXPECT_TRUE(manager->HasRouteEnded());
    EXPECT_EQ(core->clearRouteCalls, 1);
    SignPostInfo sign;
    ASSERT_TRUE(manager->GetSignPostInfo(sign));
    EXPECT_FALSE(sign.HasSign());
    // The order is part of the check: the signpost listeners are queued before those of the route
    // end.
    EXPECT_EQ(RunQueued(), (Names{"sign", "ended"}));
    manager->SetRouteEnded(false);
    EXPECT_FALSE(manager->HasRouteEnded());
}

// The two threads arrive from opposite sides: the engine thread goes from the manager to the
// controller's lock, the main thread holds that lock and calls the manager. If OnRouteEnded kept
// the manager's own lock during ClearCurrentRoute, each could wait for the other forever. Such a
// fault shows as a test that hangs, not as a failed comparison.
TEST_F(ManagerRouteTest, RouteEndsAndRouteClearingOnTwoThreadsFinish) {
    MakeManager(false);
    // The controller's lock, which its ClearCurrentRoute holds while it reaches the manager.
    std::recursive_mutex controllerLock;
    core->onClearRoute = [&] {
        std::lock_guard<std::recursive_mutex> guard(controllerLock);
        manager->SetRouteEnded(false);
    };
    // Many rounds, so that the two threads really meet inside the critical stretch.
    constexpr int kRounds = 10000;
    std::thread engine([&] {
        for (int i = 0; i < kRounds; ++i) manager->OnRouteEnded();
    });
    for (int i = 0; i < kRounds; ++i) {
        std::lock_guard<std::recursive_mutex> guard(controllerLock);
        manager->SetRouteEnded(false);
        static_cast<void>(manager->HasRouteEnded());
    }
    engine.join();
    // Read only after the join, when the engine thread no longer changes the counter.
    EXPECT_EQ(core->clearRouteCalls, kRounds);
}

TEST_F(ManagerRouteTest, AnActiveWarningIsKeptOnlyWithAPositionAndEveryWarningIsRaised) {
    MakeManager(false);
    ASSERT_TRUE(manager->RegisterUpdateCommand(CMapControlManager::kEventPoiWarning, probe.Make("poi")));
    auto warning = std::make_shared<WarningSet>();
    warning->active = true;
    warning->entries.resize(2);
    // Without a position an active warning is dropped altogether: it is neither kept nor raised.
    core->hasGpsPosition = false;
    manager->OnPOIWarning(warning);
    EXPECT_EQ(manager->GetPOIWarning(), nullptr);
    // Also shows that registering for this event queues nothing, unlike registering for the
    // signpost event.
    EXPECT_TRUE(RunQueued().empty());
    core->hasGpsPosition = true;
    manager->OnPOIWarning(warning);
    ASSERT_NE(manager->GetPOIWarning(), nullptr);
    EXPECT_NE(manager->GetPOIWarning(), warning);  // a copy of its own
    EXPECT_EQ(manager->GetPOIWarning()->entries.size(), 2u);
    EXPECT_EQ(RunQueued(), Names{"poi"});
    manager->OnPOIWarning(std::make_shared<WarningSet>());  // inactive: raised, the copy kept
    EXPECT_EQ(RunQueued(), Names{"poi"});
    EXPECT_EQ(manager->GetPOIWarning()->entries.size(), 2u);
}

TEST_F(ManagerRouteTest, OpeningAMapAnswersWhetherTheFunctionalityOpenedIt) {
    // The free function OpenMapSet is given no manager; the third recorded path below shows that
    // it reaches this same core.
    CMapControlManager::SetCore(core);
    MakeManager(false);
    EXPECT_TRUE(manager->OpenMap(L"\\Card\\Maps\\Europe"));
    // The mark for an opening in progress is gone again once OpenMap returns.
    EXPECT_FALSE(manager->IsOpeningMap());
    core->openAnswer = 3;
    EXPECT_FALSE(manager->OpenMap(L"\\Card\\Maps\\Other"));
    EXPECT_FALSE(OpenMapSet(L"\\Card\\Maps\\Third"));
    // Each path reaches the core, including the two whose answer counts as a failure.
    EXPECT_EQ(core->openedPaths.size(), 3u);
}

TEST_F(ManagerRouteTest, TheInstanceIsGoneForGoodAfterItsRelease) {
    CMapControlManager::SetCore(core);
    const CountedPtr<CMapControlManager> first = CMapControlManager::GetInstance();
    ASSERT_TRUE(first);
    EXPECT_EQ(CMapControlManager::GetInstance().Get(), first.Get());
    // The manager is itself the registry for dynamic images, so both lookups give the same object.
    EXPECT_EQ(DynamicImageRegistry::GetInstance(), first.Get());
    first->RegisterEngineListeners();
    // The repeated call is ignored and the listeners are connected only once.
    first->RegisterEngineListeners();
    EXPECT_EQ(core->connects, 1);
    // Gives up the shared reference only. The local pointer keeps the object alive, so its
    // listeners can still be disconnected below, while GetInstance answers with an empty pointer
    // and makes no new manager.
    CMapControlManager::ReleaseInstance();
    EXPECT_FALSE(CMapControlManager::GetInstance());
    first->UnregisterEngineListeners();
    EXPECT_EQ(core->disconnects, 1);
}

TEST_F(ManagerRouteTest, TheLastReferenceTakesTheRegistryAlong) {
    CMapControlManager::SetCore(core);
    {
        // The inner block decides when the last reference goes. After ReleaseInstance this pointer
        // alone holds the manager, and the registry still finds it.
        const CountedPtr<CMapControlManager> only = CMapControlManager::GetInstance();
        only->RegisterEngineListeners();
        CMapControlManager::ReleaseInstance();
        EXPECT_EQ(DynamicImageRegistry::GetInstance(), only.Get());
    }
    // The end of the block destroyed the manager, which withdrew itself as registry and
    // disconnected its listeners without a call to UnregisterEngineListeners.
    EXPECT_EQ(DynamicImageRegistry::GetInstance(), nullptr);
    EXPECT_EQ(core->disconnects, 1);  // the listeners went with it
}

}  // namespace
}  // namespace maptest
