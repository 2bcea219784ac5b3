/*
 * Fills the target selection menu and, in a second command, ungrays that dialog once a map is
 * open. The menu fill reads one state record from its formatter, turns single bytes of it into
 * hidden or gray buttons, and gives the home button a command that fits the current route state.
 * Both commands work inside a logged run, so the closing step in Do, lifting the input block or
 * leaving the command handler, still follows a failure.
 */
#include "app/dialogs/fillers/TargetSelectionFillers.h"

#include <utility>

#include "app/dialogs/fillers/FillerFailure.h"
#include "app/dialogs/navigation/CNavSwitchDialogCommand.h"
#include "app/formatters/status/CEnterDestinationButtonFormatter.h"
#include "app/formatters/status/CMapAvailabilityFormatter.h"
#include "app/shell/CEnableInputCmd.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "app/shell/states/StateSupport.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICompositeObject.h"
#include "libs/hwabstraction/DeviceInfo.h"

namespace {

constexpr const char* kSelectionCaught = "CTargetSelectionFillerCmd::Do: Caught an exception.\n";
constexpr const char* kSelectionNoData = "CTargetSelectionFillerCmd::Do: GetData() call of formatter returned false!\n";
constexpr const char* kCheckMapCaught =
    "An Exception is caught in CTargetSelectionCheckMapFillerCmd::Do: Something bad happened.\n";
constexpr const char* kCheckMapNoFormatter = "CTargetSelectionCheckMapFillerCmd::Do: Formatter is NULL.\n";
constexpr const char* kCheckMapNoDialog = "CTargetSelectionCheckMapFillerCmd::Do: Dialog pointer is NULL.\n";

// The menu state's bytes the buttons follow.
constexpr size_t kHideVoiceByte = 1;
// The polarity differs: bytes 2 and 8 gray their button when set, while bytes 6 and 7 gray it when
// zero. An all-zero record therefore grays favorites and recent destinations but not GPS and
// nearby.
constexpr size_t kGpsGrayedByte = 2;
constexpr size_t kHasFavoritesByte = 6;
constexpr size_t kHasRecentByte = 7;
constexpr size_t kNearbyGrayedByte = 8;

// Asks the menu formatter through its own GetMenuState; another formatter is read through GetData.
// False from either makes Fill fail before it touches a button.
bool MenuState(CFormatter& formatter, EnterDestinationState& state) {
    if (auto* menu = dynamic_cast<CTargetSelectionMenuFormatter*>(&formatter)) return menu->GetMenuState(state);
    return formatter.GetData(state);
}

// A missing button logs under its name and throws.
CGUIObject& Button(CGUICompositeObject& dialog, int32_t id, const char* name) {
    CGUIObject* button = CGeneralHelper::GetInstance().GetAndCheckObjectByIDNamed(&dialog, id, CGUIString(name));
    if (button == nullptr) fillers::Fail("CGeneralHelper::GetAndCheckObjectByIDNamed gave no object.\n");
    return *button;
}

// During guidance the home button goes back to it; otherwise to the map screen.
CGUICommand* HomeCommand() {
    using Filler = CTargetSelectionFillerCmd;
    // The route is checked when the command is built, not when the button is pressed, so the
    // choice is as old as the last fill.
    if (dialogstates::HasRoute()) return upper::zorvatPressHomeButtonCommand.Create();
    return new CNavSwitchDialogCommand(Filler::kTargetSelectionDialog, Filler::kMapDialog, Filler::kHomeButton,
                                       nullptr, true);
}

}  // namespace

CTargetSelectionFillerCmd::CTargetSelectionFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter)
    : CBaseFillerCmd(targetId, std::move(formatter)) {}

void CTargetSelectionFillerCmd::Do() {
    fillers::RunLogged(kSelectionCaught, [this] { Fill(); });
    // The dialog switch blocked the input; it is lifted whatever became of the buttons.
    CGeneralHelper::GetInstance().ExecuteOnce(new CEnableInputCmd());
}

void CTargetSelectionFillerCmd::Fill() {
    CBaseFillerCmd::Do();
    auto* dialog = dynamic_cast<CGUICompositeObject*>(GetTarget());
    if (dialog == nullptr || GetFormatter() == nullptr) return;
    EnterDestinationState state;
    if (!MenuState(*GetFormatter(), state)) fillers::Fail(kSelectionNoData);
    const auto& bytes = state.bytes;

    CGUIObject& voice = Button(*dialog, kVoiceButton, "voice recognition button");
    // Byte 1 works on one button per value: non-zero hides the voice button and leaves the map
    // button as it is, zero shows the map button and leaves the voice button as it is.
    if (bytes[kHideVoiceByte] != 0) voice.SetInvisible(true);
    CGUIObject& showMap = Button(*dialog, kShowMapButton, "show map button");
    if (bytes[kHideVoiceByte] == 0) showMap.SetInvisible(false);
    Button(*dialog, kGpsButton, "GPS status button").SetGrayedOut(bytes[kGpsGrayedByte] != 0);
    CGUIObject& tmc = Button(*dialog, kTmcButton, "TMC button");
    // Only grayed here: with TMC present the button keeps the state it already has.
    if (!HasTMC()) tmc.SetGrayedOut(true);
    Button(*dialog, kNearbyButton, "nearby button").SetGrayedOut(bytes[kNearbyGrayedByte] != 0);
    Button(*dialog, kFavoritesButton, "favorites button").SetGrayedOut(bytes[kHasFavoritesByte] == 0);
    Button(*dialog, kRecentButton, "recent destinations button").SetGrayedOut(bytes[kHasRecentByte] == 0);
    // A missing home button throws in Button; one that is no CGUIButton just keeps its command.
    if (auto* home = dynamic_cast<CGUIButton*>(&Button(*dialog, kHomeButton, "home button"))) {
        home->SetCommand(HomeCommand());
    }
}

// Without the release flag the command only checks and leaves the dialog's gray state alone.
CTargetSelectionCheckMapFillerCmd::CTargetSelectionCheckMapFillerCmd(int32_t targetId,
                                                                     std::unique_ptr<CFormatter> formatter)
    : CTargetSelectionCheckMapFillerCmd(targetId, std::move(formatter), false) {}

CTargetSelectionCheckMapFillerCmd::CTargetSelectionCheckMapFillerCmd(int32_t targetId,
                                                                     std::unique_ptr<CFormatter> formatter,
                                                                     bool release)
    : CBaseFillerCmd(targetId, std::move(formatter)), release_(release) {}

void CTargetSelectionCheckMapFillerCmd::Do() {
    fillers::RunLogged(kCheckMapCaught, [this] { Check(); });
    // Once, also after a failure: it does not retry by itself.
    RemoveFromCommandHandler(this);
}

void CTargetSelectionCheckMapFillerCmd::Check() {
    CBaseFillerCmd::Do();
    if (GetFormatter() == nullptr) fillers::Fail(kCheckMapNoFormatter);
    auto* dialog = dynamic_cast<CGUICompositeObject*>(GetTarget());
    // A missing dialog is a failure only when there is something to release. This test also lets
    // the last line use dialog without a null check, since it does so only with release_ set.
    if (release_ && dialog == nullptr) fillers::Fail(kCheckMapNoDialog);
    MapAvailability maps;
    if (GetFormatter()->GetData(maps) && maps.mapOpen && release_) dialog->SetGrayedOut(false, false);
}
