#include "app/controls/commands/CNavCloseOpenRollMenuCommand.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "foundation/strings/CGUIString.h"

namespace steps = animationsteps;

CNavCloseOpenRollMenuCommand::CNavCloseOpenRollMenuCommand(int32_t objectAId, int32_t closingMenuId,
                                                           int32_t objectBId, int32_t openingMenuId,
                                                           bool parentDisable)
    : closingMenuId_(closingMenuId),
      objectAId_(objectAId),
      openingMenuId_(openingMenuId),
      objectBId_(objectBId),
      parentDisable_(parentDisable) {}

void CNavCloseOpenRollMenuCommand::ReadFromStream() {
    ReadControlVersion("CNavCloseOpenRollMenuCommand::ReadFromStream");
    closingMenuId_ = ReadControlInt();
    objectAId_ = ReadControlInt();
    openingMenuId_ = ReadControlInt();
    objectBId_ = ReadControlInt();
    parentDisable_ = steps::ReadParentDisable();
}

void CNavCloseOpenRollMenuCommand::Cancel() {
    if (IsExecuteOnce()) return;
    SetExecuteOnce(true);
    skip_ = true;
    state_ = {};
}

void CNavCloseOpenRollMenuCommand::Do() {
    if (skip_) {
        skip_ = false;
        return;
    }
    try {
        Step();
    } catch (...) {
        SetExecuteOnce(true);
        steps::LogError("CNavCloseOpenRollMenuCommand::Do: An exception happens by trying toclose the roll menu with ID " +
                        CGUIString(closingMenuId_) + " and open theroll menu with ID " + CGUIString(openingMenuId_) +
                        ".\n");
    }
}

void CNavCloseOpenRollMenuCommand::Step() {
    CNavRollMenu* closing = steps::FindAs<CNavRollMenu>(closingMenuId_);
    CNavRollMenu* opening = steps::FindAs<CNavRollMenu>(openingMenuId_);
    CGUIObject* objectA = steps::Find(objectAId_);
    CGUIObject* objectB = steps::Find(objectBId_);
    if (!closing || !opening || (objectAId_ != 0 && !objectA) || (objectBId_ != 0 && !objectB)) {
        SetExecuteOnce(true);
        return;
    }
    steps::CloseThenOpenPass(*this, state_, closing, opening, objectA, objectB, parentDisable_, false,
                             &CNavRollMenu::IsOpened);
}
