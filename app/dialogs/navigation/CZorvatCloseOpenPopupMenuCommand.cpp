#include "app/dialogs/navigation/CZorvatCloseOpenPopupMenuCommand.h"

#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"

namespace steps = animationsteps;

CZorvatCloseOpenPopupMenuCommand::CZorvatCloseOpenPopupMenuCommand(int32_t objectAId, int32_t closingPopupId,
                                                                   int32_t objectBId, int32_t openingPopupId,
                                                                   bool parentDisable)
    : closingPopupId_(closingPopupId),
      objectAId_(objectAId),
      openingPopupId_(openingPopupId),
      objectBId_(objectBId),
      parentDisable_(parentDisable) {}

void CZorvatCloseOpenPopupMenuCommand::ReadFromStream() {
    ReadControlVersion("CZorvatCloseOpenPopupMenuCommand::ReadFromStream");
    closingPopupId_ = ReadControlInt();
    objectAId_ = ReadControlInt();
    openingPopupId_ = ReadControlInt();
    objectBId_ = ReadControlInt();
    parentDisable_ = steps::ReadParentDisable();
}

void CZorvatCloseOpenPopupMenuCommand::Do() {
    auto* closing = steps::FindAs<CNavAnimatedPopup>(closingPopupId_);
    auto* opening = steps::FindAs<CNavAnimatedPopup>(openingPopupId_);
    CGUIObject* objectA = steps::Find(objectAId_);
    CGUIObject* objectB = steps::Find(objectBId_);
    if (!closing || !opening || (objectAId_ != 0 && !objectA) || (objectBId_ != 0 && !objectB)) {
        SetExecuteOnce(true);
        return;
    }
    steps::CloseThenOpenPass(*this, state_, closing, opening, objectA, objectB, parentDisable_, true,
                             &CNavAnimatedPopup::IsFullyOpen);
}
