/*
 * Runs the commands that tie a filler to an event of the application controller or of the map
 * control manager, and checks when that filler runs. A command is made around a FakeFiller, queued
 * and processed, after which the filler is expected in the registry and on the service's list for
 * its event. Raising the event and pumping must then run it once more. Further tests cover several
 * fillers of one object and what happens when the services or the registry are gone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/formatters/base/ControllerUpdates.h"
#include "app/formatters/base/MapControlUpdates.h"
#include "app/formatters/input/CLoadRouteUpdateCmd.h"
#include "engine/routing/component/SignPostInfo.h"
#include "tests/support/formatters/FormatterKit.h"

namespace {

using testsupport::FakeFiller;

using MakeCmd = std::function<CGUICommand*(CBaseFillerCmd*)>;

// Wraps the constructor of Cmd in a function, so that commands of different types fit in one
// table. Nothing is built until the test calls it with a filler.
template <class Cmd>
MakeCmd Maker() {
    return [](CBaseFillerCmd* filler) -> CGUICommand* { return new Cmd(filler); };
}

class ServiceUpdatesTest : public testsupport::FormatterKitTest {
protected:
    // Runs the command once; whether its filler was queued at registration.
    bool RunAndQueuedAtOnce(const MakeCmd& make, FakeFiller* filler) {
        Queue(make(filler));
        Handler().Process();
        // This has to be read before Pump, which runs whatever waits; afterwards a filler queued
        // at registration could not be told from one that was not.
        const bool queued = IsWaiting(filler);
        Pump();
        return queued;
    }
};

TEST_F(ServiceUpdatesTest, ControllerCommandsListTheirFillersAndQueueOnlyStates) {
    // Event 16 stands in two rows, so the last row makes a second filler with object id 616 while
    // the first is still registered.
    const struct {
        int event;
        MakeCmd make;
        bool queuedAtOnce;
    } cases[] = {
        {2, Maker<CStatusGPSUpdateCmd>(), true},       {3, Maker<CMapButtonTMCUpdateCmd>(), true},
        {4, Maker<CStatusTMCUpdateCmd>(), true},       {7, Maker<CAbstractRouteUpdateCmd>(), true},
        {9, Maker<CVolumeUpdateCmd>(), true},          {13, Maker<CStatusBatteryUpdateCmd>(), true},
        {15, Maker<CTimeUpdateCmd>(), true},           {16, Maker<CControllerEvent16UpdateCmd>(), false},
        {17, Maker<CControllerEvent17UpdateCmd>(), true}, {18, Maker<CControllerEvent18UpdateCmd>(), false},
        {16, Maker<CLoadRouteUpdateCmd>(), false},
    };
    for (const auto& c : cases) {
        FakeFiller* filler = MakeFiller(600 + c.event);
        EXPECT_EQ(RunAndQueuedAtOnce(c.make, filler), c.queuedAtOnce) << c.event;
        EXPECT_TRUE(Registry()->IsRegistered(filler)) << c.event;
        // The count so far differs by row, since fillers queued at registration have run already;
        // the checks below therefore compare with this base and not with a fixed number.
        const int runs = filler->Runs();
        controller->RaiseEvent(c.event);
        Pump();
        EXPECT_EQ(filler->Runs(), runs + 1) << c.event;
        // Only this event's list holds it.
        controller->RaiseEvent(c.event == 16 ? 18 : 16);
        Pump();
        // For event 16 the other event raised is 18. The count must stay where the first raise
        // left it.
        EXPECT_EQ(filler->Runs(), runs + 1) << c.event;
    }
}

TEST_F(ServiceUpdatesTest, MapControlCommandsQueueOnlyTheSignPostAtOnce) {
    using Raise = std::function<void(CMapControlManager&)>;
    // An empty function marks a row whose event is not raised here; the loop tests for it and then
    // checks only the registration and the removal.
    const Raise none;
    const struct {
        int event;
        MakeCmd make;
        Raise raise;  // the manager's operation that raises the event
    } cases[] = {
        {1, Maker<CMapControlEvent1UpdateCmd>(), [](CMapControlManager& m) { m.OnMapViewChanged(); }},
        {2, Maker<CMapControlEvent2UpdateCmd>(), [](CMapControlManager& m) { m.OnSchematicViewChanged(); }},
        {5, Maker<CMapControlEvent5UpdateCmd>(), [](CMapControlManager& m) { m.OnRouteEnded(); }},
        {6, Maker<CMapControlEvent6UpdateCmd>(), [](CMapControlManager& m) { m.OnOffRouteHandled(); }},
        {7, Maker<CMapControlEvent7UpdateCmd>(), [](CMapControlManager& m) { m.OnRouteCalculationStarted(); }},
        {8, Maker<CMapControlEvent8UpdateCmd>(), [](CMapControlManager& m) { m.OnRouteCalculationFinished(); }},
        {9, Maker<CMapControlEvent9UpdateCmd>(), [](CMapControlManager& m) { m.SetSignPostInfo(SignPostInfo()); }},
        // The target under the centre is looked for only over a navigation core.
        {12, Maker<CMapControlEvent12UpdateCmd>(), none},
    };
    for (const auto& c : cases) {
        FakeFiller* filler = MakeFiller(150 + c.event);
        EXPECT_EQ(RunAndQueuedAtOnce(c.make, filler), c.event == 9) << c.event;
        EXPECT_TRUE(Registry()->IsRegistered(filler)) << c.event;
        // One is the full count because no event is repeated in the table and each row unregisters
        // its filler at the end.
        EXPECT_EQ(mapControl->GetUpdateCommandCount(c.event), 1) << c.event;
        if (c.raise) {
            const int runs = filler->Runs();
            c.raise(*mapControl);
            Pump();
            EXPECT_EQ(filler->Runs(), runs + 1) << c.event;
        }
        // The registry's removal takes it off the manager's list.
        EXPECT_TRUE(Registry()->Unregister(filler)) << c.event;
        EXPECT_EQ(mapControl->GetUpdateCommandCount(c.event), 0) << c.event;
    }
}

TEST_F(ServiceUpdatesTest, OneFillerPerCommandEachRunByItsOwnEvent) {
    // The options menu: five fillers of object 214, one per update command.
    FakeFiller* started = MakeFiller(214);
    FakeFiller* finished = MakeFiller(214);
    Queue(new CMapControlEvent7UpdateCmd(started));
    Queue(new CMapControlEvent8UpdateCmd(finished));
    // A second command for a filler registered already adds nothing.
    Queue(new CMapControlEvent8UpdateCmd(started));
    Pump();
    // Three commands leave two fillers: the third names started, which event 7 holds already, so
    // the list of event 8 keeps its single entry.
    EXPECT_EQ(Registry()->GetCount(), 2u);
    EXPECT_EQ(mapControl->GetUpdateCommandCount(7), 1);
    EXPECT_EQ(mapControl->GetUpdateCommandCount(8), 1);
    mapControl->OnRouteCalculationStarted();
    Pump();
    // One run in total also shows that registering for event 7 did not queue the filler, or the
    // count would be 2.
    EXPECT_EQ(started->Runs(), 1);
    EXPECT_EQ(finished->Runs(), 0);
}

TEST_F(ServiceUpdatesTest, WithTheServicesGoneTheCommandsOnlyRemoveThemselves) {
    FakeFiller* filler = MakeFiller(308);
    // The test's own references go as well as the singletons', so that the commands find neither
    // service when they run.
    controller = nullptr;
    CNavAppController::ReleaseInstance();
    mapControl = nullptr;
    CMapControlManager::ReleaseInstance();
    Queue(new CStatusBatteryUpdateCmd(filler));
    Queue(new CMapControlEvent9UpdateCmd(filler));
    Pump();
    // A filler that could not be listed must not stay marked for updates, must not be registered
    // and must not run.
    EXPECT_FALSE(filler->IsAutoUpdate());
    EXPECT_EQ(Registry()->GetCount(), 0u);
    EXPECT_EQ(filler->Runs(), 0);
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 1);
}

TEST_F(ServiceUpdatesTest, TheControllersShutDownOfTheRegistryEndsItsFillers) {
    FakeFiller* filler = MakeFiller(640);
    Queue(new CTimeUpdateCmd(filler));
    Pump();
    ASSERT_EQ(filler->Runs(), 1);
    CFillerUpdateRegistry::Shutdown();
    // Shutdown has deleted the filler, as the deletion count shows. From here on the pointer may
    // serve only as a value to look up, and the controller must no longer know it.
    EXPECT_FALSE(CFillerUpdateRegistry::GetInstance());
    EXPECT_EQ(fillerDeletions, 1);
    EXPECT_FALSE(controller->UnregisterUpdateCommand(filler));
    // A command that arrives after the shutdown finds no registry, so its filler is not kept for
    // updates although the controller still exists.
    FakeFiller* late = MakeFiller(641);
    Queue(new CTimeUpdateCmd(late));
    Pump();
    EXPECT_FALSE(late->IsAutoUpdate());
}

}  // namespace
