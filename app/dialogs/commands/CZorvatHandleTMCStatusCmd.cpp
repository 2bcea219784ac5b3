/*
 * Opens and closes the traffic-message status popup with one command class whose mode picks the
 * step. Run first looks up the popup's four objects; Prepare then puts new commands of this same
 * class, in the closing modes, on two buttons and queues the commands that refill the popup. Close
 * later applies or restores the settings, stops the refilling and leaves the popup. An exception
 * from Run ends in Do, which logs it and leaves by the same dialog switch.
 */
#include "app/dialogs/commands/CZorvatHandleTMCStatusCmd.h"

#include <memory>
#include <string>

#include "app/controls/base/ControlStream.h"
#include "app/dialogs/commands/SettingsCommandSteps.h"
#include "app/dialogs/fillers/TMCStatusPopupFillers.h"
#include "app/dialogs/navigation/ZorvatSwitchDialogCommand.h"
#include "app/formatters/base/ControllerUpdates.h"
#include "app/formatters/base/SettingsCommands.h"
#include "app/formatters/base/SettingsUpdates.h"
#include "app/formatters/route/SettingsApplyCommands.h"
#include "app/formatters/traffic/CTunerInfoFormatter.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "app/shell/QueueCommand.h"
#include "gui/framework/CGUIButton.h"

// Named, so that the names stay apart from those of the other files of a unity batch.
namespace tmcstatuscmd {

constexpr int32_t kPopupObjects[] = {483, 484, 485, 486};
// Back to the traffic-message dialog.
constexpr int32_t kStatusDialog = 103;
constexpr int32_t kTrafficDialog = 12;
constexpr int32_t kNoTrigger = 0;

// Each call makes a new filler with its own formatter, so the three update commands in Prepare do
// not share one.
CBaseFillerCmd* NewPopupFiller() {
    return new CZorvatTMCStatusPopupFillerCmd(
        CZorvatHandleTMCStatusCmd::kPopup,
        std::make_unique<CTunerInfoFormatter>(CZorvatHandleTMCStatusCmd::kTrafficPage));
}

CGUICommand* NewBackSwitch() {
    return new ZorvatSwitchDialogCommand(kStatusDialog, kTrafficDialog, kNoTrigger, nullptr, true);
}

}  // namespace tmcstatuscmd

void CZorvatHandleTMCStatusCmd::ReadFromStream() {
    ReadControlVersion("CZorvatHandleTMCStatusCmd::ReadFromStream");
    mode_ = ReadControlInt();
}

void CZorvatHandleTMCStatusCmd::Do() {
    // Everything is caught, whatever its type, so a failure in any mode still leads back to the
    // traffic dialog.
    try {
        Run();
    } catch (...) {
        SetExecuteOnce(true);
        settingscmd::LogError(
            "CZorvatHandleTMCStatusCmd::Do(): Something bad happens by executingthis command with given ID " +
            std::to_string(mode_) + " .\n");
        CGeneralHelper::GetInstance().ExecuteOnce(tmcstatuscmd::NewBackSwitch());
    }
}

void CZorvatHandleTMCStatusCmd::Run() {
    // The check comes before the mode is looked at, so it holds for accept and discard too. It
    // covers existence only; whether 483 and 484 are buttons is settled by the casts in Prepare.
    for (int32_t id : tmcstatuscmd::kPopupObjects) {
        if (settingscmd::FindObject(id) == nullptr) {
            settingscmd::Fail("CZorvatHandleTMCStatusCmd::Do(): Cannot get object " + std::to_string(id) + ".\n");
        }
    }
    switch (mode_) {
        case kPrepare: Prepare(); break;
        case kAccept: Close(new CApplySettingsPageCmd()); break;
        case kDiscard: Close(new CRestoreSettingsCmd()); break;
        // Mode 3 and any unknown number from the stream end here, with the objects checked but
        // nothing wired or closed.
        default: break;
    }
}

void CZorvatHandleTMCStatusCmd::Prepare() {
    // An object that is not a button is left as it is, and the rest of the preparation goes on.
    if (auto* discard = dynamic_cast<CGUIButton*>(settingscmd::FindObject(kDiscardButton))) {
        discard->SetCommand(new CZorvatHandleTMCStatusCmd(kDiscard));
    }
    if (auto* accept = dynamic_cast<CGUIButton*>(settingscmd::FindObject(kAcceptButton))) {
        accept->SetCommand(new CZorvatHandleTMCStatusCmd(kAccept));
    }
    // Traffic changes, settings changes and the tuner status each refill the popup.
    QueueCommand(new CSettingsPageUpdateCmd(tmcstatuscmd::NewPopupFiller()));
    QueueCommand(new CSettingsChangedUpdateCmd(tmcstatuscmd::NewPopupFiller()));
    QueueCommand(new CStatusTMCUpdateCmd(tmcstatuscmd::NewPopupFiller()));
}

void CZorvatHandleTMCStatusCmd::Close(CGUICommand* settingsCommand) {
    CGeneralHelper& helper = CGeneralHelper::GetInstance();
    helper.ExecuteOnce(settingsCommand);
    // The ID must be the one NewPopupFiller gives its fillers, since it is what names the updates
    // to stop.
    helper.ExecuteOnce(new CStopFillerUpdatesCmd(kPopup));
    helper.ExecuteOnce(tmcstatuscmd::NewBackSwitch());
}
