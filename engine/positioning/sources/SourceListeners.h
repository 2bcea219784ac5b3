#pragma once
// The listener lists of a position source, each with its two re-entrant locks: the notify
// lock, held for a whole notification so that notifications never overlap, and the list
// lock that the list takes around its own bookkeeping. A removal asked for during a
// notification takes effect once the notification has ended.
#include <memory>
#include <new>
#include <utility>

#include "foundation/components/LockedListenerList.h"

template <class Arg>
using SourceListeners = LockedListenerList<Arg>;

// A delegate that calls a function; its target names the listener it serves.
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
