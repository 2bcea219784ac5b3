/*
 * Keeps the dialog history as a vector, with the state being pushed held apart until it is
 * entered. PushState creates the pending state and asks the top one to leave; the queued commands
 * do the rest, and Enter calls CommitPendingState. Lookups treat the pending state as the entry
 * just past the top, which lets neighbour searches find it before it is committed. The functions
 * in dialogstack wrap the singleton and return fallback values when there is none.
 */
#include "app/shell/states/CDialogStateStack.h"

#include <mutex>
#include <new>

#include "app/shell/states/CDialogState.h"
#include "app/shell/states/DialogStateFactory.h"

namespace {

// Guards the creation and release of g_stack, not the contents of the stack.
std::mutex g_stackMutex;
CountedPtr<CDialogStateStack> g_stack;

}  // namespace

CountedPtr<CDialogStateStack> CDialogStateStack::GetInstance() {
    std::lock_guard<std::mutex> guard(g_stackMutex);
    // Under the lock, so that two first callers share one stack. If the allocation fails the
    // pointer stays null and the next call tries again, so callers have to check the result.
    if (!g_stack) g_stack = CountedPtr<CDialogStateStack>(new (std::nothrow) CDialogStateStack());
    return g_stack;
}

void CDialogStateStack::ReleaseInstance() {
    // Declared before the guard and therefore destroyed after it: the stack's destructor runs with
    // the mutex unlocked, and a state's destructor may call GetInstance without a deadlock.
    CountedPtr<CDialogStateStack> last;
    std::lock_guard<std::mutex> guard(g_stackMutex);
    last = std::move(g_stack);
}

// GetInstance runs this with g_stackMutex held. Nothing called from here may ask for the instance,
// since std::mutex is not recursive.
CDialogStateStack::CDialogStateStack() {
    // The root is not entered: the current type stays -1 until the start-up switch runs.
    CountedPtr<CDialogState> root = MakeDialogState(kRootType, 0);
    if (root) states_.push_back(std::move(root));
}

CDialogStateStack::~CDialogStateStack() {
    // Each slot is emptied before the vector shrinks, so a state's destructor never sees a
    // half-removed entry.
    for (CountedPtr<CDialogState>& state : states_) state.Release();
    states_.clear();
    pending_.Release();
    rememberedTarget_ = nullptr;
}

bool CDialogStateStack::CreateState(int32_t type, int32_t dialogId) {
    // Type 108 passes and 109 is refused. A refused type leaves an earlier pending state in place;
    // an accepted one replaces it.
    if (type > kMaxType) return false;
    pending_.Release();
    pending_ = MakeDialogState(type, dialogId);
    return static_cast<bool>(pending_);
}

bool CDialogStateStack::PushState(int32_t type, int32_t dialogId) {
    if (!CreateState(type, dialogId)) return false;
    // True means the top was asked to leave. The new state is still pending then, and the top may
    // have declined.
    return Leave(kForward);
}

bool CDialogStateStack::GoBack() { return Leave(kBack); }

bool CDialogStateStack::Leave(int direction) {
    if (states_.empty()) return false;
    // Set before the top is asked, because its Leave finds the neighbour through the direction.
    // The later commands of the chain read it as well.
    direction_ = direction;
    // The top may be dropped while it leaves.
    CountedPtr<CDialogState> top = states_.back();
    static_cast<void>(top->Leave());
    return true;
}

bool CDialogStateStack::CommitPendingState() {
    if (!pending_) return false;
    states_.push_back(std::move(pending_));
    return true;
}

bool CDialogStateStack::ClearPendingState() {
    pending_.Release();
    return true;
}

bool CDialogStateStack::RemoveStatesAbove(const CDialogState* state) {
    // Without this early return the pending state's position, equal to the size, would make resize
    // add an empty entry, and the state itself would be released at the end.
    if (state != nullptr && state == pending_.Get()) return true;
    uint32_t position = 0;
    if (!IndexOf(state, position)) return false;
    // Released from the top down; the vector keeps its entries until all are gone.
    for (size_t i = states_.size(); i > position + 1; --i) states_[i - 1].Release();
    states_.resize(position + 1);
    pending_.Release();
    return true;
}

bool CDialogStateStack::RemoveStatesBelow(const CDialogState* state) {
    uint32_t position = 0;
    if (!IndexOf(state, position)) return false;
    for (uint32_t i = 0; i < position; ++i) states_[i].Release();
    // The kept state moves to position 0, so positions read before this call no longer hold.
    states_.erase(states_.begin(), states_.begin() + position);
    return true;
}

