#include "engine/tmc/manager/TMCManagerImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <atomic>
#include <vector>

#include "engine/tmc/icons/TmcEventIconStore.h"
#include "engine/tmc/manager/TmcIniValues.h"
#include "foundation/errors/DebugTrace.h"
#include "platform/serial/SerialPortTable.h"
#include "platform/tuner/TunerSimulator.h"
#include "tests/engine/tmc/manager/TmcManagerFakes.h"
#include "engine/routing/position/PositionInfo.h"
#include "engine/tmc/manager/TmcMessageEntry.h"
#include "tests/support/FakeRoute.h"
#include "tests/support/PtyReceiver.h"
#include "tests/support/RealWait.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/writers/GpsTmcRecordingWriter.h"

namespace {

using tmcmanagertest::FakeCoreLink;
using tmcmanagertest::FakeTunerControl;
using tmcmanagertest::MakeMessage;
using tmcmanagertest::ManagerRecorder;

constexpr wchar_t kManagerIni[] = L"\\RariDid.ini";

std::vector<std::wstring> g_traces;
void CollectTrace(const wchar_t* format) { g_traces.emplace_back(format); }

class TMCManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::GpsTmcRecordingWriter recording;
        recording.Sentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
        root.WriteFile(TMCManagerImpl::kRecordingPath, recording.Str());
    }
    void TearDown() override {
        manager.reset();
        TmcEventIconStore::DestroyInstance();
    }
    TMCManagerImpl& Make() {
        manager = std::make_unique<TMCManagerImpl>(quor::MakeIntfPtr<TmcCoreLink>(link), kManagerIni);
        return *manager;
    }
    FakeTunerControl& Control() { return *link->server.control; }
    std::vector<FakeTunerControl::Sent> Commands() {
        std::lock_guard guard(Control().mutex);
        return Control().commands;
    }
    // Messages as the service announces them.
    void Add(const TmcMessagePtr& message) { link->server.service->AddedListeners().Notify(message); }

    TempDeviceRoot root;
    quor::RefCntPtr<FakeCoreLink> link{new FakeCoreLink};
    std::unique_ptr<TMCManagerImpl> manager;
};

TEST_F(TMCManagerTest, ConstructionTracesCreatesTheIconStoreAndDestructionTraces) {
    g_traces.clear();
    SetDebugTraceSink(&CollectTrace);
    Make();
    EXPECT_NE(TmcEventIconStore::GetInstance(), nullptr);
    manager.reset();
    SetDebugTraceSink(nullptr);
    EXPECT_EQ(g_traces, (std::vector<std::wstring>{L"Constructor TMCManagerImpl\n", L"Destructor TMCManagerImpl\n"}));
}

TEST_F(TMCManagerTest, TunerCommandsAreKeptUntilATunerIsReadyThenPassedUnchanged) {
    TMCManagerImpl& m = Make();
    EXPECT_FALSE(m.ControlTuner(80, 1, 0xD249));
    ASSERT_TRUE(m.ConnectReceiver(L"0", false, L"COM"));
    EXPECT_EQ(Commands(), (std::vector<FakeTunerControl::Sent>{{80, true, 0xD249}}));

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
    EXPECT_EQ(Commands().size(), 5u);

    // A tuner that is not ready yet gets the latest command once its quality comes in.
    m.DisconnectReceiver();
    {
        std::lock_guard guard(Control().mutex);
        Control().ready = false;
    }
    ASSERT_TRUE(m.ConnectReceiver(L"0", false, L"COM"));
    EXPECT_FALSE(m.ControlTuner(48, 1, -1));
    EXPECT_FALSE(m.ControlTuner(81, 1, -1));
    {
        std::lock_guard guard(Control().mutex);
        Control().ready = true;
    }
    Control().RaiseQuality({5, 2});
    EXPECT_EQ(Commands().back(), (FakeTunerControl::Sent{81, true, -1}));
    EXPECT_EQ(Commands().size(), 6u);
}

TEST_F(TMCManagerTest, LastStationComesFromTheIniAndGoesBackOnClose) {
    root.WriteFile(kManagerIni, "[TMC]\r\nLastKnownFreq=1015\r\nLastKnownPiCode=53833\r\n");
    TMCManagerImpl& m = Make();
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
    Control().RaiseQuality({11, 2});  // out of range
    m.GetTunerInfo(frequency, quality, name, pi);
    EXPECT_EQ(quality, 0);

    m.Close();
    EXPECT_FALSE(Control().hasTuner);
    const TmcIniValues values = TmcIniValues::Read(kManagerIni);
    EXPECT_EQ(values.frequency, 1043);
    EXPECT_EQ(values.piCode, 53833);
}

