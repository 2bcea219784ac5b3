#pragma once
// Closes one roll menu, then opens another in its place (the keyboard's layout pages):
// object A hides and object B shows with the new menu, and B takes the focus once that menu
// is fully open. A and B may be 0. A missing object ends the command without a message.
#include <cstdint>

#include "app/controls/commands/AnimationCommandSteps.h"

#include "gui/framework/CGUICommand.h"

class CNavCloseOpenRollMenuCommand : public CGUICommand {
public:
    // For the factory: every ID 0; the stream sets them.
    CNavCloseOpenRollMenuCommand() = default;
    CNavCloseOpenRollMenuCommand(int32_t objectAId, int32_t closingMenuId, int32_t objectBId, int32_t openingMenuId,
                                 bool parentDisable);

    // Version, closing menu, object A, opening menu, object B, "ParentDisable".
    void ReadFromStream() override;
    void Do() override;
    // Stops a running sequence: the next run only clears the skip flag and the command
    // retires, leaving both menus as they are. Nothing while no sequence runs.
    void Cancel();

    int32_t GetClosingMenuId() const { return closingMenuId_; }
    int32_t GetOpeningMenuId() const { return openingMenuId_; }

private:
    void Step();

    int32_t closingMenuId_ = 0;
    int32_t objectAId_ = 0;
    int32_t openingMenuId_ = 0;
    int32_t objectBId_ = 0;
    bool parentDisable_ = false;
    animationsteps::CloseThenOpenState state_;
    bool skip_ = false;
};
