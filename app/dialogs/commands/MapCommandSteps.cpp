#include "app/dialogs/commands/MapCommandSteps.h"

#include "app/controls/map/CNavMap.h"
#include "app/shell/CGeneralHelper.h"
#include "app/shell/map/CNavLibMapInterface.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"

namespace mapcommands {

void Fail(const CGUIString& message) {
    LogError(message);
    throw CGUIException();
}

void LogError(const CGUIString& message) { static_cast<void>(CGUITrace::GetInstance().LogError("ERROR: ", message)); }

CGUIObject* Find(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return root != nullptr ? root->GetObjectByID(id) : nullptr;
}

CGUIObject& Checked(int32_t id) { return *CGeneralHelper::GetInstance().GetAndCheckObjectByID(CGUI::GetInstance(), id); }

CGUIObject& CheckedNamed(int32_t id, const char* name) {
    return *CGeneralHelper::GetInstance().GetAndCheckObjectByIDNamed(CGUI::GetInstance(), id, CGUIString(name));
}

CNavMap& CheckedMap(const char* name) {
    auto* map = dynamic_cast<CNavMap*>(&CheckedNamed(kMapObject, name));
    if (map == nullptr) Fail("The map object 159 is not a map control.\n");
    return *map;
}

CGUIButton& CheckedButton(int32_t id, const char* caller) { return CheckedAs<CGUIButton>(id, caller); }

void Show(CGUIObject& object) { object.SetInvisible(false); }
void Hide(CGUIObject& object) { object.SetInvisible(true); }

void Raise(CGUIObject& object) {
    if (CGUICompositeObject* parent = object.GetParent()) parent->BringObjectToFront(&object);
}

void RaiseIn(CGUIObject& object, CGUIObject& sibling) {
    CGUICompositeObject* parent = sibling.GetParent();
    if (parent != nullptr && object.GetParent() == parent) parent->BringObjectToFront(&object);
}

void Click(CGUIObject& object) { static_cast<void>(object.DoClick(-1, -1)); }

void Queue(CGUICommand* command) {
    if (command != nullptr) CGUICommandHandler::GetInstance()->AddCommand(command);
}

void RunOnce(CGUICommand* command) { CGeneralHelper::GetInstance().ExecuteOnce(command); }

void RunPendingMapCommand() { RunOnce(CNavLibMapInterface::GetInstance().TakePendingCommand()); }

}  // namespace mapcommands
