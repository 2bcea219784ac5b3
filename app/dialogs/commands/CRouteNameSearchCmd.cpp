/*
 * Builds a filler with its own result formatter and hands it to a search for the typed text. If no
 * filler is created, the base class's step still runs.
 */
#include "app/dialogs/commands/CRouteNameSearchCmd.h"

#include <memory>

#include "app/dialogs/UpperClasses.h"
#include "app/formatters/search/InfoProviderSearch.h"
#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/QueueCommand.h"

void CRouteNameSearchCmd::Do() {
    CBaseFillerCmd* filler =
        upper::complexListFillerCmd.Create(GetListObjectID(), std::make_unique<CInfoProviderResultFormatter>());
    if (filler != nullptr) QueueCommand(new CInfoProviderSearchCmd(filler, GetSearchText()));
    CNavListSearchCommand::Do();
}
