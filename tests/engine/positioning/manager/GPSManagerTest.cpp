// The GPS manager over a scripted positioning service: how configurations start the
// source, port detection, positions and their gradient, and the calculation, map-change and
// restart operations.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <gtest/gtest.h>

#include "engine/positioning/config/ConnectionRecord.h"
#include "engine/positioning/config/SimulationRecord.h"
#include "tests/engine/positioning/manager/ManagerFixture.h"

namespace {

using namespace managertest;
using Calls = std::vector<std::wstring>;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own. A typical
// test sets a configuration and then checks the call log, the stored records and the positions
// that reached the listener.
class GPSManagerTest : public ManagerFixture {};

TEST_F(GPSManagerTest, ModesOutsideZeroToThreeOnlyStoreTheConfiguration) {
    // One value on either side of the valid range 0 to 3. The configuration can be read back, but
    // the service and the TMC receiver get no call and the manager stays off.
    for (int32_t mode : {4, -1}) {
        GpsModeConfig config = Config(mode, 7);
        Manager().SetGpsConfiguration(config);
        EXPECT_EQ(Manager().GetGpsConfiguration().mode, mode);
        EXPECT_EQ(Manager().GetGpsConfiguration().gpsPort, 7);
        EXPECT_TRUE(log_.Take().empty()) << mode;
        EXPECT_FALSE(Manager().IsEnabled());
    }
}

TEST_F(GPSManagerTest, SerialModeWritesTheSectionsAndRestartsTheSource) {
    GpsModeConfig config = Config(GpsModeConfig::kSerial, 3);
    config.baudRate = 9600;
    config.SetPortPrefix(L"TTYS");  // at most three characters are kept
    Manager().SetGpsConfiguration(config);

    EXPECT_EQ(log_.Take(), (Calls{L"stop", L"disconnect", L"start"}));
    EXPECT_TRUE(Manager().IsEnabled());
    SerialConnectionRecord serial(L"Default Sensor Gps Serial");
    ASSERT_TRUE(fake_->Config().Fetch(serial));
    EXPECT_EQ(serial.port.value, 3);
    EXPECT_EQ(serial.baudRate.value, 9600);
    EXPECT_EQ(serial.portPrefix.GetValue(), L"TTY");
    const PositionerRecord positioner = StoredPositioner();
    EXPECT_EQ(positioner.sourceSelection.value, IPositioningService::kSerialPortSource);
    // Plain serial mode attaches no reader to the positioner, unlike the combined receiver mode.
    EXPECT_EQ(positioner.GetAttachment(), nullptr);
}

TEST_F(GPSManagerTest, TmcModesConnectTheTmcReceiverOnTheAutomaticPort) {
    struct Case {
        int32_t mode;
        uint16_t gpsPort;
        uint16_t tmcPort;
        const wchar_t* connected;
        int sourceType;
    };
    // TMC port 0 means automatic: GPS on 1 gives TMC 2, GPS on 3 gives TMC 1. An explicit port
    // such as 6 is used as it is. The combined receiver has one line for both, so TMC connects on
    // the GPS port, here 4.
    const Case cases[] = {
        {GpsModeConfig::kSerialAndTmc, 1, 0, L"connect 2", IPositioningService::kSerialPortSource},
        {GpsModeConfig::kSerialAndTmc, 3, 0, L"connect 1", IPositioningService::kSerialPortSource},
        {GpsModeConfig::kSerialAndTmc, 3, 6, L"connect 6", IPositioningService::kSerialPortSource},
        {GpsModeConfig::kDriverAndTmc, 1, 0, L"connect 2", IPositioningService::kGpsDriverSource},
        {GpsModeConfig::kCombinedTmc, 4, 0, L"connect 4", IPositioningService::kConnectionSource},
    };
    for (const Case& c : cases) {
        link_->tmc.connects = c.mode != GpsModeConfig::kSerialAndTmc;  // a failed TMC connect does not matter
        Manager().SetGpsConfiguration(Config(c.mode, c.gpsPort, c.tmcPort));
        // The TMC connect has to fall between the disconnect and the start, and the start follows
        // even where the connect was made to fail.
        EXPECT_EQ(log_.Take(), (Calls{L"stop", L"disconnect", c.connected, L"start"})) << c.mode << " " << c.gpsPort;
        EXPECT_EQ(link_->tmc.lastPrefix, L"COM");
        EXPECT_EQ(StoredPositioner().sourceSelection.value, c.sourceType);
    }
}

TEST_F(GPSManagerTest, CombinedReceiverModeAttachesItsReaderAndStopsWhenTheConnectFails) {
    Manager().SetGpsConfiguration(Config(GpsModeConfig::kCombinedTmc, 2));
    ASSERT_NE(StoredPositioner().GetAttachment(), nullptr);
    EXPECT_NE(link_->receiver, nullptr);
    // Switches the working source off and clears its calls, so that the next configuration is seen
    // from a stopped state.
    ASSERT_TRUE(Manager().Enable(false));
    (void)log_.Take();
    link_->tmc.connects = false;
    Manager().SetGpsConfiguration(Config(GpsModeConfig::kCombinedTmc, 2));
    // No start follows the failed connect. In this mode the positions come over that same
    // connection, so there is nothing to run without it, whereas the serial mode with separate TMC
    // carries on.
    EXPECT_EQ(log_.Take(), (Calls{L"stop", L"disconnect", L"connect 2"}));
    EXPECT_FALSE(Manager().IsEnabled());
}

TEST_F(GPSManagerTest, OnlySevereServiceErrorsAbandonTheStart) {
    struct Case {
        int severity;
        bool enabled;
    };
    // Severity 1 is tolerated and the manager counts as enabled; from 2 on the start is given up.
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        fake_->failSeverity[IPositioningService::kStart] = c.severity;
        Manager().SetGpsConfiguration(Config(GpsModeConfig::kSerial));
        EXPECT_EQ(Manager().IsEnabled(), c.enabled) << c.severity;
        ASSERT_TRUE(Manager().Enable(false));
    }
    (void)log_.Take();
    fake_->failSeverity = {{IPositioningService::kStop, 2}};
    Manager().SetGpsConfiguration(Config(GpsModeConfig::kSerial));
    // A severe failure of the stop ends the sequence at once: neither the disconnect nor the start
    // is reached.
    EXPECT_EQ(log_.Take(), Calls{L"stop"});
    EXPECT_FALSE(Manager().IsEnabled());
}

