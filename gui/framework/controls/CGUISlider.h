#pragma once
// A horizontal slider holding an integer between a minimum and a maximum: a track line
// and a round knob. A click or a drag puts the value at the pointer, the steps move it by
// a fixed step.
#include <cstdint>

#include "gui/framework/CGUIObject.h"

class CGUISlider : public CGUIObject {
public:
    // Step 5, knob radius and inset of the global properties; value and range 0.
    CGUISlider();
    CGUISlider(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height, const int32_t& value,
               const int32_t& minimum, const int32_t& maximum, CGUICompositeObject* parent, const int32_t& objectId);

    // Clamped to the maximum, then to the minimum; invalidates. Returns the new value.
    virtual int32_t SetValue(int32_t value);
    virtual int32_t ChangeValue(int32_t delta);

    int32_t GetValue() const { return value_; }
    int32_t GetMinimum() const { return minimum_; }
    int32_t GetMaximum() const { return maximum_; }
    void SetStep(const int32_t& step) { step_ = step; }
    int32_t GetKnobRadius() const { return knobRadius_; }

    using CGUIObject::Create;
    void Create(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height, const int32_t& value,
                const int32_t& minimum, const int32_t& maximum, CGUICompositeObject* parent);

    // Version, value, minimum, maximum (stored as they are), the object's attributes.
    void ReadFromStream() override;
    bool DoDraw() override;
    // The value under the pointer; an empty range or no travel gives the minimum.
    bool DoClick(const int32_t& x, const int32_t& y) override;
    bool DoDrag(const int32_t& dx, const int32_t& dy, const int32_t& x, const int32_t& y) override;
    bool DoStepDown() override;
    bool DoStepUp() override;
    bool DoUserEvent(CGUIEvent* event) override;

protected:
    // The knob's offset from the left end in whole pixels for a travel in whole pixels;
    // 0 for an empty range.
    int32_t KnobOffset(int32_t travel) const;

private:
    int32_t value_ = 0;
    int32_t minimum_ = 0;
    int32_t maximum_ = 0;
    int32_t step_ = 5;
    int32_t knobRadius_ = 0;  // pixels
    int32_t knobInset_ = 0;   // pixels
};
