#pragma once
// The state of one focus walk through the tree (forward or backward with the keys): the
// guard, the first object that tried to take the focus, so a walk that comes round again
// gives up; and the scope, the innermost cycling or stopping object above the focus.
#include <optional>

class CGUIObject;

namespace focuswalk {

enum class Try { kTaken, kGiveUp, kRefused };

void ClearGuard();
CGUIObject* GetScope();
// The innermost object from the focused one upward, among those with a parent, that is a
// composite with cyclic focus or has the focus-stop flag; none when there is none.
void DetermineScope(CGUIObject* focused);
// The start of a walk at self: empties the guard; with nothing focused the root's first
// focus decides, and when another object holds the focus the walk fails. Otherwise (self
// holds it) the scope is determined and the result is empty: the walk goes on.
std::optional<bool> Begin(CGUIObject* self);
// Tries to give the object the focus: it becomes the guard if there is none, and meeting
// the guard again gives up.
Try TryObject(CGUIObject* object);

}  // namespace focuswalk
