#pragma once
// The framework's doubly linked list. Registered iterators are told of every change, so a
// walk survives nodes being inserted or removed under it (the command queues rely on it).
// The list owns its nodes, never what pointer elements point to.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

// Where a list's nodes come from. kHeap: one allocation per node. kPooled: from blocks the
// list keeps, a removed node's place taken by the next one inserted, the blocks given back
// once the list is empty; for lists of thousands that grow and shrink (a composite's rows).
enum class CGUIObjectListNodes { kHeap, kPooled };

template <typename T>
class CGUIObjectList;

template <typename T>
struct CGUIObjectListNode {
    CGUIObjectListNode* next = nullptr;
    CGUIObjectListNode* previous = nullptr;
    T element;
};

// A light position in a list, not registered with it: changes of the list are not seen.
template <typename T>
class CGUIObjectListIterator {
public:
    using Node = CGUIObjectListNode<T>;
    explicit CGUIObjectListIterator(Node* node = nullptr) : node_(node) {}
    CGUIObjectListIterator(const CGUIObjectListIterator& other) = default;
    CGUIObjectListIterator& operator=(const CGUIObjectListIterator& other) = default;
    virtual ~CGUIObjectListIterator() = default;

    virtual bool IsValid() const { return node_ != nullptr; }
    void Next() {
        if (node_) node_ = node_->next;
    }
    // Reading without a node is a programming error: the integer 0 is thrown.
    T& Get() const {
        if (!node_) throw 0;
        return node_->element;
    }
    Node* GetNode() const { return node_; }

private:
    Node* node_;
};

template <typename T>
class CGUIObjectList {
public:
    using Node = CGUIObjectListNode<T>;
    using Iterator = CGUIObjectListIterator<T>;

    // Change codes handed to NotifyIterators.
    static constexpr int kRemoved = 0;
    static constexpr int kInserted = 1;
    static constexpr int kCleared = 2;
    static constexpr int kReversed = 3;

    // Registered with its list from construction to destruction (or the list's end).
    class RegisteredIterator {
    public:
        // Walks start at list.GetFirst().
        RegisteredIterator(CGUIObjectList& list, Node* node) : list_(&list), current_(node) {
            next_ = node ? node->next : nullptr;
            previous_ = node ? node->previous : nullptr;
            list.iterators_.push_back(this);
            attached_ = true;
        }
        RegisteredIterator(const RegisteredIterator&) = delete;
        RegisteredIterator& operator=(const RegisteredIterator&) = delete;
        virtual ~RegisteredIterator() {
            if (!attached_) return;
            auto& table = list_->iterators_;
            table.erase(std::find(table.begin(), table.end(), this));
            attached_ = false;
        }

        virtual bool IsValid() const { return current_ != nullptr || (next_ != nullptr && previous_ == nullptr); }
        void Next() {
            previous_ = current_;
            current_ = next_;
            next_ = current_ ? current_->next : nullptr;
        }
        T& Get() const {
            if (!current_) throw 0;
            return current_->element;
        }
        Node* GetNode() const { return current_; }
        bool IsAttached() const { return attached_; }

    private:
        friend class CGUIObjectList;
        void Adjust(Node* node, int code) {
            switch (code) {
                case kRemoved:
                    if (node == current_) {
                        current_ = nullptr;
                    } else if (node == next_) {
                        next_ = node->next;
                    } else if (node == previous_) {
                        previous_ = node->previous;
                    }
                    break;
                case kInserted:
                    if (current_ && current_ == node->next) {
                        previous_ = node;
                    } else if (current_ && current_ == node->previous) {
                        next_ = node;
                    } else if (!current_ && node->previous == previous_ && node->next == next_) {
                        current_ = node;
                    }
                    break;
                case kCleared:
                    current_ = next_ = previous_ = nullptr;
                    break;
                case kReversed:
                    std::swap(next_, previous_);
                    break;
                default:
                    break;
            }
        }
        void Detach() {
            if (!attached_) throw 0;
            attached_ = false;
        }

        CGUIObjectList* list_;
        Node* current_;
        Node* next_ = nullptr;
        Node* previous_ = nullptr;
        bool attached_ = false;
    };

    explicit CGUIObjectList(CGUIObjectListNodes nodes = CGUIObjectListNodes::kHeap)
        : pooled_(nodes == CGUIObjectListNodes::kPooled) {}
    CGUIObjectList(const CGUIObjectList&) = delete;
    CGUIObjectList& operator=(const CGUIObjectList&) = delete;
    virtual ~CGUIObjectList() {
        RemoveAll();
        for (RegisteredIterator* it : iterators_) it->Detach();
        iterators_.clear();
    }

