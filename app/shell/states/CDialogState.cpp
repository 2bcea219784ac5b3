/*
 * Carries a transition from one dialog state to its neighbour as a chain of queued commands. Leave
 * queues the hand-over, HandOver queues the neighbour's show, Show queues the dialog switch, and
 * that switch carries the enter command. Neighbours are looked up by position and direction on the
 * shared stack at each step, so both must stay valid until Enter. A state being pushed is pending
 * throughout and joins the stack only in Enter. When an older state of the same type is reused, it
 * borrows the new dialog id until it is entered, guarded by one process-wide flag.
 */
#include "app/shell/states/CDialogState.h"

#include <new>

#include "app/shell/CEnableInputCmd.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/states/CDialogStateCommands.h"
#include "app/shell/states/CDialogStateStack.h"
#include "gui/framework/CGUICommandHandler.h"

namespace {

// Only one state shows a taken-over dialog id at a time.
bool g_takeOver = false;

// False for a missing command or handler as well as for a refused one, so the callers still have
// to remove a command that was made.
bool AddToQueue(CGUICommand* command) {
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (command == nullptr || handler == nullptr) return false;
    return handler->AddCommand(command);
}

}  // namespace

CDialogState::CDialogState(int32_t type, int32_t dialogId) : dialogId_(dialogId), type_(type) {}

CDialogState::~CDialogState() = default;

bool CDialogState::IsTakeOverActive() { return g_takeOver; }

void CDialogState::ResetTakeOverForTesting() { g_takeOver = false; }

CountedPtr<CDialogState> CDialogState::Self() const { return dialogstack::StateAt(dialogstack::PositionOf(this)); }

CountedPtr<CDialogState> CDialogState::GetNextState(const CDialogState* state) {
    // With three states on the stack and one pending, the top at 2 going forward gives 3, the
    // pending state. Going back from 0 gives -1, which StateAt turns into null.
    const int position = dialogstack::PositionOf(state);
    if (position < 0) return nullptr;
    return dialogstack::StateAt(dialogstack::Direction() == CDialogStateStack::kForward ? position + 1 : position - 1);
}

CountedPtr<CDialogState> CDialogState::GetPreviousState(const CDialogState* state) {
    const int position = dialogstack::PositionOf(state);
    if (position < 0) return nullptr;
    return dialogstack::StateAt(dialogstack::Direction() == CDialogStateStack::kForward ? position - 1 : position + 1);
}

CGUICommand* CDialogState::MakeTransitionCommand(const CountedPtr<CDialogState>& state, int kind) {
    if (!state) return nullptr;
    switch (kind) {
        case kHandOverCommand:
            return new (std::nothrow) CDialogStateHandOverCmd(state);
        case kShowCommand:
            return new (std::nothrow) CDialogStateShowCmd(state);
        case kSwitchCommand: {
            // Made first because the switch command takes it as its follow-up; Enter runs through
            // it once the dialog has been switched.
            CGUICommand* enter = new (std::nothrow) CDialogStateEnterCmd(state);
            if (enter == nullptr) return nullptr;
            CGUICommand* command = upper::editionSwitchCommand.Create(dialogstack::CurrentType(), state->GetType(),
                                                                      state->GetDialogId(), enter, false);
            // Without the switch nothing would ever queue the enter command.
            if (command == nullptr) RemoveFromCommandHandler(enter);
            return command;
        }
        case kEnterCommand:
            return new (std::nothrow) CDialogStateEnterCmd(state);
        case kTrimCommand:
            return new (std::nothrow) CDialogStateTrimCmd(state);
        default:
            return nullptr;
    }
}

// Unlike the switch of a transition, this one carries no enter command and passes true as its last
// argument.
CGUICommand* CDialogState::MakeSwitchCommand(int32_t type, int32_t dialogId) {
    return upper::zorvatSwitchDialogCommand.Create(dialogstack::CurrentType(), type, dialogId, nullptr, true);
}

