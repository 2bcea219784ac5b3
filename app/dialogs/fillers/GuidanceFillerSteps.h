#pragma once
// Steps shared by the guidance fillers of the map screen, besides those of FillerFailure.h:
// the navigation view, the objects a dialog file must supply, and the invalidate-restack-invalidate of a stacking
// container after a child changed its visibility.
#include <cstdint>

class CGUIObject;
class CGUITextField;
class CGUIText;
class CNavRepositionCompositeObject;

namespace guidancefill {

// Whether the map is in the navigation view; without a map fails with the message.
bool IsNavigationView(const char* missingMapError);

// Child index of a composite; none for a plain object or a missing child.
CGUIObject* ChildAt(CGUIObject* composite, int32_t index);
// The first label of a text field; none for another class or a field without label.
CGUIText* FieldLabel(CGUIObject* object);

// The object's parent as a stacking container; fails with the message otherwise.
CNavRepositionCompositeObject& StackingParent(CGUIObject& object, const char* error);
// The object as a stacking container, or none.
CNavRepositionCompositeObject* AsStacking(CGUIObject* object);

// Invalidate, re-stack, invalidate again.
void Restack(CNavRepositionCompositeObject& container);
// Re-stacks a stacking container; another object is only invalidated.
void RestackIfStacking(CGUIObject* object);

}  // namespace guidancefill
