#pragma once
// Depths of open labels: the number of links between a label's node and the origin of its
// level. Kept inside the label itself, so that calculators on different threads cannot
// disturb each other and no shared map needs a lock.
#include <cstdint>

#include "engine/routing/search/SearchLabel.h"

class LabelDepthRegistry {
public:
    // Zero or less forgets the depth.
    static void SetDepth(SearchLabel* label, int32_t depth);
    // 0 when none is kept.
    static int32_t GetDepth(const SearchLabel* label);
    static void Forget(SearchLabel* label);
    // Forgets the depth and returns the label to its pool.
    static void ReleaseLabel(SearchLabel* label);
    // Takes one hold on a popped label; releasing the last hold releases the label.
    static void Hold(SearchLabel* label) {
        if (label != nullptr) ++label->holds;
    }
    static void Unhold(SearchLabel* label);
};
