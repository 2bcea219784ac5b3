/*
 * Exercises the dialog state stack by itself: bounds, lookups, removals and the values it stores
 * beside the states. A pushed or created state first waits as the pending state and counts as the
 * position just past the stack, so the tests look at size, position and pending state together.
 * Enter puts a state on the stack; the other tests leave the queue unrun, which keeps a state
 * pending.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <typeinfo>

#include "app/shell/controller/CNavAppController.h"
#include "tests/app/shell/controller/FakeCoreAccess.h"
#include "tests/app/shell/states/StatesFixture.h"

namespace statestest {
namespace {

class CDialogStateStackTest : public StatesTest {};

TEST_F(CDialogStateStackTest, FreshStackHoldsTheRootAndRefusesTypesAbove108) {
    ASSERT_EQ(Stack().GetSize(), 1u);
    EXPECT_EQ(At(0)->GetType(), 8);
    EXPECT_EQ(At(0)->GetDialogId(), 0);
    EXPECT_EQ(Stack().GetCurrentType(), -1);
    EXPECT_EQ(Stack().GetDirection(), 0);
    EXPECT_FALSE(Stack().GetPendingState());

    // The refused type changes nothing: no pending state, the same stack and no waiting command.
    EXPECT_FALSE(Stack().PushState(109, 5));
    EXPECT_FALSE(Stack().GetPendingState());
    EXPECT_EQ(Types(), std::vector<int32_t>{8});
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Waiting), 0);

    // 108 and negative types are generic states.
    for (int32_t type : {108, -4}) {
        EXPECT_TRUE(Stack().CreateState(type, 7)) << type;
        ASSERT_TRUE(Stack().GetPendingState());
        EXPECT_EQ(typeid(*Stack().GetPendingState()), typeid(CDialogState));
        EXPECT_EQ(Stack().GetPendingState()->GetType(), type);
    }
}

TEST_F(CDialogStateStackTest, OnlyTheLastPushStaysPendingAndCountsAsPositionSize) {
    ASSERT_TRUE(Stack().PushState(20, 1));
    CountedPtr<CDialogState> first = Stack().GetPendingState();
    ASSERT_TRUE(Stack().PushState(21, 2));
    CountedPtr<CDialogState> second = Stack().GetPendingState();
    // The second push replaces the first state outright. The use count of 1 also shows that no
    // queued command still holds it.
    ASSERT_NE(first.Get(), second.Get());
    EXPECT_FALSE(Stack().Contains(first.Get()));
    EXPECT_EQ(first.UseCount(), 1);  // only the test holds it now

    CountedPtr<CDialogState> state;
    // With one state on the stack, position 1 equals the size and therefore means the pending
    // state.
    EXPECT_TRUE(Stack().GetStateAt(1, state));
    EXPECT_EQ(state.Get(), second.Get());
    uint32_t position = 0;
    EXPECT_TRUE(Stack().IndexOf(second.Get(), position));
    EXPECT_EQ(position, 1u);

    ASSERT_TRUE(Stack().ClearPendingState());
    // With size 1 and nothing pending, 1 is the first bad position; the largest value would wrap
    // to 0 in a check that adds one.
    for (uint32_t bad : {1u, 2u, std::numeric_limits<uint32_t>::max()}) {
        // Filled beforehand, so the empty result below proves that a failed lookup clears its
        // output.
        state = At(0);
        EXPECT_FALSE(Stack().GetStateAt(bad, state)) << bad;
        EXPECT_FALSE(state) << bad;
    }
    EXPECT_FALSE(dialogstack::StateAt(-1));
    EXPECT_EQ(dialogstack::PositionOf(second.Get()), -1);
    EXPECT_FALSE(Stack().CommitPendingState());
}

TEST_F(CDialogStateStackTest, LookupByTypePrefersTheStackOverThePendingState) {
    Enter(20, 1);
    ASSERT_EQ(Types(), (std::vector<int32_t>{8, 20}));
    ASSERT_TRUE(Stack().CreateState(20, 2));
    // 9 fits no result, so a lookup that wrote nothing would show. The pending state of type 20
    // would be position 2, yet the entered one at 1 wins.
    uint32_t position = 9;
    EXPECT_TRUE(Stack().IndexOfType(20, position));
    EXPECT_EQ(position, 1u);
    ASSERT_TRUE(Stack().CreateState(30, 2));
    EXPECT_TRUE(Stack().IndexOfType(30, position));
    EXPECT_EQ(position, 2u);
    EXPECT_FALSE(Stack().IndexOfType(31, position));
    EXPECT_EQ(dialogstack::LowestPositionOfType(31), -1);
    EXPECT_EQ(dialogstack::LowestPositionOfType(109), -1);
}

TEST_F(CDialogStateStackTest, RemovalsAroundThePendingState) {
    Enter(20, 1);
    ASSERT_TRUE(Stack().CreateState(30, 2));
    CountedPtr<CDialogState> pending = Stack().GetPendingState();

    EXPECT_TRUE(Stack().RemoveStatesAbove(pending.Get()));
    EXPECT_EQ(Types(), (std::vector<int32_t>{8, 20}));
    EXPECT_EQ(Stack().GetPendingState().Get(), pending.Get());

    // Above the root: the second state and the pending one go.
    EXPECT_TRUE(Stack().RemoveStatesAbove(At(0).Get()));
    EXPECT_EQ(Types(), std::vector<int32_t>{8});
    EXPECT_FALSE(Stack().GetPendingState());
    // The test's own pointer keeps the dropped state alive, so its address can still be asked
    // about; the stack no longer knows it.
    EXPECT_FALSE(Stack().RemoveStatesAbove(pending.Get()));
    EXPECT_FALSE(Stack().RemoveStatesBelow(pending.Get()));

    ASSERT_TRUE(Stack().CreateState(30, 2));
    pending = Stack().GetPendingState();
    EXPECT_TRUE(Stack().RemoveStatesBelow(pending.Get()));
    EXPECT_EQ(Stack().GetSize(), 0u);
    EXPECT_EQ(Stack().GetPendingState().Get(), pending.Get());
    // An empty stack refuses to push or go back; the new pending state stays.
    EXPECT_FALSE(Stack().PushState(40, 3));
    EXPECT_FALSE(Stack().GoBack());
    ASSERT_TRUE(Stack().GetPendingState());
    // The push returned false and still replaced the pending type 30 with 40, unlike the refused
    // 109, which leaves no pending state.
    EXPECT_EQ(Stack().GetPendingState()->GetType(), 40);
}

TEST_F(CDialogStateStackTest, RemovingBelowKeepsTheOrderAbove) {
    Enter(20, 1);
    Enter(30, 2);
    Enter(40, 3);
    // Position 2 of 8, 20, 30, 40 is type 30, so 8 and 20 go and the rest move down to positions 0
    // and 1.
    EXPECT_TRUE(Stack().RemoveStatesBelow(At(2).Get()));
    EXPECT_EQ(Types(), (std::vector<int32_t>{30, 40}));
}

TEST_F(CDialogStateStackTest, GoingBackFromTheRootStartsNothing) {
    EXPECT_TRUE(Stack().GoBack());
    EXPECT_EQ(Stack().GetDirection(), 1);
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Waiting), 0);
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 0);
    EXPECT_EQ(Types(), std::vector<int32_t>{8});
}

TEST_F(CDialogStateStackTest, ModesAndFlagsStartAsDocumentedAndReadBack) {
    EXPECT_EQ(Stack().GetTargetActionMode(), 4);
    EXPECT_EQ(Stack().GetTargetInputMode(), 4);
    EXPECT_EQ(Stack().GetMapOptionsMode(), 0);
    EXPECT_EQ(Stack().GetMapOptionsSubMode(), 4);
    EXPECT_FALSE(Stack().GetFollowUpFlagA() || Stack().GetFollowUpFlagB() || Stack().IsSwitchLocked());
    // Four different values, none equal to its default, so a setter writing to a neighbour's field
    // would show.
    const int32_t modes[] = {1, 2, 3, 5};
    EXPECT_TRUE(Stack().SetTargetActionMode(modes[0]));
    EXPECT_TRUE(Stack().SetTargetInputMode(modes[1]));
    EXPECT_TRUE(Stack().SetMapOptionsMode(modes[2]));
    EXPECT_TRUE(Stack().SetMapOptionsSubMode(modes[3]));
    Stack().SetFollowUpFlagA(true).SetFollowUpFlagB(true).SetSwitchLock(true);
    EXPECT_EQ(Stack().GetTargetActionMode(), 1);
    EXPECT_EQ(Stack().GetTargetInputMode(), 2);
    EXPECT_EQ(Stack().GetMapOptionsMode(), 3);
    EXPECT_EQ(Stack().GetMapOptionsSubMode(), 5);
    EXPECT_TRUE(Stack().GetFollowUpFlagA() && Stack().GetFollowUpFlagB() && Stack().IsSwitchLocked());
}

TEST_F(CDialogStateStackTest, NothingRememberedIsNotHandedToTheController) {
    CNavAppController::ResetForTesting();
    CNavAppController::SetCoreAccessFactory([] { return std::make_unique<FakeCoreAccess>(); });
    EXPECT_FALSE(Stack().HasRememberedTarget());
    // The controller would take any target.
    EXPECT_FALSE(Stack().StoreLastTarget());
    EXPECT_FALSE(CNavAppController::HasInstance());
    // A controller without a last target leaves nothing to remember.
    EXPECT_FALSE(Stack().LoadLastTarget());
    EXPECT_FALSE(Stack().HasRememberedTarget());
    // Only EXPECT checks come after the first reset, so a failed one still reaches this cleanup
    // and later tests inherit neither the controller nor the fake factory.
    CNavAppController::ResetForTesting();
    CNavAppController::SetCoreAccessFactory(nullptr);
}

}  // namespace
}  // namespace statestest
