/*
 * Runs single actions on whichever search is current when the command runs, not when it was
 * queued. Each Do fetches the manager and its request afresh, and a missing search only leaves a
 * trace line. The counted pointers keep both alive until Do returns, even if another thread drops
 * the search meanwhile.
 */
#include "app/search/CurrentSearchCommands.h"

#include <memory>

#include "app/shell/CommandRemoval.h"
#include "foundation/errors/DebugTrace.h"
#include "app/search/ISearchRequest.h"
#include "app/search/SearchManager.h"

namespace NavigationManagement {

namespace {

// The current search, or null (the manager gone counts as none).
SearchRequestPtr CurrentSearch(SearchManagerPtr& manager) {
    // Handed back through the parameter because the stop command still needs the manager after the
    // lookup.
    manager = SearchManager::GetInstance();
    return manager ? manager->GetCurrentSearch() : nullptr;
}

}  // namespace

void CRemoveSearchCmd::Do() {
    if (SearchManagerPtr manager = SearchManager::GetInstance()) manager->RemoveSearch(resultId_);
    RemoveFromCommandHandler(this);
}

void CResumeCurSearchCmd::Do() {
    SearchManagerPtr manager;
    if (SearchRequestPtr current = CurrentSearch(manager)) {
        current->Resume();
    } else {
        DebugTrace(L"NavigationManagement::CResumeCurSearchCmd failed, no current Search available.\n");
    }
    RemoveFromCommandHandler(this);
}

void CStopCurSearchCmd::Do() {
    SearchManagerPtr manager;
    if (SearchRequestPtr current = CurrentSearch(manager)) {
        current->Stop();
        // Counted after Stop, so results that arrived up to then still keep the search.
        if (current->GetResultCount() == 0) manager->RemoveCurrentSearch(current);
    } else {
        DebugTrace(L"NavigationManagement::CStopCurSearchCmd failed, no current Search available.\n");
    }
    RemoveFromCommandHandler(this);
}

CRegisterToCurSearchCmd::CRegisterToCurSearchCmd(CBaseFillerCmd* filler) : CFillerUpdateCmd(filler) {
    // Without a manager there is nothing to register with: Do only removes the command.
    if (SearchManagerPtr manager = SearchManager::GetInstance()) {
        // The handle takes over the manager reference, so the registration is made under the
        // search manager's service.
        SetServiceHandle(std::make_unique<SearchManagerServiceHandle>(std::move(manager)));
    }
}

void CRegisterToCurSearchCmd::Do() {
    CFillerUpdateCmd::Do();
    // Asked after the base class has run; if the filler was not registered, it is not attached to
    // the search either.
    if (!IsRegistered()) return;
    SearchManagerPtr manager;
    if (SearchRequestPtr current = CurrentSearch(manager)) {
        current->AddFiller(GetFiller());
    } else {
        DebugTrace(L"NavigationManagement::CRegisterToCurSearchCmd failed, no current Search available.\n");
    }
}

}  // namespace NavigationManagement
