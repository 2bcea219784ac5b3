#pragma once
// Deletes a control that must go while the event handler still dispatches a click on it:
// the control is hidden at once (which also drops the focus) and a one-shot command on the
// command handler deletes it after the dispatch has ended. A control deleted by its parent
// before that disarms the command through this member's destructor.
class CGUIObject;

class DeferredDelete {
public:
    DeferredDelete() = default;
    DeferredDelete(const DeferredDelete&) = delete;
    DeferredDelete& operator=(const DeferredDelete&) = delete;
    ~DeferredDelete();

    // Hides the object and queues its deletion once. Without a command handler the object
    // stays hidden where it is, owned as before.
    void Request(CGUIObject* object);
    bool IsPending() const { return command_ != nullptr; }

private:
    friend class DeleteObjectCommand;
    class DeleteObjectCommand* command_ = nullptr;
};
