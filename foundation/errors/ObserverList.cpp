#include "foundation/errors/ObserverList.h"

#include <algorithm>

ObserverList::Iterator::Iterator(ObserverList& list) : list_(list) { list_.Register(this); }

ObserverList::Iterator::~Iterator() { list_.Unregister(this); }

CGUIObserver* ObserverList::Iterator::Next() {
    if (!started_) {
        started_ = true;
        previous_ = nullptr;
        current_ = list_.head_;
    } else {
        // A removed current node leaves current null; previous then stays where it was.
        if (current_) previous_ = current_;
        current_ = next_;
    }
    next_ = current_ ? current_->next : nullptr;
    return current_ ? current_->observer : nullptr;
}

ObserverList::~ObserverList() { Clear(); }

void ObserverList::PushFront(CGUIObserver* observer) {
    auto* node = new Node;
    node->observer = observer;
    node->next = head_;
    if (head_) head_->previous = node;
    head_ = node;
    ++count_;
    UpdateIterators(Change::Inserted, node);
}

bool ObserverList::RemoveFirst(CGUIObserver* observer) {
    Node* node = head_;
    while (node && node->observer != observer) node = node->next;
    if (!node) return false;
    // Iterators are told while the node's links are still intact.
    UpdateIterators(Change::Removed, node);
    if (node->previous) {
        node->previous->next = node->next;
    } else {
        head_ = node->next;
    }
    if (node->next) node->next->previous = node->previous;
    delete node;
    --count_;
    return true;
}

void ObserverList::Clear() {
    for (Node* node = head_; node;) {
        Node* next = node->next;
        delete node;
        node = next;
    }
    head_ = nullptr;
    count_ = 0;
    UpdateIterators(Change::Cleared, nullptr);
}

void ObserverList::UpdateIterators(Change change, Node* node) {
    for (Iterator* it : iterators_) UpdateIterator(*it, change, node);
}

void ObserverList::UpdateIterator(Iterator& it, Change change, Node* node) {
    switch (change) {
    case Change::Removed:
        if (node == it.current_) {
            it.current_ = nullptr;
        } else if (node == it.next_) {
            it.next_ = node->next;
        } else if (node == it.previous_) {
            it.previous_ = node->previous;
        }
        break;
    case Change::Inserted:
        if (it.current_ && node->next == it.current_) {
            it.previous_ = node;
        } else if (it.current_ && node->previous == it.current_) {
            it.next_ = node;
        } else if (!it.current_ && node->previous == it.previous_ && node->next == it.next_) {
            it.current_ = node;
        }
        break;
    case Change::Cleared:
        it.current_ = it.next_ = it.previous_ = nullptr;
        break;
    }
}

void ObserverList::Register(Iterator* it) { iterators_.push_back(it); }

void ObserverList::Unregister(Iterator* it) {
    iterators_.erase(std::remove(iterators_.begin(), iterators_.end(), it), iterators_.end());
}
