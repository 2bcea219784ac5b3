#pragma once
// A route-planning button's change of the route plan: home or the current position into
// it, or the whole plan deleted; then the dialog goes on with the follow-up, which either
// the route-plan command runs when its work is done (pass flag set) or which is queued at
// once behind it.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavHandleRouteManagerCmd final : public CGUICommand {
public:
    enum Action : int32_t { kHomeFirst = 0, kHomeAdded = 1, kPositionFirst = 2, kDeletePlan = 3 };

    // For the factory: action 0, no follow-up, flag clear; the stream sets the action.
    CNavHandleRouteManagerCmd() : CNavHandleRouteManagerCmd(kHomeFirst, nullptr, false) {}
    // The follow-up (may be null) is this command's until it is handed on.
    CNavHandleRouteManagerCmd(int32_t action, CGUICommand* followUp, bool passFollowUp);
    ~CNavHandleRouteManagerCmd() override;

    // Version, then the action; a streamed command has no follow-up.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetAction() const { return action_; }
    CGUICommand* GetFollowUp() const { return followUp_; }
    bool PassesFollowUp() const { return passFollowUp_; }

private:
    void Run();

    int32_t action_;
    CGUICommand* followUp_;
    bool passFollowUp_;
};
