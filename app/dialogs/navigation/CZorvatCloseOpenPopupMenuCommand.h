#pragma once
// Closes one animated popup, then opens another in its place: the closed one hides with
// its children, object A hides and object B shows with the new popup, and B takes the focus
// once the new popup is fully open. A and B may be 0; a missing object ends the command.
#include <cstdint>

#include "app/controls/commands/AnimationCommandSteps.h"
#include "gui/framework/CGUICommand.h"

class CZorvatCloseOpenPopupMenuCommand : public CGUICommand {
public:
    // For the factory: every ID 0; the stream sets them.
    CZorvatCloseOpenPopupMenuCommand() = default;
    CZorvatCloseOpenPopupMenuCommand(int32_t objectAId, int32_t closingPopupId, int32_t objectBId,
                                     int32_t openingPopupId, bool parentDisable);

    // Version, closing popup, object A, opening popup, object B, "ParentDisable".
    void ReadFromStream() override;
    void Do() override;

private:
    int32_t closingPopupId_ = 0;
    int32_t objectAId_ = 0;
    int32_t openingPopupId_ = 0;
    int32_t objectBId_ = 0;
    bool parentDisable_ = false;
    animationsteps::CloseThenOpenState state_;
};
