#pragma once
// Before a route calculation: a map in scrolling mode with the toolbox (155) shown goes
// back to navigation mode first; then the follow-up runs.
#include "gui/framework/CGUICommand.h"

class CZorvatCheckMapModeBeforeCalculatingCommand final : public CGUICommand {
public:
    // Not owned.
    explicit CZorvatCheckMapModeBeforeCalculatingCommand(CGUICommand* followUp)
        : CGUICommand(0), followUp_(followUp) {}
    void Do() override;

    CGUICommand* GetFollowUp() const { return followUp_; }

private:
    CGUICommand* followUp_;
};
