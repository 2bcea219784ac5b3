/*
 * Follows commands through the handler's queues: a registered command rests in Idle, AddCommand
 * moves it to Waiting, Process runs it, and it returns to Idle or stays in Working while it has
 * repeats left. A pass has three places, filled by priority and then by arrival. The probe creates
 * commands and records their runs and deletions, and the virtual clock supplies the time that
 * passes subtract. Further tests cover removal, failures, calls made from inside a running
 * command, other threads, and the deletion of the handler.
 */
#include "gui/framework/CGUICommandHandler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "gui/framework/CGUICommand.h"
#include "platform/time/Clock.h"
#include "tests/support/gui/ErrorCapture.h"
#include "tests/support/gui/framework/CommandProbe.h"

namespace {

using Queue = CGUICommandHandler::Queue;
using Names = std::vector<std::string>;
using testsupport::CommandProbe;
using testsupport::ProbeCommand;

// The members are built before SetUp creates the handler and outlive its deletion in TearDown, so
// commands can still report to the probe while the handler deletes them.
class CommandHandlerTest : public ::testing::Test {
protected:
    void SetUp() override { handler = CGUICommandHandler::CreateInstance(); }
    void TearDown() override { CGUICommandHandler::DeleteInstance(); }

    // Makes and queues commands "a", "b", ... .
    std::vector<ProbeCommand*> AddMany(int count) {
        std::vector<ProbeCommand*> made;
        for (int i = 0; i < count; ++i) {
            // Names are single letters counted up from a, which suits counts up to 26.
            made.push_back(probe.Make(std::string(1, static_cast<char>('a' + i))));
            EXPECT_TRUE(handler->AddCommand(made.back()));
        }
        return made;
    }

