/*
 * Checks a footer with an upper and a lower text line that can show both lines, the lower one
 * alone, or nothing. The tests set the lines' visibility and then call UpdateLayout, which settles
 * the footer's height and position, the lines' places and their fonts. DoDraw afterwards places
 * the backgrounds according to that layout. The use counts of the images show whether the footer
 * gives back what it took.
 */
#include "app/controls/guidance/CNavIntersection.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "tests/app/controls/guidance/GuidanceFixture.h"

namespace {

constexpr int32_t kLargeFont = 1, kSmallFont = 2;
constexpr int32_t kFieldImage1 = 40, kFieldImage2 = 41, kBackground1 = 42, kBackground2 = 43;

class NavIntersectionTest : public GuidanceTest {
protected:
    void SetUp() override {
        GuidanceTest::SetUp();
        Font(kLargeFont, 20, 8);
        Font(kSmallFont, 14, 6);
        Image(kFieldImage1, 1, 1);
        Image(kFieldImage2, 1, 1);
        Image(kBackground1, 30, 12);
        Image(kBackground2, 50, 14);
    }
    // The y is relative to the footer. The font goes into the label's style, and it is what
    // Fonts() later reads back to see whether the lines have exchanged theirs.
    static testsupport::GuiObjectDesc Line(float y, int32_t font, int32_t id) {
        testsupport::GuiTextFieldDesc field;
        testsupport::GuiTextDesc label;
        label.textId = -1;
        label.literal = "Street";
        label.singleLine = true;
        label.style.fontId = font;
        field.label = label;
        field.object = testsupport::GuiPlain(0, y, 300, 16, id);
        return testsupport::GuiControlChild(field, &testsupport::WriteGuiTextFieldElement);
    }
    // At (10, 200), 300 x 40, line gap 4: top 200, middle 200 + (4 + 16) / 2 = 210, bottom 240.
    static testsupport::NavIntersectionDesc Desc(std::vector<testsupport::GuiObjectDesc> children) {
        testsupport::NavIntersectionDesc desc;
        desc.fieldImages = {kFieldImage1, kFieldImage2};
        desc.lineGap = 4;
        desc.backgrounds = {kBackground1, kBackground2};
        // Background offsets count from the footer's corner at (10, 200). With both lines shown,
        // background 1 lands at 10 + 3 = 13, 200 + 1 = 201 and background 2 at 10 + 7 = 17, 200 +
        // 21 = 221.
        desc.background1X = 3, desc.background1Y = 1, desc.background2X = 7, desc.background2Y = 21;
        desc.composite = testsupport::GuiComposite(10, 200, 300, 40, 170, std::move(children));
        return desc;
    }
    // The usual footer: the upper line at 0 in the larger font, the lower one at 20 in the
    // smaller.
    static testsupport::NavIntersectionDesc Desc() { return Desc({Line(0, kLargeFont, 171), Line(20, kSmallFont, 173)}); }
    std::unique_ptr<CNavIntersection> Streamed(const testsupport::NavIntersectionDesc& desc) {
        return LoadAs<CNavIntersection>(desc, &testsupport::WriteNavIntersectionElement);
    }
    // Gives the upper line's font first, then the lower line's. Both labels must exist, as they
    // are used without a check.
    static std::pair<int32_t, int32_t> Fonts(const CNavIntersection& footer) {
        return {footer.GetLineLabel(0)->GetFont(), footer.GetLineLabel(1)->GetFont()};
    }
};

TEST_F(NavIntersectionTest, HidingTheLowerLineHidesTheFooterAtTheBottom) {
    auto footer = Streamed(Desc());
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->GetTop(), Px(200));
    EXPECT_EQ(footer->GetMiddle(), Px(210));
    EXPECT_EQ(footer->GetBottom(), Px(240));
    // The lower line decides alone: with it hidden, the footer disappears whether or not the upper
    // line is visible. The second round also lays out a footer that is already hidden, and the
    // fonts must stay as they were.
    for (bool firstHidden : {false, true}) {
        SCOPED_TRACE(firstHidden);
        footer->GetFirstLine()->SetInvisible(firstHidden);
        footer->GetSecondLine()->SetInvisible(true);
        footer->UpdateLayout();
        EXPECT_TRUE(footer->IsInvisible());
        EXPECT_EQ(footer->GetHeight(), 0);
        // The hidden footer has no height and sits at its bottom edge, 200 + 40 = 240.
        EXPECT_EQ(footer->GetRelativeY(), Px(240));
        EXPECT_EQ(Fonts(*footer), std::make_pair(kLargeFont, kSmallFont));
    }
}

