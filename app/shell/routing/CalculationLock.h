#pragma once
// The process-wide lock that every route calculation worker holds for its whole run, so
// that at most one calculation runs at a time; no other code takes it.
#include "foundation/threads/RecursiveLock.h"

RecursiveLock& CalculationLock();
