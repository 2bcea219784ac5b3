#pragma once
// The GUI side's shared pointer: the count lives in a cell of the pointee type's pool.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "foundation/pointers/CounterPool.h"

template <class T>
class CountedPtr {
public:
    CountedPtr() noexcept = default;
    CountedPtr(std::nullptr_t) noexcept {}

    // Takes ownership. A null object takes no cell. When no cell can be had the object is
    // deleted and the pointer stays null.
    explicit CountedPtr(T* object) noexcept {
        if (object == nullptr) return;
        CounterPoolCore& pool = CounterPool<T>::Instance();
        CounterPoolCore::Cell* cell = pool.Allocate();
        if (cell == nullptr) {
            delete object;
            return;
        }
        cell->count = 1;
        cell_ = cell;
        object_ = object;
        pool_ = &pool;
    }

    CountedPtr(const CountedPtr& other) noexcept { Share(other); }
    // Derived to base; the cell still goes back to the pool it came from.
    template <class U>
        requires std::is_convertible_v<U*, T*>
    CountedPtr(const CountedPtr<U>& other) noexcept {
        static_assert(std::is_same_v<U, T> || std::has_virtual_destructor_v<T>,
                      "a base must have a virtual destructor to be released through");
        Share(other);
    }
    CountedPtr(CountedPtr&& other) noexcept { Steal(other); }

    ~CountedPtr() { Release(); }

    CountedPtr& operator=(const CountedPtr& other) noexcept { return Assign(other); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    CountedPtr& operator=(const CountedPtr<U>& other) noexcept {
        static_assert(std::is_same_v<U, T> || std::has_virtual_destructor_v<T>,
                      "a base must have a virtual destructor to be released through");
        return Assign(other);
    }
    CountedPtr& operator=(CountedPtr&& other) noexcept {
        if (this != &other) {
            Release();
            Steal(other);
        }
        return *this;
    }
    CountedPtr& operator=(std::nullptr_t) noexcept {
        Release();
        return *this;
    }

    // Drops this pointer's reference; the last one deletes the object and returns the cell.
    void Release() noexcept {
        if (object_ == nullptr) return;
        T* object = object_;
        CounterPoolCore::Cell* cell = cell_;
        CounterPoolCore* pool = pool_;
        object_ = nullptr;
        cell_ = nullptr;
        pool_ = nullptr;
        if (std::atomic_ref<int32_t>(cell->count).fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete object;
            pool->Free(cell);
        }
    }

    T* Get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }
    T& operator*() const noexcept { return *object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }

    // 0 for a null pointer.
    int32_t UseCount() const noexcept {
        return object_ ? std::atomic_ref<int32_t>(cell_->count).load(std::memory_order_acquire) : 0;
    }
    const CounterPoolCore::Cell* CountCell() const noexcept { return object_ ? cell_ : nullptr; }

    template <class U>
    bool operator==(const CountedPtr<U>& other) const noexcept { return object_ == other.Get(); }
    bool operator==(std::nullptr_t) const noexcept { return object_ == nullptr; }

private:
    template <class U>
    friend class CountedPtr;

    template <class U>
    void Share(const CountedPtr<U>& other) noexcept {
        if (other.object_ == nullptr) return;
        std::atomic_ref<int32_t>(other.cell_->count).fetch_add(1, std::memory_order_relaxed);
        cell_ = other.cell_;
        object_ = other.object_;
        pool_ = other.pool_;
    }
    template <class U>
    CountedPtr& Assign(const CountedPtr<U>& other) noexcept {
        if (object_ == other.object_) return *this;
        // Take the new reference first: the old object may own the source.
        CountedPtr copy(other);
        Release();
        Steal(copy);
        return *this;
    }
    void Steal(CountedPtr& other) noexcept {
        cell_ = other.cell_;
        object_ = other.object_;
        pool_ = other.pool_;
        other.cell_ = nullptr;
        other.object_ = nullptr;
        other.pool_ = nullptr;
    }

    CounterPoolCore::Cell* cell_ = nullptr;
    T* object_ = nullptr;
    CounterPoolCore* pool_ = nullptr;  // where the cell goes back
};
