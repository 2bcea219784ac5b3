/*
 * Exercises the family of update commands that each bind a filler to one kind of Bluetooth event.
 * A command runs once on the handler, registers its filler and removes itself; raising the kind
 * later queues the filler again. Registry, manager lists and handler queues have to agree at each
 * stage, so the tests read all three. The last test raises events from a second thread while the
 * main thread registers and sweeps, which calls for locking that never waits in a circle.
 */
#include "app/formatters/base/BluetoothUpdates.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "app/shell/CStopFillerUpdatesCmd.h"
#include "tests/support/formatters/FormatterKit.h"

namespace {

using testsupport::FakeFiller;

class BluetoothUpdatesTest : public testsupport::FormatterKitTest {
protected:
    // Runs a new update command of the class for the filler through the handler.
    template <class Cmd>
    void RunUpdate(CBaseFillerCmd* filler) {
        // The handler takes over the command, which is why no pointer to it is kept here.
        Queue(new Cmd(filler));
        Pump();
    }
    std::vector<CGUICommand*> List(int kind) { return bluetooth->UpdateList(kind); }
};

TEST_F(BluetoothUpdatesTest, TheFirstCommandRegistersTheFillerOnceTheSecondNothing) {
    FakeFiller* filler = MakeFiller(677);
    RunUpdate<CBluetoothEvent13UpdateCmd>(filler);
    EXPECT_EQ(Registry()->GetCount(), 1u);
    EXPECT_EQ(List(13), std::vector<CGUICommand*>{filler});
    EXPECT_TRUE(filler->IsAutoUpdate());
    // Both commands went: only the filler is left on the handler.
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 1);

    // A command of another class for the same filler. The registry holds a filler once, so the
    // first binding to kind 13 stands and kind 18 gets nothing.
    RunUpdate<CBluetoothEvent18UpdateCmd>(filler);
    EXPECT_EQ(Registry()->GetCount(), 1u);
    EXPECT_TRUE(List(18).empty());
    EXPECT_EQ(List(13).size(), 1u);
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 1);
    // Registering for kinds 13 and 18 does not run the filler; that takes an event.
    EXPECT_EQ(filler->Runs(), 0);
}

TEST_F(BluetoothUpdatesTest, EachCommandListsItsFillerUnderItsKind) {
    // The lambdas capture nothing, so they convert to plain function pointers and one table can
    // create commands of different classes.
    struct Case {
        int kind;
        CGUICommand* (*make)(CBaseFillerCmd*);
    };
    const Case cases[] = {
        {4, [](CBaseFillerCmd* f) -> CGUICommand* { return new CBluetoothEvent4UpdateCmd(f); }},
        {8, [](CBaseFillerCmd* f) -> CGUICommand* { return new CBluetoothEvent8UpdateCmd(f); }},
        {10, [](CBaseFillerCmd* f) -> CGUICommand* { return new CBluetoothEvent10UpdateCmd(f); }},
        {13, [](CBaseFillerCmd* f) -> CGUICommand* { return new CBluetoothEvent13UpdateCmd(f); }},
        {14, [](CBaseFillerCmd* f) -> CGUICommand* { return new CCallerInfoUpdateCmd(f); }},
        {15, [](CBaseFillerCmd* f) -> CGUICommand* { return new CBluetoothEvent15UpdateCmd(f); }},
        {16, [](CBaseFillerCmd* f) -> CGUICommand* { return new CBluetoothIconUpdateCmd(f); }},
        {18, [](CBaseFillerCmd* f) -> CGUICommand* { return new CBluetoothEvent18UpdateCmd(f); }},
        {19, [](CBaseFillerCmd* f) -> CGUICommand* { return new CCallStateUpdateCmd(f); }},
    };
    for (const Case& c : cases) {
        // A separate object id per kind, 704 for kind 4 up to 719 for kind 19, keeps the fillers
        // of earlier rounds out of the way.
        FakeFiller* filler = MakeFiller(700 + c.kind);
        Queue(c.make(filler));
        // One pass only, so the icon filler is caught while it waits; after Pump it would have run
        // already.
        Handler().Process();
        // Only the icon's command queues its filler at once; the manager never does.
        EXPECT_EQ(IsWaiting(filler), c.kind == 16) << c.kind;
        Pump();
        EXPECT_EQ(List(c.kind), std::vector<CGUICommand*>{filler}) << c.kind;
        // The icon filler may have run before any event, so the count is taken here and the event
        // has to add exactly one.
        const int runs = filler->Runs();
        RaiseBluetooth(c.kind);
        EXPECT_TRUE(IsWaiting(filler)) << c.kind;
        Pump();
        EXPECT_EQ(filler->Runs(), runs + 1) << c.kind;
    }
}

