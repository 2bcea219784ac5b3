#include "app/shell/factories/FactoryLoading.h"

#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIObject.h"

namespace factories {

namespace {

[[noreturn]] void ThrowLogged(const CGUIString& message) {
    throw CGUITrace::GetInstance().LogError("ERROR: ", message);
}

[[noreturn]] void ThrowUnusable(const char* where, const char* kind, int32_t id, const char* className,
                                const char* why) {
    ThrowLogged(CGUIString(where) + ": " + kind + " ID " + CGUIString(id) + " (" + className + ") " + why + ".\n");
}

}  // namespace

void ThrowInvalidId(const char* where, const char* kind, int32_t id) {
    ThrowLogged(CGUIString(where) + ": Invalid " + kind + " ID " + CGUIString(id) + ".\n");
}

void ThrowNotAvailable(const char* where, const char* kind, int32_t id, const char* className) {
    ThrowUnusable(where, kind, id, className, "is not available");
}

void ThrowNotCreated(const char* where, const char* kind, int32_t id, const char* className) {
    ThrowUnusable(where, kind, id, className, "could not be created");
}

CGUIObject* LoadControlOf(const upper::ControlSlot& slot, int32_t controlId) {
    return ReadAndHandOut(CreateFrom(slot, kLoadControl, "Control", controlId));
}

void CommandRelease::operator()(CGUICommand* command) const {
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (handler && handler->FindQueue(command) != CGUICommandHandler::Queue::None) {
        handler->RemoveCommand(command);
    } else {
        delete command;
    }
}

CGUICommand* ReadAndHandOutCommand(CGUICommand* made) {
    std::unique_ptr<CGUICommand, CommandRelease> owned(made);
    owned->ReadFromStream();
    return owned.release();
}

}  // namespace factories
