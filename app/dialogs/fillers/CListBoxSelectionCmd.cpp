/*
 * Carries an entry's ID and flag to the chosen command when the user selects it, after the base
 * class has done its reporting.
 */
#include "app/dialogs/fillers/CListBoxSelectionCmd.h"

#include "app/dialogs/fillers/FillerFailure.h"
#include "app/formatters/input/CSearchResultCallbackCmd.h"
#include "app/search/CurrentSearchCommands.h"

CListBoxSelectionCmd::CListBoxSelectionCmd(CGUICommand* chosen) : CUserActionReportingCommand(nullptr, chosen, nullptr) {}

// Builds the base from the other command's three pointers, so both commands refer to the same
// objects.
CListBoxSelectionCmd::CListBoxSelectionCmd(const CListBoxSelectionCmd& other)
    : CUserActionReportingCommand(other.GetTarget(), other.GetAnswer(), other.GetFollowUp()),
      entryId_(other.entryId_),
      entryFlag_(other.entryFlag_) {}

void CListBoxSelectionCmd::SetEntry(int32_t entryId, bool entryFlag) {
    entryId_ = entryId;
    entryFlag_ = entryFlag;
}

void CListBoxSelectionCmd::Do() {
    CUserActionReportingCommand::Do();
    // Other kinds of chosen command get no entry, yet the stop command is queued all the same.
    if (auto* callback = dynamic_cast<CSearchResultCallbackCmd*>(GetAnswer())) callback->SetResult(entryId_, entryFlag_);
    fillers::Queue(new NavigationManagement::CStopCurSearchCmd());
}
