#pragma once
// The steps that the menu and popup animation commands share: objects looked up by ID under
// the GUI root, bringing an object to the front of its parent, the recursive flag setters
// for composites and plain objects alike, and the commands queued at the end.
#include <cstdint>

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
// A new CEnableInputCmd queued for one run, which ends the input block.
void QueueEnableInput();

}  // namespace animationsteps

namespace animationsteps {

// The named flag "ParentDisable" of the current dialog stream.
[[nodiscard]] bool ReadParentDisable();

}  // namespace animationsteps
