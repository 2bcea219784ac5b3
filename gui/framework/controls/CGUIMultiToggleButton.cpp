/*
 * Keeps one child visible at a time and moves on to the next one on a click. The state lives in
 * the children's invisible flags alone: AddObject sets them up, GetIndexOfVisibleChild searches
 * them and DoClick changes them, so no separate index can fall out of step.
 */
#include "gui/framework/controls/CGUIMultiToggleButton.h"

#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/ClassVersion.h"

CGUIMultiToggleButton::CGUIMultiToggleButton() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

CGUIMultiToggleButton::CGUIMultiToggleButton(const int32_t& x, const int32_t& y, const int32_t& width,
                                             const int32_t& height, CGUICompositeObject* parent,
                                             const int32_t& objectId)
    : CGUICompositeObject(x, y, width, height, parent, objectId) {}

void CGUIMultiToggleButton::AddObject(CGUIObject* object) {
    // The first child finds an empty list and stays visible, later ones are hidden. The index test
    // keeps child 0 visible if it is passed in again when it is already in the list.
    if (object) object->SetInvisible(GetNumberOfChildren() > 0 && GetChildIndex(object) != 0);
    CGUICompositeObject::AddObject(object);
}

int32_t CGUIMultiToggleButton::GetIndexOfVisibleChild() {
    // The loop ends at the first index for which GetChild returns null.
    for (int32_t i = 0; CGUIObject* child = GetChild(i); ++i) {
        if (!child->IsInvisible()) return i;
    }
    throw CGUITrace::GetInstance().LogError(
        "ERROR: ", "CGUIMultiToggleButton::GetIndexOfVisibleChild: Error, all childs are invisible\n");
}

CGUIObject* CGUIMultiToggleButton::GetVisibleChild() { return GetChild(GetIndexOfVisibleChild()); }

bool CGUIMultiToggleButton::DoClick(const int32_t&, const int32_t&) {
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    CGUIObject* pressed = handler ? handler->GetPressedObject() : nullptr;
    const int32_t count = GetNumberOfChildren();
    // There is nothing to step to with fewer than two children, and a press on the container
    // itself hits no face.
    if (!pressed || pressed == this || count < 2) return false;
    const int32_t visible = GetIndexOfVisibleChild();
    // The index wraps at the end: with three children and number 2 visible, 2 + 1 equals the count
    // and child 0 is shown.
    GetChild(visible + 1 == count ? 0 : visible + 1)->SetInvisible(false);
    pressed->SetInvisible(true);
    return false;
}

void CGUIMultiToggleButton::ReadFromStream() {
    CheckClassVersion("CGUIMultiToggleButton::ReadFromStream", CGUIStreamReader::GetInstance()->ReadInt());
    CGUICompositeObject::ReadFromStream();
}
