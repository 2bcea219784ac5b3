/*
 * Looks the keyboard up anew on each run and switches its layout according to show_. A failure of
 * whatever type is logged and does not leave Do.
 */
#include "app/dialogs/commands/CNavShowHideKeyboardCmd.h"

#include "app/controls/commands/AnimationCommandSteps.h"
#include "foundation/strings/CGUIString.h"
#include "app/controls/keyboard/CNavKeyboard.h"

namespace steps = animationsteps;

void CNavShowHideKeyboardCmd::Do() {
    try {
        auto* keyboard = steps::FindAs<CNavKeyboard>(kKeyboardObjectId);
        if (!keyboard) steps::Fail("CNavShowHideKeyboardCmd::Do: The keyboard pointer does not exist.\n");
        if (show_) {
            keyboard->SwitchLayout(1);
            keyboard->SetDisabled(true, false);
        } else {
            // Hiding changes the layout alone; the disabled state set while showing stays.
            keyboard->SwitchLayout(0);
        }
    } catch (...) {
        // After a failure the command is marked to execute once.
        SetExecuteOnce(true);
        steps::LogError("CNavShowHideKeyboardCmd::Do: An exception happens by trying toshow or hide the keyboard.\n");
    }
}
