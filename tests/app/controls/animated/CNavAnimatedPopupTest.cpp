#include "app/controls/animated/CNavAnimatedPopup.h"

#include "tests/app/controls/animated/AnimatedFixture.h"

namespace {

class AnimatedPopupTest : public AnimatedControlsTest {
protected:
    // Final rectangle (40, 20, 100 x 100), growing from (90, 70); one focussable child.
    static testsupport::NavAnimatedPopupDesc Desc() {
        testsupport::NavAnimatedPopupDesc desc;
        desc.finalX = 40, desc.finalY = 20, desc.startX = 90, desc.startY = 70;
        desc.composite = testsupport::GuiComposite(90, 70, 0, 0, 304, {testsupport::GuiPlain(10, 12, 30, 20, 5)});
        desc.composite.focussable = false;  // the focus goes to the child
        return desc;
    }
    std::unique_ptr<CNavAnimatedPopup> Streamed(const testsupport::NavAnimatedPopupDesc& desc) {
        auto popup = LoadAs<CNavAnimatedPopup>(desc, &testsupport::WriteNavAnimatedPopupElement);
        if (popup) root->AddObject(popup.get());
        return popup;
    }
    static void ExpectRect(CGUIObject& object, int32_t x, int32_t y, int32_t width, int32_t height) {
        EXPECT_EQ(object.GetRelativeX(), Px(x));
        EXPECT_EQ(object.GetRelativeY(), Px(y));
        EXPECT_EQ(object.GetWidth(), Px(width));
        EXPECT_EQ(object.GetHeight(), Px(height));
    }
};

TEST_F(AnimatedPopupTest, OpensPixelByPixelAtItsIntervalThenTakesTheFocus) {
    auto popup = Streamed(Desc());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsClosed());
    CGUIObject& child = *popup->GetChild(0);
    EXPECT_TRUE(popup->Open());
    EXPECT_FALSE(popup->IsClosed());
    EXPECT_TRUE(child.IsInvisible());
    Pass(4);
    ExpectRect(*popup, 90, 70, 0, 0);
    Pass(1);  // 500 ms over 100 px: one pixel per 5 ms, half a pixel toward the final corner
    EXPECT_EQ(popup->GetRelativeX(), Px(90) - Px(1) / 2);
    EXPECT_EQ(popup->GetRelativeY(), Px(70) - Px(1) / 2);
    EXPECT_EQ(popup->GetWidth(), Px(1));
    EXPECT_EQ(popup->GetHeight(), Px(1));
    for (int i = 2; i < 100; ++i) popup->DoAnimate(kOne);
    EXPECT_FALSE(popup->IsFullyOpen());
    EXPECT_TRUE(child.IsInvisible());
    popup->DoAnimate(kOne);
    ExpectRect(*popup, 40, 20, 100, 100);
    EXPECT_TRUE(popup->IsFullyOpen());
    EXPECT_FALSE(child.IsInvisible());
    EXPECT_TRUE(child.IsFocussed());
    EXPECT_EQ(Registrations(), 0);

    EXPECT_TRUE(popup->Close());
    EXPECT_TRUE(child.IsInvisible());
    popup->DoAnimate(kOne);
    EXPECT_EQ(popup->GetRelativeX(), Px(40) + Px(1) / 2);
    EXPECT_EQ(popup->GetWidth(), Px(99));
    AnimationsOff();
    popup->DoAnimate(kOne);
    ExpectRect(*popup, 90, 70, 0, 0);
    EXPECT_TRUE(popup->IsInvisible());
    EXPECT_TRUE(popup->IsClosed());
    EXPECT_EQ(Registrations(), 0);
}

TEST_F(AnimatedPopupTest, ShortOpeningTimeOrAnimationsOffJump) {
    for (bool off : {false, true}) {
        testsupport::NavAnimatedPopupDesc desc = Desc();
        desc.openingTime = off ? 500 : 80;  // 80 ms over 100 px: interval 0
        auto popup = Streamed(desc);
        ASSERT_NE(popup, nullptr);
        if (off) AnimationsOff();
        popup->Open();
        Pass(off ? 5 : 0);
        ExpectRect(*popup, 40, 20, 100, 100);
        EXPECT_EQ(Registrations(), 0);
    }
}

