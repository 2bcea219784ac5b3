/*
 * Checks a slider's mapping between pointer position, value and drawn knob, and the image version
 * built on it. The knob's middle travels over the width less two radii, so clicks and drags turn a
 * position along that travel into a value within the range, and drawing does the reverse. Drawing
 * is compared through the list of recorded graphics calls. Knob sizes come from global properties,
 * which therefore have to be set before a slider is made.
 */
#include "gui/framework/controls/CGUISlider.h"

#include <gtest/gtest.h>

#include "gui/framework/controls/CGUIImageSlider.h"
#include "tests/gui/framework/ValueControlsFixture.h"

namespace {

using testsupport::KeyEvent;
using testsupport::MoveEvent;
using testsupport::PressEvent;
using testsupport::ReleaseEvent;

class SliderTest : public ValueControlsTest {
protected:
    // 0..10 at (20, 100), 110 x 20: travel 100 pixels with the knob radius 5.
    CGUISlider* MakeSlider(int32_t value = 5, int32_t minimum = 0, int32_t maximum = 10, int32_t width = 110) {
        return new CGUISlider(Px(20), Px(100), Px(width), Px(20), value, minimum, maximum, root.get(), 3);
    }
    // The calls after the track: outer knob circle, colour, inner circle.
    std::vector<std::string> Knob(CGUIObject& slider) {
        const std::vector<std::string> calls = Drawn(slider);
        return calls.size() < 4 ? calls : std::vector<std::string>(calls.begin() + 4, calls.end());
    }
};

TEST_F(SliderTest, AClickPutsTheValueUnderThePointerWithinTheRange) {
    CGUISlider* slider = MakeSlider();
    // The radius is taken off first and the result is cut, not rounded: at 64 the pointer is 59
    // pixels along the travel of 100, value 5, and at 65 it is 60 along, value 6. Positions beyond
    // the travel give the nearest end of the range.
    const struct {
        int32_t x;  // pixels right of the slider's left edge
        int32_t value;
    } cases[] = {{55, 5}, {5, 0}, {0, 0}, {-30, 0}, {64, 5}, {65, 6}, {105, 10}, {200, 10}};
    for (const auto& c : cases) {
        EXPECT_TRUE(slider->DoClick(Px(20 + c.x), Px(110)));
        EXPECT_EQ(slider->GetValue(), c.value) << c.x;
    }
    // The Enter key clicks at (-1, -1): below the minimum.
    CGUISlider* other = MakeSlider(7, 3, 10);
    other->SetRelativeY(Px(150));
    ASSERT_TRUE(other->RequestFocus());
    // The position -1 is left of the slider at x 20, so Enter sets the minimum, here 3 and not 0.
    Send(KeyEvent(CGUIEvent::kEnter));
    EXPECT_EQ(other->GetValue(), 3);
}

TEST_F(SliderTest, ADragFollowsThePointer) {
    CGUISlider* slider = MakeSlider(0);
    Input(PressEvent(30, 110));
    EXPECT_EQ(slider->GetValue(), 0);
    Send(MoveEvent(75, 110));
    EXPECT_EQ(slider->GetValue(), 5);
    // The drag goes on outside the slider, which ends at y 120; only x counts: 95 - 20 - 5 = 70 of
    // 100 gives 7.
    Send(MoveEvent(95, 140));
    EXPECT_EQ(slider->GetValue(), 7);
    Send(ReleaseEvent(115, 110));
    EXPECT_EQ(slider->GetValue(), 9);
}

TEST_F(SliderTest, StepsAndChangesStayInTheRangeAndStillInvalidate) {
    CGUISlider* slider = MakeSlider(10);
    gfx->ResetInvalidatedRect();
    // The value is already at the maximum and cannot change, but the slider's area is invalidated
    // all the same.
    EXPECT_EQ(slider->ChangeValue(5), 10);
    EXPECT_EQ(Invalidated().GetX1(), Px(20));
    EXPECT_TRUE(slider->DoStepDown());
    // The step is 5 until SetStep changes it, so 10 goes to 5, and the step of 2 then gives 7.
    EXPECT_EQ(slider->GetValue(), 5);
    slider->SetStep(2);
    EXPECT_TRUE(slider->DoStepUp());
    EXPECT_EQ(slider->GetValue(), 7);
    EXPECT_FALSE(slider->DoUserEvent(nullptr));
    EXPECT_EQ(slider->SetValue(-4), 0);
    EXPECT_EQ(slider->ChangeValue(INT32_MIN), 0);
    // Create on an existing slider replaces the value and the range; 3 lies within the new 1 to 4.
    slider->Create(0, 0, Px(50), Px(20), 3, 1, 4, root.get());
    EXPECT_EQ(slider->GetValue(), 3);
    EXPECT_EQ(slider->GetMaximum(), 4);
}

TEST_F(SliderTest, DrawsTheTrackTicksAndTheKnobAtTheValue) {
    CGUISlider* slider = MakeSlider();
    // Value 5 of 10 puts the knob's middle at 25 + 50 = 75, so with radius 5 the outer circle
    // spans 70 to 80. The inner circle is drawn 2 pixels further in, and the track runs between
    // the end positions of the knob's middle, 25 and 125.
    const std::vector<std::string> expected = {
        "SetForegroundColor 47,47,47", "Line 25,110,125,110",   "Line 25,105,25,115", "Line 125,105,125,115",
        "Ellipse 70,105,80,115,1",     Colour(kStandardColour), "Ellipse 72,107,78,113,1"};
    EXPECT_EQ(Drawn(*slider), expected);
    ASSERT_TRUE(slider->RequestFocus());
    EXPECT_EQ(Knob(*slider)[1], Colour(kFrameColour));
}

TEST_F(SliderTest, AStreamedValueOutsideTheRangeDrawsOutsideUntilTheNextSetValue) {
    testsupport::GuiSliderDesc desc;
    desc.value = 15;
    desc.object = testsupport::GuiPlain(20, 100, 110, 20, 3);
    auto* slider = LoadUnderRoot<CGUISlider>(desc, &testsupport::WriteGuiSliderElement);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetValue(), 15);
    // Loading keeps the value as streamed: 15 of 10 is 150 pixels along a travel of 100, so the
    // knob starts at 20 + 150 = 170. Setting the same value again limits it to 10, at 120.
    EXPECT_EQ(Knob(*slider).front(), "Ellipse 170,105,180,115,1");
    slider->SetValue(slider->GetValue());
    EXPECT_EQ(Knob(*slider).front(), "Ellipse 120,105,130,115,1");
}

