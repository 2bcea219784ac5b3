/*
 * Gives the fillers a common way to fail and to look up objects in the GUI root. Fail throws what
 * LogError returns, while LogCaught makes the same call and drops the result. The Find functions
 * return null on a miss; MapOrFail and CheckedInRoot throw instead, so their callers can use the
 * reference without a check.
 */
#include "app/dialogs/fillers/FillerFailure.h"

#include "app/controls/map/CNavMap.h"
#include "foundation/errors/CGUITrace.h"
#include "app/shell/CGeneralHelper.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICommandHandler.h"

namespace fillers {

void Fail(const CGUIString& message) { throw CGUITrace::GetInstance().LogError("ERROR: ", message); }

void LogCaught(const CGUIString& message) { static_cast<void>(CGUITrace::GetInstance().LogError("ERROR: ", message)); }

CNavMap* FindMap() {
    CGUI* root = CGUI::GetInstance();
    // A missing object and one of another class both end as null.
    return root == nullptr ? nullptr : dynamic_cast<CNavMap*>(root->GetObjectByID(kMapObject));
}

CNavMap& MapOrFail(const char* message) {
    CNavMap* map = FindMap();
    if (map == nullptr) Fail(message);
    return *map;
}

CGUIObject* FindInRoot(int32_t id) {
    CGUI* root = CGUI::GetInstance();
    return root == nullptr ? nullptr : root->GetObjectByID(id);
}

CGUIObject& CheckedInRoot(int32_t id) {
    CGUIObject* object = CGeneralHelper::GetInstance().GetAndCheckObjectByID(CGUI::GetInstance(), id);
    // The helper throws for a missing object.
    if (object == nullptr) Fail("CGeneralHelper::GetAndCheckObjectByID gave no object.\n");
    return *object;
}

void Queue(CGUICommand* command) {
    // Callers can pass a creator's result straight in, even when it is null.
    if (command == nullptr) return;
    if (CGUICommandHandler* handler = CGUICommandHandler::GetInstance()) handler->AddCommand(command);
}

}  // namespace fillers
