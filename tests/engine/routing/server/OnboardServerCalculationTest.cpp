/*
 * Tests the route calculation of OnboardServerImpl from the request to what its listeners hear.
 * The fixture gives the server a scripted router that records each call, a positioning fake that
 * hands out positions on request, and a virtual clock that moves only when a test advances it. A
 * background calculation first returns a preliminary route; later route progress wakes a worker
 * for the full route, and a delivered position or an off-route check takes that over. Tests follow
 * this through the kinds of router calls, the results heard and the numbers of started and
 * finished checks.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/mapdb/advice/IAdviceGenerator.h"
#include "engine/routing/server/CalculationWorker.h"
#include "engine/routing/server/OnboardServerImpl.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/threads/CThreadRegistry.h"
#include "platform/time/Clock.h"
#include "tests/engine/routing/server/CalculationFakes.h"
#include "tests/engine/routing/server/OnboardServerFakes.h"
#include "tests/support/RealWait.h"

using namespace calctest;

namespace {

// An empty list that counts as valid. The server only needs to receive a list rather than null to
// raise advices, so no entry is required.
class Advices final : public IAdviceList {
public:
    bool Next() override { return false; }
    void Current(std::shared_ptr<IAdvice>& out) override { out.reset(); }
    bool IsValid() override { return true; }
    void Clone(std::shared_ptr<IAdviceList>& out) override { out = std::make_shared<Advices>(); }
};

// Generators on request; their advices on request.
class CalcAdvice final : public AdviceGeneratorFactory {
public:
    class Generator final : public IAdviceGenerator {
    public:
        explicit Generator(CalcAdvice& owner) : owner_(owner) {}
        std::shared_ptr<IAdviceList> GetAdvices(const void*, const void*, int mode) override {
            // Records the mode even when no advices are given, so a test can see which kind of
            // list was asked for.
            owner_.lastMode = mode;
            return owner_.advices ? std::make_shared<Advices>() : nullptr;
        }
        void SetParams(const AdviceParams&) override {}

    private:
        // The factory must outlive its generators; in the fixture it is declared before the server
        // and so is destroyed after it.
        CalcAdvice& owner_;
    };
    std::shared_ptr<IAdviceGenerator> CreateAdviceGenerator(void*, const RouteResult&, const std::wstring&,
                                                            const AdviceParams&) override {
        // Null here is what makes the server record kNoAdviceGenerator.
        return generators ? std::make_shared<Generator>(*this) : nullptr;
    }
    std::atomic<bool> generators{true};
    std::atomic<bool> advices{false};
    // Minus one until advices are first asked for, which no mode used here can be mistaken for.
    std::atomic<int> lastMode{-1};
};

// What the server tells its listeners.
class Heard : public EventTarget {
public:
    struct Result {
        int status;
        bool isFinal;
        bool operator==(const Result&) const = default;
    };
    void OnResult(const RouteResult* result, bool isFinal) {
        std::lock_guard guard(lock_);
        // A null result is kept as status -1, so that it shows up in a comparison instead of being
        // lost.
        results.push_back({result != nullptr ? result->status : -1, isFinal});
    }
    void OnStarted(int value) {
        std::lock_guard guard(lock_);
        started.push_back(value);
    }
    void OnFinished() {
        std::lock_guard guard(lock_);
        ++finished;
    }
    void OnAdvices(std::shared_ptr<IAdviceList> list) {
        std::lock_guard guard(lock_);
        // A null list is an event without advices and is not counted.
        if (list) ++advices;
    }
    void OnTrafficOnRoute(int32_t id) {
        std::lock_guard guard(lock_);
        onRoute.push_back(id);
    }
    void OnTrafficChanged(int32_t id) {
        std::lock_guard guard(lock_);
        changed.push_back(id);
    }
    // Returns a copy, so the caller can compare it without holding the lock while more results
    // arrive.
    std::vector<Result> Results() {
        std::lock_guard guard(lock_);
        return results;
    }
    int Finished() {
        std::lock_guard guard(lock_);
        return finished;
    }
    size_t Started() {
        std::lock_guard guard(lock_);
        return started.size();
    }

    std::vector<Result> results;
    std::vector<int> started;
    int finished = 0;
    int advices = 0;
    std::vector<int32_t> onRoute;
    std::vector<int32_t> changed;

private:
    std::mutex lock_;
};

// The registry may hold other threads, so tests take a count first and compare later ones with it.
int RegisteredThreads() {
    CThreadRegistry& registry = CThreadRegistry::GetInstance();
    int count = 0;
    for (platform::Handle h = registry.First(); h != nullptr; h = registry.Next()) ++count;
    return count;
}

// Reads the record of the calling thread, so it must be called on the thread that made the server
// call. It gives 0 when there is no error or when the error belongs to another component.
int LastErrorCode() {
    const IErrorInfo* error = GetThreadErrorInfo();
    return error != nullptr && error->GetComponent() == errc::kOnboardServer ? error->GetCode() : 0;
}

// Two items on links 1 and 2, 10 and 20 seconds, shaped along the x axis.
Answer Route(int status = RouteResult::kRouteAvailable) {
    Answer answer;
    answer.status = status;
    // The second item begins where the first ends. Together they are 300 long and take 30 seconds,
    // the numbers later expectations build on.
    answer.items = {{1, 100, 10, {{0.0f, 0.0f}, {1.0f, 0.0f}}}, {2, 200, 20, {{1.0f, 0.0f}, {2.0f, 0.0f}}}};
    return answer;
}

class OnboardServerCalculationTest : public ::testing::Test {
protected:
    void SetUp() override {
        router = RouterServicePtr(new ScriptedRouter());
        routerFake = static_cast<ScriptedRouter*>(router.Get());
        positioning = IPositioningServicePtr(new FakePositioning());
        positioningFake = static_cast<FakePositioning*>(positioning.Get());
        // The keys are the kinds of router call: 0 is the synchronous calculation, 1 the
        // preliminary route, 2 the full route on the worker and 3 the call that takes the full
        // route over. kThrough is the calculation through a list of targets.
        routerFake->Set(0, Route());
        routerFake->Set(1, Route());
        routerFake->Set(2, Route());
        routerFake->Set(3, Route());
        routerFake->Set(ScriptedRouter::kThrough, Route());
        // The vehicle stands half way along link 1, on the first item of the scripted route.
        positioningFake->Put(Matched(1, 0.5f, 0.0f));
        MakeServer();
    }
    void TearDown() override { server.reset(); }

    void MakeServer() {
        server.reset();
        OnboardServerImpl::Parts parts;
        // The factories return the fixture's own fakes, so the test keeps scripting the same
        // objects that the server uses.
        parts.positioning = [this](const MapDatabasePtr&, const wchar_t*) { return positioning; };
        parts.router = [this](const MapDatabasePtr&) { return router; };
        parts.configuration = [](const IDatasetsPtr&) {
            auto configuration = std::make_unique<servertest::FakeConfig>();
            configuration->location = L"\\Card";
            return configuration;
        };
        parts.adviceFactory = &advice;
        parts.components = TmcDataComponents::Factories{};
        auto engine = quor::RefCntPtr<servertest::FakeEngine>(new servertest::FakeEngine(log));
        server = std::make_unique<OnboardServerImpl>(servertest::HandleOf(engine), IDatasetsPtr(), std::move(parts));
        // The listeners are added before any calculation, so that a test hears every result from
        // the first one on.
        ASSERT_TRUE(server->RouteResultListeners().Add(heard, &Heard::OnResult));
        ASSERT_TRUE(server->RecalculationStartedListeners().Add(heard, &Heard::OnStarted));
        ASSERT_TRUE(server->RecalculationFinishedListeners().Add(heard, &Heard::OnFinished));
        ASSERT_TRUE(server->AdviceListeners().Add(heard, &Heard::OnAdvices));
        ASSERT_TRUE(server->TrafficOnRouteListeners().Add(heard, &Heard::OnTrafficOnRoute));
        ASSERT_TRUE(server->TrafficChangedListeners().Add(heard, &Heard::OnTrafficChanged));
    }

    RouteResult Calculate(bool background, int32_t destination = 9, uint8_t flag = 0, uint8_t reroute = 0,
                          ICalculationProgress* observer = nullptr) {
        const PositionInfo start = Matched(1, 0.5f, 0.0f);
        RouteResult out;
        // The argument after the observer selects background or synchronous mode. In background
        // mode the result filled in is the preliminary route.
        server->CalculateRoute(out, &start, At(destination, 2.0f, 0.0f), reroute, observer, background ? 1 : 0, 1,
                               flag);
        return out;
    }

    // As the tracker does for every position on the route.
    void Progress() {
        RouteIteratorPtr remaining;
        // The tracker supplies what remains of the route and then announces progress along it. The
        // announcement is what makes the server wake its worker, raise advices or run a check.
        server->GetRouteTracker()->GetRemainingRoute(remaining);
        const PositionInfo position = Matched(1, 0.5f, 0.0f);
        server->GetRouteTracker()->NotifyRouteProgress(remaining, &position);
    }

    // A background calculation whose worker has been woken for the full route.
    // (Advices keep the route progress from running checks of its own.)
    void StartFullRoute() {
        advice.advices = true;
        (void)Calculate(true);
        // The worker is woken only after more than 30 s, so 30001 ms is just enough.
        clock.Advance(30001);
        Progress();
        // Call one was the preliminary route and call two is the worker's. A fatal assertion only
        // leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(routerFake->WaitForCalls(2));
        ASSERT_EQ(routerFake->Last().kind, 2);
    }

    // Delivers the position until the ready background route was taken over.
    bool DeliverUntilAdopted(size_t calls) {
        // The router counts a call when it is made, before its route is ready, so one delivery
        // could come too early. Positions are repeated in real time until the total number of
        // calls, including the one that takes the route over, reaches the given count.
        return testsupport::WaitReally([&] {
            positioningFake->Deliver(Matched(1, 0.5f, 0.0f));
            return routerFake->CallCount() >= calls;
        });
    }

    platform::VirtualClock clock;
    servertest::CallLog log;
    CalcAdvice advice;
    RouterServicePtr router;
    ScriptedRouter* routerFake = nullptr;
    IPositioningServicePtr positioning;
    FakePositioning* positioningFake = nullptr;
    Heard heard;
    // Declared last and so destroyed first, before the fakes and the listener it refers to.
    std::unique_ptr<OnboardServerImpl> server;
};

TEST_F(OnboardServerCalculationTest, SynchronousCalculationReportsEveryOutcomeAsFinal) {
    // Replaces the answer for one call only; the next synchronous calculation finds the normal
    // route again.
    routerFake->Once(0, Route(RouteResult::kNoDestination));
    const RouteResult failed = Calculate(false, 9, 0, 1);
    EXPECT_EQ(failed.status, RouteResult::kNoDestination);
    EXPECT_EQ(heard.Results(), (std::vector<Heard::Result>{{RouteResult::kNoDestination, true}}));
    Call call = routerFake->Last();
    EXPECT_EQ(call.kind, 0);
    EXPECT_EQ(call.reroute, 1);
    EXPECT_EQ(call.compare, 1);
    EXPECT_EQ(call.referenceSeconds, -1) << "no route to compare with yet";
    EXPECT_EQ(call.calculationFlag, 0) << "set from the argument";
    EXPECT_EQ(call.links, (std::vector<int32_t>{9}));
    // A failed calculation is reported to the listeners but reaches neither positioning nor the
    // tracker.
    EXPECT_TRUE(positioningFake->RouteStatuses().empty());
    EXPECT_NE(server->GetRouteTracker()->GetRouteResult().status, RouteResult::kNoDestination);

    const RouteResult found = Calculate(false, 9, 1);
    EXPECT_EQ(found.status, RouteResult::kRouteAvailable);
    EXPECT_EQ(heard.Results().back(), (Heard::Result{RouteResult::kRouteAvailable, true}));
    EXPECT_EQ(server->GetRouteTracker()->GetRouteResult().status, RouteResult::kRouteAvailable);
    EXPECT_EQ(positioningFake->RouteStatuses(), (std::vector<int>{RouteResult::kRouteAvailable}));
    EXPECT_NE(server->GetTrafficRouteMonitor()->GetRouteRect().x1, 0.0f) << "the monitor has the route";
    EXPECT_EQ(routerFake->Last().calculationFlag, 1);

    // The next calculation compares with the 30 s that remain of the tracked route.
    (void)Calculate(false);
    // The sum of 10 and 20 seconds: the item the vehicle is on counts in full, although the
    // position is half way along it.
    EXPECT_EQ(routerFake->Last().referenceSeconds, 30);
}

TEST_F(OnboardServerCalculationTest, TheCalculationFlagIsSavedAndRestoredOnCancel) {
    // The flag starts at 1, the calculation saves it and puts its own 0 in place, and cancelling
    // brings the 1 back.
    RoutingOptions options = *router->GetOptions();
    options.calculationFlag = 1;
    router->SetOptions(&options);
    (void)Calculate(false, 9, 0);
    EXPECT_FALSE(routerFake->CalculationFlag());
    server->CancelRouteCalculation();
    EXPECT_TRUE(routerFake->CalculationFlag());
    EXPECT_EQ(server->GetRouteTracker()->GetRouteResult().status, RouteResult::kNoRoute);
    EXPECT_EQ(positioningFake->RouteStatuses().back(), RouteResult::kNoRoute);
}

TEST_F(OnboardServerCalculationTest, BackgroundCalculationGivesThePreliminaryRouteAndAdoptsTheFullOne) {
    // Without a generator the route must still be returned, with the error only recorded for the
    // thread.
    advice.generators = false;
    ClearThreadErrorInfo();
    const RouteResult preliminary = Calculate(true);
    EXPECT_EQ(preliminary.status, RouteResult::kRouteAvailable);
    EXPECT_EQ(routerFake->Kinds(), (std::vector<int>{1}));
    EXPECT_EQ(routerFake->Last().reroute, 0);
    EXPECT_EQ(routerFake->Last().referenceSeconds, -1);
    EXPECT_EQ(heard.Results(), (std::vector<Heard::Result>{{RouteResult::kRouteAvailable, false}}));
    EXPECT_EQ(LastErrorCode(), OnboardServerImpl::kNoAdviceGenerator);
    EXPECT_EQ(positioningFake->RouteStatuses(), (std::vector<int>{RouteResult::kRouteAvailable}));

    // Route progress before 30 s wakes nobody.
    clock.Advance(29999);
    Progress();
    EXPECT_EQ(routerFake->CallCount(), 1u);

    // 29999 and 2 make 30001 ms, the first progress past the limit of 30 s.
    clock.Advance(2);
    Progress();
    ASSERT_TRUE(routerFake->WaitForCalls(2));
    Call full = routerFake->Last();
    EXPECT_EQ(full.kind, 2);
    EXPECT_EQ(full.reroute, 1);
    EXPECT_NE(full.observer, nullptr) << "the server's own progress record";
    EXPECT_EQ(full.links, (std::vector<int32_t>{9}));

    // The third call is the takeover. It runs on the position update instead of the worker, and
    // only then do the listeners hear a final result.
    ASSERT_TRUE(DeliverUntilAdopted(3));
    Call adopt = routerFake->Last();
    EXPECT_EQ(adopt.kind, 3);
    EXPECT_EQ(adopt.reroute, 1);
    EXPECT_EQ(adopt.compare, 1);
    EXPECT_EQ(adopt.observer, nullptr);
    EXPECT_EQ(heard.Results().back(), (Heard::Result{RouteResult::kRouteAvailable, true}));
}

TEST_F(OnboardServerCalculationTest, AWorkerThatCannotStartIsRecordedAndTheRouteStillReturned) {
    // A petabyte of stack makes the platform refuse the thread. The normal size is put back right
    // after the call, so that later tests can start workers.
    CalculationWorker::SetStackSizeForTesting(size_t{1} << 50);
    ClearThreadErrorInfo();
    const RouteResult preliminary = Calculate(true);
    CalculationWorker::SetStackSizeForTesting(0);
    EXPECT_EQ(preliminary.status, RouteResult::kRouteAvailable);
    EXPECT_EQ(LastErrorCode(), OnboardServerImpl::kWorkerNotStarted);

    // Nothing will calculate the full route; a check must not wait for it.
    advice.advices = true;
    clock.Advance(30001);
    Progress();
    server->OnOffRoute();
    // The check counts as started and finished although there is no worker to deliver a route,
    // which proves that it returned.
    EXPECT_EQ(heard.Started(), 1u);
    EXPECT_EQ(heard.Finished(), 1);
}

TEST_F(OnboardServerCalculationTest, ABackgroundCallWhileAWorkerRunsStartsNoSecondOne) {
    const int before = RegisteredThreads();
    (void)Calculate(true);
    // The first background call adds one thread; the second, to another destination, must reuse
    // it.
    EXPECT_EQ(RegisteredThreads(), before + 1);
    (void)Calculate(true, 8);
    EXPECT_EQ(RegisteredThreads(), before + 1);
    // The running worker calculates for the new destination.
    clock.Advance(30001);
    Progress();
    // Two preliminary routes and one full route make three calls.
    ASSERT_TRUE(routerFake->WaitForCalls(3));
    EXPECT_EQ(routerFake->Last().links, (std::vector<int32_t>{8}));
}

TEST_F(OnboardServerCalculationTest, TheWatchdogCancelsASlowCalculationAndAFailureRestarts) {
    Answer slow = Route();
    // The router holds this call until it is released or cancelled. It reports progress 50, which
    // is below the 80 % that would spare it from being cancelled.
    slow.hold = true;
    slow.progress = {50};
    routerFake->Once(2, slow);
    ASSERT_NO_FATAL_FAILURE(StartFullRoute());
    // The call has to be held before time moves, otherwise the check might find no calculation to
    // wait for.
    ASSERT_TRUE(routerFake->WaitHeld());
    const Call full = routerFake->Last();

    // Not yet after 15 s: the check waits for the worker and takes over its route.
    clock.Advance(15000);
    // The check blocks on the worker, so it runs on its own thread. The 20 ms below are real time
    // and show that it is still waiting after exactly 15000 virtual ms.
    auto check = std::async(std::launch::async, [&] { server->OnOffRoute(); });
    EXPECT_EQ(check.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    EXPECT_FALSE(full.observer->IsCancelled());
    routerFake->Release();
    check.get();
    EXPECT_EQ(routerFake->Kinds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(heard.Started(), 1u);
    EXPECT_EQ(heard.Finished(), 1);
    EXPECT_EQ(heard.Results().back(), (Heard::Result{RouteResult::kRouteAvailable, true}));

    // After more than 15 s below 80 % the check cancels; the router gives up with status 0,
    // and the failure restarts with a new preliminary route.
    routerFake->Once(2, slow);
    (void)Calculate(true);
    clock.Advance(30001);
    Progress();
    ASSERT_TRUE(routerFake->WaitHeld());
    clock.Advance(15001);
    // Nobody releases the held call this time: the check itself cancels it, so it can run on the
    // test's own thread.
    server->OnOffRoute();
    // The second half reads preliminary, full and cancelled, then preliminary again. The last
    // result is therefore not final.
    EXPECT_EQ(routerFake->Kinds(), (std::vector<int>{1, 2, 3, 1, 2, 1}));
    EXPECT_EQ(routerFake->Last().observer, nullptr);
    EXPECT_EQ(heard.Started(), 2u);
    EXPECT_EQ(heard.Finished(), 2);
    EXPECT_EQ(heard.Results().back(), (Heard::Result{RouteResult::kRouteAvailable, false}));
}

TEST_F(OnboardServerCalculationTest, AFullRouteOfAnEarlierCalculationIsNotTakenOver) {
    Answer slow = Route();
    slow.hold = true;
    // One held answer for each of the two full calculations, the one to link 9 and the one to link
    // 8.
    routerFake->Once(2, slow);
    routerFake->Once(2, slow);
    ASSERT_NO_FATAL_FAILURE(StartFullRoute());
    // The first full route is still being calculated when the destination changes, so it is out of
    // date by the time it is released.
    ASSERT_TRUE(routerFake->WaitHeld());
    (void)Calculate(true, 8);
    routerFake->Release();
    clock.Advance(30001);
    Progress();
    // Preliminary and full for link 9, then the same pair for link 8. The position delivered next
    // must add no takeover, because the finished route leads to the old destination.
    ASSERT_TRUE(routerFake->WaitForCalls(4));
    positioningFake->Deliver(Matched(1, 0.6f, 0.0f));
    EXPECT_EQ(routerFake->Kinds(), (std::vector<int>{1, 2, 1, 2}));

    routerFake->Release();
    ASSERT_TRUE(DeliverUntilAdopted(5));
    EXPECT_EQ(routerFake->Last().kind, 3);
    EXPECT_EQ(routerFake->Last().links, (std::vector<int32_t>{8}));
}

TEST_F(OnboardServerCalculationTest, AFailedFullRouteWithAnotherStatusLeavesLaterChecksFree) {
    // A failure with a status other than 0 does not restart the calculation, unlike the cancelled
    // one. Both checks must return without waiting and without another router call.
    routerFake->Once(2, Route(RouteResult::kNoDestination));
    ASSERT_NO_FATAL_FAILURE(StartFullRoute());
    server->OnOffRoute();
    server->OnOffRoute();
    EXPECT_EQ(routerFake->Kinds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(heard.Finished(), 2);
}

TEST_F(OnboardServerCalculationTest, ACheckAfterTheFullRouteRecalculatesToTheTrackedDestination) {
    (void)Calculate(false, 9, 0);
    // With a synchronous route in place, the check calculates again in the same mode to the
    // tracked destination, this time as a reroute.
    server->OnOffRoute();
    const Call call = routerFake->Last();
    EXPECT_EQ(call.kind, 0);
    EXPECT_EQ(call.reroute, 1);
    EXPECT_EQ(call.observer, nullptr);
    EXPECT_EQ(call.links, (std::vector<int32_t>{9}));
    EXPECT_EQ(heard.Started(), 1u);
    EXPECT_EQ(heard.Finished(), 1);
}

TEST_F(OnboardServerCalculationTest, ACheckBeforeTheFullRouteMakesANewPreliminaryRoute) {
    (void)Calculate(true, 9, 1);
    EXPECT_TRUE(routerFake->CalculationFlag());
    // No time has passed, so the worker has not been woken and there is no full route to wait for.
    // The check makes another preliminary route, with flag 0 although the first call had set 1.
    server->OnOffRoute();
    EXPECT_EQ(routerFake->Kinds(), (std::vector<int>{1, 1}));
    EXPECT_EQ(routerFake->Last().observer, nullptr);
    EXPECT_EQ(routerFake->Last().calculationFlag, 0);
    EXPECT_EQ(heard.Results().back(), (Heard::Result{RouteResult::kRouteAvailable, false}));
    EXPECT_EQ(heard.Finished(), 1);
}

TEST_F(OnboardServerCalculationTest, RouteProgressRaisesAdvicesOrChecksEveryTwoSeconds) {
    (void)Calculate(false);
    const size_t calls = routerFake->CallCount();
    advice.advices = true;
    // The limit is 2000 ms and has to be exceeded.
    clock.Advance(2001);
    Progress();
    EXPECT_EQ(heard.advices, 1);
    EXPECT_EQ(advice.lastMode, 0) << "the advices at the position, not the full list";
    EXPECT_EQ(routerFake->CallCount(), calls);

    // The clock has not moved since the advices were raised, yet the check runs: raising advices
    // does not start the 2 s interval, only a check does.
    advice.advices = false;
    Progress();
    EXPECT_EQ(heard.Started(), 1u) << "no advices: the check runs";
    EXPECT_EQ(routerFake->CallCount(), calls + 1);

    Progress();
    // Exactly 2000 ms after the check is still too early; the one millisecond added below lets the
    // next check run.
    clock.Advance(2000);
    Progress();
    EXPECT_EQ(heard.Started(), 1u) << "not again within 2 s of the last check";
    clock.Advance(1);
    Progress();
    EXPECT_EQ(heard.Started(), 2u);
}

TEST_F(OnboardServerCalculationTest, BlockRouteAheadBlocksTheRemainingItemsUpToTheDistance) {
    Answer route;
    route.items = {{5, 100, 10, {}}, {6, 200, 20, {}}, {7, 300, 30, {}}};
    routerFake->Set(0, route);
    (void)Calculate(false);
    // Items are taken until their lengths reach the distance: 100 is short of 250, and 100 + 200
    // passes it, so the third item stays free.
    const std::vector<RouteBlockEntry> blocked = server->BlockRouteAhead(250, nullptr, false);
    ASSERT_EQ(blocked.size(), 2u) << "100 + 200 reach 250";
    // The link number with the top bit set, here link 5.
    EXPECT_EQ(blocked[0].linkAndDirection, 0x80000005u);
    EXPECT_EQ(blocked[1].linkAndDirection, 0x80000006u);
    EXPECT_EQ(blocked[1].values[0], -1);
    EXPECT_TRUE(routerFake->CalculationFlag());
    std::vector<ScriptedRouter::BlockCall> calls = routerFake->BlockCalls();
    ASSERT_EQ(calls.size(), 2u);
    // The earlier block is lifted before the new one is added. At the first call there is none, so
    // the list of codes is empty.
    EXPECT_FALSE(calls[0].add);
    EXPECT_TRUE(calls[0].codes.empty());
    EXPECT_TRUE(calls[1].add);
    EXPECT_EQ(calls[1].value, 2);
    // The same bits as the unsigned values above, read as signed numbers.
    EXPECT_EQ(calls[1].codes, (std::vector<int32_t>{int32_t(0x80000005u), int32_t(0x80000006u)}));

    const size_t before = routerFake->CallCount();
    EXPECT_TRUE(server->BlockRouteAhead(0, nullptr, true).empty());
    calls = routerFake->BlockCalls();
    ASSERT_EQ(calls.size(), 3u) << "the previous block is lifted, nothing added";
    EXPECT_FALSE(calls[2].add);
    EXPECT_EQ(calls[2].codes.size(), 2u);
    EXPECT_EQ(routerFake->CallCount(), before + 1) << "recalculated through the refresh";
}

TEST_F(OnboardServerCalculationTest, TargetsAreCalculatedFromALocationAtThePosition) {
    const PositionInfo here = Matched(1, 0.5f, 0.0f);
    // Starts at 7 to show that the value passed in is not used: the router receives 0.
    int leg = 7;
    RouteResult out;
    server->CalculateRouteToTargets(out, &here, {At(20, 5.0f), At(21, 6.0f)}, 0, &leg, nullptr, 1);
    EXPECT_EQ(out.status, RouteResult::kRouteAvailable);
    const Call call = routerFake->Last();
    EXPECT_EQ(call.kind, ScriptedRouter::kThrough);
    // Minus one is the location made at the vehicle's position, placed in front of the two
    // targets.
    EXPECT_EQ(call.links, (std::vector<int32_t>{-1, 20, 21}));
    EXPECT_EQ(call.legIndexIn, 0);
    EXPECT_EQ(call.firstLegTraffic, 1);
    EXPECT_EQ(routerFake->AnchorPoints(), (std::vector<GeoPoint>{{0.5f, 0.0f}}));
    EXPECT_EQ(heard.Results().back(), (Heard::Result{RouteResult::kRouteAvailable, true}));
    EXPECT_EQ(server->GetRouteTracker()->GetRouteResult().status, RouteResult::kRouteAvailable);

    // Any status but 0 reaches the tracker and positioning.
    routerFake->Once(ScriptedRouter::kThrough, Route(RouteResult::kNoDestination));
    server->CalculateRouteToTargets(out, &here, {At(20, 5.0f)}, 0, nullptr, nullptr, 0);
    EXPECT_EQ(server->GetRouteTracker()->GetRouteResult().status, RouteResult::kNoDestination);
    EXPECT_EQ(positioningFake->RouteStatuses().back(), RouteResult::kNoDestination);
    routerFake->Once(ScriptedRouter::kThrough, Route(RouteResult::kNothingToReport));
    server->CalculateRouteToTargets(out, &here, {At(20, 5.0f)}, 0, nullptr, nullptr, 0);
    // The caller receives status 0, but the tracker keeps the status of the calculation before it.
    EXPECT_EQ(out.status, RouteResult::kNothingToReport);
    EXPECT_EQ(server->GetRouteTracker()->GetRouteResult().status, RouteResult::kNoDestination);
}

TEST_F(OnboardServerCalculationTest, AnchoringOnTheRouteDropsPassedTargets) {
    // Links 1-4 along the x axis; the vehicle stands beside link 3, past targets on 1 and 2.
    Answer route;
    route.items.clear();
    // Link i covers x from i - 1 to i, so link 3 lies between 2 and 3.
    for (int i = 1; i <= 4; ++i) route.items.push_back({i, 100, 10, {{float(i - 1), 0.0f}, {float(i), 0.0f}}});
    routerFake->Once(ScriptedRouter::kThrough, route);
    // The vehicle is 0.2 beside the route; the nearest point on it is (2.5, 0), which becomes the
    // anchor.
    const PositionInfo here = Matched(3, 2.5f, 0.2f);
    RouteResult out;
    server->CalculateRouteToTargets(out, &here, {At(1, 0.5f), At(2, 1.5f), At(4, 3.5f)}, 1, nullptr, nullptr, 0);
    const std::vector<Call> calls = routerFake->Calls();
    // The first call goes through all targets to get a route to anchor on. The second starts at
    // the vehicle, passes the anchor and keeps only what lies ahead.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].links, (std::vector<int32_t>{1, 2, 4}));
    EXPECT_EQ(calls[1].links, (std::vector<int32_t>{-1, -1, 4})) << "position, anchor, the target left";
    EXPECT_EQ(routerFake->AnchorPoints(), (std::vector<GeoPoint>{{2.5f, 0.0f}, {2.5f, 0.2f}}));

    // A first route that fails is returned as it is.
    routerFake->Once(ScriptedRouter::kThrough, Route(RouteResult::kNoDestination));
    server->CalculateRouteToTargets(out, &here, {At(1, 0.5f)}, 1, nullptr, nullptr, 0);
    EXPECT_EQ(out.status, RouteResult::kNoDestination);
    // Two calls from before and one now: without a first route there is nothing to anchor on, so
    // no second call follows.
    EXPECT_EQ(routerFake->CallCount(), 3u);
}

TEST_F(OnboardServerCalculationTest, ACheckOnATargetRouteReanchorsOnlyWithARoute) {
    const PositionInfo here = Matched(1, 0.5f, 0.0f);
    RouteResult out;
    server->CalculateRouteToTargets(out, &here, {At(1, 0.2f), At(2, 1.5f)}, 0, nullptr, nullptr, 0);
    // The vehicle moves on to link 2, at the same x as the second target. That target is kept,
    // while the one at 0.2 on link 1 is behind it.
    positioningFake->Put(Matched(2, 1.5f, 0.1f));
    server->OnOffRoute();
    Call call = routerFake->Last();
    EXPECT_EQ(call.kind, ScriptedRouter::kThrough);
    EXPECT_EQ(call.links, (std::vector<int32_t>{-1, -1, 2})) << "the target on link 1 was passed";
    EXPECT_EQ(call.observer, nullptr);
    EXPECT_EQ(heard.Finished(), 1);

    routerFake->Once(ScriptedRouter::kThrough, Route(RouteResult::kNoDestination));
    server->CalculateRouteToTargets(out, &here, {At(2, 1.5f)}, 0, nullptr, nullptr, 0);
    const size_t calls = routerFake->CallCount();
    server->OnOffRoute();
    // Without a route the check makes no router call, but it still reports that it has finished.
    EXPECT_EQ(routerFake->CallCount(), calls);
    EXPECT_EQ(heard.Finished(), 2);
}

TEST_F(OnboardServerCalculationTest, CancelStopsOnlyABackgroundWorker) {
    const int before = RegisteredThreads();
    (void)Calculate(true);
    (void)Calculate(false);
    // The latest calculation was synchronous, so cancelling leaves the worker of the earlier
    // background one running.
    server->CancelRouteCalculation();
    EXPECT_EQ(RegisteredThreads(), before + 1) << "synchronous mode leaves the worker alone";

    (void)Calculate(true);
    server->CancelRouteCalculation();
    EXPECT_EQ(RegisteredThreads(), before);
    // Nothing calculates any more; a check returns instead of waiting for ever.
    server->OnOffRoute();
    EXPECT_EQ(heard.Finished(), 1);
}

TEST_F(OnboardServerCalculationTest, CancelWakesACheckWaitingOnTheWorker) {
    Answer slow = Route();
    slow.hold = true;
    // Progress 90 is above the 80 % limit, so only the cancel can end this calculation.
    slow.progress = {90};
    routerFake->Once(2, slow);
    ASSERT_NO_FATAL_FAILURE(StartFullRoute());
    ASSERT_TRUE(routerFake->WaitHeld());
    auto check = std::async(std::launch::async, [&] { server->OnOffRoute(); });
    // The check may be waiting already or may only be about to start; in both cases it has to
    // return.
    server->CancelRouteCalculation();
    EXPECT_EQ(check.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(heard.Finished(), 1);
}

TEST_F(OnboardServerCalculationTest, TrafficHandlersReportOrRecalculate) {
    (void)Calculate(false);
    TrafficRouteMonitor& monitor = *server->GetTrafficRouteMonitor();
    const size_t calls = routerFake->CallCount();
    // The second argument asks for a recalculation. With false the listener is told the id and the
    // router is left alone; with true it is the other way round.
    monitor.ReportListeners().Raise(41, false);
    monitor.ChangeListeners().Raise(42, false);
    EXPECT_EQ(heard.onRoute, (std::vector<int32_t>{41}));
    EXPECT_EQ(heard.changed, (std::vector<int32_t>{42}));
    EXPECT_EQ(routerFake->CallCount(), calls);

    monitor.ReportListeners().Raise(41, true);
    EXPECT_EQ(routerFake->Last().kind, 0);
    EXPECT_EQ(routerFake->Last().reroute, 0);
    EXPECT_EQ(routerFake->Last().links, (std::vector<int32_t>{9}));

    // Marks the position as not available; the recalculation needs one as its start.
    positioningFake->Put(Matched(1), false);
    monitor.ChangeListeners().Raise(42, true);
    EXPECT_EQ(routerFake->CallCount(), calls + 1) << "no position, no recalculation";
    positioningFake->Put(Matched(1));
    monitor.ChangeListeners().Raise(42, true);
    EXPECT_EQ(routerFake->CallCount(), calls + 2);
    EXPECT_EQ(heard.onRoute.size(), 1u);
}

TEST_F(OnboardServerCalculationTest, TrafficAndRefreshInBackgroundModeWakeTheWorkerForATrafficRoute) {
    // Both triggers must lead to the same worker call, so they go through one set of checks.
    const std::function<void()> triggers[] = {
        [&] { server->GetTrafficRouteMonitor()->ReportListeners().Raise(41, true); },
        [&] { EXPECT_TRUE(server->RefreshRoute(nullptr)); },
    };
    for (const auto& trigger : triggers) {
        RoutingOptions options = *router->GetOptions();
        // The flag of 1 is saved by the calculation, which then runs with 0. The worker's call
        // must show the 1 again.
        options.calculationFlag = 1;
        router->SetOptions(&options);
        const size_t before = routerFake->CallCount();
        (void)Calculate(true, 9, 0);
        trigger();
        // The preliminary route and the worker's call. The clock is not advanced, so it is the
        // trigger that wakes the worker and not route progress.
        ASSERT_TRUE(routerFake->WaitForCalls(before + 2));
        const Call call = routerFake->Last();
        EXPECT_EQ(call.kind, 2);
        EXPECT_EQ(call.reroute, 0);
        EXPECT_EQ(call.calculationFlag, 1) << "the saved flag is back for a traffic route";
        // Ends the worker, so that the next round begins with a new one.
        server->CancelRouteCalculation();
    }
}

TEST_F(OnboardServerCalculationTest, RefreshRecalculatesAndRaisesTheAdvices) {
    // When the router cannot be opened, the refresh returns false before it calculates anything.
    routerFake->SetOpenResult(false);
    EXPECT_FALSE(server->RefreshRoute(nullptr));
    EXPECT_EQ(routerFake->CallCount(), 0u);

    routerFake->SetOpenResult(true);
    (void)Calculate(false, 9, 0);
    advice.advices = true;
    EXPECT_TRUE(server->RefreshRoute(nullptr));
    const Call call = routerFake->Last();
    EXPECT_EQ(call.kind, 0);
    EXPECT_EQ(call.links, (std::vector<int32_t>{9}));
    EXPECT_EQ(heard.advices, 1);
}

TEST_F(OnboardServerCalculationTest, RacingCancelsPositionsAndChecksLeaveNoThreadWaiting) {
    Answer slow = Route();
    // Progress 10 stays below 80 %, so full routes that last too long may be cancelled by the
    // checks as well.
    slow.progress = {10};
    routerFake->Set(2, slow);
    std::atomic<bool> stop{false};
    auto positions = std::async(std::launch::async, [&] {
        while (!stop) positioningFake->Deliver(Matched(1, 0.5f, 0.0f));
    });
    auto checks = std::async(std::launch::async, [&] {
        while (!stop) {
            server->OnOffRoute();
            Progress();
        }
    });
    // Every third round is synchronous, the destination alternates between links 9 and 10, and
    // every second round cancels, so the modes meet cancels in changing combinations.
    for (int round = 0; round < 40; ++round) {
        (void)Calculate(round % 3 != 0, 9 + round % 2);
        // 16 s is above the 15 s after which a check may cancel a slow calculation.
        clock.Advance(16000);
        Progress();
        if (round % 2 == 0) server->CancelRouteCalculation();
    }
    stop = true;
    // A position update may wait 100 ms for a ready route that a cancel took away.
    while (positions.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready ||
           checks.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        // Time is virtual, so a thread waiting for its 100 ms would never wake if the clock stood
        // still while this one waits for both to end.
        clock.Advance(100);
    }
    positions.get();
    checks.get();
    // Each check that was announced as started must also have been announced as finished,
    // whichever way it ended.
    EXPECT_EQ(heard.Started(), static_cast<size_t>(heard.Finished()));
}

}  // namespace
