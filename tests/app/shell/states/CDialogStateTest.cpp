#include <gtest/gtest.h>

#include "app/shell/states/CDialogStateCommands.h"
#include "tests/app/shell/states/StatesFixture.h"

namespace statestest {
namespace {

using testsupport::SwitchEntry;

class CDialogStateTest : public StatesTest {};

TEST_F(CDialogStateTest, ForwardPushRunsHandOverShowSwitchEnterInOrder) {
    CGUIEventHandler::GetInstance()->SetInputBlocked(true);
    CountedPtr<CDialogState> root = At(0);
    ASSERT_TRUE(Stack().PushState(3, 77));
    CountedPtr<CDialogState> map = Stack().GetPendingState();
    // Nothing runs before the queue does.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(root->IsLeaving());
    Handler().Process();  // the root's hand-over
    EXPECT_TRUE(root->IsLeaving());
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(RunQueue());

    // The switch starts from the current type (nothing entered yet) and enters the state.
    EXPECT_EQ(log, (std::vector<std::string>{"show 3", "edition " + SwitchEntry(-1, 3, 77, true, false), "enter 3"}));

    EXPECT_EQ(Stack().GetCurrentType(), 3);
    EXPECT_EQ(Types(), (std::vector<int32_t>{8, 3}));
    EXPECT_FALSE(Stack().GetPendingState());
    EXPECT_FALSE(map->IsLeaving());
    EXPECT_FALSE(InputBlocked());
    // Every transition command and the input release have gone.
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 0);
    EXPECT_EQ(map.UseCount(), 2);

    // The next switch starts from the entered type.
    Enter(20, 5);
    EXPECT_EQ(Switches().back(), "edition " + SwitchEntry(3, 20, 5, true, false));
    EXPECT_EQ(Stack().GetCurrentType(), 20);
    // The left state keeps its mark; only an entered state clears its own.
    EXPECT_TRUE(map->IsLeaving());
}

TEST_F(CDialogStateTest, OnlyEnteringTheMapEndsTheSwitchLock) {
    Stack().SetSwitchLock(true);
    Enter(20, 1);
    EXPECT_TRUE(Stack().IsSwitchLocked());
    Enter(3, 2);
    EXPECT_FALSE(Stack().IsSwitchLocked());
}

TEST_F(CDialogStateTest, PushingAnOlderTypeReturnsToItWithTheNewDialogId) {
    Enter(20, 1);
    Enter(30, 2);
    Enter(40, 3);
    CountedPtr<CDialogState> older = At(1);
    log.clear();

    Enter(20, 9);
    EXPECT_EQ(Types(), (std::vector<int32_t>{8, 20}));
    EXPECT_EQ(At(1).Get(), older.Get());
    EXPECT_EQ(Switches(), std::vector<std::string>{"edition " + SwitchEntry(40, 20, 9, true, false)});
    EXPECT_FALSE(Stack().GetPendingState());
    EXPECT_EQ(Stack().GetCurrentType(), 20);
    // Entered: its own dialog id again, and the take-over is over.
    EXPECT_EQ(older->GetDialogId(), 1);
    EXPECT_FALSE(CDialogState::IsTakeOverActive());
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 0);
}

TEST_F(CDialogStateTest, ASecondTakeOverIsRefusedUntilTheFirstEnds) {
    CountedPtr<CDialogState> a(new CDialogState(20, 1));
    CountedPtr<CDialogState> b(new CDialogState(20, 2));
    CountedPtr<CDialogState> c(new CDialogState(20, 3));
    EXPECT_TRUE(a->TakeOverDialogId(a, b));
    EXPECT_EQ(a->GetDialogId(), 2);
    EXPECT_EQ(a->GetSavedDialogId(), 1);
    EXPECT_FALSE(c->TakeOverDialogId(c, b));
    EXPECT_EQ(c->GetDialogId(), 3);
    EXPECT_TRUE(a->RestoreDialogId());
    EXPECT_EQ(a->GetDialogId(), 1);
    EXPECT_EQ(a->GetSavedDialogId(), 0);
    EXPECT_FALSE(a->RestoreDialogId());
    EXPECT_EQ(b.UseCount(), 1);  // the arguments were let go
}

TEST_F(CDialogStateTest, GoingBackFromTheSecondStateLeavesExactlyTheRoot) {
    CGUIEventHandler::GetInstance()->SetInputBlocked(true);
    Enter(20, 1);
    CGUIEventHandler::GetInstance()->SetInputBlocked(true);
    log.clear();
    ASSERT_TRUE(Stack().GoBack());
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Types(), std::vector<int32_t>{8});
    EXPECT_EQ(Stack().GetCurrentType(), 8);
    EXPECT_EQ(Stack().GetDirection(), 1);
    EXPECT_EQ(Switches(), std::vector<std::string>{"edition " + SwitchEntry(20, 8, 0, true, false)});
    EXPECT_FALSE(InputBlocked());
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 0);
}

TEST_F(CDialogStateTest, CommandsOfADroppedStateOnlyRemoveThemselves) {
    // Every kind queued for a state that the stack let go in the meantime.
    for (int kind = CDialogState::kHandOverCommand; kind <= CDialogState::kTrimCommand; ++kind) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(Stack().CreateState(20, 1));
        CountedPtr<CDialogState> dropped = Stack().GetPendingState();
        CGUICommand* command = CDialogState::MakeTransitionCommand(dropped, kind);
        ASSERT_NE(command, nullptr);
        if (kind == CDialogState::kSwitchCommand) {
            CGeneralHelper::GetInstance().ExecuteOnce(command);
        } else {
            ASSERT_TRUE(Handler().AddCommand(command));
        }
        ASSERT_TRUE(Stack().ClearPendingState());
        dropped = nullptr;  // the command's pointer is the last one
        log.clear();
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(Types(), std::vector<int32_t>{8});
        EXPECT_EQ(Stack().GetCurrentType(), -1);
        EXPECT_FALSE(At(0)->IsLeaving());
        // The switch kind has no check of its own; its enter follow-up does.
        EXPECT_EQ(Switches().size(), kind == CDialogState::kSwitchCommand ? 1u : 0u);
        EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 0);
    }
    EXPECT_EQ(CDialogState::MakeTransitionCommand(At(0), 5), nullptr);
    EXPECT_EQ(CDialogState::MakeTransitionCommand(nullptr, 0), nullptr);
}

TEST_F(CDialogStateTest, SwitchCommandRecordsItselfThroughTheStack) {
    Enter(20, 1);
    CGUICommand* command = CDialogState::MakeSwitchCommand(30, 4);
    ASSERT_NE(command, nullptr);
    CGeneralHelper::GetInstance().ExecuteOnce(command);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Switches().back(), "direct " + SwitchEntry(20, 30, 4, false, true));
}

TEST_F(CDialogStateTest, WithoutTheEditionFactoryTheTransitionStopsCleanly) {
    upper::editionSwitchCommand.Clear();
    ASSERT_TRUE(Stack().PushState(20, 1));
    ASSERT_TRUE(RunQueue());
    EXPECT_TRUE(Switches().empty());
    EXPECT_EQ(Stack().GetCurrentType(), -1);
    // The enter command that would have followed is not left behind.
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Idle), 0);
}

}  // namespace
}  // namespace statestest
