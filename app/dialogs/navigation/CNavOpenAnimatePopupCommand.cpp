/*
 * Opens a popup over several runs of one command, with the popup's own state as the progress
 * marker: closed starts the opening, growing waits, fully open finishes. The execute-once flag
 * carries the command from run to run: false keeps it in the working queue, true lets it leave. Do
 * wraps each run, so that an exception on the way ends the command and undoes the blocking of the
 * user's input.
 */
#include "app/dialogs/navigation/CNavOpenAnimatePopupCommand.h"

#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/animated/CNavFadeRectangle.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/dialogs/navigation/PopupSteps.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/QueueCommand.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIFactory.h"

namespace steps = animationsteps;

CNavOpenAnimatePopupCommand::CNavOpenAnimatePopupCommand(int32_t popupId, int32_t fadeRectangleId,
                                                         CGUICommand* followUp, bool removeFollowUp)
    : popupId_(popupId), fadeRectangleId_(fadeRectangleId), removeFollowUp_(removeFollowUp), followUp_(followUp) {}

// A popup with ID 42 leaves popup_ null and is searched for at each run, so its deletion in
// between is noticed. With ID 0 no search is possible: the raw pointer is kept, and the popup must
// outlive the command. A null popup gives ID 0 and no pointer.
CNavOpenAnimatePopupCommand::CNavOpenAnimatePopupCommand(CNavAnimatedPopup* popup, int32_t fadeRectangleId,
                                                         CGUICommand* followUp, bool removeFollowUp)
    : popupId_(popup ? popup->GetID() : 0),
      popup_(popup && popup->GetID() == 0 ? popup : nullptr),
      fadeRectangleId_(fadeRectangleId),
      removeFollowUp_(removeFollowUp),
      followUp_(followUp) {}

CNavOpenAnimatePopupCommand::~CNavOpenAnimatePopupCommand() {
    if (removeFollowUp_) RemoveFromCommandHandler(followUp_);
}

void CNavOpenAnimatePopupCommand::ReadFromStream() {
    ReadControlVersion("CNavOpenAnimatePopupCommand::ReadFromStream");
    popupId_ = ReadControlInt();
    popup_ = nullptr;
    fadeRectangleId_ = ReadControlInt();
    modal_ = ReadControlBool();
    removeFollowUp_ = ReadControlBool();
    if (removeFollowUp_) RemoveFromCommandHandler(followUp_);
    // Cleared before the load, so that a loader that throws leaves no pointer to the removed
    // command for the destructor to remove again.
    followUp_ = nullptr;
    followUp_ = CGUIFactory::LoadCommandFromStream();
}

CNavAnimatedPopup* CNavOpenAnimatePopupCommand::FindPopup() const {
    return popup_ ? popup_ : steps::FindAs<CNavAnimatedPopup>(popupId_);
}

void CNavOpenAnimatePopupCommand::Do() {
    CNavAnimatedPopup* popup = FindPopup();
    if (!popup) {
        // A popup gone while the command waited must not keep it in the working queue.
        SetExecuteOnce(true);
        return;
    }
    try {
        Step(*popup);
    } catch (...) {
        SetExecuteOnce(true);
        steps::LogError("CNavOpenAnimatePopupCommand::Do: An exception occurred while trying to open the popup with ID " +
                        CGUIString(popup->GetID()) + ".\n");
        // The opening will not end by itself: give the input and the dialog below back.
        if (madeModal_) {
            // Only a modal entry made by this command's own opening is released; one set by
            // somebody else stays.
            madeModal_ = false;
            if (CGUIEventHandler* events = CGUIEventHandler::GetInstance()) events->ReleaseModalDialog(popup);
        }
        steps::QueueEnableInput();
    }
}

void CNavOpenAnimatePopupCommand::Step(CNavAnimatedPopup& popup) {
    if (popup.IsClosed()) {
        StartOpening(popup);
        return;
    }
    // Reached while the popup is still growing.
    if (!popup.IsFullyOpen()) {
        // Also when this run did not start the opening: wait for it here.
        SetExecuteOnce(false);
        return;
    }
    SetExecuteOnce(true);
    // From here the modal entry belongs to the open popup, and a failure in the lines below no
    // longer takes it off the stack.
    madeModal_ = false;
    if (popup.GetID() == popupsteps::kInfoPopupId) steps::BringToFront(&popup);
    // Queued ahead of the command that enables input, so the follow-up is in line before the user
    // can act again.
    QueueCommand(followUp_);
    steps::QueueEnableInput();
}

void CNavOpenAnimatePopupCommand::StartOpening(CNavAnimatedPopup& popup) {
    SetExecuteOnce(false);
    const int32_t id = popup.GetID();
    if (id == popupsteps::kInfoPopupId) {
        // The resting object is hidden only when the moving one was found, so the popup does not
        // lose both.
        if (CGUIObject* moving = popup.GetObjectByID(popupsteps::kInfoMovingObjectId)) {
            steps::BringToFront(moving);
            moving->SetInvisible(false);
            if (CGUIObject* resting = popup.GetObjectByID(popupsteps::kInfoRestingObjectId)) resting->SetInvisible(true);
            popup.InvalidateArea();
        }
    }
    popupsteps::SetConfirmButtonForLanguage(popup, id);
    popup.Open();
    steps::BringToFront(popup.GetObjectByID(popupsteps::kInfoFrontObjectId));
    CGUIEventHandler* events = CGUIEventHandler::GetInstance();
    if (events) events->SetInputBlocked(true);
    CNavFadeRectangle* fade = nullptr;
    if (fadeRectangleId_ != 0) {
        fade = steps::FindAs<CNavFadeRectangle>(fadeRectangleId_);
        // A missing fade rectangle is logged but does not stop the opening; the popup then grows
        // without a fade.
        if (!fade) {
            steps::LogError("CNavOpenAnimatePopupCommand::Do: The fade rectangle pointer is NULL.\n");
        } else {
            fade->FadeIn();
            steps::BringToFront(fade);
        }
    }
    // Has to follow the fade's own move to the front, or the fade would cover the popup. The info
    // popup is raised in Step instead, once it is fully open.
    if (id != popupsteps::kInfoPopupId) steps::BringToFront(&popup);
    if (!modal_) steps::SetDisabledTree(popup.GetParent(), true, true);
    popup.SetDisabled(true, false);
    if (modal_ && events) {
        events->SetModalDialog(&popup);
        // Set after the call, so an exception from SetModalDialog does not lead Do to release an
        // entry that was not made.
        madeModal_ = true;
    }
    if (fade) fade->SetDisabled(true);
}
