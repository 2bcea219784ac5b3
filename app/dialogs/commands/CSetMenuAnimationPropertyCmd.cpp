/*
 * Writes the flag as 1 or 0.
 */
#include "app/dialogs/commands/CSetMenuAnimationPropertyCmd.h"

#include "app/shell/CommandRemoval.h"
#include "gui/framework/CGUIProperties.h"

void CSetMenuAnimationPropertyCmd::Do() {
    CGUIProperties::GetInstance()->SetGlobalIntegerProperty(kMenuAnimationProperty, menuAnimation_ ? 1 : 0);
    // Comes last, as the removal may free this command.
    RemoveFromCommandHandler(this);
}
