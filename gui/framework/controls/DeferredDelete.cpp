#include "gui/framework/controls/DeferredDelete.h"

#include "gui/framework/CGUICommand.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIObject.h"

class DeleteObjectCommand : public CGUICommand {
public:
    DeleteObjectCommand(DeferredDelete* owner, CGUIObject* target) : owner_(owner), target_(target) {}
    // The handler may delete the command first (at shut-down): the owner forgets it.
    ~DeleteObjectCommand() override {
        if (owner_) owner_->command_ = nullptr;
    }
    void Do() override {
        CGUIObject* target = target_;
        Disarm();
        delete target;
    }
    void Disarm() {
        if (owner_) owner_->command_ = nullptr;
        owner_ = nullptr;
        target_ = nullptr;
    }

private:
    DeferredDelete* owner_;
    CGUIObject* target_;
};

DeferredDelete::~DeferredDelete() {
    if (command_) command_->Disarm();
}

void DeferredDelete::Request(CGUIObject* object) {
    if (command_ || !object) return;
    object->SetInvisible(true);
    CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
    if (!handler) return;
    auto* command = new DeleteObjectCommand(this, object);
    CGUICommand* queued = command;
    if (!handler->AddCommand(command)) {
        command->Disarm();
        handler->RemoveCommand(queued);
        return;
    }
    command_ = command;
    // Marked while waiting: the handler deletes it once it has run.
    handler->RemoveCommand(queued);
}
