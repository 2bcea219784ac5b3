#pragma once
// Forward declarations of the display layer.
namespace platform::display {
struct DisplayConfig;
class WindowSurface;
class HeadlessDisplay;
class InputTranslator;
struct HostEvent;
class InputScript;
class InputScriptPlayer;
struct ScriptEvent;
}  // namespace platform::display
