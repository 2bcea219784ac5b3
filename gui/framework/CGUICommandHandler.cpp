#include "gui/framework/CGUICommandHandler.h"

#include <atomic>
#include <cstdint>
#include <memory>

#include "foundation/errors/CGUITrace.h"
#include "foundation/threads/CGUITime.h"
#include "gui/framework/CGUICommand.h"

namespace {

// Atomic: threads other than the GUI thread look the handler up to queue their commands,
// also while the GUI thread makes or deletes it.
std::atomic<CGUICommandHandler*> g_commandHandler{nullptr};
constexpr const char* kQueueSemaphoreName = "QueueSemaphore";

// The GUI timer's clock: the counter's milliseconds, wrapping at 32 bits.
uint64_t GuiTimeMs() { return static_cast<uint32_t>(CGUITime::CounterToMs(CGUITime::GetCounter())); }

}  // namespace

CGUICommandHandler* CGUICommandHandler::CreateInstance() {
    CGUICommandHandler* current = g_commandHandler.load(std::memory_order_acquire);
    if (current != nullptr) return current;
    std::unique_ptr<CGUICommandHandler> made(new CGUICommandHandler());
    if (!g_commandHandler.compare_exchange_strong(current, made.get(), std::memory_order_acq_rel)) return current;
    return made.release();
}

CGUICommandHandler* CGUICommandHandler::GetInstance() { return g_commandHandler.load(std::memory_order_acquire); }

void CGUICommandHandler::DeleteInstance() {
    // The pointer goes first, so that the destructors of commands find no handler.
    std::unique_ptr<CGUICommandHandler> handler(g_commandHandler.exchange(nullptr, std::memory_order_acq_rel));
}

CGUICommandHandler::CGUICommandHandler() : lastPassTime_(GuiTimeMs()) { lock_.Create(kQueueSemaphoreName); }

CGUICommandHandler::~CGUICommandHandler() {
    Lock();
    for (CommandList* list : {&idle_, &waiting_, &working_, &completed_}) {
        CGUICommand* command = nullptr;
        while (list->PopFront(command)) DeleteUnlocked(command);
    }
    Unlock();
    lock_.Close();
}

// The wait has no time-out and its outcome is not examined.
void CGUICommandHandler::Lock() { static_cast<void>(lock_.Wait(-1)); }
void CGUICommandHandler::Unlock() { static_cast<void>(lock_.Release()); }

void CGUICommandHandler::DeleteUnlocked(CGUICommand* command) {
    Unlock();
    delete command;
    Lock();
}

CGUICommandHandler::CommandList* CGUICommandHandler::ListOf(Queue queue) {
    switch (queue) {
        case Queue::Idle: return &idle_;
        case Queue::Waiting: return &waiting_;
        case Queue::Working: return &working_;
        case Queue::Completed: return &completed_;
        default: return nullptr;
    }
}

CGUICommandHandler::Queue CGUICommandHandler::QueueOf(CGUICommand* command) const {
    if (idle_.Contains(command)) return Queue::Idle;
    if (waiting_.Contains(command)) return Queue::Waiting;
    if (working_.Contains(command)) return Queue::Working;
    if (completed_.Contains(command)) return Queue::Completed;
    return Queue::None;
}

bool CGUICommandHandler::IsRegistered(CGUICommand* command) const { return QueueOf(command) != Queue::None; }

bool CGUICommandHandler::RegisterCommand(CGUICommand* command) {
    Lock();
    const bool known = command && IsRegistered(command);
    if (!known && command) idle_.PushBack(command);
    Unlock();
    return !known;
}

bool CGUICommandHandler::AddCommand(CGUICommand* command) {
    if (!command) return false;
    Lock();
    const bool added = AddLocked(command);
    Unlock();
    return added;
}

