/*
 * Queues a change to navigation mode if the map is scrolling under a visible toolbox, and then
 * queues the follow-up in every case that raises no exception. A missing map or toolbox merely
 * skips the mode change.
 */
#include "app/dialogs/commands/CZorvatCheckMapModeBeforeCalculatingCommand.h"

#include "app/controls/map/CNavMap.h"
#include "app/dialogs/commands/CNavMapModeChangeCommand.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "foundation/errors/CGUIException.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kCheckMapModeToolbox = 155;

}  // namespace

void CZorvatCheckMapModeBeforeCalculatingCommand::Do() {
    try {
        auto* map = dynamic_cast<CNavMap*>(mc::Find(mc::kMapObject));
        if (map != nullptr && map->GetMapMode() == CNavMap::kScrollingMode) {
            CGUIObject* toolbox = mc::Find(kCheckMapModeToolbox);
            if (toolbox != nullptr && toolbox->IsVisible()) {
                // Queued ahead of the follow-up, so that the map's mode is changed before the
                // calculation is started.
                mc::Queue(new CNavMapModeChangeCommand(CNavMap::kNavigationView, false));
            }
        }
        mc::Queue(followUp_);
    } catch (const CGUIException&) {
        mc::LogError(
            "CZorvatCheckMapModeBeforeCalculatingCommand::Do: An exception was caught. The command failed.\n");
    }
}
