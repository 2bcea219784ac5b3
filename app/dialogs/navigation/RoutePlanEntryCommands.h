#pragma once
// The route plan list's move and delete buttons: each queues the plan change for its entry
// and then its follow-up (not owned), which refreshes the list.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavRoutePlanMoveCmd final : public CGUICommand {
public:
    static constexpr int32_t kMoveUp = 0;
    static constexpr int32_t kMoveDown = 1;

    CNavRoutePlanMoveCmd(int32_t entryId, const int32_t& directionSelector, CGUICommand* followUp)
        : CGUICommand(0), entryId_(entryId), directionSelector_(directionSelector), followUp_(followUp) {}
    // Another selector queues nothing, not even the follow-up.
    void Do() override;

    int32_t GetEntryId() const { return entryId_; }
    int32_t GetDirectionSelector() const { return directionSelector_; }
    CGUICommand* GetFollowUp() const { return followUp_; }

private:
    int32_t entryId_;
    int32_t directionSelector_;
    CGUICommand* followUp_;
};

class CNavRoutePlanDeleteCmd final : public CGUICommand {
public:
    CNavRoutePlanDeleteCmd(int32_t entryId, CGUICommand* followUp)
        : CGUICommand(0), entryId_(entryId), followUp_(followUp) {}
    // Deletes without asking, then runs no more.
    void Do() override;

    int32_t GetEntryId() const { return entryId_; }
    CGUICommand* GetFollowUp() const { return followUp_; }

private:
    int32_t entryId_;
    CGUICommand* followUp_;
};
