/*
 * Offers the guidance fillers small lookups by class and the re-stacking of a container. Lookups
 * that cast return null for a wrong class, whereas IsNavigationView and StackingParent throw
 * through fillers::Fail with the caller's message.
 */
#include "app/dialogs/fillers/GuidanceFillerSteps.h"

#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "app/controls/map/CNavMap.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "gui/framework/CGUITextField.h"

namespace guidancefill {

bool IsNavigationView(const char* missingMapError) {
    return fillers::MapOrFail(missingMapError).GetMapMode() == CNavMap::kNavigationView;
}

CGUIObject* ChildAt(CGUIObject* composite, int32_t index) {
    auto* parent = dynamic_cast<CGUICompositeObject*>(composite);
    // The index is handed to GetChild unchecked by this function.
    return parent ? parent->GetChild(index) : nullptr;
}

CGUIText* FieldLabel(CGUIObject* object) {
    auto* field = dynamic_cast<CGUITextField*>(object);
    return field ? field->GetLabel() : nullptr;
}

CNavRepositionCompositeObject& StackingParent(CGUIObject& object, const char* error) {
    // An object without a parent fails in the same way as one whose parent does not stack.
    CNavRepositionCompositeObject* parent = AsStacking(object.GetParent());
    if (parent == nullptr) fillers::Fail(error);
    return *parent;
}

CNavRepositionCompositeObject* AsStacking(CGUIObject* object) {
    return dynamic_cast<CNavRepositionCompositeObject*>(object);
}

void Restack(CNavRepositionCompositeObject& container) {
    // The first call covers the arrangement before the children move, the second the one after.
    container.InvalidateArea();
    container.RepositionElements();
    container.InvalidateArea();
}

void RestackIfStacking(CGUIObject* object) {
    if (object == nullptr) return;
    if (CNavRepositionCompositeObject* container = AsStacking(object)) {
        Restack(*container);
    } else {
        object->InvalidateArea();
    }
}

}  // namespace guidancefill
