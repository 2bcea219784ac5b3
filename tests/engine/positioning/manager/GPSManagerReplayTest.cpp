// Replays: recorded receiver streams through the combined receiver, GPS logs through the
// demo-file source, their settings and their end.
#include <gtest/gtest.h>

#include <thread>

#include "engine/positioning/config/SimulationRecord.h"
#include "platform/time/Clock.h"
#include "tests/engine/positioning/manager/ManagerFixture.h"

namespace {

using namespace managertest;
using Calls = std::vector<std::wstring>;

// Tests read three traces of a replay: the ordered call log, the states sent to the listener, and
// the records stored in the fake service's configuration. log_.Take() returns the calls and
// empties the log, so each comparison covers just the calls since the previous Take.
class GPSManagerReplayTest : public ManagerFixture {
protected:
    // Reads the simulation section back by name, so a test sees what the manager stored and not
    // what it was asked for. A failed Fetch marks the test as failed but still returns the record;
    // an ASSERT cannot stand in a function that returns a value.
    SimulationRecord StoredSimulation() {
        SimulationRecord record(L"Default Simulation");
        EXPECT_TRUE(fake_->Config().Fetch(record));
        return record;
    }
};

TEST_F(GPSManagerReplayTest, RecordingIsCopiedAndPlayedByTheCombinedReceiverOnPortZero) {
    WriteText(L"\\Card\\x.RDS", "recording one");
    WriteText(L"\\My Documents\\Simulate.rds", "older recording");
    ASSERT_TRUE(Manager().StartReplay(L"\\Card\\x.RDS"));
    EXPECT_EQ(ReadText(GPSManagerImpl::kSimulateFile), "recording one");
    // The first disconnect comes before the copy; the remaining four calls are the restart on port
    // 0.
    EXPECT_EQ(log_.Take(), (Calls{L"disconnect", L"stop", L"disconnect", L"connect 0", L"start"}));
    EXPECT_TRUE(Manager().IsReplayActive());
    const GpsModeConfig config = Manager().GetGpsConfiguration();
    EXPECT_EQ(config.mode, GpsModeConfig::kCombinedTmc);
    EXPECT_EQ(config.gpsPort, 0);
    EXPECT_EQ(config.baudRate, 38400);
    EXPECT_EQ(StoredPositioner().sourceSelection.value, IPositioningService::kConnectionSource);

    // The replay file itself, in any case, plays as it is.
    for (const wchar_t* name : {L"\\my documents\\SIMULATE.RDS", L"\\MY DOCUMENTS\\simulate.Rds"}) {
        ASSERT_TRUE(Manager().StartReplay(name));
        // Here the source is already the file to be played, compared without regard to case.
        // Nothing is copied, so the leading disconnect of the first replay is absent and the
        // content stays "recording one".
        EXPECT_EQ(log_.Take(), (Calls{L"stop", L"disconnect", L"connect 0", L"start"})) << name;
        EXPECT_EQ(ReadText(GPSManagerImpl::kSimulateFile), "recording one");
    }
}

// The older recording is in place on purpose: playing it after a failed copy would look like
// success. The receiver has been disconnected by then, but the service is neither stopped nor
// started, and no preparing state is sent.
TEST_F(GPSManagerReplayTest, FailedCopyReportsStateTwoInsteadOfPlayingAnOlderRecording) {
    WriteText(L"\\My Documents\\Simulate.rds", "older recording");
    EXPECT_FALSE(Manager().StartReplay(L"\\Card\\missing.rds"));
    EXPECT_EQ(listener_.states, std::vector<int>{IGPSManager::kReplayFailed});
    EXPECT_EQ(log_.Take(), Calls{L"disconnect"});
    EXPECT_FALSE(Manager().IsReplayActive());
}

TEST_F(GPSManagerReplayTest, OtherFilesPlayThroughTheDemoSource) {
    // Near misses of the recording extension: a longer one, none at all, and one that belongs to a
    // folder name. None of them may select the combined receiver.
    for (const wchar_t* name : {L"\\Card\\drive.rdsx", L"\\Card\\drive", L"\\Card\\rds.x\\drive.nmea"}) {
        listener_.states.clear();
        ASSERT_TRUE(Manager().StartReplay(name));
        EXPECT_EQ(listener_.states, (std::vector<int>{IGPSManager::kReplayPreparing, IGPSManager::kReplayRunning}));
        EXPECT_EQ(log_.Take(), (Calls{L"stop", L"disconnect", L"start"})) << name;
        EXPECT_EQ(StoredPositioner().sourceSelection.value, IPositioningService::kDemoFileSource);
        EXPECT_EQ(StoredSimulation().demoFileName.GetValue(), name);
        EXPECT_TRUE(Manager().IsReplayActive());
        // A demo replay does not count as the manager being enabled, although its source is
        // running.
        EXPECT_FALSE(Manager().IsEnabled());
    }
}

TEST_F(GPSManagerReplayTest, DemoReplayFailures) {
    // A severe failure of the start is reported as state 2.
    fake_->failSeverity[IPositioningService::kStart] = 2;
    EXPECT_FALSE(Manager().StartReplay(L"\\Card\\drive.gps"));
    EXPECT_EQ(listener_.states, (std::vector<int>{IGPSManager::kReplayPreparing, IGPSManager::kReplayFailed}));
    EXPECT_FALSE(Manager().IsReplayActive());

    // A failed stop or no service at all: false without a state.
    listener_.states.clear();
    // Assigning the whole map also drops the start failure set above, so the stop is now the
    // command that fails.
    fake_->failSeverity = {{IPositioningService::kStop, 2}};
    EXPECT_FALSE(Manager().StartReplay(L"\\Card\\drive.gps"));
    link_->withService = false;
    EXPECT_FALSE(Manager().StartReplay(L"\\Card\\drive.gps"));
    EXPECT_TRUE(listener_.states.empty());
}

// Without a replay the setter has no effect and both getters answer -1; once a replay runs, the
// values written are read back.
TEST_F(GPSManagerReplayTest, SpeedAndPositionOnlyWhileReplaying) {
    Manager().SetReplaySpeed(4.0f);
    EXPECT_EQ(Manager().GetReplaySpeed(), -1.0f);
    EXPECT_EQ(Manager().GetReplayPosition(), -1);
    ASSERT_TRUE(Manager().StartReplay(L"\\Card\\drive.gps"));
    Manager().SetReplaySpeed(2.5f);
    Manager().SetReplayPosition(1234);
    EXPECT_EQ(Manager().GetReplaySpeed(), 2.5f);
    EXPECT_EQ(Manager().GetReplayPosition(), 1234);
    Manager().SetReplaySpeed(500.0f);  // out of range: kept
    EXPECT_EQ(Manager().GetReplaySpeed(), 2.5f);
}

TEST_F(GPSManagerReplayTest, EndReplayRestartsTheConfiguredSource) {
    // With no replay active there is nothing to end, so the answer is false; the last line checks
    // the same after a replay has ended.
    EXPECT_FALSE(Manager().EndReplay());
    Manager().SetGpsConfiguration(Config(GpsModeConfig::kSerialAndTmc, 3));
    ASSERT_TRUE(Manager().StartReplay(L"\\Card\\drive.gps"));
    (void)log_.Take();
    ASSERT_TRUE(Manager().EndReplay());
    EXPECT_EQ(listener_.states, (std::vector<int>{IGPSManager::kReplayPreparing, IGPSManager::kReplayRunning,
                                                  IGPSManager::kReplayEnded}));
    // The first stop and disconnect end the replay, the second pair opens the ordinary start of
    // the configured source. With GPS on port 3 and the TMC port left automatic, TMC goes to port
    // 1.
    EXPECT_EQ(log_.Take(), (Calls{L"stop", L"disconnect", L"stop", L"disconnect", L"connect 1", L"start"}));
    EXPECT_EQ(StoredPositioner().sourceSelection.value, IPositioningService::kSerialPortSource);
    EXPECT_FALSE(Manager().IsReplayActive());
    EXPECT_TRUE(Manager().IsEnabled());
    // Ending the replay also hands out a position without a fix, so listeners do not keep the last
    // replayed place.
    EXPECT_EQ(listener_.positions.back()->GetFixKind(), 0);
    EXPECT_FALSE(Manager().EndReplay());
}

// A recording borrows the combined receiver on port 0 for its length only: whether the
// replay ends through EndReplay or through Enable (false), the user's receiver comes back
// with the user's settings.
TEST_F(GPSManagerReplayTest, RecordingReplayGivesTheUsersReceiverBack) {
    WriteText(L"\\Card\\x.rds", "recording");
    WriteText(L"\\My Documents\\Simulate.rds", "older recording");
    GpsModeConfig user = Config(GpsModeConfig::kSerialAndTmc, 3);
    // Differs from the 38400 that a recording replay sets, so a speed left over from the replay
    // would show up below.
    user.baudRate = 9600;
    // Calls after the replay's own stop: the user's receiver is configured and started.
    auto expectUsersReceiver = [&](Calls calls, const char* how) {
        // The parameter holds the calls expected before the restart; the restart itself is the
        // same for both ways of ending.
        for (const wchar_t* call : {L"stop", L"disconnect", L"connect 1", L"start"}) calls.push_back(call);
        EXPECT_EQ(log_.Take(), calls) << how;
        EXPECT_EQ(StoredPositioner().sourceSelection.value, IPositioningService::kSerialPortSource) << how;
        SerialConnectionRecord serial(L"Default Sensor Gps Serial");
        // Inside a lambda a failed ASSERT leaves the lambda alone; the test body goes on.
        ASSERT_TRUE(fake_->Config().Fetch(serial));
        EXPECT_EQ(serial.port.value, 3) << how;
        EXPECT_EQ(serial.baudRate.value, 9600) << how;
        const GpsModeConfig now = Manager().GetGpsConfiguration();
        EXPECT_EQ(now.mode, GpsModeConfig::kSerialAndTmc) << how;
        EXPECT_EQ(now.gpsPort, 3) << how;
        EXPECT_EQ(now.baudRate, 9600) << how;
        EXPECT_TRUE(Manager().IsEnabled()) << how;
        EXPECT_FALSE(Manager().IsReplayActive()) << how;
    };
    Manager().SetGpsConfiguration(user);
    ASSERT_TRUE(Manager().StartReplay(L"\\Card\\x.rds"));
    // The second recording starts while the first holds port 0 at 38400. The settings to come back
    // to must still be the user's, not those of the first replay.
    ASSERT_TRUE(Manager().StartReplay(GPSManagerImpl::kSimulateFile));  // one recording after another
    (void)log_.Take();
    ASSERT_TRUE(Manager().EndReplay());
    expectUsersReceiver({L"stop", L"disconnect"}, "EndReplay");

    ASSERT_TRUE(Manager().StartReplay(L"\\Card\\x.rds"));
    // Enable (false) ends the replay and its calls are discarded, so the Enable (true) below logs
    // the restart alone and the expected prefix is empty.
    ASSERT_TRUE(Manager().Enable(false));
    EXPECT_EQ(listener_.states.back(), IGPSManager::kReplayEnded);
    (void)log_.Take();
    ASSERT_TRUE(Manager().Enable(true));
    expectUsersReceiver({}, "Enable");
}

TEST_F(GPSManagerReplayTest, ANewConfigurationEndsTheReplay) {
    ASSERT_TRUE(Manager().StartReplay(L"\\Card\\drive.gps"));
    Manager().SetGpsConfiguration(Config(GpsModeConfig::kSerial));
    EXPECT_EQ(listener_.states.back(), IGPSManager::kReplayEnded);
    EXPECT_FALSE(Manager().IsReplayActive());
}

TEST_F(GPSManagerReplayTest, ReplayAndWaitReturnsAtTheFirstFixOrAtTheTimeOut) {
    platform::VirtualClock clock;
    // The start hands over a position without a fix and then a real one. The clock is not advanced
    // for this first call, so it can return through the fix but not through the time-out.
    fake_->onStart = [this] {
        PositionInfo noFix;
        Deliver(noFix);
        Deliver(FixAt(11.5f, 48.1f));
    };
    EXPECT_EQ(Manager().ReplayAndWait(L"\\Card\\drive.gps", 20000), platform::kWaitObject0);

    fake_->onStart = nullptr;
    // Preset to a value that is not expected, so a result never written cannot pass. It needs no
    // atomic, because it is read after the join.
    uint32_t result = platform::kWaitFailed;
    std::thread waiter([&] { result = Manager().ReplayAndWait(L"\\Card\\drive.gps", 20000); });
    // The clock may move only once the thread is waiting on it. Advanced earlier, the 20000 ms
    // would be over before the wait began, and the join would hang.
    ASSERT_TRUE(clock.WaitForWaiters(1));
    clock.Advance(20000);
    waiter.join();
    EXPECT_EQ(result, platform::kWaitTimeout);
}

}  // namespace
