/*
 * Drives a TMCManagerImpl through its connect, replay, tune and status calls, and checks what
 * arrives at the fakes behind it. The tests get their manager from Make(), then act as the tuner
 * by raising quality and station events through Control(), and read back what was passed on with
 * Commands(). Port "0" plays a recording instead of opening a serial port, so most tests can
 * connect without a device. GetStatus() and GetTunerInfo() are checked straight after a call,
 * while listeners are told on another thread and have to be waited for through a ManagerRecorder.
 */
#include "engine/tmc/manager/TMCManagerImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <atomic>
#include <vector>

#include "engine/tmc/icons/TmcEventIconStore.h"
#include "engine/tmc/manager/TmcIniValues.h"
#include "engine/tmc/rds/TunerController.h"
#include "foundation/errors/DebugTrace.h"
#include "platform/serial/SerialPortTable.h"
#include "platform/tuner/TunerSimulator.h"
#include "tests/engine/tmc/manager/TMCManagerFixture.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/tmc/manager/TmcMessageEntry.h"
#include "tests/support/FakeRoute.h"
#include "tests/engine/tmc/rds/RdsTestListeners.h"
#include "tests/support/PtyReceiver.h"
#include "tests/support/RealWait.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/writers/GpsTmcRecordingWriter.h"


