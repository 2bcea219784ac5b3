#include "app/controls/commands/AnimationCommandSteps.h"

#include "app/shell/CEnableInputCmd.h"
#include "app/shell/CGeneralHelper.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIStreamReader.h"

namespace animationsteps {

CGUIObject* Find(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return (root && id != 0) ? root->GetObjectByID(id) : nullptr;
}

void BringToFront(CGUIObject* object) {
    if (object && object->GetParent()) object->GetParent()->BringObjectToFront(object);
}

void SetDisabledTree(CGUIObject* object, bool own, bool children) {
    if (!object) return;
    if (auto* composite = dynamic_cast<CGUICompositeObject*>(object)) {
        composite->SetDisabled(own, children);
    } else {
        object->SetDisabled(own);
    }
}

void SetInvisibleTree(CGUIObject* object, bool own, bool children) {
    if (!object) return;
    if (auto* composite = dynamic_cast<CGUICompositeObject*>(object)) {
        composite->SetInvisible(own, children);
    } else {
        object->SetInvisible(own);
    }
}

void LogError(const CGUIString& message) { static_cast<void>(CGUITrace::GetInstance().LogError("ERROR: ", message)); }

void Fail(const CGUIString& message) { throw CGUITrace::GetInstance().LogError("ERROR: ", message); }

bool HideAShowBInFront(int32_t objectAId, int32_t objectBId) {
    CGUIObject* objectA = Find(objectAId);
    if (!objectA) return false;
    objectA->SetInvisible(true);
    CGUIObject* objectB = Find(objectBId);
    if (!objectB) return false;
    objectB->SetInvisible(false);
    BringToFront(objectB);
    return true;
}

void QueueEnableInput() { CGeneralHelper::GetInstance().ExecuteOnce(new CEnableInputCmd()); }

bool ReadParentDisable() { return CGUIStreamReader::GetInstance()->ReadBool("ParentDisable"); }

}  // namespace animationsteps
