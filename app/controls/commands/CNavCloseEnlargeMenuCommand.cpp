#include "app/controls/commands/CNavCloseEnlargeMenuCommand.h"

#include "app/controls/animated/CNavEnlargeMenu.h"
#include "app/controls/animated/CNavFadeRectangle.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/QueueCommand.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIFactory.h"

namespace steps = animationsteps;

CNavCloseEnlargeMenuCommand::CNavCloseEnlargeMenuCommand(int32_t oldButtonId, int32_t menuId, int32_t newButtonId,
                                                         int32_t fadeRectangleId, CGUICommand* followUp)
    : newButtonId_(newButtonId),
      menuId_(menuId),
      oldButtonId_(oldButtonId),
      fadeRectangleId_(fadeRectangleId),
      followUp_(followUp) {}

CNavCloseEnlargeMenuCommand::CNavCloseEnlargeMenuCommand(CNavEnlargeMenu* menu, CGUIObject* newButton,
                                                         CGUIObject* oldButton, int32_t fadeRectangleId)
    : newButtonId_(newButton ? newButton->GetID() : 0),
      menuId_(menu ? menu->GetID() : 0),
      oldButtonId_(oldButton ? oldButton->GetID() : 0),
      fadeRectangleId_(fadeRectangleId),
      menu_(menu),
      newButton_(newButton),
      oldButton_(oldButton) {}

CNavCloseEnlargeMenuCommand::~CNavCloseEnlargeMenuCommand() { RemoveFromCommandHandler(followUp_); }

void CNavCloseEnlargeMenuCommand::ReadFromStream() {
    ReadControlVersion("CNavCloseEnlargeMenuCommand::ReadFromStream");
    newButtonId_ = ReadControlInt();
    menuId_ = ReadControlInt();
    oldButtonId_ = ReadControlInt();
    fadeRectangleId_ = ReadControlInt();
    menu_ = nullptr;
    newButton_ = oldButton_ = nullptr;
    fade_ = nullptr;
    RemoveFromCommandHandler(followUp_);
    followUp_ = nullptr;
    followUp_ = CGUIFactory::LoadCommandFromStream();
}

void CNavCloseEnlargeMenuCommand::Do() {
    try {
        Step();
    } catch (...) {
        SetExecuteOnce(true);
        steps::LogError(
            "CNavCloseEnlargeMenuCommand::Do: An exception happens by trying toclose the enlarge menu with ID " +
            CGUIString(menuId_) + ".\n");
    }
}

void CNavCloseEnlargeMenuCommand::FindNewButton() {
    if (!newButton_) newButton_ = steps::Find(newButtonId_);
    if (!newButton_) steps::Fail("CNavCloseEnlargeMenuCommand::Do: The new button pointer is NULL.\n");
}

void CNavCloseEnlargeMenuCommand::Step() {
    if (!menu_) menu_ = steps::FindAs<CNavEnlargeMenu>(menuId_);
    if (!menu_) steps::Fail("CNavCloseEnlargeMenuCommand::Do: The new enlarge menu pointer is NULL.\n");
    if (fadeRectangleId_ != 0 && !fade_) {
        fade_ = steps::FindAs<CNavFadeRectangle>(fadeRectangleId_);
        if (!fade_) steps::Fail("CNavCloseEnlargeMenuCommand::Do: The fade rectangle pointer is NULL.\n");
    }
    if (!started_) {
        started_ = true;
        SetExecuteOnce(false);
        menu_->Close();
        if (fade_) fade_->FadeOut();
        FindNewButton();
        newButton_->SetInvisible(false);
        newButton_->SetDisabled(true);
    }
    if (!menu_->IsClosed()) return;
    steps::SetDisabledTree(menu_->GetParent(), false, false);
    menu_->SetInvisible(true);
    menu_->SetDisabled(true, true);
    // A start that failed after its flag was set left no button behind.
    FindNewButton();
    steps::BringToFront(newButton_);
    newButton_->SetDisabled(false);
    newButton_->RequestFocus();
    if (!oldButton_) oldButton_ = steps::Find(oldButtonId_);
    if (!oldButton_) steps::Fail("CNavCloseEnlargeMenuCommand::Do: The old button pointer is NULL.\n");
    oldButton_->SetInvisible(true);
    SetExecuteOnce(true);
    started_ = false;
    if (fade_) fade_->SetDisabled(true);
    QueueCommand(followUp_);
}
