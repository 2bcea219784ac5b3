#pragma once
// Navigates from the current position to the last target: the route plan becomes those two.
#include "gui/framework/CGUICommand.h"

class CNavigateToLastTargetCmd final : public CGUICommand {
public:
    static constexpr int kPositionTarget = 2;

    void Do() override;
};
