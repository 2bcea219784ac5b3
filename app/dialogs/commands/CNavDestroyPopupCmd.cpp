/*
 * Closes and deletes a popup over several runs of one command object. The first run starts the
 * closing animation and clears the execute-once flag, which marks the command as still busy; later
 * runs poll the animation, and the last one sets the flag again, deletes the dialogs and queues
 * the follow-up. The fields started_ and close_ carry the progress between runs, so each way out
 * of the sequence resets both.
 */
#include "app/dialogs/commands/CNavDestroyPopupCmd.h"

#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/dialogs/commands/CNavLoadPopupCmd.h"
#include "app/dialogs/commands/CNavShowHideKeyboardCmd.h"
#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/CommandRemoval.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIStreamReader.h"

namespace steps = animationsteps;

CNavDestroyPopupCmd::CNavDestroyPopupCmd(int32_t popupDialogId, int32_t fadeRectangleId, bool destroyKeyboard,
                                         CGUICommand* followUp)
    : CGUICommand(0),
      popupDialogId_(popupDialogId),
      fadeRectangleId_(fadeRectangleId),
      destroyKeyboard_(destroyKeyboard),
      followUp_(followUp) {}

CNavDestroyPopupCmd::~CNavDestroyPopupCmd() { RemoveFromCommandHandler(followUp_); }

void CNavDestroyPopupCmd::ReadFromStream() {
    ReadControlVersion("CNavDestroyPopupCmd::ReadFromStream");
    popupDialogId_ = ReadControlInt();
    fadeRectangleId_ = ReadControlInt();
    destroyKeyboard_ = CGUIStreamReader::GetInstance()->ReadBool("DestroyKeyboard");
    // The old follow-up is released and the pointer cleared before loading; if loading throws, the
    // destructor then finds null instead of a command that was already released.
    RemoveFromCommandHandler(followUp_);
    followUp_ = nullptr;
    followUp_ = CGUIFactory::LoadCommandFromStream();
}

void CNavDestroyPopupCmd::ReleaseCloseCommand() {
    // The member is cleared before the removal, so a second call works on null and not on the same
    // command again.
    CGUICommand* close = close_;
    close_ = nullptr;
    RemoveFromCommandHandler(close);
}

void CNavDestroyPopupCmd::Do() {
    try {
        Step();
    } catch (...) {
        // Ends the command and resets its progress, so that queuing the same object again begins
        // with a new closing animation.
        SetExecuteOnce(true);
        ReleaseCloseCommand();
        started_ = false;
        steps::LogError("CNavDestroyPopupCmd::Do: An exception happened when trying todestroy the popup with dialog ID " +
                        CGUIString(popupDialogId_) + ".\n");
    }
}

void CNavDestroyPopupCmd::Step() {
    // The popup is looked up by ID on each run, because it may have been deleted since the last
    // one.
    CGUIObject* popup = steps::Find(CMyGUI::GetDialogObjectHandle(popupDialogId_));
    if (!popup) {
        SetExecuteOnce(true);
        started_ = false;
        ReleaseCloseCommand();
        return;
    }
    if (!started_) {
        started_ = true;
        SetExecuteOnce(false);
        StartCloseAnimation();
    }
    auto* animated = dynamic_cast<CNavAnimatedPopup*>(popup);
    // The close command signals its end through its own execute-once flag. An animated popup must
    // also report itself closed; for another kind of popup the command alone decides.
    if ((close_ && !close_->IsExecuteOnce()) || (animated && !animated->IsClosed())) return;
    started_ = false;
    SetExecuteOnce(true);
    // The close command refers to the popup by handle, so it is let go before the popup is
    // deleted.
    ReleaseCloseCommand();
    DestroyPopup();
    if (followUp_) static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(followUp_));
}

void CNavDestroyPopupCmd::StartCloseAnimation() {
    close_ = new CNavCloseAnimatePopupCommand(CMyGUI::GetDialogObjectHandle(popupDialogId_), fadeRectangleId_, 0,
                                              nullptr);
    static_cast<void>(CGUICommandHandler::GetInstance()->AddCommand(close_));
    if (destroyKeyboard_) CGeneralHelper::GetInstance().ExecuteOnce(new CNavShowHideKeyboardCmd(false));
}

void CNavDestroyPopupCmd::DestroyPopup() {
    delete steps::Find(CMyGUI::GetDialogObjectHandle(popupDialogId_));
    if (destroyKeyboard_) delete steps::Find(CMyGUI::GetDialogObjectHandle(CNavLoadPopupCmd::kKeyboardDialogId));
}
