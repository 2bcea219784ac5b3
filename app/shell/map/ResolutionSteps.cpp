/*
 * Picks a zoom step by linear search, which relies on the steps being in ascending order.
 */
#include "app/shell/map/ResolutionSteps.h"

#include <cstddef>

int32_t ResolutionStepIndex(const std::vector<double>& steps, double resolution) {
    const auto count = static_cast<int32_t>(steps.size());
    if (count == 0) return -1;
    int32_t i = 0;
    while (i < count && resolution > steps[static_cast<size_t>(i)]) ++i;
    if (i == 0) return 0;
    // With steps 1, 2, 4, 8: 2.5 stays at index 1 and 3.5 goes to index 2, but 5 is already index
    // 3, because the last interval is not halved.
    if (i < count - 1) {
        const double below = steps[static_cast<size_t>(i - 1)];
        const double step = steps[static_cast<size_t>(i)];
        return resolution - below > (step - below) / 2 ? i : i - 1;
    }
    return count - 1;
}
