/*
 * Tests the monitor that compares traffic messages with the current route, reports those that
 * touch it and has the router block roads. A message counts when its rectangle overlaps the
 * route's and a link code of it matches a route item in link and direction. The mode decides the
 * rest: off checks nothing, on request reports and blocks only when asked, automatic also blocks
 * by itself. The tests fill a message store and read the effects from a recording router and a
 * recording listener.
 */
#include "engine/routing/server/TrafficRouteMonitor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/engine/routing/server/ServerFakes.h"

using namespace servertest;

namespace {

// Values for the top two bits, 30 and 31, of a link code. 1 selects items driven along the link, 3
// those driven against it and 2 both; 0 selects none.
constexpr uint32_t kAlong = 1;
constexpr uint32_t kEither = 2;
constexpr uint32_t kAgainst = 3;

class TrafficRouteMonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Ownership goes to the RouterServicePtr handed to the monitor; this raw pointer only
        // serves to read the recorded calls and must not be deleted here.
        router = new RecordingRouter();
        monitor = std::make_unique<TrafficRouteMonitor>(RouterServicePtr(router),
                                                        [this](int32_t id) { return store.Find(id); });
        ASSERT_TRUE(monitor->ReportListeners().Add(recorder, &Recorder::OnReport));
        ASSERT_TRUE(monitor->ChangeListeners().Add(recorder, &Recorder::OnReleased));
    }
    // A route from (0,0) to (2,1): link 10 along, 11 against, 12 along.
    void SetRoute() {
        ASSERT_TRUE(monitor->OnRoute(MakeRoute({{10, 0, 0}, {11, 1, 0, true}, {12, 2, 1}}), false, true));
    }
    TmcMessagePtr Add(MessageDef made) {
        TmcMessagePtr message = MakeMessage(made);
        store.Put(message);
        monitor->OnMessageAdded(message);
        return message;
    }
    static MessageDef OnLink(int32_t id, uint32_t link, uint32_t direction, bool blocking = false) {
        MessageDef made;
        made.id = id;
        made.locations = {RouteBlockEntry::Make(link, direction)};
        // Lies inside the rectangle of the route from SetRoute, (0,0) to (2,1), so unless a test
        // changes it only link and direction decide.
        made.rect = GeoRect{0.5f, 0.5f, 1.5f, 0.5f};
        made.blocking = blocking;
        return made;
    }

    MessageStore store;
    RecordingRouter* router = nullptr;
    Recorder recorder;
    // Declared last and so destroyed first, while the store and the recorder it refers to still
    // exist.
    std::unique_ptr<TrafficRouteMonitor> monitor;
};

TEST_F(TrafficRouteMonitorTest, RouteRectangleCoversItemsAndClearsWithoutRoute) {
    SetRoute();
    EXPECT_EQ(monitor->GetRouteRect(), (GeoRect{0, 0, 2, 1}));
    // The result carries an item on link 10, but its status is kNoRoute: the rectangle is cleared,
    // and the later message on link 10 finds nothing to touch.
    EXPECT_FALSE(monitor->OnRoute(MakeRoute({{10, 0, 0}}, RouteResult::kNoRoute), true, false));
    EXPECT_EQ(monitor->GetRouteRect(), GeoRect{});
    monitor->SetMode(TrafficRouteMonitor::kModeOnRequest);
    Add(OnLink(1, 10, kEither));
    EXPECT_TRUE(recorder.reports.empty());
}

TEST_F(TrafficRouteMonitorTest, RectangleTouchingAtEdgeOverlaps) {
    SetRoute();
    monitor->SetMode(TrafficRouteMonitor::kModeOnRequest);
    MessageDef touching = OnLink(1, 12, kEither);
    // Shares just the corner (2,1) with the route's rectangle, which is enough; the second one
    // starts at 2.01 and misses. Both messages are on link 12, so the rectangle alone makes the
    // difference.
    touching.rect = GeoRect{2, 1, 3, 4};
    Add(touching);
    MessageDef apart = OnLink(2, 12, kEither);
    apart.rect = GeoRect{2.01f, 0, 3, 1};
    Add(apart);
    EXPECT_EQ(recorder.reports, (std::vector<std::pair<int32_t, bool>>{{1, false}}));
}

