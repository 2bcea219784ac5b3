#pragma once
// The blinking insertion bar of the input field: a filled rectangle in its colour, painted
// in its "on" phase only; while visible with a blink interval, the GUI timer flips the
// phase once per interval.
#include <cstdint>

#include "gui/framework/CGUIObject.h"

class CGUICursor : public CGUIObject {
public:
    // Not focussable, invisible, colour 0, no blinking, unpainted: for cursors read from a
    // stream.
    CGUICursor();
    // Colour of the cursor property, painted phase; never focussable. Starts blinking when
    // visible with an interval.
    CGUICursor(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
               const int32_t& blinkInterval, const bool& invisible, CGUICompositeObject* parent,
               const int32_t& objectId);
    // Leaves the GUI timer.
    ~CGUICursor() override;

    // Version, blink interval, colour, painted phase, the object's attributes; then joins
    // the timer when visible with an interval.
    void ReadFromStream() override;
    bool DoDraw() override;
    // One flip per call, however many intervals passed.
    void DoAnimate(int32_t intervals) override;
    // Leaves the timer and joins it again when visible with an interval; the phase stays.
    void SetInvisible(bool value) override;

    uint32_t GetColor() const { return colour_; }
    void SetColor(const uint32_t& colour) { colour_ = colour; }
    int32_t GetBlinkInterval() const { return blinkInterval_; }
    bool IsOnPhase() const { return onPhase_; }

private:
    void JoinTimerIfBlinking();

    uint32_t colour_ = 0;
    int32_t blinkInterval_ = 0;  // milliseconds, 0 = no blinking
    bool onPhase_ = false;       // painted
};
