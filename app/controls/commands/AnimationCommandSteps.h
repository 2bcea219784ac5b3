#pragma once
// The steps that the menu and popup animation commands share: objects looked up by ID under
// the GUI root, bringing an object to the front of its parent, the recursive flag setters
// for composites and plain objects alike, and the commands queued at the end.
#include <cstdint>

#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUIObject.h"

class CGUICommand;
class CGUIObject;
class CGUIString;

namespace animationsteps {

// The object with the ID anywhere under the GUI root; none for ID 0 or without a root.
[[nodiscard]] CGUIObject* Find(int32_t id);
// The same, when the object is of the class asked for; an object of another class counts
// as missing.
template <class T>
[[nodiscard]] T* FindAs(int32_t id) {
    return dynamic_cast<T*>(Find(id));
}
// Moves the object to the end of its parent's drawing order; nothing without a parent.
void BringToFront(CGUIObject* object);
// A composite with its children's flag through its subtree, any other object by its own flag.
void SetDisabledTree(CGUIObject* object, bool own, bool children);
void SetInvisibleTree(CGUIObject* object, bool own, bool children);
// Logs "ERROR: " and the message; nothing is thrown.
void LogError(const CGUIString& message);
// Logs as above, then throws the CGUIException.
[[noreturn]] void Fail(const CGUIString& message);
// Hides object A, then shows object B at the front of its parent; false as soon as A or B
// is missing (B then stays as it was).
[[nodiscard]] bool HideAShowBInFront(int32_t objectAId, int32_t objectBId);
// A new CEnableInputCmd queued for one run, which ends the input block.
void QueueEnableInput();

}  // namespace animationsteps

namespace animationsteps {

// The named flag "ParentDisable" of the current dialog stream.
[[nodiscard]] bool ReadParentDisable();

}  // namespace animationsteps

namespace animationsteps {

// Where a close-then-open command stands between its passes.
struct CloseThenOpenState {
    bool closingStarted = false;
    bool openingStarted = false;
};

// One pass of closing one menu and then opening another. When the opening starts, object A
// is hidden and B (when there is an A) comes to the front shown but disabled; once the menu
// is open, B takes the focus. Popups are also hidden once closed and shown before opening
// (`showsAndHides`); roll menus do that themselves. The command runs once more at the end.
template <class Menu>
void CloseThenOpenPass(CGUICommand& command, CloseThenOpenState& state, Menu* closing, Menu* opening,
                       CGUIObject* objectA, CGUIObject* objectB, bool parentDisable, bool showsAndHides,
                       bool (Menu::*isOpen)() const) {
    if (!state.closingStarted) {
        state.closingStarted = true;
        command.SetExecuteOnce(false);
        closing->Close();
    }
    if (!closing->IsClosed()) return;
    if (showsAndHides) closing->SetInvisible(true, true);
    if (!state.openingStarted) {
        state.openingStarted = true;
        if (objectA) {
            objectA->SetInvisible(true);
            BringToFront(opening);
            if (objectB) {
                BringToFront(objectB);
                objectB->SetInvisible(false);
                objectB->SetDisabled(true);
            }
        }
        if (showsAndHides) opening->SetInvisible(false, false);
        opening->SetDisabled(true, true);
        opening->Open();
        if (CGUIObject* parent = opening->GetParent()) parent->SetDisabled(parentDisable);
    }
    if (!(opening->*isOpen)()) return;
    command.SetExecuteOnce(true);
    state = CloseThenOpenState{};
    if (objectB) {
        objectB->SetDisabled(false);
        objectB->RequestFocus();
    }
    opening->SetDisabled(false, false);
}

}  // namespace animationsteps
