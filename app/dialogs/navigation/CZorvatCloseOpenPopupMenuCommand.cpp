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
    if (!closingStarted_) {
        closingStarted_ = true;
        SetExecuteOnce(false);
        closing->Close();
    }
    if (!closing->IsClosed()) return;
    closing->SetInvisible(true, true);
    if (!openingStarted_) {
        openingStarted_ = true;
        if (objectA) {
            objectA->SetInvisible(true);
            steps::BringToFront(opening);
            if (objectB) {
                steps::BringToFront(objectB);
                objectB->SetInvisible(false);
                objectB->SetDisabled(true);
            }
        }
        opening->SetInvisible(false, false);
        opening->SetDisabled(true, true);
        opening->Open();
        if (CGUIObject* parent = opening->GetParent()) parent->SetDisabled(parentDisable_);
    }
    if (!opening->IsFullyOpen()) return;
    SetExecuteOnce(true);
    closingStarted_ = false;
    openingStarted_ = false;
    if (objectB) {
        objectB->SetDisabled(false);
        objectB->RequestFocus();
    }
    opening->SetDisabled(false, false);
}
