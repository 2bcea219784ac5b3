#pragma once
// Opens the list box of one wizard step: the rows of the step's formatter, fed by a new
// search request of the list's kind unless the current search already serves the list.
// List id 0 takes the list of the current search.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CZorvatWizardListCommand final : public CGUICommand {
public:
    explicit CZorvatWizardListCommand(int32_t listId = 0) : CGUICommand(0), listId_(listId) {}

    // Version (0 or 1), list id.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetListId() const { return listId_; }
    // The list of a current search of the request kind; 0 for none.
    static int32_t ListOfRequestKind(int kind);

private:
    int32_t listId_;
};