TEST_F(TrafficRouteMonitorTest, DirectionBitsSelectItems) {
    struct Case {
        uint32_t link;
        uint32_t direction;
        bool reported;
    };
    const Case cases[] = {
        {10, 0, false}, {10, kAlong, true},    {11, kAlong, false},  {10, kEither, true},
        {11, kEither, true}, {10, kAgainst, false}, {11, kAgainst, true}, {13, kEither, false},
        // Bits 28 and 29 are not part of the link id.
        {10 | (3u << 28), kAlong, true},
    };
    SetRoute();
    monitor->SetMode(TrafficRouteMonitor::kModeOnRequest);
    int32_t id = 0;
    for (const Case& c : cases) {
        // Each case needs a fresh id, because a message already reported stays silent.
        ++id;
        MessageDef made = OnLink(id, 0, 0);
        // Written directly so that bits 28 and 29 can be set too: 10 with both is 0x3000000A and
        // must still match link 10.
        made.locations[0].linkAndDirection = (c.link & 0x3FFFFFFFu) | (c.direction << 30);
        const size_t before = recorder.reports.size();
        Add(made);
        EXPECT_EQ(recorder.reports.size() - before, c.reported ? 1u : 0u) << "link " << c.link << " dir "
                                                                          << c.direction;
    }
}

TEST_F(TrafficRouteMonitorTest, ReportedOnceUntilModeChanges) {
    SetRoute();
    Add(OnLink(1, 10, kAlong));
    EXPECT_TRUE(recorder.reports.empty());  // mode 0: nothing checked
    monitor->SetMode(TrafficRouteMonitor::kModeOnRequest);
    ASSERT_EQ(recorder.reports.size(), 1u);  // leaving mode 0 checks the route
    EXPECT_FALSE(monitor->CheckRoute(true));
    EXPECT_EQ(recorder.reports.size(), 1u);
    monitor->SetMode(TrafficRouteMonitor::kModeAutomatic);
    EXPECT_TRUE(monitor->GetReported().empty());
    // Going from on request to automatic clears the reported list but does not check the route, so
    // the message is reported again only by this call.
    EXPECT_TRUE(monitor->CheckRoute(true));
    EXPECT_EQ(recorder.reports.size(), 2u);
    // Adding the same message again tells nobody.
    monitor->OnMessageAdded(store.Find(1));
    EXPECT_EQ(recorder.reports.size(), 2u);
}

TEST_F(TrafficRouteMonitorTest, ApplyAndLiftOnlyOnRequest) {
    // Stored but not announced to the monitor: applying finds the message by looking up its id.
    store.Put(MakeMessage(OnLink(1, 10, kAlong, true)));
    for (int mode : {TrafficRouteMonitor::kModeOff, TrafficRouteMonitor::kModeAutomatic}) {
        monitor->SetMode(mode);
        EXPECT_FALSE(monitor->ApplyTrafficMessage(1));
        EXPECT_FALSE(monitor->LiftTrafficMessage(1));
    }
    monitor->SetMode(TrafficRouteMonitor::kModeOnRequest);
    EXPECT_TRUE(monitor->ApplyTrafficMessage(1));
    EXPECT_FALSE(monitor->ApplyTrafficMessage(1));
    EXPECT_EQ(router->Active(), 1);
    EXPECT_EQ(monitor->GetRestricted(), std::vector<int32_t>{1});
    // Lifting works from the stored links even after the service dropped the message.
    store.Drop(1);
    EXPECT_TRUE(monitor->LiftTrafficMessage(1));
    EXPECT_FALSE(monitor->LiftTrafficMessage(1));
    EXPECT_EQ(router->Active(), 0);
}

