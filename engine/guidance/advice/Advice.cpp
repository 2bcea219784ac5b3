/*
 * Copies a manoeuvre with its texts and reads the junction picture once, at construction.
 */
#include "engine/guidance/advice/Advice.h"

#include <cmath>
#include <limits>

#include "engine/guidance/advice/JunctionViewHolder.h"

Advice::Advice(const AdviceManoeuvre& manoeuvre, std::wstring spoken, std::wstring display)
    : m_(manoeuvre), spoken_(std::move(spoken)), display_(std::move(display)) {
    if (m_.junctionView != nullptr) junctionView_ = m_.junctionView->Read();
}

uint32_t Advice::Truncated(float seconds) {
    // Written as a negated comparison so that not-a-number, which fails every comparison, also
    // gives 0.
    if (!(seconds >= 0.0f)) return 0;
    // Tested before the cast, which is undefined for a float too large for the type.
    if (seconds >= static_cast<float>(std::numeric_limits<uint32_t>::max())) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(seconds);
}
