/*
 * Creates the map view command through its class slot and queues it; while the slot is unfilled,
 * nothing is created or queued.
 */
#include "app/shell/routing/QueuedCommands.h"

#include "app/shell/UpperClasses.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommandHandler.h"

void QueueAdjustMapView(int32_t mode) {
    if (upper::adjustMapViewCmd.IsFilled()) QueueCommand(upper::adjustMapViewCmd.Create(mode));
}

