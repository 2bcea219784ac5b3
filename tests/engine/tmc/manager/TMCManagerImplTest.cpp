/*
 * Tests the traffic manager on its own, over a fake core link. Messages enter through the
 * listeners of the fake service, and route, position and traffic reports through those of the fake
 * server. The tests then look at the manager's entries, at the calls it made to the server and at
 * the changes it announced. Entries can be checked at once, but announcements arrive later, so the
 * recorder has to be waited for. Taking the server's calls also empties their list, so each check
 * covers the calls since the one before.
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
#include "foundation/errors/DebugTrace.h"
#include "platform/serial/SerialPortTable.h"
#include "platform/tuner/TunerSimulator.h"
#include "tests/engine/tmc/manager/TMCManagerFixture.h"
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
using tmcmanagertest::kManagerIni;
using tmcmanagertest::MakeMessage;
using tmcmanagertest::ManagerRecorder;
using tmcmanagertest::TMCManagerTest;

// Global because the trace sink is a plain function pointer and cannot carry an object with it.
std::vector<std::wstring> g_traces;
void CollectTrace(const wchar_t* format) { g_traces.emplace_back(format); }

TEST_F(TMCManagerTest, ConstructionTracesCreatesTheIconStoreAndDestructionTraces) {
    g_traces.clear();
    SetDebugTraceSink(&CollectTrace);
    Make();
    EXPECT_NE(TmcEventIconStore::GetInstance(), nullptr);
    // The manager is destroyed here and not in TearDown, so that its last trace falls while the
    // sink is still set.
    manager.reset();
    SetDebugTraceSink(nullptr);
    EXPECT_EQ(g_traces, (std::vector<std::wstring>{L"Constructor TMCManagerImpl\n", L"Destructor TMCManagerImpl\n"}));
}

// Follows the avoid kind of one message: 0 while it is on the route, 1 once avoided, 0 again when
// released, and 2 when it is no longer on the route.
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
    // The server now refuses. The attempt still shows as the second Apply(7), but the entry must
    // keep kind 0.
    link->server.applyAnswer = false;
    EXPECT_FALSE(m.AvoidMessage(7));
    ASSERT_TRUE(m.GetMessage(7, entry));
    EXPECT_EQ(entry->GetAvoidKind(), 0);
    EXPECT_EQ(link->server.TakeCalls(), (std::vector<std::wstring>{L"Apply(7)", L"Lift(7)", L"Apply(7)"}));

    // A new calculation takes the message off the route. From then on avoiding and releasing fail
    // without asking the server, as they do for the unknown key 99, so the mode change is the one
    // call left.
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
    // The end of guidance forgets what was announced. Of the two reports around it the first stays
    // silent and the second is told, which makes two changes in all.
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
    // A failed lookup also clears the reference, which still held message 7 from before.
    EXPECT_FALSE(entry);
}

// The server's route monitor hears of a new message before the manager does: its report
// comes first and is noted once the entry comes; a calculation start in between forgets it.
TEST_F(TMCManagerTest, ARouteReportBeforeItsMessageIsNotedWhenTheEntryComes) {
    TMCManagerImpl& m = Make();
    ManagerRecorder recorder(m);
    link->server.TrafficOnRouteListeners().Raise(7);
    Add(MakeMessage(7, 101));
    TmcMessageRef entry;
    ASSERT_TRUE(m.GetMessage(7, entry));
    EXPECT_TRUE(entry->IsOnRoute());
    ASSERT_TRUE(recorder.WaitChanges(1));
    EXPECT_EQ(recorder.Changes(), (std::vector<std::pair<int32_t, int>>{{7, 0}}));

    // The same early report, but a calculation start drops it, so the entry that comes afterwards
    // is not on the route.
    link->server.TrafficOnRouteListeners().Raise(8);
    m.OnCalculationStart();
    Add(MakeMessage(8, 101));
    ASSERT_TRUE(m.GetMessage(8, entry));
    EXPECT_FALSE(entry->IsOnRoute());
}

TEST_F(TMCManagerTest, RecalculationModeAndMonitoring) {
    TMCManagerImpl& m = Make();
    EXPECT_EQ(m.GetMessageMode(), 1);
    m.SetRecalculationMode(2);  // not monitoring yet
    EXPECT_TRUE(link->server.TakeCalls().empty());
    // The mode set before was kept without telling the server; it is sent once a route is there.
    // Later changes go out at once.
    m.OnRouteAvailable();
    EXPECT_EQ(m.GetMessageMode(), 2);
    m.SetRecalculationMode(1);
    EXPECT_EQ(link->server.TakeCalls(), (std::vector<std::wstring>{L"SetTrafficMode(2)", L"SetTrafficMode(1)"}));

    // Blocking messages are avoided by the server itself in automatic mode.
    ManagerRecorder recorder(m);
    // The last argument marks the message as blocking. With mode 1 set, it gets kind 1 as soon as
    // it is reported on the route, without a call of AvoidMessage.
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
    // The second number is not the avoid kind: message 3 has kind 1 and is still announced with 0.
    // It is 0 for a message newly reported on the route and 1 for a changed one.
    EXPECT_EQ(recorder.Changes(), (std::vector<std::pair<int32_t, int>>{{3, 0}, {4, 1}}));

    // Without an active route the server is sent no mode, yet a recalculation still gets through
    // to the link.
    link->routeActive = false;
    m.OnRouteAvailable();
    m.RecalculateAroundTraffic(nullptr);
    EXPECT_EQ(link->recalculations, 1);
    // With the link closed nothing gets through any more, and the count of recalculations stays at
    // 1.
    link->open = false;
    m.OnCalculationStart();
    m.OnRouteAvailable();
    m.SetRecalculationMode(2);
    EXPECT_FALSE(m.AvoidMessage(4));
    m.RecalculateAroundTraffic(nullptr);
    EXPECT_EQ(link->recalculations, 1);
    // Covers everything since the mode checks, so it also shows that the manager did not send
    // Apply(3) for the blocking message.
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

    // The mask adds up 1 for on route, 2 for jams, 4 for obstructions and 8 for weather. A message
    // on the route counts there and not under its own kind: 10 is a jam, yet mask 2 finds just 11.
    // Mask 6 finds 11, 12 and 14.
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
    // Sorted by group, not by arrival: on route, jam, the two obstructions, then weather, although
    // 13 came before 14.
    EXPECT_EQ(keys, (std::vector<int32_t>{10, 11, 12, 14, 13}));
    // Past the end there is no current entry, and asking for it is allowed.
    EXPECT_FALSE(all->Current());

    // Both area and event must fit: 12 has the event but lies elsewhere, while 10 and 11 touch the
    // area with other events.
    std::unique_ptr<TmcMessageIterator> found = m.FindMessages(GeoRect{8.1f, 48.1f, 8.4f, 48.4f}, {1477});
    ASSERT_TRUE(found);
    ASSERT_TRUE(found->IsValid());
    EXPECT_EQ(found->Current()->GetId(), 14);
    found->Next();
    EXPECT_FALSE(found->IsValid());

    // The removed message is a new object with the same key, so entries are matched by key. The
    // two reports for 99 change nothing, which leaves 5 - 1 = 4.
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
    // Segments with their lengths. The distance adds up the lengths from the vehicle's segment,
    // counted whole, to the one before the message: 500 + 700 = 1200 from 1001, and 700 from 2002.
    const RouteResult route = testsupport::MakeFakeRouteResult({{1001, 500, {}}, {2002, 700, {}}, {3003, 300, {}}});
    link->server.RouteResultListeners().Raise(&route, true);
    PositionInfo position;
    position.segmentId = 1001;
    position.matchFlag = 1;
    link->server.PositionListeners().Raise(position);
    EXPECT_EQ(record.GetPosition(true), 1200);
    position.segmentId = 2002;
    link->server.PositionListeners().Raise(position);
    // False returns the value worked out last, even though the vehicle has moved on; true works it
    // out anew.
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
    // While paused there is no list at all, not an empty one, so callers must check for null.
    EXPECT_FALSE(m.GetMessageList(15));
    EXPECT_EQ(m.GetStatus().count, 0);
    Add(MakeMessage(3, 101));  // ignored while paused
    m.Pause(false);
    for (const TmcMessagePtr& message : store) link->server.service->EnumerationListeners().Notify(message);
    ASSERT_TRUE(m.GetMessageList(15));
    // Message 3 came during the pause and is not in the store, so it stays lost: two entries, not
    // three.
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
    // How many announcements are out by now depends on timing, so the test waits for one and then
    // checks the upper limit: no more than one for each of the 2000 messages.
    ASSERT_TRUE(recorder.WaitChanges(1));
    EXPECT_LE(recorder.Changes().size(), 2000u);
}

}  // namespace