namespace {

using tmcmanagertest::FakeCoreLink;
using tmcmanagertest::FakeTunerControl;
using tmcmanagertest::kManagerIni;
using tmcmanagertest::MakeMessage;
using tmcmanagertest::ManagerRecorder;
using tmcmanagertest::TMCManagerTest;

TEST_F(TMCManagerTest, TunerCommandsAreKeptUntilATunerIsReadyThenPassedUnchanged) {
    TMCManagerImpl& m = Make();
    // False means the command was kept, not passed on. Connecting then delivers it unasked, with
    // the 1 turned into automatic = true.
    EXPECT_FALSE(m.ControlTuner(80, 1, 0xD249));
    ASSERT_TRUE(m.ConnectReceiver(L"0", false, L"COM"));
    EXPECT_EQ(Commands(), (std::vector<FakeTunerControl::Sent>{{80, true, 0xD249}}));

    // No station event has been raised yet, so GetTunerInfo answers from the commands alone: 1015
    // from this one and 0xD249 from the kept one with mode 80.
    EXPECT_TRUE(m.ControlTuner(1, 0, 1015));
    int32_t frequency = 0, quality = 0, pi = 0;
    std::wstring name;
    m.GetTunerInfo(frequency, quality, name, pi);
    EXPECT_EQ(frequency, 1015);
    EXPECT_EQ(pi, 0xD249);
    for (const FakeTunerControl::Sent c : {FakeTunerControl::Sent{81, true, -1}, {48, true, -1}, {16, false, -1}}) {
        EXPECT_TRUE(m.ControlTuner(c.mode, c.automatic ? 1 : 0, c.value));
        EXPECT_EQ(Commands().back(), c);
    }
    // One kept command, one with mode 1 and three from the loop.
    EXPECT_EQ(Commands().size(), 5u);

    // A tuner that is not ready yet gets the latest command once its quality comes in.
    m.DisconnectReceiver();
    {
        std::lock_guard guard(Control().mutex);
        Control().ready = false;
    }
    ASSERT_TRUE(m.ConnectReceiver(L"0", false, L"COM"));
    // Only one command is kept, so the second call replaces the first. The count below therefore
    // goes from 5 to 6, not 7, and 48 never arrives.
    EXPECT_FALSE(m.ControlTuner(48, 1, -1));
    EXPECT_FALSE(m.ControlTuner(81, 1, -1));
    {
        std::lock_guard guard(Control().mutex);
        // The lock has to be released before RaiseQuality. The kept command is passed on within
        // that call, and Command takes the same non-recursive mutex, so holding it here would
        // deadlock.
        Control().ready = true;
    }
    Control().RaiseQuality({5, 2});
    EXPECT_EQ(Commands().back(), (FakeTunerControl::Sent{81, true, -1}));
    EXPECT_EQ(Commands().size(), 6u);
}

TEST_F(TMCManagerTest, LastStationComesFromTheIniAndGoesBackOnClose) {
    // Has to be in place before Make(), so that the manager finds it when it starts. 53833 is
    // 0xD249 in decimal.
    root.WriteFile(kManagerIni, "[TMC]\r\nLastKnownFreq=1015\r\nLastKnownPiCode=53833\r\n");
    TMCManagerImpl& m = Make();
    // Quality and name start with values other than the expected 0 and empty text, which shows
    // that GetTunerInfo writes them even when nothing was heard.
    int32_t frequency = 0, quality = -1, pi = 0;
    std::wstring name = L"x";
    m.GetTunerInfo(frequency, quality, name, pi);
    EXPECT_EQ(frequency, 1015);
    EXPECT_EQ(quality, 0);
    EXPECT_EQ(name, L"");
    EXPECT_EQ(pi, 53833);

    ASSERT_TRUE(m.ConnectReceiver(L"0", false, L"COM"));
    Control().RaiseQuality({7, 2});
    Control().RaiseStation(1043, 53833, L"TEST FM");
    m.GetTunerInfo(frequency, quality, name, pi);
    EXPECT_EQ(frequency, 1043);
    EXPECT_EQ(quality, 7);
    EXPECT_EQ(name, L"TEST FM");
    EXPECT_EQ(pi, 53833);
    // 11 is neither cut down to the nearest valid value nor ignored in favour of the earlier 7:
    // the quality falls back to 0.
    Control().RaiseQuality({11, 2});  // out of range
    m.GetTunerInfo(frequency, quality, name, pi);
    EXPECT_EQ(quality, 0);

    // Close takes the tuner away from the control and writes the station last heard, so 1043
    // replaces the 1015 read at the start.
    m.Close();
    EXPECT_FALSE(Control().hasTuner);
    const TmcIniValues values = TmcIniValues::Read(kManagerIni);
    EXPECT_EQ(values.frequency, 1043);
    EXPECT_EQ(values.piCode, 53833);
}

// Adds a pseudo terminal that stands behind serial port 3. If an assertion in SetUp fails, gtest
// skips the test body but still runs TearDown.
class TMCManagerSerialTest : public TMCManagerTest {
protected:
    void SetUp() override {
        TMCManagerTest::SetUp();
        ASSERT_TRUE(pty.Ok());
        ASSERT_TRUE(platform::SetSerialPortTable({{3, {pty.SlavePath()}}}));
    }
    void TearDown() override {
        // The base goes first, so the port table stays in place while it tears down. The pseudo
        // terminal lives until the fixture object is destroyed.
        TMCManagerTest::TearDown();
        (void)platform::SetSerialPortTable({});
    }
    testsupport::PtyReceiver pty;
};

TEST_F(TMCManagerSerialTest, CombinedReceiverOpensTheComPortWhateverThePrefix) {
    TMCManagerImpl& m = Make();
    // Both prefixes with "3" have to reach the same table entry. The second pass also shows that
    // the port can be opened again after a disconnect.
    for (const wchar_t* prefix : {L"COM", L"USB"}) {
        ASSERT_TRUE(m.ConnectReceiver(L"3", false, prefix)) << prefix;
        EXPECT_TRUE(link->gps->IsOpen());
        EXPECT_EQ(pty.SlaveBaud(), 38400u);
        EXPECT_TRUE(Control().hasTuner);
        m.DisconnectReceiver();
        EXPECT_FALSE(link->gps->IsOpen());
        EXPECT_FALSE(Control().hasTuner);
    }
    m.DisconnectReceiver();  // twice is harmless
    // Only port 3 is in the table. A failed connect must leave no tuner with the control and the
    // status at zero.
    EXPECT_FALSE(m.ConnectReceiver(L"4", false, L"COM"));  // no such port
    EXPECT_FALSE(Control().hasTuner);
    EXPECT_EQ(m.GetStatus(), (TmcStatus{0, 0}));
}

TEST_F(TMCManagerTest, RecordingOnPortZeroFeedsThePositioningSide) {
    TMCManagerImpl& m = Make();
    ASSERT_TRUE(m.ConnectReceiver(L"0", false, L"COM"));
    std::string text;
    ASSERT_TRUE(testsupport::WaitReally(
        [&] {
            uint8_t buffer[128];
            const int32_t n = static_cast<GpsTmcByteSource&>(*link->gps).Read(buffer, sizeof buffer);
            // Text is collected over several reads because the searched word may be split between
            // two of them. A result of zero or less adds nothing, and the wait tries again.
            if (n > 0) text.append(buffer, buffer + n);
            return text.find("$GPGGA") != std::string::npos;
        },
        tmcmanagertest::kBound));
}

TEST_F(TMCManagerTest, TunerDeviceConnectsTheRdsReceiverAndLogsRawData) {
    // The fake link's default is 1. With 2, the same ConnectReceiver call opens link->rds instead
    // of link->gps.
    link->deviceType = 2;
    TMCManagerImpl& m = Make();
    EXPECT_FALSE(m.ConnectReceiver(L"1", true, L"COM"));  // no tuner library installed
    EXPECT_FALSE(Control().hasTuner);

    std::shared_ptr<platform::TunerSimulator> tuner = platform::TunerSimulator::Install();
    root.MakeDirectory(L"\\Mounted Volume");
    ASSERT_TRUE(m.ConnectReceiver(L"1", true, L"COM"));
    EXPECT_TRUE(link->rds->IsOpen());
    EXPECT_TRUE(Control().hasTuner);
    m.DisconnectReceiver();
    EXPECT_FALSE(link->rds->IsOpen());
    EXPECT_TRUE(root.ReadFile(TMCManagerImpl::kRawLogPath).empty());  // made for the hex lines
    // Comes after the receiver is closed, and leaves later tests without a tuner library, as the
    // first check of this test needs it.
    platform::TunerSimulator::Uninstall();
}

TEST_F(TMCManagerTest, StatusFollowsTheSourceOnTheManagersThread) {
    TMCManagerImpl& m = Make();
    ManagerRecorder recorder(m);
    EXPECT_EQ(m.GetStatus(), (TmcStatus{0, 0}));
    // The second number of the status counts the messages, hence the 2 in the checks below,
    // whatever the source does.
    Add(MakeMessage(1, 101));
    Add(MakeMessage(2, 1500));

    root.WriteFile(L"\\replay.rds", std::string("0000000000000000\n"));
    ASSERT_TRUE(m.StartReplay(L"\\replay.rds"));
    EXPECT_EQ(m.GetStatus(), (TmcStatus{3, 2}));
    ASSERT_TRUE(recorder.WaitState(3));
    // Raises the read failure by hand. GetStatus shows the fall to 0 at once, while the recorder
    // hears of it later and so needs the wait.
    static_cast<RdsReceiverBase&>(*link->server.replay).NotifyStatus(RdsReceiverBase::kStatusReadFailed);
    EXPECT_EQ(m.GetStatus().state, 0);
    ASSERT_TRUE(recorder.WaitState(0));
    EXPECT_FALSE(m.StartReplay(L"\\missing.rds"));
    EXPECT_EQ(m.GetStatus().state, 0);
    ASSERT_TRUE(m.StartReplay(L"\\replay.rds"));
    // The server fake keeps the replay component alive, so the reference stays valid after the
    // manager stops it. Tell() then tells an open file (0 or more) from a closed one (-1).
    auto& replay = static_cast<RdsFileReceiver&>(*link->server.replay);
    EXPECT_GE(replay.Tell(), 0);

    ASSERT_TRUE(m.ConnectReceiver(L"0", false, L"COM"));
    EXPECT_EQ(replay.Tell(), -1);  // the replay stopped
    EXPECT_EQ(m.GetStatus(), (TmcStatus{1, 2}));
    // Connecting alone gives state 1. It takes a quality event such as this 8 to reach state 2.
    Control().RaiseQuality({8, 2});
    EXPECT_EQ(m.GetStatus(), (TmcStatus{2, 2}));
    ASSERT_TRUE(recorder.WaitState(2));
    // Status listeners must not run on the thread that made the calls, which is this one.
    for (const std::thread::id id : recorder.Threads()) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(TMCManagerTest, ListenerRemovingItselfIsCalledToTheEnd) {
    TMCManagerImpl& m = Make();
    // Atomic because the listener runs on the manager's thread while the test reads on its own.
    std::atomic<int> calls{0};
    std::atomic<bool> finished{false};
    // Only the address matters: it is the key under which the listener is added and later removes
    // itself.
    int target = 0;
    (void)m.StatusListeners().Add(MakeListenerDelegate<const int32_t*>(&target, [&](const int32_t*) {
        ++calls;
        m.StatusListeners().Remove(ListenerTargetKey<const int32_t*>(&target));
        finished = true;
    }));
    ManagerRecorder recorder(m);  // after it: told once it has finished
    ASSERT_TRUE(m.ConnectReceiver(L"0", false, L"COM"));
    ASSERT_TRUE(recorder.WaitState(1));
    EXPECT_TRUE(finished);
    // A second change of state after the removal. Once the recorder has heard it, a listener still
    // registered would have raised calls to 2.
    Control().RaiseQuality({8, 2});
    ASSERT_TRUE(recorder.WaitState(2));
    EXPECT_EQ(calls, 1);
}


TEST_F(TMCManagerTest, TheServersTunerControllerTunesTheCombinedReceiver) {
    // Put in before Make(), so the manager works with a real controller. The fake control is no
    // longer the auxiliary component, so this test looks at the receiver's own tune requests.
    link->server.auxiliary = quor::RefCntPtr<TmcComponent>(new TunerController);
    TMCManagerImpl& m = Make();
    ASSERT_TRUE(m.ConnectReceiver(L"0", false, L"COM"));
    EXPECT_TRUE(m.ControlTuner(1, 0, 1015));
    EXPECT_EQ(link->gps->TuneRequests(), (std::vector<GpsTmcReceiver::TuneRequest>{{1, 1015}}));
    m.DisconnectReceiver();
    EXPECT_FALSE(m.ControlTuner(1, 0, 1043));  // kept: no tuner
}

TEST_F(TMCManagerTest, RawLogGetsTheLinesTheLiveComponentReads) {
    testsupport::GpsTmcRecordingWriter recording;
    // Mixes a GPS sentence with two RDS groups; the log is searched for the groups alone.
    recording.Sentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,")
        .Group({0xD249, 0x8000, 0x1234, 0x5678})
        .Group({0xD249, 0x8001, 0x9ABC, 0xDEF0});
    root.WriteFile(TMCManagerImpl::kRecordingPath, recording.Str());
    root.MakeDirectory(L"\\Mounted Volume");
    TMCManagerImpl& m = Make();
    ASSERT_TRUE(m.ConnectReceiver(L"0", true, L"COM"));
    {
        // The worker runs the live component, which takes the RDS data out of the receiver.
        rdstest::Worker worker(*link->server.live);
        // An empty queue alone proves nothing, since it is also empty before the first data
        // arrives. Both conditions together mean that data came and was taken.
        ASSERT_TRUE(rdstest::WaitUntil([&] { return link->gps->HasRdsData() && link->gps->QueuedRdsBytes() == 0; }));
        worker.StopAndJoin();
    }
    m.DisconnectReceiver();  // closes the log
    const std::vector<uint8_t> log = root.ReadFile(TMCManagerImpl::kRawLogPath);
    // A search instead of a full comparison, so the log may hold more text around the groups.
    EXPECT_NE(std::string(log.begin(), log.end()).find(recording.Groups()), std::string::npos)
        << std::string(log.begin(), log.end());
}

}  // namespace
