#include "app/dialogs/commands/CNavMapModeSwitchFromDiaCmd.h"

#include "app/controls/map/CNavMap.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "app/shell/CommandRemoval.h"
#include "foundation/errors/CGUIException.h"

namespace {

constexpr int32_t kSwitchEnterButton = 154;
constexpr int32_t kSwitchLeaveButton = 155;

}  // namespace

void CNavMapModeSwitchFromDiaCmd::Do() {
    try {
        RealizeModeChange_P();
        RemoveFromCommandHandler(this);
    } catch (const CGUIException&) {
        SetExecuteOnce(true);
        mapcommands::LogError(
            "CNavMapModeSwitchFromDiaCmd::Do: An exception happened by switch to the right mode with the given map "
            "mode " +
            CGUIString(mapMode_) + ".\n");
    }
}

void CNavMapModeSwitchFromDiaCmd::RealizeModeChange_P() {
    namespace mc = mapcommands;
    switch (mapMode_) {
        case 0:
        case 2: {
            CNavMap& map = mc::CheckedMap();
            CGUIObject& leave = mc::Checked(kSwitchLeaveButton);
            // Leaving the scrolling mode then returns to the mode given.
            map.SetMapMode(mapMode_);
            map.SetMapMode(CNavMap::kScrollingMode);
            mc::Click(leave);
            break;
        }
        case 1: mc::Click(mc::Checked(kSwitchEnterButton)); break;
        default:
            mc::Fail("CNavMapModeSwitchFromDiaCmd::RealizeModeChange_P: The mode of the map dialog is not correctly "
                     "set.\n");
    }
}
