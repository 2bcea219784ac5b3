#include "app/dialogs/navigation/CZorvatCloseAnimatePopupMenuCommand.h"

#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/QueueCommand.h"
#include "gui/framework/CGUIFactory.h"

namespace steps = animationsteps;

CZorvatCloseAnimatePopupMenuCommand::CZorvatCloseAnimatePopupMenuCommand(int32_t objectAId, int32_t objectBId,
                                                                         int32_t popupId, int32_t fadeRectangleId,
                                                                         int32_t focusObjectId,
                                                                         CGUICommand* endCommand)
    : CNavCloseAnimatePopupCommand(popupId, fadeRectangleId, focusObjectId, nullptr),
      objectBId_(objectBId),
      objectAId_(objectAId),
      endCommand_(endCommand) {}

CZorvatCloseAnimatePopupMenuCommand::~CZorvatCloseAnimatePopupMenuCommand() { RemoveFromCommandHandler(endCommand_); }

void CZorvatCloseAnimatePopupMenuCommand::ReadFromStream() {
    ReadControlVersion("CZorvatCloseAnimatePopupMenuCommand::ReadFromStream");
    objectBId_ = ReadControlInt();
    objectAId_ = ReadControlInt();
    RemoveFromCommandHandler(endCommand_);
    endCommand_ = nullptr;
    endCommand_ = CGUIFactory::LoadCommandFromStream();
    CNavCloseAnimatePopupCommand::ReadFromStream();
}

void CZorvatCloseAnimatePopupMenuCommand::Do() {
    CNavCloseAnimatePopupCommand::Do();
    CNavAnimatedPopup* popup = FindPopup();
    if (!popup) steps::Fail("CZorvatCloseAnimatePopupMenuCommand::Do: The popup pointer is NULL.\n");
    if (!popup->IsClosed()) return;
    QueueCommand(endCommand_);
    static_cast<void>(steps::HideAShowBInFront(objectAId_, objectBId_));
}
