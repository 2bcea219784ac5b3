#pragma once
// The blinking insertion bar of the input field: a plain object with its colour, its blink
// interval and whether the bar is in its painted phase.
#include <cstdint>

#include "gui/framework/CGUIObject.h"

class CGUICursor : public CGUIObject {
public:
    // Not focussable, invisible, colour 0, no blinking, unpainted: for cursors read from a
    // stream.
    CGUICursor();
    // Colour of the cursor property, painted phase; never focussable.
    CGUICursor(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
               const int32_t& blinkInterval, const bool& invisible, CGUICompositeObject* parent,
               const int32_t& objectId);

    uint32_t GetColor() const { return colour_; }
    void SetColor(const uint32_t& colour) { colour_ = colour; }
    int32_t GetBlinkInterval() const { return blinkInterval_; }
    bool IsOnPhase() const { return onPhase_; }

protected:
    uint32_t colour_ = 0;
    int32_t blinkInterval_ = 0;  // milliseconds, 0 = no blinking
    bool onPhase_ = false;       // painted
};
