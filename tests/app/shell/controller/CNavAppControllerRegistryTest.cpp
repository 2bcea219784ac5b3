/*
 * Checks how the controller keeps its lists of commands for each event, and how long its single
 * instance lives. Tests register probe commands, raise events by number or through a notification,
 * and look at the queue a command is in or at the run log. Lists are searched from event 1 upwards
 * when a command is removed, and raising an event leaves its list as it was.
 */
#include <algorithm>

#include "tests/app/shell/controller/ControllerFixture.h"

using Queue = CGUICommandHandler::Queue;

TEST_F(ControllerTest, RegisteringQueuesAtOnceOnlyForEventsWithAState) {
    // Indexed by event number. Entry 0 is not read, as the loop starts at 1; events 5, 10, 12, 16
    // and 18 wait for a raise before they queue anything.
    const bool queuedAtOnce[CNavAppController::kEventCount] = {false, true,  true, true,  true, false, true,
                                                               true,  true,  true, false, true, false, true,
                                                               true,  true,  false, true, false};
    for (int event = 1; event < CNavAppController::kEventCount; ++event) {
        // A new command for each event, so one still waiting from an earlier event cannot falsify
        // the check.
        auto* command = probe.Make("e" + std::to_string(event));
        EXPECT_TRUE(controller->RegisterUpdateCommand(event, command));
        EXPECT_EQ(IsWaiting(command), queuedAtOnce[event]) << "event " << event;
    }
}

TEST_F(ControllerTest, RegisteringRefusesNullAndEventsOutsideTheLists) {
    auto* command = probe.Make("c");
    EXPECT_FALSE(controller->RegisterUpdateCommand(1, nullptr));
    EXPECT_FALSE(controller->RegisterUpdateCommand(-1, command));
    // The count itself is the first number past the last valid event.
    EXPECT_FALSE(controller->RegisterUpdateCommand(CNavAppController::kEventCount, command));
    EXPECT_EQ(QueueOf(command), Queue::Idle);
    EXPECT_FALSE(controller->UnregisterUpdateCommand(command));
}

TEST_F(ControllerTest, UnregisteringRemovesTheFirstOccurrenceInTheLowestList) {
    auto* twice = probe.Make("twice");
    auto* onZero = probe.Make("zero");
    // Registered on 16 before 5, so the removal from 5 below shows that the event number decides
    // and not the order of registration.
    ASSERT_TRUE(controller->RegisterUpdateCommand(16, twice));
    ASSERT_TRUE(controller->RegisterUpdateCommand(5, twice));
    ASSERT_TRUE(controller->RegisterUpdateCommand(0, onZero));

    EXPECT_TRUE(controller->UnregisterUpdateCommand(twice));
    // Still on 16: raising 16 queues it, raising 5 does not.
    controller->RaiseEvent(5);
    EXPECT_FALSE(IsWaiting(twice));
    controller->RaiseEvent(16);
    EXPECT_TRUE(IsWaiting(twice));
    EXPECT_TRUE(controller->UnregisterUpdateCommand(twice));
    EXPECT_FALSE(controller->UnregisterUpdateCommand(twice));
    // Nothing registers on list 0, so it is not searched.
    EXPECT_FALSE(controller->UnregisterUpdateCommand(onZero));
}

TEST_F(ControllerTest, RaisingQueuesTheListInOrderAndKeepsIt) {
    auto* first = probe.Make("first");
    auto* second = probe.Make("second");
    ASSERT_TRUE(controller->RegisterUpdateCommand(16, first));
    ASSERT_TRUE(controller->RegisterUpdateCommand(16, second));
    // The second round shows that raising does not use up the list.
    for (int round = 0; round < 2; ++round) {
        probe.ClearRunLog();
        controller->NotifySearchChanged();
        Process();
        EXPECT_EQ(probe.RunLog(), (std::vector<std::string>{"first", "second"})) << "round " << round;
    }
}

TEST_F(ControllerTest, InstanceIsEmptyAfterReleaseAndNotMadeAgain) {
    EXPECT_TRUE(CNavAppController::HasInstance());
    // Gives up the class's own reference. After this GetInstance returns an empty pointer and does
    // not build a new controller.
    CNavAppController::ReleaseInstance();
    EXPECT_FALSE(CNavAppController::HasInstance());
    EXPECT_FALSE(CNavAppController::GetInstance());
    // A holder keeps the object alive.
    auto* command = probe.Make("c");
    EXPECT_TRUE(controller->RegisterUpdateCommand(16, command));
}