TEST_F(TrafficRouteMonitorTest, EventInfoChoosesBlockKind) {
    MessageDef closed = OnLink(1, 10, kAlong);
    closed.info = TmcEventInfo{5, 0, 0};
    MessageDef slowed = OnLink(2, 11, kAlong);
    slowed.info = TmcEventInfo{-1, 10, 31};
    store.Put(MakeMessage(closed));
    store.Put(MakeMessage(slowed));
    monitor->SetMode(TrafficRouteMonitor::kModeOnRequest);
    // False does not mean that nothing happened: the permanent block reached the router, as the
    // calls below show.
    EXPECT_FALSE(monitor->ApplyTrafficMessage(1));
    EXPECT_TRUE(monitor->ApplyTrafficMessage(2));
    const auto calls = router->Calls();
    ASSERT_EQ(calls.size(), 2u);
    // The code holds the link with the direction in the top bits: 10 | (1 << 30) is 0x4000000A.
    // The 5 from the event info arrives as the value.
    EXPECT_EQ(calls[0], (BlockCall{BlockCall::kPermanent, static_cast<int32_t>(10 | (kAlong << 30)), 5}));
    EXPECT_EQ(calls[1], (BlockCall{BlockCall::kTimed, static_cast<int32_t>(11 | (kAlong << 30)), 20}));
}

TEST_F(TrafficRouteMonitorTest, AutomaticModeAppliesAvoidingMessagesAndChecks) {
    SetRoute();
    Add(OnLink(1, 10, kAlong, true));
    Add(OnLink(2, 12, kAlong, false));
    EXPECT_EQ(router->Active(), 0);
    monitor->SetMode(TrafficRouteMonitor::kModeAutomatic);
    // Only the message marked as blocking is applied, although both lie on the route and are
    // reported.
    EXPECT_EQ(monitor->GetRestricted(), std::vector<int32_t>{1});
    EXPECT_EQ(recorder.reports.size(), 2u);
    // A new avoiding message is applied at once; leaving mode 1 lifts them all.
    Add(OnLink(3, 99, kAlong, true));
    EXPECT_EQ(router->Active(), 2);
    monitor->SetMode(TrafficRouteMonitor::kModeOnRequest);
    EXPECT_EQ(router->Active(), 0);
    EXPECT_TRUE(monitor->GetRestricted().empty());
}

TEST_F(TrafficRouteMonitorTest, OnRequestHandlersNotifyButNeverBlock) {
    SetRoute();
    monitor->SetMode(TrafficRouteMonitor::kModeOnRequest);
    TmcMessagePtr message = Add(OnLink(1, 10, kAlong, true));
    monitor->OnMessageRemoved(message);
    EXPECT_EQ(recorder.reports.size(), 1u);
    EXPECT_EQ(recorder.released, std::vector<int32_t>{1});
    EXPECT_TRUE(router->Calls().empty());
    // Unknown messages are ignored.
    monitor->OnMessageRemoved(MakeMessage(OnLink(7, 10, kAlong, true)));
    EXPECT_EQ(recorder.released.size(), 1u);
}

