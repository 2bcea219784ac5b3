#pragma once
// The route planning. Entered from a stored route it first asks whether the current plan
// may go; left backwards it returns straight to the root, dropping the plan (asking when
// it has unsaved changes); entered from the demonstration it loads the demonstration route.
#include "app/shell/states/CDialogState.h"

class CRoutePlanningDialogState : public CDialogState {
public:
    static constexpr const wchar_t* kDemoRouteFile = L"Demo-Tour.rte";

    using CDialogState::CDialogState;
    bool CanEnter() override;
    bool HandOver() override;
    bool Show() override;
};
