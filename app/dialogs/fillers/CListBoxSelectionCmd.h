#pragma once
// The command of a list-box entry (and, as the prototype, of the popup's confirm button):
// reports the chosen command to the requester's destructor command, queues the close
// command, hands the entry to the chosen command and stops the running search.
#include <cstdint>

#include "app/dialogs/commands/CUserActionReportingCommand.h"

class CListBoxSelectionCmd : public CUserActionReportingCommand {
public:
    // The destructor and close commands come later (SetTargets).
    explicit CListBoxSelectionCmd(CGUICommand* chosen);
    // A new command (the handler's) with the same targets, chosen command and entry.
    CListBoxSelectionCmd(const CListBoxSelectionCmd& other);

    void SetEntry(int32_t entryId, bool entryFlag);
    // A chosen command that is a list-box callback gets SetResult (entry ID, entry flag).
    void Do() override;

    int32_t GetEntryId() const { return entryId_; }
    bool GetEntryFlag() const { return entryFlag_; }

private:
    int32_t entryId_ = 0;
    bool entryFlag_ = false;
};
