#pragma once
// The target selection dialog at the bottom of the stack. Leaving it for the map asks for
// a home address first when the map dialog needs one; showing it drops everything below;
// its first entry after program start checks that a usable map exists.
#include "app/shell/states/CDialogState.h"

class CRootDialogState : public CDialogState {
public:
    static constexpr int32_t kType = 8;

    using CDialogState::CDialogState;

    bool Leave() override;
    bool Show() override;
    bool Enter() override;

    // Tests: the next Enter counts as the first again.
    static void ResetFirstEnterForTesting();
};
