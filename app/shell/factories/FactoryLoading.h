#pragma once
// The steps every table row of the program's factories shares: the class's creator slot must
// be filled and must make an object, and the object reads its attributes before it is handed
// out. An object whose reading throws is freed before the exception goes on unchanged.
#include <cstdint>
#include <memory>

#include "app/shell/UpperClasses.h"

class CGUICommand;
class CGUIObject;

namespace factories {

// Names of the loading operations, as their messages begin.
inline constexpr char kLoadControl[] = "CMyFactory::LoadControl";
inline constexpr char kLoadCommand[] = "CUserFactory::LoadCommand";
inline constexpr char kLoadBehaviour[] = "CUserFactory::LoadBehaviour";

// Logs "<where>: Invalid <kind> ID <id>.\n" and throws; kind in lower case ("control").
[[noreturn]] void ThrowInvalidId(const char* where, const char* kind, int32_t id);
// A class whose creator is not registered, or whose creator made nothing: logs
// "<where>: <Kind> ID <id> (<class>) is not available.\n" (or "... could not be created.\n")
// and throws.
[[noreturn]] void ThrowNotAvailable(const char* where, const char* kind, int32_t id, const char* className);
[[noreturn]] void ThrowNotCreated(const char* where, const char* kind, int32_t id, const char* className);

// The new object of the slot's class, never null.
template <class Slot, class... Args>
auto CreateFrom(const Slot& slot, const char* where, const char* kind, int32_t id, Args... args) {
    if (!slot.IsFilled()) ThrowNotAvailable(where, kind, id, slot.ClassName());
    auto* made = slot.Create(args...);
    if (!made) ThrowNotCreated(where, kind, id, slot.ClassName());
    return made;
}

// Owns an object while it reads itself, then hands it out.
template <class T>
T* ReadAndHandOut(T* made) {
    std::unique_ptr<T> owned(made);
    owned->ReadFromStream();
    return owned.release();
}

// The control of a table row, read.
CGUIObject* LoadControlOf(const upper::ControlSlot& slot, int32_t controlId);

// The creator call of the command tables' rows for the ID: (slot, constructor arguments...).
inline auto CommandOfRow(int32_t commandId) {
    return [commandId](const auto& slot, auto... args) {
        return CreateFrom(slot, kLoadCommand, "Command", commandId, args...);
    };
}

// Commands register with the command handler when they are made: a command that fails to
// read leaves the handler, which deletes it, or is deleted when no handler holds it.
struct CommandRelease {
    void operator()(CGUICommand* command) const;
};
CGUICommand* ReadAndHandOutCommand(CGUICommand* made);

}  // namespace factories
