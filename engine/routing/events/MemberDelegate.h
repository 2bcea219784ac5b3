#pragma once
// Delegates that bind a member function of a listening object to an event of a source.
// Each kind is a pair: the base calls nothing and serves as the search template that
// removes a listener by its target; the derived class calls the bound member.
#include <atomic>
#include <tuple>
#include <utility>

#include "engine/routing/events/ConnectionList.h"
#include "foundation/components/ListenerList.h"

template <class... Args>
class EventSource;

template <class... Args>
class MemberDelegateBase : public ListenerDelegate<const std::tuple<Args...>*>, public IConnection {
public:
    using Pack = std::tuple<Args...>;

    // A search template for the target; in no list and connected to nothing.
    explicit MemberDelegateBase(const void* target) : target_(target) {}
    MemberDelegateBase(const MemberDelegateBase&) = delete;
    MemberDelegateBase& operator=(const MemberDelegateBase&) = delete;
    ~MemberDelegateBase() override = default;

    void Invoke(const Pack*) override {}
    const void* GetTarget() const override { return target_; }
    // The list calls this before it deletes the delegate.
    void Detach() override { DetachFromTarget(); }

    void DetachFromTarget() override {
        if (ConnectionList* connections = connections_.exchange(nullptr)) connections->Erase(this);
    }
    void DetachFromSource() override {
        EventSource<Args...>* source = source_;
        const void* target = target_;
        // Out of the connection list first: while the source notifies, it deletes this
        // delegate only afterwards, and until then it must not call the target.
        DetachFromTarget();
        if (source != nullptr) source->RemoveTarget(target);
    }

protected:
    MemberDelegateBase(EventSource<Args...>* source, const void* target, ConnectionList& connections)
        : source_(source), target_(target), connections_(&connections) {
        connections.Add(this);
    }
    bool IsConnected() const { return connections_.load() != nullptr; }

private:
    EventSource<Args...>* source_ = nullptr;
    const void* target_;
    std::atomic<ConnectionList*> connections_{nullptr};
};

template <class Target, class... Args>
class MemberDelegate final : public MemberDelegateBase<Args...> {
public:
    using Base = MemberDelegateBase<Args...>;
    using Member = void (Target::*)(Args...);

    // Enters itself in the target's connection list; the source enters it in its list.
    MemberDelegate(EventSource<Args...>* source, Target& target, Member member)
        : Base(source, static_cast<const void*>(&target), target.GetConnectionList()),
          target_(&target),
          member_(member) {}

    void Invoke(const typename Base::Pack* arguments) override {
        if (arguments == nullptr || !this->IsConnected()) return;
        std::apply([this](auto&&... a) { (target_->*member_)(a...); }, *arguments);
    }

private:
    Target* target_;
    Member member_;
};

// Calls a function with the event's arguments. Its target names the listener for removal;
// without the listener's connection list, whoever adds it removes it before the listener
// goes away.
template <class Function, class... Args>
class CallDelegate final : public MemberDelegateBase<Args...> {
public:
    using Base = MemberDelegateBase<Args...>;

    CallDelegate(const void* target, Function function) : Base(target), function_(std::move(function)) {}
    // Entered in the listener's connection list: the listener's end removes it.
    CallDelegate(EventSource<Args...>* source, const void* target, ConnectionList& connections, Function function)
        : Base(source, target, connections), connected_(true), function_(std::move(function)) {}

    void Invoke(const typename Base::Pack* arguments) override {
        if (arguments == nullptr || (connected_ && !this->IsConnected())) return;
        std::apply(function_, *arguments);
    }

private:
    const bool connected_ = false;
    Function function_;
};