    void PushBack(T element) { Link(MakeNode(nullptr, last_, std::move(element))); }
    void PushFront(T element) { Link(MakeNode(first_, nullptr, std::move(element))); }
    // Before the iterator's node; at the tail when it stands on none.
    void InsertBefore(T element, const Iterator& position) {
        Node* at = position.GetNode();
        Link(MakeNode(at, at ? at->previous : last_, std::move(element)));
    }
    // False for an empty list.
    [[nodiscard]] bool PopFront(T& element) {
        if (!first_) return false;
        element = std::move(first_->element);
        return Remove(first_);
    }
    // The first node from the head holding the element; an iterator without node if none.
    Iterator Find(const T& element) const {
        for (Node* n = first_; n; n = n->next) {
            if (n->element == element) return Iterator(n);
        }
        return Iterator();
    }
    // The same node searched from the tail: for elements held once, found at once when
    // they are among the last (lists that grow and shrink at their end).
    Iterator FindLast(const T& element) const {
        for (Node* n = last_; n; n = n->previous) {
            if (n->element == element) return Iterator(n);
        }
        return Iterator();
    }
    // For elements held once: the head first, then from the tail, so that a list emptied
    // from either end finds each element at once.
    Iterator FindFromEnds(const T& element) const {
        if (first_ && first_->element == element) return Iterator(first_);
        return FindLast(element);
    }
    bool Contains(const T& element) const { return Find(element).IsValid(); }
    // False for no node or an empty list.
    bool Remove(Node* node) {
        if (!node || !first_) return false;
        (node->previous ? node->previous->next : first_) = node->next;
        (node->next ? node->next->previous : last_) = node->previous;
        --count_;
        NotifyIterators(node, kRemoved);
        FreeNode(node);
        if (count_ == 0) ReleaseBlocks();
        return true;
    }
    bool Remove(const Iterator& position) { return Remove(position.GetNode()); }
    void RemoveAll() {
        for (Node* n = first_; n;) {
            Node* next = n->next;
            FreeNode(n);
            n = next;
        }
        first_ = last_ = nullptr;
        count_ = 0;
        ReleaseBlocks();
        NotifyIterators(nullptr, kCleared);
    }
    void NotifyIterators(Node* node, int code) {
        if (iterators_.empty()) return;
        for (RegisteredIterator* it : iterators_) it->Adjust(node, code);
    }

    int32_t GetCount() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    Node* GetFirst() const { return first_; }
    Node* GetLast() const { return last_; }
    Iterator Begin() const { return Iterator(first_); }
    // The element at a 0-based position, walking from the head; null when out of range.
    const T* At(int32_t index) const {
        if (index < 0) return nullptr;
        for (Node* n = first_; n; n = n->next) {
            if (index-- == 0) return &n->element;
        }
        return nullptr;
    }
    // The 0-based position of the first node holding the element, or -1.
    int32_t IndexOf(const T& element) const {
        int32_t index = 0;
        for (Node* n = first_; n; n = n->next, ++index) {
            if (n->element == element) return index;
        }
        return -1;
    }
    int32_t GetRegisteredIteratorCount() const { return static_cast<int32_t>(iterators_.size()); }

private:
    // Room for one node; a free one holds the link to the next free one.
    struct Slot {
        alignas(Node) std::byte bytes[sizeof(Node) > sizeof(void*) ? sizeof(Node) : sizeof(void*)];
    };
    struct FreeSlot {
        FreeSlot* next;
    };
    // The first slot of each block links to the block made before it.
    struct BlockLink {
        BlockLink* previous;
    };
    // Small first blocks: most composites hold a handful of children.
    static constexpr size_t kFirstBlockSlots = 2;
    static constexpr size_t kLargestBlockSlots = 4096;

    Node* MakeNode(Node* next, Node* previous, T&& element) {
        if (!pooled_) return new Node{next, previous, std::move(element)};
        void* slot = TakeSlot();
        try {
            return ::new (slot) Node{next, previous, std::move(element)};
        } catch (...) {
            GiveSlot(slot);
            throw;
        }
    }
    void FreeNode(Node* node) {
        if (!pooled_) {
            delete node;
            return;
        }
        node->~Node();
        GiveSlot(node);
    }
    void* TakeSlot() {
        if (freeSlots_) {
            FreeSlot* slot = freeSlots_;
            freeSlots_ = slot->next;
            return slot;
        }
        if (unused_ == unusedEnd_) {
            // Blocks double the room up to a bound: a few allocations for thousands of nodes.
            const size_t slots = std::clamp(room_, kFirstBlockSlots, kLargestBlockSlots);
            Slot* block = new Slot[slots + 1];
            blocks_ = ::new (block) BlockLink{blocks_};
            unused_ = block + 1;
            unusedEnd_ = unused_ + slots;
            room_ += slots;
        }
        return unused_++;
    }
    void GiveSlot(void* slot) { freeSlots_ = ::new (slot) FreeSlot{freeSlots_}; }
    // Only once no node is left.
    void ReleaseBlocks() {
        if (!blocks_) return;
        while (blocks_) {
            BlockLink* previous = blocks_->previous;
            delete[] reinterpret_cast<Slot*>(blocks_);
            blocks_ = previous;
        }
        freeSlots_ = nullptr;
        unused_ = unusedEnd_ = nullptr;
        room_ = 0;
    }

    // node's neighbours are set; links it between them.
    void Link(Node* node) {
        (node->previous ? node->previous->next : first_) = node;
        (node->next ? node->next->previous : last_) = node;
        ++count_;
        NotifyIterators(node, kInserted);
    }

    Node* first_ = nullptr;
    Node* last_ = nullptr;
    int32_t count_ = 0;
    std::vector<RegisteredIterator*> iterators_;
    bool pooled_ = false;
    BlockLink* blocks_ = nullptr;
    FreeSlot* freeSlots_ = nullptr;
    Slot* unused_ = nullptr;
    Slot* unusedEnd_ = nullptr;
    size_t room_ = 0;
};
