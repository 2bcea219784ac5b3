/*
 * Builds input events, queues them for a handler to fetch, and supplies objects whose focus and
 * animation behaviour follows a script. Event positions are handed on exactly as given, while the
 * logging objects convert their pixel geometry to 16.16 fixed point.
 */
#include "tests/support/gui/framework/InputKit.h"

#include <stdexcept>

namespace testsupport {

namespace {
std::unique_ptr<CGUIEvent> Make(int32_t type, int32_t first, int32_t second) {
    return std::make_unique<CGUIEvent>(type, first, second);
}
// 10 pixels become 655360.
constexpr int32_t Px(int32_t pixels) { return pixels << 16; }
}  // namespace

std::unique_ptr<CGUIEvent> PressEvent(int32_t x, int32_t y) { return Make(CGUIEvent::kPointerPressed, x, y); }
std::unique_ptr<CGUIEvent> ReleaseEvent(int32_t x, int32_t y) { return Make(CGUIEvent::kPointerReleased, x, y); }
std::unique_ptr<CGUIEvent> MoveEvent(int32_t x, int32_t y) { return Make(CGUIEvent::kPointerMoved, x, y); }
std::unique_ptr<CGUIEvent> DoublePressEvent(int32_t x, int32_t y) { return Make(CGUIEvent::kDoublePressed, x, y); }
std::unique_ptr<CGUIEvent> LongPressEvent(int32_t x, int32_t y) { return Make(CGUIEvent::kLongPressed, x, y); }
// The key code travels in the second value; the first is unused and 0.
std::unique_ptr<CGUIEvent> KeyEvent(int32_t keyCode) { return Make(CGUIEvent::kKeyPressed, 0, keyCode); }
std::unique_ptr<CGUIEvent> KeyReleaseEvent() { return Make(CGUIEvent::kKeyReleased, 0, 0); }
std::unique_ptr<CGUIEvent> CharacterEvent(int32_t character) {
    // Here the second value says that this is a character, and the character itself goes in the
    // first.
    return Make(CGUIEvent::kKeyPressed, character, CGUIEvent::kCharacter);
}

CGUIEvent* ScriptedEventSource::GetNextEvent() {
    if (events_.empty()) return nullptr;
    // Ownership passes to the caller. Without release, pop_front would destroy the event about to
    // be returned.
    CGUIEvent* event = events_.front().release();
    events_.pop_front();
    return event;
}

LoggingObject::LoggingObject(ReactionLog& log, std::string name, int32_t x, int32_t y, int32_t w, int32_t h,
                             CGUICompositeObject* parent, int32_t id)
    : Logging(log, std::move(name), Px(x), Px(y), Px(w), Px(h), parent, id) {}

bool LoggingObject::ReleaseFocus() {
    // A refusal returns before the base class runs, so the base does none of its focus work.
    if (script.refuseRelease) return false;
    return CGUIObject::ReleaseFocus();
}

bool LoggingObject::RequestFocus() {
    // Throwing takes precedence when refuseFocus is set as well.
    if (script.throwOnRequestFocus) throw std::runtime_error("focus failed");
    if (script.refuseFocus) return false;
    return CGUIObject::RequestFocus();
}

void LoggingObject::FocusGained() {
    // Logged ahead of the base call, so anything the base causes to be logged comes after this
    // line.
    log_.push_back(name_ + " FocusGained");
    CGUIObject::FocusGained();
}

void LoggingObject::DoAnimate(int32_t step) {
    log_.push_back(name_ + " Animate " + std::to_string(step));
    if (script.onReaction) script.onReaction();
}

LoggingComposite::LoggingComposite(ReactionLog& log, std::string name, int32_t x, int32_t y, int32_t w, int32_t h,
                                   CGUICompositeObject* parent, int32_t id)
    : Logging(log, std::move(name), Px(x), Px(y), Px(w), Px(h), parent, id) {}

}  // namespace testsupport
