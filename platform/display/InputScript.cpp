/*
 * Reads a text script into events ordered by time and plays them back against the platform clock.
 * Parse hands each line to ParseLine, which appends the events, and then sorts the list; the
 * player walks that list with one index, delivering whatever has come due at each Poll. Pointer
 * events and the quit event are posted to the window, while keys and typed text go through
 * InjectKey where a raw code exists. Start has to run before the first Poll, because it sets the
 * moment that script times are measured from.
 */
#include "platform/display/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/display/InputTranslator.h"
#include "platform/input/KeyInput.h"
#include "platform/power/SystemIdleTimer.h"
#include "platform/text/TextConvert.h"
#include "platform/time/Clock.h"

namespace platform::display {
namespace {

struct KeyName {
    const char* name;
    uint32_t symbol;
};
constexpr KeyName kKeyNames[] = {
    {"Return", 0xFF0D}, {"Escape", 0xFF1B}, {"Left", 0xFF51},      {"Up", 0xFF52},
    {"Right", 0xFF53},  {"Down", 0xFF54},   {"Delete", 0xFFFF},    {"BackSpace", 0xFF08},
    {"space", 0x20},    {"KP_Add", 0xFFAB}, {"KP_Subtract", 0xFFAD},
};
// The keysyms of F1 to F12 are consecutive, so KeySymbol computes them from this one.
constexpr uint32_t kKeyF1 = 0xFFBE;

// The whole word has to be a number in range: "12x", "+5", an empty word and a value too large for
// 64 bits all fail.
bool ReadInt(const std::string& word, int64_t& out) {
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && p == end;
}

std::string LineError(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

// Appends no event for a blank line, two for a tap and one for anything else. On false, error is
// set and nothing has been appended for this line.
bool ParseLine(const std::string& raw, int number, std::vector<ScriptEvent>& out, std::string& error) {
    // The cut comes before any parsing, so a "#" inside a text or file argument ends it as well.
    // Without a "#", find gives npos and substr keeps the whole line.
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream in(line);
    std::string timeWord, name;
    if (!(in >> timeWord)) return true;  // blank or comment
    int64_t time = 0;
    if (!ReadInt(timeWord, time) || time < 0 || time > UINT32_MAX) {
        error = LineError(number, "bad time \"" + timeWord + "\"");
        return false;
    }
    if (!(in >> name)) {
        error = LineError(number, "no event");
        return false;
    }
    ScriptEvent e;
    e.timeMs = static_cast<uint32_t>(time);
    e.line = number;
    // Reads exactly two coordinates; a third word is an error. The limit of 0xFFFF matches
    // PointParam, which keeps 16 bits of each and would wrap anything larger.
    auto point = [&]() {
        std::string xs, ys, extra;
        int64_t x = 0, y = 0;
        if (!(in >> xs >> ys) || !ReadInt(xs, x) || !ReadInt(ys, y) || (in >> extra) || x < 0 || y < 0 ||
            x > 0xFFFF || y > 0xFFFF) {
            error = LineError(number, "\"" + name + "\" needs two coordinates");
            return false;
        }
        e.x = static_cast<int32_t>(x);
        e.y = static_cast<int32_t>(y);
        return true;
    };
    // Takes what is left of the line without its leading spaces but with the inner ones, so "text
    // a  b" yields "a  b".
    auto rest = [&]() {
        std::string r;
        std::getline(in, r);
        const size_t first = r.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : r.substr(first);
    };
    if (name == "down" || name == "move" || name == "up" || name == "tap") {
        e.kind = name == "down" ? ScriptEvent::Kind::Down
                 : name == "move" ? ScriptEvent::Kind::Move
                 : name == "up"   ? ScriptEvent::Kind::Up
                                  : ScriptEvent::Kind::Tap;
        if (!point()) return false;
    } else if (name == "key") {
        e.kind = ScriptEvent::Kind::Key;
        std::string key, extra;
        in >> key;
        // With no name on the line key stays empty, which has no symbol, so that case is reported
        // as an unknown key too.
        e.keySymbol = InputScript::KeySymbol(key);
        if (e.keySymbol == 0 || (in >> extra)) {
            error = LineError(number, "unknown key \"" + key + "\"");
            return false;
        }
    } else if (name == "text" || name == "snap") {
        e.kind = name == "text" ? ScriptEvent::Kind::Text : ScriptEvent::Kind::Snap;
        // getline leaves the carriage return of a CRLF line in the argument, so it is stripped
        // below with the spaces; the other events read by word, which skips it as white space.
        e.argument = rest();
        // Trailing blanks before a comment are not part of the text.
        while (!e.argument.empty() && (e.argument.back() == ' ' || e.argument.back() == '\r')) e.argument.pop_back();
        if (e.argument.empty()) {
            error = LineError(number, "\"" + name + "\" needs an argument");
            return false;
        }
    } else if (name == "quit") {
        e.kind = ScriptEvent::Kind::Quit;
        std::string extra;
        if (in >> extra) {
            error = LineError(number, "\"quit\" takes no argument");
            return false;
        }
    } else {
        error = LineError(number, "unknown event \"" + name + "\"");
        return false;
    }
    out.push_back(std::move(e));
    // A tap is stored as a press and a release: "1000 tap 5 6" becomes Down at 1000 and Up at
    // 1080, both at 5,6 and with the same line number.
    if (out.back().kind == ScriptEvent::Kind::Tap) {
        ScriptEvent up = out.back();
        out.back().kind = ScriptEvent::Kind::Down;
        up.kind = ScriptEvent::Kind::Up;
        up.timeMs = out.back().timeMs + InputScript::kTapMs;
        out.push_back(up);
    }
    return true;
}

}  // namespace

// Tries the table, then F1 to F12, then a single letter or digit. Names are case-sensitive, and a
// lone "F" is the letter because the function-key branch needs at least two characters.
uint32_t InputScript::KeySymbol(const std::string& name) {
    for (const KeyName& k : kKeyNames) {
        if (name == k.name) return k.symbol;
    }
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int64_t n = 0;
        // "F12" gives 0xFFBE + 11 = 0xFFC9; "F0" and "F13" fall through and end as 0.
        if (ReadInt(name.substr(1), n) && n >= 1 && n <= 12) return kKeyF1 + static_cast<uint32_t>(n - 1);
    }
    // Letters and digits have their character code as keysym. The cast is needed because isalnum
    // is undefined for negative char values.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) return static_cast<uint8_t>(name[0]);
    return 0;
}

// All or nothing: after an error out is empty, so half a script is never played. An empty text is
// a valid script without events.
bool InputScript::Parse(const std::string& text, std::vector<ScriptEvent>& out, std::string& error) {
    out.clear();
    int number = 0;
    size_t start = 0;
    while (start < text.size()) {
        ++number;
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        // The length leaves out the newline but includes any comment; exactly 1024 characters
        // still pass.
        if (end - start > kMaxLineLength) {
            error = LineError(number, "longer than " + std::to_string(kMaxLineLength) + " characters");
            out.clear();
            return false;
        }
        if (!ParseLine(text.substr(start, end - start), number, out, error)) {
            out.clear();
            return false;
        }
        start = end + 1;
    }
    // Lines may stand in any order, and a tap's release may belong after later lines: a tap at
    // 1000 and a move at 1050 play as Down 1000, Move 1050, Up 1080. The sort must be stable so
    // that events of the same time keep their order in the file.
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.timeMs < b.timeMs; });
    return true;
}

