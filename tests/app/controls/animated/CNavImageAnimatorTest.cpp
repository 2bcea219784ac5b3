/*
 * Steps an animated image through its frame list and checks the frame on show, the drawing calls
 * and the use counts of the images. In mode 2 each timer call moves on by one frame, every 200 ms
 * here, and the frame is drawn over the control's own image. Modes 0 and 4 only mark the area for
 * redrawing. Stop clears the shown frame but keeps the place in the list, so a later Start goes on
 * after it.
 */
#include "app/controls/animated/CNavImageAnimator.h"

#include "tests/app/controls/animated/AnimatedFixture.h"

namespace {

class ImageAnimatorTest : public AnimatedControlsTest {
protected:
    void SetUp() override {
        AnimatedControlsTest::SetUp();
        // Scale 1 on both axes lets the expected coordinates below be read as plain pixels.
        Configure(1.0f, 1.0f, FactoryEdition::Device);
        for (int32_t id : {11, 12, 13, 14}) Resources().SetImageFile(CGUIString("f.png"), id, false);
    }
    void Configure(float x, float y, FactoryEdition edition) {
        ConfigureScale(x, y);
        // The factories are removed first, so that loading goes through those installed for this
        // edition alone.
        RemoveFactories();
        InstallFactories(edition);
    }
    std::unique_ptr<CNavImageAnimator> Streamed(int32_t mode) {
        testsupport::NavImageAnimatorDesc desc;
        desc.image.imageId = 14;
        desc.image.object = testsupport::GuiPlain(10, 20, 40, 30, 995);
        desc.mode = mode;
        // Image 14 is the control's own picture, apart from the three frames.
        desc.frames = {11, 12, 13};
        return LoadAs<CNavImageAnimator>(desc, &testsupport::WriteNavImageAnimatorElement);
    }
    // The frames shown by n timer passes of 200 ms.
    std::vector<int32_t> Frames(CNavImageAnimator& animator, int n) {
        std::vector<int32_t> shown;
        for (int i = 0; i < n; ++i) {
            Pass(200);
            shown.push_back(animator.GetCurrentFrameImage());
        }
        return shown;
    }
};

TEST_F(ImageAnimatorTest, CyclesOneFramePerTimerCall) {
    auto animator = Streamed(2);
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetFrameCount(), 3u);
    EXPECT_EQ(Resources().GetImageUseCount(12), 1);
    animator->Start();
    // Nothing is shown before the first timer call, and 0 stands for that.
    EXPECT_EQ(animator->GetCurrentFrameImage(), 0);
    EXPECT_EQ(Frames(*animator, 4), (std::vector<int32_t>{11, 12, 13, 11}));
    animator->DoAnimate(3 * kOne);  // however late, one frame
    EXPECT_EQ(animator->GetCurrentFrameImage(), 12);
    animator->Stop();
    EXPECT_EQ(animator->GetCurrentFrameImage(), 0);
    EXPECT_EQ(Registrations(), 0);
    animator->Start();
    // 12 was the last frame before the stop, so 13 follows instead of 11.
    EXPECT_EQ(Frames(*animator, 1), std::vector<int32_t>{13});
    animator.reset();
    EXPECT_EQ(Registrations(), 0);
    EXPECT_EQ(Resources().GetImageUseCount(12), 0);
}

TEST_F(ImageAnimatorTest, OtherModesOnlyInvalidate) {
    for (int32_t mode : {0, 4}) {
        auto animator = Streamed(mode);
        ASSERT_NE(animator, nullptr);
        animator->Start();
        // Clearing the rectangle after Start means that a valid one below comes from the timer
        // calls.
        gfx->ResetInvalidatedRect();
        EXPECT_EQ(Frames(*animator, 2), (std::vector<int32_t>{0, 0}));
        EXPECT_TRUE(gfx->GetInvalidatedRect().IsValid());
        gfx->ClearCalls();
        animator->DoDraw();
        EXPECT_EQ(Blits(), std::vector<int32_t>{14});
    }
    auto animator = Streamed(2);
    animator->Start();
    Pass(200);
    animator->SetMode(4);  // stops
    EXPECT_EQ(Registrations(), 0);
    EXPECT_EQ(animator->GetCurrentFrameImage(), 0);
}

TEST_F(ImageAnimatorTest, LargerFrameIsCentredOverTheControl) {
    gfx->SetImageSize(14, 40, 30);
    gfx->SetImageSize(11, 60, 50);
    auto animator = Streamed(2);
    animator->Start();
    Pass(200);
    gfx->ClearCalls();
    EXPECT_TRUE(animator->DoDraw());
    const std::vector<std::string> blits = BlitLines();
    // The control's own image comes first and the frame second, so the frame is at index 1.
    ASSERT_EQ(blits.size(), 2u);
    // 10 - (60 - 40) / 2 and 20 - (50 - 30) / 2, at the frame's own size.
    EXPECT_EQ(blits[1], "BlitImgExt 11,0,0,60,50,0,10,60,50,255");
}

TEST_F(ImageAnimatorTest, VersionTwoIsRefusedWithTheClassText) {
    testsupport::NavImageAnimatorDesc desc;
    desc.version = 2;
    EXPECT_EQ(LoadError(desc, &testsupport::WriteNavImageAnimatorElement),
              "CNavImageAnimator::ReadFromStream: Incompatible class version!             Current version is 1, "
              "read version is 2. \n");
}

}  // namespace
