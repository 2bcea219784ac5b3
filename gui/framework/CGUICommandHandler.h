#pragma once
// The process-wide queue of GUI commands. Any thread may add or remove commands; they run
// on the GUI thread in Process, at most three at a time. Every live command sits in
// exactly one queue: idle (registered, not due), waiting (due, by priority), working
// (being run) or completed (retired during the current pass). One named semaphore guards
// the queues; it is released around every call into command code.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/lists/CGUIObjectList.h"
#include "foundation/threads/CGUISemaphore.h"

class CGUICommand;

class CGUICommandHandler {
public:
    enum class Queue { None, Idle, Waiting, Working, Completed };

    // The existing handler or a new one.
    static CGUICommandHandler* CreateInstance();
    static CGUICommandHandler* GetInstance();
    // Deletes every command still registered.
    static void DeleteInstance();

    CGUICommandHandler(const CGUICommandHandler&) = delete;
    CGUICommandHandler& operator=(const CGUICommandHandler&) = delete;
    ~CGUICommandHandler();

    // False when the command is queued already; a new one goes idle.
    bool RegisterCommand(CGUICommand* command);
    // Called with the lock held.
    bool IsRegistered(CGUICommand* command) const;
    // Queues an idle or completed command for execution; false for none, an unknown or a
    // marked command, and one already waiting or working.
    bool AddCommand(CGUICommand* command);
    // AddCommand for each, in order, under one taking of the lock; the number queued.
    int32_t AddCommands(CGUICommand* const* commands, size_t count);
    // Deletes an idle command and clears the pointer; marks a queued or running one, which
    // is deleted when it is retired.
    void RemoveCommand(CGUICommand*& command);
    // One pass; GUI thread only.
    void Process();

    // Where the command is (for tests and diagnostics); takes the lock.
    Queue FindQueue(CGUICommand* command);
    int32_t GetQueueLength(Queue queue);
    // The commands of a queue in its order (for tests and diagnostics); takes the lock.
    std::vector<CGUICommand*> GetCommands(Queue queue);
    uint64_t GetLastPassTime() const { return lastPassTime_; }

private:
    using CommandList = CGUIObjectList<CGUICommand*>;

    CGUICommandHandler();
    void Lock();
    void Unlock();
    bool AddLocked(CGUICommand* command);
    // Deletes a command with the lock released around its destructor.
    void DeleteUnlocked(CGUICommand* command);
    CommandList* ListOf(Queue queue);
    Queue QueueOf(CGUICommand* command) const;

    int32_t completedKept_ = 0;
    int32_t maxWorking_ = 3;
    CommandList idle_;
    CommandList waiting_;
    CommandList working_;
    CommandList completed_;
    uint64_t lastPassTime_ = 0;
    CGUISemaphore lock_;
};
