/*
 * Keeps depth and holds in the label itself and hands the label back to its pool when the last
 * hold goes.
 */
#include "engine/routing/search/LabelDepthRegistry.h"

#include "engine/routing/search/LabelPool.h"
#include "engine/routing/search/SearchLabel.h"

void LabelDepthRegistry::SetDepth(SearchLabel* label, int32_t depth) {
    if (label != nullptr) label->depth = depth > 0 ? depth : 0;
}

int32_t LabelDepthRegistry::GetDepth(const SearchLabel* label) { return label != nullptr ? label->depth : 0; }

void LabelDepthRegistry::Forget(SearchLabel* label) {
    if (label != nullptr) label->depth = 0;
}

void LabelDepthRegistry::ReleaseLabel(SearchLabel* label) {
    if (label == nullptr) return;
    // Cleared before Free, after which the label belongs to the pool again.
    label->depth = 0;
    if (label->pool != nullptr) static_cast<LabelPool*>(label->pool)->Free(label);
}

void LabelDepthRegistry::Unhold(SearchLabel* label) {
    // Two holds need two calls: 2 to 1 keeps the label, 1 to 0 releases it.
    if (label != nullptr && --label->holds <= 0) ReleaseLabel(label);
}
