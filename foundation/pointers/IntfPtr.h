#pragma once
// Owning pointer to a polymorphic holder of an interface; duplicated by cloning the holder,
// so each copy owns its own holder and the holder decides how the object is kept alive.
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace quor {

template <class I>
class IntfHolder {
public:
    virtual ~IntfHolder() = default;
    // A new holder of the same interface; null when memory is short.
    virtual std::unique_ptr<IntfHolder> Clone() const = 0;
    I* GetInterface() const noexcept { return intf_; }

protected:
    explicit IntfHolder(I* intf) noexcept : intf_(intf) {}
    IntfHolder(const IntfHolder&) = default;
    IntfHolder& operator=(const IntfHolder&) = delete;

private:
    I* intf_;
};

template <class I>
class IntfPtr {
public:
    IntfPtr() noexcept = default;
    IntfPtr(std::nullptr_t) noexcept {}
    explicit IntfPtr(std::unique_ptr<IntfHolder<I>> holder) noexcept : holder_(std::move(holder)) {}
    IntfPtr(const IntfPtr& other) noexcept : holder_(CloneOf(other.holder_.get())) {}
    IntfPtr(IntfPtr&&) noexcept = default;
    // An interface pointer of a derived interface as one of its base.
    template <class D>
        requires(std::is_convertible_v<D*, I*> && !std::is_same_v<D, I>)
    IntfPtr(const IntfPtr<D>& other) noexcept;

    IntfPtr& operator=(const IntfPtr& other) noexcept {
        if (this == &other) return *this;
        // Clone before dropping our own holder: it may be what keeps the source alive.
        std::unique_ptr<IntfHolder<I>> copy = CloneOf(other.holder_.get());
        holder_ = std::move(copy);
        return *this;
    }
    IntfPtr& operator=(IntfPtr&&) noexcept = default;
    IntfPtr& operator=(std::nullptr_t) noexcept {
        holder_.reset();
        return *this;
    }

    I* Get() const noexcept { return holder_ ? holder_->GetInterface() : nullptr; }
    I* operator->() const noexcept { return Get(); }
    explicit operator bool() const noexcept { return Get() != nullptr; }
    const IntfHolder<I>* Holder() const noexcept { return holder_.get(); }

private:
    template <class D>
    friend class IntfPtr;

    static std::unique_ptr<IntfHolder<I>> CloneOf(const IntfHolder<I>* holder) noexcept {
        return holder ? holder->Clone() : nullptr;
    }

    std::unique_ptr<IntfHolder<I>> holder_;
};

// Holds an interface of an object kept alive by a copyable counted pointer (RefCntPtr,
// CountedPtr): each clone is one more reference.
template <class I, class Keeper>
class KeptIntfHolder final : public IntfHolder<I> {
public:
    explicit KeptIntfHolder(const Keeper& keeper) noexcept
        : IntfHolder<I>(keeper.Get()), keeper_(keeper) {}
    // An interface of a part of the kept object.
    KeptIntfHolder(I* intf, const Keeper& keeper) noexcept : IntfHolder<I>(intf), keeper_(keeper) {}
    std::unique_ptr<IntfHolder<I>> Clone() const override {
        return std::unique_ptr<IntfHolder<I>>(new (std::nothrow) KeptIntfHolder(*this));
    }

private:
    KeptIntfHolder(const KeptIntfHolder&) = default;
    Keeper keeper_;
};

// A base-interface view of a derived interface's holder.
template <class I, class D>
class UpcastIntfHolder final : public IntfHolder<I> {
public:
    explicit UpcastIntfHolder(std::unique_ptr<IntfHolder<D>> inner) noexcept
        : IntfHolder<I>(inner ? inner->GetInterface() : nullptr), inner_(std::move(inner)) {}
    std::unique_ptr<IntfHolder<I>> Clone() const override {
        std::unique_ptr<IntfHolder<D>> inner = inner_ ? inner_->Clone() : nullptr;
        if (inner_ && !inner) return nullptr;
        return std::unique_ptr<IntfHolder<I>>(new (std::nothrow) UpcastIntfHolder(std::move(inner)));
    }

private:
    std::unique_ptr<IntfHolder<D>> inner_;
};

template <class I>
template <class D>
    requires(std::is_convertible_v<D*, I*> && !std::is_same_v<D, I>)
IntfPtr<I>::IntfPtr(const IntfPtr<D>& other) noexcept {
    std::unique_ptr<IntfHolder<D>> inner = IntfPtr<D>::CloneOf(other.holder_.get());
    if (inner) holder_.reset(new (std::nothrow) UpcastIntfHolder<I, D>(std::move(inner)));
}

// An interface pointer over a counted pointer to an object implementing I; null for a
// null keeper.
template <class I, class Keeper>
IntfPtr<I> MakeIntfPtr(const Keeper& keeper) noexcept {
    if (!keeper) return IntfPtr<I>();
    return IntfPtr<I>(std::unique_ptr<IntfHolder<I>>(new (std::nothrow) KeptIntfHolder<I, Keeper>(keeper)));
}

// An interface pointer on `intf`, which the keeper's object keeps alive (a part of it);
// null for a null interface.
template <class I, class Keeper>
IntfPtr<I> MakeIntfPtr(I* intf, const Keeper& keeper) noexcept {
    if (intf == nullptr || !keeper) return IntfPtr<I>();
    return IntfPtr<I>(std::unique_ptr<IntfHolder<I>>(new (std::nothrow) KeptIntfHolder<I, Keeper>(intf, keeper)));
}

}  // namespace quor
