#pragma once
// The delete button of the load-route dialog: asks whether to delete the stored route
// selected in the search manager, and deletes it on confirmation.
#include "gui/framework/CGUICommand.h"

class CNavDeleteRouteCmd final : public CGUICommand {
public:
    static constexpr int32_t kLoadRouteDialog = 465;

    CNavDeleteRouteCmd() : CGUICommand(0) {}

    // Version (0 or 1).
    void ReadFromStream() override;
    void Do() override;

private:
    void Run();
};
