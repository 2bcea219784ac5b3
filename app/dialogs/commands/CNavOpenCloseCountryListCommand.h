#pragma once
// Opens the country list of the country and city search dialogs, or closes it when it is
// open and then runs the follow-up that the dialog's switch command set.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNavOpenCloseCountryListCommand final : public CGUICommand {
public:
    explicit CNavOpenCloseCountryListCommand(int32_t listId = 0) : CGUICommand(0), listId_(listId) {}

    // Version (at most 1), list object ID.
    void ReadFromStream() override;
    void Do() override;

    // Not owned: queued after closing.
    void SetFollowUpCommand(CGUICommand* followUp) { followUp_ = followUp; }
    CGUICommand* GetFollowUpCommand() const { return followUp_; }
    int32_t GetListId() const { return listId_; }

private:
    int32_t listId_;
    CGUICommand* followUp_ = nullptr;
};