    platform::VirtualClock clock;
    CommandProbe probe;
    testsupport::ErrorCapture errors;
    CGUICommandHandler* handler = nullptr;
};

TEST_F(CommandHandlerTest, FiveCommandsRunThreeThenTwo) {
    AddMany(5);
    EXPECT_EQ(probe.In(Queue::Waiting), (Names{"a", "b", "c", "d", "e"}));
    handler->Process();
    EXPECT_EQ(probe.RunLog(), (Names{"a", "b", "c"}));
    EXPECT_EQ(probe.In(Queue::Waiting), (Names{"d", "e"}));
    EXPECT_EQ(probe.In(Queue::Idle), (Names{"a", "b", "c"}));  // retired, can be added again
    handler->Process();
    EXPECT_EQ(probe.RunLog(), (Names{"a", "b", "c", "d", "e"}));
    // Completed is empty once Process returns, because finished commands move on to Idle within
    // the same pass.
    EXPECT_EQ(handler->GetQueueLength(Queue::Completed), 0);
    EXPECT_EQ(handler->GetQueueLength(Queue::Idle), 5);
}

TEST_F(CommandHandlerTest, AnIdleCommandAddedTwiceRunsOnce) {
    ProbeCommand* command = probe.Make("a");
    EXPECT_TRUE(handler->AddCommand(command));
    // Refused because the command is already waiting; a second entry would run it twice.
    EXPECT_FALSE(handler->AddCommand(command));
    handler->Process();
    handler->Process();
    EXPECT_EQ(probe.Runs("a"), 1);
    EXPECT_TRUE(handler->AddCommand(command));  // idle again after its run
    handler->Process();
    EXPECT_EQ(probe.Runs("a"), 2);
}

TEST_F(CommandHandlerTest, ABatchQueuesLikeSingleAddsAndCountsWhatItQueued) {
    ProbeCommand* waiting = probe.Make("w");
    ASSERT_TRUE(handler->AddCommand(waiting));
    ProbeCommand* urgent = probe.Make("u", -1);
    ProbeCommand* plain = probe.Make("p");
    CGUICommand* batch[] = {plain, nullptr, waiting, urgent, plain};
    // Two of the five entries count: plain and urgent. The null is skipped, and waiting and the
    // second plain are in the queue already.
    EXPECT_EQ(handler->AddCommands(batch, 5), 2);
    EXPECT_EQ(probe.In(Queue::Waiting), (Names{"w", "u", "p"}));
    handler->Process();
    // Priority -1 puts u ahead of w, although w was queued first; w and p are equal and keep their
    // order of arrival.
    EXPECT_EQ(probe.RunLog(), (Names{"u", "w", "p"}));
    // A null array gives 0 whatever count comes with it.
    EXPECT_EQ(handler->AddCommands(nullptr, 3), 0);
}

TEST_F(CommandHandlerTest, RefusesNoneUnknownAndRegisteredTwice) {
    EXPECT_FALSE(handler->AddCommand(nullptr));
    CGUICommandHandler::DeleteInstance();
    // No handler exists at this moment, so the command is registered nowhere and the test must own
    // it. The new handler then refuses to queue a command it does not know.
    std::unique_ptr<ProbeCommand> stray(probe.Make("stray"));  // made without a handler
    handler = CGUICommandHandler::CreateInstance();
    EXPECT_FALSE(handler->AddCommand(stray.get()));
    // Registering null answers true but stores nothing: the Idle count below is 1, for the command
    // a alone.
    EXPECT_TRUE(handler->RegisterCommand(nullptr));
    ProbeCommand* command = probe.Make("a");
    EXPECT_FALSE(handler->RegisterCommand(command));
    EXPECT_EQ(handler->GetQueueLength(Queue::Idle), 1);
}

TEST_F(CommandHandlerTest, RemoveDeletesAnIdleCommandAndMarksAWaitingOne) {
    // RemoveCommand takes the pointer by reference and nulls it when it deletes the command, so
    // the variable needs the base pointer type.
    CGUICommand* idle = probe.Make("idle");
    handler->RemoveCommand(idle);
    EXPECT_EQ(idle, nullptr);
    EXPECT_TRUE(probe.Deleted("idle"));

    CGUICommand* waiting = probe.Make("waiting");
    ASSERT_TRUE(handler->AddCommand(waiting));
    CGUICommand* const kept = waiting;
    handler->RemoveCommand(waiting);
    EXPECT_EQ(waiting, kept);  // still queued: only marked
    EXPECT_TRUE(waiting->IsMarkedForDeletion());
    EXPECT_FALSE(probe.Deleted("waiting"));
    // The mark does not cancel the waiting run: the command runs once more and is then deleted
    // instead of going back to Idle.
    handler->Process();
    EXPECT_EQ(probe.Runs("waiting"), 1);
    EXPECT_TRUE(probe.Deleted("waiting"));
    EXPECT_EQ(handler->GetQueueLength(Queue::Idle), 0);

    CGUICommand* unknown = nullptr;
    handler->RemoveCommand(unknown);
}

TEST_F(CommandHandlerTest, AMarkedCommandCannotBeAddedAgain) {
    ProbeCommand* command = probe.Make("a");
    command->RepeatFor(3);
    ASSERT_TRUE(handler->AddCommand(command));
    handler->Process();
    // A separate variable goes to RemoveCommand; the command is only marked, so the original
    // pointer stays valid for the next call.
    CGUICommand* ref = command;
    handler->RemoveCommand(ref);  // working: marked
    EXPECT_FALSE(handler->AddCommand(command));
    handler->Process();
    handler->Process();
    EXPECT_EQ(probe.Runs("a"), 3);  // a marked repeating command runs until it is done
    EXPECT_TRUE(probe.Deleted("a"));
}

TEST_F(CommandHandlerTest, AThrowingCommandIsLoggedRetiredAndThePassGoesOn) {
    std::vector<ProbeCommand*> commands = AddMany(3);
    commands[1]->SetThrows(true);
    // Without the reset to a single run, the failing command would stay in Working and throw again
    // on the next pass.
    commands[1]->RepeatFor(5);  // the failure sets execute-once again
    EXPECT_NO_THROW(handler->Process());
    EXPECT_EQ(probe.RunLog(), (Names{"a", "b", "c"}));
    // The log names the command by its address written as a decimal number, so the expected text
    // has to be built at run time.
    const std::string address = std::to_string(static_cast<long>(reinterpret_cast<intptr_t>(commands[1])));
    EXPECT_EQ(errors.Errors(), (Names{"CGUICommandHandler::Process: An exception happened when calling the command #" +
                                      address + " ()::Do().\n"}));
    EXPECT_EQ(probe.In(Queue::Idle), (Names{"a", "b", "c"}));
}

TEST_F(CommandHandlerTest, ARepeatingCommandRunsEveryPassAndHoldsOnePlace) {
    ProbeCommand* repeating = probe.Make("r");
    repeating->RepeatFor(3);
    ASSERT_TRUE(handler->AddCommand(repeating));
    handler->Process();
    AddMany(4);
    handler->Process();
    EXPECT_EQ(probe.RunLog(), (Names{"r", "r", "a", "b"}));
    // The repeating command holds one of the three places, so just two new ones fit in beside it:
    // a and b in the second pass, c and d in this one. The fourth pass finds nothing left.
    handler->Process();  // r's last pass
    handler->Process();
    EXPECT_EQ(probe.RunLog(), (Names{"r", "r", "a", "b", "r", "c", "d"}));
    EXPECT_EQ(probe.In(Queue::Working), Names{});
}

TEST_F(CommandHandlerTest, RemainingTimeCountsDownByTheTimeBetweenPassesWithWork) {
    ProbeCommand* command = probe.Make("a");
    command->RepeatFor(10);
    command->SetRemainingTime(500);
    clock.Advance(100);
    handler->Process();  // nothing queued: the pass does nothing
    EXPECT_EQ(command->GetRemainingTime(), 500u);
    ASSERT_TRUE(handler->AddCommand(command));
    // The empty pass above did not move the reference time, so this one subtracts the 100 that
    // went by before it: 500 - 100 = 400.
    handler->Process();
    EXPECT_EQ(command->GetRemainingTime(), 400u);
    EXPECT_EQ(handler->GetLastPassTime(), 100u);
    clock.Advance(450);
    // 450 is more than the 400 left, and the value stops at 0 instead of wrapping round.
    handler->Process();
    EXPECT_EQ(command->GetRemainingTime(), 0u);  // never below 0
}

TEST_F(CommandHandlerTest, AnEmptyPassKeepsTheLastPassTime) {
    clock.Advance(100);
    handler->Process();
    EXPECT_EQ(handler->GetLastPassTime(), 0u);
    ProbeCommand* command = probe.Make("a");
    command->SetRemainingTime(1000);
    clock.Advance(300);
    ASSERT_TRUE(handler->AddCommand(command));
    handler->Process();
    // Both waits are subtracted, 1000 - (100 + 300) = 600, although the command was made after the
    // first 100.
    EXPECT_EQ(command->GetRemainingTime(), 600u);  // the idle period counts
    EXPECT_EQ(handler->GetLastPassTime(), 400u);
}

TEST_F(CommandHandlerTest, SmallerPriorityRunsFirstAndEqualOnesInArrivalOrder) {
    ProbeCommand* late = probe.Make("late", 5);
    ProbeCommand* first = probe.Make("first", 0);
    ProbeCommand* second = probe.Make("second", 0);
    ProbeCommand* early = probe.Make("early", -1);
    for (ProbeCommand* c : {late, first, second, early}) ASSERT_TRUE(handler->AddCommand(c));
    EXPECT_EQ(probe.In(Queue::Waiting).size(), 4u);
    // Four commands need two passes of three. The one with priority 5 was added first and is still
    // left for the second pass.
    handler->Process();
    handler->Process();
    EXPECT_EQ(probe.RunLog(), (Names{"early", "first", "second", "late"}));
}

TEST_F(CommandHandlerTest, CommandsMayAddRemoveAndCreateCommandsWhileRunning) {
    ProbeCommand* follower = probe.Make("follower");
    ProbeCommand* leader = probe.Make("leader");
    // The callback runs inside Process, so these calls enter the handler again. Process must not
    // hold a lock that blocks its own thread, or an iterator that they would break, while a
    // command runs.
    leader->OnRun([&](ProbeCommand& self) {
        EXPECT_TRUE(handler->AddCommand(follower));
        EXPECT_TRUE(handler->AddCommand(probe.Make("child")));
        // The leader is working, so it is marked here and deleted once its run is over; deleting
        // it at once would destroy the callback in mid-call.
        CGUICommand* me = &self;
        handler->RemoveCommand(me);
    });
    ASSERT_TRUE(handler->AddCommand(leader));
    handler->Process();
    EXPECT_TRUE(probe.Deleted("leader"));
    handler->Process();
    EXPECT_EQ(probe.RunLog(), (Names{"leader", "follower", "child"}));
}

TEST_F(CommandHandlerTest, CommandsQueuedFromAnotherThreadRunOnTheNextPass) {
    std::vector<ProbeCommand*> made;
    std::thread engine([&] {
        for (int i = 0; i < 20; ++i) {
            ProbeCommand* command = probe.Make("t");
            EXPECT_TRUE(handler->AddCommand(command));
        }
    });
    engine.join();
    // Twenty commands at three a pass need seven passes, since six cover only 18. They share one
    // name, so Runs gives their total.
    for (int pass = 0; pass < 7; ++pass) handler->Process();
    EXPECT_EQ(probe.Runs("t"), 20);
}

TEST_F(CommandHandlerTest, AnotherThreadLooksTheHandlerUpWhileItIsDeletedAndMadeAgain) {
    // A worker asks for the handler to queue its result while the GUI thread goes through
    // shut-down or start-up: it sees the handler or none, never a torn pointer.
    std::atomic<bool> done{false};
    std::atomic<int> seen{0};
    std::thread worker([&] {
        while (!done.load()) {
            // The pointer is compared with null and not followed, because the other thread may
            // delete the handler right after the lookup.
            if (CGUICommandHandler::GetInstance() != nullptr) ++seen;
        }
    });
    for (int round = 0; round < 200; ++round) {
        CGUICommandHandler::DeleteInstance();
        handler = CGUICommandHandler::CreateInstance();
    }
    done = true;
    worker.join();
    EXPECT_EQ(CGUICommandHandler::GetInstance(), handler);
    // Creating while a handler exists returns that same handler.
    EXPECT_EQ(CGUICommandHandler::CreateInstance(), handler);
}

TEST_F(CommandHandlerTest, DeletingTheHandlerDeletesEveryCommand) {
    AddMany(5);
    handler->Process();
    ProbeCommand* repeating = probe.Make("r");
    repeating->RepeatFor(9);
    ASSERT_TRUE(handler->AddCommand(repeating));
    // This pass runs d, e and r, so at deletion five commands are idle and r is still working,
    // with repeats left. Both queues must be emptied.
    handler->Process();
    // TearDown deletes once more, so a call without a handler has to do nothing.
    CGUICommandHandler::DeleteInstance();
    EXPECT_EQ(CGUICommandHandler::GetInstance(), nullptr);
    for (const char* name : {"a", "b", "c", "d", "e", "r"}) EXPECT_TRUE(probe.Deleted(name)) << name;
}

}  // namespace
