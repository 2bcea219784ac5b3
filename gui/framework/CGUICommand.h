#pragma once
// A one-shot GUI action. From construction on the command handler owns it: it registers
// itself there, and the handler deletes it. Creators keep only a non-owning pointer.
#include <cstdint>

class CGUICommand {
public:
    // Registers with the command handler (when one exists). Waiting commands run by
    // priority, smaller first; equal priorities in order of arrival.
    explicit CGUICommand(int32_t priority = 0);
    CGUICommand(const CGUICommand&) = delete;
    CGUICommand& operator=(const CGUICommand&) = delete;

    // Reads nothing; commands read from dialog streams read their own attributes first.
    virtual void ReadFromStream() {}
    virtual ~CGUICommand();
    virtual void Do() = 0;

    // A command that must run at every pass clears it, and sets it again when done.
    void SetExecuteOnce(bool once) { executeOnce_ = once; }
    bool IsExecuteOnce() const { return executeOnce_; }
    uint64_t GetRemainingTime() const { return remainingTime_; }
    void SetRemainingTime(uint64_t ms) { remainingTime_ = ms; }
    int32_t GetPriority() const { return priority_; }
    bool IsMarkedForDeletion() const { return markedForDeletion_; }

private:
    friend class CGUICommandHandler;

    bool executeOnce_ = true;
    uint64_t remainingTime_ = 0;
    int32_t priority_;
    bool markedForDeletion_ = false;
};
