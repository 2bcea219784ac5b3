#pragma once
// One entry of the dialog history: the switch type that led to it and the dialog it shows.
// A transition runs as a chain of one-shot GUI commands (hand over, show, switch, enter)
// that the states queue; derived states stop, divert or extend the chain by overriding
// the steps. GUI thread only.
#include <cstdint>

#include "foundation/pointers/CountedPtr.h"

class CGUICommand;

class CDialogState {
public:
    // Kinds of MakeTransitionCommand.
    static constexpr int kHandOverCommand = 0;
    static constexpr int kShowCommand = 1;
    static constexpr int kSwitchCommand = 2;
    static constexpr int kEnterCommand = 3;
    static constexpr int kTrimCommand = 4;

    // The map screen: entering it ends the switch lock.
    static constexpr int32_t kMapType = 3;

    CDialogState(int32_t type, int32_t dialogId);
    virtual ~CDialogState();
    CDialogState(const CDialogState&) = delete;
    CDialogState& operator=(const CDialogState&) = delete;

    // Asks the neighbour in the running direction whether it may be entered and, if so,
    // queues this state's hand-over. False without a neighbour.
    virtual bool Leave();
    virtual int32_t GetType() const { return type_; }
    virtual int32_t GetDialogId() const { return dialogId_; }
    virtual bool IsLeaving() const { return leaving_; }
    virtual void SetLeaving(bool leaving) { leaving_ = leaving; }
    virtual bool CanEnter() { return true; }
    // Queues the neighbour's show command and marks this state as leaving.
    virtual bool HandOver();
    // Queues the dialog switch; a type already lower in the history is returned to instead.
    virtual bool Show();
    // Commits the pending state, sets the current type, trims after a back step and
    // releases the input block.
    virtual bool Enter();
    // a shows b's dialog id until it is entered; refused while another take-over holds.
    virtual bool TakeOverDialogId(CountedPtr<CDialogState> a, CountedPtr<CDialogState> b);
    // Ends a take-over: this state's own dialog id again. False when none holds.
    virtual bool RestoreDialogId();

    // Neighbours on the stack: in the running direction, and against it. Null when the
    // stack has no such position.
    static CountedPtr<CDialogState> GetNextState(const CDialogState* state);
    static CountedPtr<CDialogState> GetPreviousState(const CDialogState* state);
    // One of the transition commands for the state (registered, not queued); null for any
    // other kind, a null state, or when the command cannot be made.
    static CGUICommand* MakeTransitionCommand(const CountedPtr<CDialogState>& state, int kind);
    // A dialog switch that records itself on the stack like a user's button.
    static CGUICommand* MakeSwitchCommand(int32_t type, int32_t dialogId);

    int32_t GetSavedDialogId() const { return savedDialogId_; }
    // Tests: whether a take-over is in force, and ending one without a state.
    static bool IsTakeOverActive();
    static void ResetTakeOverForTesting();

protected:
    // Queues this state's or another state's transition command; false when none was made.
    static bool Queue(const CountedPtr<CDialogState>& state, int kind);
    static bool QueueOnce(CGUICommand* command);
    // The stack's own pointer to this state; null when the stack no longer holds it.
    CountedPtr<CDialogState> Self() const;

private:
    int32_t dialogId_;
    int32_t savedDialogId_ = 0;
    int32_t type_;
    bool leaving_ = false;
};
