#pragma once
// Opens the target selection dialog (8), the main menu and the first dialog after start-up:
// the status panels, the menu's buttons following map, GPS and traffic, the phone button or
// the button that takes its room, and the disclaimer's OK button. The first switch (no old
// dialog) ends the start-up animation instead of running the wait animation.
#include <cstdint>

#include "app/dialogs/navigation/CNavBaseSwitchDialogCommand.h"

class CNavSwitchToTargetSelectionDialogCommand : public CNavBaseSwitchDialogCommand {
public:
    static constexpr int32_t kDialogId = 8;
    static constexpr int32_t kRootObject = 14;
    static constexpr int32_t kStartupAnimation = 372;
    static constexpr int32_t kFirstSwitchDialog = 151;
    static constexpr int32_t kEnterDestinationButton = 26;
    static constexpr int32_t kHomeButton = 20;
    static constexpr int32_t kPhoneButton = 649;
    static constexpr int32_t kPhoneSubstituteButton = 512;
    static constexpr int32_t kReenteredPopup = 1128;
    static constexpr int32_t kDisclaimerButton = 1129;
    static constexpr int32_t kDisclaimerDelayMs = 15000;
    static constexpr uint32_t kReenteredMessage = 5034;
    // How long the GUI thread waits for the start-up animation's thread.
    static constexpr uint64_t kStartupAnimationWaitMs = 2000;

    // Old dialog -1: the very first switch.
    CNavSwitchToTargetSelectionDialogCommand(const int32_t& oldDialogId, const int32_t& parentObjectId);

    // An old dialog that is gone: nothing at all. Object 14 missing is logged and thrown;
    // the wait animation stops on every way out.
    void Do() override;

    // The first-display flag: set until a run finds the disclaimer button.
    static bool IsFirstDisplay();
    static void ResetFirstDisplayForTesting();
};
