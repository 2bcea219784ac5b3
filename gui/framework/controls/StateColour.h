#pragma once
// The colours of the global properties that the framework's drawn controls share, and the
// choice among them by the control's state.
#include <cstdint>

class CGfxWrap;
class CGUIObject;

constexpr int32_t kFrameColourProperty = -24;     // highlighted or focused; frames and marks
constexpr int32_t kPressedColourProperty = -25;
constexpr int32_t kStandardColourProperty = -26;

void UsePropertyColour(CGfxWrap& gfx, int32_t property);
// Pressed, else highlighted or focused, else standard.
void UseStateColour(CGfxWrap& gfx, CGUIObject& object);
