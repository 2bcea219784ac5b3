#pragma once
// The target input dialogs. Leaving the map's target input while a route or a route plan
// exists asks first; handing over turns the user's choice into the controller's target and
// puts it into the route plan by the dialog it came from; showing prepares the search;
// coming back restores the selected search result.
#include "app/shell/states/CDialogState.h"
#include "engine/routing/nearby/Forward.h"
#include "foundation/pointers/IntfPtr.h"

class CTargetInputDialogState : public CDialogState {
public:
    using CDialogState::CDialogState;
    ~CTargetInputDialogState() override;

    bool Leave() override;
    bool HandOver() override;
    bool Show() override;
    bool Enter() override;
    // Called going forward, before the hand-over: the selected result becomes the target.
    virtual void PrepareHandOver();

    const quor::IntfPtr<ISearchResult>& GetSelectedResult() const { return selectedResult_; }

private:
    // The route plan change by the dialog below this one and the next.
    void QueueRoutePlanChange(const CountedPtr<CDialogState>& below, const CountedPtr<CDialogState>& next,
                              bool& handedBack);

    quor::IntfPtr<ISearchResult> selectedResult_;
};
