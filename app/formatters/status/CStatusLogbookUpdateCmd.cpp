/*
 * Removes the filler and then the command itself from the handler.
 */
#include "app/formatters/status/CStatusLogbookUpdateCmd.h"

#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CommandRemoval.h"

void CStatusLogbookUpdateCmd::Do() {
    CBaseFillerCmd* filler = filler_;
    // Cleared before the removal, so a repeated run finds null and skips the filler.
    filler_ = nullptr;
    if (filler != nullptr) RemoveFromCommandHandler(filler);
    RemoveFromCommandHandler(this);
}