TEST_F(GPSManagerTest, ConstructionLoadsTheFilesAndProfileFlagsSwitchTheLogsOn) {
    // Both files must be written before the first call of Manager (), since construction reads
    // them. The value 2 switches the matched log on just as 1 does the raw log.
    WriteText(L"\\Prog\\RariDid.ini", "[GPS]\r\nAutoLog=1\r\nMatchedLog=2\r\n");
    WriteIni(kProgramIni, {"[PosSys]", "Simulation=Default Simulation", "[Default Simulation]", "Speed=2.500000"});
    Manager();
    SimulationRecord simulation(L"Default Simulation");
    ASSERT_TRUE(fake_->Config().Fetch(simulation));
    EXPECT_EQ(simulation.speed.value, 2.5f);

    Manager().SetGpsConfiguration(Config(GpsModeConfig::kSerial));
    const Calls calls = log_.Take();
    // Stop, disconnect, matched log, start, raw log. The size is asserted because the lines below
    // index into the list.
    ASSERT_EQ(calls.size(), 5u);
    // rfind with position 0 is a prefix test; the rest of the file name is not fixed and so is
    // left unchecked.
    EXPECT_EQ(calls[2].rfind(L"matched \\Prog\\GPS_Matched_Log_", 0), 0u) << calls[2];
    EXPECT_EQ(calls[3], L"start");
    EXPECT_EQ(calls[4].rfind(L"raw \\Prog\\GPS_Log_", 0), 0u) << calls[4];
    EXPECT_EQ(calls[4].substr(calls[4].size() - 4), L".txt");
    EXPECT_EQ(link_->tmcCreates, 1);

    manager_.reset();
    // Destruction closes both logs, the raw one first, and takes the manager off the server's
    // position list; a leftover entry there would point at a destroyed object.
    EXPECT_EQ(log_.Take(), (Calls{L"raw off", L"matched off"}));
    EXPECT_EQ(link_->serverPositions.Count(), 0u);
}