class TMCManagerSerialTest : public TMCManagerTest {
protected:
    void SetUp() override {
        TMCManagerTest::SetUp();
        ASSERT_TRUE(pty.Ok());
        ASSERT_TRUE(platform::SetSerialPortTable({{3, {pty.SlavePath()}}}));
    }
    void TearDown() override {
        TMCManagerTest::TearDown();
        (void)platform::SetSerialPortTable({});
    }
    testsupport::PtyReceiver pty;
};

TEST_F(TMCManagerSerialTest, CombinedReceiverOpensTheComPortWhateverThePrefix) {
    TMCManagerImpl& m = Make();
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
            if (n > 0) text.append(buffer, buffer + n);
            return text.find("$GPGGA") != std::string::npos;
        },
        tmcmanagertest::kBound));
}

TEST_F(TMCManagerTest, TunerDeviceConnectsTheRdsReceiverAndLogsRawData) {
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
    platform::TunerSimulator::Uninstall();
}

TEST_F(TMCManagerTest, StatusFollowsTheSourceOnTheManagersThread) {
    TMCManagerImpl& m = Make();
    ManagerRecorder recorder(m);
    EXPECT_EQ(m.GetStatus(), (TmcStatus{0, 0}));
    Add(MakeMessage(1, 101));
    Add(MakeMessage(2, 1500));

    root.WriteFile(L"\\replay.rds", std::string("0000000000000000\n"));
    ASSERT_TRUE(m.StartReplay(L"\\replay.rds"));
    EXPECT_EQ(m.GetStatus(), (TmcStatus{3, 2}));
    ASSERT_TRUE(recorder.WaitState(3));
    static_cast<RdsReceiverBase&>(*link->server.replay).NotifyStatus(RdsReceiverBase::kStatusReadFailed);
    EXPECT_EQ(m.GetStatus().state, 0);
    ASSERT_TRUE(recorder.WaitState(0));
    EXPECT_FALSE(m.StartReplay(L"\\missing.rds"));
    EXPECT_EQ(m.GetStatus().state, 0);
    ASSERT_TRUE(m.StartReplay(L"\\replay.rds"));
    auto& replay = static_cast<RdsFileReceiver&>(*link->server.replay);
    EXPECT_GE(replay.Tell(), 0);

    ASSERT_TRUE(m.ConnectReceiver(L"0", false, L"COM"));
    EXPECT_EQ(replay.Tell(), -1);  // the replay stopped
    EXPECT_EQ(m.GetStatus(), (TmcStatus{1, 2}));
    Control().RaiseQuality({8, 2});
    EXPECT_EQ(m.GetStatus(), (TmcStatus{2, 2}));
    ASSERT_TRUE(recorder.WaitState(2));
    for (const std::thread::id id : recorder.Threads()) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(TMCManagerTest, ListenerRemovingItselfIsCalledToTheEnd) {
    TMCManagerImpl& m = Make();
    std::atomic<int> calls{0};
    std::atomic<bool> finished{false};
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
    Control().RaiseQuality({8, 2});
    ASSERT_TRUE(recorder.WaitState(2));
    EXPECT_EQ(calls, 1);
}

TEST_F(TMCManagerTest, RouteMessagesAreNotedAvoidedAndReleased) {
    TMCManagerImpl& m = Make();
    ManagerRecorder recorder(m);
    Add(MakeMessage(7, 101));
    link->server.TrafficOnRouteListeners().Raise(7);
    TmcMessageRef entry;
    ASSERT_TRUE(m.GetMessage(7, entry));
    EXPECT_EQ(entry->GetAvoidKind(), 0);
    EXPECT_TRUE(entry->IsOnRoute());
    ASSERT_TRUE(recorder.WaitChanges(1));
    EXPECT_EQ(recorder.Changes(), (std::vector<std::pair<int32_t, int>>{{7, 0}}));

    link->server.TakeCalls();
    EXPECT_TRUE(m.AvoidMessage(7));
    ASSERT_TRUE(m.GetMessage(7, entry));
    EXPECT_EQ(entry->GetAvoidKind(), 1);
    EXPECT_TRUE(m.ReleaseMessage(7));
    ASSERT_TRUE(m.GetMessage(7, entry));
    EXPECT_EQ(entry->GetAvoidKind(), 0);
    link->server.applyAnswer = false;
    EXPECT_FALSE(m.AvoidMessage(7));
    ASSERT_TRUE(m.GetMessage(7, entry));
    EXPECT_EQ(entry->GetAvoidKind(), 0);
    EXPECT_EQ(link->server.TakeCalls(), (std::vector<std::wstring>{L"Apply(7)", L"Lift(7)", L"Apply(7)"}));

    m.OnCalculationStart();
    ASSERT_TRUE(m.GetMessage(7, entry));
    EXPECT_EQ(entry->GetAvoidKind(), 2);
    EXPECT_FALSE(entry->IsOnRoute());
    EXPECT_FALSE(m.AvoidMessage(7));
    EXPECT_FALSE(m.ReleaseMessage(7));
    EXPECT_FALSE(m.AvoidMessage(99));
    EXPECT_EQ(link->server.TakeCalls(), (std::vector<std::wstring>{L"SetTrafficMode(0)"}));

    // Reported again after the calculation: not announced twice until guidance ended.
    link->server.TrafficOnRouteListeners().Raise(7);
    m.OnGuidanceStateChanged(false);
    link->server.TrafficOnRouteListeners().Raise(7);
    ASSERT_TRUE(recorder.WaitChanges(2));
    EXPECT_EQ(recorder.Changes(), (std::vector<std::pair<int32_t, int>>{{7, 0}, {7, 0}}));

    // Enumerated again for another listener of the service: the note stays.
    link->server.service->EnumerationListeners().Notify(MakeMessage(7, 101));
    ASSERT_TRUE(m.GetMessage(7, entry));
    EXPECT_EQ(entry->GetAvoidKind(), 0);
    EXPECT_TRUE(entry->IsOnRoute());

    link->server.TrafficChangedListeners().Raise(7);
    ASSERT_TRUE(m.GetMessage(7, entry));
    EXPECT_EQ(entry->GetAvoidKind(), 2);
    EXPECT_FALSE(m.GetMessage(8, entry));
    EXPECT_FALSE(entry);
}

TEST_F(TMCManagerTest, RecalculationModeAndMonitoring) {
    TMCManagerImpl& m = Make();
    EXPECT_EQ(m.GetMessageMode(), 1);
    m.SetRecalculationMode(2);  // not monitoring yet
    EXPECT_TRUE(link->server.TakeCalls().empty());
    m.OnRouteAvailable();
    EXPECT_EQ(m.GetMessageMode(), 2);
    m.SetRecalculationMode(1);
    EXPECT_EQ(link->server.TakeCalls(), (std::vector<std::wstring>{L"SetTrafficMode(2)", L"SetTrafficMode(1)"}));

    // Blocking messages are avoided by the server itself in automatic mode.
    ManagerRecorder recorder(m);
    Add(MakeMessage(3, 1500, true));
    link->server.TrafficOnRouteListeners().Raise(3);
    TmcMessageRef entry;
    ASSERT_TRUE(m.GetMessage(3, entry));
    EXPECT_EQ(entry->GetAvoidKind(), 1);
    // A change of an avoided route message is told with its new key.
    link->server.service->ChangedListeners().Notify(TmcMessageChange{MakeMessage(3, 1500, true), MakeMessage(4, 1500, true)});
    ASSERT_TRUE(m.GetMessage(4, entry));
    EXPECT_EQ(entry->GetAvoidKind(), 1);
    EXPECT_FALSE(m.GetMessage(3, entry));
    ASSERT_TRUE(recorder.WaitChanges(2));
    EXPECT_EQ(recorder.Changes(), (std::vector<std::pair<int32_t, int>>{{3, 0}, {4, 1}}));

    link->routeActive = false;
    m.OnRouteAvailable();
    m.RecalculateAroundTraffic(nullptr);
    EXPECT_EQ(link->recalculations, 1);
    link->open = false;
    m.OnCalculationStart();
    m.OnRouteAvailable();
    m.SetRecalculationMode(2);
    EXPECT_FALSE(m.AvoidMessage(4));
    m.RecalculateAroundTraffic(nullptr);
    EXPECT_EQ(link->recalculations, 1);
    EXPECT_EQ(link->server.TakeCalls(), std::vector<std::wstring>{});
}

TEST_F(TMCManagerTest, MessageListFiltersSortsAndFinds) {
    TMCManagerImpl& m = Make();
    Add(MakeMessage(10, 101, false, {}, GeoRect{8.0f, 48.0f, 8.5f, 48.5f}, L"A81"));  // jam, then on route
    Add(MakeMessage(11, 108, false, {}, GeoRect{8.0f, 48.0f, 8.5f, 48.5f}, L"A5"));   // jam
    Add(MakeMessage(12, 1477, false, {}, GeoRect{9.0f, 49.0f, 9.5f, 49.5f}));         // obstruction, elsewhere
    Add(MakeMessage(13, 1006));                                                      // weather
    Add(MakeMessage(14, 1477, false, {}, GeoRect{8.2f, 48.2f, 8.3f, 48.3f}));         // obstruction, inside
    link->server.TrafficOnRouteListeners().Raise(10);

    const struct {
        int mask;
        int count;
    } cases[] = {{1, 1}, {2, 1}, {4, 2}, {8, 1}, {6, 3}, {15, 5}};
    for (const auto& c : cases) {
        TmcEntryIteratorPtr list = m.GetMessageList(c.mask);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->GetCount(), c.count) << c.mask;
    }
    TmcEntryIteratorPtr all = m.GetMessageList(15);
    std::vector<int32_t> keys;
    for (int position = 1; all->IsValid(); all->Next(), ++position) {
        EXPECT_EQ(all->GetPosition(), position);
        keys.push_back(all->Current()->GetId());
    }
    EXPECT_EQ(keys, (std::vector<int32_t>{10, 11, 12, 14, 13}));
    EXPECT_FALSE(all->Current());

    std::unique_ptr<TmcMessageIterator> found = m.FindMessages(GeoRect{8.1f, 48.1f, 8.4f, 48.4f}, {1477});
    ASSERT_TRUE(found);
    ASSERT_TRUE(found->IsValid());
    EXPECT_EQ(found->Current()->GetId(), 14);
    found->Next();
    EXPECT_FALSE(found->IsValid());

    link->server.service->RemovedListeners().Notify(MakeMessage(14, 1477));
    link->server.service->RemovedListeners().Notify(MakeMessage(99, 1477));  // unknown
    link->server.TrafficChangedListeners().Raise(99);
    EXPECT_EQ(m.GetStatus().count, 4);
}

