/*
 * Puts the block-input and enable-input commands through the shared command handler and reads
 * their effect from the event handler's blocked flag and from the lengths of the handler's queues.
 * The tests add a command, call Process and check after it, because the effect belongs to the
 * pass.
 */
#include <gtest/gtest.h>

#include "app/shell/CBlockInputCmd.h"
#include "app/shell/CEnableInputCmd.h"
#include "app/shell/CGeneralHelper.h"
#include "gui/framework/CGUIEventHandler.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/support/gui/framework/CommandProbe.h"

namespace {

class InputCommandsTest : public ShellTest {
protected:
    static CGUICommandHandler& Handler() { return *CGUICommandHandler::GetInstance(); }
    static bool Blocked() { return CGUIEventHandler::GetInstance()->IsInputBlocked(); }
    testsupport::CommandProbe probe;
};

TEST_F(InputCommandsTest, BlockInputBlocksQueuesItsFollowUpAndLeaves) {
    testsupport::ProbeCommand* followUp = probe.Make("follow-up");
    Handler().AddCommand(new CBlockInputCmd(followUp));
    Handler().Process();
    EXPECT_TRUE(Blocked());
    // The first pass queues the follow-up but does not run it; the second Process brings its run
    // count to 1.
    EXPECT_EQ(Handler().FindQueue(followUp), CGUICommandHandler::Queue::Waiting);
    Handler().Process();
    EXPECT_EQ(probe.Runs("follow-up"), 1);
    // Only the follow-up is left, and it is not deleted.
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 1);
    EXPECT_FALSE(probe.Deleted("follow-up"));

    Handler().AddCommand(new CBlockInputCmd());
    Handler().Process();
    // Still 1, the follow-up from above: without a follow-up the command queues nothing and leaves
    // no entry of its own.
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 1);
}

TEST_F(InputCommandsTest, EnableInputQueuedOnceClearsTheBlockOnceAndGoes) {
    CGUIEventHandler::GetInstance()->SetInputBlocked(true);
    CGeneralHelper::GetInstance().ExecuteOnce(new CEnableInputCmd());
    Handler().Process();
    EXPECT_FALSE(Blocked());
    // ExecuteOnce leaves nothing behind, unlike the probe command in the test above, which stays
    // idle after its run.
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 0);
    // Without a block it changes nothing.
    CGeneralHelper::GetInstance().ExecuteOnce(new CEnableInputCmd());
    Handler().Process();
    EXPECT_FALSE(Blocked());
}

}  // namespace