TEST_F(GPSManagerTest, ClosedCoreAnswersNothing) {
    // Closed before the manager is first used, so the zero counts at the end also cover its
    // construction: no listener registered, no TMC receiver created.
    link_->open = false;
    Manager().SetGpsConfiguration(Config(GpsModeConfig::kSerial));
    EXPECT_FALSE(Manager().Enable(true));
    EXPECT_FALSE(Manager().StartReplay(L"\\track.gps"));
    EXPECT_FALSE(Manager().SetRouteCalculationMode(true));
    EXPECT_FALSE(Manager().SetPaused(true));
    EXPECT_EQ(Manager().GetReplaySpeed(), -1.0f);
    EXPECT_EQ(Manager().GetReplayPosition(), -1);
    GpsModeConfig found;
    EXPECT_FALSE(Manager().DetectGpsPort(found, 0, nullptr, true, 5, nullptr));
    EXPECT_TRUE(log_.Take().empty());
    EXPECT_EQ(link_->serverPositions.Count(), 0u);
    EXPECT_EQ(link_->tmcCreates, 0);
}

TEST_F(GPSManagerTest, BluetoothPortIsTakenWithoutDetection) {
    struct Case {
        int mode;
        uint16_t currentTmcPort;
        int32_t resultMode;
        uint16_t resultTmcPort;
    };
    // The columns are requested mode, TMC port in the current configuration, resulting mode and
    // resulting TMC port. A result of 9 means the caller's value was left alone. Mode 2 without a
    // current TMC port gets 1, with port 4 configured it keeps the 9, and mode 3 comes back as 0.
    const Case cases[] = {{0, 0, 0, 9}, {1, 0, 1, 9}, {2, 0, 2, 1}, {2, 4, 2, 9}, {3, 0, 0, 9}};
    for (const Case& c : cases) {
        // Mode -1 merely stores the configuration, so the current TMC port is set without starting
        // a source.
        Manager().SetGpsConfiguration(Config(-1, 1, c.currentTmcPort));
        GpsModeConfig found;
        found.tmcPort = 9;
        // Overwritten with 38400 when the Bluetooth port is taken over.
        found.baudRate = 4800;
        ASSERT_TRUE(Manager().DetectGpsPort(found, c.mode, nullptr, true, 5, L"BTS"));
        EXPECT_EQ(found.gpsPort, 5);
        EXPECT_EQ(found.baudRate, 38400);
        EXPECT_EQ(std::wstring(found.portPrefix), L"BTS");
        EXPECT_EQ(found.mode, c.resultMode) << c.mode;
        EXPECT_EQ(found.tmcPort, c.resultTmcPort) << c.mode;
    }
}

TEST_F(GPSManagerTest, PositionsBecomeObjectsWithFixStateAndFixEvents) {
    // Creates the manager first, so that it is listening when the positions are delivered.
    Manager();
    Deliver(FixAt(11.5f, 48.1f));
    PositionInfo noFix = FixAt(11.5f, 48.1f);
    // A negative hdop marks the position as having no fix, even though its coordinates are filled
    // in.
    noFix.hdop = -3.0f;
    Deliver(noFix);
    ASSERT_EQ(listener_.positions.size(), 2u);
    EXPECT_EQ(listener_.positions[0]->GetFixKind(), IGPSPosition::kFix);
    EXPECT_EQ(listener_.positions[1]->GetFixKind(), PositionInfo::kFixStateNoFix);
    EXPECT_FALSE(Manager().HasFix());
    // The current position is the very object the listeners received, not a second one with equal
    // content.
    EXPECT_EQ(Manager().GetPositionObject().Get(), listener_.positions[1].Get());

    PositionInfo copy;
    Manager().GetCurrentPosition(copy);
    EXPECT_EQ(copy.hdop, -3.0f);
    Deliver(FixAt(11.6f, 48.2f));
    EXPECT_TRUE(Manager().HasFix());
    Manager().ClearCurrentPosition();
    EXPECT_FALSE(Manager().HasFix());
    EXPECT_FALSE(Manager().GetPositionObject());
    // With no current position the output argument is not written at all; the 77 would be lost if
    // it were reset.
    PositionInfo untouched;
    untouched.segmentId = 77;
    Manager().GetCurrentPosition(untouched);
    EXPECT_EQ(untouched.segmentId, 77);
}

