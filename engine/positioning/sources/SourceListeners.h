#pragma once
// The listener lists of a position source, each with its two re-entrant locks: the notify
// lock, held for a whole notification so that notifications never overlap, and the list
// lock that the list takes around its own bookkeeping. A removal asked for during a
// notification takes effect once the notification has ended.
#include "foundation/components/FunctionListenerDelegate.h"
#include "foundation/components/LockedListenerList.h"

template <class Arg>
using SourceListeners = LockedListenerList<Arg>;