TEST_F(SliderTest, AnEmptyRangeOrNoTravelNeitherDividesByZeroNorCrashes) {
    const struct {
        const char* what;
        int32_t minimum, maximum, width;
        const char* knob;       // the outer knob circle, the value at the maximum
        bool clickToMinimum;    // a click 40 pixels in
    } cases[] = {
        {"empty range", 4, 4, 110, "Ellipse 20,105,30,115,1", true},
        {"no travel", 0, 10, 10, "Ellipse 20,105,30,115,1", true},
        {"knob wider than the slider", 0, 10, 6, "Ellipse 16,105,26,115,1", true},
        {"widest range", INT32_MIN, INT32_MAX, 110, "Ellipse 120,105,130,115,1", false},
    };
    // A width of 6 gives a travel of 6 - 10 = -4, so the knob at the maximum starts at 20 - 4 =
    // 16. The widest range spans 2^32 - 1 values, which does not fit 32 signed bits; a click at 40
    // is 35 percent along it, above the minimum but still negative.
    for (const auto& c : cases) {
        CGUISlider* slider = MakeSlider(c.maximum, c.minimum, c.maximum, c.width);
        EXPECT_EQ(Knob(*slider).front(), c.knob) << c.what;
        EXPECT_TRUE(slider->DoClick(Px(60), Px(110)));
        if (c.clickToMinimum) {
            EXPECT_EQ(slider->GetValue(), c.minimum) << c.what;
        } else {
            EXPECT_GT(slider->GetValue(), c.minimum) << c.what;
            EXPECT_LT(slider->GetValue(), 0) << c.what;
        }
        delete slider;
    }
}

