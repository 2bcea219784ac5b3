/*
 * Plays a picture sequence on its own thread and checks, step by step, what is drawn, when the end
 * command is posted and when the thread ends. StartAnimation runs the first step without any time
 * passing; after it the thread sleeps on the virtual clock, so a test waits for the sleeper,
 * advances the clock by one interval and waits for the step to finish. Mode 0 plays once, mode 1
 * goes forwards and backwards, and mode 2 loops. The order in which animator, handler and root are
 * destroyed is tested too, because the end command must be deleted just once.
 */
#include "app/controls/animator/CNavPictureAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/strings/CGUIString.h"
#include "foundation/threads/RecursiveLock.h"
#include "gui/framework/CGUICommandHandler.h"
#include "platform/time/Clock.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/support/writers/AnimationCommandWriter.h"
#include "tests/support/writers/PictureAnimatorWriter.h"

namespace {

constexpr int32_t kA = 11, kB = 12, kC = 13, kBack = 20;
constexpr int32_t kInterval = 40;

class PictureAnimatorTest : public NavControlsTest {
protected:
    void SetUp() override {
        NavControlsTest::SetUp();
        for (int32_t id : {kA, kB, kC, kBack}) gfx->SetImageSize(id, 10, 10);
    }

    // Pictures A, B, C (or the IDs given) with an end command named "end".
    std::unique_ptr<CNavPictureAnimator> Make(int32_t mode, std::vector<int32_t> pictures = {kA, kB, kC},
                                              int32_t interval = kInterval) {
        // The list length is fixed at construction, from the size of the vector, so each picture
        // can then be set by index. An empty vector gives an animator without pictures.
        auto animator = std::make_unique<CNavPictureAnimator>(Px(10), Px(20), Px(30), Px(30), root.get(), 371,
                                                              static_cast<int32_t>(pictures.size()), mode, interval,
                                                              false, probe.Make("end"));
        for (size_t i = 0; i < pictures.size(); ++i) {
            animator->SetPicture(static_cast<int32_t>(i), pictures[i],
                                 CGUIString(("p" + std::to_string(pictures[i]) + ".png").c_str()));
        }
        return animator;
    }

    // Lets the sleeping thread run its next step, the given one since the start.
    void NextStep(CNavPictureAnimator& animator, uint32_t step) {
        // The thread must be asleep before the clock moves, or the advance would pass it by and
        // the step would not come. The step number is a running total that a second StartAnimation
        // on a live thread does not reset.
        ASSERT_TRUE(clock.WaitForWaiters(1));
        clock.Advance(kInterval);
        ASSERT_TRUE(animator.WaitForThreadSteps(step));
    }

    // Whether the end command was posted since the last call (it is run to clear it).
    bool Posted() {
        // The queue is read before Process empties it, and the comparison holds for exactly one
        // waiting end command.
        const bool waiting = probe.In(CGUICommandHandler::Queue::Waiting) == std::vector<std::string>{"end"};
        CGUICommandHandler::GetInstance()->Process();
        return waiting;
    }

    // Starts and runs the steps, collecting the pictures shown and whether each step posted.
    void Run(CNavPictureAnimator& animator, uint32_t steps, std::vector<int32_t>& shown, std::vector<bool>& posts) {
        animator.StartAnimation(true);
        ASSERT_TRUE(animator.WaitForThreadSteps(1));
        for (uint32_t step = 1; step <= steps; ++step) {
            if (step > 1) NextStep(animator, step);
            // Blits hands out the blits recorded since it was last asked, so each picture is
            // collected once.
            for (int32_t id : Blits()) shown.push_back(id);
            posts.push_back(Posted());
        }
    }

