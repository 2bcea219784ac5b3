#pragma once
// What the map-screen fillers share: a failure logged with "ERROR: " and thrown into the
// filler's own catch, and the map control looked up through the GUI root.
#include "foundation/strings/CGUIString.h"

class CNavMap;

namespace fillers {

[[noreturn]] void Fail(const CGUIString& message);
// The map 159 found through the GUI root; null when it is not there or not a CNavMap.
CNavMap* FindMap();
// The same; a missing map fails with the message.
CNavMap& MapOrFail(const char* message);

}  // namespace fillers
