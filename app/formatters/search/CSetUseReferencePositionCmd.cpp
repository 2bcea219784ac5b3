/*
 * Passes a use value of 0 or 1 to the search manager, then removes the command in every case.
 */
#include "app/formatters/search/CSetUseReferencePositionCmd.h"

#include "app/shell/CommandRemoval.h"
#include "app/search/SearchManager.h"

void CSetUseReferencePositionCmd::Do() {
    if (use_ == 0 || use_ == 1) {
        if (const SearchManagerPtr manager = SearchManager::GetInstance()) manager->SetUseSearchCentre(use_);
    }
    RemoveFromCommandHandler(this);
}
