#pragma once
// A delegate that calls a function; its target names the listener it serves, so the
// listener can be removed by target later.
#include <memory>
#include <new>
#include <utility>

#include "foundation/components/ListenerList.h"

template <class Arg, class Function>
class FunctionListenerDelegate final : public ListenerDelegate<Arg> {
public:
    FunctionListenerDelegate(const void* target, Function function)
        : target_(target), function_(std::move(function)) {}
    void Detach() override {}
    void Invoke(Arg argument) override { function_(argument); }
    const void* GetTarget() const override { return target_; }

private:
    const void* target_;
    Function function_;
};

// Null when memory is short.
template <class Arg, class Function>
std::unique_ptr<ListenerDelegate<Arg>> MakeListenerDelegate(const void* target, Function function) {
    return std::unique_ptr<ListenerDelegate<Arg>>(
        new (std::nothrow) FunctionListenerDelegate<Arg, Function>(target, std::move(function)));
}

// Calls nothing: the search template that removes every delegate of a target.
template <class Arg>
class ListenerTargetKey final : public ListenerDelegate<Arg> {
public:
    explicit ListenerTargetKey(const void* target) : target_(target) {}
    void Detach() override {}
    void Invoke(Arg) override {}
    const void* GetTarget() const override { return target_; }

private:
    const void* target_;
};
