#pragma once
// Describes the focused selector button (1 to 9) in the selector description control: its
// number in the first label, its description text in the second.
#include "gui/framework/CGUICommand.h"

class CNavSelectorDescriptionCmd final : public CGUICommand {
public:
    CNavSelectorDescriptionCmd() : CGUICommand(0) {}
    void Do() override;

private:
    void Describe();
};
