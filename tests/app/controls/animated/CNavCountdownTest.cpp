/*
 * Runs a countdown control through virtual time and checks its text, its remaining milliseconds,
 * its end command and its timer registration together. Time comes in two ways: Pass lets
 * milliseconds go by so that the registered timer drives the control, while DoAnimate hands over a
 * step directly, with kOne standing for one interval of a second. Start registers the control, and
 * reaching zero, Stop or destruction takes the registration away, which Registrations counts. The
 * command goes to the handler's waiting queue at zero and runs once Process is called.
 */
#include "app/controls/animated/CNavCountdown.h"

#include "gui/framework/CGUIText.h"
#include "tests/app/controls/animated/AnimatedFixture.h"

namespace {

using testsupport::CommandProbe;
using Queue = CGUICommandHandler::Queue;

class CountdownTest : public AnimatedControlsTest {
protected:
    // Prefix text 7 ("T7"), suffix text 8 ("T8").
    std::unique_ptr<CNavCountdown> Make(int32_t seconds, CGUICommand* command) {
        return std::make_unique<CNavCountdown>(0, 0, Px(60), Px(20), root.get(), 302, 7, 8, seconds, command);
    }
    static std::string Shown(const CNavCountdown& countdown) { return countdown.GetText()->GetTextString().GetUtf8(); }
    std::vector<std::string> Waiting() const { return probe.In(Queue::Waiting); }
};

TEST_F(CountdownTest, CountsDownOncePerSecondAndPostsAtTheEnd) {
    auto countdown = Make(5, probe.Make("done"));
    EXPECT_EQ(Shown(*countdown), "T7 5 T8");
    countdown->Reset();
    countdown->Start();
    // One millisecond short of the interval nothing changes; the next pass ends at 1999 ms, so
    // just one step falls into it and the text goes from 5 to 4.
    Pass(999);
    EXPECT_EQ(Shown(*countdown), "T7 5 T8");
    for (const char* expected : {"T7 4 T8", "T7 3 T8", "T7 2 T8", "T7 1 T8"}) {
        Pass(1000);
        EXPECT_EQ(Shown(*countdown), expected);
        EXPECT_TRUE(Waiting().empty());
    }
    Pass(1000);
    EXPECT_EQ(Shown(*countdown), "T7 0 T8");
    EXPECT_EQ(Waiting(), std::vector<std::string>{"done"});
    EXPECT_EQ(Registrations(), 0);
}

TEST_F(CountdownTest, LateStepsStopAndRestart) {
    auto countdown = Make(5, probe.Make("done"));
    countdown->Start();
    countdown->DoAnimate(2 * kOne);
    EXPECT_EQ(Shown(*countdown), "T7 3 T8");
    countdown->DoAnimate(kOne / 2);  // below one interval: nothing subtracted
    EXPECT_EQ(countdown->GetRemainingMs(), 3000);
    countdown->Stop();
    EXPECT_EQ(Registrations(), 0);
    // Stop leaves the remaining 3000 ms alone, so this start goes on from there and one interval
    // gives 2.
    countdown->Start();
    countdown->DoAnimate(kOne);
    EXPECT_EQ(Shown(*countdown), "T7 2 T8");
    // Three intervals against two remaining seconds: the overshoot still ends the count and posts
    // one command.
    countdown->DoAnimate(3 * kOne);
    EXPECT_EQ(Waiting(), std::vector<std::string>{"done"});
    CGUICommandHandler::GetInstance()->Process();
    EXPECT_EQ(probe.Runs("done"), 1);
    // Ended without a reset: the next step posts again at once.
    countdown->Start();
    countdown->DoAnimate(kOne);
    EXPECT_EQ(Waiting(), std::vector<std::string>{"done"});
    // A reset keeps the shown number until the next step.
    countdown->SetSeconds(10);
    countdown->Reset();
    EXPECT_EQ(Shown(*countdown), "T7 0 T8");
    EXPECT_EQ(countdown->GetRemainingMs(), 10000);
}

TEST_F(CountdownTest, DestroyingARunningCountdownDropsItsCommand) {
    auto countdown = Make(5, probe.Make("done"));
    countdown->Start();
    EXPECT_EQ(Registrations(), 1);
    countdown.reset();
    EXPECT_EQ(Registrations(), 0);
    EXPECT_TRUE(probe.Deleted("done"));
    // Twice the full count, so a timer or command that outlived the control would show up in the
    // runs below.
    Pass(10000);
    CGUICommandHandler::GetInstance()->Process();
    EXPECT_EQ(probe.Runs("done"), 0);
}

TEST_F(CountdownTest, StreamedCountdownShowsItsTextUntilTheFirstStep) {
    testsupport::NavCountdownDesc desc;
    desc.prefixTextId = 7;
    desc.suffixTextId = 8;
    desc.seconds = 2;
    desc.text = testsupport::GuiTextDesc{};
    desc.text->textId = -1;
    // A literal that differs from the number text tells whether Start or only the first step
    // rewrites it.
    desc.text->literal = "ready";
    desc.object = testsupport::GuiPlain(0, 0, 60, 20, 302);
    auto countdown = LoadAs<CNavCountdown>(desc, &testsupport::WriteNavCountdownElement);
    ASSERT_NE(countdown, nullptr);
    ASSERT_NE(countdown->GetText(), nullptr);
    EXPECT_EQ(countdown->GetText()->GetOwner(), countdown.get());
    countdown->Start();
    EXPECT_EQ(Shown(*countdown), "ready");
    countdown->DoAnimate(2 * kOne);  // no command: ends silently
    EXPECT_EQ(Shown(*countdown), "T7 0 T8");
    EXPECT_EQ(Registrations(), 0);
    // A second count from the file beyond what milliseconds can hold is held at the largest.
    desc.seconds = INT32_MAX;
    auto longest = LoadAs<CNavCountdown>(desc, &testsupport::WriteNavCountdownElement);
    ASSERT_NE(longest, nullptr);
    EXPECT_EQ(longest->GetRemainingMs(), INT32_MAX);
    desc.version = 2;
    EXPECT_EQ(LoadError(desc, &testsupport::WriteNavCountdownElement),
              "CNavCountdown::ReadFromStream: Incompatible class version! Current version is 1, read version is 2.\n");
}

}  // namespace
