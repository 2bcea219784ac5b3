#pragma once
// The listener lists of the traffic-data components.
#include "foundation/components/LockedListenerList.h"

// The argument of lists whose listeners are told only that something happened.
struct TmcNoValue {};

template <class Arg>
using TmcListeners = LockedListenerList<Arg>;
