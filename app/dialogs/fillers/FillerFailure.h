#pragma once
// What the map-screen fillers share: a failure logged with "ERROR: " and thrown into the
// filler's own catch (which logs its own caught message), and the map control looked up
// through the GUI root.
#include <cstdint>
#include <utility>

#include "app/formatters/base/CaughtRun.h"
#include "foundation/strings/CGUIString.h"

class CGUICommand;
class CGUIObject;
class CNavMap;

namespace fillers {

// The map screen's map control.
inline constexpr int32_t kMapObject = 159;

[[noreturn]] void Fail(const CGUIString& message);
// Logs the message with "ERROR: ", without throwing.
void LogCaught(const CGUIString& message);

// Runs work; whatever it throws is logged with the filler's own caught message.
template <class Work>
void RunLogged(const char* caughtMessage, Work&& work) {
    RunOrCatch(std::forward<Work>(work), [caughtMessage] { LogCaught(caughtMessage); });
}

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