TEST_F(AnimatedPopupTest, MovingChildrenKeepTheirScreenPlaceAndGetTheirPositionsBack) {
    testsupport::NavAnimatedPopupDesc desc = Desc();
    desc.moveChildren = true;
    auto popup = Streamed(desc);
    ASSERT_NE(popup, nullptr);
    CGUIObject& child = *popup->GetChild(0);
    popup->Open();
    EXPECT_FALSE(child.IsInvisible());
    popup->DoAnimate(kOne);
    const int32_t screenX = popup->GetRelativeX() + child.GetRelativeX();
    const int32_t screenY = popup->GetRelativeY() + child.GetRelativeY();
    for (int i = 0; i < 10; ++i) {
        popup->DoAnimate(kOne);
        EXPECT_EQ(popup->GetRelativeX() + child.GetRelativeX(), screenX);
        EXPECT_EQ(popup->GetRelativeY() + child.GetRelativeY(), screenY);
    }
    popup->DoAnimate(100 * kOne);
    ExpectRect(*popup, 40, 20, 100, 100);
    ExpectRect(child, 10, 12, 30, 20);
    popup->Close();
    popup->DoAnimate(kOne / 2);  // below one interval: ends
    ExpectRect(*popup, 90, 70, 0, 0);
    ExpectRect(child, 10, 12, 30, 20);
    EXPECT_TRUE(popup->IsClosed());
}

TEST_F(AnimatedPopupTest, AnImageGivesTheFinalSize) {
    Resources().SetImageFile(CGUIString("popup.png"), 21, false);
    gfx->SetImageSize(21, 120, 60);
    testsupport::NavAnimatedPopupDesc desc = Desc();
    desc.image = 21;
    auto popup = Streamed(desc);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetFinalWidth(), Px(120));
    EXPECT_EQ(popup->GetFinalHeight(), Px(60));
    popup->Open();
    popup->DoAnimate(-kOne);
    gfx->ClearCalls();
    EXPECT_TRUE(popup->DoDraw());
    EXPECT_EQ(Blits(), std::vector<int32_t>{21});
}

TEST_F(AnimatedPopupTest, DefectiveSizesAndVersionsAreRefused) {
    Resources().SetImageFile(CGUIString("popup.png"), 21, false);
    gfx->SetImageSize(21, 0, 60);
    struct Row {
        float width, height;
        int32_t image, version;
        std::string message;
    };
    const Row rows[] = {
        {0, 100, 0, 1, "CNavAnimatedPopup: Defective final dimensions. Final width = 0, final height = 100.\n"},
        {100, -3, 0, 1, "CNavAnimatedPopup: Defective final dimensions. Final width = 100, final height = -3.\n"},
        {100, 100, 21, 1, "CNavAnimatedPopup: Defective image size!\n"},
        // No graphics wrapper to measure the image with.
        {100, 100, -1, 1, "CNavAnimatedPopup::ReadFromStream: There is no graphics wrapper.\n"},
        {100, 100, 0, 2,
         "CNavAnimatedPopup::ReadFromStream:             Incompatible class version! Current version is 1, read "
         "version is 2.\n"},
    };
    for (const Row& row : rows) {
        testsupport::NavAnimatedPopupDesc desc = Desc();
        desc.finalWidth = row.width, desc.finalHeight = row.height, desc.version = row.version;
        desc.image = row.image < 0 ? 21 : row.image;
        if (row.image < 0) CGfxWrap::DeleteInstance();
        EXPECT_EQ(LoadError(desc, &testsupport::WriteNavAnimatedPopupElement), row.message);
        if (row.image < 0) gfx = testsupport::RecordingGfxWrap::CreateInstance();
    }
}

// Start and final points from the far ends of the coordinate range: the step sizes wrap as
// the device's 32-bit sums do instead of overflowing.
TEST_F(AnimatedPopupTest, FarApartPointsStillGiveAPopup) {
    testsupport::NavAnimatedPopupDesc desc = Desc();
    desc.finalX = 32000, desc.startX = -32000, desc.finalY = -32000, desc.startY = 32000;
    auto popup = Streamed(desc);
    ASSERT_NE(popup, nullptr);
    popup->Open();
    popup->DoAnimate(-kOne);
    EXPECT_EQ(popup->GetFinalWidth(), Px(100));
}

}  // namespace
