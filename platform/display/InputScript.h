#pragma once
// Scripted input: one event per line, "TIME EVENT ARGS", TIME in milliseconds of the
// platform clock from the start of the script; "#" starts a comment. Events:
//   down X Y | move X Y | up X Y | tap X Y (up 80 ms later) | key NAME (X11 keysym name or
//   one letter or digit) | text STRING (the rest of the line) | snap FILE | quit
// Coordinates are screen pixels.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/windows/Window.h"

namespace platform::display {

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Tap, Key, Text, Snap, Quit };
    uint32_t timeMs = 0;
    Kind kind = Kind::Quit;
    int32_t x = 0, y = 0;
    uint32_t keySymbol = 0;
    std::string argument;  // text and snap
    int line = 0;
};

class InputScript {
public:
    static constexpr size_t kMaxLineLength = 1024;
    static constexpr uint32_t kTapMs = 80;

    // False with "line N: ..." in error at the first bad line.
    [[nodiscard]] static bool Parse(const std::string& text, std::vector<ScriptEvent>& out, std::string& error);
    [[nodiscard]] static bool Load(const std::string& path, std::vector<ScriptEvent>& out, std::string& error);
    // X11 keysym of a key name; 0 for none.
    static uint32_t KeySymbol(const std::string& name);
};

// Plays a script against the platform clock: pointer messages and WM_CLOSE to the window,
// keys through the key input, snapshots through the callback.
class InputScriptPlayer {
public:
    using SnapCallback = std::function<bool(const std::string& file)>;
    InputScriptPlayer(std::vector<ScriptEvent> events, WindowHandle window, SnapCallback snap);
    // Sets time zero to now.
    void Start();
    // Delivers everything due; the number of events delivered.
    size_t Poll();
    bool Done() const { return next_ >= events_.size(); }

private:
    void Deliver(const ScriptEvent& event);

    std::vector<ScriptEvent> events_;
    WindowHandle window_;
    SnapCallback snap_;
    uint64_t startMs_ = 0;
    size_t next_ = 0;
};

}  // namespace platform::display
