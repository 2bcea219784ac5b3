/*
 * Checks how the arrow command moves a cyclic control from page to page. Each press creates a
 * fresh command with a direction and a resume flag and runs it at once, and the test then reads
 * the control's index and the queued commands. Indexes start at 1, and stepping stops at both
 * ends. With the resume flag set, a further step at the last page asks for more results instead.
 */
#include <gtest/gtest.h>

#include "app/dialogs/commands/CNavHandleHorizontalCyclicCommands.h"
#include "tests/app/dialogs/commands/SearchCommandsFixture.h"

namespace {

using searchcommands::SearchCommandsTest;

class CyclicCommandTest : public SearchCommandsTest {
protected:
    // The command is not deleted here, since the handler already owns it.
    void Press(int32_t direction, bool resume = false) {
        // The handler owns every command from its construction.
        auto* command = new CNavHandleHorizontalCyclicCommands(direction);
        command->SetResumeSearch(resume);
        command->Do();
    }
};

TEST_F(CyclicCommandTest, ArrowsStepOnePageAndStopAtEitherEnd) {
    CNavHorizontalCyclicControl* control = Cyclic(3);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetCurrentIndex(), 1u);
    Press(CNavHandleHorizontalCyclicCommands::kPrevious);
    EXPECT_EQ(control->GetCurrentIndex(), 1u);
    // Two steps from page 1 reach page 3, the last one, so the next press has nowhere to go.
    Press(CNavHandleHorizontalCyclicCommands::kNext);
    Press(CNavHandleHorizontalCyclicCommands::kNext);
    EXPECT_EQ(control->GetCurrentIndex(), 3u);
    Mark();
    Press(CNavHandleHorizontalCyclicCommands::kNext);
    EXPECT_EQ(control->GetCurrentIndex(), 3u);
    // Values that are neither direction leave the index at 3 and log no error.
    Press(0);
    Press(7);
    EXPECT_EQ(control->GetCurrentIndex(), 3u);
    Press(CNavHandleHorizontalCyclicCommands::kPrevious);
    EXPECT_EQ(control->GetCurrentIndex(), 2u);
    EXPECT_TRUE(QueuedWithResume().empty());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(CyclicCommandTest, ResumeFlagAsksForMoreResultsOnlyPastTheLastPage) {
    CNavHorizontalCyclicControl* control = Cyclic(2);
    ASSERT_NE(control, nullptr);
    Mark();
    // From page 1 of 2 there is still a page to show, so the flag has no effect and the press is
    // an ordinary step.
    Press(CNavHandleHorizontalCyclicCommands::kNext, true);
    EXPECT_EQ(control->GetCurrentIndex(), 2u);
    EXPECT_TRUE(QueuedWithResume().empty());
    Press(CNavHandleHorizontalCyclicCommands::kNext, true);
    // Exactly one request is queued, and the index stays at 2 because the new results are not
    // there yet.
    EXPECT_EQ(QueuedWithResume(), (Strings{"resume search"}));
    EXPECT_EQ(control->GetCurrentIndex(), 2u);
}

TEST_F(CyclicCommandTest, MissingObjectIsLoggedAndCaught) {
    {
        // Passing false leaves the command without an object it needs, although the control itself
        // exists.
        CNavHorizontalCyclicControl* control = Cyclic(2, false);
        ASSERT_NE(control, nullptr);
        errors.Clear();
        EXPECT_NO_THROW(Press(CNavHandleHorizontalCyclicCommands::kNext));
        // The index is unchanged, so the command fails before it moves the page.
        EXPECT_EQ(control->GetCurrentIndex(), 1u);
        EXPECT_TRUE(Logged("CNavHandleHorizontalCyclicCommands::Do: Could not find all of the necessary objects.\n"));
        EXPECT_TRUE(
            Logged("CNavHandleHorizontalCyclicCommands::Do: An exception occurred while executing this command.\n"));
    }
}

}  // namespace
