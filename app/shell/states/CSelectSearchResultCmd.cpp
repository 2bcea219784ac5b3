/*
 * Passes a held search result to the search manager when the command is run.
 */
#include "app/shell/states/CSelectSearchResultCmd.h"

#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "engine/routing/nearby/ISearchResult.h"

CSelectSearchResultCmd::CSelectSearchResultCmd(quor::IntfPtr<ISearchResult> result)
    : CGUICommand(0), result_(std::move(result)) {}

CSelectSearchResultCmd::~CSelectSearchResultCmd() = default;

void CSelectSearchResultCmd::Do() {
    // A missing result counts as kind 0, which fails the test below and leaves the selection
    // unchanged.
    const int kind = result_ ? result_->GetKind() : 0;
    if ((kind == 13 || kind == 14) && upper::searchManagerSetSelectedResult.IsFilled()) {
        upper::searchManagerSetSelectedResult.Call(result_);
    }
    RemoveFromCommandHandler(this);
}
