/*
 * Unregisters by object ID when a registry exists; removal comes last because it may delete the
 * command.
 */
#include "app/shell/CStopFillerUpdatesCmd.h"

#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/CommandRemoval.h"

void CStopFillerUpdatesCmd::Do() {
    if (CountedPtr<CFillerUpdateRegistry> registry = CFillerUpdateRegistry::GetInstance()) {
        registry->UnregisterByObjectId(objectId_);
    }
    RemoveFromCommandHandler(this);
}
