/*
 * Matches the chosen command, gives it the settings control's current entry if it can take one,
 * and then lets the base class finish. Without a choice the base runs directly.
 */
#include "app/dialogs/commands/CSettingDestructorCommand.h"

#include "app/controls/commands/AnimationCommandSteps.h"
#include "foundation/strings/CGUIString.h"
#include "app/controls/settings/CNavSettingsControl.h"
#include "app/dialogs/commands/CSettingEntryCommand.h"
#include "foundation/errors/CGUIException.h"

void CSettingDestructorCommand::Do() {
    try {
        if (GetChosen()) {
            CGUICommand* matched =
                MatchChosen("CSettingDestructorCommand::Do: Unknown command to report setting state to.\n");
            // Only commands that take an entry index learn it.
            auto* receiver = dynamic_cast<CSettingEntryCommand*>(matched);
            if (receiver && settingsControl_) {
                receiver->SetEntryIndex(static_cast<int32_t>(settingsControl_->GetCurrentEntry()));
            }
        }
    } catch (const CGUIException&) {
        animationsteps::LogError("CSettingDestructorCommand::Do: An exception was caught. The command failed.\n");
        // After a failed match the base is skipped, so its part of the work does not happen.
        return;
    }
    CDestructorCommand::Do();
}