int32_t CGUICommandHandler::AddCommands(CGUICommand* const* commands, size_t count) {
    if (commands == nullptr || count == 0) return 0;
    int32_t added = 0;
    Lock();
    for (size_t i = 0; i < count; ++i) {
        if (commands[i] != nullptr && AddLocked(commands[i])) ++added;
    }
    Unlock();
    return added;
}

bool CGUICommandHandler::AddLocked(CGUICommand* command) {
    const Queue queue = QueueOf(command);
    if (command->markedForDeletion_ || (queue != Queue::Idle && queue != Queue::Completed)) return false;
    CommandList* from = ListOf(queue);
    from->Remove(from->Find(command));
    CommandList::Node* before = waiting_.GetFirst();
    while (before && before->element->priority_ <= command->priority_) before = before->next;
    if (before) {
        waiting_.InsertBefore(command, CommandList::Iterator(before));
    } else {
        waiting_.PushBack(command);
    }
    return true;
}

void CGUICommandHandler::RemoveCommand(CGUICommand*& command) {
    Lock();
    const Queue queue = QueueOf(command);
    if (queue == Queue::Idle) {
        idle_.Remove(idle_.Find(command));
        DeleteUnlocked(command);
        command = nullptr;
    } else if (queue != Queue::None) {
        command->markedForDeletion_ = true;
    }
    Unlock();
}

void CGUICommandHandler::Process() {
    Lock();
    if (waiting_.IsEmpty() && working_.IsEmpty()) {
        Unlock();
        return;
    }
    const uint64_t now = GuiTimeMs();
    const uint64_t elapsed = now - lastPassTime_;
    lastPassTime_ = now;

    CGUICommand* next = nullptr;
    while (working_.GetCount() < maxWorking_ && waiting_.PopFront(next)) working_.PushBack(next);

    {
        CommandList::RegisteredIterator walk(working_, working_.GetFirst());
        for (; walk.IsValid(); walk.Next()) {
            if (!walk.GetNode()) continue;
            CGUICommand* command = walk.Get();
            const bool due = static_cast<double>(command->remainingTime_) <= static_cast<double>(elapsed);
            command->remainingTime_ = due ? 0 : command->remainingTime_ - elapsed;
            Unlock();
            try {
                command->Do();
            } catch (...) {
                command->executeOnce_ = true;
                static_cast<void>(CGUITrace::GetInstance().LogError(
                    "ERROR: ", "CGUICommandHandler::Process: An exception happened when calling the command #" +
                                   CGUIString(static_cast<long>(reinterpret_cast<intptr_t>(command))) +
                                   " ()::Do().\n"));
            }
            Lock();
        }
    }

    for (CommandList::Node* node = working_.GetFirst(); node;) {
        CommandList::Node* following = node->next;
        if (node->element->executeOnce_) {
            completed_.PushBack(node->element);
            working_.Remove(node);
        }
        node = following;
    }

    CGUICommand* retired = nullptr;
    while (completed_.GetCount() > completedKept_ && completed_.PopFront(retired)) {
        if (retired->markedForDeletion_) {
            DeleteUnlocked(retired);
        } else {
            idle_.PushBack(retired);
        }
    }
    Unlock();
}

CGUICommandHandler::Queue CGUICommandHandler::FindQueue(CGUICommand* command) {
    Lock();
    const Queue queue = QueueOf(command);
    Unlock();
    return queue;
}

std::vector<CGUICommand*> CGUICommandHandler::GetCommands(Queue queue) {
    std::vector<CGUICommand*> commands;
    Lock();
    if (CommandList* list = ListOf(queue)) {
        for (CommandList::Iterator walk(list->GetFirst()); walk.IsValid(); walk.Next()) commands.push_back(walk.Get());
    }
    Unlock();
    return commands;
}

int32_t CGUICommandHandler::GetQueueLength(Queue queue) {
    Lock();
    CommandList* list = ListOf(queue);
    const int32_t length = list ? list->GetCount() : 0;
    Unlock();
    return length;
}
