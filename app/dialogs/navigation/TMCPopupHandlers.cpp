/*
 * Runs the two traffic popups with commands that wire up their own successors. Action 0 gives the
 * popup's buttons new commands of the same class with other action numbers and queues the filler;
 * a click then runs one of those commands to apply, choose or close. Each Do wraps Run, so that an
 * exception ends in the shared catch path instead of reaching the caller. Work that follows a
 * click is mostly queued, and the order of the queue calls is part of the behaviour.
 */
#include "app/dialogs/navigation/TMCPopupHandlers.h"

#include <memory>

#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/controls/lists/CNavScrollableList.h"
#include "app/controls/settings/CNavSettingsControl.h"
#include "app/dialogs/fillers/TMCMessageFillers.h"
#include "app/dialogs/fillers/TMCStatusPopupFillers.h"
#include "app/dialogs/navigation/PopupHandlerSteps.h"
#include "app/formatters/base/SettingsCommands.h"
#include "app/formatters/base/SettingsUpdates.h"
#include "app/formatters/input/CTmcStationScanCmd.h"
#include "app/formatters/route/SettingsApplyCommands.h"
#include "app/formatters/traffic/CTMCMessageCountFormatter.h"
#include "app/formatters/traffic/CTMCMessageListFormatter.h"
#include "app/formatters/traffic/CTunerInfoFormatter.h"
#include "app/formatters/traffic/TrafficCommands.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/CStopFillerUpdatesCmd.h"
#include "app/shell/QueueCommand.h"
#include "gui/framework/CGUIButton.h"

// Named, so that the names stay apart from those of the other files of a unity batch.
namespace tmcpopups {

constexpr int32_t kStatusOkButton = 483;
constexpr int32_t kStatusCancelButton = 484;
constexpr int32_t kSeekFirstButton = 479;
constexpr int32_t kSeekSecondButton = 480;
constexpr int32_t kFirstSettingsControl = 485;
constexpr int32_t kSecondSettingsControl = 486;
constexpr int32_t kStatusArea = 477;
// Given to the tuner formatter of the status area when the popup opens.
constexpr int32_t kTunerPageType = 5;

constexpr int32_t kSelectionCloseButton = 434;
constexpr int32_t kSelectionOkButton = 435;
constexpr int32_t kSelectionList = 433;
constexpr int32_t kTrafficList = 441;
// A click as the code makes it, at no position on the screen.
constexpr int32_t kNoPosition = -1;

}  // namespace tmcpopups

CNavHandleTMCStatusPopupCmd::CNavHandleTMCStatusPopupCmd(int32_t action, int32_t settingsDialogId,
                                                         int32_t fadeObjectId)
    : CGUICommand(0), action_(action), settingsDialogId_(settingsDialogId), fadeObjectId_(fadeObjectId) {}

// Each read takes the next value of the stream, so the calls have to stay in this order. Swapping
// the first two would run the settings dialog's ID as the action.
void CNavHandleTMCStatusPopupCmd::ReadFromStream() {
    popuphandlers::ReadVersion("CNavHandleTMCStatusPopupCmd");
    action_ = ReadControlInt();
    settingsDialogId_ = ReadControlInt();
    fadeObjectId_ = ReadControlInt();
}

void CNavHandleTMCStatusPopupCmd::Do() {
    try {
        Run();
    } catch (...) {
        // Set only on failure; the normal path leaves the flag as it was.
        SetExecuteOnce(true);
        popuphandlers::CatchPath(
            "CNavHandleTMCStatusPopupCmd::Do(): Something bad happens by executingthis command with given ID ", action_,
            kPopupDialogId, fadeObjectId_, false);
    }
}

// Looks up all six objects for every action, although OK and cancel use none of them. The code
// after the check uses the pointers untested and relies on Fail not returning.
void CNavHandleTMCStatusPopupCmd::Run() {
    using namespace tmcpopups;
    auto* ok = animationsteps::FindAs<CGUIButton>(kStatusOkButton);
    auto* cancel = animationsteps::FindAs<CGUIButton>(kStatusCancelButton);
    auto* seekFirst = animationsteps::FindAs<CGUIButton>(kSeekFirstButton);
    auto* seekSecond = animationsteps::FindAs<CGUIButton>(kSeekSecondButton);
    auto* first = animationsteps::FindAs<CNavSettingsControl>(kFirstSettingsControl);
    auto* second = animationsteps::FindAs<CNavSettingsControl>(kSecondSettingsControl);
    if (ok == nullptr || cancel == nullptr || seekFirst == nullptr || seekSecond == nullptr || first == nullptr ||
        second == nullptr) {
        animationsteps::Fail("CNavHandleTMCStatusPopupCmd::Do: One of the pointers is NULL.\n");
    }
    switch (action_) {
        case 0:
            // The two seek buttons differ only in this argument: 0 for button 479, 1 for button
            // 480.
            seekFirst->SetCommand(new CTmcStationScanCmd(0));
            seekSecond->SetCommand(new CTmcStationScanCmd(1));
            // The new commands carry the same settings dialog and fade object, because the later
            // click has no other source for them.
            ok->SetCommand(new CNavHandleTMCStatusPopupCmd(kOk, settingsDialogId_, fadeObjectId_));
            cancel->SetCommand(new CNavHandleTMCStatusPopupCmd(kCancel, settingsDialogId_, fadeObjectId_));
            // Both controls have to know the settings dialog before the user can change a value in
            // them.
            first->SetParentDialog(settingsDialogId_);
            second->SetParentDialog(settingsDialogId_);
            // On the settings store's traffic list, so the status follows the settings.
            QueueCommand(new CSettingsPageUpdateCmd(
                new CTMCStatusPopupFillerCmd(kStatusArea, std::make_unique<CTunerInfoFormatter>(kTunerPageType))));
            break;
        // Cancel and OK differ only in the settings command; the clean-up in Close is the same.
        case kCancel: Close(new CRestoreSettingsCmd()); break;
        case kOk: Close(new CApplySettingsPageCmd()); break;
        // An unknown action changes nothing and leaves the popup open.
        default: break;
    }
}