TEST_F(BluetoothUpdatesTest, FillersLeaveTheManagersListsWithTheirTargets) {
    FakeFiller* kept = MakeFiller(716);
    FakeFiller* swept = MakeFiller(788);
    FakeFiller* stopped = MakeFiller(805);
    FakeFiller* stoppedToo = MakeFiller(805);
    // Two of the four fillers share object 805, to show that stopping by object id takes all of
    // its fillers and not just the first.
    for (FakeFiller* filler : {kept, swept, stopped, stoppedToo}) Queue(new CBluetoothEvent15UpdateCmd(filler));
    Pump();
    ASSERT_EQ(List(15).size(), 4u);

    Target(788).SetPresent(false);
    EXPECT_TRUE(Registry()->Sweep());
    EXPECT_TRUE(Registry()->UnregisterByObjectId(805));
    Pump();
    EXPECT_EQ(List(15), std::vector<CGUICommand*>{kept});
    EXPECT_EQ(Registry()->GetCount(), 1u);
    // One filler from the sweep of 788 and two from unregistering 805.
    EXPECT_EQ(fillerDeletions, 3);

    // Stopping an object without fillers changes nothing, and the stop command goes.
    Queue(new CStopFillerUpdatesCmd(999));
    Pump();
    EXPECT_EQ(Registry()->GetCount(), 1u);
    // The one idle command is the remaining filler; the stop command has not stayed behind.
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 1);

    RaiseBluetooth(15);
    Pump();
    EXPECT_EQ(kept->Runs(), 1);
}

TEST_F(BluetoothUpdatesTest, WithoutManagerOrRegistryTheCommandOnlyRemovesItself) {
    FakeFiller* filler = MakeFiller(642);
    // Uninstalled before the command is created. The icon command is a good probe, because with a
    // manager it would also queue its filler at once.
    FakeBluetoothAccess::Uninstall();
    RunUpdate<CBluetoothIconUpdateCmd>(filler);
    EXPECT_FALSE(filler->IsAutoUpdate());
    EXPECT_EQ(Registry()->GetCount(), 0u);
    EXPECT_EQ(filler->Runs(), 0);
    // Just the filler is left; the command has removed itself although it had nothing to bind.
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 1);

    bluetooth = FakeBluetoothAccess::Install();
    // Now the manager is back and the registry is missing. The command must not add the filler to
    // the manager's list, since no entry would be there to take it out again.
    CFillerUpdateRegistry::Shutdown();
    RunUpdate<CBluetoothIconUpdateCmd>(filler);
    EXPECT_FALSE(filler->IsAutoUpdate());
    EXPECT_TRUE(List(16).empty());
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 1);
}

TEST_F(BluetoothUpdatesTest, EventsFromTheManagersThreadDuringSweepsDoNotDeadlock) {
    constexpr int kRounds = 200;
    // Read by the event thread and set by the main thread, hence atomic.
    std::atomic<bool> done{false};
    std::thread manager([&] {
        while (!done.load()) RaiseBluetooth(15);
    });
    for (int round = 0; round < kRounds; ++round) {
        // Even rounds add a filler for 716, odd rounds one for 788.
        FakeFiller* filler = MakeFiller(round % 2 == 0 ? 716 : 788);
        Queue(new CBluetoothEvent15UpdateCmd(filler));
        Pump();
        // 788 is absent in each third round. In round 1 its new filler stays; in round 3 the new
        // one and those left from before are swept, while events keep arriving.
        Target(788).SetPresent(round % 3 != 0);
        // Whether something is removed depends on the round, so the result is dropped on purpose.
        static_cast<void>(Registry()->Sweep());
        Pump();
    }
    done.store(true);
    // Joined before the final checks, so that no event can queue a filler while the lists are
    // compared. Destroying a thread that is still joinable would also end the program.
    manager.join();
    // Every filler left is one whose target is there, and it is listed once.
    Target(716).SetPresent(false);
    Target(788).SetPresent(false);
    static_cast<void>(Registry()->Sweep());
    Pump();
    // With both targets gone, one sweep must empty the registry and the manager's list together.
    EXPECT_EQ(Registry()->GetCount(), 0u);
    EXPECT_TRUE(List(15).empty());
}

}  // namespace
