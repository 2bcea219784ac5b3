#include "gui/framework/controls/CGUISlider.h"

#include <algorithm>
#include <cmath>

#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/FixedPoint.h"
#include "gui/framework/controls/StateColour.h"

namespace {
constexpr int32_t kKnobRadiusProperty = -11;
constexpr int32_t kKnobInsetProperty = -12;
constexpr int32_t kSliderStep = 5;
constexpr int32_t kSliderPixel = 0x10000;
constexpr int32_t kTickHalf = 5 * kSliderPixel;
// Offsets beyond this many pixels would leave the 16.16 range.
constexpr int64_t kLargestOffset = 32767;

// A knob two radii wide still fits the 16.16 range.
constexpr int32_t kSliderLargestKnob = 16383;

int32_t Property(int32_t id) { return CGUIProperties::GetInstance()->GetGlobalIntegerProperty(id); }
// The properties file gives the radius and the inset: held to what the drawing can take.
int32_t SliderKnobPixels(int32_t id) { return std::clamp(Property(id), 0, kSliderLargestKnob); }
}  // namespace

CGUISlider::CGUISlider()
    : step_(kSliderStep),
      knobRadius_(SliderKnobPixels(kKnobRadiusProperty)),
      knobInset_(SliderKnobPixels(kKnobInsetProperty)) {}

CGUISlider::CGUISlider(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                       const int32_t& value, const int32_t& minimum, const int32_t& maximum,
                       CGUICompositeObject* parent, const int32_t& objectId)
    : CGUIObject(x, y, width, height, parent, objectId),
      value_(value),
      minimum_(minimum),
      maximum_(maximum),
      step_(kSliderStep),
      knobRadius_(SliderKnobPixels(kKnobRadiusProperty)),
      knobInset_(SliderKnobPixels(kKnobInsetProperty)) {}

int32_t CGUISlider::SetValue(int32_t value) {
    if (value > maximum_) value = maximum_;
    if (value < minimum_) value = minimum_;
    value_ = value;
    InvalidateArea();
    return value_;
}

int32_t CGUISlider::ChangeValue(int32_t delta) {
    const int64_t sum = int64_t{value_} + delta;
    return SetValue(static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

void CGUISlider::Create(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                        const int32_t& value, const int32_t& minimum, const int32_t& maximum,
                        CGUICompositeObject* parent) {
    CGUIObject::Create(x, y, width, height, parent);
    value_ = value;
    minimum_ = minimum;
    maximum_ = maximum;
}

void CGUISlider::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    CheckClassVersion("CGUISlider::ReadFromStream", reader.ReadInt());
    value_ = reader.ReadInt();
    minimum_ = reader.ReadInt();
    maximum_ = reader.ReadInt();
    CGUIObject::ReadFromStream();
}

int32_t CGUISlider::KnobOffset(int32_t travel) const {
    // Range and values come from dialog files: 64-bit sums, and an empty range draws at 0.
    const int64_t range = int64_t{maximum_} - minimum_;
    if (range == 0) return 0;
    const int64_t percent = (int64_t{value_} - minimum_) * 100 / range;
    return static_cast<int32_t>(std::clamp<int64_t>(percent * travel / 100, -kLargestOffset, kLargestOffset));
}

bool CGUISlider::DoDraw() {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    const int32_t x = GetAbsXPos();
    const int32_t w = GetWidth();
    const int32_t mid = FixAdd(GetAbsoluteY(), GetHeight() / 2);
    const int32_t r = knobRadius_ * kSliderPixel;
    const int32_t inset = knobInset_ * kSliderPixel;
    // Sums of file-given places wrap as on the device rather than overflow.
    const int32_t left = FixAdd(x, KnobOffset((w >> 16) - 2 * knobRadius_) * kSliderPixel);
    const int32_t trackStart = FixAdd(x, r);
    const int32_t trackEnd = FixSub(FixAdd(x, w), r);
    gfx.SetForegroundColor(47, 47, 47);
    gfx.Line(trackStart, mid, trackEnd, mid);
    gfx.Line(trackStart, FixSub(mid, kTickHalf), trackStart, FixAdd(mid, kTickHalf));
    gfx.Line(trackEnd, FixSub(mid, kTickHalf), trackEnd, FixAdd(mid, kTickHalf));
    gfx.Ellipse(left, FixSub(mid, r), FixAdd(left, 2 * r), FixAdd(mid, r), true);
    UseStateColour(gfx, *this);
    gfx.Ellipse(FixAdd(left, inset), FixAdd(FixSub(mid, r), inset), FixSub(FixAdd(left, 2 * r), inset),
                FixSub(FixAdd(mid, r), inset), true);
    return true;
}

bool CGUISlider::DoClick(const int32_t& x, const int32_t&) {
    const double p = static_cast<double>((int64_t{x} - GetAbsXPos()) >> 16) - knobRadius_;
    const double travel = static_cast<double>(GetWidth() >> 16) - 2.0 * knobRadius_;
    const double range = static_cast<double>(maximum_) - minimum_;
    // An empty range or a slider no wider than its knob has no position to pick.
    double value = minimum_;
    if (range != 0 && travel > 0) value = std::trunc(p / (travel / range) + minimum_);
    value = std::clamp(value, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX));
    static_cast<void>(SetValue(static_cast<int32_t>(value)));
    return true;
}

bool CGUISlider::DoDrag(const int32_t&, const int32_t&, const int32_t& x, const int32_t& y) { return DoClick(x, y); }

bool CGUISlider::DoStepDown() {
    static_cast<void>(ChangeValue(-step_));
    return true;
}

bool CGUISlider::DoStepUp() {
    static_cast<void>(ChangeValue(step_));
    return true;
}

bool CGUISlider::DoUserEvent(CGUIEvent*) { return false; }
