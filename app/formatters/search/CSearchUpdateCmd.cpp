/*
 * Ties a filler to a request at construction; Do then runs the base update before the search
 * manager gets the request.
 */
#include "app/formatters/search/CSearchUpdateCmd.h"

#include <memory>

#include "app/search/ISearchRequest.h"
#include "app/search/SearchManager.h"

// The parameter has been moved from when attached_ is set, so request_ must stay declared before
// attached_.
CSearchUpdateCmd::CSearchUpdateCmd(SearchRequestPtr request, CBaseFillerCmd* filler)
    : CFillerUpdateCmd(filler), request_(std::move(request)), attached_(request_ && request_->AddFiller(filler)) {
    if (SearchManagerPtr manager = SearchManager::GetInstance()) {
        SetServiceHandle(std::make_unique<SearchManagerServiceHandle>(std::move(manager)));
    }
}

void CSearchUpdateCmd::Do() {
    if (!attached_) return;
    CFillerUpdateCmd::Do();
    const SearchManagerPtr manager = SearchManager::GetInstance();
    if (manager) manager->StartNewSearch(request_);
}
