/*
 * Keeps the guard and scope of the current focus walk in file-level pointers that own nothing.
 * Begin resets them and decides whether to go on; TryObject then handles one candidate at a time.
 * A new walk overwrites the state of the last.
 */
#include "gui/framework/FocusWalk.h"

#include "gui/framework/CGUI.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIEventHandler.h"

namespace focuswalk {
namespace {
CGUIObject* g_guard = nullptr;
CGUIObject* g_scope = nullptr;
}  // namespace

void ClearGuard() { g_guard = nullptr; }
CGUIObject* GetScope() { return g_scope; }

void DetermineScope(CGUIObject* focused) {
    g_scope = nullptr;
    for (CGUIObject* at = focused; at && at->GetParent(); at = at->GetParent()) {
        const bool cyclic = at->IsCompositeObject() && static_cast<CGUICompositeObject*>(at)->HasCyclicFocus();
        if (cyclic || at->IsFocusStop()) {
            g_scope = at;
            return;
        }
    }
}

std::optional<bool> Begin(CGUIObject* self) {
    g_guard = nullptr;
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    CGUIObject* focused = handler ? handler->GetFocussedObject() : nullptr;
    if (!focused) {
        CGUI* root = CGUI::GetInstance();
        return root && root->FocusFirstObject();
    }
    // This exit and the one above leave the scope of an earlier walk in place.
    if (focused != self) return false;
    DetermineScope(self);
    return std::nullopt;
}

Try TryObject(CGUIObject* object) {
    // The object holding the focus never becomes the guard; a candidate does even if it then
    // refuses.
    if (!object->IsFocussed()) {
        if (!g_guard) {
            g_guard = object;
        } else if (g_guard == object) {
            return Try::kGiveUp;
        }
    }
    return object->RequestFocus() ? Try::kTaken : Try::kRefused;
}

}  // namespace focuswalk