// A file that cannot be opened gives an error without a line number and leaves out as it was;
// after that the rules of Parse apply.
bool InputScript::Load(const std::string& path, std::vector<ScriptEvent>& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return Parse(content.str(), out, error);
}

InputScriptPlayer::InputScriptPlayer(std::vector<ScriptEvent> events, WindowHandle window, SnapCallback snap)
    : events_(std::move(events)), window_(window), snap_(std::move(snap)) {}

void InputScriptPlayer::Start() {
    startMs_ = MonotonicMs();
    next_ = 0;
}

size_t InputScriptPlayer::Poll() {
    // Read once per call, so events that come due while others are being delivered wait for the
    // next Poll.
    const uint64_t elapsed = MonotonicMs() - startMs_;
    size_t delivered = 0;
    while (next_ < events_.size() && events_[next_].timeMs <= elapsed) {
        // The index moves on before the delivery, so a snapshot callback that asks Done during the
        // last event already gets true.
        Deliver(events_[next_++]);
        ++delivered;
    }
    return delivered;
}

void InputScriptPlayer::Deliver(const ScriptEvent& e) {
    const intptr_t point = PointParam(e.x, e.y);
    switch (e.kind) {
        case ScriptEvent::Kind::Down:
            SystemIdleTimerReset();
            PostMessage(window_, kWmLButtonDown, kMkLButton, point);
            return;
        case ScriptEvent::Kind::Move:
            SystemIdleTimerReset();
            PostMessage(window_, kWmMouseMove, kMkLButton, point);
            return;
        // Parsed scripts contain no Tap any more, since ParseLine has split it; its press is a
        // Down event of its own.
        case ScriptEvent::Kind::Up:
        case ScriptEvent::Kind::Tap:
            SystemIdleTimerReset();
            PostMessage(window_, kWmLButtonUp, 0, point);
            return;
        case ScriptEvent::Kind::Key: {
            const auto raw = HostKeyToRawCode(e.keySymbol);
            // A symbol without a raw code sends nothing, yet Poll still counts the event.
            if (!raw) return;
            // Only symbols below 0x80 are characters themselves: "a" (0x61) types 'a', while
            // Return (0xFF0D) passes 0.
            const char16_t typed = e.keySymbol < 0x80 ? static_cast<char16_t>(e.keySymbol) : 0;
            InjectKey(*raw, true, typed);
            InjectKey(*raw, false);
            return;
        }
        case ScriptEvent::Kind::Text:
            // Works on UTF-16 units, so a character beyond the 16-bit range arrives as two. ASCII
            // with a raw code becomes a key press and release; the rest is posted as a character
            // message to the focus window, and is dropped when there is none.
            for (char16_t c : WideToUtf16(Utf8ToWide(e.argument))) {
                const auto raw = c < 0x80 ? HostKeyToRawCode(c) : std::nullopt;
                if (raw) {
                    InjectKey(*raw, true, c);
                    InjectKey(*raw, false);
                } else if (WindowHandle focus = GetFocus()) {
                    PostMessage(focus, kWmChar, c, 0);
                }
            }
            return;
        case ScriptEvent::Kind::Snap:
            if (snap_) snap_(e.argument);
            return;
        case ScriptEvent::Kind::Quit: PostMessage(window_, kWmClose, 0, 0); return;
    }
}

}  // namespace platform::display
