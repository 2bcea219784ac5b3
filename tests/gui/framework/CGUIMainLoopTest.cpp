/*
 * Tests the root object: creation and removal of its service singletons, and the main loop that
 * polls events, runs commands and timers, draws and sleeps. The loop runs on a second thread under
 * a virtual clock that moves only when the test advances it. A test starts the loop, waits until
 * it sleeps, changes the GUI or pushes events, then steps it by one sleep period and checks
 * counters and logs. Shared counters are atomic and the event queue is locked; other state is
 * touched only while the loop sleeps or after it was joined.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUITimer.h"
#include "gui/framework/input/CGUIEventSource.h"
#include "platform/time/Clock.h"
#include "tests/gui/framework/RootFixture.h"
#include "tests/support/gui/framework/CommandProbe.h"
#include "tests/support/gui/framework/InputKit.h"

namespace {

using testsupport::CommandProbe;
using testsupport::ReactionLog;

// Counts its polls and the deletions of the events it handed out.
class CountingSource : public CGUIEventSource {
public:
    // Reports its own deletion to the source, which therefore has to outlive the events it handed
    // out.
    class Event : public CGUIEvent {
    public:
        Event(CountingSource& source, int32_t type, int32_t first, int32_t second)
            : CGUIEvent(type, first, second), source_(source) {}
        ~Event() override { ++source_.deleted; }

    private:
        CountingSource& source_;
    };

    void Push(int32_t type, int32_t first, int32_t second) {
        // The test thread pushes while the loop thread may be polling, so both sides take the
        // lock.
        std::lock_guard lock(mutex_);
        events_.push_back(std::make_unique<Event>(*this, type, first, second));
    }
    CGUIEvent* GetNextEvent() override {
        ++polls;
        std::lock_guard lock(mutex_);
        if (events_.empty()) return nullptr;
        // Ownership passes to the caller as a raw pointer. The loop has to delete it, which the
        // deletion counter makes visible.
        CGUIEvent* event = events_.front().release();
        events_.pop_front();
        return event;
    }

    std::atomic<int> polls{0};
    std::atomic<int> deleted{0};

private:
    std::mutex mutex_;
    std::deque<std::unique_ptr<CGUIEvent>> events_;
};

// Draws nothing, counts its draws, throws from DoDraw on request.
class DrawProbe : public CGUIObject {
public:
    // Sizes are 16.16 fixed point: 10 << 16 is 10 pixels.
    DrawProbe(CGUICompositeObject* parent, int32_t id) : CGUIObject(0, 0, 10 << 16, 10 << 16, parent, id) {}
    bool DoDraw() override {
        // Counted before the throw, so a failing draw is counted as well.
        ++draws;
        if (throws) throw std::runtime_error("draw failed");
        return true;
    }
    int draws = 0;
    bool throws = false;
};

// Runs the root's main loop on a thread of its own under a virtual clock. Between steps
// the loop is asleep, so the test reads and changes the GUI without a race.
class LoopTest : public RootTest {
protected:
    void TearDown() override {
        // A failed assertion can leave a test with the loop still running. It must be stopped
        // before the base class tears down, because the loop uses the root, and because destroying
        // a joinable std::thread terminates the program.
        if (loop.joinable()) {
            root->Quit();
            Join();
        }
        RootTest::TearDown();
    }
    void Start() {
        loop = std::thread([this] {
            try {
                result = root->Run() ? 1 : 0;
            } catch (const CGUIException& e) {
                // An exception leaving the thread function would terminate the program, so its
                // text is kept for the test to read after joining.
                failure = e.GetReason().GetUtf8();
            }
            finished = true;
        });
        ASSERT_TRUE(AsleepAfterPoll(1));
    }
    // True once the loop sleeps after the given number of iterations; false when it ended.
    bool AsleepAfterPoll(int polls) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            // The poll count alone would be reached in the middle of an iteration. Only once the
            // loop also waits on the clock has it finished the rest, and the test may touch the
            // GUI.
            if (source.polls >= polls && clock.WaitForWaiter(loop.get_id(), 100)) return true;
            if (finished) return false;
            std::this_thread::yield();
        }
        return false;
    }
    // Lets the loop run one more iteration.
    bool Step() {
        // Read before the clock moves: once woken, the loop may poll at once, and a later read
        // would then wait for one iteration too many.
        const int next = source.polls + 1;
        clock.Advance(CGUI::kLoopSleepMs);
        return AsleepAfterPoll(next);
    }
    // After the loop ended by itself.
    void Join() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!finished && std::chrono::steady_clock::now() < deadline) {
            // The loop may still be in its last sleep, which ends only when the virtual clock
            // advances.
            clock.Advance(CGUI::kLoopSleepMs);
            std::this_thread::yield();
        }
        loop.join();
    }

    platform::VirtualClock clock;
    CountingSource source;
    CommandProbe probe;
    ReactionLog log;
    std::thread loop;
    std::atomic<bool> finished{false};
    // Stays -1 if Run did not return normally; otherwise 0 for false and 1 for true.
    int result = -1;
    std::string failure;
};

TEST_F(RootTest, ASecondRootIsRefusedAndTheFirstKeepsItsServices) {
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    EXPECT_EQ(ThrownText([] { CGUI second(0, 0, 0, 0, 2); }), "Trying to create a second instance of CGUI!\n");
    EXPECT_EQ(CGUI::GetInstance(), root.get());
    EXPECT_EQ(CGUIEventHandler::GetInstance(), handler);
    EXPECT_NE(CGUILocalisationHandler::GetInstance(), nullptr);
    EXPECT_NE(CGUITimer::GetInstance(), nullptr);
}

bool ServicesLeft() {
    return CGUITimer::GetInstance() || CGUICommandHandler::GetInstance() || CGUIResourceManager::GetInstance() ||
           CGUIEventHandler::GetInstance() || CGUIProperties::GetInstance() || CGUIResourceFileHandler::GetInstance() ||
           CGUILocalisationHandler::GetInstance();
}

// The hook lambda captures nothing, so the number of the service that should fail reaches it
// through this global.
int g_failingService = 0;

TEST_F(RootTest, AServiceThatCannotBeCreatedNamesItselfAndNoServiceIsLeft) {
    const char* texts[] = {"timer", "command handler", "resource manager", "event handler", "properties",
                           "resource file handler", "localisation handler"};
    // Only one root may exist at a time, so the fixture's own has to go before the failing ones
    // are tried.
    root.reset();
    CGUI::SetCreationHookForTesting([](int order) {
        if (order == g_failingService) throw std::bad_alloc();
    });
    for (int order = 1; order <= 7; ++order) {
        g_failingService = order;
        EXPECT_EQ(ThrownText([] { CGUI failing(0, 0, 0, 0, 1); }),
                  std::string("CGUI: Could not create ") + texts[order - 1] + ".\n");
        // When service 3 fails, for example, services 1 and 2 already exist and have to be deleted
        // again by the failing constructor.
        EXPECT_FALSE(ServicesLeft()) << order;
        EXPECT_EQ(CGUI::GetInstance(), nullptr);
    }
    // The failing number is still 7, so with the hook in place the new root below could not be
    // created either.
    CGUI::SetCreationHookForTesting(nullptr);
    root = std::make_unique<CGUI>(0, 0, Px(480), Px(272), 1);
    EXPECT_TRUE(CGUIResourceManager::GetInstance());
}

TEST_F(RootTest, ExitDeletesTheServicesButNotTheChildren) {
    auto* child = new CGUIObject(0, 0, Px(5), Px(5), root.get(), 2);
    root->Exit();
    EXPECT_FALSE(ServicesLeft());
    EXPECT_EQ(root->GetChild(0), child);
}

TEST_F(LoopTest, WithoutEventsEachIterationRunsHandlerCommandsAndTimerThenSleeps10Ms) {
    auto* object = new testsupport::LoggingObject(log, "A", 0, 0, 10, 10, root.get(), 2);
    CGUITimer::GetInstance()->AddAnimationCallback(object, CGUI::kLoopSleepMs);
    testsupport::ProbeCommand* command = probe.Make("C");
    command->RepeatFor(100);
    CGUICommandHandler::GetInstance()->AddCommand(command);
    Start();
    // The handler ran without an event: it gave the first object the focus.
    EXPECT_EQ(CGUIEventHandler::GetInstance()->GetFocussedObject(), object);
    EXPECT_EQ(probe.Runs("C"), 1);
    for (int i = 2; i <= 3; ++i) {
        // One millisecond short of the period must not wake the loop, so the poll count is still
        // that of the previous iteration; the last millisecond starts iteration i.
        clock.Advance(CGUI::kLoopSleepMs - 1);
        EXPECT_EQ(source.polls, i - 1);  // still asleep
        const int next = source.polls + 1;
        clock.Advance(1);
        ASSERT_TRUE(AsleepAfterPoll(next));
        EXPECT_EQ(probe.Runs("C"), i);
    }
    // Three iterations ran but only two animations: the first took place before the clock had
    // moved.
    EXPECT_EQ(log, (ReactionLog{"A FocusGained", "A Animate 65536", "A Animate 65536"}));
}

TEST_F(LoopTest, DrawsOnlyAValidInvalidatedAreaThenRefreshesAndResetsIt) {
    auto* probeObject = new DrawProbe(root.get(), 2);
    Start();  // the new object's area was invalidated
    EXPECT_EQ(probeObject->draws, 1);
    EXPECT_EQ(gfx->CallsStartingWith("Refresh").size(), 1u);
    // The rectangle is reset after the refresh, so the following step finds nothing to draw and
    // both counts stay at 1.
    EXPECT_FALSE(gfx->GetInvalidatedRect().IsValid());
    ASSERT_TRUE(Step());
    EXPECT_EQ(probeObject->draws, 1);
    EXPECT_EQ(gfx->CallsStartingWith("Refresh").size(), 1u);
    probeObject->InvalidateArea();
    ASSERT_TRUE(Step());
    EXPECT_EQ(probeObject->draws, 2);
    EXPECT_EQ(gfx->CallsStartingWith("Refresh").size(), 2u);
}

TEST_F(LoopTest, WhileSuspendedEventsAreTakenAndDeletedAndNothingElseHappens) {
    auto* object = new testsupport::LoggingObject(log, "A", 20, 0, 10, 10, root.get(), 2);
    auto* drawn = new DrawProbe(root.get(), 3);
    testsupport::ProbeCommand* command = probe.Make("C");
    command->RepeatFor(100);
    // Suspended before the start, so even the first iteration gives no object the focus and draws
    // nothing.
    root->Suspend();
    Start();
    source.Push(CGUIEvent::kPointerPressed, 5, 5);
    source.Push(CGUIEvent::kPointerReleased, 5, 5);
    CGUICommandHandler::GetInstance()->AddCommand(command);
    ASSERT_TRUE(Step());
    ASSERT_TRUE(Step());
    EXPECT_EQ(source.deleted, 2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(probe.Runs("C"), 0);
    EXPECT_EQ(drawn->draws, 0);
    EXPECT_EQ(CGUIEventHandler::GetInstance()->GetFocussedObject(), nullptr);

    root->Resume();
    source.Push(CGUIEvent::kPointerPressed, 25, 5);
    ASSERT_TRUE(Step());
    EXPECT_EQ(source.deleted, 3);
    // The press hits the object that covers x from 20 to 30. Its coordinates are in 16.16 fixed
    // point: 25 * 65536 = 1638400 and 5 * 65536 = 327680. The two earlier presses and releases
    // leave no trace.
    EXPECT_EQ(log, (ReactionLog{"A FocusGained", "A ButtonDown 1638400,327680"}));
    EXPECT_EQ(probe.Runs("C"), 1);
    // The area invalidated when the objects were created was kept during the suspension and is
    // drawn in the first iteration after it.
    EXPECT_EQ(drawn->draws, 1);
    static_cast<void>(object);
}

TEST_F(LoopTest, QuitFromACommandEndsRunAfterThatIteration) {
    Start();
    testsupport::ProbeCommand* command = probe.Make("Quit");
    command->OnRun([this](testsupport::ProbeCommand&) { root->Quit(); });
    CGUICommandHandler::GetInstance()->AddCommand(command);
    auto* drawn = new DrawProbe(root.get(), 2);
    ASSERT_TRUE(Step());  // the quitting iteration still sleeps
    EXPECT_FALSE(finished);
    Join();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(drawn->draws, 1);  // the iteration was finished
    // One poll from the start and one from the step: after the last sleep the loop ends without
    // polling again.
    EXPECT_EQ(source.polls, 2);
}

TEST_F(LoopTest, AnExceptionInHandlingOrDrawingEndsTheLoop) {
    auto* object = new testsupport::LoggingObject(log, "A", 0, 0, 10, 10, root.get(), 2);
    object->script.throwOnReaction = true;
    Start();
    source.Push(CGUIEvent::kPointerPressed, 5, 5);
    EXPECT_FALSE(Step());
    Join();
    EXPECT_EQ(failure, "ERROR: CGUI::Run: Problem with event handling.\n");
    // The event is deleted even though handling it threw.
    EXPECT_EQ(source.deleted, 1);
}

TEST_F(LoopTest, AnExceptionWhileDrawingEndsTheLoop) {
    auto* drawn = new DrawProbe(root.get(), 2);
    drawn->throws = true;
    // Start() cannot be used here, as it expects the first iteration to reach its sleep, while
    // this one throws on its first draw. For the same reason the thread can be joined without
    // advancing the clock.
    loop = std::thread([this] {
        try {
            root->Run();
        } catch (const CGUIException& e) {
            failure = e.GetReason().GetUtf8();
        }
        finished = true;
    });
    loop.join();
    EXPECT_EQ(failure, "ERROR: CGUI::Run: Problem with handle draw.\n");
    EXPECT_EQ(source.polls, 1);
}

}  // namespace
