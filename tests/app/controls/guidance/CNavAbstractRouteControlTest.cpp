/*
 * Reads a vertical bar from a description, gives it entries and compares the drawing calls
 * recorded by the graphics object, the invalidated rectangle and the images' use counts. The three
 * marker images differ in size, so a placement such as "50@0,40 20x16" tells which one was drawn
 * and where. Recorded calls are cleared before DoDraw, so that nothing from loading is compared.
 */
#include "app/controls/guidance/CNavAbstractRouteControl.h"

#include <gtest/gtest.h>

#include "tests/app/controls/guidance/GuidanceFixture.h"

namespace {

constexpr int32_t kMarker1 = 50, kMarker2 = 51, kMarker3 = 52;

class NavAbstractRouteTest : public GuidanceTest {
protected:
    void SetUp() override {
        GuidanceTest::SetUp();
        Image(kMarker1, 20, 16);
        Image(kMarker2, 14, 14);
        Image(kMarker3, 12, 12);
    }
    // At (0, 30), 40 x 200, lines from x 18.
    static testsupport::NavAbstractRouteDesc Desc() {
        testsupport::NavAbstractRouteDesc desc;
        desc.lineStartX = 18;
        desc.markers = {kMarker1, kMarker2, kMarker3};
        desc.object = testsupport::GuiPlain(0, 30, 40, 200, 180);
        return desc;
    }
    std::unique_ptr<CNavAbstractRouteControl> Streamed(const testsupport::NavAbstractRouteDesc& desc) {
        return LoadAs<CNavAbstractRouteControl>(desc, &testsupport::WriteNavAbstractRouteElement);
    }
};

TEST_F(NavAbstractRouteTest, EachEntryDrawsAWhiteLineThenItsStylesMarker) {
    auto bar = Streamed(Desc());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetMarkerImage(), kMarker3);
    const int32_t styles[] = {1, 2, 3, 0, 4};
    // Positions count from the bar's top at y 30. For entry 0 the marker begins at 10 + 30 = 40,
    // the line at 40 + 8 = 48, and the line ends at 20 + 30 = 50; each further entry lies 30
    // lower.
    for (int32_t i = 0; i < 5; ++i) bar->AddEntry(Px(10 + 30 * i), Px(20 + 30 * i), styles[i]);
    gfx->ClearCalls();
    ASSERT_TRUE(bar->DoDraw());
    std::vector<std::string> drawn;
    for (const std::string& call : gfx->Calls()) {
        // A position of 0 from rfind means that the call begins with the prefix. Image calls are
        // left out here and compared separately below. The colour appears once in the result, so
        // it is set once for all lines.
        if (call.rfind("Line ", 0) == 0 || call.rfind("SetForegroundColor", 0) == 0) drawn.push_back(call);
    }
    // Style 1 starts 5 pixels left of the others; each line leaves 8 below its marker's top.
    EXPECT_EQ(drawn, (std::vector<std::string>{"SetForegroundColor 255,255,255", "Line 13,48,40,50",
                                               "Line 18,78,40,80", "Line 18,108,40,110", "Line 18,138,40,140",
                                               "Line 18,168,40,170"}));
    // Markers only for styles 1 to 3, at the bar's left edge, each after its line.
    EXPECT_EQ(Placed(), (std::vector<std::string>{"50@0,40 20x16", "51@0,70 14x14", "52@0,100 12x12"}));
}

TEST_F(NavAbstractRouteTest, WithoutEntriesOnlyTheColourIsSetAndClearingInvalidates) {
    auto bar = Streamed(Desc());
    ASSERT_NE(bar, nullptr);
    gfx->ClearCalls();
    ASSERT_TRUE(bar->DoDraw());
    EXPECT_EQ(gfx->Calls(), std::vector<std::string>{"SetForegroundColor 255,255,255"});

    bar->AddEntry(0, 0, 1);
    // Forgets what AddEntry and loading invalidated, so the rectangle read below stems from
    // ClearEntries. It covers the whole bar, down to 30 + 200 = 230.
    gfx->ResetInvalidatedRect();
    bar->ClearEntries();
    EXPECT_TRUE(bar->GetEntries().empty());
    const CGUIRect invalidated = gfx->GetInvalidatedRect();
    EXPECT_EQ(invalidated.GetX1(), 0);
    EXPECT_EQ(invalidated.GetY1(), Px(30));
    EXPECT_EQ(invalidated.GetX2(), Px(40));
    EXPECT_EQ(invalidated.GetY2(), Px(230));
}

TEST_F(NavAbstractRouteTest, MarkerImagesAreHeldAndGivenBack) {
    // The counts before loading serve as the baseline, so the test does not depend on what already
    // holds the images.
    const auto counts = UseCounts({kMarker1, kMarker2, kMarker3});
    auto bar = Streamed(Desc());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Resources().GetImageUseCount(kMarker1), counts.at(kMarker1) + 1);
    bar->SetMarkerImages(kMarker3, 0, kMarker3);
    EXPECT_EQ(Resources().GetImageUseCount(kMarker1), counts.at(kMarker1));
    // The same image in two places is counted twice. The sum is 2 and not 3, so the use taken when
    // loading was given back.
    EXPECT_EQ(Resources().GetImageUseCount(kMarker3), counts.at(kMarker3) + 2);
    bar.reset();
    EXPECT_EQ(UseCounts({kMarker1, kMarker2, kMarker3}), counts);

    testsupport::NavAbstractRouteDesc newer = Desc();
    newer.version = 2;
    EXPECT_THROW(Streamed(newer), CGUIException);
    EXPECT_TRUE(Logged("CNavAbstractRouteControl::ReadFromStream: Incompatible class version! Current version is 1, "
                       "read version is 2.\n"));
}

}  // namespace
