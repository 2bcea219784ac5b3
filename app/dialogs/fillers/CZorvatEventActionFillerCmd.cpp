/*
 * Carries out one call action per run, picked by the mode given at construction. Do wraps Act in
 * fillers::RunLogged; Act lets the base class run first and stops when there is no target.
 * Commands are handed to fillers::Queue instead of being run on the spot, and the objects are
 * looked up from the root at every run, so an absent popup or button simply means that nothing is
 * queued.
 */
#include "app/dialogs/fillers/CZorvatEventActionFillerCmd.h"

#include "app/dialogs/commands/CQueueCommandCmd.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "app/shell/UpperClasses.h"
#include "gui/framework/CGUIButton.h"

namespace {

// The objects of the modes 1 to 5.
constexpr int32_t kEventAcceptButton = 785;
constexpr int32_t kEventEndCallObject = 793;
constexpr int32_t kEventCallButton = 799;
constexpr int32_t kEventActiveEndCallObject = 718;

void QueueEventButtonCommand(int32_t buttonId) {
    if (auto* button = dynamic_cast<CGUIButton*>(fillers::FindInRoot(buttonId))) fillers::Queue(button->GetCommand());
}

// The object serves only as a sign that its popup is there. Modes 2 and 4 both create the command
// with kEndCallMode, so mode 4 passes 2 as well.
void QueueEventEndCall(int32_t objectId) {
    if (fillers::FindInRoot(objectId) == nullptr) return;
    fillers::Queue(upper::zorvatBluetoothEndCallCommand.Create(CZorvatEventActionFillerCmd::kEndCallMode));
}

}  // namespace

CZorvatEventActionFillerCmd::CZorvatEventActionFillerCmd(int32_t objectId, int32_t mode, CGUICommand* command)
    : CBaseFillerCmd(objectId, nullptr), mode_(mode), command_(command) {}

void CZorvatEventActionFillerCmd::Do() {
    fillers::RunLogged("CZorvatEventActionFillerCmd::Do: Something bad happened.\n", [this] { Act(); });
}

void CZorvatEventActionFillerCmd::Act() {
    CBaseFillerCmd::Do();
    if (GetTarget() == nullptr) return;
    switch (mode_) {
        case 1:
            QueueEventButtonCommand(kEventAcceptButton);
            break;
        case 2:
            QueueEventEndCall(kEventEndCallObject);
            break;
        case 3:
            QueueEventButtonCommand(kEventCallButton);
            break;
        case 4:
            QueueEventEndCall(kEventActiveEndCallObject);
            break;
        // Without button 799 the given command is not queued either, as both steps hang on the
        // same lookup.
        case 5:
            if (auto* button = dynamic_cast<CGUIButton*>(fillers::FindInRoot(kEventCallButton))) {
                // The button gets a forwarder: the command has its owner, and it deletes the
                // popup with the button from inside its own run.
                button->SetCommand(new CQueueCommandCmd(command_));
                fillers::Queue(command_);
            }
            break;
        case 6:
            if (fillers::FindInRoot(kActiveCallPopup) != nullptr) {
                fillers::Queue(upper::navDestroyPopupCmdFor.Create(kActiveCallPopup, nullptr, false, nullptr));
            }
            break;
        default:
            break;
    }
}