TEST_F(GPSManagerTest, GradientFollowsFixesAtLeastFiftyMetresApart) {
    // 0.00179 degrees of latitude are 198.9 m, 0.00027 are 30 m.
    struct Step {
        float latitude;
        float altitude;
        int32_t gradient;
    };
    // Each gradient is measured from the reference fix. Row two: 10 m over 198.9 m is 5 percent.
    // Row three is 30 m away, so row four is still measured from 48.00179 at 510 m: 10 m down over
    // 199 m gives -5. Row six climbs 101 m from 500.3 m and leaves the former 0 in place.
    const Step steps[] = {
        {48.0f, 500.0f, 0},        // the first fix becomes the reference
        {48.00179f, 510.0f, 5},    // 10 m up over 199 m
        {48.00206f, 540.0f, 5},    // 30 m on: the reference stays
        {48.00358f, 500.0f, -5},   // 199 m from the reference, 10 m down
        {48.00537f, 500.3f, 0},    // flat within the rounding of the altitude
        {48.00716f, 601.3f, 0},    // over 100 m up is no road: kept
        {48.10000f, 610.0f, 0},    // too far for a gradient
    };
    Manager();
    for (const Step& step : steps) {
        Deliver(FixAt(11.0f, step.latitude, step.altitude));
        ASSERT_TRUE(listener_.positions.back());
        // The extra field of the position data carries the gradient in whole percent.
        EXPECT_EQ(listener_.positions.back()->GetData()->extra, step.gradient) << step.latitude;
    }
    PositionInfo noFix = FixAt(11.0f, 48.2f, 9000.0f);
    noFix.hdop = -1.0f;  // only fixes move the reference
    Deliver(noFix);
    Deliver(FixAt(11.0f, 48.10179f, 620.0f));
    // 10 m up over 199 m again, measured from 48.10000 at 610 m. So the fix that was too far away
    // did become the new reference, and the one at 9000 m without a fix did not.
    EXPECT_EQ(listener_.positions.back()->GetData()->extra, 5);
}

TEST_F(GPSManagerTest, EnableOffLeavesAnObjectWithoutFix) {
    Manager().SetGpsConfiguration(Config(GpsModeConfig::kSerial));
    Deliver(FixAt(11.5f, 48.1f));
    (void)log_.Take();
    ASSERT_TRUE(Manager().Enable(false));
    EXPECT_EQ(log_.Take(), (Calls{L"stop", L"disconnect"}));
    // The delivered fix and the blank object that Enable (false) sends after it, which also
    // becomes the current position.
    ASSERT_EQ(listener_.positions.size(), 2u);
    const quor::IntfPtr<IGPSPosition> blank = Manager().GetPositionObject();
    EXPECT_EQ(blank.Get(), listener_.positions[1].Get());
    EXPECT_EQ(blank->GetFixKind(), 0);
    EXPECT_FALSE(Manager().IsEnabled());
    EXPECT_TRUE(Manager().Enable(false));  // nothing more to stop
    EXPECT_TRUE(log_.Take().empty());
    EXPECT_TRUE(Manager().Enable(true));
    // Enable (true) takes no configuration; it restarts the source from the one stored earlier.
    EXPECT_EQ(log_.Take(), (Calls{L"stop", L"disconnect", L"start"}));
}

TEST_F(GPSManagerTest, PauseFailsOnlyOnSevereErrors) {
    EXPECT_TRUE(Manager().SetPaused(true));  // the stored default source: 1
    EXPECT_EQ(log_.Take(), Calls{L"pause"});
    // Severity 1 still counts as success here, severity 2 does not.
    fake_->failSeverity[IPositioningService::kResume] = 1;
    EXPECT_TRUE(Manager().SetPaused(false));
    fake_->failSeverity[IPositioningService::kResume] = 2;
    EXPECT_FALSE(Manager().SetPaused(false));
}

TEST_F(GPSManagerTest, RouteCalculationModePausesAndResumesTheService) {
    EXPECT_TRUE(Manager().SetRouteCalculationMode(true));
    EXPECT_TRUE(Manager().SetRouteCalculationMode(false));
    EXPECT_EQ(log_.Take(), (Calls{L"pause", L"resume"}));
    // Stricter than SetPaused: an error of severity 1 is already enough for false.
    fake_->failSeverity[IPositioningService::kPause] = 1;
    EXPECT_FALSE(Manager().SetRouteCalculationMode(true));
    link_->withService = false;
    EXPECT_FALSE(Manager().SetRouteCalculationMode(false));
    link_->withService = true;
    link_->open = false;
    EXPECT_FALSE(Manager().SetRouteCalculationMode(false));
}

TEST_F(GPSManagerTest, PositionsOfAClosingMapAreDropped) {
    Manager().SetMapChanging(true);
    // Discarded, not held back: it reaches neither the listeners nor the current position, and
    // after the change the count is 1, not 2.
    Deliver(FixAt(11.5f, 48.1f));
    EXPECT_EQ(listener_.PositionCount(), 0u);
    EXPECT_FALSE(Manager().GetPositionObject());
    Manager().SetMapChanging(false);
    Deliver(FixAt(11.5f, 48.1f));
    EXPECT_EQ(listener_.PositionCount(), 1u);
    EXPECT_TRUE(Manager().HasFix());
}

