#include "app/controls/commands/CNavOpenEnlargeMenuCommand.h"

#include "app/controls/animated/CNavEnlargeMenu.h"
#include "app/controls/animated/CNavFadeRectangle.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "foundation/strings/CGUIString.h"

namespace steps = animationsteps;

CNavOpenEnlargeMenuCommand::CNavOpenEnlargeMenuCommand(int32_t oldButtonId, int32_t newButtonId, int32_t menuId,
                                                       int32_t fadeRectangleId)
    : menuId_(menuId), newButtonId_(newButtonId), oldButtonId_(oldButtonId), fadeRectangleId_(fadeRectangleId) {}

CNavOpenEnlargeMenuCommand::CNavOpenEnlargeMenuCommand(CGUIObject* oldButton, CGUIObject* newButton,
                                                       CNavEnlargeMenu* menu, int32_t fadeRectangleId)
    : menuId_(menu ? menu->GetID() : 0),
      newButtonId_(newButton ? newButton->GetID() : 0),
      oldButtonId_(oldButton ? oldButton->GetID() : 0),
      fadeRectangleId_(fadeRectangleId),
      menu_(menu),
      newButton_(newButton),
      oldButton_(oldButton) {}

void CNavOpenEnlargeMenuCommand::ReadFromStream() {
    ReadControlVersion("CNavOpenEnlargeMenuCommand::ReadFromStream");
    menuId_ = ReadControlInt();
    newButtonId_ = ReadControlInt();
    oldButtonId_ = ReadControlInt();
    fadeRectangleId_ = ReadControlInt();
    menu_ = nullptr;
    newButton_ = oldButton_ = nullptr;
    fade_ = nullptr;
}

void CNavOpenEnlargeMenuCommand::Do() {
    try {
        Step();
    } catch (...) {
        SetExecuteOnce(true);
        steps::LogError(
            "CNavOpenEnlargeMenuCommand::Do: An exception happens by trying toopen the enlarge menu with ID " +
            CGUIString(menuId_) + ".\n");
    }
}

void CNavOpenEnlargeMenuCommand::FindOldButton() {
    if (!oldButton_) oldButton_ = steps::Find(oldButtonId_);
    if (!oldButton_) steps::Fail("CNavOpenEnlargeMenuCommand::Do: The old button pointer is NULL.\n");
}

void CNavOpenEnlargeMenuCommand::Step() {
    if (!menu_) menu_ = steps::FindAs<CNavEnlargeMenu>(menuId_);
    if (!menu_) steps::Fail("CNavOpenEnlargeMenuCommand::Do: The new enlarge menu pointer is NULL.\n");
    if (!newButton_) newButton_ = steps::Find(newButtonId_);
    if (!newButton_) steps::Fail("CNavOpenEnlargeMenuCommand::Do: The new button pointer is NULL.\n");
    if (fadeRectangleId_ != 0 && !fade_) {
        fade_ = steps::FindAs<CNavFadeRectangle>(fadeRectangleId_);
        if (!fade_) steps::Fail("CNavOpenEnlargeMenuCommand::Do: The fade rectangle pointer is NULL.\n");
    }
    if (!started_) {
        started_ = true;
        SetExecuteOnce(false);
        menu_->SetInvisible(false);
        menu_->Open();
        if (fade_) {
            fade_->FadeIn();
            steps::BringToFront(fade_);
        }
        steps::BringToFront(menu_);
        menu_->SetDisabled(true, true);
        steps::BringToFront(newButton_);
        newButton_->SetInvisible(false);
        newButton_->SetDisabled(true);
        FindOldButton();
        oldButton_->SetDisabled(true);
        steps::SetDisabledTree(menu_->GetParent(), true, true);
    }
    if (!menu_->IsOpened()) return;
    SetExecuteOnce(true);
    started_ = false;
    // A start that failed after its flag was set left no button behind.
    FindOldButton();
    oldButton_->SetInvisible(true);
    newButton_->SetDisabled(false);
    newButton_->RequestFocus();
    menu_->SetDisabled(false, false);
    if (fade_) fade_->SetDisabled(true);
}