bool CDialogStateStack::Contains(const CDialogState* state) const {
    uint32_t position = 0;
    return IndexOf(state, position);
}

bool CDialogStateStack::GetStateAt(uint32_t position, CountedPtr<CDialogState>& out) const {
    if (position < states_.size()) {
        out = states_[position];
        // An entry that has been emptied but not yet removed gives false and a null out.
        return static_cast<bool>(out);
    }
    // On a stack of three, positions 0 to 2 are entries, 3 is the pending state if there is one,
    // and 4 gives null.
    if (position == states_.size() && pending_) {
        out = pending_;
        return true;
    }
    out = nullptr;
    return false;
}

bool CDialogStateStack::IndexOf(const CDialogState* state, uint32_t& position) const {
    // Checked first, since a null state would otherwise match an empty pending pointer and be
    // reported as found.
    if (state == nullptr) return false;
    if (state == pending_.Get()) {
        position = GetSize();
        return true;
    }
    for (uint32_t i = 0; i < states_.size(); ++i) {
        if (states_[i].Get() == state) {
            position = i;
            return true;
        }
    }
    return false;
}

bool CDialogStateStack::IndexOfType(int32_t type, uint32_t& position) const {
    // From the bottom up, so that the lowest match wins. Entries can be empty while states are
    // being removed, hence the null check.
    for (uint32_t i = 0; i < states_.size(); ++i) {
        if (states_[i] && states_[i]->GetType() == type) {
            position = i;
            return true;
        }
    }
    if (pending_ && pending_->GetType() == type) {
        position = GetSize();
        return true;
    }
    return false;
}

bool CDialogStateStack::SetCurrentType(int32_t type) {
    // Pairs with the acquire load in GetCurrentType, through which other threads read the type.
    currentType_.store(type, std::memory_order_release);
    return true;
}

bool CDialogStateStack::SetTargetActionMode(const int32_t& mode) {
    targetActionMode_ = mode;
    return true;
}

bool CDialogStateStack::SetTargetInputMode(const int32_t& mode) {
    targetInputMode_ = mode;
    return true;
}

bool CDialogStateStack::SetMapOptionsMode(const int32_t& mode) {
    mapOptionsMode_ = mode;
    return true;
}

bool CDialogStateStack::SetMapOptionsSubMode(const int32_t& mode) {
    mapOptionsSubMode_ = mode;
    return true;
}

// The flag setters return the stack so that calls can be chained.
CDialogStateStack& CDialogStateStack::SetFollowUpFlagA(bool on) {
    followUpFlagA_ = on;
    return *this;
}

CDialogStateStack& CDialogStateStack::SetFollowUpFlagB(bool on) {
    followUpFlagB_ = on;
    return *this;
}

CDialogStateStack& CDialogStateStack::SetSwitchLock(bool on) {
    switchLock_ = on;
    return *this;
}

namespace dialogstack {

int PositionOf(const CDialogState* state) {
    uint32_t position = 0;
    // The counted pointer keeps the stack alive for the length of the call, even if
    // ReleaseInstance runs meanwhile.
    CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    return stack && stack->IndexOf(state, position) ? static_cast<int>(position) : -1;
}

int LowestPositionOfType(int32_t type) {
    if (type > CDialogStateStack::kMaxType) return -1;
    uint32_t position = 0;
    CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    return stack && stack->IndexOfType(type, position) ? static_cast<int>(position) : -1;
}

CountedPtr<CDialogState> StateAt(int position) {
    CountedPtr<CDialogState> state;
    CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    if (position < 0 || !stack) return state;
    static_cast<void>(stack->GetStateAt(static_cast<uint32_t>(position), state));
    return state;
}

int32_t CurrentType() {
    CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    // The same value as before any state has been entered, so callers need no separate case for a
    // missing stack.
    return stack ? stack->GetCurrentType() : -1;
}

int Direction() {
    CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    return stack ? stack->GetDirection() : CDialogStateStack::kForward;
}

bool RemoveAbove(const CDialogState* state) {
    CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    return stack && stack->RemoveStatesAbove(state);
}

bool RemoveBelow(const CDialogState* state) {
    CountedPtr<CDialogStateStack> stack = CDialogStateStack::GetInstance();
    return stack && stack->RemoveStatesBelow(state);
}

}  // namespace dialogstack
