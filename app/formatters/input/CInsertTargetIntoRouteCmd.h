#pragma once
// Puts the controller's last target into the route plan: -1 at the end, -2 after the
// current target, -3 at the current target, 0 or more at that index (the plan decides what
// an index beyond it does). Created in code, it runs once.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CInsertTargetIntoRouteCmd final : public CGUICommand {
public:
    static constexpr int32_t kAppend = -1;
    static constexpr int32_t kAfterCurrent = -2;
    static constexpr int32_t kAtCurrent = -3;

    explicit CInsertTargetIntoRouteCmd(int32_t position) : CGUICommand(0), position_(position) {}
    void Do() override;
    int32_t GetPosition() const { return position_; }

private:
    int32_t position_;
};
