#include "app/dialogs/commands/SearchCommandsRegistration.h"

#include "app/dialogs/commands/CNavHandleHorizontalCyclicCommands.h"
#include "app/shell/UpperClasses.h"

void RegisterSearchCommands() {
    upper::navHandleHorizontalCyclicCommands.Fill([]() -> CGUICommand* { return new CNavHandleHorizontalCyclicCommands(); });
}

void UnregisterSearchCommands() { upper::navHandleHorizontalCyclicCommands.Clear(); }