TEST_F(TMCManagerTest, DistanceFollowsTheFinalRouteAndTheVehicle) {
    TMCManagerImpl& m = Make();
    Add(MakeMessage(5, 101, false, {3003}));
    TmcMessageRef entry;
    ASSERT_TRUE(m.GetMessage(5, entry));
    auto& record = static_cast<TmcMessageEntry&>(*entry);
    EXPECT_EQ(record.GetPosition(true), -1);  // no route yet

    const RouteResult preliminary = testsupport::MakeFakeRouteResult({{3003, 10, {}}});
    link->server.RouteResultListeners().Raise(&preliminary, false);  // not final: ignored
    EXPECT_EQ(record.GetPosition(true), -1);
    const RouteResult route = testsupport::MakeFakeRouteResult({{1001, 500, {}}, {2002, 700, {}}, {3003, 300, {}}});
    link->server.RouteResultListeners().Raise(&route, true);
    PositionInfo position;
    position.segmentId = 1001;
    position.matchFlag = 1;
    link->server.PositionListeners().Raise(position);
    EXPECT_EQ(record.GetPosition(true), 1200);
    position.segmentId = 2002;
    link->server.PositionListeners().Raise(position);
    EXPECT_EQ(record.GetPosition(false), 1200);  // cached
    EXPECT_EQ(record.GetPosition(true), 700);
}

