#pragma once
// The stored and recent target dialogs: a target input whose choice is a stored target, and
// which sets the search mode for the dialogs that follow.
#include "app/shell/states/CTargetInputDialogState.h"

class CStoredTargetDialogState : public CTargetInputDialogState {
public:
    using CTargetInputDialogState::CTargetInputDialogState;

    bool HandOver() override;
    bool Show() override;
    bool Enter() override;
    void PrepareHandOver() override;
};