TEST_F(NavIntersectionTest, OneLineAndTwoLineLayoutsPlaceTheLinesAndExchangeTheFonts) {
    auto footer = Streamed(Desc());
    ASSERT_NE(footer, nullptr);
    // Starts from the hidden layout, so that the next one has to make the footer visible again and
    // restore its height.
    footer->GetSecondLine()->SetInvisible(true);
    footer->UpdateLayout();

    // One line: the lower line alone, one pixel below the middle, in the upper line's font.
    footer->GetFirstLine()->SetInvisible(true);
    footer->GetSecondLine()->SetInvisible(false);
    footer->UpdateLayout();
    EXPECT_FALSE(footer->IsInvisible());
    // The height of 30 equals the distance from the middle at 210 to the bottom at 240, while the
    // footer itself starts at 210 + 1 = 211.
    EXPECT_EQ(footer->GetHeight(), Px(30));
    EXPECT_EQ(footer->GetRelativeY(), Px(211));
    // The hidden upper line is reduced to no height, and the lower line moves up to the line gap
    // of 4.
    EXPECT_EQ(footer->GetFirstLine()->GetHeight(), 0);
    EXPECT_EQ(footer->GetSecondLine()->GetRelativeY(), Px(4));
    EXPECT_EQ(Fonts(*footer), std::make_pair(kSmallFont, kLargeFont));

    // Both lines: the upper line gets the larger font back.
    footer->GetFirstLine()->SetInvisible(false);
    footer->UpdateLayout();
    EXPECT_EQ(footer->GetHeight(), Px(40));
    EXPECT_EQ(footer->GetRelativeY(), Px(200));
    // The upper line gets back its height of 16 after having been set to 0, so the footer must
    // have kept the height elsewhere.
    EXPECT_EQ(footer->GetFirstLine()->GetHeight(), Px(16));
    // The line was read at 20 and now stands at 24, so its place comes from the layout and not
    // from the file.
    EXPECT_EQ(footer->GetSecondLine()->GetRelativeY(), Px(24));
    EXPECT_EQ(Fonts(*footer), std::make_pair(kLargeFont, kSmallFont));
    // Already in order: nothing is exchanged.
    footer->UpdateLayout();
    EXPECT_EQ(Fonts(*footer), std::make_pair(kLargeFont, kSmallFont));

    // Kept as the device does it: each one-line layout exchanges again.
    footer->GetFirstLine()->SetInvisible(true);
    footer->UpdateLayout();
    footer->UpdateLayout();
    // Two one-line layouts mean two exchanges: large and small become small and large, then large
    // and small again.
    EXPECT_EQ(Fonts(*footer), std::make_pair(kLargeFont, kSmallFont));
}

TEST_F(NavIntersectionTest, BackgroundsFollowTheOneOrTwoLineRule) {
    // Without a parent the relative position is the absolute one.
    auto footer = Streamed(Desc());
    ASSERT_NE(footer, nullptr);
    Blits();
    ASSERT_TRUE(footer->DoDraw());
    EXPECT_EQ(Placed(), (std::vector<std::string>{"42@13,201 30x12", "43@17,221 50x14"}));

    // With the lower line alone, background 1 keeps its x of 10 + 3 = 13 but goes to y 211 + 4 =
    // 215. Its own y offset of 1 plays no part in this layout.
    footer->GetFirstLine()->SetInvisible(true);
    footer->UpdateLayout();
    ASSERT_TRUE(footer->DoDraw());
    // Background 1 alone, at the line gap below the footer's new top (211).
    EXPECT_EQ(Placed(), (std::vector<std::string>{"42@13,215 30x12"}));

    // The failing image has to be background 1, as it is the one drawn in the current layout.
    gfx->SetFailingImage(kBackground1);
    EXPECT_THROW(footer->DoDraw(), CGUIException);
    EXPECT_TRUE(Logged("CNavIntersection::DoDraw () : Background image may not exist.\n"));
}

// The third case has the right number of children but the wrong type in second place, so the read
// must check both number and type.
TEST_F(NavIntersectionTest, ReadNeedsTwoTextFieldsAndTheCurrentVersion) {
    const auto counts = UseCounts({kFieldImage1, kFieldImage2, kBackground1, kBackground2});
    const struct {
        const char* name;
        std::vector<testsupport::GuiObjectDesc> children;
    } cases[] = {{"no children", {}},
                 {"one line", {Line(0, kLargeFont, 171)}},
                 {"a plain object second", {Line(0, kLargeFont, 171), testsupport::GuiPlain(0, 20, 300, 16, 173)}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The three cases expect the same message, so without clearing, the first one's message
        // would satisfy the others.
        errors.Clear();
        EXPECT_THROW(Streamed(Desc(c.children)), CGUIException);
        EXPECT_TRUE(Logged("CNavIntersection::ReadFromStream: The footer needs two text fields as its first children.\n"));
        // After a refused read the counts are back at the baseline, so a failure halfway must not
        // keep images in use.
        EXPECT_EQ(UseCounts({kFieldImage1, kFieldImage2, kBackground1, kBackground2}), counts);
    }
    testsupport::NavIntersectionDesc newer = Desc();
    newer.version = 2;
    EXPECT_THROW(Streamed(newer), CGUIException);
    EXPECT_TRUE(Logged("CNavIntersection::ReadFromStream:          Incompatible class version! Current version is 1, "
                       "read version is 2.\n"));
}

TEST_F(NavIntersectionTest, NeverFocussableAndGivesBackItsFourImages) {
    const auto counts = UseCounts({kFieldImage1, kFieldImage2, kBackground1, kBackground2});
    testsupport::NavIntersectionDesc desc = Desc();
    // The description asks for a focussable footer, and later the setter does too; the flag has to
    // stay off in both cases.
    desc.composite.focussable = true;
    auto footer = Streamed(desc);
    ASSERT_NE(footer, nullptr);
    EXPECT_FALSE(footer->HasFocussableFlag());
    footer->SetFocussable(true);
    EXPECT_FALSE(footer->HasFocussableFlag());
    EXPECT_EQ(Resources().GetImageUseCount(kFieldImage1), counts.at(kFieldImage1) + 1);
    // Background 1 is replaced and its use given back at once, while 0 leaves the second place
    // without an image. The final comparison then shows that the destructor copes with such an
    // empty place.
    footer->SetBackgroundImages(kBackground2, 0);
    EXPECT_EQ(Resources().GetImageUseCount(kBackground1), counts.at(kBackground1));
    footer.reset();
    EXPECT_EQ(UseCounts({kFieldImage1, kFieldImage2, kBackground1, kBackground2}), counts);
}

}  // namespace