// Takes a new command and passes it on to the queue. The settings are queued first, then the stop
// for area 477, which action 0 gave a filler; without the stop, that filler's updates would
// outlast the popup.
void CNavHandleTMCStatusPopupCmd::Close(CGUICommand* settingsCommand) {
    QueueCommand(settingsCommand);
    QueueCommand(new CStopFillerUpdatesCmd(tmcpopups::kStatusArea));
    popuphandlers::ClosePopup(kPopupDialogId, fadeObjectId_, false);
}

// The action numbers are this class's own: 1 is OK and 2 closes, whereas in the status popup 1 is
// cancel and 2 is OK.
CNavHandleTMCInformationSelectionPopupCmd::CNavHandleTMCInformationSelectionPopupCmd(int32_t action,
                                                                                     int32_t fadeObjectId)
    : CGUICommand(0), action_(action), fadeObjectId_(fadeObjectId) {}

// Reads one value fewer than the status popup's command, as there is no settings dialog here.
void CNavHandleTMCInformationSelectionPopupCmd::ReadFromStream() {
    popuphandlers::ReadVersion("CNavHandleTMCInformationSelectionPopupCmd");
    action_ = ReadControlInt();
    fadeObjectId_ = ReadControlInt();
}

void CNavHandleTMCInformationSelectionPopupCmd::Do() {
    try {
        Run();
    } catch (...) {
        SetExecuteOnce(true);
        popuphandlers::CatchPath(
            "CNavHandleTMCInformationSelectionPopupCmd::Do(): Caught an exception while executing this command with "
            "given ID ",
            action_, kPopupDialogId, 0, false);
    }
}

// As in the status popup, every object is needed for every action, and a missing one ends the run
// before anything is changed.
void CNavHandleTMCInformationSelectionPopupCmd::Run() {
    using namespace tmcpopups;
    auto* close = animationsteps::FindAs<CGUIButton>(kSelectionCloseButton);
    auto* ok = animationsteps::FindAs<CGUIButton>(kSelectionOkButton);
    auto* list = animationsteps::FindAs<CNavScrollableList>(kSelectionList);
    if (close == nullptr || ok == nullptr || list == nullptr) {
        animationsteps::Fail("CNavHandleTMCInformationSelectionPopupCmd::Do: One of the pointers is NULL.\n");
    }
    switch (action_) {
        case 0:
            // OK relies on this command too: it closes the popup by clicking this button.
            close->SetCommand(new CNavHandleTMCInformationSelectionPopupCmd(kClose, fadeObjectId_));
            ok->SetCommand(new CNavHandleTMCInformationSelectionPopupCmd(kOk, fadeObjectId_));
            QueueCommand(new CTMCInformationSelectionFillerCmd(CMyGUI::GetDialogObjectHandle(kPopupDialogId),
                                                               std::make_unique<CTMCMessageCountFormatter>()));
            break;
        case kOk:
            // The first selected entry wins, and its index is the list mode: if the third entry is
            // selected, CSetTMCListModeCmd(2) is queued. With none selected the mode stays as it
            // is, but the list is still refilled and the popup still closes.
            for (int32_t index = 0; index < list->GetNumberOfEntries(); ++index) {
                if (popuphandlers::IsEntrySelected(list->GetEntry(index))) {
                    QueueCommand(new CSetTMCListModeCmd(index));
                    break;
                }
            }
            // Queued behind the mode command, so that list 441 is refilled after the mode has
            // changed.
            QueueCommand(new CZorvatTMCDialogFillerCmd(kTrafficList, std::make_unique<CTMCMessageListFormatter>()));
            // The close button's own command closes the popup.
            static_cast<void>(close->DoClick(kNoPosition, kNoPosition));
            break;
        case kClose: popuphandlers::ClosePopup(kPopupDialogId, fadeObjectId_, false); break;
        default: break;
    }
}
