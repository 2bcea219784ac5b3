#include "app/dialogs/navigation/NavigationRegistration.h"

#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/dialogs/navigation/SwitchToTable.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/shell/UpperClasses.h"

void RegisterNavigationCommands() {
    upper::navSwitchDialogCommand.Fill([](int32_t from, int32_t target, int32_t trigger, CGUICommand* followUp,
                                          bool checkFlag) -> CGUICommand* {
        return new CNavSwitchDialogCommand(from, target, trigger, followUp, checkFlag);
    });
    upper::zorvatSwitchDialogCommand.Fill([](int32_t from, int32_t target, int32_t trigger, CGUICommand* followUp,
                                             bool checkFlag) -> CGUICommand* {
        return new ZorvatSwitchDialogCommand(from, target, trigger, followUp, checkFlag);
    });
    RegisterNavigationSwitches();
}

void UnregisterNavigationCommands() {
    upper::navSwitchDialogCommand.Clear();
    upper::zorvatSwitchDialogCommand.Clear();
    UnregisterNavigationSwitches();
}
