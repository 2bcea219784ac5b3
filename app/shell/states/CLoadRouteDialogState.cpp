/*
 * Queues the last target's selection and the choice of route list ahead of the dialog switch that
 * the base Show queues.
 */
#include "app/shell/states/CLoadRouteDialogState.h"

#include <new>

#include "app/shell/UpperClasses.h"
#include "app/shell/routing/QueuedCommands.h"
#include "app/shell/states/CSelectRouteListCmd.h"

bool CLoadRouteDialogState::Show() {
    QueueCommand(upper::selectLastTargetPlaceCmd.Create());
    // Dialog 516 gives 2, 533 gives 1 and any other dialog 0.
    const int32_t kind = GetDialogId() == 516 ? 2 : GetDialogId() == 533 ? 1 : 0;
    QueueCommand(new (std::nothrow) CSelectRouteListCmd(kind, std::wstring()));
    return CDialogState::Show();
}
