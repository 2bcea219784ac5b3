#pragma once
// The zoom resolution steps of the map settings and the step a resolution belongs to.
#include <cstdint>
#include <vector>

// The first step not below the resolution, moved down unless the resolution lies more than
// half-way into its interval; 0 for resolutions at or below the first step, the last index
// in the last interval and beyond. -1 without steps.
int32_t ResolutionStepIndex(const std::vector<double>& steps, double resolution);