    platform::VirtualClock clock;
};

TEST_F(PictureAnimatorTest, PlayOnceShowsTheNextPicturesThenStopsHidesAndPostsOnce) {
    auto animator = Make(0);
    gfx->ClearCalls();
    // The index starts at 0 and the step moves it before drawing, so the first picture drawn is B,
    // not A.
    animator->StartAnimation(true);
    ASSERT_TRUE(animator->WaitForThreadSteps(1));
    EXPECT_FALSE(animator->IsInvisible());
    // One frame: clip, saved screen, picture, refresh.
    const std::vector<std::string> frame = gfx->Calls();
    ASSERT_GE(frame.size(), 5u);
    EXPECT_EQ(frame[0].rfind("CopyScreen", 0), 0u);
    // The clip is given as edges: 10 + 30 = 40 and 20 + 30 = 50.
    EXPECT_EQ(frame[1], "SetCliprect 10,20,40,50");
    EXPECT_EQ(frame[2], "RestoreScreen 10,20");
    EXPECT_EQ(frame[3].rfind("BlitImgExt 12,", 0), 0u);
    EXPECT_EQ(frame[4], "Refresh");
    gfx->ClearCalls();
    EXPECT_FALSE(Posted());

    NextStep(*animator, 2);
    EXPECT_EQ(Blits(), std::vector<int32_t>{kC});
    EXPECT_FALSE(Posted());
    // The third step finds no picture after C: it draws C again, and by its end the command is
    // posted, the animation stopped and the control hidden.
    NextStep(*animator, 3);
    EXPECT_EQ(Blits(), std::vector<int32_t>{kC});
    EXPECT_TRUE(Posted());
    EXPECT_FALSE(animator->IsRunning());
    EXPECT_TRUE(animator->IsInvisible());
    animator.reset();
    EXPECT_TRUE(Blits().empty());
    EXPECT_FALSE(Posted());
}

TEST_F(PictureAnimatorTest, ForwardsAndBackwardsPostsAtEachTurnAndStopsAtTheNextTurnWhenAsked) {
    auto animator = Make(1);
    std::vector<int32_t> shown;
    std::vector<bool> posts;
    Run(*animator, 5, shown, posts);
    // From A the steps go B, C, B, A, B. The posts come with the step that leaves an end: step 3
    // turning back from C and step 5 turning at A.
    EXPECT_EQ(shown, (std::vector<int32_t>{kB, kC, kB, kA, kB}));
    EXPECT_EQ(posts, (std::vector<bool>{false, false, true, false, true}));

    // With false the stop waits for the next turn: step 6 still reaches C, and step 7 turns to B,
    // posts and ends.
    animator->StopAnimation(false);
    EXPECT_TRUE(animator->IsRunning());
    NextStep(*animator, 6);
    EXPECT_EQ(Blits(), std::vector<int32_t>{kC});
    NextStep(*animator, 7);
    EXPECT_EQ(Blits(), std::vector<int32_t>{kB});
    EXPECT_TRUE(Posted());
    EXPECT_FALSE(animator->IsRunning());
}

TEST_F(PictureAnimatorTest, LoopWrapsToTheFirstPictureAndPostsAtEachWrap) {
    auto animator = Make(2);
    std::vector<int32_t> shown;
    std::vector<bool> posts;
    Run(*animator, 6, shown, posts);
    // The step that comes back to A is the one that posts, here steps 3 and 6.
    EXPECT_EQ(shown, (std::vector<int32_t>{kB, kC, kA, kB, kC, kA}));
    EXPECT_EQ(posts, (std::vector<bool>{false, false, true, false, false, true}));
}

TEST_F(PictureAnimatorTest, PictureZeroEndsTheSequenceBeforeIt) {
    // The 0 at index 2 cuts the sequence to A and B, so step 2 repeats B and ends; C at index 3 is
    // not reached.
    auto animator = Make(0, {kA, kB, 0, kC});
    std::vector<int32_t> shown;
    std::vector<bool> posts;
    Run(*animator, 2, shown, posts);
    EXPECT_EQ(shown, (std::vector<int32_t>{kB, kB}));
    EXPECT_EQ(posts, (std::vector<bool>{false, true}));
    EXPECT_FALSE(animator->IsRunning());
}

TEST_F(PictureAnimatorTest, WithABackgroundImageTheScreenIsNeverCopied) {
    auto animator = Make(2);
    animator->SetBackgroundImage(kBack, CGUIString("back.png"));
    gfx->ClearCalls();
    animator->StartAnimation(true);
    ASSERT_TRUE(animator->WaitForThreadSteps(1));
    EXPECT_TRUE(gfx->CallsStartingWith("CopyScreen").empty());
    EXPECT_TRUE(gfx->CallsStartingWith("RestoreScreen").empty());
    EXPECT_EQ(Blits(), (std::vector<int32_t>{kBack, kB}));
}

TEST_F(PictureAnimatorTest, NothingToShowStartsNoThread) {
    struct Case {
        int32_t pictures;
        int32_t interval;
    };
    // An interval of 0 and an empty list each prevent the start on their own; the control then
    // stays hidden.
    for (const Case& c : {Case{3, 0}, Case{0, kInterval}}) {
        std::vector<int32_t> ids(static_cast<size_t>(c.pictures), kA);
        auto animator = Make(2, ids, c.interval);
        animator->StartAnimation(true);
        EXPECT_FALSE(animator->IsRunning());
        EXPECT_FALSE(animator->HasLiveThread());
        EXPECT_EQ(animator->ThreadsStartedForTesting(), 0);
        EXPECT_TRUE(animator->IsInvisible());
    }
    // Step on an empty list reads no picture.
    auto empty = Make(0, {});
    empty->Step();
    EXPECT_TRUE(Blits().empty());
}

TEST_F(PictureAnimatorTest, FramesWaitForTheDrawingLock) {
    auto animator = Make(2);
    animator->StartAnimation(true);
    ASSERT_TRUE(animator->WaitForThreadSteps(1));
    ASSERT_TRUE(clock.WaitForWaiters(1));
    // The lock is taken while the thread sleeps, so once the clock wakes it the step can't draw.
    // The wait with a limit of 100 has to run out, and the step completes after Leave.
    gfx->DrawingLock().Enter();
    clock.Advance(kInterval);
    EXPECT_FALSE(animator->WaitForThreadSteps(2, 100));
    gfx->DrawingLock().Leave();
    EXPECT_TRUE(animator->WaitForThreadSteps(2));
}

TEST_F(PictureAnimatorTest, SecondStartKeepsTheLiveThreadAndRestartsFromTheFirstPicture) {
    auto animator = Make(2);
    animator->StartAnimation(true);
    ASSERT_TRUE(animator->WaitForThreadSteps(1));
    NextStep(*animator, 2);
    EXPECT_EQ(animator->GetCurrentIndex(), 2);
    // The index goes back to 0 and the thread stays, so the next step is number 3 in its count and
    // draws B again.
    animator->StartAnimation(true);
    EXPECT_EQ(animator->GetCurrentIndex(), 0);
    EXPECT_EQ(animator->ThreadsStartedForTesting(), 1);
    Blits();
    NextStep(*animator, 3);
    EXPECT_EQ(Blits(), std::vector<int32_t>{kB});
}

TEST_F(PictureAnimatorTest, StartingAndStoppingRepeatedlyKeepsOneThreadAndDeletingAWaitingAnimatorReturns) {
    auto animator = Make(2);
    for (int i = 0; i < 1000; ++i) {
        animator->StartAnimation(true);
        animator->StopAnimation(true);
    }
    EXPECT_LE(animator->MaxLiveThreadsForTesting(), 1);
    EXPECT_FALSE(animator->IsRunning());
    // A thread that ended in its first step is joined, not waited for.
    auto once = Make(3);
    once->StartAnimation(true);
    ASSERT_TRUE(once->WaitForThreadSteps(1));
    EXPECT_FALSE(once->IsRunning());
    once.reset();
    // A running one sleeping on the clock: the stop wakes it, no time has to pass.
    animator->StartAnimation(true);
    ASSERT_TRUE(animator->WaitForThreadSteps(1));
    ASSERT_TRUE(clock.WaitForWaiters(1));
    animator.reset();
    EXPECT_EQ(clock.Waiters(), 0);
}

// The end command has one owner whatever goes first: the handler that registered it, or the
// animator for one made while no handler existed. A second delete is the sanitizer's to catch.
TEST_F(PictureAnimatorTest, TheEndCommandIsDeletedOnceWhateverGoesFirst) {
    enum class First { Animator, Handler, Root, NoHandlerAtMaking };
    const struct {
        const char* name;
        First first;
    } cases[] = {
        {"animator-first", First::Animator},
        {"handler-first", First::Handler},
        {"root-first", First::Root},
        {"made-without-handler", First::NoHandlerAtMaking},
    };
    for (const auto& c : cases) {
        // The command is made between deleting and creating the handler, so the new handler has
        // not registered it and the animator has to delete it.
        if (c.first == First::NoHandlerAtMaking) CGUICommandHandler::DeleteInstance();
        CGUICommand* end = probe.Make(c.name);
        if (c.first == First::NoHandlerAtMaking) CGUICommandHandler::CreateInstance();
        auto animator = std::make_unique<CNavPictureAnimator>(Px(10), Px(20), Px(30), Px(30), root.get(), 371, 3, 0,
                                                              kInterval, false, end);
        if (c.first == First::Handler) {
            CGUICommandHandler::DeleteInstance();
            animator.reset();
            CGUICommandHandler::CreateInstance();
        } else if (c.first == First::Root) {
            // The root's exit deletes the handler before the children go.
            animator.release();
            // The root is the animator's parent and deletes it, so the unique_ptr had to let go
            // first. A new root follows for the later cases.
            root.reset();
            root = std::make_unique<CGUI>(0, 0, Px(480), Px(272), 1);
        }
        animator.reset();
        EXPECT_TRUE(probe.Deleted(c.name)) << c.name;
    }
}

TEST_F(PictureAnimatorTest, AStreamedEndCommandIsTheHandlersAndGoesWithTheRoot) {
    testsupport::PictureAnimatorDesc desc;
    desc.object = testsupport::GuiPlain(10, 20, 30, 30, 371);
    desc.pictures = {{kA, "a.png"}};
    testsupport::NavOpenRollMenuCommandDesc command;
    command.rollMenuId = 5;
    desc.endCommand = testsupport::CommandElement(command);
    auto animator = LoadAs<CNavPictureAnimator>(desc, &testsupport::WritePictureAnimatorElement);
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(CGUICommandHandler::GetInstance()->GetQueueLength(CGUICommandHandler::Queue::Idle), 1);
    root->AddObject(animator.release());
    // Nothing is checked after this; a command deleted twice would show as a crash or sanitizer
    // report here.
    root.reset();
    root = std::make_unique<CGUI>(0, 0, Px(480), Px(272), 1);
}

TEST_F(PictureAnimatorTest, SetPictureRefusesAnIndexBeyondTheList) {
    auto animator = Make(0);
    // Three pictures allow the indexes 0 to 2; an empty file name is accepted.
    EXPECT_FALSE(animator->SetPicture(3, kA, CGUIString("x.png")));
    EXPECT_FALSE(animator->SetPicture(-1, kA, CGUIString("x.png")));
    EXPECT_TRUE(animator->SetPicture(2, kA, CGUIString()));
}

TEST_F(PictureAnimatorTest, StreamBindsThePicturesAndTheBackground) {
    testsupport::PictureAnimatorDesc desc;
    desc.object = testsupport::GuiPlain(10, 20, 30, 30, 371);
    desc.mode = 1;
    desc.pictures = {{kA, "a.png"}, {kB, "b.png"}, {kC, "c.png"}};
    desc.backgroundImage = kBack;
    desc.backgroundFile = "back.png";
    auto animator = LoadAs<CNavPictureAnimator>(desc, &testsupport::WritePictureAnimatorElement);
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetMode(), 1);
    EXPECT_EQ(animator->GetNumberOfPictures(), 3);
    // Loading takes one use of each picture and of the background, and deleting the animator gives
    // them all back.
    for (int32_t id : {kA, kB, kC, kBack}) EXPECT_EQ(Resources().GetImageUseCount(id), 1) << id;
    animator.reset();
    for (int32_t id : {kA, kB, kC, kBack}) EXPECT_EQ(Resources().GetImageUseCount(id), 0) << id;
}

