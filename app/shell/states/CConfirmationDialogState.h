#pragma once
// The target confirmation: the map stops drawing while the dialogs switch, the controller's
// last target is kept across the confirmation, and the map view gets the whole screen when
// the map or the route planning follows.
#include "app/shell/states/CDialogState.h"

class CConfirmationDialogState : public CDialogState {
public:
    using CDialogState::CDialogState;

    bool HandOver() override;
    bool Show() override;
    bool Enter() override;
};
