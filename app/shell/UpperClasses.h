#pragma once
// The shell creates and calls classes of the subsystems above it, which it may not include.
// Each such class or operation has a slot here; the library that builds it fills the slot
// from its registration function at start-up, and tests fill slots with stubs. An empty
// creator slot logs and creates nothing, so the caller goes on as after a failed
// allocation; an empty call slot logs and throws, as the missing operation would have
// failed.
#include <cstdint>
#include <functional>
#include <utility>

class CGUICommand;
class CGUIObject;

namespace upper {

// Logs "UpperClasses: no creator for <className>.\n".
void LogMissingCreator(const char* className);
// Logs "UpperClasses: no operation for <operation>.\n" and throws.
[[noreturn]] void ThrowMissingOperation(const char* operation);

template <class Signature>
class CreatorSlot;

template <class Result, class... Args>
class CreatorSlot<Result*(Args...)> {
public:
    using Creator = std::function<Result*(Args...)>;

    explicit CreatorSlot(const char* className) : className_(className) {}

    void Fill(Creator creator) { creator_ = std::move(creator); }
    void Clear() { creator_ = nullptr; }
    bool IsFilled() const { return static_cast<bool>(creator_); }
    // The new object, or null (logged) when the slot is empty.
    Result* Create(Args... args) const {
        if (!creator_) {
            LogMissingCreator(className_);
            return nullptr;
        }
        return creator_(std::forward<Args>(args)...);
    }

private:
    const char* className_;
    Creator creator_;
};

template <class Signature>
class CallSlot;

template <class Result, class... Args>
class CallSlot<Result(Args...)> {
public:
    using Operation = std::function<Result(Args...)>;

    explicit CallSlot(const char* operation) : operation_(operation) {}

    void Fill(Operation operation) { call_ = std::move(operation); }
    void Clear() { call_ = nullptr; }
    bool IsFilled() const { return static_cast<bool>(call_); }
    Result Call(Args... args) const {
        if (!call_) ThrowMissingOperation(operation_);
        return call_(std::forward<Args>(args)...);
    }

private:
    const char* operation_;
    Operation call_;
};

// CNavSelectorDescriptionCmd (): the one-shot command that updates the selector
// description labels.
extern CreatorSlot<CGUICommand*()> navSelectorDescriptionCmd;

// CNavKeyboard::SetKeyboardLayouts (keyboard, three layout dialog IDs, host object ID).
extern CallSlot<void(CGUIObject* keyboard, int32_t layout1, int32_t layout2, int32_t layout3, int32_t hostObjectId)>
    navKeyboardSetKeyboardLayouts;
// CNavComplexList::SetKeyboard (list, keyboard, layout index).
extern CallSlot<void(CGUIObject* list, CGUIObject* keyboard, int32_t layoutIndex)> navComplexListSetKeyboard;

}  // namespace upper
