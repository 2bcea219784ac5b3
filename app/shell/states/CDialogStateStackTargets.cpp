// The stack's remembered target, exchanged with the controller.
#include "app/shell/controller/CNavAppController.h"
#include "app/shell/states/CDialogStateStack.h"
#include "engine/routing/targets/ITarget.h"

bool CDialogStateStack::LoadLastTarget() {
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    ITargetPtr target;
    // On failure a target remembered earlier stays in place.
    if (!controller || !controller->GetLastTarget(target) || !target) return false;
    ITargetPtr copy = target->Clone();
    // A clone is independent of the controller's object. If cloning yields nothing, the
    // controller's own object is kept and shared.
    rememberedTarget_ = copy ? std::move(copy) : std::move(target);
    return true;
}

bool CDialogStateStack::StoreLastTarget() {
    if (!rememberedTarget_) return false;
    CountedPtr<CNavAppController> controller = CNavAppController::GetInstance();
    // The target stays remembered, so it can be handed back again.
    return controller && controller->SetLastTarget(rememberedTarget_);
}