// The properties file gives the knob's radius and inset: held to 0..16383 pixels, so that two
// radii in 16.16 still fit 32 bits and the knob draws wherever the slider sits.
TEST_F(SliderTest, KnobSizesFromThePropertiesAreHeldToWhatTheDrawingTakes) {
    // At 16383 two radii in 16.16 are 2147352576, just below the signed 32-bit limit of
    // 2147483647; at 16384 they would be 2^31 and overflow.
    const struct {
        int32_t given, held;
    } cases[] = {{-5, 0}, {0, 0}, {16383, 16383}, {16384, 16383}, {40000, 16383}, {INT32_MAX, 16383}, {INT32_MIN, 0}};
    CGUIProperties& properties = *CGUIProperties::GetInstance();
    for (const auto& c : cases) {
        properties.SetGlobalIntegerProperty(-11, c.given);
        properties.SetGlobalIntegerProperty(-12, c.given);
        CGUISlider* slider = MakeSlider(10);
        EXPECT_EQ(slider->GetKnobRadius(), c.held) << c.given;
        const std::vector<std::string> calls = Drawn(*slider);
        ASSERT_EQ(calls.size(), 7u) << c.given;
        // The track's ends move inward by the held radius, not the given one. With a large radius
        // the left end passes the right one, and the line is still drawn.
        EXPECT_EQ(calls[1], "Line " + std::to_string(20 + c.held) + ",110," + std::to_string(130 - c.held) + ",110")
            << c.given;
        delete slider;
    }
    // A streamed slider at the far edge of the 16.16 range with the largest knob.
    properties.SetGlobalIntegerProperty(-11, 40000);
    testsupport::GuiSliderDesc desc;
    desc.value = 5;
    desc.maximum = 10;
    // The right edge is at 32700, close to the 16.16 limit of 32767 pixels.
    desc.object = testsupport::GuiPlain(32000, 100, 700, 20, 3);
    auto* slider = LoadUnderRoot<CGUISlider>(desc, &testsupport::WriteGuiSliderElement);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(Drawn(*slider).size(), 7u);
}

TEST_F(SliderTest, ImageSliderTakesItsSizesFromItsImages) {
    RegisterImageRange(-11, 4);
    gfx->SetImageSize(-11, 8, 6);   // track
    gfx->SetImageSize(-10, 10, 12);  // knob
    auto* slider = new CGUIImageSlider(Px(20), Px(100), Px(110), Px(20), 5, 0, 10, root.get(), 3);
    EXPECT_EQ(slider->GetKnobWidth(), 10);
    EXPECT_EQ(slider->GetKnobHeight(), 12);
    EXPECT_EQ(slider->GetTrackHeight(), 6);
    // The use count is 1 for each of the four images: the slider holds the focused and pressed
    // knobs from the start, and gives each one back when it is deleted.
    for (int32_t id = -11; id <= -8; ++id) EXPECT_EQ(Resources().GetImageUseCount(id), 1) << id;
    // Travel 110 - 10: the knob at 50.
    const std::vector<std::string> expected = {"BlitImgExt -11,0,0,8,6,20,107,110,6,255",
                                               "BlitImgExt -10,0,0,10,12,70,104,10,12,255"};
    EXPECT_EQ(Drawn(*slider), expected);
    ASSERT_TRUE(slider->RequestFocus());
    EXPECT_EQ(BlitIds(Drawn(*slider)).back(), -9);
    Input(PressEvent(75, 110));
    EXPECT_EQ(BlitIds(Drawn(*slider)).back(), -8);
    Release();
    // The click uses the knob radius of the plain slider.
    EXPECT_TRUE(slider->DoClick(Px(20 + 55), 0));
    EXPECT_EQ(slider->GetValue(), 5);
    delete slider;
    for (int32_t id = -11; id <= -8; ++id) EXPECT_EQ(Resources().GetImageUseCount(id), 0) << id;
}

TEST_F(SliderTest, StreamedImageSliderHoldsItsImages) {
    RegisterImageRange(1, 4);
    testsupport::GuiImageSliderDesc desc;
    desc.track = 1, desc.knob = 2, desc.knobHighlighted = 3, desc.knobPressed = 4;
    desc.slider.value = 2;
    desc.slider.object = testsupport::GuiPlain(0, 0, 88, 20, 5);
    std::unique_ptr<CGUIObject> loaded = Load(desc, &testsupport::WriteGuiImageSliderElement);
    // The cast to a reference throws if the loaded object has another type, so the test fails here
    // and not on a null pointer later.
    auto& slider = dynamic_cast<CGUIImageSlider&>(*loaded);
    EXPECT_EQ(slider.GetImage(CGUIImageSlider::kKnobPressed), 4);
    EXPECT_EQ(slider.GetKnobWidth(), 8);
    EXPECT_EQ(slider.GetValue(), 2);
    // Travel 80: 20 percent.
    EXPECT_EQ(Drawn(slider).back(), "BlitImgExt 2,0,0,8,8,16,6,8,8,255");
    for (int32_t id = 1; id <= 4; ++id) EXPECT_EQ(Resources().GetImageUseCount(id), 1) << id;
}

}  // namespace
