/*
 * Tests the draw requests on their own and then the drawing thread that plays them, with a
 * recording client in place of the engine. A test posts records and wakes the thread; the thread
 * asks the client to apply a request and, if a frame is due, to draw it. The client notes
 * positions, steps and ticks under its mutex and notifies the test, which waits in real time.
 * Animation timing runs on a virtual clock that moves only when a test or a slow Draw advances it,
 * so frame slots can be checked exactly.
 */
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <vector>

#include "engine/render/engine/DrawRequest.h"
#include "engine/render/engine/DrawingThread.h"
#include "platform/time/Clock.h"
#include "tests/engine/render/engine/EngineFixture.h"

using enginetest::Fix;
using enginetest::Signal;

namespace {

// A plain request has a single step, so one Next ends it and Previous makes it current again. An
// animated request plays the ten predicted slots, step k reading slot k.
TEST(DrawRequestTest, StepsAndEnds) {
    const PositionInfo record = Fix(8.5f, 49.5f, 30, 50);
    PositionDrawRequest plain(record);
    EXPECT_TRUE(plain.IsValid());
    EXPECT_EQ(plain.Position(), (GeoPoint{8.5f, 49.5f}));
    EXPECT_EQ(plain.Heading(), 30);
    EXPECT_FALSE(plain.AtEnd());
    plain.Next();
    EXPECT_TRUE(plain.AtEnd());
    plain.Previous();
    EXPECT_FALSE(plain.AtEnd());

    AnimatedDrawRequest animated(record);
    for (int k = 0; k < 10; ++k) {
        EXPECT_FALSE(animated.AtEnd());
        EXPECT_EQ(animated.Position(), record.predictedPoints[k]);
        // The fixture's record adds k to the speed of slot k, so step 3 reads 53.
        EXPECT_EQ(animated.Speed(), 50 + k);
        animated.Next();
    }
    EXPECT_TRUE(animated.AtEnd());
}

// Reads outside the steps are held to the nearest slot: step -1 reads slot 0, and eleven calls of
// Next from there reach step 10, which reads slot 9.
TEST(DrawRequestTest, AnimatedReadsStayInsideThePredictedSlots) {
    const PositionInfo record = Fix(8.5f, 49.5f, 30, 50);
    AnimatedDrawRequest request(record);
    request.Previous();  // step -1
    EXPECT_EQ(request.Position(), record.predictedPoints[0]);
    EXPECT_EQ(request.Heading(), record.predictedHeadings[0]);
    for (int k = 0; k < 11; ++k) request.Next();  // step 10, past the end
    EXPECT_TRUE(request.AtEnd());
    EXPECT_EQ(request.Position(), record.predictedPoints[9]);
    EXPECT_EQ(request.Speed(), record.predictedSpeeds[9]);
}

TEST(DrawRequestTest, FixStateDecidesValidity) {
    PositionInfo record = Fix(8.5f, 49.5f);
    record.hdop = PositionInfo::kHdopNoFix;
    EXPECT_FALSE(PositionDrawRequest(record).IsValid());
    // A default record carries no fix, so a request made before any position came is invalid too.
    EXPECT_FALSE(PositionDrawRequest(PositionInfo()).IsValid());
}

// Records what the thread asks; Draw may move the virtual clock to play a slow frame.
class RecordingClient : public IDrawingThreadClient {
public:
    bool ApplyViewControllers(const DrawRequest& request) override {
        {
            std::lock_guard<std::mutex> guard(mutex);
            applied.push_back(request.Position().x);
            current = &request;
        }
        // Notified after the mutex is released. A waiting test evaluates its predicate with the
        // signal's mutex held and takes this mutex inside Applied or Drawn; notifying with this
        // mutex held would take the two in the opposite order and could deadlock.
        signal.Notify();
        // False for an invalid record whatever the test chose, so such a record gives no reason to
        // draw.
        return request.IsValid() && changes;
    }
    void Draw(bool onDrawingThread) override {
        EXPECT_TRUE(onDrawingThread);
        // The clock moves before the tick is recorded, so a tick marks the end of a slow frame.
        if (clock != nullptr && drawMs > 0) clock->Advance(drawMs);
        {
            std::lock_guard<std::mutex> guard(mutex);
            drawn.push_back(current->Position().x);
            // Plain requests have no step to note, so steps stays empty for them.
            if (auto* animated = dynamic_cast<const AnimatedDrawRequest*>(current)) steps.push_back(animated->Step());
            ticks.push_back(platform::GetTickCount());
        }
        signal.Notify();
    }
    size_t Applied() {
        std::lock_guard<std::mutex> guard(mutex);
        return applied.size();
    }
    size_t Drawn() {
        std::lock_guard<std::mutex> guard(mutex);
        return drawn.size();
    }

