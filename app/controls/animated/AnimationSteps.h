#pragma once
// What the timer-driven controls share: whether animations are on (global integer
// property 2) and the registration with the GUI timer, which may be gone at shut-down.
#include <cstdint>

class CGUIObject;

// The timer's step for an interval of 0: the animation ends at once.
constexpr int32_t kJumpStep = -(1 << 16);
constexpr int32_t kOneStep = 1 << 16;

[[nodiscard]] bool AnimationsOn();
void StartAnimating(CGUIObject* object, int32_t intervalMs);
void StopAnimating(CGUIObject* object);
