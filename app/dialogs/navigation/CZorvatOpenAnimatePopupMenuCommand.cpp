#include "app/dialogs/navigation/CZorvatOpenAnimatePopupMenuCommand.h"

#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/QueueCommand.h"
#include "gui/framework/CGUIFactory.h"

namespace steps = animationsteps;

CZorvatOpenAnimatePopupMenuCommand::CZorvatOpenAnimatePopupMenuCommand(int32_t objectAId, int32_t objectBId,
                                                                       int32_t popupId, int32_t fadeRectangleId,
                                                                       CGUICommand* endCommand)
    : CNavOpenAnimatePopupCommand(popupId, fadeRectangleId, nullptr, false),
      objectBId_(objectBId),
      objectAId_(objectAId),
      endCommand_(endCommand) {}

CZorvatOpenAnimatePopupMenuCommand::~CZorvatOpenAnimatePopupMenuCommand() { RemoveFromCommandHandler(endCommand_); }

void CZorvatOpenAnimatePopupMenuCommand::ReadFromStream() {
    ReadControlVersion("CZorvatOpenAnimatePopupMenuCommand::ReadFromStream");
    objectBId_ = ReadControlInt();
    objectAId_ = ReadControlInt();
    RemoveFromCommandHandler(endCommand_);
    endCommand_ = nullptr;
    endCommand_ = CGUIFactory::LoadCommandFromStream();
    CNavOpenAnimatePopupCommand::ReadFromStream();
}

void CZorvatOpenAnimatePopupMenuCommand::Do() {
    CNavOpenAnimatePopupCommand::Do();
    CNavAnimatedPopup* popup = FindPopup();
    if (!popup) return;
    if (!started_) {
        started_ = true;
        if (!steps::HideAShowBInFront(objectAId_, objectBId_)) return;
    }
    if (!popup->IsFullyOpen()) return;
    started_ = false;
    if (CGUIObject* objectB = steps::Find(objectBId_)) {
        objectB->SetDisabled(false);
        objectB->SetFocussable(true);
        QueueCommand(endCommand_);
    }
}