// A command that was queued is left registered, because CDialogStateCmd::Do removes it after its
// run. One that could not be queued would never run, so it is removed here.
bool CDialogState::Queue(const CountedPtr<CDialogState>& state, int kind) {
    CGUICommand* command = MakeTransitionCommand(state, kind);
    if (AddToQueue(command)) return true;
    if (command != nullptr) RemoveFromCommandHandler(command);
    return false;
}

// For commands that are not a CDialogStateCmd, here the dialog switch and the input release. They
// are removed from the handler at once, whether or not queueing worked.
bool CDialogState::QueueOnce(CGUICommand* command) {
    if (command == nullptr) return false;
    const bool queued = AddToQueue(command);
    RemoveFromCommandHandler(command);
    return queued;
}

bool CDialogState::Leave() {
    CountedPtr<CDialogState> next = GetNextState(this);
    if (!next) return false;
    const bool canEnter = next->CanEnter();
    // The result tells whether the neighbour agreed, not whether the hand-over was queued. On a
    // refusal nothing is queued and this state stays current.
    if (canEnter) static_cast<void>(Queue(Self(), kHandOverCommand));
    return canEnter;
}

bool CDialogState::HandOver() {
    CountedPtr<CDialogState> next = GetNextState(this);
    if (!next) return false;
    static_cast<void>(Queue(next, kShowCommand));
    // Stays set until this state is entered again.
    leaving_ = true;
    return true;
}

bool CDialogState::Show() {
    // IndexOfType searches from the bottom and looks at the pending state last, so a pending state
    // finds itself only when no older one shares its type. With types 8, 3, 7 on the stack and a
    // pending 3, lowest is 1 and own is 3, so the state at 1 is reused.
    const int lowest = dialogstack::LowestPositionOfType(type_);
    const int own = dialogstack::PositionOf(this);
    if (lowest == own) {
        static_cast<void>(QueueOnce(MakeTransitionCommand(Self(), kSwitchCommand)));
        return true;
    }
    // An older state of this type: it takes this state's dialog id, everything above it
    // goes, and the switch enters it.
    CountedPtr<CDialogState> older = dialogstack::StateAt(lowest);
    CountedPtr<CDialogState> self = dialogstack::StateAt(own);
    // Must come before the switch command is made, because that reads the older state's dialog id
    // on creation.
    static_cast<void>(TakeOverDialogId(older, self));
    // Queued ahead of the switch. The trim also drops the pending state, so the older state's
    // Enter has nothing left to commit.
    static_cast<void>(Queue(older, kTrimCommand));
    static_cast<void>(QueueOnce(MakeTransitionCommand(older, kSwitchCommand)));
    return true;
}

bool CDialogState::Enter() {
    CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    if (!stack) return false;
    stack->SetCurrentType(type_);
    if (type_ == kMapType) stack->SetSwitchLock(false);
    // Pushing the pending state keeps its position number: pending at 3 on a stack of three, it
    // becomes entry 3. This precedes the trim below, so on a back step a leftover pending state is
    // pushed and then dropped with the rest above.
    static_cast<void>(stack->CommitPendingState());
    // The switch has already used the borrowed dialog id, so the state can have its own back.
    static_cast<void>(RestoreDialogId());
    // The states left behind are kept until now because the back step's Show still looks at them
    // through GetPreviousState.
    if (stack->GetDirection() == CDialogStateStack::kBack) static_cast<void>(stack->RemoveStatesAbove(this));
    static_cast<void>(QueueOnce(new (std::nothrow) CEnableInputCmd()));
    leaving_ = false;
    return true;
}

bool CDialogState::TakeOverDialogId(CountedPtr<CDialogState> a, CountedPtr<CDialogState> b) {
    if (g_takeOver || !a || !b) return false;
    g_takeOver = true;
    // With a on dialog 20 and b on 505, a saves 20 and reports 505; RestoreDialogId brings back
    // 20.
    a->savedDialogId_ = a->dialogId_;
    a->dialogId_ = b->GetDialogId();
    return true;
}

bool CDialogState::RestoreDialogId() {
    // Lets Enter call this every time: without a take-over the dialog id is left untouched.
    if (!g_takeOver) return false;
    g_takeOver = false;
    dialogId_ = savedDialogId_;
    savedDialogId_ = 0;
    return true;
}
