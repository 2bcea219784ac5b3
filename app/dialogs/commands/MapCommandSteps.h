#pragma once
// What the map screen's commands share: objects of the GUI root looked up through the
// shell's checked lookup (logged and thrown when missing or of another class), showing,
// hiding and raising, simulated clicks and commands queued or run once.
#include <cstdint>

#include "foundation/strings/CGUIString.h"

class CGUIButton;
class CGUICommand;
class CGUIObject;
class CNavMap;

namespace mapcommands {

inline constexpr int32_t kMapObject = 159;

// Logs "ERROR: " and the message, then throws CGUIException.
[[noreturn]] void Fail(const CGUIString& message);
// Logs "ERROR: " and the message.
void LogError(const CGUIString& message);

// The root's object; null when missing.
CGUIObject* Find(int32_t id);
// The root's object through CGeneralHelper (which logs and throws when it is missing).
CGUIObject& Checked(int32_t id);
CGUIObject& CheckedNamed(int32_t id, const char* name);
// The map control; a missing one or one of another class fails.
CNavMap& CheckedMap(const char* name = "Map Object");
// A button; an object of another class fails with the caller's name in the message.
CGUIButton& CheckedButton(int32_t id, const char* caller);
template <class T>
T& CheckedAs(int32_t id, const char* caller) {
    auto* object = dynamic_cast<T*>(&Checked(id));
    if (object == nullptr) {
        Fail(CGUIString(caller) + ": The object with ID " + CGUIString(id) + " is not of the expected class.\n");
    }
    return *object;
}

void Show(CGUIObject& object);
void Hide(CGUIObject& object);
// To the front of its own parent.
void Raise(CGUIObject& object);
// To the front of the other object's parent (when it is one of its children).
void RaiseIn(CGUIObject& object, CGUIObject& sibling);
// The behaviour's click at (-1, -1).
void Click(CGUIObject& object);

// Onto the command handler (null is ignored).
void Queue(CGUICommand* command);
// Queued for one run (CGeneralHelper::ExecuteOnce).
void RunOnce(CGUICommand* command);
// The command the map interface keeps for a ready map screen, run once.
void RunPendingMapCommand();

}  // namespace mapcommands
