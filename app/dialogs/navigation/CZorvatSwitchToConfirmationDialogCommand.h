#pragma once
// The device's switch to the destination confirmation dialog (64): after the exchange the
// status panels, the small map centred on the destination, the destination's details, the
// start button chosen by why the dialog was opened (the trigger) and the stack's target
// action mode, and the two option-menu buttons with the roll menu of the action and input
// modes. On any failure the half-built screen goes and the user is taken back.
#include <cstdint>

#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

class CZorvatSwitchToConfirmationDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 64;
    static constexpr int32_t kScreen = 563;
    static constexpr int32_t kMapControl = 159;
    static constexpr int32_t kStartButton = 504;
    static constexpr int32_t kOpenMenuButton = 22;
    static constexpr int32_t kCloseMenuButton = 41;

    CZorvatSwitchToConfirmationDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId,
                                             const int32_t& triggerObjectId);

    void Do() override;
    int32_t GetTriggerObjectId() const { return triggerObjectId_; }

    void AddStatusPanels();
    void SetUpMap();
    void SetOptionMenuButtons();

    // The roll menu of the option buttons for the target action and input modes; 0: none.
    static int32_t OptionRollMenu(int32_t actionMode, int32_t inputMode, bool routeAvailable);

private:
    void SetUpStartButton();
    // The start button's follow-up in action mode 3; the stack's flags change now.
    CGUICommand* HomeFollowUp() const;
    void SwitchBack();

    int32_t triggerObjectId_;
};
