#pragma once
// When a recalculation check gives up on the background calculation: it has run longer
// than its time and still not reached its percent. A traffic re-route gets more of both,
// since it has to beat a route that is already good.
#include <cstdint>

[[nodiscard]] bool ShouldCancelBackgroundCalculation(int percent, uint32_t elapsedMs, bool trafficRecalculation);