    // The answer given for valid records: whether applying them changed the view.
    bool changes = true;
    platform::VirtualClock* clock = nullptr;
    uint64_t drawMs = 0;
    std::mutex mutex;
    // Set when a request is applied and read by the Draw that follows. It is not owned and holds
    // only while the thread keeps that request.
    const DrawRequest* current = nullptr;
    std::vector<float> applied;
    std::vector<float> drawn;
    std::vector<int> steps;
    std::vector<uint32_t> ticks;
    Signal signal;
};

class DrawingThreadTest : public ::testing::Test {
protected:
    // Runs also after a failed assertion, when the thread may still be suspended or running. Tests
    // that stopped the thread themselves reach Stop a second time here.
    ~DrawingThreadTest() override {
        if (thread_) {
            thread_->Resume();
            thread_->Stop();
        }
    }
    void Start(bool animated) {
        thread_ = std::make_unique<DrawingThread>(client_, animated);
        ASSERT_TRUE(thread_->Start(DrawingThread::kPriority));
    }
    // Plays the animation on the clock: one frame slot of 80 ms after each drawn frame,
    // once the thread sleeps on the clock.
    bool PlayUntil(size_t frames) {
        while (client_.Drawn() < frames) {
            // Waits for a frame newer than the one the clock last moved for. Without this the
            // clock could be advanced twice for one frame, and the thread would drop a step.
            // Reaching ten frames takes nine advances, since the last frame needs none after it.
            if (!client_.signal.WaitFor([&] { return client_.Drawn() > advancedFor_; })) return false;
            if (client_.Drawn() >= frames) break;
            if (!clock_.WaitForWaiters(1)) return false;
            advancedFor_ = client_.Drawn();
            clock_.Advance(DrawingThread::kFrameMs);
        }
        return true;
    }

    // Declared before the client and the thread, so it is destroyed after both.
    platform::VirtualClock clock_;
    RecordingClient client_;
    std::unique_ptr<DrawingThread> thread_;
    // Number of frames drawn when the clock was last advanced; it carries over from one PlayUntil
    // call to the next.
    size_t advancedFor_ = 0;
};

TEST_F(DrawingThreadTest, PlainLoopTakesOnlyTheLastPostedRecord) {
    Start(false);
    thread_->PostRequest(Fix(1.0f, 49.0f));
    thread_->PostRequest(Fix(2.0f, 49.0f));
    thread_->PostRequest(Fix(3.0f, 49.0f));
    // One wake serves all three posts: the first two records were replaced before the thread
    // looked.
    thread_->Wake(false);
    ASSERT_TRUE(client_.signal.WaitFor([&] { return client_.Drawn() == 1; }));
    thread_->Stop();
    EXPECT_EQ(client_.applied, std::vector<float>{3.0f});
    EXPECT_EQ(client_.drawn, std::vector<float>{3.0f});
    EXPECT_EQ(thread_->GetCurrentRequest(), nullptr);
}

TEST_F(DrawingThreadTest, UnchangedOrInvalidRecordsDrawOnlyWhenForced) {
    Start(false);
    PositionInfo noFix = Fix(4.0f, 49.0f);
    noFix.hdop = PositionInfo::kHdopNoFix;
    thread_->PostRequest(noFix);
    thread_->Wake(false);
    ASSERT_TRUE(client_.signal.WaitFor([&] { return client_.Applied() == 1; }));
    client_.changes = false;
    thread_->PostRequest(Fix(5.0f, 49.0f));
    thread_->Wake(false);
    ASSERT_TRUE(client_.signal.WaitFor([&] { return client_.Applied() == 2; }));
    // Nothing new is posted here, so the forced frame shows the last record, 5.0, although the
    // client still reports no change.
    thread_->Wake(true);
    ASSERT_TRUE(client_.signal.WaitFor([&] { return client_.Drawn() == 1; }));
    thread_->Stop();
    EXPECT_EQ(client_.drawn, std::vector<float>{5.0f});
}

// A frame asked for while suspended, by a view change or by force, is drawn once on resume.
class SuspendedDrawingThreadTest : public DrawingThreadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SuspendedDrawingThreadTest, PlainLoopDrawsTheOwedFrameOnceOnResume) {
    const bool forced = GetParam();
    // Leaves one reason at a time for the owed frame: a forced wake comes with an unchanged view,
    // an unforced one with a changed view.
    client_.changes = !forced;
    Start(false);
    thread_->Suspend();
    EXPECT_TRUE(thread_->IsSuspended());
    thread_->PostRequest(Fix(6.0f, 49.0f));
    thread_->Wake(forced);
    ASSERT_TRUE(client_.signal.WaitFor([&] { return client_.Applied() == 1; }));
    // The record is done once it is no longer current.
    ASSERT_TRUE(enginetest::Eventually([&] { return thread_->GetCurrentRequest() == nullptr; }));
    EXPECT_EQ(client_.Drawn(), 0u);
    thread_->Resume();
    EXPECT_FALSE(thread_->IsSuspended());
    ASSERT_TRUE(client_.signal.WaitFor([&] { return client_.Drawn() == 1; }));
    // Paid once: an unchanged record after it draws nothing.
    client_.changes = false;
    // Read afresh, because resuming may have applied the record again; only the wake below should
    // add one.
    const size_t applied = client_.Applied();
    thread_->Wake(false);
    ASSERT_TRUE(client_.signal.WaitFor([&] { return client_.Applied() == applied + 1; }));
    ASSERT_TRUE(enginetest::Eventually([&] { return thread_->GetCurrentRequest() == nullptr; }));
    thread_->Stop();
    EXPECT_EQ(client_.drawn, std::vector<float>{6.0f});
}

