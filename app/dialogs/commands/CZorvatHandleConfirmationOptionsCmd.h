#pragma once
// One of the ten actions of the option lists around a destination (save it, make it home,
// navigate to it, add it to the plan, the settings popup ...). Before an action that
// replaces the running navigation it asks whether to stop it; yes stops it and runs the
// same action again.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CZorvatHandleConfirmationOptionsCmd final : public CGUICommand {
public:
    static constexpr int32_t kStreamOption = 10;
    static constexpr int32_t kLastOption = 9;
    static constexpr int32_t kQuestionText = 347;
    static constexpr int32_t kYesText = 126;
    static constexpr int32_t kNoText = 127;
    static constexpr int32_t kHomeSetText = 914;
    static constexpr int32_t kHomeSetButtonText = 357;

    // For the factory: option 10 until the stream sets it.
    CZorvatHandleConfirmationOptionsCmd() : CGUICommand(0) {}
    CZorvatHandleConfirmationOptionsCmd(int32_t option, int32_t rollMenuId, int32_t objectId)
        : CGUICommand(0), option_(option), rollMenuId_(rollMenuId), objectId_(objectId) {}

    // Version, option, roll menu, object.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetOption() const { return option_; }
    int32_t GetRollMenuId() const { return rollMenuId_; }
    int32_t GetObjectId() const { return objectId_; }

private:
    void AskStopNavigation(bool deletePlan);
    // The commands queued before the action, and the action itself.
    CGUICommand* QueueAction(bool routeActive);

    int32_t option_ = kStreamOption;
    int32_t rollMenuId_ = 0;
    int32_t objectId_ = 0;
};