TEST_F(PictureAnimatorTest, StreamRefusesOtherVersionsAndBadPictureCounts) {
    struct Case {
        int32_t version;
        int32_t count;
        std::string message;
    };
    const Case cases[] = {
        {2, 0,
         "CNavPictureAnimator::ReadFromStream: Incompatible class version! Current version is 1, read version "
         "is 2. \n"},
        {0, 0,
         "CNavPictureAnimator::ReadFromStream: Incompatible class version! Current version is 1, read version "
         "is 0. \n"},
        {1, -1, "CNavPictureAnimator::ReadFromStream: Illegal number of pictures -1.\n"},
        {1, 1752, "CNavPictureAnimator::ReadFromStream: Illegal number of pictures 1752.\n"},
    };
    for (const Case& c : cases) {
        // The error list outlives a round, so it is emptied to make front() the first error of
        // this case.
        errors.Clear();
        testsupport::PictureAnimatorDesc desc;
        desc.version = c.version;
        // Written apart from the picture list, which is not filled here, so with version 1 the
        // count alone has to cause the refusal.
        desc.pictureCount = c.count;
        EXPECT_ANY_THROW(Load(desc, &testsupport::WritePictureAnimatorElement)) << c.message;
        ASSERT_FALSE(errors.Errors().empty());
        EXPECT_EQ(errors.Errors().front(), c.message);
    }
}

}  // namespace
