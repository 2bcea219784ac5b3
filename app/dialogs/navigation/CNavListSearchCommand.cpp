/*
 * Holds one dialog filler in a file-level pointer that the search commands of the family share. Do
 * queues it when the typed text reaches the trigger length, and QueueSearch gives variants the
 * list's own refill.
 */
#include "app/dialogs/navigation/CNavListSearchCommand.h"

#include <utility>

#include "app/dialogs/UpperClasses.h"
#include "app/formatters/search/CSearchRequest.h"
#include "app/formatters/search/CSearchUpdateCmd.h"
#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/QueueCommand.h"

namespace {

// Class-wide: every list of an input dialog triggers the same dialog filler. GUI thread only.
CGUICommand* g_sharedDialogFiller = nullptr;

}  // namespace

CNavListSearchCommand::~CNavListSearchCommand() {
    if (g_sharedDialogFiller) {
        // The shared pointer is cleared before the removal, so nothing that runs during the
        // removal can still reach the filler through it.
        CGUICommand* filler = g_sharedDialogFiller;
        g_sharedDialogFiller = nullptr;
        RemoveFromCommandHandler(filler);
    }
}

void CNavListSearchCommand::Do() {
    if (!g_sharedDialogFiller) return;
    // The match is exact: with trigger length 1, "a" queues the filler and "ab" does not.
    if (static_cast<int64_t>(searchText_.GetLength()) != triggerLength_) return;
    QueueCommand(g_sharedDialogFiller);
}

void CNavListSearchCommand::SetSharedDialogFiller(CGUICommand* filler) { g_sharedDialogFiller = filler; }

CGUICommand* CNavListSearchCommand::GetSharedDialogFiller() { return g_sharedDialogFiller; }

void CNavListSearchCommand::QueueSearch(CountedPtr<CSearchRequest> request, std::unique_ptr<CFormatter> formatter) {
    if (!request || !formatter) return;
    CBaseFillerCmd* filler = upper::complexListFillerCmd.Create(listObjectId_, std::move(formatter));
    if (!filler) return;
    QueueCommand(new CSearchUpdateCmd(std::move(request), filler));
}
