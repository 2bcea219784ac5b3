/*
 * Checks the row that CNavTMCEntryControl draws: a filled and outlined box with a text and an
 * icon, followed by a line of event images. The tests stream a row, add text, colours and images
 * to it, draw it, and compare recorded fills, outlines and blits with positions worked out from
 * the sizes in SetUp. Use counts taken before loading show that icons and event images are given
 * back with the row.
 */
#include "app/controls/guidance/CNavTMCEntryControl.h"

#include <gtest/gtest.h>

#include "gui/framework/CGUIText.h"
#include "tests/app/controls/guidance/GuidanceFixture.h"

namespace {

constexpr int32_t kIcon = 60, kEvent1 = 61, kEvent2 = 62, kEvent3 = 63, kPressedIcon = 64;

class NavTMCEntryTest : public GuidanceTest {
protected:
    void SetUp() override {
        GuidanceTest::SetUp();
        Image(kIcon, 30, 20);
        // Widths and heights differ among the event images, so their positions show both the
        // running x and the centring.
        Image(kEvent1, 10, 8);
        Image(kEvent2, 12, 10);
        Image(kEvent3, 6, 6);
        Image(kPressedIcon, 30, 20);
    }
    // At (0, 100), 300 x 40; the icon at (4, 3); gap 3, inset 1, outline width 2.
    static testsupport::NavTMCEntryDesc Desc() {
        testsupport::NavTMCEntryDesc desc;
        desc.gap = 3, desc.inset = 1, desc.outlineWidth = 2;
        // One entry per button state. Only the second differs, which lets a test see whether a
        // draw replaces it.
        desc.button.secondIcons = {kIcon, kPressedIcon, kIcon, kIcon, kIcon};
        desc.button.secondIconX = 4, desc.button.secondIconY = 3;
        desc.button.generic.imageButton.button.object = testsupport::GuiPlain(0, 100, 300, 40, 200);
        return desc;
    }
    std::unique_ptr<CNavTMCEntryControl> Streamed(const testsupport::NavTMCEntryDesc& desc) {
        return LoadAs<CNavTMCEntryControl>(desc, &testsupport::WriteNavTMCEntryElement);
    }
    static void AddEvents(CNavTMCEntryControl& row) {
        for (int32_t image : {kEvent1, kEvent2, kEvent3}) row.AddImage(image);
    }
    // The blits of real images, in order.
    std::vector<std::string> Images() {
        std::vector<std::string> placed;
        for (const std::string& line : Placed()) {
            // Leaves out blits with image ID 0, so an expected list names just the images set up
            // above.
            if (line.rfind("0@", 0) != 0) placed.push_back(line);
        }
        return placed;
    }
    std::vector<std::string> BoxCalls() const {
        std::vector<std::string> box;
        for (const std::string& call : gfx->Calls()) {
            // The prefixes are tested at position 0, so "Rect" does not match "FilledRect" and
            // both have to be named.
            if (call.rfind("FilledRect", 0) == 0 || call.rfind("Rect", 0) == 0 || call.rfind("SetLineWidth", 0) == 0) {
                box.push_back(call);
            }
        }
        return box;
    }
};

// Box right edge 4 + 30: each image after the gap, centred in the row's 40 pixels.
const std::vector<std::string> kEventBlits = {"61@37,116 10x8", "62@50,115 12x10", "63@65,117 6x6"};

TEST_F(NavTMCEntryTest, WithoutAFourthTextNoBoxIsDrawnButTheImagesStartAtItsRightEdge) {
    // The cast gives both list entries one type; nullptr and a literal together would not deduce.
    // A row that never had a text and one with an empty text must behave alike.
    for (const char* text : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(text == nullptr ? "no text" : "empty text");
        auto row = Streamed(Desc());
        ASSERT_NE(row, nullptr);
        if (text != nullptr) row->SetFourthText(CGUIString(text));
        AddEvents(*row);
        gfx->ClearCalls();
        ASSERT_TRUE(row->DoDraw());
        EXPECT_TRUE(BoxCalls().empty());
        // x runs 34 + 3 = 37, 37 + 10 + 3 = 50, 50 + 12 + 3 = 65; y is 100 + (40 - 8) / 2 = 116
        // for the first. The icon does not appear either, though its width still sets the starting
        // point.
        EXPECT_EQ(Images(), kEventBlits);
    }
}

TEST_F(NavTMCEntryTest, TheRoadBoxIsFilledOutlinedLabelledAndCoveredByTheIcon) {
    auto row = Streamed(Desc());
    ASSERT_NE(row, nullptr);
    row->SetFourthText(CGUIString("A9"));
    row->SetFillColor(0xFFFFFF);
    row->SetOutlineColor(0x0000FF);
    AddEvents(*row);
    gfx->ClearCalls();
    ASSERT_TRUE(row->DoDraw());
    // The box has the icon's rectangle, from (4, 103) to (34, 123). The outline lies 1 further in
    // on each side, and its width is set before it is drawn.
    EXPECT_EQ(BoxCalls(), (std::vector<std::string>{"FilledRect 4,103,34,123", "SetLineWidth 2", "Rect 5,104,33,122"}));
    // The icon comes before the event images in the blit order.
    std::vector<std::string> expected = {"60@4,103 30x20"};
    expected.insert(expected.end(), kEventBlits.begin(), kEventBlits.end());
    EXPECT_EQ(Images(), expected);
}

TEST_F(NavTMCEntryTest, TheOutlineColourRecoloursTheFourthTextInEveryState) {
    auto row = Streamed(Desc());
    ASSERT_NE(row, nullptr);
    // Must be harmless while there is no text to recolour.
    row->SetOutlineColor(0x123456);  // no fourth text yet
    CGUIText* text = row->SetFourthText(CGUIString("B27"));
    ASSERT_EQ(text, row->GetFourthText());
    // A second call changes the existing text and does not make a new one, so a pointer fetched
    // earlier stays usable.
    EXPECT_EQ(row->SetFourthText(CGUIString("B28")), text);
    row->SetOutlineColor(0x00AA00);
    uint32_t colours[4] = {};
    text->GetTextColors(colours[0], colours[1], colours[2], colours[3]);
    for (uint32_t colour : colours) EXPECT_EQ(colour, 0x00AA00u);
}

TEST_F(NavTMCEntryTest, AfterADrawEveryStateShowsTheIconWithoutItBeingLoadedAgain) {
    const auto counts = UseCounts({kIcon, kPressedIcon});
    auto row = Streamed(Desc());
    ASSERT_NE(row, nullptr);
    // Read after loading, so that only loads caused by the draws would raise it.
    const int32_t loads = gfx->LoadCount(kIcon);
    for (int draw = 0; draw < 3; ++draw) ASSERT_TRUE(row->DoDraw());
    EXPECT_EQ(row->GetSecondIconImages(), (std::array<int32_t, 5>{kIcon, kIcon, kIcon, kIcon, kIcon}));
    EXPECT_EQ(gfx->LoadCount(kIcon), loads);
    // Five states hold the icon, one hold each, while the pressed icon is back at its baseline.
    // Repeated draws must not add further holds.
    EXPECT_EQ(Resources().GetImageUseCount(kIcon), counts.at(kIcon) + 5);
    EXPECT_EQ(Resources().GetImageUseCount(kPressedIcon), counts.at(kPressedIcon));
}

TEST_F(NavTMCEntryTest, EventImagesOutsideTheTableAreRefusedAndEveryImageIsGivenBack) {
    const auto counts = UseCounts({kIcon, kEvent1, kEvent2, kEvent3, kPressedIcon});
    auto row = Streamed(Desc());
    ASSERT_NE(row, nullptr);
    AddEvents(*row);
    // The same image may be added twice; each entry has its own hold.
    row->AddImage(kEvent1);
    EXPECT_EQ(Resources().GetImageUseCount(kEvent1), counts.at(kEvent1) + 2);
    for (int32_t bad : {-48, 1704}) EXPECT_THROW(row->AddImage(bad), CGUIException);
    // Three events and the repeated one: the refused IDs left no entry behind.
    EXPECT_EQ(row->GetEventImages().size(), 4u);
    ASSERT_TRUE(row->DoDraw());
    row.reset();
    EXPECT_EQ(UseCounts({kIcon, kEvent1, kEvent2, kEvent3, kPressedIcon}), counts);

    testsupport::NavTMCEntryDesc newer = Desc();
    newer.version = 2;
    EXPECT_THROW(Streamed(newer), CGUIException);
    EXPECT_TRUE(Logged("CNavTMCEntryControl::ReadFromStream: Incompatible class version! Current version is 1, read "
                       "version is 2.\n"));
}

}  // namespace
