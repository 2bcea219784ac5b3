/*
 * Adds labels to the placer without painting them and checks which ones it keeps, where their
 * boxes lie and what text they hold. Label positions and boxes are in hundredths of a pixel, while
 * the horizon row and the kept area of a scroll are in whole pixels. A smaller priority number is
 * the stronger rank. The fixture sets up the fonts through a factory that can later be told to
 * fail, and most checks read the placer's label list directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/style/LabelPlacer.h"
#include "platform/time/Clock.h"
#include "tests/engine/render/canvas/FailingGdiObjectFactory.h"
#include "tests/engine/render/canvas/ScreenBinding.h"
#include "tests/engine/render/canvas/TestProjection.h"
#include "tests/engine/render/canvas/VirtualClockRunner.h"

namespace {

using rendertest::FailingGdiObjectFactory;

class LabelPlacerTest : public ::testing::Test {
protected:
    LabelPlacerTest() { placer_.InitFonts(); }

    // Font 0, anchored at `at`; the box stands above it.
    bool Point(const std::wstring& text, ScreenPoint at, uint32_t priority, int32_t minY = 0,
               std::vector<std::wstring>* displaced = nullptr, bool* sameText = nullptr) {
        return placer_.AddPointLabel(at, {}, 0.0, text, priority, nullptr, 0x3C3C3C, 0xDCDCDC, minY, displaced,
                                     sameText);
    }
    // Gives the first label with this text, or null. The pointer leads into the placer's own list,
    // so use it before the list changes again.
    const MapLabel* Find(const std::wstring& text) const {
        for (const MapLabel& l : placer_.Labels())
            if (l.text == text) return &l;
        return nullptr;
    }

    rendertest::ScreenBinding screen_;
    FailingGdiObjectFactory factory_;
    // The placer works with factory_ by pointer, so the factory is declared first and destroyed
    // last.
    LabelPlacer placer_{&factory_};
};

TEST_F(LabelPlacerTest, APointLabelStandsCentredAboveItsAnchor) {
    ASSERT_TRUE(Point(L"AB", {10000, 10000}, 2000));
    const MapLabel& label = placer_.Labels().at(0);
    // 18 x 16 pixels of the fixed-cell font at height 13.
    EXPECT_EQ(label.box.Bounds(), (LabelRect{9100, 8400, 10900, 10000}));
    EXPECT_EQ(label.box.Centre(), (ScreenPoint{10000, 9200}));
    EXPECT_EQ(label.fontNumber, 0);
}

TEST_F(LabelPlacerTest, AtMostTwoHundredLabels) {
    for (int i = 0; i < 200; ++i) {
        // Columns are 50 pixels apart and rows 20. The widest text, four letters, takes 36 x 16
        // pixels, so no two boxes overlap and only the count can refuse a label.
        ASSERT_TRUE(Point(L"L" + std::to_wstring(i), {5000 * (i % 20), 2000 * (i / 20) + 2000}, 2000)) << i;
    }
    // Even rank 1 at a free place is refused: a full list does not push out a weaker label to make
    // room.
    EXPECT_FALSE(Point(L"free", {500000, 500000}, 1));
    EXPECT_EQ(placer_.GetLabelCount(), 200u);
}

TEST_F(LabelPlacerTest, TheSameTextInTheSameFontOnlyBelowRankThousand) {
    ASSERT_TRUE(Point(L"Main", {10000, 10000}, 1000));
    EXPECT_FALSE(Point(L"Main", {90000, 90000}, 1000));
    // The rank of the new label decides. 1000 was refused above although the place was free, and
    // 999 passes.
    EXPECT_TRUE(Point(L"Main", {90000, 90000}, 999));
    EXPECT_EQ(placer_.GetLabelCount(), 2u);
}

TEST_F(LabelPlacerTest, LowRanksStayBelowTheHorizon) {
    // The box reaches from row 89 to row 105; the horizon is row 100.
    EXPECT_FALSE(Point(L"low", {10000, 10500}, 1001, 100));
    // The same box crosses the horizon, but rank 1000 is exempt where 1001 was refused.
    EXPECT_TRUE(Point(L"high", {10000, 10500}, 1000, 100));
    EXPECT_TRUE(Point(L"low", {30000, 12000}, 1001, 100));  // rows 104 to 120
}

TEST_F(LabelPlacerTest, ALabelPushesOutOnlyLowerRanks) {
    ASSERT_TRUE(Point(L"seven", {10000, 10000}, 7));  // x 77.5 to 122.5 px
    ASSERT_TRUE(Point(L"five", {20000, 10000}, 5));   // x 182 to 218 px
    std::vector<std::wstring> displaced;
    // Preset to true so that the refusal below has to clear it.
    bool same = true;
    // 90 pixels wide: over both.
    EXPECT_FALSE(Point(L"new label!", {15000, 10000}, 5, 0, &displaced, &same));
    EXPECT_FALSE(same);
    // The box from 105 to 195 pixels also covers the weaker 7, but the equal rank 5 blocks the
    // label. A refused label pushes nothing out and reports nothing.
    EXPECT_TRUE(displaced.empty());
    // Over the 7 only.
    EXPECT_TRUE(Point(L"new label!", {5000, 10000}, 5, 0, &displaced, &same));
    // The box from 5 to 95 pixels meets the 7 at 77.5 and takes its place, so the count stays at
    // two.
    EXPECT_EQ(displaced, std::vector<std::wstring>{L"seven"});
    EXPECT_EQ(placer_.GetLabelCount(), 2u);
    EXPECT_EQ(Find(L"seven"), nullptr);
    // The same text refused by an overlap says so.
    EXPECT_FALSE(Point(L"five", {20000, 10000}, 6, 0, nullptr, &same));
    // The flag tells a caller that the label in the way already shows this text.
    EXPECT_TRUE(same);
}

TEST_F(LabelPlacerTest, ALineLabelFollowsTheLongestStretchOfTheSimplifiedLine) {
    const std::vector<ScreenPoint> chord{{10000, 10000}, {20000, 10000}};
    ASSERT_TRUE(placer_.AddPolylineLabel(chord, L"Ring", 3000, 0));
    // A copy, because the list is cleared for each case below.
    const LabelBox expected = placer_.Labels().at(0).box;
    struct Case {
        int32_t offChord;  // hundredths of a pixel
        int32_t centreX;
    };
    // A middle point 0.03 pixels off the chord is simplified away, and the label sits at the
    // middle of the whole line. At 0.05 pixels the point stays and leaves two equally long
    // stretches; the first one wins, with its middle at 12500.
    for (const Case& c : {Case{3, 15000}, Case{5, 12500}}) {
        placer_.Clear();
        const std::vector<ScreenPoint> line{{10000, 10000}, {15000, 10000 + c.offChord}, {20000, 10000}};
        ASSERT_TRUE(placer_.AddPolylineLabel(line, L"Ring", 3000, 0));
        const LabelBox& box = placer_.Labels().at(0).box;
        EXPECT_NEAR(box.Centre().x, c.centreX, 2) << c.offChord;
        if (c.offChord == 3) {
            EXPECT_EQ(box.Bounds(), expected.Bounds());
            EXPECT_EQ(box.Angle(), 0.0);
        }
    }
    // Right to left runs left to right; a rising line turns the label counter-clockwise.
    placer_.Clear();
    // Turned round, the line goes 10000 to the right and 10000 up. Screen y grows downwards, so up
    // means a smaller y, and the angle is a positive 45 degrees.
    const std::vector<ScreenPoint> rising{{20000, 10000}, {10000, 20000}};
    ASSERT_TRUE(placer_.AddPolylineLabel(rising, L"Ring", 3000, 0));
    EXPECT_NEAR(placer_.Labels().at(0).box.Angle(), M_PI / 4, 1e-12);
    EXPECT_EQ(placer_.Labels().at(0).textColour, placer_.Fonts().GetTextColor());
}

TEST_F(LabelPlacerTest, AShieldSitsBoxedAtTheMiddleOfTheLine) {
    const std::vector<ScreenPoint> line{{10000, 10000}, {20000, 10000}, {20000, 30000}};
    ASSERT_TRUE(placer_.AddShieldLabel(line, L"A8", ShieldColours{0xFF0000, 0xFFFFFF}, 1010, nullptr, 0));
    const MapLabel& label = placer_.Labels().at(0);
    EXPECT_EQ(label.flags, kLabelBoxed);
    EXPECT_EQ(label.fontNumber, 1);
    EXPECT_EQ(label.boxColour, 0xFF0000u);
    EXPECT_EQ(label.boxTextColour, 0xFFFFFFu);
    // Bold height 12: 20 x 15 pixels of text, 3 pixels more each side, 1.5 above and below.
    EXPECT_EQ(label.box.Size(), (LabelSize{2600, 1800}));
    // This is the midpoint of the second segment, from y 10000 to 30000. Halfway along the line's
    // length would be (20000, 15000).
    EXPECT_EQ(label.box.Centre(), (ScreenPoint{20000, 20000}));
    // Rank 1 is stronger than the 1010 already placed, yet a second shield with the same text is
    // refused.
    EXPECT_FALSE(placer_.AddShieldLabel(line, L"A8", ShieldColours{}, 1, nullptr, 0));
}

TEST_F(LabelPlacerTest, ScrollingKeepsAndMovesTheLabelsInTheKeptArea) {
    const std::unique_ptr<IProjection> from = rendertest::FlatProjection(800, 480);
    std::unique_ptr<IProjection> to = from->Clone();
    // Moves the centre 50 pixels to the right, so everything on the map shifts 50 pixels to the
    // left.
    to->SetCenter(from->ScreenToGeo({40000 + 5000, 24000}));
    ASSERT_TRUE(Point(L"kept", {10000, 10000}, 2000));
    ASSERT_TRUE(Point(L"gone", {60000, 10000}, 2000));
    placer_.MoveLabels(*from, *to, LabelRect{0, 0, 300, 480});
    ASSERT_EQ(placer_.GetLabelCount(), 1u);
    // From 10000 to 5000 hundredths, with a tolerance of 2 for the way through geographic
    // coordinates and back. The other label, at 600 pixels, is far outside the 300 pixel wide kept
    // area.
    EXPECT_NEAR(Find(L"kept")->box.Centre().x, 5000, 2);
}

// The texts of labels refused, pushed out, scrolled away or cleared are reused for later
// labels: each later label holds its own text, whatever was stored there before.
TEST_F(LabelPlacerTest, LabelsOfLaterFramesHoldTheirOwnTexts) {
    const std::unique_ptr<IProjection> from = rendertest::FlatProjection(800, 480);
    std::unique_ptr<IProjection> to = from->Clone();
    to->SetCenter(from->ScreenToGeo({40000 + 5000, 24000}));
    const std::vector<ScreenPoint> line{{10000, 40000}, {30000, 40000}};
    const std::vector<ScreenPoint> shieldLine{{10000, 30000}, {30000, 30000}};
    auto texts = [&] {
        std::vector<std::wstring> out;
        for (const MapLabel& l : placer_.Labels()) out.push_back(l.text);
        return out;
    };
    for (int frame = 0; frame < 3; ++frame) {
        // A different tag per frame makes a text left over from an earlier frame visible in the
        // comparisons.
        const std::wstring tag = std::to_wstring(frame);
        ASSERT_TRUE(Point(L"a rather long street name " + tag, {10000, 10000}, 7));
        // Rank 9 cannot push out the 7 at the same place, so this text is measured and then given
        // up.
        EXPECT_FALSE(Point(L"refused " + tag, {10000, 10000}, 9));
        std::vector<std::wstring> displaced;
        ASSERT_TRUE(Point(L"B" + tag, {10000, 10000}, 5, 0, &displaced));
        EXPECT_EQ(displaced, std::vector<std::wstring>{L"a rather long street name " + tag});
        ASSERT_TRUE(Point(L"gone after the scroll " + tag, {60000, 10000}, 2000));
        ASSERT_TRUE(placer_.AddPolylineLabel(line, L"Ring road " + tag, 3000, 0));
        ASSERT_TRUE(placer_.AddShieldLabel(shieldLine, L"A" + tag, ShieldColours{}, 1010, nullptr, 0));
        // The list is not in order of adding: the line label came after the one that will scroll
        // away, yet stands before it. The comparison fixes this order too.
        EXPECT_EQ(texts(), (std::vector<std::wstring>{L"B" + tag, L"Ring road " + tag, L"gone after the scroll " + tag,
                                                     L"A" + tag}));
        placer_.MoveLabels(*from, *to, LabelRect{0, 0, 300, 480});
        // The scroll drops one label from the middle, and those around it must keep both their
        // order and their texts.
        EXPECT_EQ(texts(), (std::vector<std::wstring>{L"B" + tag, L"Ring road " + tag, L"A" + tag}));
        placer_.Clear();
    }
}

TEST_F(LabelPlacerTest, HugeEmptyAndShortInputsMeasureAndPlaceSafely) {
    const std::wstring huge(10000, L'x');
    EXPECT_TRUE(Point(huge, {10000, 20000}, 2000));
    // 10000 letters of 9 pixels are 90000 pixels, or 9000000 hundredths.
    EXPECT_EQ(Find(huge)->box.Size(), (LabelSize{9000000, 1600}));
    EXPECT_TRUE(Point(L"", {10000, 40000}, 2000));
    const std::vector<ScreenPoint> one{{100, 100}};
    // A line needs two points to have a direction; one point or none is refused and leaves the
    // list as it was.
    EXPECT_FALSE(placer_.AddPolylineLabel(one, L"x", 3000, 0));
    EXPECT_FALSE(placer_.AddPolylineLabel({}, L"x", 3000, 0));
    EXPECT_FALSE(placer_.AddShieldLabel(one, L"x", ShieldColours{}, 1, nullptr, 0));
    std::vector<ScreenPoint> many;
    // Each point swings 30 pixels against its neighbours, so simplification cannot drop any and
    // all 500 count.
    for (int i = 0; i < 500; ++i) many.push_back({100000 + i * 1000, 90000 + (i % 2) * 3000});
    EXPECT_EQ(placer_.GetLabelCount(), 2u);
    // The huge text is already placed with rank 2000. Emptying the list keeps the rule about
    // repeated texts out of the next check.
    placer_.Clear();
    EXPECT_TRUE(placer_.AddPolylineLabel(many, huge, 3000, 0));
}

TEST_F(LabelPlacerTest, MeasuringRegistersTheFont) {
    platform::gdi::LogFont font = *placer_.Fonts().GetLogFont(0);
    // A height that differs from font 0, so that measuring has to bring in a font of its own.
    font.lfHeight = -7;
    const auto size = placer_.MeasureText(L"HI", font);
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, (platform::gdi::Size{10, 8}));
}

TEST_F(LabelPlacerTest, AFontThatCannotBeMadeSkipsTheLabelAndTheFrameGoesOn) {
    platform::VirtualClock clock;
    // The fixture has set up its fonts by now, so the failures hit what is created from here on.
    // Clearing the record leaves just these attempts to count.
    factory_.FailFromNowOn(FailingGdiObjectFactory::kAlways);
    factory_.fonts.clear();
    bool placed = true;
    // Creation pauses between its rounds, so the clock must advance while the label is being
    // added.
    rendertest::RunAdvancingClock(clock, 1000, [&] { placed = Point(L"Main", {10000, 10000}, 2000); });
    EXPECT_FALSE(placed);
    EXPECT_EQ(factory_.fonts.size(), size_t{kCacheFailuresPerRound * kCacheRounds});
    // The built-in bold font needs no new font: a shield still fits.
    const std::vector<ScreenPoint> line{{10000, 20000}, {20000, 20000}};
    EXPECT_TRUE(placer_.AddShieldLabel(line, L"A8", ShieldColours{}, 1010, nullptr, 0));
}

TEST_F(LabelPlacerTest, DayModeSwitchClearsAndSwapsTheColours) {
    ASSERT_TRUE(Point(L"AB", {10000, 10000}, 2000));
    placer_.SetDayMode(true);
    // Day mode was already on, and setting it again must not cost the labels.
    EXPECT_EQ(placer_.GetLabelCount(), 1u);
    placer_.SetDayMode(false);
    // A real change empties the list, since a label carries its own text colour and would keep the
    // old one.
    EXPECT_EQ(placer_.GetLabelCount(), 0u);
    EXPECT_EQ(placer_.Fonts().GetTextColor(), 0xDCDCDCu);
    EXPECT_EQ(placer_.Fonts().GetHaloColor(), 0x3C3C3Cu);
}

TEST_F(LabelPlacerTest, ALabelFontReplacesFontZeroAndItsHeight) {
    platform::gdi::LogFont font{};
    font.lfHeight = -7;
    // A face name that is not empty is what makes the placer take the font and not just the
    // colours.
    font.lfFaceName[0] = u'S';
    placer_.SetLabelFont(font, 0x0000FF, 0x00FF00);
    platform::gdi::LogFont back;
    uint32_t text = 0, halo = 0;
    placer_.GetLabelFont(back, text, halo);
    EXPECT_EQ(back.lfHeight, -7);
    EXPECT_EQ(back.lfFaceName[0], u'S');
    EXPECT_EQ(text, 0x0000FFu);
    EXPECT_EQ(halo, 0x00FF00u);
    placer_.InitFonts();  // keeps the new height
    ASSERT_TRUE(Point(L"HI", {10000, 10000}, 2000));
    // Two letters of 5 x 8 pixels. With the usual height of 13 the box would be 18 x 16.
    EXPECT_EQ(placer_.Labels().at(0).box.Size(), (LabelSize{1000, 800}));
    // An empty face name changes the colours only.
    placer_.SetLabelFont(platform::gdi::LogFont{}, 1, 2);
    placer_.GetLabelFont(back, text, halo);
    // The zero height of the empty font was not taken over.
    EXPECT_EQ(back.lfHeight, -7);
    EXPECT_EQ(text, 1u);
}

}  // namespace
