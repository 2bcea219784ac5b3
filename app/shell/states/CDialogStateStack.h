#pragma once
// The GUI's navigation history: the dialog states from the root at the bottom to the
// current one at the top, the state being entered (pending), the running direction, and a
// few values that dialog switch commands hand on to later dialogs. GUI thread only, except
// the current type, which engine threads read.
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/routing/targets/Forward.h"
#include "foundation/pointers/CountedPtr.h"
#include "foundation/pointers/IntfPtr.h"

class CDialogState;

class CDialogStateStack {
public:
    static constexpr int32_t kRootType = 8;
    static constexpr int32_t kMaxType = 108;
    static constexpr int kForward = 0;
    static constexpr int kBack = 1;

    // Made on first use, with the root state on it.
    static CountedPtr<CDialogStateStack> GetInstance();
    // Drops the process's reference; a later GetInstance makes a fresh stack.
    static void ReleaseInstance();

    CDialogStateStack();
    virtual ~CDialogStateStack();
    CDialogStateStack(const CDialogStateStack&) = delete;
    CDialogStateStack& operator=(const CDialogStateStack&) = delete;

    // A new pending state, then the top state is left forward. False for a refused type
    // or an empty stack.
    bool PushState(int32_t type, int32_t dialogId);
    // The top state is left backward. False for an empty stack.
    bool GoBack();
    // False for a type above 108 or when the state cannot be made; an old pending state
    // is dropped first.
    bool CreateState(int32_t type, int32_t dialogId);
    bool CommitPendingState();
    bool ClearPendingState();
    // Drops every state above, and the pending state; nothing for the pending state itself.
    bool RemoveStatesAbove(const CDialogState* state);
    // Drops every state below; for the pending state that is the whole stack.
    bool RemoveStatesBelow(const CDialogState* state);
    bool Contains(const CDialogState* state) const;
    // The pending state counts as position size.
    bool GetStateAt(uint32_t position, CountedPtr<CDialogState>& out) const;
    bool IndexOf(const CDialogState* state, uint32_t& position) const;
    bool IndexOfType(int32_t type, uint32_t& position) const;
    uint32_t GetSize() const { return static_cast<uint32_t>(states_.size()); }
    const CountedPtr<CDialogState>& GetPendingState() const { return pending_; }

    int32_t GetCurrentType() const { return currentType_.load(std::memory_order_acquire); }
    bool SetCurrentType(int32_t type);
    int GetDirection() const { return direction_; }

    bool SetTargetActionMode(const int32_t& mode);
    bool SetTargetInputMode(const int32_t& mode);
    bool SetMapOptionsMode(const int32_t& mode);
    bool SetMapOptionsSubMode(const int32_t& mode);
    int32_t GetTargetActionMode() const { return targetActionMode_; }
    int32_t GetTargetInputMode() const { return targetInputMode_; }
    int32_t GetMapOptionsMode() const { return mapOptionsMode_; }
    int32_t GetMapOptionsSubMode() const { return mapOptionsSubMode_; }

    CDialogStateStack& SetFollowUpFlagA(bool on);
    CDialogStateStack& SetFollowUpFlagB(bool on);
    CDialogStateStack& SetSwitchLock(bool on);
    bool GetFollowUpFlagA() const { return followUpFlagA_; }
    bool GetFollowUpFlagB() const { return followUpFlagB_; }
    bool IsSwitchLocked() const { return switchLock_; }

    // A copy of the controller's last target; false when it has none.
    bool LoadLastTarget();
    // Hands the remembered target back to the controller; false when none is remembered.
    bool StoreLastTarget();
    bool HasRememberedTarget() const { return static_cast<bool>(rememberedTarget_); }

private:
    bool Leave(int direction);

    std::vector<CountedPtr<CDialogState>> states_;
    // Engine threads read it while the GUI thread enters states.
    std::atomic<int32_t> currentType_{-1};
    int direction_ = kForward;
    CountedPtr<CDialogState> pending_;
    int32_t targetActionMode_ = 4;
    int32_t targetInputMode_ = 4;
    int32_t mapOptionsMode_ = 0;
    int32_t mapOptionsSubMode_ = 4;
    quor::IntfPtr<ITarget> rememberedTarget_;
    bool followUpFlagA_ = false;
    bool followUpFlagB_ = false;
    bool switchLock_ = false;
};

// What the states ask of the stack, on the singleton.
namespace dialogstack {

// -1 when the state is neither on the stack nor pending.
int PositionOf(const CDialogState* state);
// -1 when no state has the type, and for types above 108.
int LowestPositionOfType(int32_t type);
// Null for a position the stack cannot give (negative ones included).
CountedPtr<CDialogState> StateAt(int position);
int32_t CurrentType();
int Direction();
bool RemoveAbove(const CDialogState* state);
bool RemoveBelow(const CDialogState* state);

}  // namespace dialogstack
