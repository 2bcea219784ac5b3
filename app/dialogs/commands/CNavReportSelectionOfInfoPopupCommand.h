#pragma once
// The info popup's choice: the entry its cyclic control shows becomes the selected result,
// then the follow-up runs. The info popup's handler makes it with its follow-up.
#include "gui/framework/CGUICommand.h"

class CNavReportSelectionOfInfoPopupCommand final : public CGUICommand {
public:
    // Owns the follow-up: it leaves the command handler with this command.
    explicit CNavReportSelectionOfInfoPopupCommand(CGUICommand* followUp) : CGUICommand(0), followUp_(followUp) {}
    ~CNavReportSelectionOfInfoPopupCommand() override;

    void Do() override;

    CGUICommand* GetFollowUp() const { return followUp_; }

private:
    void Report();

    CGUICommand* followUp_;
};
