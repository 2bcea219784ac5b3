#pragma once
// Input for GUI tests: events by name, a scripted event source, objects and behaviours
// that log every reaction with its coordinates ("A Click 655360,1310720"), and objects
// that refuse to release the focus, throw from a reaction or destroy themselves in one.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/framework/CGUIAttachedBehaviour.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIEvent.h"
#include "gui/framework/CGUIObject.h"
#include "gui/framework/input/CGUIEventSource.h"

namespace testsupport {

// Events with pixel positions, as the platform source makes them.
std::unique_ptr<CGUIEvent> PressEvent(int32_t x, int32_t y);
std::unique_ptr<CGUIEvent> ReleaseEvent(int32_t x, int32_t y);
std::unique_ptr<CGUIEvent> MoveEvent(int32_t x, int32_t y);
std::unique_ptr<CGUIEvent> DoublePressEvent(int32_t x, int32_t y);
std::unique_ptr<CGUIEvent> LongPressEvent(int32_t x, int32_t y);
std::unique_ptr<CGUIEvent> KeyEvent(int32_t keyCode);
std::unique_ptr<CGUIEvent> KeyReleaseEvent();
std::unique_ptr<CGUIEvent> CharacterEvent(int32_t character);

// Hands out the queued events in order, then none.
class ScriptedEventSource : public CGUIEventSource {
public:
    void Push(std::unique_ptr<CGUIEvent> event) { events_.push_back(std::move(event)); }
    CGUIEvent* GetNextEvent() override;
    size_t Pending() const { return events_.size(); }

private:
    std::deque<std::unique_ptr<CGUIEvent>> events_;
};

using ReactionLog = std::vector<std::string>;

// What a logging object or behaviour does in its reactions.
struct ReactionScript {
    bool answer = false;          // the result of every reaction
    bool answerUserEvent = false;  // the result of DoUserEvent
    bool refuseRelease = false;    // ReleaseFocus answers false
    bool throwOnReaction = false;  // every reaction throws std::runtime_error
    bool throwOnRequestFocus = false;
    bool refuseFocus = false;      // RequestFocus answers false
    bool logUserEvents = false;    // DoUserEvent is logged only when asked
    // Called inside every reaction but DoUserEvent after logging (may delete the object).
    std::function<void()> onReaction;
    // Called inside DoUserEvent (may delete the object).
    std::function<void()> onUserEvent;
};

// Logs "<name> <reaction> <x>,<y>" (drag: "<name> Drag dx,dy x,y"), "<name> UserEvent <type>" (when asked),
// "<name> Animate <step>", "<name> FocusGained".
template <typename Base>
class Logging : public Base {
public:
    template <typename... Args>
    Logging(ReactionLog& log, std::string name, Args&&... args)
        : Base(std::forward<Args>(args)...), log_(log), name_(std::move(name)) {}

    ReactionScript script;

    bool DoClick(const int32_t& x, const int32_t& y) override { return React("Click", x, y); }
    bool DoLongClick(const int32_t& x, const int32_t& y) override { return React("LongClick", x, y); }
    bool DoDoubleClick(const int32_t& x, const int32_t& y) override { return React("DoubleClick", x, y); }
    bool DoButtonDown(const int32_t& x, const int32_t& y) override { return React("ButtonDown", x, y); }
    bool DoButtonUp(const int32_t& x, const int32_t& y) override { return React("ButtonUp", x, y); }
    bool DoDrag(const int32_t& dx, const int32_t& dy, const int32_t& x, const int32_t& y) override {
        return React("Drag " + std::to_string(dx) + "," + std::to_string(dy), x, y);
    }
    bool DoUserEvent(CGUIEvent* event) override {
        if (script.logUserEvents) log_.push_back(name_ + " UserEvent " + std::to_string(event->GetType()));
        const bool answer = script.answerUserEvent;
        auto then = script.onUserEvent;
        if (then) then();
        return answer;
    }

protected:
    bool React(const std::string& what, int32_t x, int32_t y) {
        log_.push_back(name_ + " " + what + " " + std::to_string(x) + "," + std::to_string(y));
        return Finish(script.answer);
    }
    bool Finish(bool answer) {
        const bool throws = script.throwOnReaction;
        // Copied: the call may delete this object.
        auto then = script.onReaction;
        if (then) then();
        if (throws) throw std::runtime_error("reaction failed");
        return answer;
    }

    ReactionLog& log_;
    std::string name_;
};

// A plain object with logged reactions; x, y, w, h in pixels.
class LoggingObject : public Logging<CGUIObject> {
public:
    LoggingObject(ReactionLog& log, std::string name, int32_t x, int32_t y, int32_t w, int32_t h,
                  CGUICompositeObject* parent, int32_t id);
    bool ReleaseFocus() override;
    bool RequestFocus() override;
    void FocusGained() override;
    void DoAnimate(int32_t step) override;
};

// A composite with logged reactions; made enabled and focussable flags as given.
class LoggingComposite : public Logging<CGUICompositeObject> {
public:
    LoggingComposite(ReactionLog& log, std::string name, int32_t x, int32_t y, int32_t w, int32_t h,
                     CGUICompositeObject* parent, int32_t id);
};

class LoggingBehaviour : public Logging<CGUIAttachedBehaviour> {
public:
    LoggingBehaviour(ReactionLog& log, std::string name, CGUIObject* owner) : Logging(log, std::move(name), owner) {}
};

}  // namespace testsupport
