/*
 * Fades a rectangle between invisible and a target alpha and checks the alpha, the visibility and
 * the timer registration on the way. FadeIn and FadeOut register the control, each whole interval
 * moves the alpha by one unit, and reaching the end removes the registration. The interval comes
 * from the fade time divided by the target alpha, and 0 means that a single step finishes the
 * fade.
 */
#include "app/controls/animated/CNavFadeRectangle.h"

#include "tests/app/controls/animated/AnimatedFixture.h"

namespace {

using FadeRectangleTest = AnimatedControlsTest;

TEST_F(FadeRectangleTest, FadesInOneUnitPerIntervalAndOutToInvisible) {
    CNavFadeRectangle fade(0, 0, Px(50), Px(50), root.get(), 5, 128, 1000);
    EXPECT_TRUE(fade.IsInvisible());
    EXPECT_TRUE(fade.IsDisabled());
    // 1000 ms / 128 units = 7.8, cut to 7 ms.
    EXPECT_EQ(fade.GetIntervalMs(), 7);
    fade.FadeIn();
    EXPECT_FALSE(fade.IsInvisible());
    EXPECT_EQ(Registrations(), 1);
    Pass(6);
    EXPECT_EQ(fade.GetCurrentAlpha(), 0);
    Pass(1);
    EXPECT_EQ(fade.GetCurrentAlpha(), 1);
    // The alpha is 1 here, so 126 steps bring it to 127, one short of the target and still
    // registered.
    for (int i = 1; i < 127; ++i) fade.DoAnimate(kOne);
    EXPECT_EQ(fade.GetCurrentAlpha(), 127);
    EXPECT_EQ(Registrations(), 1);
    fade.DoAnimate(kOne);
    EXPECT_EQ(fade.GetCurrentAlpha(), 128);
    EXPECT_EQ(Registrations(), 0);

    fade.FadeIn();  // shown already: nothing
    EXPECT_EQ(Registrations(), 0);
    fade.FadeOut();
    EXPECT_EQ(fade.GetCurrentAlpha(), 128);
    fade.DoAnimate(kOne * 37 / 10);  // whole intervals only
    EXPECT_EQ(fade.GetCurrentAlpha(), 125);
    AnimationsOff();
    fade.DoAnimate(kOne);
    EXPECT_EQ(fade.GetCurrentAlpha(), 0);
    EXPECT_TRUE(fade.IsInvisible());
    EXPECT_EQ(Registrations(), 0);
    fade.FadeOut();  // hidden already: nothing
    EXPECT_EQ(Registrations(), 0);
}

TEST_F(FadeRectangleTest, DrawsFromTheScreenCornerWithinTheOverlayImage) {
    Resources().SetImageFile(CGUIString("fade.png"), CNavFadeRectangle::kOverlayImage, false);
    gfx->SetImageSize(CNavFadeRectangle::kOverlayImage, 60, 40);
    CNavFadeRectangle fade(Px(50), Px(50), Px(100), Px(30), root.get(), 5, 200, 0);
    fade.FadeIn();
    fade.DoAnimate(-kOne);  // interval 0: at once
    EXPECT_EQ(fade.GetCurrentAlpha(), 200);
    gfx->ClearCalls();
    EXPECT_TRUE(fade.DoDraw());
    const std::vector<std::string> blits = BlitLines();
    ASSERT_EQ(blits.size(), 1u);
    // Image, source rectangle, target rectangle and alpha: the fade's own position of 50,50 is not
    // used, the width 100 is cut to the image's 60, and the height 30 fits within its 40.
    EXPECT_EQ(blits[0], "BlitImgExt 80,0,0,60,30,0,0,60,30,200");
}

TEST_F(FadeRectangleTest, TargetAlphaWithoutLowByteIsRefused) {
    // Only the low byte counts: 256 is 0x100, whose low byte is 0, so it is refused just like 0,
    // from the constructor and from the stream.
    for (int32_t alpha : {0, 256}) {
        EXPECT_EQ(ThrownText([&] { CNavFadeRectangle fade(0, 0, Px(5), Px(5), root.get(), 5, alpha, 100); }),
                  "CNavFadeRectangle: Defective target alpha. Target alpha = " + std::to_string(alpha) + ".\n");
        testsupport::NavFadeRectangleDesc desc;
        desc.targetAlpha = static_cast<int16_t>(alpha);
        EXPECT_EQ(LoadError(desc, &testsupport::WriteNavFadeRectangleElement),
                  "CNavFadeRectangle: Defective target alpha. Target alpha = " + std::to_string(alpha) + ".\n");
    }
    testsupport::NavFadeRectangleDesc desc;
    desc.targetAlpha = 0x1FF;  // low byte 255
    desc.object = testsupport::GuiPlain(0, 0, 20, 20, 7);
    auto fade = LoadAs<CNavFadeRectangle>(desc, &testsupport::WriteNavFadeRectangleElement);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->GetTargetAlpha(), 255);
    EXPECT_FALSE(fade->RequestFocus());
}

}  // namespace
