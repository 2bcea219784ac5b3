#include "app/dialogs/navigation/CNavCloseAnimatePopupCommand.h"

#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/animated/CNavFadeRectangle.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/dialogs/navigation/PopupSteps.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/QueueCommand.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIFactory.h"

namespace steps = animationsteps;

CNavCloseAnimatePopupCommand::CNavCloseAnimatePopupCommand(int32_t popupId, int32_t fadeRectangleId,
                                                           int32_t focusObjectId, CGUICommand* followUp)
    : popupId_(popupId), fadeRectangleId_(fadeRectangleId), focusObjectId_(focusObjectId), followUp_(followUp) {}

CNavCloseAnimatePopupCommand::CNavCloseAnimatePopupCommand(CNavAnimatedPopup* popup, int32_t fadeRectangleId,
                                                           int32_t focusObjectId, CGUICommand* followUp)
    : popupId_(popup ? popup->GetID() : 0),
      popup_(popup && popup->GetID() == 0 ? popup : nullptr),
      fadeRectangleId_(fadeRectangleId),
      focusObjectId_(focusObjectId),
      followUp_(followUp) {}

CNavCloseAnimatePopupCommand::~CNavCloseAnimatePopupCommand() { RemoveFromCommandHandler(followUp_); }

void CNavCloseAnimatePopupCommand::ReadFromStream() {
    ReadControlVersion("CNavCloseAnimatePopupCommand::ReadFromStream");
    popupId_ = ReadControlInt();
    popup_ = nullptr;
    fadeRectangleId_ = ReadControlInt();
    focusObjectId_ = ReadControlInt();
    RemoveFromCommandHandler(followUp_);
    followUp_ = nullptr;
    followUp_ = CGUIFactory::LoadCommandFromStream();
}

CNavAnimatedPopup* CNavCloseAnimatePopupCommand::FindPopup() const {
    return popup_ ? popup_ : steps::FindAs<CNavAnimatedPopup>(popupId_);
}

void CNavCloseAnimatePopupCommand::Do() {
    CNavAnimatedPopup* popup = FindPopup();
    if (!popup) {
        SetExecuteOnce(true);
        return;
    }
    try {
        Step(*popup);
    } catch (...) {
        SetExecuteOnce(true);
        steps::LogError("CNavCloseAnimatePopupCommand::Do: An exception happens by trying to close the popup with ID " +
                        CGUIString(popup->GetID()) + ".\n");
        // The closing will not end by itself: give the input back.
        steps::QueueEnableInput();
    }
}

void CNavCloseAnimatePopupCommand::Step(CNavAnimatedPopup& popup) {
    CNavFadeRectangle* fade = nullptr;
    if (fadeRectangleId_ != 0) {
        fade = steps::FindAs<CNavFadeRectangle>(fadeRectangleId_);
        if (!fade) steps::LogError("CNavCloseAnimatePopupCommand::Do: The fade rectangle pointer is NULL.\n");
    }
    const bool infoPopup = popup.GetID() == popupsteps::kInfoPopupId;
    if (!started_) {
        if (CGUIEventHandler* events = CGUIEventHandler::GetInstance()) events->SetInputBlocked(true);
        started_ = true;
        SetExecuteOnce(false);
        if (infoPopup) {
            if (CGUIObject* moving = popup.GetObjectByID(popupsteps::kInfoMovingObjectId)) {
                steps::BringToFront(moving);
                moving->SetInvisible(false);
            }
        }
        popup.Close();
        if (fade) fade->FadeOut();
    }
    if (!popup.IsClosed()) return;
    if (infoPopup) {
        if (CGUIObject* resting = popup.GetObjectByID(popupsteps::kInfoRestingObjectId)) {
            steps::BringToFront(resting);
            resting->SetInvisible(false);
        }
        if (CGUIObject* moving = popup.GetObjectByID(popupsteps::kInfoMovingObjectId)) moving->SetInvisible(true);
    }
    started_ = false;
    SetExecuteOnce(true);
    if (fade) fade->SetDisabled(true);
    Finish(popup);
}

void CNavCloseAnimatePopupCommand::Finish(CNavAnimatedPopup& popup) {
    CGUIEventHandler* events = CGUIEventHandler::GetInstance();
    if (events && events->IsInModalStack(&popup)) {
        static_cast<void>(events->ReleaseModalDialog(&popup));
    } else {
        steps::SetDisabledTree(popup.GetParent(), false, false);
    }
    popup.SetDisabled(true, true);
    // A focus object that is named and there takes the place of the first focus.
    if (CGUIObject* focus = steps::Find(focusObjectId_)) {
        static_cast<void>(focus->RequestFocus());
    } else if (CGUI* root = CGUI::GetInstance()) {
        static_cast<void>(root->FocusFirstObject());
    }
    QueueCommand(followUp_);
    steps::QueueEnableInput();
}
