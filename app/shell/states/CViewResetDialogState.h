#pragma once
// The state that restores the map view when it is left for anything but the map, and is
// entered in two passes, so that what the dialog switch queued runs before it commits.
#include "app/shell/states/CDialogState.h"

class CViewResetDialogState : public CDialogState {
public:
    using CDialogState::CDialogState;
    bool HandOver() override;
    bool Enter() override;
    bool IsEnterPending() const { return enterPending_; }

private:
    bool enterPending_ = false;
};
