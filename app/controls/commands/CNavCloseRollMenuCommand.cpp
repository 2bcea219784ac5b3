#include "app/controls/commands/CNavCloseRollMenuCommand.h"

#include "app/controls/animated/CNavFadeRectangle.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/QueueCommand.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIFactory.h"

namespace steps = animationsteps;

CNavCloseRollMenuCommand::CNavCloseRollMenuCommand(int32_t oldButtonId, int32_t rollMenuId, int32_t newButtonId,
                                                   int32_t fadeRectangleId, CGUICommand* followUp)
    : newButtonId_(newButtonId),
      rollMenuId_(rollMenuId),
      oldButtonId_(oldButtonId),
      fadeRectangleId_(fadeRectangleId),
      followUp_(followUp) {}

CNavCloseRollMenuCommand::~CNavCloseRollMenuCommand() { RemoveFromCommandHandler(followUp_); }

void CNavCloseRollMenuCommand::ReadFromStream() {
    ReadControlVersion("CNavCloseRollMenuCommand::ReadFromStream");
    newButtonId_ = ReadControlInt();
    rollMenuId_ = ReadControlInt();
    oldButtonId_ = ReadControlInt();
    fadeRectangleId_ = ReadControlInt();
    RemoveFromCommandHandler(followUp_);
    followUp_ = nullptr;
    followUp_ = CGUIFactory::LoadCommandFromStream();
}

void CNavCloseRollMenuCommand::Do() {
    try {
        Step();
    } catch (...) {
        SetExecuteOnce(true);
        steps::LogError("CNavCloseRollMenuCommand::Do: An exception happens by trying toclose the roll menu with ID " +
                        CGUIString(rollMenuId_) + ".\n");
    }
}

void CNavCloseRollMenuCommand::Step() {
    CNavRollMenu* menu = steps::FindAs<CNavRollMenu>(rollMenuId_);
    if (!menu) steps::Fail("CNavCloseRollMenuCommand::Do: The new roll menu pointer is NULL.\n");
    CNavFadeRectangle* fade = nullptr;
    if (fadeRectangleId_ != 0) {
        fade = steps::FindAs<CNavFadeRectangle>(fadeRectangleId_);
        if (!fade) steps::Fail("CNavCloseRollMenuCommand::Do: The fade rectangle point is NULL.\n");
    }
    if (!started_) {
        started_ = true;
        SetExecuteOnce(false);
        menu->Close();
        if (fade) fade->FadeOut();
    }
    if (!menu->IsClosed()) return;
    steps::SetDisabledTree(menu->GetParent(), false, false);
    CGUIObject* newButton = steps::Find(newButtonId_);
    if (!newButton) steps::Fail("CNavCloseRollMenuCommand::Do: The new button pointer is NULL.\n");
    newButton->SetInvisible(false);
    newButton->RequestFocus();
    CGUIObject* oldButton = steps::Find(oldButtonId_);
    if (!oldButton) steps::Fail("CNavCloseRollMenuCommand::Do: The old button pointer is NULL.\n");
    oldButton->SetInvisible(true);
    SetExecuteOnce(true);
    started_ = false;
    if (fade) fade->SetDisabled(true);
    QueueCommand(followUp_);
}
