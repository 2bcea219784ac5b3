#include "app/shell/states/CSelectRouteListCmd.h"

#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "engine/routing/nearby/ISearchResult.h"

void CSelectRouteListCmd::Do() {
    if (kind_ >= 0 && kind_ <= 2 && upper::searchManagerSelectTargetListSource.IsFilled()) {
        upper::searchManagerSelectTargetListSource.Call(kind_, folder_);
    }
    RemoveFromCommandHandler(this);
}

CSelectSearchResultCmd::CSelectSearchResultCmd(quor::IntfPtr<ISearchResult> result)
    : CGUICommand(0), result_(std::move(result)) {}

CSelectSearchResultCmd::~CSelectSearchResultCmd() = default;

void CSelectSearchResultCmd::Do() {
    const int kind = result_ ? result_->GetKind() : 0;
    if ((kind == 13 || kind == 14) && upper::searchManagerSetSelectedResult.IsFilled()) {
        upper::searchManagerSetSelectedResult.Call(result_);
    }
    RemoveFromCommandHandler(this);
}
