/*
 * Fills the shell's slots with functions that build the settings commands, so that code knowing
 * only a slot can create a command without its class. Registration and its reverse cover the same
 * slots, and both walk one table for the selection dialog switches. The creators capture nothing
 * and build a new command on each call.
 */
#include "app/dialogs/commands/SettingsCommandsRegistration.h"

#include <utility>

#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/commands/CHandleSettingOptionsCommands.h"
#include "app/dialogs/commands/CNavHandleSettingsControlCommands.h"
#include "app/dialogs/commands/CSetMenuAnimationPropertyCmd.h"
#include "app/dialogs/commands/CZorvatHandleTMCStatusCmd.h"
#include "app/dialogs/commands/CZorvatStoreSettingCmd.h"
#include "app/dialogs/commands/SelectionDialogCommands.h"
#include "app/dialogs/settings/CCommitSettingsPageCmd.h"
#include "app/shell/UpperClasses.h"
#include "foundation/settings/CSettingsPage.h"

// Named, so that the names stay apart from those of the other files of a unity batch.
namespace settingsregistration {

// The selection dialogs hang under the main window's root object.
constexpr int32_t kParentObject = 1;

// One instantiation per switch class gives the plain function pointer the table holds. The second
// parameter is there for the slot's signature and is ignored: a call with (55, 7) still builds
// Command(55, 1).
template <class Command>
CGUICommand* MakeSelectionSwitch(int32_t oldDialogId, int32_t) {
    return new Command(oldDialogId, kParentObject);
}

// Both functions below loop over this table, so a switch added here is filled and cleared without
// a change to either.
const std::pair<upper::SwitchToSlot*, CGUICommand* (*)(int32_t, int32_t)> kSelectionSwitches[] = {
    {&upper::zorvatSwitchToLanguageSelectionDialogCommand,
     &MakeSelectionSwitch<CZorvatSwitchToLanguageSelectionDialogCommand>},
    {&upper::zorvatSwitchToDistanceunitSelectionDialogCommand,
     &MakeSelectionSwitch<CZorvatSwitchToDistanceunitSelectionDialogCommand>},
    {&upper::zorvatSwitchToTimenotationSelectionDialogCommand,
     &MakeSelectionSwitch<CZorvatSwitchToTimenotationSelectionDialogCommand>},
    {&upper::zorvatSwitchToDimmerSelectionDialogCommand,
     &MakeSelectionSwitch<CZorvatSwitchToDimmerSelectionDialogCommand>},
};

}  // namespace settingsregistration

void RegisterSettingsCommands() {
    upper::zorvatStoreSettingCmd.Fill([]() -> CGUICommand* { return new CZorvatStoreSettingCmd(); });
    // This form passes code, text and follow-up to the constructor, while the slot above builds
    // the same class without them.
    upper::zorvatStoreSettingCmdFor.Fill(
        [](int32_t code, const CGUIString& text, CGUICommand* followUp) -> CGUICommand* {
            return new CZorvatStoreSettingCmd(code, text, followUp);
        });
    upper::handleSettingOptionsCommands.Fill([]() -> CGUICommand* { return new CHandleSettingOptionsCommands(); });
    upper::navHandleSettingsControlCommands.Fill(
        []() -> CGUICommand* { return new CNavHandleSettingsControlCommands(); });
    // The same class serves the slot above, which gives it no control, so here the control is set
    // after construction and before the command is handed out.
    upper::navHandleSettingsControlCommandsFor.Fill([](CNavSettingsControl* control) -> CGUICommand* {
        auto* command = new CNavHandleSettingsControlCommands();
        command->SetControl(control);
        return command;
    });
    upper::setMenuAnimationPropertyCmd.Fill(
        [](bool on) -> CGUICommand* { return new CSetMenuAnimationPropertyCmd(on); });
    upper::zorvatHandleTMCStatusCmd.Fill([]() -> CGUICommand* { return new CZorvatHandleTMCStatusCmd(); });
    // The traffic status dialog's switch queues it to prepare the popup.
    upper::zorvatHandleTMCStatusCmdFor.Fill([](int32_t mode) -> CGUICommand* { return new CZorvatHandleTMCStatusCmd(mode); });
    for (const auto& [slot, creator] : settingsregistration::kSelectionSwitches) slot->Fill(creator);
    // The page comes in by value as a counted pointer and is moved on, so the creator keeps no
    // reference of its own once the command is built.
    upper::commitSettingsPageCmd.Fill([](int32_t mode, CountedPtr<CSettingsPage> page) -> CGUICommand* {
        return new CCommitSettingsPageCmd(mode, std::move(page));
    });
}

// Has to match RegisterSettingsCommands slot for slot: one filled there and forgotten here would
// go on handing out commands after the others were cleared.
void UnregisterSettingsCommands() {
    upper::zorvatStoreSettingCmd.Clear();
    upper::zorvatStoreSettingCmdFor.Clear();
    upper::handleSettingOptionsCommands.Clear();
    upper::navHandleSettingsControlCommands.Clear();
    upper::navHandleSettingsControlCommandsFor.Clear();
    upper::setMenuAnimationPropertyCmd.Clear();
    upper::zorvatHandleTMCStatusCmd.Clear();
    upper::zorvatHandleTMCStatusCmdFor.Clear();
    for (const auto& [slot, creator] : settingsregistration::kSelectionSwitches) slot->Clear();
    upper::commitSettingsPageCmd.Clear();
}
