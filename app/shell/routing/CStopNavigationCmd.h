#pragma once
// Ends navigation: the route goes (on routing's own thread), the last destination and the
// traffic questions are forgotten, a simulation stops; then the follow-up runs, if any.
#include "gui/framework/CGUICommand.h"

class CStopNavigationCmd final : public CGUICommand {
public:
    static constexpr const wchar_t* kLastDestinationKey = L"/Settings/LastNavDestinationPoint";

    // The follow-up (may be null; the command handler holds it like every command) is
    // queued after the stop.
    explicit CStopNavigationCmd(CGUICommand* followUp = nullptr);
    void Do() override;
    CGUICommand* GetFollowUp() const { return followUp_; }

private:
    CGUICommand* followUp_;
};