TEST_F(TrafficRouteMonitorTest, ChangedMessageMovesState) {
    SetRoute();
    monitor->SetMode(TrafficRouteMonitor::kModeAutomatic);
    TmcMessagePtr old = Add(OnLink(1, 10, kAlong, false));
    ASSERT_EQ(recorder.reports.size(), 1u);
    TmcMessagePtr now = MakeMessage(OnLink(2, 10, kAlong, true));
    store.Put(now);
    // Known, reported and restricted state all move from id 1 to id 2. The message now blocks
    // where it did not before, so listeners are told again, and id 1 is not released.
    monitor->OnMessageChanged(TmcMessageChange{old, now});
    EXPECT_EQ(monitor->GetKnownMessages(), std::vector<int32_t>{2});
    EXPECT_EQ(monitor->GetReported(), std::vector<int32_t>{2});
    EXPECT_EQ(monitor->GetRestricted(), std::vector<int32_t>{2});
    EXPECT_EQ(recorder.reports.back(), (std::pair<int32_t, bool>{2, false}));
    // Back to not blocking: lifted and released.
    TmcMessagePtr calm = MakeMessage(OnLink(3, 10, kAlong, false));
    monitor->OnMessageChanged(TmcMessageChange{now, calm});
    EXPECT_TRUE(monitor->GetRestricted().empty());
    EXPECT_EQ(recorder.released, std::vector<int32_t>{2});
    EXPECT_EQ(router->Active(), 0);
    // An unknown old message is handled as an addition.
    monitor->OnMessageChanged(TmcMessageChange{MakeMessage(OnLink(8, 99, kAlong)), MakeMessage(OnLink(9, 12, kAlong))});
    EXPECT_EQ(monitor->GetKnownMessages(), (std::vector<int32_t>{3, 9}));
}

TEST_F(TrafficRouteMonitorTest, ListenerMayCallBackWhileTold) {
    // Calls the monitor from inside its own notification. That can only end if the monitor holds
    // no non-recursive lock while telling its listeners and has already noted the message as
    // reported; otherwise the call would block, or report the same message again and again.
    struct Reentrant : EventTarget {
        TrafficRouteMonitor* monitor = nullptr;
        bool checked = false;
        void OnReport(int32_t, bool) {
            (void)monitor->CheckRoute(false);
            checked = true;
        }
    } reentrant;
    reentrant.monitor = monitor.get();
    ASSERT_TRUE(monitor->ReportListeners().Add(reentrant, &Reentrant::OnReport));
    SetRoute();
    Add(OnLink(1, 10, kAlong));
    monitor->SetMode(TrafficRouteMonitor::kModeOnRequest);
    EXPECT_TRUE(reentrant.checked);
}

TEST_F(TrafficRouteMonitorTest, ConcurrentChangesKeepMapsConsistent) {
    SetRoute();
    // Ids 1 to 8 are spread over links 10 to 12: id 1 is on 11, id 2 on 12, id 3 on 10. Even ids
    // block, odd ones do not.
    for (int32_t id = 1; id <= 8; ++id) store.Put(MakeMessage(OnLink(id, 10 + id % 3, kEither, id % 2 == 0)));
    std::atomic<bool> stop{false};
    std::thread modes([&] {
        for (int i = 0; i < 300; ++i) monitor->SetMode(i % 3);
        // Set after the last mode change, so the other two loops run for as long as modes keep
        // changing.
        stop = true;
    });
    std::thread requests([&] {
        for (int i = 0; !stop; ++i) {
            (void)monitor->ApplyTrafficMessage(1 + i % 8);
            (void)monitor->LiftTrafficMessage(1 + (i + 3) % 8);
        }
    });
    std::thread messages([&] {
        for (int i = 0; !stop; ++i) {
            TmcMessagePtr message = store.Find(1 + i % 8);
            if (i % 2 == 0) {
                monitor->OnMessageAdded(message);
            } else {
                monitor->OnMessageRemoved(message);
            }
            (void)monitor->CheckRoute(true);
        }
    });
    modes.join();
    requests.join();
    messages.join();
    // Leaving the restrictions through mode changes must give every block back.
    monitor->SetMode(TrafficRouteMonitor::kModeOnRequest);
    // Blocks applied on request may still stand, so each id is lifted before the count is
    // compared. A block handed over twice but removed once would leave 1.
    for (int32_t id = 1; id <= 8; ++id) (void)monitor->LiftTrafficMessage(id);
    EXPECT_TRUE(monitor->GetRestricted().empty());
    EXPECT_EQ(router->Active(), 0);
}

}  // namespace
