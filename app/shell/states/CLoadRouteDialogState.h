#pragma once
// Loading a stored route: the route list's source by the dialog, then the plain show.
#include "app/shell/states/CDialogState.h"

class CLoadRouteDialogState : public CDialogState {
public:
    using CDialogState::CDialogState;
    bool Show() override;
};
