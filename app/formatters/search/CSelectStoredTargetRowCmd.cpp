/*
 * Turns a row id back into its stored target and publishes it to the search manager and the
 * controller. The follow-up command runs only after a target with a location was selected. Until
 * then this command is responsible for it, and the destructor removes it if it was never handed
 * over.
 */
#include "app/formatters/search/CSelectStoredTargetRowCmd.h"

#include "app/formatters/base/CaughtRun.h"
#include "app/formatters/base/SearchListRow.h"
#include "app/formatters/search/SearchMessageBox.h"
#include "app/formatters/search/StoredTargetLists.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/controller/CNavAppController.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/targets/ITarget.h"
#include "gui/framework/CGUICommandHandler.h"
#include "app/search/SearchManager.h"

CSelectStoredTargetRowCmd::CSelectStoredTargetRowCmd(const SearchListRow& row, CGUICommand* followUp)
    : entryId_(row.id), followUp_(followUp) {}

CSelectStoredTargetRowCmd::~CSelectStoredTargetRowCmd() {
    if (followUp_ != nullptr) RemoveFromCommandHandler(followUp_);
}

void CSelectStoredTargetRowCmd::Do() {
    RunCaught("CSelectStoredTargetRowCmd", [this] { Select(); });
}

void CSelectStoredTargetRowCmd::Select() {
    // Id 0 is the list's end marker and has no target behind it.
    if (entryId_ == 0) return;
    const SearchManagerPtr manager = SearchManager::GetInstance();
    if (manager) manager->SetSelectedResultId(entryId_);
    const ITargetPtr target = StoredTargetOfRow(entryId_);
    const CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    if (target && controller) static_cast<void>(controller->SetCountryFederalState(target->GetSearchResult(true)));
    // Asks only whether there is a location. By now the row id and the country context are set,
    // and they stay set when the message is shown.
    if (!target || !target->GetPosition(nullptr)) {
        QueueSearchMessageBox(kNoLocationText);
        return;
    }
    // The counted result, so that readers of the selection's result (not only its handle) see it.
    if (manager) manager->SetSelectedResult(target->GetSearchResult(false));
    if (controller) static_cast<void>(controller->SetLastTarget(target));
    if (CGUICommand* followUp = followUp_) {
        // Cleared before the handover, so the destructor does not remove the command again and a
        // second Do does not queue it twice.
        followUp_ = nullptr;
        if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) {
            handler->AddCommand(followUp);
            // Run once: deleted when it has run.
            handler->RemoveCommand(followUp);
        }
    }
}
