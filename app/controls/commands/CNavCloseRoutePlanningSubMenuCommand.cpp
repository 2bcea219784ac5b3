#include "app/controls/commands/CNavCloseRoutePlanningSubMenuCommand.h"

#include "app/controls/base/ControlStream.h"
#include "app/controls/commands/AnimationCommandSteps.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "foundation/strings/CGUIString.h"

namespace steps = animationsteps;

CNavCloseRoutePlanningSubMenuCommand::CNavCloseRoutePlanningSubMenuCommand(int32_t oldButtonId, int32_t rollMenuId,
                                                                           int32_t newButtonId, int32_t visualParentId,
                                                                           int32_t closeButtonId,
                                                                           int32_t fadeRectangleId)
    : CNavCloseRollMenuCommand(oldButtonId, rollMenuId, newButtonId, fadeRectangleId, nullptr),
      visualParentId_(visualParentId),
      closeButtonId_(closeButtonId) {}

void CNavCloseRoutePlanningSubMenuCommand::ReadFromStream() {
    ReadControlVersion("CNavCloseRoutePlanningSubMenuCommand::ReadFromStream");
    visualParentId_ = ReadControlInt();
    closeButtonId_ = ReadControlInt();
    CNavCloseRollMenuCommand::ReadFromStream();
}

void CNavCloseRoutePlanningSubMenuCommand::Do() {
    CNavCloseRollMenuCommand::Do();
    CNavRollMenu* menu = steps::FindAs<CNavRollMenu>(GetRollMenuId());
    if (!menu) steps::Fail("CNavCloseRoutePlanningSubMenuCommand::Do: The new roll menu pointer is NULL.\n");
    if (!menu->IsClosed()) return;
    // The base enabled the parent; this submenu's dialog stays blocked behind it.
    steps::SetDisabledTree(menu->GetParent(), true, true);
    CGUIObject* visualParent = steps::Find(visualParentId_);
    if (!visualParent) steps::Fail("CNavCloseRoutePlanningSubMenuCommand::Do: Did not find the visual parent object.\n");
    steps::SetDisabledTree(visualParent, false, false);
    CGUIObject* closeButton = steps::Find(closeButtonId_);
    if (!closeButton) {
        steps::Fail("CNavCloseRoutePlanningSubMenuCommand::Do: Did not find the visual parent's close button object.\n");
    }
    closeButton->SetDisabled(false);
}
