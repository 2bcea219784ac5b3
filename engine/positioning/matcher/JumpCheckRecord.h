#pragma once
// The fix before the current one, for the matcher's position-jump test. One matcher runs in
// the process and the record outlives a matcher reset, so it is process-wide; it is used
// under the matcher module's lock.
#include "engine/routing/position/GpsFix.h"

class JumpCheckRecord {
public:
    static JumpCheckRecord& Instance();

    const GpsFix& GetPrevious() const { return previous_; }
    void SetPrevious(const GpsFix& fix) { previous_ = fix; }
    // Back to a default fix, for tests.
    void Reset() { previous_ = GpsFix{}; }

private:
    JumpCheckRecord() = default;

    GpsFix previous_;
};
