#include "app/shell/CGeneralHelper.h"

#include "app/shell/CConfigReader.h"
#include "app/shell/CMyGUI.h"
#include "app/shell/UpperClasses.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIText.h"

namespace {

CGUIObject* CheckedObject(CGUICompositeObject* parent, int32_t objectId, const CGUIString& detail) {
    CGUIObject* object = parent ? parent->GetObjectByID(objectId) : nullptr;
    if (object == nullptr) {
        throw CGUITrace::GetInstance().LogError(
            "ERROR: ", "CGeneralHelper::GetAndCheckObjectByID: The pointer of the object with ID " +
                           CGUIString(objectId) + detail + " is NULL.\n");
    }
    return object;
}

}  // namespace

CGeneralHelper& CGeneralHelper::GetInstance() {
    static CGeneralHelper helper;
    return helper;
}

CGUIObject* CGeneralHelper::GetAndCheckObjectByID(CGUICompositeObject* parent, int32_t objectId) {
    return CheckedObject(parent, objectId, CGUIString());
}

CGUIObject* CGeneralHelper::GetAndCheckObjectByIDNamed(CGUICompositeObject* parent, int32_t objectId,
                                                       const CGUIString& name) {
    return CheckedObject(parent, objectId, " (" + name + ")");
}

CGUICompositeObject* CGeneralHelper::GetAndCheckParent(CGUIObject* object) {
    CGUICompositeObject* parent = object ? object->GetParent() : nullptr;
    if (parent == nullptr) {
        throw CGUITrace::GetInstance().LogError(
            "ERROR: ", "CGeneralHelper::GetAndCheckParent: The pointer of the parent of the object is NULL.\n");
    }
    return parent;
}

void CGeneralHelper::ExecuteOnce(CGUICommand* command) {
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (command == nullptr || handler == nullptr) return;
    handler->AddCommand(command);
    handler->RemoveCommand(command);
}

std::unique_ptr<CGUIText> CGeneralHelper::AssignText(std::unique_ptr<CGUIText> target, const CGUIText* source) {
    if (source == nullptr) return nullptr;
    if (target) {
        *target = *source;
        return target;
    }
    return std::make_unique<CGUIText>(*source);
}

CGUIObject* CGeneralHelper::CreateKeyboard(CGUICompositeObject* parent) {
    return CreateKeyboard(parent, {kKeyboardLayoutDialogIds[0], kKeyboardLayoutDialogIds[1], kKeyboardLayoutDialogIds[2]});
}

CGUIObject* CGeneralHelper::CreateKeyboard(CGUICompositeObject* parent, const std::array<int32_t, 3>& layoutDialogIds) {
    const CGUIString path = GetDialogPath() + CMyGUI::GetDialogFilename(kKeyboardDialogId);
    // Owned here until the parent takes it, so that a failed set-up leaves nothing behind.
    std::unique_ptr<CGUIObject> keyboard(CGUIFactory::GetInstance()->LoadDialogFromFile(path));
    upper::navKeyboardSetKeyboardLayouts.Call(keyboard.get(), layoutDialogIds[0], layoutDialogIds[1],
                                              layoutDialogIds[2], parent->GetID());
    parent->AddObject(keyboard.get());
    return keyboard.release();
}

void CGeneralHelper::AttachKeyboard(CGUIObject* list, CGUIObject* keyboard, int32_t layoutIndex) {
    upper::navComplexListSetKeyboard.Call(list, keyboard, layoutIndex);
}
