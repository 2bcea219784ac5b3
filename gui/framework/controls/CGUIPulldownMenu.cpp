/*
 * Stacks children below one another and folds the menu by hiding all but the first. AddObject and
 * RemoveObject keep the running height that Open applies to the menu, while Close shrinks it to
 * the header. Clicks on the header and presses outside both end in Open or Close, which share
 * SetEntries for the flags.
 */
#include "gui/framework/controls/CGUIPulldownMenu.h"

#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/ClassVersion.h"

CGUIPulldownMenu::CGUIPulldownMenu() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) { SetFocusStop(true); }

CGUIPulldownMenu::CGUIPulldownMenu(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                                   CGUICompositeObject* parent, const int32_t& objectId)
    : CGUICompositeObject(x, y, width, height, parent, objectId) {
    SetFocusStop(true);
}

void CGUIPulldownMenu::AddObject(CGUIObject* object) {
    // The composite calls back here when the child takes this menu as its parent.
    if (object && GetChildIndex(object) >= 0) return;
    CGUICompositeObject::AddObject(object);
    object->SetRelativeX(0);
    object->SetRelativeY(stackedHeight_);
    // With a header of 20 pixels and an entry of 30, the entry sits at y 20 and the next child at
    // y 50.
    stackedHeight_ = FixAdd(stackedHeight_, object->GetHeight());
}

bool CGUIPulldownMenu::RemoveObject(CGUIObject* object) {
    if (GetChildIndex(object) < 0) return false;
    // The height is read before the base class lets go of the child. Objects that are not children
    // have already been turned away, so they cannot shrink the stack.
    stackedHeight_ = FixAdd(stackedHeight_, -object->GetHeight());
    return CGUICompositeObject::RemoveObject(object);
}

void CGUIPulldownMenu::SetEntries(bool shown) {
    // Starts at 1 because child 0 is the header, which stays visible and enabled.
    for (int32_t i = 1; CGUIObject* entry = GetChild(i); ++i) {
        entry->SetInvisible(!shown);
        entry->SetDisabled(!shown);
    }
    SetCyclicFocus(shown);
    open_ = shown;
}

void CGUIPulldownMenu::Open() {
    SetEntries(true);
    SetHeight(stackedHeight_);
}

void CGUIPulldownMenu::Close() {
    // Keeps ReleaseFocus from calling Close again while the entries are being hidden.
    closing_ = true;
    SetEntries(false);
    closing_ = false;
    if (CGUIObject* header = GetChild(0)) SetHeight(header->GetHeight());
}

bool CGUIPulldownMenu::DoDraw() { return true; }

bool CGUIPulldownMenu::ReleaseFocus() {
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    CGUIObject* pressed = handler ? handler->GetPressedObject() : nullptr;
    // The header counts as inside, so a press on it leaves the toggling to DoClick instead of
    // closing the menu first.
    if (pressed && !closing_ && !pressed->IsDescendantOf(this)) Close();
    return true;
}

bool CGUIPulldownMenu::DoClick(const int32_t&, const int32_t&) {
    CGUIObject* header = GetChild(0);
    if (!header) return false;
    CGUIEventHandler* handler = CGUIEventHandler::GetInstance();
    if (handler && handler->GetPressedObject() == header) {
        if (open_) {
            Close();
        } else {
            Open();
        }
    }
    // A click on an entry ends here too: it is handled and leaves the menu open.
    return true;
}

void CGUIPulldownMenu::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    CheckClassVersion("CGUIPulldownMenu::ReadFromStream", reader.ReadInt());
    open_ = reader.ReadBool();
    CGUICompositeObject::ReadFromStream();
}
