#include "app/controls/commands/CNavOpenRollMenuCommand.h"

#include "app/controls/animated/CNavFadeRectangle.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "foundation/strings/CGUIString.h"

namespace steps = animationsteps;

CNavOpenRollMenuCommand::CNavOpenRollMenuCommand(int32_t oldButtonId, int32_t newButtonId, int32_t rollMenuId,
                                                 int32_t fadeRectangleId, bool parentDisable)
    : rollMenuId_(rollMenuId),
      newButtonId_(newButtonId),
      oldButtonId_(oldButtonId),
      fadeRectangleId_(fadeRectangleId),
      parentDisable_(parentDisable) {}

void CNavOpenRollMenuCommand::ReadFromStream() {
    ReadControlVersion("CNavOpenRollMenuCommand::ReadFromStream");
    rollMenuId_ = ReadControlInt();
    newButtonId_ = ReadControlInt();
    oldButtonId_ = ReadControlInt();
    fadeRectangleId_ = ReadControlInt();
    parentDisable_ = steps::ReadParentDisable();
}

void CNavOpenRollMenuCommand::Do() {
    try {
        Step();
    } catch (...) {
        SetExecuteOnce(true);
        steps::LogError("CNavOpenRollMenuCommand::Do: An exception happens by trying toopen the roll menu with ID " +
                        CGUIString(rollMenuId_) + ".\n");
    }
}

void CNavOpenRollMenuCommand::Step() {
    if (!menu_) menu_ = steps::FindAs<CNavRollMenu>(rollMenuId_);
    if (!newButton_) newButton_ = steps::Find(newButtonId_);
    if (fadeRectangleId_ != 0 && !fade_) fade_ = steps::FindAs<CNavFadeRectangle>(fadeRectangleId_);
    const char* missing = nullptr;
    if (!menu_) {
        missing = "CNavOpenRollMenuCommand::Do: The new roll menu pointer is NULL.\n";
    } else if (!newButton_) {
        missing = "CNavOpenRollMenuCommand::Do: The new button pointer is NULL.\n";
    } else if (fadeRectangleId_ != 0 && !fade_) {
        missing = "CNavOpenRollMenuCommand::Do: The fade rectangle point is NULL.\n";
    }
    if (missing) {
        steps::LogError(missing);
        SetExecuteOnce(true);
        return;
    }
    if (!started_) {
        started_ = true;
        SetExecuteOnce(false);
        menu_->SetInvisible(false, false);
        menu_->Open();
        if (fade_) {
            fade_->FadeIn();
            steps::BringToFront(fade_);
        }
        steps::BringToFront(menu_);
        steps::BringToFront(newButton_);
        newButton_->SetInvisible(false);
        CGUIObject* oldButton = steps::Find(oldButtonId_);
        if (!oldButton) steps::Fail("CNavOpenRollMenuCommand::Do: The old button pointer is NULL.\n");
        oldButton->SetInvisible(true);
        steps::SetDisabledTree(menu_->GetParent(), parentDisable_, parentDisable_);
        menu_->SetDisabled(true, true);
        newButton_->SetDisabled(true);
    }
    if (!menu_->IsOpened()) return;
    SetExecuteOnce(true);
    started_ = false;
    newButton_->SetDisabled(false);
    newButton_->RequestFocus();
    menu_->SetDisabled(false, false);
    if (fade_) fade_->SetDisabled(true);
}