TEST_F(TMCManagerTest, LanguageAndPause) {
    TMCManagerImpl& m = Make();
    link->app.voiceLanguage = 1;
    m.OnLanguageChanged();
    EXPECT_EQ(link->server.TakeCalls(), (std::vector<std::wstring>{L"SetTmcLanguage(1)"}));

    // The service enumerates what it stores; here the test's messages are that store.
    std::vector<TmcMessagePtr> store = {MakeMessage(1, 101), MakeMessage(2, 1006)};
    for (const TmcMessagePtr& message : store) Add(message);
    m.Pause(true);
    EXPECT_FALSE(m.GetMessageList(15));
    EXPECT_EQ(m.GetStatus().count, 0);
    Add(MakeMessage(3, 101));  // ignored while paused
    m.Pause(false);
    for (const TmcMessagePtr& message : store) link->server.service->EnumerationListeners().Notify(message);
    ASSERT_TRUE(m.GetMessageList(15));
    EXPECT_EQ(m.GetMessageList(15)->GetCount(), 2);
}

TEST_F(TMCManagerTest, StormsOfEventsStayBounded) {
    TMCManagerImpl& m = Make();
    ManagerRecorder recorder(m);
    for (int i = 0; i < 2000; ++i) {
        Add(MakeMessage(i, 101));
        link->server.TrafficOnRouteListeners().Raise(i);
    }
    EXPECT_EQ(m.GetStatus().count, 2000);
    ASSERT_TRUE(recorder.WaitChanges(1));
    EXPECT_LE(recorder.Changes().size(), 2000u);
}

}  // namespace
