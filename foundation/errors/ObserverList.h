#pragma once
// The observers of a subject: a doubly linked list whose registered iterators are told
// of every change, so a notification survives observers being added or removed by the
// observers it calls.
#include <cstddef>
#include <vector>

class CGUIObserver;

class ObserverList {
public:
    struct Node {
        Node* next = nullptr;
        Node* previous = nullptr;
        CGUIObserver* observer = nullptr;
    };

    // Walks the list front to back; registers itself with the list while it lives.
    class Iterator {
    public:
        explicit Iterator(ObserverList& list);
        ~Iterator();
        Iterator(const Iterator&) = delete;
        Iterator& operator=(const Iterator&) = delete;

        // The observer of the next node still in the list, or null at the end.
        CGUIObserver* Next();

    private:
        friend class ObserverList;
        ObserverList& list_;
        Node* current_ = nullptr;
        Node* next_ = nullptr;
        Node* previous_ = nullptr;
        bool started_ = false;
    };

    ObserverList() = default;
    ~ObserverList();
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    void PushFront(CGUIObserver* observer);
    // Removes the first entry holding observer; false when there is none.
    bool RemoveFirst(CGUIObserver* observer);
    // Frees the nodes, not the observers.
    void Clear();
    size_t Count() const { return count_; }

private:
    enum class Change { Removed = 0, Inserted = 1, Cleared = 2 };
    void UpdateIterators(Change change, Node* node);
    static void UpdateIterator(Iterator& it, Change change, Node* node);
    void Register(Iterator* it);
    void Unregister(Iterator* it);

    Node* head_ = nullptr;
    size_t count_ = 0;
    std::vector<Iterator*> iterators_;
};
