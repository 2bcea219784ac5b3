/*
 * Carries out the answer to a pick list. Do reads the id and the flag left by SetChoice, so
 * SetChoice has to come first. A confirmed id goes through queued selection and commit commands,
 * whereas a cancelled list puts the earlier selection back directly in the search manager. Both
 * paths then refill the dialog and queue the removal of the list's search.
 */
#include "app/dialogs/search/CChoiceListCommitCmd.h"

#include <utility>

#include "app/formatters/input/CCommitSearchSelectionCmd.h"
#include "app/formatters/input/InputMessages.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/formatters/search/SearchServices.h"
#include "app/search/CurrentSearchCommands.h"
#include "app/search/SearchManager.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/QueueCommand.h"
#include "app/shell/UpperClasses.h"
#include "engine/routing/nearby/GeoResult.h"
#include "foundation/errors/CGUIException.h"

namespace {

// The refill commands stay queued after their run; the handler drops them then.
void RunRefill(CGUICommand* refill) {
    if (refill != nullptr) CGeneralHelper::GetInstance().ExecuteOnce(refill);
}

// The search dialog's refill for the dialog on screen.
void RefillCurrentDialog() {
    int32_t root = 0;
    // Without a root object for the current dialog, no refill is created.
    if (CurrentDialogRootObject(root)) RunRefill(upper::navExecSearchDiaFillerCmdFor.Create(root));
}

}  // namespace

CChoiceListCommitCmd::CChoiceListCommitCmd(GeoResultPtr previousSelection)
    : previousSelection_(std::move(previousSelection)) {}

CChoiceListCommitCmd::~CChoiceListCommitCmd() = default;

void CChoiceListCommitCmd::SetChoice(int32_t resultId, bool confirmed) {
    resultId_ = resultId;
    resultChosen_ = confirmed;
}

void CChoiceListCommitCmd::Do() {
    // Confirmed without an id: the selection, the dialog and the search all stay as they are, and
    // only this command goes.
    if (resultChosen_ && resultId_ == 0) {
        RemoveFromCommandHandler(this);
        return;
    }
    if (resultChosen_) {
        Commit();
    } else {
        Restore();
    }
    QueueCommand(new NavigationManagement::CRemoveSearchCmd(resultId_));
    // Stays the last step, because the id is still read from this object for the search removal.
    RemoveFromCommandHandler(this);
}

void CChoiceListCommitCmd::Commit() {
    // The id is queued ahead of the commit, which works on the selection it sets.
    QueueCommand(new CSetSelectedResultIdCmd(resultId_));
    QueueCommand(new CCommitSearchSelectionCmd());
    RefillCurrentDialog();
}

void CChoiceListCommitCmd::Restore() {
    // Set at once and not queued, so the refill below already meets the restored selection. A null
    // previous selection is passed on as well.
    if (const SearchManagerPtr manager = SearchManager::GetInstance()) manager->SetSelectedResult(previousSelection_);
    if (CurrentSearchServices().GetDialogStateType() != kDeviceSearchDialog) {
        RefillCurrentDialog();
        return;
    }
    try {
        const int32_t root = CMyGUI::GetDialogObjectHandle(kDeviceSearchDialog);
        RunRefill(upper::zorvatExecSearchDiaFillerCmdFor.Create(root, 1, kDeviceSearchRefillStep));
    } catch (const CGUIException&) {
        // Logged by the dialog table; without the dialog there is nothing to refill.
    }
}
