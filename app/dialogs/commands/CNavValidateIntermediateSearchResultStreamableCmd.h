#pragma once
// The dialog-file form of the check of the search's intermediate result: each run queues its
// first command when the selected result may serve as one, else its second. It owns both.
#include "gui/framework/CGUICommand.h"

class CNavValidateIntermediateSearchResultStreamableCmd final : public CGUICommand {
public:
    CNavValidateIntermediateSearchResultStreamableCmd(CGUICommand* first = nullptr, CGUICommand* second = nullptr)
        : CGUICommand(0), first_(first), second_(second) {}
    ~CNavValidateIntermediateSearchResultStreamableCmd() override;

    // Version (0 or 1), first command, second command.
    void ReadFromStream() override;
    void Do() override;

    CGUICommand* GetFirst() const { return first_; }
    CGUICommand* GetSecond() const { return second_; }

private:
    CGUICommand* first_;
    CGUICommand* second_;
};
