#pragma once
// Walks a singly linked list of nodes that hold the next node first, then their payload.

template <class T>
struct SListNode {
    SListNode* next = nullptr;
    T payload{};
};

template <class T>
class SListIterator {
public:
    explicit SListIterator(SListNode<T>* node = nullptr) noexcept : current_(node) {}
    virtual ~SListIterator() = default;
    SListIterator(const SListIterator&) = default;
    SListIterator& operator=(const SListIterator&) = default;

    // On the list's first node (invalid for an empty list).
    static SListIterator Begin(SListNode<T>* first) noexcept { return SListIterator(first); }

    // True while it stands on a node.
    virtual bool IsValid() const noexcept { return current_ != nullptr; }

    // The iterator as it stood; then it moves to the next node.
    SListIterator PostIncrement() noexcept {
        SListIterator before(*this);
        if (current_ != nullptr) current_ = current_->next;
        return before;
    }

    // The current node's payload; the integer 0 is thrown at the end, as the list
    // controls expect.
    T* Dereference() const {
        if (current_ == nullptr) throw 0;
        return &current_->payload;
    }

private:
    SListNode<T>* current_;
};
