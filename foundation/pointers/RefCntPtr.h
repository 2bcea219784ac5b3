#pragma once
// The engine side's shared pointer: one count record per object, made and destroyed by a
// factory, counted with interlocked operations.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

namespace quor {

// Interlocked counting: pointers may be copied and released on any thread.
struct MTModel {
    static int32_t Increment(int32_t& count) noexcept {
        return std::atomic_ref<int32_t>(count).fetch_add(1, std::memory_order_relaxed) + 1;
    }
    static int32_t Decrement(int32_t& count) noexcept {
        return std::atomic_ref<int32_t>(count).fetch_sub(1, std::memory_order_acq_rel) - 1;
    }
};

template <class T>
struct RefCntRep {
    int32_t count;
    T* object;
    // Chosen where the record is made, so that pointers to a type that is only declared
    // can still be copied and released.
    void (*destroy)(T*);
};

template <class T, class Model = MTModel>
struct TFactory {
    // {1, object}; null for a null object or when the record cannot be allocated.
    static RefCntRep<T>* AllocRep(T* object) noexcept {
        if (object == nullptr) return nullptr;
        return new (std::nothrow) RefCntRep<T>{1, object, &DeleteObject};
    }
    static void DeallocRep(RefCntRep<T>* rep) noexcept {
        if (rep == nullptr) return;
        if (rep->object != nullptr) rep->destroy(rep->object);
        delete rep;
    }

private:
    static void DeleteObject(T* object) { delete object; }
};

template <class T, class Model = MTModel, class Factory = TFactory<T, Model>>
class RefCntPtr {
public:
    RefCntPtr() noexcept = default;
    RefCntPtr(std::nullptr_t) noexcept {}
    // Takes ownership; when no record can be had the object is deleted and the pointer
    // stays empty.
    explicit RefCntPtr(T* object) noexcept : rep_(Factory::AllocRep(object)) {
        if (rep_ == nullptr) delete object;
    }
    RefCntPtr(const RefCntPtr& other) noexcept : rep_(other.rep_) {
        if (rep_ != nullptr) Model::Increment(rep_->count);
    }
    RefCntPtr(RefCntPtr&& other) noexcept : rep_(other.rep_) { other.rep_ = nullptr; }
    ~RefCntPtr() { Release(); }

    RefCntPtr& operator=(const RefCntPtr& other) noexcept {
        if (rep_ == other.rep_) return *this;
        RefCntRep<T>* rep = other.rep_;
        if (rep != nullptr) Model::Increment(rep->count);
        Release();
        rep_ = rep;
        return *this;
    }
    RefCntPtr& operator=(RefCntPtr&& other) noexcept {
        if (this != &other) {
            Release();
            rep_ = other.rep_;
            other.rep_ = nullptr;
        }
        return *this;
    }
    RefCntPtr& operator=(std::nullptr_t) noexcept {
        Release();
        return *this;
    }

    void Release() noexcept {
        RefCntRep<T>* rep = rep_;
        rep_ = nullptr;
        if (rep != nullptr && Model::Decrement(rep->count) == 0) Factory::DeallocRep(rep);
    }

    T* Get() const noexcept { return rep_ ? rep_->object : nullptr; }
    bool IsValid() const noexcept { return rep_ != nullptr; }
    T* operator->() const noexcept { return Get(); }
    T& operator*() const noexcept { return *Get(); }
    explicit operator bool() const noexcept { return IsValid(); }
    int32_t UseCount() const noexcept {
        return rep_ ? std::atomic_ref<int32_t>(rep_->count).load(std::memory_order_acquire) : 0;
    }

    bool operator==(const RefCntPtr& other) const noexcept { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const noexcept { return rep_ == nullptr; }

private:
    RefCntRep<T>* rep_ = nullptr;
};

}  // namespace quor