TEST_F(GPSManagerTest, RestartIsPendingBetweenStopAndStart) {
    std::vector<bool> seen;
    // The observer runs inside the TMC receiver's disconnect, which lets the test sample the flag
    // in the middle of a restart. By the time the outer call returns it is false again.
    link_->tmc.observer = [&] { seen.push_back(Manager().IsRestartPending()); };
    Manager().SetGpsConfiguration(Config(GpsModeConfig::kSerial));
    EXPECT_FALSE(Manager().IsRestartPending());
    ASSERT_TRUE(Manager().StartReplay(L"\\track.gps"));
    EXPECT_FALSE(Manager().IsRestartPending());
    ASSERT_TRUE(Manager().EndReplay());
    EXPECT_FALSE(Manager().IsRestartPending());
    // Every disconnect lies between a stop and a start: the configuration, the replay, and
    // both steps of the end of the replay.
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true, true}));

    fake_->failSeverity[IPositioningService::kStart] = 2;
    Manager().SetGpsConfiguration(Config(GpsModeConfig::kSerial));
    EXPECT_FALSE(Manager().IsRestartPending());  // cleared on the failed return too
}

TEST_F(GPSManagerTest, AListenerRemovingItselfGetsNoFurtherPositions) {
    // Removes itself from the list while that list is calling it, so the list has to bear a
    // removal during delivery. The fixture's own listener must still receive both positions.
    struct OneShot : EventTarget {
        IGPSManager* manager = nullptr;
        int calls = 0;
        void OnPosition(const quor::IntfPtr<IGPSPosition>&) {
            ++calls;
            manager->GetPositionListeners().Remove(*this);
        }
    } once;
    once.manager = &Manager();
    ASSERT_TRUE(Manager().GetPositionListeners().Add(once, &OneShot::OnPosition));
    Deliver(FixAt(11.5f, 48.1f));
    Deliver(FixAt(11.5f, 48.2f));
    EXPECT_EQ(once.calls, 1);
    EXPECT_EQ(listener_.PositionCount(), 2u);
}

// A position on its way through the manager when another thread drops the manager: the
// manager goes only once the hand-over has left it (under ASan a use after free before).
TEST_F(GPSManagerTest, DroppingTheManagerWaitsForThePositionBeingHandedOver) {
    // Holds the delivering thread inside the manager until the test lets it go. The wait gives up
    // the mutex while it sleeps, which is how the test thread can read entered and later set
    // released.
    struct Blocking : EventTarget {
        std::mutex lock;
        std::condition_variable changed;
        bool entered = false;
        bool released = false;
        void OnPosition(const quor::IntfPtr<IGPSPosition>&) {
            std::unique_lock<std::mutex> guard(lock);
            entered = true;
            changed.notify_all();
            changed.wait(guard, [&] { return released; });
        }
    } blocking;
    ASSERT_TRUE(Manager().GetPositionListeners().Add(blocking, &Blocking::OnPosition));
    std::thread service([&] { Deliver(FixAt(11.5f, 48.1f)); });
    {
        std::unique_lock<std::mutex> guard(blocking.lock);
        // The drop must not begin before the position is inside the callback; otherwise the
        // manager could go with no hand-over under way and the test would prove nothing.
        ASSERT_TRUE(blocking.changed.wait_for(guard, std::chrono::seconds(10), [&] { return blocking.entered; }));
    }
    std::atomic<bool> dropped{false};
    // The reset is expected to block, so it needs its own thread; on the test thread it would
    // never get to the release below.
    std::thread dropper([&] {
        manager_.reset();
        dropped = true;
    });
    // The drop must still be waiting; give it a moment to go wrong before releasing.
    for (int i = 0; i < 50 && !dropped; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Still false after up to 50 rounds of 2 ms, about 100 ms in all, while the callback is held.
    EXPECT_FALSE(dropped.load());
    {
        std::lock_guard<std::mutex> guard(blocking.lock);
        // Set under the mutex, so the change cannot slip in between the waiting thread's check of
        // the predicate and its going to sleep.
        blocking.released = true;
    }
    blocking.changed.notify_all();
    // With the callback released the delivery can finish, and after it the drop. Both joins also
    // keep the threads from outliving the local objects they refer to.
    service.join();
    dropper.join();
    EXPECT_TRUE(dropped.load());
}

}  // namespace
