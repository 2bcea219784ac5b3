#include "app/dialogs/commands/CNavMapModeChangeInitByClosingToolboxCmd.h"

#include "app/controls/map/CNavMap.h"
#include "app/dialogs/commands/CNavMapModeChangeCommand.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "foundation/errors/CGUIException.h"

namespace {

// The next mode; -1 for none.
int32_t ModeAfterToolbox(int32_t current, int32_t previous) {
    switch (current) {
        case 0: return 2;
        case 1:
            if (previous == 0 || previous == 1) return 0;
            return previous == 2 ? 2 : -1;
        case 2: return 0;
        default: return -1;
    }
}

}  // namespace

void CNavMapModeChangeInitByClosingToolboxCmd::Do() {
    try {
        CNavMap& map = mapcommands::CheckedMap();
        const int32_t next = ModeAfterToolbox(map.GetMapMode(), map.GetPreviousMapMode());
        if (next >= 0) mapcommands::RunOnce(new CNavMapModeChangeCommand(next, true));
    } catch (const CGUIException&) {
        SetExecuteOnce(true);
        mapcommands::LogError(
            "CNavMapModeChangeInitByClosingToolboxCmd::Do: An exception happens by trying toexecuting the map change "
            "because of closing toolbox.\n");
    }
}
