#pragma once
// The signpost and lane collectors that the analyser rebuilds for every route: reset, then
// fed once per route item from the pass's start.
#include "engine/guidance/analyser/LaneInfoCollector.h"
#include "engine/guidance/analyser/SignpostCollector.h"
