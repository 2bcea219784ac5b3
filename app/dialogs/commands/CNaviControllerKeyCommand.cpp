/*
 * Turns one phone key into an action that depends on the map's current mode. Do guards Run, which
 * reads the mode and passes on to StepNavigationView or MoveMap; in another mode the key has no
 * effect. The key comes from the constructor or, for a command loaded from a dialog file, from
 * ReadFromStream.
 */
#include "app/dialogs/commands/CNaviControllerKeyCommand.h"

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/map/CNavMap.h"
#include "app/dialogs/commands/CNavNavigationViewsSwitchCommand.h"
#include "app/dialogs/commands/MapCommandSteps.h"
#include "foundation/errors/CGUIException.h"
#include "gui/framework/CGUIObject.h"
#include "gui/framework/ClassVersion.h"

namespace mc = mapcommands;

namespace {

constexpr int32_t kControllerViewCount = 5;
constexpr int32_t kControllerVolumeControl = 144;
constexpr int32_t kControllerLouderButton = 145;
constexpr int32_t kControllerSofterButton = 146;
// The move of one key press in whole pixels.
constexpr int32_t kControllerMovePixels = 50;
constexpr const char* kControllerFailed =
    "CNaviControllerKeyCommand::Do: An exception happens by trying to changenavigation view using the "
    "Mobilephone-Navicontroller.\n";

}  // namespace

void CNaviControllerKeyCommand::ReadFromStream() {
    CheckClassVersionWithText(
        "CNaviControllerKeyCommand::ReadFromStream:             Incompatible class version! Current version is ",
        ReadControlInt());
    key_ = ReadControlInt();
}

void CNaviControllerKeyCommand::Do() {
    try {
        Run();
    } catch (const CGUIException&) {
        // A failed key command is marked to execute once, then logged.
        SetExecuteOnce(true);
        mc::LogError(kControllerFailed);
    }
}

void CNaviControllerKeyCommand::Run() {
    CNavMap& map = mc::CheckedMap();
    switch (map.GetMapMode()) {
        case CNavMap::kNavigationView: StepNavigationView(map.GetNavigationView()); break;
        case CNavMap::kScrollingMode: MoveMap(); break;
        default: break;
    }
}

void CNaviControllerKeyCommand::StepNavigationView(int32_t view) {
    const bool known = view >= 0 && view < kControllerViewCount;
    // The views form a ring of five: from view 0 left leads to 4, from view 4 right leads to 0.
    // Adding the count before the subtraction takes effect keeps the remainder from going
    // negative. A view outside 0 to 4 leads to view 0 both ways.
    const int32_t previous = known ? (view + kControllerViewCount - 1) % kControllerViewCount : 0;
    const int32_t next = known ? (view + 1) % kControllerViewCount : 0;
    switch (key_) {
        case kLeft: mc::RunOnce(new CNavNavigationViewsSwitchCommand(previous)); break;
        case kRight: mc::RunOnce(new CNavNavigationViewsSwitchCommand(next)); break;
        case kUp: PressVolumeButton(kControllerLouderButton, "Volume Louder Button"); break;
        case kDown: PressVolumeButton(kControllerSofterButton, "Volume Quieter Button"); break;
        default: break;
    }
}

void CNaviControllerKeyCommand::PressVolumeButton(int32_t buttonId, const char* name) {
    // The volume control is shown even if the button then takes no input and is not clicked.
    mc::Show(mc::CheckedNamed(kControllerVolumeControl, "Volume Control"));
    CGUIObject& button = mc::CheckedNamed(buttonId, name);
    if (button.AcceptsInput()) mc::Click(button);
}

void CNaviControllerKeyCommand::MoveMap() {
    int32_t dx = 0;
    int32_t dy = 0;
    switch (key_) {
        case kLeft: dx = -kControllerMovePixels; break;
        case kRight: dx = kControllerMovePixels; break;
        case kUp: dy = -kControllerMovePixels; break;
        case kDown: dy = kControllerMovePixels; break;
        default: break;
    }
    CNavMap& map = mc::CheckedMap();
    // The offset is fixed point while the requested area is in whole pixels, hence the shifts by
    // 16 below. For the right key dx is 50, so an area from x 100 to 500 is requested as 50 to
    // 450.
    map.SetDragOffset(PixelsToFixed(dx), PixelsToFixed(dy));
    // The view moves against the drawn map: dragging the picture up shows what lies below.
    mc::Queue(ControlCommandMaker::MakeShowMapAreaCmd((map.GetAbsXPos() >> 16) - dx, (map.GetAbsoluteY() >> 16) - dy,
                                                      (map.GetAbsXPosREdge() >> 16) - dx,
                                                      (map.GetAbsoluteBottom() >> 16) - dy));
    // The drag state is reset once the new area has been queued.
    map.SetDragState(0);
    map.RequestRedraw();
}