INSTANTIATE_TEST_SUITE_P(ViewChangedOrForced, SuspendedDrawingThreadTest, ::testing::Bool());

TEST_F(DrawingThreadTest, AnimationPlaysTenStepsEightyMillisecondsApart) {
    Start(true);
    thread_->PostRequest(Fix(8.0f, 49.0f));
    thread_->Wake(false);
    ASSERT_TRUE(PlayUntil(10));
    thread_->Stop();
    EXPECT_EQ(client_.steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Each frame sleeps until 20 ms before its slot ends; the clock moves in 80 ms steps.
    for (size_t k = 1; k < client_.ticks.size(); ++k) EXPECT_EQ(client_.ticks[k] - client_.ticks[k - 1], 80u);
}

// With 120 ms frames and 80 ms slots, step 0 ends at 120 and step 1 at 240. Step 2's slot, 160 to
// 240, is then over, so step 3 follows. Only Draw moves the clock here, so the thread must get
// through without sleeping.
TEST_F(DrawingThreadTest, SlowFramesAreDroppedAndTheAnimationStillEndsAfterTenSteps) {
    client_.clock = &clock_;
    client_.drawMs = 120;
    Start(true);
    thread_->PostRequest(Fix(8.0f, 49.0f));
    thread_->Wake(false);
    ASSERT_TRUE(client_.signal.WaitFor([&] { return client_.Drawn() == 7; }));
    thread_->Stop();
    // Slots 2, 5 and 8 had passed when their turn came; nothing follows step 9.
    EXPECT_EQ(client_.steps, (std::vector<int>{0, 1, 3, 4, 6, 7, 9}));
    EXPECT_EQ(client_.Applied(), 7u);
}

TEST_F(DrawingThreadTest, NewerRecordRestartsTheAnimationAtTheNextFrame) {
    Start(true);
    const PositionInfo first = Fix(10.0f, 49.0f);
    const PositionInfo second = Fix(20.0f, 49.0f);
    thread_->PostRequest(first);
    thread_->Wake(false);
    ASSERT_TRUE(PlayUntil(2));
    thread_->PostRequest(second);
    thread_->Wake(false);
    // The first advance in this call ends the slot of the old record's step 1; the thread then
    // takes up the new record at step 0.
    ASSERT_TRUE(PlayUntil(4));
    thread_->Stop();
    EXPECT_EQ(client_.steps, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(client_.drawn, (std::vector<float>{first.predictedPoints[0].x, first.predictedPoints[1].x,
                                                  second.predictedPoints[0].x, second.predictedPoints[1].x}));
}

// A new thread (made by a drawing-mode switch) owes its first frame: suspended before any
// record came, it draws that frame on resume with no record and no view change.
TEST_F(DrawingThreadTest, NewAnimatedThreadDrawsItsOwedFrameOnResume) {
    // With no change reported and no wake sent, the owed frame is the only reason left to draw.
    client_.changes = false;
    Start(true);
    thread_->Suspend();
    thread_->PostRequest(Fix(8.0f, 49.0f));
    thread_->OweFrame();
    thread_->Resume();
    ASSERT_TRUE(client_.signal.WaitFor([&] { return client_.Drawn() == 1; }));
    // The thread has gone to sleep in the slot after its frame. The clock stays put, so step 1
    // cannot start before the stop.
    ASSERT_TRUE(clock_.WaitForWaiters(1));
    thread_->Stop();
    EXPECT_EQ(client_.steps, std::vector<int>{0});
}

TEST_F(DrawingThreadTest, StopDuringAnAnimationJoinsWithoutTheClock) {
    Start(true);
    thread_->PostRequest(Fix(8.0f, 49.0f));
    thread_->Wake(false);
    ASSERT_TRUE(client_.signal.WaitFor([&] { return client_.Drawn() == 1; }));
    ASSERT_TRUE(clock_.WaitForWaiters(1));  // sleeping to the end of its slot
    // Stopped from another thread so that the wait can be bounded. The clock is not advanced, so
    // Stop itself has to end the sleep.
    auto stopped = std::async(std::launch::async, [&] { thread_->Stop(); });
    EXPECT_EQ(stopped.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    stopped.get();
    EXPECT_EQ(client_.Drawn(), 1u);
    thread_.reset();
}

}  // namespace
