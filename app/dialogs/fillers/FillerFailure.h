#pragma once
// What the map-screen fillers share: a failure logged with "ERROR: " and thrown into the
// filler's own catch, and the map control looked up through the GUI root.
#include <cstdint>

#include "foundation/strings/CGUIString.h"

class CGUICommand;
class CGUIObject;
class CNavMap;

namespace fillers {

[[noreturn]] void Fail(const CGUIString& message);
// The map 159 found through the GUI root; null when it is not there or not a CNavMap.
CNavMap* FindMap();
// The same; a missing map fails with the message.
CNavMap& MapOrFail(const char* message);
// An object of the GUI root; null when missing.
CGUIObject* FindInRoot(int32_t id);
// The same through the shell's checked lookup, which logs and throws for a missing one.
CGUIObject& CheckedInRoot(int32_t id);
// Onto the command handler (null is ignored).
void Queue(CGUICommand* command);

}  // namespace fillers
