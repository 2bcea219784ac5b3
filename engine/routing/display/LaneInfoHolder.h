#pragma once
// Keeps the lane information of the latest advice. Set runs on the routing threads, Get on
// the listeners' threads; both hold the lock, so no reader sees a half-written value.
#include "engine/routing/display/ILaneInfoHolder.h"
#include "engine/routing/display/LaneInfo.h"
#include "foundation/threads/RecursiveLock.h"

class LaneInfoHolder final : public ILaneInfoHolder {
public:
    LaneInfoHolder() = default;
    LaneInfoHolder(const LaneInfoHolder&) = delete;
    LaneInfoHolder& operator=(const LaneInfoHolder&) = delete;

    bool IsValid() override;
    bool Get(LaneInfo& out) override;
    // False, changing nothing, when the first value equals the held one (even if the rest
    // differs); else replaces everything and returns true, so that listeners hear only of
    // a new manoeuvre.
    bool Set(const LaneInfo& info);

private:
    bool IsValidLocked() const { return info_.fromElement != -1 && !info_.lanes.empty(); }

    RecursiveLock lock_;
    LaneInfo info_;
};
